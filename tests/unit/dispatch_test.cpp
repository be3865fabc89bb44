#include <gtest/gtest.h>

#include "qv_routines.h"
#include "runtime/dispatch.h"
#include "runtime/memory.h"
#include "test_support.h"

TEST(Dispatch, IdZeroReturnsZero) {
    qv_test_process p;
    const int32_t args[10] = {1, 2, 3};
    EXPECT_EQ(qv_gen_call(p, 0, args, 3), 0);
}

TEST(Dispatch, ValuesThatAreNoRoutineStopTheRun) {
    for (int32_t id : {1, QV_LAST_OBJECT_ID, QV_FIRST_TEXT_ID, QV_LAST_TEXT_ID, QV_LAST_ROUTINE + 1, -1, INT32_MIN}) {
        qv_test_process p;
        auto run = qv_run_captured(p, [&] { qv_call_0(p, id); });
        EXPECT_EQ(run.exit_code, 1);
        EXPECT_EQ(run.output, "function " + std::to_string(id) + " not found\n");
    }
}

TEST(Dispatch, PlainBodies) {
    qv_test_process p;
    EXPECT_EQ(qv_call_3(p, qv_id_scene_increment, 7, 8, 9), 7);
    EXPECT_EQ(qv_call_3(p, qv_id_scene_default_value, 7, 8, 9), 1);
    EXPECT_EQ(qv_call_1(p, qv_id_object_default_value, 7), 0);
    EXPECT_EQ(qv_call_0(p, qv_id_DefaultTopic), -1);
}

TEST(Dispatch, UnwrittenRoutineStopsWithItsName) {
    qv_test_process p;
    // The stop every unwritten routine's entry makes, shown on a routine's id (the
    // routines themselves get written one by one).
    auto run = qv_run_captured(p, [&] { qv_unwritten_routine(p, qv_id_TestScriptSub); });
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_EQ(run.output, "routine TestScriptSub (function id 1495) is not written yet\n");
}

// Numbered routines named by their declared rule or rulebook names: apostrophes
// dropped, other punctuation one underscore, the function id added to a shared name.
static_assert(qv_id_dont_mention_scenery_rule == 2629);
static_assert(qv_id_you_can_also_see_rule == 2609);
static_assert(qv_id_instead_of_using_salt_lick == 4411);
static_assert(qv_id_rule_for_printing_name_of_chosen_room == 4054);
static_assert(qv_id_when_play_begins_opening_text == 4053 && qv_id_when_play_begins_encounter_to_come == 4171);
static_assert(qv_id_startup_rulebook == qv_id_startup_rulebook);

TEST(Dispatch, CallInstructionTakesArgumentsOffTheStack) {
    qv_test_process p;
    qv_push(p, 8);  // second argument
    qv_push(p, 7);  // first argument
    int32_t result = 0;
    qv_opcode_call(p, qv_id_scene_increment, 2, &result);
    EXPECT_EQ(result, 7);
    EXPECT_EQ(p->state.stack_pointer, 0);
    qv_push(p, 1);
    qv_push(p, 2);
    auto run = qv_run_captured(p, [&] { qv_opcode_call(p, qv_id_scene_increment, 3, nullptr); });
    EXPECT_EQ(run.output, "Stack underflow\n");
    p->state.stack_pointer = 0;
    for (int i = 0; i < 11; ++i) qv_push(p, i);
    run = qv_run_captured(p, [&] { qv_opcode_call(p, qv_id_scene_increment, 11, nullptr); });
    EXPECT_EQ(run.output, "Stack underflow\n");
    EXPECT_EQ(p->state.stack_pointer, 1);
}

namespace {

// A Glk dispatcher that records the words on the value stack when it is called,
// leaves them there, and pushes three more: a leaky callee.
std::vector<int32_t> seen_stack;
int32_t seen_argc = -1;

void leaky_glk(qv_process* proc, int32_t, int32_t argc, int32_t* result) {
    seen_argc = argc;
    seen_stack.assign(proc->state.stack, proc->state.stack + proc->state.stack_pointer);
    for (int i = 0; i < 3; ++i) qv_push(proc, 99);
    if (result != nullptr) *result = 0;
}

}  // namespace

TEST(Dispatch, StackArgumentRoutinesFindTheFirstArgumentOnTop) {
    qv_test_process p;
    p->glk = leaky_glk;
    qv_push(p, 555);
    qv_call_3(p, qv_id_glk_gestalt, 11, 22, 33);
    EXPECT_EQ(seen_argc, 3);
    EXPECT_EQ(seen_stack, (std::vector<int32_t>{555, 33, 22, 11}));
}

TEST(Dispatch, CallEntriesPutTheStackPointerBack) {
    qv_test_process p;
    p->glk = leaky_glk;
    qv_push(p, 7);
    qv_call_0(p, qv_id_VM_PreInitialise);  // an ordinary routine whose callee leaves words behind
    EXPECT_EQ(p->state.stack_pointer, 1);
    EXPECT_EQ(qv_pull(p), 7);
}

TEST(Dispatch, StackArgumentPushesStopOnOverflow) {
    qv_test_process p;
    for (int i = 0; i < 127; ++i) qv_push(p, i);
    auto run = qv_run_captured(p, [&] { qv_call_2(p, qv_id_glk_gestalt, 1, 2); });
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_EQ(run.output, "Stack overflow\n");
    EXPECT_EQ(p->state.stack_pointer, 128);
}
