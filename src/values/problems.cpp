// Run-time problems: the record of the one pending problem, raising, showing,
// clearing, suspending and resuming problems, their messages, the older numbered
// library errors, and two plain array readers.
#include <cstring>
#include <string>

#include "qv_names.h"
#include "io/print.h"
#include "qv_routines.h"
#include "runtime/dispatch.h"
#include "runtime/memory.h"
#include "runtime/problems.h"

namespace {

// The problem record is seven words at this address: word 0 holds the problem number or one of the
// two markers below, words 1 to 3 the parameters, then the paragraph, the extension and the
// suspended flag.
constexpr int32_t kRecord = qv_addr::run_time_problem_record;
// Word 0 holds this marker only when no problem is recorded; qv_ifn_RunTimeProblem writes a new
// record only then, so the first problem raised keeps the record until qv_ifn_ClearRTP.
constexpr int32_t kNonePending = -1;
// Written into word 0 before a problem is printed, so later raises neither overwrite nor reprint
// the record until it is cleared.
constexpr int32_t kShown = -2;
constexpr int32_t kWordParagraph = 4;
constexpr int32_t kWordExtension = 5;
// Any nonzero value here makes qv_ifn_RunTimeProblemShow print nothing; a problem raised meanwhile
// is still recorded, and the next show call after resuming prints it.
constexpr int32_t kWordSuspended = 6;

// One table entry: the number a problem or error is raised with, and its text with inserts.
struct qv_message {
    int32_t number;
    const char* text;
};

// Messages with their inserts in braces:
//   {the1} {the2}  the object with its definite article
//   {n1} {n2} {n3} the number in decimal
//   {table1}       the table's name
//   {prop2}        the property's name
//   {rel2} {rel3}  the description of the relation value
//   {lit1} {lit2} {lit3} the text literal
//   {scene1}       the scene's name
//   {dq}           a double-quote character
//   {name} {a} {b} {zero}  (library errors) the short name of a, a, b, and 0
constexpr qv_message kProblems[] = {
    {5, "Tried to access an inappropriate relation for {the1}, violating '{rel2}'."},
    {7, "Too many rulebooks in simultaneous use."},
    {9, "Tried to access non-existent property for {the1}."},
    {10, "Since {the1} is not allowed the property {dq}{prop2}{dq}, it is against the rules to try to use it."},
    {11,
     "Although {the1} is allowed to have the property {dq}{prop2}{dq}, no value was ever given, so it can't now "
     "be used."},
    {12, "Too many activities are going on at once."},
    {13, "Tried to abandon an activity which wasn't going on."},
    {14, "Tried to end an activity which wasn't going on."},
    {17, "You can't divide by zero."},
    {18, "Tried to access property for a value which didn't fit: if this were a number it would be {n1}."},
    {20, "Attempt to look up a non-existent column in the table '{table1}'."},
    {21, "Attempt to look up a non-existent correspondence in the table '{table1}'."},
    {22, "Attempt to look up a non-existent row in the table '{table1}'."},
    {23, "Attempt to look up a non-existent entry at column {n2}, row {n3} of the table '{table1}'."},
    {24, "Attempt to blank out a row from a non-existent table (value {n1})."},
    {25, "Attempt to choose a blank row in a table with none left: table '{table1}'."},
    {26, "Attempt to choose a random row in an entirely blank table: table '{table1}'."},
    {27, "Attempt to sort a table whose ordering must remain fixed: table '{table1}'."},
    {30, "Attempt to find route or count steps through an implicit relation."},
    {31, "Attempt to use a property of the 'nothing' non-object: property {prop2}"},
    {32, "Attempt to 'decide on V' where V is the wrong kind of object."},
    {33, "Attempt to 'decide on nothing'."},
    {34, "Attempt to save a table to a file whose data is unstable: table '{table1}'."},
    {35, "File being read has too many rows or columns to fit into table: table '{table1}'."},
    {36, "File being read is not a previously saved table: table '{table1}'."},
    {37, "Low level error."},
    {42, "The list-writer has run out of memory."},
    {46, "The memory stack is exhausted."},
    {47, "Phrase applied to an incompatible kind of value."},
    {48, "Error handling external file."},
    {49, "Memory allocation proved impossible."},
    {50, "Attempt to use list item which does not exist."},
    {51, "Syntax error in regular expression."},
    {52, "This interpreter does not support Unicode."},
    {57, "You can't take the square root of a negative number."},
    {58, "Attempt to repeat through a table in a tricky column order: table '{table1}'."},
    {59,
     "You can't implicitly repeat through the values of this kind: a problem arising from a description which "
     "started out here - {dq}{lit1}{dq}."},
    {60,
     "Attempt to set a variable to the wrong kind of object: you wrote '{lit2}', which sets the value to {the1} - "
     "but that doesn't have the kind '{lit3}'."},
    {62,
     "Tried to change a relation for objects with the wrong kinds: {rel3}, but you tried to relate (or unrelate) "
     "{the1} to {the2}."},
    {64, "This use of '[text]' is too complicated."},
    {65, "Attempt to access an entry from a non-existent table."},
    {66, "This change of the relation's nature is impossible in play."},
    {67, "This operation can't be done with the relation '{rel3}'."},
    {68, "Attempt to resize list to {n1} entries - there must always be 0 or more."},
};

// These numbers never overlap those of kProblems, so a show prints at most one of the two
// messages.
constexpr qv_message kWorldModelProblems[] = {
    {1, "Tried to move {the1} (a backdrop) to {the2}, which is not a region."},
    {2, "Tried to change {the2} exit of {the1}, but it led to a door, not a room."},
    {3, "Tried to change {the2} exit of {the1}, but it didn't seem to have such an exit to change."},
    {4, "Tried to change player to {the1}, which is not a person."},
    {8, "Too many timed events are going on at once."},
    {15, "You can't move nothing."},
    {16, "You can't remove nothing from play."},
    {19, "Tried to move {the1} (not a backdrop) to {the2}, which is a region."},
    {28, "Attempt to test if the current location is '{the1}', which is not a room or region."},
    {29, "Attempt to see if a snippet of text matches something which is not a topic."},
    {38, "Attempt to ignore the turn sequence rules."},
    {39, "Attempt to say a snippet value which is currently invalid: words {n1} to {n2}."},
    {40, "Attempt to splice a snippet value which is currently invalid: words {n1} to {n2}."},
    {41, "Attempt to match a snippet value which is currently invalid: words {n1} to {n2}."},
    {43, "Attempt to remove the player from play."},
    {44, "Attempt to remove a door from play."},
    {45, "Attempt to change the player to a person off-stage."},
    {53, "Only backdrops can be moved to multiple places."},
    {54, "Tried to move {the1} (not a thing) to {the2}, but only things can move around."},
    {55, "The scene {scene1} hasn't started, so you can't ask when it did."},
    {56, "The scene {scene1} hasn't ended, so you can't ask when it did."},
    {61, "Attempt to move the player off-stage."},
    {63, "Tried to make the player part of something: {the1}."},
    {69, "You can't test whether something is adjacent to a region: such as, in this case, {the1}."},
    {70, "Tried to move {the1} to {the2}, which would put it inside itself."},
};

// Looked up by qv_ifn_RunTimeError with a in parameter 0 and b in parameter 1; a number not listed
// here prints "(unexplained)".
constexpr qv_message kLibraryErrors[] = {
    {1, "preposition not found (this should not occur)"},
    {2, "Property value not routine or string: {dq}<property {b}>{dq} of {dq}{name}{dq} ({a})"},
    {3, "Entry in property list not routine or string: {dq}<property {b}>{dq} list of {dq}{name}{dq} ({a})"},
    {4,
     "Too many timers/daemons are active simultaneously. The limit is the library constant MAX_TIMERS "
     "(currently {zero}) and should be increased"},
    {5, "Object {dq}{name}{dq} has no {dq}time_left{dq} property"},
    {7, "The object {dq}{name}{dq} can only be used as a player object if it has the {dq}number{dq} property"},
    {8, "Attempt to take random entry from an empty table array"},
    {9, "{a} is not a valid direction property number"},
    {10, "The player-object is outside the object tree"},
    {11, "The room {dq}{name}{dq} has no {dq}description{dq} property"},
    {12, "Tried to set a non-existent pronoun using SetPronoun"},
    {13, "A 'topic' token can only be followed by a preposition"},
};

// Linear scan for the first entry with number n; nullptr when none matches, which each caller
// handles.
template <size_t N>
const char* qv_find_message(const qv_message (&table)[N], int32_t n) {
    for (const qv_message& m : table)
        if (m.number == n) return m.text;
    return nullptr;
}

// The description text of a relation value: entry 5 of its long block.
void qv_print_relation_description(qv_process* proc, int32_t relation) {
    const int32_t lb = qv_fn_BlkValueGetLongBlock(proc, relation);
    // A relation value without a long block prints nothing.
    if (lb == 0) return;
    qv_print_text_literal(proc, qv_read_word(proc, lb, 10));
}

void qv_print_short_name(qv_process* proc, int32_t object) {
    // The indefinite mode is saved and restored around the short-name call, so the caller's
    // article mode is left as it was.
    const int32_t saved = qv_read_variable(proc, qv_var::indefinite_mode);
    qv_write_variable(proc, qv_var::indefinite_mode, -1);
    qv_fn_PSN__(proc, object);
    qv_write_variable(proc, qv_var::indefinite_mode, saved);
}

// Prints a message, replacing each insert by what it stands for; p holds the three
// parameters (or a and b of a library error).
void qv_print_message(qv_process* proc, const char* text, const int32_t p[3]) {
    // Every '{' must be closed by a '}' with at least one character between them, as in all three
    // tables; any other character is printed as a byte.
    while (*text != 0) {
        if (*text != '{') {
            qv_print_char(proc, static_cast<unsigned char>(*text++));
            continue;
        }
        const char* end = std::strchr(text, '}');
        const std::string insert(text + 1, end);
        // text resumes just past the closing brace, so inserts can follow one another directly.
        text = end + 1;
        const char last = insert.back();
        // A trailing digit picks the parameter: "{the2}" ends in '2', so v is p[1] and the
        // definite article form of the second parameter is printed. Inserts without a digit get 0.
        const int32_t v = (last >= '1' && last <= '3') ? p[last - '1'] : 0;
        // "name" is tested before the 'n' prefix; otherwise it would print as a number. An insert
        // that matches no case prints nothing.
        if (insert == "dq")
            qv_print_char(proc, '"');
        else if (insert == "name")
            qv_print_short_name(proc, p[0]);
        else if (insert.rfind("the", 0) == 0)
            qv_fn_DefArt(proc, v);
        else if (insert[0] == 'n')
            qv_print_decimal(proc, v);
        else if (insert.rfind("table", 0) == 0)
            qv_fn_PrintTableName(proc, v);
        else if (insert.rfind("prop", 0) == 0)
            qv_fn_PrintPropertyName(proc, v);
        else if (insert.rfind("rel", 0) == 0)
            qv_print_relation_description(proc, v);
        else if (insert.rfind("lit", 0) == 0)
            qv_print_text_literal(proc, v);
        else if (insert.rfind("scene", 0) == 0)
            qv_fn_PrintSceneName(proc, v);
        else if (insert == "a")
            qv_print_decimal(proc, p[0]);
        else if (insert == "b")
            qv_print_decimal(proc, p[1]);
        else if (insert == "zero")
            qv_print_decimal(proc, 0);
    }
}

}  // namespace

