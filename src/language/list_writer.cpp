// The list writer: lists a chain of objects as a sentence or as indented lines,
// counting identical objects into one entry, gathering grouped objects under one
// heading, adding details after entries and descending into contents.
#include "language/list_writer.h"

#include <string>

#include "qv_names.h"
#include "io/print.h"
#include "language/adaptive_text.h"
#include "language/language.h"
#include "qv_routines.h"
#include "runtime/dispatch.h"
#include "runtime/memory.h"
#include "runtime/objects.h"
#include "runtime/properties.h"
#include "runtime/problems.h"

namespace {

// The answers a parse_name routine gives in the same-test mode: the two objects are the same, or
// they differ.
constexpr int32_t kParseNameSame = -1;
constexpr int32_t kParseNameDifferent = -2;
// Class numbers and class sizes are stored in single bytes, so both stop growing at 255.
constexpr int32_t kMaxClass = 255;

bool style_has(qv_process* proc, int32_t bit) { return (var(proc, qv_var::list_style) & bit) != 0; }
int32_t prop(qv_process* proc, int32_t o, int32_t p) { return qv_read_prop_value(proc, o, p); }
bool is_object(qv_process* proc, int32_t o) { return qv_metaclass(proc, o) == qv_obj::metaclass_object; }

// Calls the routine held in the list_iterator variable, so the object-tree and marked-list
// iterators can be swapped freely.
int32_t iterate(qv_process* proc, int32_t o, int32_t depth, int32_t key, int32_t task) {
    return qv_call_4(proc, var(proc, qv_var::list_iterator), o, depth, key, task);
}

// Two grouping keys are the same when they are one value or compare equal.
bool same_key(qv_process* proc, int32_t a, int32_t b) { return a == b || qv_fn_LT_Compare(proc, a, b) == 0; }

int32_t key_of(qv_process* proc, int32_t o) { return prop(proc, o, qv_prop::list_grouping_key); }

// Prints the list writer's internal response with the given letter, optionally about a noun.
void response(qv_process* proc, char letter, int32_t noun = 0) { qv_fn_LIST_WRITER_INTERNAL_RM(proc, letter, noun, 0); }

void new_line(qv_process* proc) { qv_print_C_string(proc, "\n"); }

// Two spaces per level: depth 1 with an extra indent of 1 gives four spaces. Zero or negative
// totals print nothing.
void indentation(qv_process* proc, int32_t depth) {
    const int32_t n = 2 * (depth + var(proc, qv_var::list_extra_indent));
    if (n > 0) qv_print_C_string(proc, std::string(size_t(n), ' ').c_str());
}

int32_t byte_at(qv_process* proc, int32_t array, int32_t i) { return qv_read_byte(proc, array + i); }

}  // namespace

// The three words are read back by RegardingLWI, which passes them to qv_set_regarding as object,
// count and gender.
int32_t qv_ifn_SetLWI(qv_process* proc, int32_t count, int32_t gender, int32_t object) {
    qv_write_word(proc, qv_addr::list_writer_item, 0, count);
    qv_write_word(proc, qv_addr::list_writer_item, 1, gender);
    qv_write_word(proc, qv_addr::list_writer_item, 2, object);
    return 1;
}

int32_t qv_ifn_RegardingLWI(qv_process* proc) {
    qv_set_regarding(proc, qv_read_word(proc, qv_addr::list_writer_item, 2),
                     qv_read_word(proc, qv_addr::list_writer_item, 0),
                     qv_read_word(proc, qv_addr::list_writer_item, 1));
    return 1;
}

