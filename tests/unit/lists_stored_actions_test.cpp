/*
 * Tests the stored-action value kind against a small action table that SetUp writes into the
 * image: taking (noun an object), setting (noun a number, second noun an object) and asking (noun
 * a topic). A stored action's six fields are the action, noun, second noun, actor, a request flag
 * and a topic text. The tests cover creation, comparison and hashing, extracting parts, adopting
 * one as the current action and restoring the globals, recording the current action with an owned
 * topic text, trying one silently and printing.
 */
#include "lists_fixture.h"
#include "qv_names.h"

namespace {

constexpr int32_t kTake = 10;  // noun an object, no second noun
constexpr int32_t kSet = 20;   // noun a number, second noun an object
constexpr int32_t kAsk = 30;   // noun a topic

struct StoredActions : ListsTest {
    void SetUp() override {
        ListsTest::SetUp();
        using namespace qv_kind;
        // Each entry takes six words, with the noun and second noun kinds in its third and fourth;
        // the first entry is the waiting action.
        p.words(qv_addr::action_data, {18, qv_action::waiting, 0, 0, 0, 0, 20000, kTake, 0, object, 0, 0, 20001, kSet,
                                       0, number, object, 0, 20002});
        p.words(qv_addr::action_data + 4 * 19, {kAsk, 0, topic, 0, 0, 20003});
        // Word 0 goes from 18 to 24 once the fourth six-word entry is added at index 19.
        qv_write_word(p, qv_addr::action_data, 0, 24);
        qv_write_variable(p, qv_var::player, qv_obj::yourself);
    }
    // Field i of a stored action, read from its block.
    int32_t field(int32_t sa, int32_t i) { return qv_call_3(p, qv_id_BlkValueRead, sa, i, 0); }
    IntVec fields(int32_t sa) {
        IntVec out;
        for (int32_t i = 0; i < 6; ++i) out.push_back(field(sa, i));
        return out;
    }
    int32_t stored(int32_t a, int32_t n, int32_t s, int32_t actor, int32_t request) {
        return qv_fn_STORED_ACTION_TY_New(p, a, n, s, actor, request, 0);
    }
};

}  // namespace

TEST_F(StoredActions, NewValuesCompareAndHash) {
    const int32_t fresh = qv_fn_DefaultValueOfKOV(p, qv_kind::stored_action);
    // The default actor is yourself, the value SetUp put in the player variable.
    EXPECT_EQ(fields(fresh), (IntVec{35, 0, 0, qv_obj::yourself, 0, 0}));
    const int32_t a = stored(1, 2, 3, 4, 0);
    EXPECT_EQ(fields(a), (IntVec{1, 2, 3, 4, 0, 0}));
    EXPECT_EQ(qv_fn_STORED_ACTION_TY_Hash(p, a), 1261194);
    EXPECT_EQ(qv_fn_STORED_ACTION_TY_Hash(p, 0), 0);
    const int32_t b = stored(1, 9, 3, 4, 0);
    // -7 is 2 - 9, the difference of the nouns, the first field where a and b differ.
    EXPECT_EQ(qv_fn_STORED_ACTION_TY_Compare(p, a, b), -7);
    EXPECT_EQ(qv_fn_STORED_ACTION_TY_Distinguish(p, a, b), 1);
    EXPECT_EQ(qv_fn_STORED_ACTION_TY_Compare(p, stored(0, 0, 0, 0, 0), 0), 0);
    EXPECT_EQ(qv_fn_STORED_ACTION_TY_Compare(p, a, 0), 1);
    EXPECT_EQ(qv_call_2(p, qv_id_BlkValueCompare, a, stored(1, 2, 3, 4, 0)), 0);
    EXPECT_EQ(qv_fn_STORED_ACTION_TY_Support(p, 6, a, 0), 6);
    EXPECT_EQ(qv_fn_STORED_ACTION_TY_Support(p, 7, a, b), 1);
    EXPECT_EQ(qv_fn_STORED_ACTION_TY_Support(p, 9, a, b), 0);

    // Filling an existing value that shares its long block leaves the sharer alone.
    const int32_t twin = stored(0, 0, 0, 0, 0);
    qv_call_2(p, qv_id_BlkValueCopy, twin, a);
    // Given an existing value as its last argument, New fills and returns it instead of creating
    // one.
    EXPECT_EQ(qv_fn_STORED_ACTION_TY_New(p, 5, 6, 7, 8, 1, twin), twin);
    EXPECT_EQ(fields(twin), (IntVec{5, 6, 7, 8, 1, 0}));
    EXPECT_EQ(fields(a), (IntVec{1, 2, 3, 4, 0, 0}));
}

