/*
 * Exercises the memory stack of variable frames and the list-writer stack through the compiled
 * routines, using a fresh values process in each test. Each frame holds an owner word, then the
 * owner's variables, then a closing word. The stack pointer is the index of the last word in use,
 * and frames are addressed by word index in qv_addr::memory_stack. Tests create frames through
 * creator routines, look variables up by owner and number, and pop frames. They also check the
 * problem text printed when a lookup or an allocation fails.
 */
#include <gtest/gtest.h>

#include <string>

#include "qv_names.h"
#include "qv_routines.h"
#include "runtime/memory.h"
#include "values_fixture.h"

namespace {

constexpr int32_t kStack = qv_addr::memory_stack;
constexpr int32_t kSix = qv_id_action_processing_variables;           // creates six variables, all 0
constexpr int32_t kOne = qv_id_action_processing_rulebook_variables;  // creates one variable, 41

// Reads a memory-stack word by index, not by byte address; the first frame's owner word is at
// index 1, so index 0 lies below every frame.
int32_t word(qv_process* proc, int32_t index) { return qv_read_word(proc, kStack, index); }
int32_t pointer(qv_process* proc) { return qv_read_variable(proc, qv_var::memory_stack_pointer); }

}  // namespace

TEST(MemoryStack, FrameLayoutAndVariableIndices) {
    qv_values_process p;
    // Registers kSix as the creator for rulebook 20, so the frame built next is owned by 20 and
    // holds six zeroed variables.
    qv_write_word(p, qv_addr::rulebook_variable_creators, 20, kSix);
    qv_fn_MStack_CreateRBVars(p, 20);
    EXPECT_EQ(word(p, 1), 20);
    for (int32_t i = 2; i <= 7; ++i) EXPECT_EQ(word(p, i), 0);
    // Layout: owner 20 is at index 1, the variables at 2 to 7, and a closing word of -8 at 8,
    // which is also where the pointer now stands.
    EXPECT_EQ(word(p, 8), -8);
    EXPECT_EQ(pointer(p), 8);
    // Variable n of an owner is at the frame's first variable index plus n: 2 + 5 = 7.
    EXPECT_EQ(qv_fn_MstVO(p, 20, 5), 7);
    EXPECT_EQ(qv_fn_MstVO(p, 20, 0), 2);
    EXPECT_EQ(p.screen(), "");

    // Offset 6 is one past the six variables 0 to 5, so the lookup answers 0 and names the frame's
    // first variable index, 2, in the message.
    EXPECT_EQ(qv_fn_MstVO(p, 20, 6), 0);
    EXPECT_EQ(p.screen(), "Variable stack offset wrong: 20/6 at 2\n");
    p.clear_screen();
    EXPECT_EQ(qv_fn_MstVO(p, 18, 0), 0);
    EXPECT_EQ(p.screen(), "Variable unavailable for this action, activity or rulebook: internal ID number 18/0\n");
    p.clear_screen();
    // The quiet variant prints nothing for a missing owner, since the screen holds only the next
    // message. It leaves the frame variable at 0, yet it still reports a bad offset.
    EXPECT_EQ(qv_fn_MstVON(p, 18, 0), 0);
    EXPECT_EQ(qv_read_variable(p, qv_var::memory_stack_frame), 0);
    EXPECT_EQ(qv_fn_MstVON(p, 20, -1), 0);
    EXPECT_EQ(p.screen(), "Variable stack offset wrong: 20/-1 at 2\n");

    qv_fn_MStack_DestroyRBVars(p, 20);
    EXPECT_EQ(pointer(p), 0);
}