// Saves four list variables on the process stack and pulls them back in reverse order at the end.
// Before listing, every object gets the filter mark, which the list filter may clear. A list with
// no first item prints response W or Y. Direct writing happens when noactivity or a custom
// iterator is given; otherwise the listing-contents activity runs on the first item's holder.
int32_t qv_ifn_WriteListFrom(qv_process* proc, int32_t first, int32_t style, int32_t depth, int32_t noactivity,
                             int32_t iterator) {
    qv_push(proc, var(proc, qv_var::list_iterator));
    qv_push(proc, var(proc, qv_var::list_style));
    qv_push(proc, var(proc, qv_var::list_depth));
    qv_push(proc, var(proc, qv_var::list_extra_indent));
    set_var(proc, qv_var::list_style, style);
    set_var(proc, qv_var::list_depth, depth);
    set_var(proc, qv_var::list_iterator, iterator != 0 ? iterator : qv_id_ObjectTreeIterator);
    set_var(proc, qv_var::list_extra_indent, (style & qv_ls::extra_indent) ? 1 : 0);

    // Scans object slots from 2 up, touching only true objects.
    for (int32_t o = 2; o < QV_OBJECT_SLOTS; ++o) {
        if (!is_object(proc, o)) continue;
        qv_write_prop_value(proc, o, qv_prop::privately_named, 1);
        // The filter is re-read for each object, and a zero filter leaves every object marked.
        const int32_t filter = var(proc, qv_var::list_filter);
        if (filter != 0 && qv_call_1(proc, filter, o) == 0) qv_write_prop_value(proc, o, qv_prop::privately_named, 0);
    }

    // The start task rewinds to the beginning of the sequence the first object belongs to.
    const int32_t e = iterate(proc, first, depth, 0, qv_lw_task::start);
    if (e == 0) {
        // W is used when the style asks for an is/are verb, Y otherwise.
        response(proc, (style & qv_ls::is_are) ? 'W' : 'Y');
        if (style & qv_ls::new_line) new_line(proc);
    } else if (noactivity != 0 || iterator != 0) {
        qv_fn_WriteListR(proc, e, var(proc, qv_var::list_depth), 1);
        set_var(proc, qv_var::paragraph_printed, 1);
    } else {
        for (int32_t o = 2; o < QV_OBJECT_SLOTS; ++o) {
            if (!is_object(proc, o) || !qv_provides(proc, o, qv_prop::list_grouping_key)) continue;
            const int32_t key = key_of(proc, o);
            // Only objects that provide a grouping key and hold a non-zero key text are passed
            // with the empty text to BlkValueCopy, before the activity runs.
            if (key != 0) qv_fn_BlkValueCopy(proc, key, qv_addr::empty_text_value);
        }
        qv_fn_CarryOutActivity(proc, qv_activity::listing_contents, qv_parent(proc, e));
    }

    // Pulled in the reverse order of the four pushes above.
    set_var(proc, qv_var::list_extra_indent, qv_pull(proc));
    set_var(proc, qv_var::list_depth, qv_pull(proc));
    set_var(proc, qv_var::list_style, qv_pull(proc));
    set_var(proc, qv_var::list_iterator, qv_pull(proc));
    return 1;
}

