// Articles and object names: the article printers, the article chooser with its
// vowel test, the bare-name printers and the printer of text-valued properties.
#include "qv_names.h"
#include "image/image.h"
#include "io/print.h"
#include "language/language.h"
#include "qv_routines.h"
#include "runtime/objects.h"
#include "runtime/properties.h"
#include "values/text_values.h"

namespace {

constexpr int32_t kCapitalisedDefinite = 0;
constexpr int32_t kDefinite = 1;
constexpr int32_t kIndefinite = 2;
// Each article code is a word index within a row. The form used before a vowel sits kVowelColumn
// words further on, so the indefinite article is word 2 and its vowel form word 5.
constexpr int32_t kVowelColumn = 3;       // column offset of the articles before a vowel
// A table row starts at article_texts + 24 * (row + article_set). Example: row 2 with article_set
// 1 starts 72 bytes in.
constexpr int32_t kArticleRowBytes = 24;  // six words per row of the article table

// Saves indefinite_mode and self, sets them, and restores both when it goes.
struct qv_article_frame {
    qv_process* proc;
    int32_t mode;
    int32_t self;
    // The old values are read before the new ones are written. The destructor writes them back on
    // every return path of the printers below, so when a name itself prints an article, each level
    // is restored in turn.
    qv_article_frame(qv_process* p, int32_t new_mode, int32_t o)
        : proc(p), mode(qv_read_variable(p, qv_var::indefinite_mode)), self(qv_read_variable(p, qv_var::self)) {
        qv_write_variable(p, qv_var::indefinite_mode, new_mode);
        qv_write_variable(p, qv_var::self, o);
    }
    ~qv_article_frame() {
        qv_write_variable(proc, qv_var::indefinite_mode, mode);
        qv_write_variable(proc, qv_var::self, self);
    }
};

// indefinite_mode is left at -1. Every caller in this file runs inside a qv_article_frame, which
// restores it.
void bare_name(qv_process* proc, int32_t o) {
    qv_write_variable(proc, qv_var::indefinite_mode, -1);
    qv_fn_PSN__(proc, o);
}

void capitalised_bare_name(qv_process* proc, int32_t o) {
    qv_write_variable(proc, qv_var::indefinite_mode, -1);
    qv_write_variable(proc, qv_var::caps_mode, 1);
    qv_fn_PSN__(proc, o);
    // caps_mode is reset to 0 rather than to whatever it held before.
    qv_write_variable(proc, qv_var::caps_mode, 0);
}

// The address of the word array that o (or the nearest class above it) holds as
// its articles, or 0.
int32_t articles_array(qv_process* proc, int32_t o) {
    // The walk goes up through qv_class_entry and stops at the class metaclass, at a value that is
    // not an object id, or after QV_OBJECT_SLOTS steps, which bounds it even if class entries form
    // a loop.
    for (int32_t k = o, steps = 0; qv_is_object_id(k) && steps < QV_OBJECT_SLOTS; ++steps) {
        const int32_t a = qv_prop_addr(proc, 0, k, qv_prop::articles);
        if (a != 0) return a;
        k = qv_class_entry(k);
        if (k == qv_obj::metaclass_class) break;
    }
    return 0;
}

// An object's own indefinite article, when it has one that is not the empty text.
int32_t own_indefinite_article(qv_process* proc, int32_t o) {
    if (!qv_provides(proc, o, qv_prop::indefinite_article)) return 0;
    const int32_t article = qv_read_prop_value(proc, o, qv_prop::indefinite_article);
    // A provided but empty article counts as none, so the caller falls through to the article
    // table.
    if (qv_fn_TEXT_TY_Compare(proc, article, qv_addr::empty_text_value) == 0) return 0;
    return article;
}

void print_article(qv_process* proc, int32_t text, int32_t capitalise) {
    if (capitalise)
        qv_fn_CPrintOrRun(proc, text, 0);
    else
        qv_print_text_literal(proc, text);
}

}  // namespace