TEST_F(StoredActions, TakingApartAndInvolvement) {
    const int32_t take = stored(kTake, 44, 0, 50, 0);
    const int32_t set = stored(kSet, 7, 45, 50, 0);
    const int32_t unknown = stored(99, 44, 45, 50, 0);
    EXPECT_EQ(qv_fn_STORED_ACTION_TY_Part(p, take, 1), 44);
    EXPECT_EQ(qv_fn_STORED_ACTION_TY_Part(p, set, 1), 0);  // a number noun
    EXPECT_EQ(qv_fn_STORED_ACTION_TY_Part(p, set, 2), 45);
    // Action 99 has no table entry, so no noun kind is known and part 1 is 0.
    EXPECT_EQ(qv_fn_STORED_ACTION_TY_Part(p, unknown, 1), 0);
    EXPECT_EQ(qv_fn_STORED_ACTION_TY_Part(p, set, 3), 50);
    EXPECT_EQ(qv_fn_STORED_ACTION_TY_Part(p, set, 0), kSet);
    EXPECT_EQ(qv_fn_STORED_ACTION_TY_Part(p, 0, 3), 0);

    EXPECT_EQ(qv_fn_STORED_ACTION_TY_Involves(p, take, 44), 1);
    // Involves looks only at parts of object kind: 7 is setting's number noun, while 45 is its
    // object second noun.
    EXPECT_EQ(qv_fn_STORED_ACTION_TY_Involves(p, set, 7), 0);
    EXPECT_EQ(qv_fn_STORED_ACTION_TY_Involves(p, set, 45), 1);
    EXPECT_EQ(qv_fn_STORED_ACTION_TY_Involves(p, unknown, 44), 0);
    // For an unknown action the nouns are not counted, but the actor 50 still is.
    EXPECT_EQ(qv_fn_STORED_ACTION_TY_Involves(p, unknown, 50), 1);
    EXPECT_EQ(qv_fn_STORED_ACTION_TY_Involves(p, 0, 0), 1);

    // The current action stands for -1.
    qv_write_variable(p, qv_var::current_action, kTake);
    // -1 resolves to the current action, taking, whose object noun 44 is returned.
    EXPECT_EQ(qv_fn_STORED_ACTION_TY_Part(p, stored(-1, 44, 0, 50, 0), 1), 44);
}

TEST_F(StoredActions, AdoptingAndRecordingTheCurrentAction) {
    const IntVec vars = {qv_var::current_action,   qv_var::noun,
                         qv_var::second_noun,      qv_var::actor,
                         qv_var::action_requester, qv_var::number_understood};
    // Globals get distinct values 100..105 so Unadopt's restore can be checked one by one.
    for (size_t i = 0; i < vars.size(); ++i) qv_write_variable(p, vars[i], int32_t(100 + i));
    const int32_t set = stored(kSet, 7, 45, 50, 1);
    EXPECT_EQ(qv_fn_STORED_ACTION_TY_Adopt(p, set), 1);
    EXPECT_EQ(qv_read_variable(p, qv_var::current_action), kSet);
    // Setting's noun is a number, so Adopt clears noun and puts 7 in number_understood; with the
    // request flag set, the requester becomes yourself.
    EXPECT_EQ(qv_read_variable(p, qv_var::noun), 0);
    EXPECT_EQ(qv_read_variable(p, qv_var::number_understood), 7);
    EXPECT_EQ(qv_read_variable(p, qv_var::second_noun), 45);
    EXPECT_EQ(qv_read_variable(p, qv_var::actor), 50);
    EXPECT_EQ(qv_read_variable(p, qv_var::action_requester), qv_obj::yourself);

    const int32_t now = stored(0, 0, 0, 0, 0);
    EXPECT_EQ(qv_fn_STORED_ACTION_TY_Current(p, now), now);
    // Recording reads the globals back: the number 7 returns to the noun field and the requester
    // set by Adopt gives flag 1.
    EXPECT_EQ(fields(now), (IntVec{kSet, 7, 45, 50, 1, 0}));
    EXPECT_EQ(qv_fn_STORED_ACTION_TY_Current(p, 0), 0);
    // A list is not a stored action, so Current answers 0 for it.
    EXPECT_EQ(qv_fn_STORED_ACTION_TY_Current(p, numbers({})), 0);

    EXPECT_EQ(qv_fn_STORED_ACTION_TY_Unadopt(p), 0);
    // Unadopt puts back every global that Adopt replaced, so the two calls must pair.
    for (size_t i = 0; i < vars.size(); ++i) EXPECT_EQ(qv_read_variable(p, vars[i]), int32_t(100 + i)) << i;
}