// Coalesces only when from_start is set, then counts the entries the iterator yields under the
// current grouping key. It borrows two byte arrays from the stack, one for the class of each
// position and one for each class's size. After partitioning the entries into classes of identical
// objects, it writes the groups in order, folding consecutive classes with a shared key into one
// multi-class group.
int32_t qv_ifn_WriteListR(qv_process* proc, int32_t o, int32_t depth, int32_t from_start) {
    if (o == 0) return 1;
    if (from_start != 0) o = iterate(proc, o, depth, 0, qv_lw_task::coalesce);
    o = iterate(proc, o, depth, 0, qv_lw_task::first);
    if (o == 0) return 1;

    int32_t n = 1;
    // The count passes the current grouping key, so inside a group only that group's members are
    // counted.
    for (int32_t x = o; (x = iterate(proc, x, depth, var(proc, qv_var::list_grouping_key), qv_lw_task::next)) != 0;)
        ++n;

    if (style_has(proc, qv_ls::is_are)) {
        qv_fn_SetLWI(proc, n, -1, o);
        response(proc, 'V', o);
        qv_print_C_string(proc, style_has(proc, qv_ls::new_line) ? ":\n" : " ");
        // The verb is printed once, so the is/are bit is cleared before nested writes could repeat
        // it.
        set_var(proc, qv_var::list_style, var(proc, qv_var::list_style) & ~qv_ls::is_are);
    }

    // Each array needs one byte per position. n / 4 + 2 words always exceeds n bytes: for n = 7
    // that is 3 words, or 12 bytes.
    const int32_t words = n / 4 + 2;
    const int32_t classes_at = qv_fn_RequisitionStack(proc, words);
    const int32_t sizes_at = classes_at != 0 ? qv_fn_RequisitionStack(proc, words) : 0;
    // If either request failed, the classes block is freed, which may be 0, and a run-time problem
    // is reported.
    if (sizes_at == 0) {
        qv_fn_FreeStack(proc, classes_at);
        qv_fn_RunTimeProblem(proc, qv_problem::list_writer_memory);
        return 1;
    }
    // Frees the two blocks in the reverse of the order they were requisitioned.
    auto release = [&] {
        qv_fn_FreeStack(proc, sizes_at);
        qv_fn_FreeStack(proc, classes_at);
    };

    const int32_t classes = qv_fn_PartitionList(proc, o, n, depth, classes_at, sizes_at);
    int32_t groups = qv_fn_NumberOfGroupsInList(proc, o, classes, depth, classes_at);

    const int32_t empty = qv_addr::empty_text_value;
    // cl is the class being written, p the position reached, memb the object at p, and last_key
    // the key of the last multi-class group written.
    int32_t cl = 1, p = 0, memb = o, last_key = empty;
    while (groups > 0) {
        const int32_t key = var(proc, qv_var::list_grouping_key);
        // Advances to the first position of class cl.
        while (byte_at(proc, classes_at, p) != cl) {
            ++p;
            memb = iterate(proc, memb, depth, key, qv_lw_task::next);
            if (memb == 0) {
                qv_print_C_string(proc, "*** Error in list-writer ***\n");
                release();
                return 1;
            }
        }
        const int32_t k = key_of(proc, memb);
        bool written = false;
        // A key that is neither the current group's key nor empty can start a multi-class group.
        if (!same_key(proc, k, key) && !same_key(proc, k, empty)) {
            // This class was already written inside the last group. NumberOfGroupsInList folded it
            // into that group, so groups is not decremented here.
            if (same_key(proc, k, last_key)) {
                // This class was written inside the group before it.
                ++cl;
                continue;
            }
            qv_push(proc, var(proc, qv_var::list_entry_number));
            set_var(proc, qv_var::list_entry_number, 1);
            // Counts the run of consecutive classes whose first members share key k into
            // list_entry_number. If classes 2 and 3 have key A and class 4 none, the count stops
            // at 2.
            int32_t m = cl, l = memb, lp = p;
            while (m < classes) {
                if (!same_key(proc, key_of(proc, l), k)) break;
                ++m;
                do {
                    ++lp;
                    l = iterate(proc, l, depth, key, qv_lw_task::next);
                } while (l != 0 && byte_at(proc, classes_at, lp) != m);
                if (l == 0) break;
                if (same_key(proc, key_of(proc, l), k))
                    set_var(proc, qv_var::list_entry_number, var(proc, qv_var::list_entry_number) + 1);
            }
            // A key shared by a single class is written as an ordinary entry, and the saved entry
            // number is restored.
            if (var(proc, qv_var::list_entry_number) > 1) {
                qv_fn_WriteMultiClassGroup(proc, cl, memb, depth, sizes_at);
                last_key = k;
                qv_pull(proc);
                written = true;
            } else {
                set_var(proc, qv_var::list_entry_number, qv_pull(proc));
            }
        }
        if (!written) {
            // The class size comes from the sizes byte array at index cl.
            qv_fn_WriteSingleClassGroup(proc, cl, memb, depth, byte_at(proc, sizes_at, cl));
            last_key = empty;
        }
        --groups;
        // With three groups, the first is followed by ", ", the second by response C, and the last
        // by nothing.
        if (style_has(proc, qv_ls::sentence)) {
            if (groups == 1)
                response(proc, 'C');
            else if (groups >= 2)
                qv_print_C_string(proc, ", ");
        }
        ++cl;
    }
    release();
    return 1;
}