// The tests run in this order because the ranges nest: above QV_LAST_TEXT_ID is a routine, from
// QV_FIRST_TEXT_ID up to it is a string, and what is left from 1 up is an object. An object first
// becomes the single regarded object, so adaptive text printed by its name activity agrees with
// it.
int32_t qv_ifn_PSN__(qv_process* proc, int32_t v) {
    if (v == 0) {
        qv_fn_LIST_WRITER_INTERNAL_RM(proc, 'Y', 0, 0);
    } else if (v < 0) {
        qv_print_C_string(proc, "<illegal object number ");
        qv_print_decimal(proc, v);
        qv_print_char(proc, '>');
    } else if (v > QV_LAST_TEXT_ID) {
        qv_print_C_string(proc, "<routine ");
        qv_print_decimal(proc, v);
        qv_print_char(proc, '>');
    } else if (v >= QV_FIRST_TEXT_ID) {
        qv_print_C_string(proc, "<string \"");
        qv_print_text_literal(proc, v);
        qv_print_C_string(proc, "\">");
    } else {
        qv_write_variable(proc, qv_var::regarding_object, v);
        qv_write_variable(proc, qv_var::regarding_count, 1);
        qv_write_variable(proc, qv_var::regarding_marker, -1);
        qv_fn_CarryOutActivity(proc, qv_activity::printing_the_name, v);
    }
    return 1;
}

int32_t qv_ifn_PrintShortName(qv_process* proc, int32_t v) {
    // Only indefinite_mode is saved and restored; self is left as it is, unlike in the article
    // printers.
    const int32_t saved = qv_read_variable(proc, qv_var::indefinite_mode);
    qv_write_variable(proc, qv_var::indefinite_mode, -1);
    qv_fn_PSN__(proc, v);
    qv_write_variable(proc, qv_var::indefinite_mode, saved);
    return 1;
}

int32_t qv_ifn_LanguageDirection(qv_process* proc, int32_t d) { return qv_fn_PrintShortName(proc, d); }

int32_t qv_ifn_DefArt(qv_process* proc, int32_t o) {
    qv_article_frame frame(proc, 0, o);
    // Non-instances and proper-named instances get the bare name; all others get the definite
    // article through PrefaceByArticle.
    if (qv_is_instance(proc, o) && !qv_has(proc, o, qv_prop::proper_named))
        qv_fn_PrefaceByArticle(proc, o, kDefinite, 0, 0);
    else
        bare_name(proc, o);
    return 1;
}

int32_t qv_ifn_CDefArt(qv_process* proc, int32_t o) {
    qv_article_frame frame(proc, 0, o);
    // The player is handled like a proper-named object: its bare name is capitalised instead of
    // being given a capitalised article.
    if (qv_is_instance(proc, o) &&
        (qv_has(proc, o, qv_prop::proper_named) || o == qv_read_variable(proc, qv_var::player)))
        capitalised_bare_name(proc, o);
    else if (qv_is_instance(proc, o))
        qv_fn_PrefaceByArticle(proc, o, kCapitalisedDefinite, 0, 0);
    else
        bare_name(proc, o);
    return 1;
}

int32_t qv_ifn_IndefArt(qv_process* proc, int32_t o) {
    // Nothing (0) prints message Y before any frame is set up. CIndefArt uses X.
    if (o == 0) {
        qv_fn_LIST_WRITER_INTERNAL_RM(proc, 'Y', 0, 0);
        return 1;
    }
    qv_article_frame frame(proc, 1, o);
    if (qv_has(proc, o, qv_prop::proper_named)) {
        bare_name(proc, o);
    } else if (own_indefinite_article(proc, o) != 0) {
        // no_break 1 keeps PrintOrRun from ending the line before the space and the name.
        qv_fn_PrintOrRun(proc, o, qv_prop::indefinite_article, 1);
        qv_print_char(proc, ' ');
        qv_fn_PSN__(proc, o);
    } else {
        qv_fn_PrefaceByArticle(proc, o, kIndefinite, 0, 0);
    }
    return 1;
}

int32_t qv_ifn_CIndefArt(qv_process* proc, int32_t o) {
    if (o == 0) {
        qv_fn_LIST_WRITER_INTERNAL_RM(proc, 'X', 0, 0);
        return 1;
    }
    qv_article_frame frame(proc, 1, o);
    if (qv_has(proc, o, qv_prop::proper_named)) {
        capitalised_bare_name(proc, o);
    } else if (const int32_t article = own_indefinite_article(proc, o); article != 0) {
        qv_fn_TEXT_TY_Say_Capitalised(proc, article);
        qv_print_char(proc, ' ');
        qv_fn_PSN__(proc, o);
    } else {
        qv_fn_PrefaceByArticle(proc, o, kIndefinite, 0, 1);
    }
    return 1;
}