TEST_F(StoredActions, TopicTextsAreOwnedCopiedAndReleased) {
    qv_write_variable(p, qv_var::current_action, kAsk);
    qv_write_variable(p, qv_var::command_snippet, 101);
    qv_write_word(p, qv_addr::command_line, 0, 2);  // the command "hi": one word
    qv_write_byte(p, qv_addr::command_line + 4, 'h');
    qv_write_byte(p, qv_addr::command_line + 5, 'i');
    p.words(qv_addr::command_words, {1, 0, 2, 4});
    qv_write_variable(p, qv_var::unicode_available, 1);  // as start-up leaves them
    qv_write_variable(p, qv_var::text_cast_buffer, qv_addr::text_cast_buffers);
    // Taken before the text exists, to show at the end that it is freed exactly once.
    const int32_t before = free_space();
    int32_t sa = 0, twin = 0;
    auto run = qv_run_captured(p, [&] {
        sa = stored(0, 0, 0, 0, 0);
        qv_fn_STORED_ACTION_TY_Current(p, sa);
    });
    ASSERT_EQ(run.exit_code, -1) << run.output;
    // Asking's noun is a topic, so recording copies the command text into field 5.
    const int32_t text = field(sa, 5);
    EXPECT_NE(text, 0);
    qv_fn_STORED_ACTION_TY_Current(p, sa);  // recorded again: the same text is reused
    EXPECT_EQ(field(sa, 5), text);

    twin = stored(0, 0, 0, 0, 0);
    qv_call_2(p, qv_id_BlkValueCopy, twin, sa);
    qv_call_1(p, qv_id_BlkMakeMutable, twin);
    EXPECT_NE(field(twin, 5), text);  // a text of its own
    // The two texts are different blocks, yet the values still compare equal.
    EXPECT_EQ(qv_fn_STORED_ACTION_TY_Compare(p, sa, twin), 0);

    // Filling again releases the text; freeing both gives the heap back.
    qv_fn_STORED_ACTION_TY_New(p, 1, 2, 3, 4, 0, sa);
    EXPECT_EQ(field(sa, 5), 0);
    release(sa);
    release(twin);
    EXPECT_EQ(free_space(), before);
}

TEST_F(StoredActions, TryingSilentlyRestoresKeepSilent) {
    for (int32_t silent : {0, 1}) {
        qv_write_variable(p, qv_var::keep_silent, silent);
        const int32_t sa = stored(kTake, 44, 0, qv_obj::yourself, 0);
        // The stack depth is recorded to check that Try pops whatever it pushed.
        const int32_t depth = p->state.stack_pointer;
        auto run = qv_run_captured(p, [&] { qv_fn_STORED_ACTION_TY_Try(p, sa, 1); });
        EXPECT_EQ(run.exit_code, -1) << run.output;
        // Whether keep_silent was 0 or 1, Try leaves it as it found it.
        EXPECT_EQ(qv_read_variable(p, qv_var::keep_silent), silent);
        EXPECT_EQ(p->state.stack_pointer, depth);
    }
    // Trying a null value answers 1.
    EXPECT_EQ(qv_fn_STORED_ACTION_TY_Try(p, 0, 1), 1);
}

TEST_F(StoredActions, PrintingAWaitingAction) {
    const int32_t fresh = qv_fn_DefaultValueOfKOV(p, qv_kind::stored_action);
    auto run = qv_run_captured(p, [&] { qv_fn_STORED_ACTION_TY_Say(p, fresh); });
    EXPECT_EQ(run.exit_code, -1) << run.output;
    EXPECT_EQ(qv_take_story_text(), "waiting");
}