// Numbers the n positions by class in order of first appearance, comparing each unclassified entry
// with every later one through ListEqual. classes_at[i] holds the class of position i and
// sizes_at[c] the size of class c. For A, B, A' with A' identical to A, this gives classes [1, 2,
// 1], sizes 2 and 1, and a return of 2.
int32_t qv_ifn_PartitionList(qv_process* proc, int32_t first, int32_t n, int32_t depth, int32_t classes_at,
                             int32_t sizes_at) {
    if (n < 1) return 0;
    // A zero byte marks a position not yet assigned a class.
    for (int32_t i = 0; i < n; ++i) qv_write_byte(proc, classes_at + i, 0);
    const int32_t key = var(proc, qv_var::list_grouping_key);
    int32_t c = 1;
    int32_t l1 = first;
    for (int32_t i = 0; i < n; ++i) {
        if (byte_at(proc, classes_at, i) == 0) {
            qv_write_byte(proc, classes_at + i, c);
            qv_write_byte(proc, sizes_at + c, 1);
            int32_t j = i + 1;
            for (int32_t l2 = iterate(proc, l1, depth, key, qv_lw_task::next); l2 != 0 && j < n;
                 l2 = iterate(proc, l2, depth, key, qv_lw_task::next), ++j) {
                if (byte_at(proc, classes_at, j) == 0 && qv_fn_ListEqual(proc, l1, l2)) {
                    const int32_t size = byte_at(proc, sizes_at, c);
                    // A size of 255 stays at 255 instead of wrapping the byte.
                    if (size != kMaxClass) qv_write_byte(proc, sizes_at + c, size + 1);
                    qv_write_byte(proc, classes_at + j, c);
                }
            }
            // Once c reaches 255, every later new class also takes number 255.
            if (c != kMaxClass) ++c;
        }
        // l1 tracks the object at position i, in step with the outer loop.
        l1 = iterate(proc, l1, depth, key, qv_lw_task::next);
    }
    return c - 1;
}

// The recurse-always style descends into anything. The plain recurse style descends only into
// supporters and into containers that are open or transparent.
int32_t qv_ifn_WillRecurs(qv_process* proc, int32_t o) {
    if (style_has(proc, qv_ls::recurse_always)) return 1;
    if (!style_has(proc, qv_ls::recurse)) return 0;
    if (qv_has(proc, o, qv_prop::supporter)) return 1;
    if (qv_has(proc, o, qv_prop::container) &&
        (qv_has(proc, o, qv_prop::open) || qv_has(proc, o, qv_prop::transparent)))
        return 1;
    return 0;
}

// Objects without a plural name cannot be counted together. Nor can objects whose listed contents
// would be expanded. Under inventory or room details, the worn, lit, container and open states
// must also agree before names are compared.
int32_t qv_ifn_ListEqual(qv_process* proc, int32_t o1, int32_t o2) {
    if (prop(proc, o1, qv_prop::printed_plural_name) == 0 || prop(proc, o2, qv_prop::printed_plural_name) == 0)
        return 0;
    for (int32_t o : {o1, o2})
        if (o > 0 && qv_child(proc, o) != 0 && qv_fn_WillRecurs(proc, o) != 0) return 0;
    if (style_has(proc, qv_ls::inventory_details) || style_has(proc, qv_ls::room_details)) {
        for (int32_t p : {qv_prop::worn, qv_prop::lighted, qv_prop::container})
            if (qv_has(proc, o1, p) != qv_has(proc, o2, p)) return 0;
        if (qv_has(proc, o1, qv_prop::container) && qv_has(proc, o1, qv_prop::open) != qv_has(proc, o2, qv_prop::open))
            return 0;
    }
    return qv_fn_Identical(proc, o1, o2);
}