// Records the problem only when none is recorded, then always asks for a show; the show may print
// nothing when the record is already shown or suspended.
int32_t qv_ifn_RunTimeProblem(qv_process* proc, int32_t n, int32_t p1, int32_t p2, int32_t p3, int32_t paragraph,
                              int32_t extension) {
    if (qv_read_word(proc, kRecord, 0) == kNonePending) {
        const int32_t words[] = {n, p1, p2, p3, paragraph, extension};
        for (int32_t i = 0; i < 6; ++i) qv_write_word(proc, kRecord, i, words[i]);
    }
    qv_fn_RunTimeProblemShow(proc);
    return 1;
}

// Prints the recorded problem at most once: "\n*** Run-time problem P", the number, an optional
// place, ": ", the message, then a newline.
int32_t qv_ifn_RunTimeProblemShow(qv_process* proc) {
    const int32_t n = qv_read_word(proc, kRecord, 0);
    // Nothing pending, already shown, or suspended: return without printing.
    if (n == kNonePending || n == kShown || qv_read_word(proc, kRecord, kWordSuspended) != 0) return 1;
    const int32_t p1 = qv_read_word(proc, kRecord, 1);
    const int32_t p2 = qv_read_word(proc, kRecord, 2);
    const int32_t p3 = qv_read_word(proc, kRecord, 3);
    const int32_t paragraph = qv_read_word(proc, kRecord, kWordParagraph);
    const int32_t extension = qv_read_word(proc, kRecord, kWordExtension);
    // The record is marked shown before any printing. The insert printers call other routines, and
    // if one of them raises a problem it finds word 0 no longer -1, so it neither replaces this
    // record nor prints it a second time.
    qv_write_word(proc, kRecord, 0, kShown);

    qv_print_C_string(proc, "\n*** Run-time problem P");
    qv_print_decimal(proc, n);
    // Paragraph 0 means no place is known. Otherwise extension 0 names the source text. Example: n
    // 17, paragraph 0 prints "*** Run-time problem P17: You can't divide by zero." then two
    // newlines: one after the message and one at the end.
    if (paragraph != 0) {
        qv_print_C_string(proc, " (at paragraph ");
        qv_print_decimal(proc, paragraph);
        qv_print_C_string(proc, " in ");
        if (extension == 0)
            qv_print_C_string(proc, "the source text");
        else
            qv_fn_ShowOneExtension(proc, extension);
        qv_print_C_string(proc, ")");
    }
    qv_print_C_string(proc, ": ");
    // A number found in neither table still prints the header, ": " and the final newline.
    if (const char* text = qv_find_message(kProblems, n)) {
        const int32_t p[3] = {p1, p2, p3};
        qv_print_message(proc, text, p);
        qv_print_C_string(proc, "\n");
    }
    // Called after the general message; the final newline follows whichever message was printed.
    qv_fn_RunTimeProblemShowWM(proc, n, p1, p2, p3);
    qv_print_C_string(proc, "\n");
    return 1;
}