int32_t qv_ifn_PrefaceByArticle(qv_process* proc, int32_t o, int32_t acode, int32_t count, int32_t capitalise) {
    // article_set picks the word within an object's own articles array, or the row in the shared
    // table.
    const int32_t name_case = qv_read_variable(proc, qv_var::article_set);
    if (const int32_t own = articles_array(proc, o); own != 0) {
        print_article(proc, qv_read_word(proc, own, acode + name_case), capitalise);
        if (count == 0) qv_fn_PSN__(proc, o);
        return 1;
    }
    int32_t g = qv_fn_GetGNAOfObject(proc, o);
    // With a count, GNA values 0 to 2 and 6 to 8 move up by 3 before the row lookup, and the name
    // itself is not printed afterwards.
    if (count != 0 && ((g >= 0 && g <= 2) || (g >= 6 && g <= 8))) g += 3;
    const int32_t row = qv_read_word(proc, qv_addr::gna_article_rows, g);
    const int32_t row_address = qv_addr::article_texts + kArticleRowBytes * (row + name_case);
    // The vowel test runs only when the two columns differ. The name, or the count as words, is
    // printed into name_scratch and its first byte is tested. Example: acode 2, whose word differs
    // from word 5, moves to word 5 when the name starts with a vowel.
    if (qv_read_word(proc, row_address, acode) != qv_read_word(proc, row_address, acode + kVowelColumn)) {
        if (count != 0)
            qv_call_4(proc, qv_id_Glulx_PrintAnyToArray, qv_addr::name_scratch, QV_NAME_SCRATCH_LENGTH,
                      qv_id_EnglishNumber, count);
        else
            qv_call_4(proc, qv_id_Glulx_PrintAnyToArray, qv_addr::name_scratch, QV_NAME_SCRATCH_LENGTH, qv_id_PSN__, o);
        if (qv_fn_LanguageContraction(proc, qv_addr::name_scratch)) acode += kVowelColumn;
    }
    print_article(proc, qv_read_word(proc, row_address, acode), capitalise);
    if (count == 0) qv_fn_PSN__(proc, o);
    return 1;
}

int32_t qv_ifn_LanguageContraction(qv_process* proc, int32_t a) {
    // Only the first byte is looked at, and only the ten ASCII vowel letters count; any other byte
    // gives 0, including a letter outside ASCII.
    switch (qv_read_byte(proc, a)) {
        case 'A':
        case 'E':
        case 'I':
        case 'O':
        case 'U':
        case 'a':
        case 'e':
        case 'i':
        case 'o':
        case 'u': return 1;
        default: return 0;
    }
}

int32_t qv_ifn_Cap(qv_process* proc, int32_t t, int32_t nocaps) {
    if (nocaps != 0)
        qv_print_text_literal(proc, t);
    else
        qv_fn_CPrintOrRun(proc, t, 0);
    return 1;
}

int32_t qv_ifn_PrintOrRun(qv_process* proc, int32_t o, int32_t p, int32_t no_break) {
    // self goes onto the VM stack and is pulled back before either return, so the stack stays
    // balanced whether or not anything was said.
    qv_push(proc, qv_read_variable(proc, qv_var::self));
    qv_write_variable(proc, qv_var::self, o);
    int32_t said = 1;
    if (p == 0)
        qv_fn_LIST_WRITER_INTERNAL_RM(proc, 'Y', 0, 0);
    else
        said = qv_fn_TEXT_TY_Say(proc, qv_read_prop_value(proc, o, p));
    qv_write_variable(proc, qv_var::self, qv_pull(proc));
    // A property text that says nothing gives 0 and leaves paragraph_printed alone. p 0 counts as
    // said after message Y.
    if (said == 0) return 0;
    qv_write_variable(proc, qv_var::paragraph_printed, 1);
    if (no_break == 0) {
        qv_print_char(proc, '\n');
        qv_fn_DivideParagraphPoint(proc);
    }
    return 1;
}