namespace {

// Whether every word of a's own name array occurs in b's.
bool words_within(qv_process* proc, int32_t a, int32_t b) {
    // Zero when the object has no name property. Each word of the name array takes four bytes,
    // hence the division.
    const int32_t a_at = qv_prop_addr(proc, 0, a, qv_prop::name), b_at = qv_prop_addr(proc, 0, b, qv_prop::name);
    const int32_t a_words = a_at ? qv_prop_len(proc, 0, a, qv_prop::name) / 4 : 0;
    const int32_t b_words = b_at ? qv_prop_len(proc, 0, b, qv_prop::name) / 4 : 0;
    for (int32_t i = 0; i < a_words; ++i) {
        const int32_t w = qv_read_word(proc, a_at, i);
        bool found = false;
        for (int32_t j = 0; j < b_words && !found; ++j) found = qv_read_word(proc, b_at, j) == w;
        if (!found) return false;
    }
    return true;
}

}  // namespace

// An object is identical to itself and never to 0 or to a direction. If either object has a
// parse_name routine, both must share it; that routine is run in the same-test mode with o1 and o2
// in the scope variables, keeping the word cursor. An answer of -1 means identical and -2 means
// different; any other answer falls back to comparing the name words in both directions.
int32_t qv_ifn_Identical(qv_process* proc, int32_t o1, int32_t o2) {
    if (o1 == o2) return 1;
    if (o1 == 0 || o2 == 0) return 0;
    if (qv_ofclass(proc, o1, qv_class::direction) || qv_ofclass(proc, o2, qv_class::direction)) return 0;
    const int32_t p1 = prop(proc, o1, qv_prop::parse_name), p2 = prop(proc, o2, qv_prop::parse_name);
    if (p1 != 0 || p2 != 0) {
        if (p1 != p2) return 0;
        set_var(proc, qv_var::name_parse_mode, QV_NAME_PARSE_SAME_TEST);
        set_var(proc, qv_var::scope_parameter, o1);
        set_var(proc, qv_var::scope_found, o2);
        const int32_t cursor = var(proc, qv_var::word_cursor);
        const int32_t answer = qv_fn_RunRoutines(proc, o1, qv_prop::parse_name);
        set_var(proc, qv_var::word_cursor, cursor);
        if (answer == kParseNameSame) return 1;
        if (answer == kParseNameDifferent) return 0;
    }
    // Each name's words must all occur in the other's, so the two objects have the same set of
    // name words.
    return (words_within(proc, o1, o2) && words_within(proc, o2, o1)) ? 1 : 0;
}