// Prints the world-model message for n with its inserts; n not in kWorldModelProblems prints
// nothing.
int32_t qv_ifn_RunTimeProblemShowWM(qv_process* proc, int32_t n, int32_t p1, int32_t p2, int32_t p3) {
    if (const char* text = qv_find_message(kWorldModelProblems, n)) {
        const int32_t p[3] = {p1, p2, p3};
        qv_print_message(proc, text, p);
        qv_print_C_string(proc, "\n");
    }
    return 1;
}

int32_t qv_ifn_ClearRTP(qv_process* proc) {
    // Both words are reset, so the next problem raised is recorded and, if not suspended, printed.
    qv_write_word(proc, kRecord, 0, kNonePending);
    qv_write_word(proc, kRecord, kWordSuspended, 0);
    return 1;
}

// Only the flag changes, so a record made while suspended stays pending.
int32_t qv_ifn_SuspendRTP(qv_process* proc) {
    qv_write_word(proc, kRecord, kWordSuspended, 1);
    return 1;
}

// Nothing is printed here; a pending problem waits for the next call to qv_ifn_RunTimeProblemShow.
int32_t qv_ifn_ResumeRTP(qv_process* proc) {
    qv_write_word(proc, kRecord, kWordSuspended, 0);
    return 1;
}

