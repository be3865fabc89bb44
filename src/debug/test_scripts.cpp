// Test scripts: the TEST command (this story has no scripts) and the routine that
// pushes a script onto the test-command stack the command reader replays from.
#include "rules/rule_kit.h"
#include "world/world.h"

using namespace qv_kit;

namespace {

// A level of the stack is four words: the script's address, the offset of its next
// character, (the step counter, for the lowest level), and its length.
constexpr int32_t kLevelWords = 4;
constexpr int32_t kLastLevelStart = 127;
constexpr int32_t kScriptWord = 0;
constexpr int32_t kOffsetWord = 1;
constexpr int32_t kLengthWord = 3;

// PlayerTo's style for a silent move that marks the room visited.
constexpr int32_t kMoveWithoutDescription = 1;

}  // namespace

int32_t qv_ifn_TestScriptSub(qv_process* proc) {
    print_raw(proc, ">--> No test scripts exist for this game.");
    new_line(proc);
    return 1;
}

int32_t qv_ifn_TestStart(qv_process* proc, int32_t script, int32_t requirements, int32_t length) {
    const int32_t p = var(proc, qv_var::test_script_position);
    if (p > kLastLevelStart) {
        print_raw(proc, ">--> Testing too many levels deep");
        new_line(proc);
        return 1;
    }
    const int32_t stack = qv_addr::test_command_buffer;
    qv_write_word(proc, stack, p + kScriptWord, script);
    qv_write_word(proc, stack, p + kOffsetWord, 0);
    qv_write_word(proc, stack, p + kLengthWord, length);
    set_var(proc, qv_var::test_script_position, p + kLevelWords);

    const int32_t room = qv_read_word(proc, requirements, 0);
    if (room != 0 && room != var(proc, qv_var::location)) {
        print_raw(proc, "(first moving to ");
        print_bare_name(proc, room);
        print_raw(proc, ")");
        new_line(proc);
        qv_fn_PlayerTo(proc, room, kMoveWithoutDescription);
    }
    for (int32_t k = 1;; ++k) {
        const int32_t thing = qv_read_word(proc, requirements, k);
        if (thing == 0) break;
        const int32_t player = var(proc, qv_var::player);
        if (qv_parent(proc, thing) == player) continue;
        print_raw(proc, "(first acquiring ");
        print_the(proc, thing);
        print_raw(proc, ")");
        new_line(proc);
        // A mend: a thing the player is inside stays put (it would hold itself).
        if (!qv_refuse_move_into_itself(proc, thing, player)) qv_move(proc, thing, player);
    }
    print_raw(proc, "(Testing.)");
    new_line(proc);
    mark_printed_keeping_flags(proc);
    return 1;
}