TEST(MemoryStack, NewerFramesShadowOlderOnesOfTheSameOwner) {
    qv_values_process p;
    // Create_Frame answers 1 on success; the three frames take 3, 8 and 3 words.
    EXPECT_EQ(qv_fn_Mstack_Create_Frame(p, kOne, 18), 1);
    EXPECT_EQ(qv_fn_Mstack_Create_Frame(p, kSix, 20), 1);
    EXPECT_EQ(qv_fn_Mstack_Create_Frame(p, kOne, 18), 1);
    EXPECT_EQ(pointer(p), 3 + 8 + 3);
    // The newest frame of owner 18 wins: its owner word is at 12 and its one variable at 13,
    // holding the creator's value 41.
    EXPECT_EQ(qv_fn_MstVO(p, 18, 0), 13);
    EXPECT_EQ(word(p, 13), 41);
    // Popping removes only the newest frame of 18, so the pointer drops back to 11 and owner 18
    // resolves to the older frame at 2 again.
    EXPECT_EQ(qv_fn_Mstack_Destroy_Frame(p, kOne, 18), 1);
    EXPECT_EQ(pointer(p), 11);
    EXPECT_EQ(qv_fn_MstVO(p, 18, 0), 2);
    // Owner 20's variables start at 5, so variable 3 is at 8.
    EXPECT_EQ(qv_fn_MstVO(p, 20, 3), 8);
    // Popping an owner discards the frames left above it.
    qv_fn_Mstack_Create_Frame(p, kOne, 30);
    // A zero creator is accepted when popping; 30's frame sits above 20's and goes with it,
    // leaving only 18's three words.
    EXPECT_EQ(qv_fn_Mstack_Destroy_Frame(p, 0, 20), 1);
    EXPECT_EQ(pointer(p), 3);
    EXPECT_EQ(qv_fn_Mstack_Seek_Frame(p, 30), 0);
    // An owner without a frame: nothing happens.
    EXPECT_EQ(qv_fn_Mstack_Destroy_Frame(p, kOne, 20), 0);
    EXPECT_EQ(pointer(p), 3);
    // With a zero creator, creation answers 0 and nothing is pushed.
    EXPECT_EQ(qv_fn_Mstack_Create_Frame(p, 0, 20), 0);
    EXPECT_EQ(pointer(p), 3);
}

TEST(MemoryStack, Backtrace) {
    qv_values_process p;
    qv_fn_Mstack_Create_Frame(p, kOne, 18);
    qv_fn_Mstack_Create_Frame(p, kSix, 20);
    // Index 6 is the second variable of 20's frame (4 to 11), set so that the dump shows a nonzero
    // value.
    qv_write_word(p, kStack, 6, -3);
    // The dump gives the size as pointer plus one, 11 + 1 = 12, lists frames newest first by their
    // first variable index, and leaves the frame variable at 1.
    qv_fn_Mstack_Backtrace(p);
    EXPECT_EQ(p.screen(),
              "Mstack backtrace: size 12 words\n"
              "Block at 5 owner ID 20 size 6\n0 -3 0 0 0 0 \n"
              "Block at 2 owner ID 18 size 1\n41 \n");
    EXPECT_EQ(qv_read_variable(p, qv_var::memory_stack_frame), 1);
}

TEST(MemoryStack, AFullStackRefusesFramesThatWouldNotFit) {
    qv_values_process p;
    const int32_t sentinel = qv_addr::memory_stack_end;
    // Marks the first word past the stack, so a write beyond it would show.
    qv_write_word(p, sentinel, 0, 12345);
    // Nineteen frames of 8 words each fill indices 1 to 152.
    for (int32_t i = 0; i < 19; ++i) ASSERT_EQ(qv_fn_Mstack_Create_Frame(p, kSix, 100 + i), 1);
    EXPECT_EQ(pointer(p), 152);
    // Six more variables would need indices 153 to 160: refused before anything is written.
    EXPECT_EQ(qv_fn_Mstack_Create_Frame(p, kSix, 200), 0);
    EXPECT_EQ(pointer(p), 152);
    EXPECT_EQ(qv_read_word(p, sentinel, 0), 12345);
    // rfind from position 0 can only match at the start, so this checks that the screen begins
    // with P46 and the backtrace of the newest frame, owner 118, whose variables start at 146.
    EXPECT_EQ(p.screen().rfind("\n*** Run-time problem P46: The memory stack is exhausted.\n\n"
                               "Mstack backtrace: size 153 words\nBlock at 146 owner ID 118 size 6\n",
                               0),
              0u)
        << p.screen();
    // The problem record keeps 160, the last index the refused frame would have needed.
    EXPECT_EQ(qv_read_word(p, qv_addr::run_time_problem_record, 1), 160);
    // One variable still fits at 152; after that the pointer is above 153.
    EXPECT_EQ(qv_fn_Mstack_Create_Frame(p, kOne, 201), 1);
    EXPECT_EQ(pointer(p), 155);
    // The one-variable frame took 153 to 155; a second one would end at 158 and is refused.
    EXPECT_EQ(qv_fn_Mstack_Create_Frame(p, kOne, 202), 0);
    EXPECT_EQ(pointer(p), 155);
    EXPECT_EQ(qv_fn_MstVO(p, 201, 0), 154);
}