// Runs the grouping-together activity. If its for-rules handle the group, the members are not
// listed and the style loses its new-line bit. A substituted key text is printed after the total
// count, followed by " (" or ":\n". Any other non-zero key is a text whose word 1 is called at
// stage 1, and an answer of 1 suppresses the members.
int32_t qv_ifn_WriteMultiClassGroup(qv_process* proc, int32_t cl, int32_t memb, int32_t depth, int32_t sizes_at) {
    const int32_t s = var(proc, qv_var::list_style);
    if (s & qv_ls::indent) indentation(proc, depth);
    qv_fn_BeginActivity(proc, qv_activity::grouping_together, memb);
    bool members = true;
    if (qv_fn_ForActivity(proc, qv_activity::grouping_together, memb) != 0) {
        set_var(proc, qv_var::list_style, var(proc, qv_var::list_style) & ~qv_ls::new_line);
        members = false;
    }
    if (members) {
        const int32_t k = key_of(proc, memb);
        if (k != 0 && qv_fn_TEXT_TY_IsSubstituted(proc, k) != 0) {
            int32_t count = 0;
            const int32_t classes = var(proc, qv_var::list_entry_number);
            // Adds the sizes of the classes in the group: two classes of 3 and 1 give 4.
            for (int32_t c = cl; c < cl + classes; ++c) count += byte_at(proc, sizes_at, c);
            qv_fn_LanguageNumber(proc, count);
            qv_print_C_string(proc, " ");
            qv_fn_TEXT_TY_Say(proc, k);
            if (style_has(proc, qv_ls::sentence)) qv_print_C_string(proc, " (");
            if (style_has(proc, qv_ls::indent)) qv_print_C_string(proc, ":\n");
        } else if (k != 0) {
            set_var(proc, qv_var::scope_parameter, memb);
            set_var(proc, qv_var::grouping_stage, 1);
            set_var(proc, qv_var::scope_found, depth + var(proc, qv_var::list_extra_indent));
            if (qv_call_0(proc, qv_read_word(proc, k, 1)) == 1) members = false;
        }
    }
    if (members) {
        const int32_t k = key_of(proc, memb);
        // Members print one indent level deeper and are restricted to key k while the recursive
        // WriteListR runs.
        set_var(proc, qv_var::list_extra_indent, var(proc, qv_var::list_extra_indent) + 1);
        qv_push(proc, var(proc, qv_var::list_grouping_key));
        qv_push(proc, var(proc, qv_var::grouping_object));
        qv_push(proc, var(proc, qv_var::list_entry_number));
        set_var(proc, qv_var::list_grouping_key, k);
        set_var(proc, qv_var::grouping_object, memb);
        // from_start is 0, so the list is not coalesced again.
        if (memb != 0) qv_fn_WriteListR(proc, memb, depth, 0);
        set_var(proc, qv_var::list_entry_number, qv_pull(proc));
        set_var(proc, qv_var::grouping_object, qv_pull(proc));
        set_var(proc, qv_var::list_grouping_key, qv_pull(proc));
        set_var(proc, qv_var::list_extra_indent, var(proc, qv_var::list_extra_indent) - 1);

        const int32_t again = key_of(proc, memb);
        if (again != 0 && qv_fn_TEXT_TY_IsSubstituted(proc, again) == 0) {
            set_var(proc, qv_var::scope_parameter, memb);
            set_var(proc, qv_var::grouping_stage, 2);
            set_var(proc, qv_var::scope_found, depth + var(proc, qv_var::list_extra_indent));
            qv_call_0(proc, qv_read_word(proc, again, 1));
        } else if (!same_key(proc, again, qv_addr::empty_text_value) && (s & qv_ls::sentence)) {
            qv_print_C_string(proc, ")");
        }
    }
    qv_fn_EndActivity(proc, qv_activity::grouping_together, memb);
    // If the for-rules cleared the style's new-line bit, the new line the original style asked for
    // is printed here.
    if ((s & qv_ls::new_line) && !style_has(proc, qv_ls::new_line)) new_line(proc);
    set_var(proc, qv_var::list_style, s);
    return 1;
}

