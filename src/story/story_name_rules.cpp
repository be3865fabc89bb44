// The story's rules for printing the name of an object: rooms in title case, and
// enterable or opaque containers and supporters by their bare name, without the
// details and contents that a list would add after them.
#include "qv_names.h"
#include "qv_routines.h"
#include "runtime/dispatch.h"
#include "runtime/memory.h"
#include "language/list_writer.h"
#include "runtime/objects.h"
#include "story/story_objects.h"
#include "rules/rule_kit.h"
#include "values/block_values.h"
#include "values/text_values.h"
#include "world/world.h"

using namespace qv_kit;

namespace {

constexpr int32_t kListDetailBits = qv_ls::inventory_details | qv_ls::recurse | qv_ls::room_details;
constexpr int32_t kTitleCase = 2;

int32_t printed_name(qv_process* proc, int32_t object) { return checked_prop(proc, object, qv_prop::printed_name); }

// Says the printed name of self, then omits contents in listing.
int32_t bare_name_rule(qv_process* proc, int32_t rule, bool holds) {
    if (!applies(proc, rule, holds)) return 0;
    mark_paragraph_printed(proc);
    const int32_t self = var(proc, qv_var::self);
    qv_push(proc, self);
    print_text_value(proc, printed_name(proc, self));
    set_var(proc, qv_var::self, qv_pull(proc));
    set_var(proc, qv_var::list_style, var(proc, qv_var::list_style) & ~kListDetailBits);
    return succeed(proc);
}

int32_t parameter(qv_process* proc) { return var(proc, qv_var::rulebook_parameter); }

}  // namespace

// Rule for printing the name of an enterable container.
int32_t qv_ifn_rule_for_printing_name_of_enterable(qv_process* proc) {
    const int32_t o = parameter(proc);
    return bare_name_rule(proc, qv_id_rule_for_printing_name_of_enterable,
                          o != 0 && is_a(proc, o, qv_class::container) && flag(proc, o, qv_prop::enterable));
}

// Rule for printing the name of an opaque container.
int32_t qv_ifn_rule_for_printing_name_of_opaque(qv_process* proc) {
    const int32_t o = parameter(proc);
    return bare_name_rule(proc, qv_id_rule_for_printing_name_of_opaque,
                          o != 0 && is_a(proc, o, qv_class::container) && !flag(proc, o, qv_prop::transparent));
}

// Rule for printing the name of a supporter.
int32_t qv_ifn_rule_for_printing_name_of_supporter(qv_process* proc) {
    return bare_name_rule(proc, qv_id_rule_for_printing_name_of_supporter,
                          is_a(proc, parameter(proc), qv_class::supporter));
}

// Rule for printing the name of a room ( called the chosen room ): a text local for
// the title-cased name.
int32_t qv_ifn_rule_for_printing_name_of_chosen_room(qv_process* proc) {
    qv_push(proc, var(proc, qv_var::block_value_stack_pointer));
    qv_fn_StackFrameCreate(proc, QV_TEXT_SHORT_BLOCK_WORDS);
    qv_fn_BlkValueCreate(proc, qv_kind::text, var(proc, qv_var::block_value_stack_pointer));
    const int32_t result = qv_fn_printing_name_of_chosen_room_body(proc);
    if (var(proc, qv_var::block_value_stack_pointer) != 0)
        qv_fn_BlkValueFree(proc, var(proc, qv_var::block_value_stack_pointer));
    set_var(proc, qv_var::block_value_stack_pointer, qv_pull(proc));
    return result;
}

int32_t qv_ifn_printing_name_of_chosen_room_body(qv_process* proc) {
    const int32_t rule = qv_id_rule_for_printing_name_of_chosen_room;
    const int32_t room = parameter(proc);
    if (!applies(proc, rule, is_a(proc, room, qv_class::room))) return 0;
    mark_paragraph_printed(proc);
    int32_t name = printed_name(proc, room);
    if (name != 0) {
        name = qv_fn_TEXT_TY_CharactersToCase(proc, var(proc, qv_var::block_value_stack_pointer), name, kTitleCase);
    }
    print_text_value(proc, name);
    return succeed(proc);
}
