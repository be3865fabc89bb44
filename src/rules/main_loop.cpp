// The story's main routine and the start-up rules that prepare memory, the screen,
// the random numbers, the scenes and the score.
#include "qv_names.h"
#include "io/glk_call.h"
#include "io/glk_codes.h"
#include "io/print.h"
#include "qv_routines.h"
#include "rules/resume_play.h"
#include "rules/rulebooks.h"
#include "rules/rule_kit.h"
#include "runtime/dispatch.h"
#include "runtime/memory.h"
#include "runtime/opcodes.h"
#include "runtime/properties.h"
#include "values/property_values.h"

namespace {

constexpr int32_t kRandomDrawsAtStart = 100;

void clear_no_rulebook_breaks(qv_process* proc) {
    set_var(proc, qv_var::paragraph_flags, var(proc, qv_var::paragraph_flags) & ~qv_para::no_rulebook_breaks);
}

// The depths of the stacks that the rules in progress build in memory (block values,
// rulebook variables, activities, actions, text casts, lists, parse tokens, right
// alignment) and the value stack's, as they are between turns.
// clang-format off
constexpr int32_t kNestingVariables[] = {
    qv_var::block_value_stack_pointer, qv_var::memory_stack_pointer, qv_var::memory_stack_frame,
    qv_var::activity_depth,            qv_var::action_depth,          qv_var::text_cast_depth,
    qv_var::list_depth,                qv_var::list_stack_used,       qv_var::parse_token_depth,
    qv_var::right_alignment_depth};
// clang-format on
constexpr size_t kNestingCount = sizeof kNestingVariables / sizeof kNestingVariables[0];

struct between_turns {
    int32_t stack_pointer = 0;
    int32_t depth[kNestingCount] = {};
};

between_turns nesting_now(qv_process* proc) {
    between_turns b;
    b.stack_pointer = proc->state.stack_pointer;
    for (size_t i = 0; i < kNestingCount; ++i) b.depth[i] = var(proc, kNestingVariables[i]);
    return b;
}

// A state restored by the final question's UNDO was saved while its turn was reading
// the command: its stacks hold the frames of that turn's rules, which will not return.
// They are taken back to their depths between turns before the next turn starts.
void unwind_to(qv_process* proc, const between_turns& b) {
    proc->state.stack_pointer = b.stack_pointer;
    for (size_t i = 0; i < kNestingCount; ++i) set_var(proc, kNestingVariables[i], b.depth[i]);
}

}  // namespace

int32_t qv_ifn_Main(qv_process* proc) {
    set_var(proc, qv_var::paragraph_flags, var(proc, qv_var::paragraph_flags) | qv_para::no_rulebook_breaks);
    qv_fn_FollowRulebook(proc, qv_rulebook::startup, 0, 0);
    clear_no_rulebook_breaks(proc);
    between_turns turn_top = nesting_now(proc);
    for (;;) {
        while (var(proc, qv_var::ending_state) != 0) {
            try {
                const qv_flag_guard resumable(proc->final_question_resumable);
                if (qv_fn_FollowRulebook(proc, qv_rulebook::shutdown, 0, 0) == 0) return 1;
            } catch (const qv_resume_play&) {
                unwind_to(proc, turn_top);
            }
        }
        turn_top = nesting_now(proc);
        set_var(proc, qv_var::action_pending, 1);
        set_var(proc, qv_var::current_action, qv_action::waiting);
        set_var(proc, qv_var::meta_command, 0);
        set_var(proc, qv_var::noun, 0);
        set_var(proc, qv_var::second_noun, 0);
        set_var(proc, qv_var::actor, var(proc, qv_var::player));
        qv_fn_FollowRulebook(proc, qv_rulebook::turn_sequence, 0, 0);
        set_var(proc, qv_var::turn_sequence_count, var(proc, qv_var::turn_sequence_count) + 1);
    }
}

int32_t qv_ifn_INITIALISE_MEMORY_R(qv_process* proc) {
    set_var(proc, qv_var::unicode_available, 0);
    if (qv_call_glk(proc, qv_glk::gestalt, {qv_glk::gestalt_unicode, 0}) != 0)
        set_var(proc, qv_var::unicode_available, 1);
    set_var(proc, qv_var::before_first_command, 1);
    set_var(proc, qv_var::look_mode, qv_look_mode::unabbreviated);
    set_var(proc, qv_var::player, qv_read_word(proc, qv_addr::start_of_play_record, 0));
    set_var(proc, qv_var::time_of_day, qv_read_word(proc, qv_addr::start_of_play_record, 3));
    set_var(proc, qv_var::location, 0);
    set_var(proc, qv_var::visible_location, 0);
    qv_fn_HeapInitialise(proc);
    set_var(proc, qv_var::block_value_stack_pointer, qv_addr::block_value_stack_end);
    return 0;
}

int32_t qv_ifn_VIRTUAL_MACHINE_STARTUP_R(qv_process* proc) {
    qv_fn_CarryOutActivity(proc, qv_activity::starting_the_virtual_machine, 0);
    qv_fn_VM_Initialise(proc);
    clear_no_rulebook_breaks(proc);
    qv_print_C_string(proc, "\n\n\n");
    return 0;
}

int32_t qv_ifn_SEED_RANDOM_NUMBER_GENERATOR_R(qv_process* proc) {
    int32_t discarded = 0;
    for (int32_t i = 0; i < kRandomDrawsAtStart; ++i) qv_opcode_random(proc, 0, &discarded);
    return 0;
}

// The declare everything initially unmentioned rule.
int32_t qv_ifn_declare_all_unmentioned_rule(qv_process* proc) {
    qv_kit::trace_applies(proc, qv_id_declare_all_unmentioned_rule);
    for (int32_t t = qv_fn_next_thing_to_declare_unmentioned(proc, 0, 0); t != 0;
         t = qv_fn_next_thing_to_declare_unmentioned(proc, t, 0))
        qv_write_object_gproperty(proc, t, qv_prop::mentioned, 0);
    return 0;
}

// The iterator over things: object 41 first, then each thing's next thing.
int32_t qv_ifn_next_thing_to_declare_unmentioned(qv_process* proc, int32_t previous, int32_t) {
    if (previous == 0) return qv_obj::yourself;
    return qv_read_prop_value(proc, previous, qv_prop::thing_chain);
}

// The start in the correct scenes rule.
int32_t qv_ifn_start_in_the_correct_scenes_rule(qv_process* proc) {
    return qv_follow_stage_rulebook(proc, qv_id_start_in_the_correct_scenes_rule, qv_rulebook::scene_changing);
}

// The when play begins stage rule.
int32_t qv_ifn_when_play_begins_stage_rule(qv_process* proc) {
    return qv_follow_stage_rulebook(proc, qv_id_when_play_begins_stage_rule, qv_rulebook::when_play_begins);
}

// The fix baseline scoring rule.
int32_t qv_ifn_fix_baseline_scoring_rule(qv_process* proc) {
    qv_kit::trace_applies(proc, qv_id_fix_baseline_scoring_rule);
    set_var(proc, qv_var::last_score, var(proc, qv_var::score));
    return 0;
}