// Under room details, the state parts sum to c: 1 for a lit object in an unlit location, 2 for a
// closed container, 4 for an open or transparent empty container. c selects a response between A
// and B, so c = 3 gives H. Under inventory details, the first remark is preceded by A, later ones
// by C, and B ends them. Children that pass the filter and concealment are then counted, and may
// be listed one level deeper.
int32_t qv_ifn_WriteAfterEntry(qv_process* proc, int32_t o, int32_t depth) {
    set_var(proc, qv_var::grouping_stage, 2);
    const bool container = qv_has(proc, o, qv_prop::container);
    const bool open = qv_has(proc, o, qv_prop::open);
    const bool transparent = qv_has(proc, o, qv_prop::transparent);
    const bool lighted = qv_has(proc, o, qv_prop::lighted);
    const bool has_child = o > 0 && qv_child(proc, o) != 0;

    if (style_has(proc, qv_ls::room_details)) {
        qv_fn_BeginActivity(proc, qv_activity::printing_room_description_details, o);
        if (qv_fn_ForActivity(proc, qv_activity::printing_room_description_details, o) == 0) {
            int32_t c = 0;
            if (lighted && !qv_has(proc, var(proc, qv_var::visible_location), qv_prop::lighted)) c += 1;
            if (container) {
                if (!open) c += 2;
                if ((open || transparent) && !has_child) c += 4;
            }
            if (c != 0) {
                // Index 0 is never read, since c is nonzero here.
                static constexpr char kDetail[8] = {0, 'D', 'E', 'H', 'F', 'I', 'G', 'J'};
                response(proc, 'A');
                response(proc, kDetail[c], o);
                response(proc, 'B');
            }
        }
        qv_fn_EndActivity(proc, qv_activity::printing_room_description_details, o);
    }

    if (style_has(proc, qv_ls::inventory_details)) {
        qv_fn_BeginActivity(proc, qv_activity::printing_inventory_details, o);
        if (qv_fn_ForActivity(proc, qv_activity::printing_inventory_details, o) == 0) {
            bool bracket = false;
            const bool worn = qv_has(proc, o, qv_prop::worn);
            if (lighted && worn) {
                response(proc, 'A');
                response(proc, 'K');
                bracket = true;
            } else {
                if (lighted) {
                    response(proc, 'A');
                    response(proc, 'D');
                    bracket = true;
                }
                if (worn) {
                    response(proc, 'A');
                    response(proc, 'L');
                    bracket = true;
                }
            }
            const bool openable = qv_has(proc, o, qv_prop::openable);
            if (container && openable) {
                response(proc, bracket ? 'C' : 'A');
                if (open)
                    response(proc, has_child ? 'M' : 'N');
                else
                    response(proc, qv_has(proc, o, qv_prop::lockable) && qv_has(proc, o, qv_prop::locked) ? 'P' : 'O');
                bracket = true;
            }
            if (container && !openable && !has_child && transparent) {
                response(proc, bracket ? 'C' : 'A');
                response(proc, 'F');
                bracket = true;
            }
            if (bracket) response(proc, 'B');
        }
        qv_fn_EndActivity(proc, qv_activity::printing_inventory_details, o);
    }

    int32_t count = 0, eldest = 0;
    if (o > 0) {
        // The eldest child is the lowest-numbered qualifying object, found by scanning every slot.
        for (int32_t x = 1; x < QV_OBJECT_SLOTS; ++x) {
            if (!is_object(proc, x) || qv_parent(proc, x) != o) continue;
            if (style_has(proc, qv_ls::conceal) && qv_fn_ConcealedFromLists(proc, x) != 0) continue;
            if (!qv_has(proc, x, qv_prop::privately_named)) continue;
            ++count;
            if (eldest == 0) eldest = x;
        }
    }

    bool recurse = false;
    if (count > 0 && style_has(proc, qv_ls::recurse_always)) {
        if (style_has(proc, qv_ls::sentence)) {
            qv_print_C_string(proc, " ");
            response(proc, 'Q', o);
            qv_print_C_string(proc, " ");
        }
        recurse = true;
    }
    if (count > 0 && style_has(proc, qv_ls::recurse)) {
        if (qv_has(proc, o, qv_prop::supporter)) {
            if (style_has(proc, qv_ls::sentence)) {
                if (style_has(proc, qv_ls::terse)) {
                    response(proc, 'A');
                    response(proc, 'R', o);
                } else {
                    response(proc, 'S', o);
                }
            }
            recurse = true;
        }
        if (container && (open || transparent)) {
            if (style_has(proc, qv_ls::sentence)) {
                if (style_has(proc, qv_ls::terse)) {
                    response(proc, 'A');
                    response(proc, 'T', o);
                } else {
                    response(proc, 'U', o);
                }
            }
            recurse = true;
        }
    }

    // The count and the eldest child are stored so that response V agrees with the contents
    // listed.
    if (recurse && style_has(proc, qv_ls::sentence)) {
        qv_fn_SetLWI(proc, count, -1, eldest);
        response(proc, 'V', o);
        qv_print_C_string(proc, " ");
    }
    if (style_has(proc, qv_ls::new_line)) new_line(proc);

    // Contents are listed with the object-tree iterator, no grouping key and an entry number of 0.
    // The caller's values are restored afterwards.
    if (recurse) {
        qv_push(proc, var(proc, qv_var::list_grouping_key));
        qv_push(proc, var(proc, qv_var::grouping_object));
        qv_push(proc, var(proc, qv_var::list_entry_number));
        qv_push(proc, var(proc, qv_var::list_iterator));
        set_var(proc, qv_var::list_iterator, qv_id_ObjectTreeIterator);
        set_var(proc, qv_var::list_grouping_key, qv_addr::empty_text_value);
        set_var(proc, qv_var::grouping_object, 0);
        set_var(proc, qv_var::list_entry_number, 0);
        const int32_t child = qv_child(proc, o);
        if (child != 0) qv_fn_WriteListR(proc, child, depth + 1, 1);
        set_var(proc, qv_var::list_iterator, qv_pull(proc));
        set_var(proc, qv_var::list_entry_number, qv_pull(proc));
        set_var(proc, qv_var::grouping_object, qv_pull(proc));
        set_var(proc, qv_var::list_grouping_key, qv_pull(proc));
        // In terse style the remark opened before the contents is closed with B.
        if (style_has(proc, qv_ls::terse)) response(proc, 'B');
    }
    return 1;
}