// Prints "** Library error n (a,b) ** ** ", the message and " **", then raises the low-level
// run-time problem. That raise prints its own header only when the record is free and not
// suspended.
int32_t qv_ifn_RunTimeError(qv_process* proc, int32_t n, int32_t a, int32_t b) {
    qv_print_C_string(proc, "** Library error ");
    qv_print_decimal(proc, n);
    qv_print_C_string(proc, " (");
    qv_print_decimal(proc, a);
    qv_print_C_string(proc, ",");
    qv_print_decimal(proc, b);
    qv_print_C_string(proc, ") ** ** ");
    const char* text = qv_find_message(kLibraryErrors, n);
    // {name} and {a} both use p[0] (a) and {b} uses p[1]. The third slot is unused by library
    // texts.
    const int32_t p[3] = {a, b, 0};
    qv_print_message(proc, text ? text : "(unexplained)", p);
    qv_print_C_string(proc, " **\n");
    qv_fn_RunTimeProblem(proc, qv_problem::low_level);
    return 1;
}

// Reads word `index` of `array` without a check.
int32_t qv_ifn_RT__ChLDW(qv_process* proc, int32_t array, int32_t index) { return qv_read_word(proc, array, index); }

int32_t qv_ifn_RT__ChLDB(qv_process* proc, int32_t array, int32_t index) {
    // The address is summed in unsigned arithmetic, so a sum past the 32-bit range wraps instead
    // of overflowing a signed int.
    return qv_read_byte(proc, static_cast<int32_t>(static_cast<uint32_t>(array) + static_cast<uint32_t>(index)));
}