TEST(MemoryStack, AStrayWriteToTheBottomWordDoesNotDerailTheWalks) {
    qv_values_process p;
    qv_fn_Mstack_Create_Frame(p, kOne, 18);
    // A lookup for an owner with no frame answers 0, so a rule writing through it lands on the
    // bottom word.
    const int32_t index = qv_fn_MstVO(p, 99, 0);
    EXPECT_EQ(index, 0);
    qv_write_word(p, kStack, index, -2);  // what a rule might then write
    EXPECT_EQ(qv_fn_Mstack_Seek_Frame(p, 99), 0);
    EXPECT_EQ(qv_fn_MstVO(p, 18, 0), 2);
    // A positive stray value, after the negative one; seeks for missing owners still fail and
    // popping 18 still empties the stack.
    qv_write_word(p, kStack, 0, 7);
    EXPECT_EQ(qv_fn_Mstack_Seek_Frame(p, 99), 0);
    EXPECT_EQ(qv_fn_Mstack_Destroy_Frame(p, 0, 18), 1);
    EXPECT_EQ(pointer(p), 0);
    EXPECT_EQ(qv_fn_Mstack_Seek_Frame(p, 18), 0);
}

TEST(MemoryStack, ActivityFramesAreOwnedAboveTenThousand) {
    qv_values_process p;
    qv_fn_MStack_CreateAVVars(p, 3);
    EXPECT_EQ(pointer(p), 0);  // no creator for activity 3
    qv_write_word(p, qv_addr::activity_variable_creators, 3, kOne);
    qv_fn_MStack_CreateAVVars(p, 3);
    // Activity frames are owned by 10000 plus the activity number: 10000 + 3 = 10003.
    EXPECT_EQ(word(p, 1), 10003);
    EXPECT_EQ(qv_fn_MstVO(p, 10003, 0), 2);
    qv_fn_MStack_DestroyAVVars(p, 3);
    EXPECT_EQ(pointer(p), 0);
}

TEST(ListWriterStack, RequisitionAndFreeInOrder) {
    qv_values_process p;
    EXPECT_EQ(qv_fn_RequisitionStack(p, 534), qv_addr::list_writer_stack);
    // After a request of 534, even a request of 1 more is refused with 0.
    EXPECT_EQ(qv_fn_RequisitionStack(p, 1), 0);
    EXPECT_EQ(qv_fn_FreeStack(p, qv_addr::list_writer_stack), 1);
    EXPECT_EQ(qv_read_variable(p, qv_var::list_stack_used), 0);
    EXPECT_EQ(qv_fn_RequisitionStack(p, 10), qv_addr::list_writer_stack);
    const int32_t second = qv_fn_RequisitionStack(p, 5);
    // The second block starts 40 bytes on, which is 10 words of 4 bytes: sizes are counted in
    // words, addresses in bytes.
    EXPECT_EQ(second, qv_addr::list_writer_stack + 40);
    qv_fn_RequisitionStack(p, 5);
    // Freeing a block also frees everything requisitioned after it, so usage falls back to the
    // first block's 10 words; freeing address 0 changes nothing.
    qv_fn_FreeStack(p, second);
    EXPECT_EQ(qv_read_variable(p, qv_var::list_stack_used), 10);
    qv_fn_FreeStack(p, 0);
    EXPECT_EQ(qv_read_variable(p, qv_var::list_stack_used), 10);
}