// Gathers the workflag objects, noting whether they share one holder and one gender. The gender is
// the GNA value mod 3, or -1 if it varies. Their addresses go onto the list-writer stack, and the
// list is written with the marked-list iterator. Nothing marked prints W, X or Y and sets the
// regarding marker to -2 with count 0.
int32_t qv_ifn_WriteListOfMarkedObjects(qv_process* proc, int32_t style) {
    int32_t count = 0, first = 0, common = 0, gender = -1;
    bool mixed = false;
    for (int32_t o = 2; o < QV_OBJECT_SLOTS; ++o) {
        if (!is_object(proc, o) || !qv_has(proc, o, qv_prop::workflag)) continue;
        ++count;
        const int32_t g = qv_fn_GetGNAOfObject(proc, o) % 3;
        if (first == 0) {
            first = o;
            common = qv_parent(proc, o);
            gender = g;
        } else {
            if (qv_parent(proc, o) != common) mixed = true;
            if (g != gender) gender = -1;
        }
    }
    if (count == 0) {
        response(proc, (style & qv_ls::is_are) ? 'W' : (style & qv_ls::capitalise) ? 'X' : 'Y');
        set_var(proc, qv_var::regarding_marker, -2);
        set_var(proc, qv_var::regarding_count, 0);
        return 1;
    }

    qv_push(proc, var(proc, qv_var::marked_list));
    qv_push(proc, var(proc, qv_var::marked_list_count));
    const int32_t used = var(proc, qv_var::list_stack_used);
    // On overflow the two pushed variables are pulled back before the problem is reported, so the
    // stack stays balanced.
    if (count + used > QV_LIST_WRITER_STACK_WORDS) {
        set_var(proc, qv_var::marked_list_count, qv_pull(proc));
        set_var(proc, qv_var::marked_list, qv_pull(proc));
        qv_fn_RunTimeProblem(proc, qv_problem::list_writer_memory);
        return 1;
    }
    // The list occupies count words starting at the first free word of the list-writer stack.
    const int32_t list = qv_addr::list_writer_stack + 4 * used;
    set_var(proc, qv_var::marked_list, list);
    set_var(proc, qv_var::list_stack_used, used + count);
    set_var(proc, qv_var::marked_list_count, count);

    int32_t stored = 0;
    const bool one_holder = !mixed && common != 0;
    // With a single holder, its children are coalesced before the marked objects are copied.
    if (one_holder) qv_fn_ObjectTreeCoalesce(proc, qv_child(proc, common));
    for (int32_t o = 2; o < QV_OBJECT_SLOTS; ++o) {
        if (!is_object(proc, o) || !qv_has(proc, o, qv_prop::workflag)) continue;
        if (one_holder && qv_parent(proc, o) != common) continue;
        qv_write_word(proc, list, stored++, o);
    }

    qv_fn_WriteListFrom(proc, first, style, 0, 0, qv_id_MarkedListIterator);

    const int32_t marked = var(proc, qv_var::marked_list);
    // Frees the stack space by setting the used count back to where this list began: (list - base)
    // / 4 words.
    if (marked != 0) set_var(proc, qv_var::list_stack_used, (marked - qv_addr::list_writer_stack) / 4);
    set_var(proc, qv_var::marked_list_count, qv_pull(proc));
    set_var(proc, qv_var::marked_list, qv_pull(proc));

    set_var(proc, qv_var::regarding_marker, gender);
    // The regarding count is the number of entries stored, with the gender found above.
    set_var(proc, qv_var::regarding_count, stored);
    return 1;
}
