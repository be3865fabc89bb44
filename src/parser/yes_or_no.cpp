// Yes-or-no questions: answer lines are read until the first word is a yes or a no.
#include "parser/parser_support.h"
#include "rules/rule_kit.h"

using namespace qv_kit;
using namespace qv_parse;

int32_t qv_ifn_YesOrNo(qv_process* proc) {
    for (;;) {
        const int32_t player = var(proc, qv_var::player);
        if (var(proc, qv_var::visible_location) != 0 && qv_parent(proc, player) != 0) qv_fn_DrawStatusLine(proc);
        qv_fn_TestKeyboardPrimitive(proc, qv_addr::reply_line, qv_addr::reply_words);
        if (qv_read_word(proc, qv_addr::reply_words, 0) > 0) {
            const int32_t w = table_word(proc, qv_addr::reply_words, 1);
            if (w == qv_word::y || w == qv_word::yes) return 1;
            if (w == qv_word::n || w == qv_word::no) return 0;
        }
        qv_fn_YES_OR_NO_QUESTION_INTERNAL_RM(proc, 'A', 0, 0);
        print_raw(proc, "> ");
    }
}
