// Looking into the parser: TRACE (the parser's trace level), SCOPE (what is in scope)
// and SHOWVERB (a verb's grammar), with the printers of grammar lines and tokens that
// the parser's own tracing uses too.
#include "rules/rule_kit.h"
#include "parser/parser_support.h"

using namespace qv_kit;
using qv_parse::kAlternativeMember;
using qv_parse::kEndOfLine;
using qv_parse::kTokenTypeMask;
using qv_parse::kTypeAttributeFilter;
using qv_parse::kTypeElementary;
using qv_parse::kTypeGeneralRoutine;
using qv_parse::kTypeIllegal;
using qv_parse::kTypePreposition;
using qv_parse::kTypeRoutineFilter;
using qv_parse::kTypeScopeRoutine;

namespace {

// The byte offset inside a dictionary entry where qv_ifn_ShowVerbSub reads the signed word from
// which it works out the verb number.
constexpr int32_t kVerbFieldByte = 12;

// Names of the elementary tokens by their data; 10 to 14 have none.
const char* elementary_token_name(int32_t data) {
    static const char* const names[] = {"noun",        "held",     "multi",   "multiheld", "multiexcept",
                                        "multiinside", "creature", "special", "number",    "topic"};
    // Data 0 to 9 index the table directly. A negative value or one of 10 or more falls through to
    // the checks below.
    if (data >= 0 && data < 10) return names[data];
    // qv_ifn_DebugToken hands kEndOfLine here as elementary data when it is given the end marker
    // itself, which prints as "END".
    if (data == kEndOfLine) return "END";
    // Any other data prints nothing, so the token shows as an empty gap between the spaces that
    // qv_ifn_DebugGrammarLine adds.
    return "";
}

// Prints the number between two fixed texts. Token kinds whose data is a routine or attribute
// number use it, and so do illegal tokens, which pass the token address instead.
void say_routine_token(qv_process* proc, const char* before, int32_t data, const char* after) {
    print_raw(proc, before);
    print_number(proc, data);
    print_raw(proc, after);
}

}  // namespace

int32_t qv_ifn_TraceOnSub(qv_process* proc) {
    set_var(proc, qv_var::parser_trace_level, 1);
    say_line_keeping_flags(proc, "[Trace on.]");
    return 1;
}

// The level is taken as typed, unchecked: the parser treats anything above 6 as 6.
int32_t qv_ifn_TraceLevelSub(qv_process* proc) {
    // The number the parser understood from the command becomes the level directly.
    const int32_t level = var(proc, qv_var::number_understood);
    set_var(proc, qv_var::parser_trace_level, level);
    mark_printed_keeping_flags(proc);
    print_raw(proc, "[Parser tracing set to level ");
    print_number(proc, level);
    print_raw(proc, ".]");
    new_line(proc);
    return 1;
}

int32_t qv_ifn_TraceOffSub(qv_process* proc) {
    set_var(proc, qv_var::parser_trace_level, 0);
    say_line_keeping_flags(proc, "Trace off.");
    return 1;
}

int32_t qv_ifn_ScopeSub(qv_process* proc) {
    // qv_ifn_Print_ScL counts from this variable, so it must be reset before every listing. A
    // count still at 0 after the loop means nothing was listed.
    set_var(proc, qv_var::scope_list_counter, 0);
    // Print_ScL is passed by its routine id, together with the noun.
    qv_fn_LoopOverScope(proc, qv_id_Print_ScL, noun(proc));
    if (var(proc, qv_var::scope_list_counter) == 0) {
        print_raw(proc, "Nothing is in scope.");
        new_line(proc);
    }
    return 1;
}

int32_t qv_ifn_Print_ScL(qv_process* proc, int32_t o) {
    // The counter goes up before it is printed, so the first entry shows as "1: ".
    const int32_t n = var(proc, qv_var::scope_list_counter) + 1;
    set_var(proc, qv_var::scope_list_counter, n);
    print_number(proc, n);
    print_raw(proc, ": ");
    // Object 0 has no name, so list writer response 'Y' prints in its place.
    if (o == 0) {
        qv_fn_LIST_WRITER_INTERNAL_RM(proc, 'Y', 0, 0);
    } else {
        print_a(proc, o);
    }
    print_raw(proc, " (");
    print_number(proc, o);
    print_raw(proc, ")");
    new_line(proc);
    return 1;
}

int32_t qv_ifn_ShowVerbSub(qv_process* proc) {
    // Starting at word 2 makes the next read take the word after the command itself.
    set_var(proc, qv_var::word_cursor, 2);
    const int32_t w = qv_fn_NextWordStopped(proc);
    // A word the dictionary lacks (0) or a missing word (-1) gets flags 0, so the hint below is
    // printed.
    const int32_t flags = w > 0 ? qv_parse::dict_flags(proc, w) : 0;
    if ((flags & qv_parse::kFlagVerb) == 0) {
        print_raw(proc, "Try typing \"showverb\" and then the name of a verb.");
        new_line(proc);
        return 1;
    }
    // The verb number comes from 0xFFFF minus the stored word. Its grammar block is entry verb + 1
    // of the table.
    const int32_t verb = 0xFFFF - qv_read_sword(proc, w + kVerbFieldByte, 0);
    const int32_t block = qv_read_word(proc, qv_addr::verb_grammar_table, verb + 1);
    // The block's first byte counts its lines, and the lines start at the next byte.
    const int32_t lines = qv_read_byte(proc, block);
    print_raw(proc, "Verb ");
    if (flags & qv_parse::kFlagMeta) print_raw(proc, "meta ");
    qv_fn_VM_PrintCommandWords(proc, verb);
    new_line(proc);
    if (lines == 0) {
        print_raw(proc, "has no grammar lines.");
        new_line(proc);
    }
    int32_t line = block + 1;
    // UnpackGrammarLine returns the address of the line after the one it reads, so the lines must
    // be walked in order.
    for (int32_t i = 0; i < lines; ++i) {
        line = qv_fn_UnpackGrammarLine(proc, line);
        print_raw(proc, "    ");
        // No address is passed, because DebugGrammarLine prints from line_token_addresses,
        // line_action and line_reversed. So it has to run right after each unpack.
        qv_fn_DebugGrammarLine(proc, 0);
        new_line(proc);
    }
    const int32_t paragraph_flags = var(proc, qv_var::paragraph_flags);
    // After the listing, the content_expected bit is cleared and the paragraph is marked as
    // printed.
    if (paragraph_flags & qv_para::content_expected) {
        set_var(proc, qv_var::paragraph_flags, paragraph_flags & ~qv_para::content_expected);
        mark_printed_keeping_flags(proc);
    }
    return 1;
}

int32_t qv_ifn_DebugGrammarLine(qv_process* proc, int32_t first) {
    print_raw(proc, " * ");
    // The loop stops only at a kEndOfLine entry. `first` lets a caller start partway through the
    // line.
    for (int32_t k = first;; ++k) {
        const int32_t token = qv_read_word(proc, qv_addr::line_token_addresses, k);
        if (token == kEndOfLine) break;
        // A token flagged as an alternative member is printed with "/ " before it, so two
        // alternative prepositions show as "'in' / 'into' ".
        if (qv_read_byte(proc, token) & kAlternativeMember) print_raw(proc, "/ ");
        qv_fn_DebugToken(proc, token);
        print_raw(proc, " ");
    }
    print_raw(proc, "-> ");
    qv_fn_DebugAction(proc, var(proc, qv_var::line_action));
    if (var(proc, qv_var::line_reversed) != 0) print_raw(proc, " reverse");
    return 1;
}

int32_t qv_ifn_DebugToken(qv_process* proc, int32_t token) {
    int32_t type = kTypeElementary;
    int32_t data = kEndOfLine;
    // When given kEndOfLine, the token is treated as elementary with end data and no memory is
    // read, so it prints "END".
    if (token != kEndOfLine) {
        // The type is the masked first byte of the token, and the data is the word after it.
        type = qv_read_byte(proc, token) & kTokenTypeMask;
        data = qv_read_word(proc, token + 1, 0);
    }
    // The type and data are also left in token_type and token_data for whatever reads them after
    // this call.
    set_var(proc, qv_var::token_type, type);
    set_var(proc, qv_var::token_data, data);
    switch (type) {
        // Illegal tokens show their own address, not their data.
        case kTypeIllegal: say_routine_token(proc, "<illegal token number ", token, ">"); break;
        case kTypeElementary: print_raw(proc, elementary_token_name(data)); break;
        case kTypePreposition:
            print_raw(proc, "'");
            qv_print_dword(proc, data);
            print_raw(proc, "'");
            break;
        case kTypeRoutineFilter: say_routine_token(proc, "noun=Routine(", data, ")"); break;
        case kTypeAttributeFilter: say_routine_token(proc, "<attribute ", data, ">"); break;
        case kTypeScopeRoutine: say_routine_token(proc, "scope=Routine(", data, ")"); break;
        case kTypeGeneralRoutine: say_routine_token(proc, "Routine(", data, ")"); break;
        // Any other type prints nothing.
        default: break;
    }
    return 1;
}
