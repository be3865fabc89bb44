// Naming actions for debugging output: the bare name of an action, its identifier,
// the action with its nouns (the body shared by every action's tracing printer), and
// the printers of the things an action acts on.
#include <cstdio>

#include "debug/action_names.h"
#include "rules/rule_kit.h"
#include "debug/debug_tables.h"
#include "rules/action_data.h"

using namespace qv_debug;
using namespace qv_kit;

namespace {

// The story's last action; the debugging actions after it have no names.
constexpr int32_t kLastNamedAction = qv_action::combining_with;
constexpr int32_t kSnippetScale = 100;

const qv_action_name* named_action(int32_t action) {
    if (action < 1 || action > kLastNamedAction) return nullptr;
    const qv_action_name* row = &qv_action_names[action];
    return row->shape == qv_action_shape::nameless ? nullptr : row;
}

void say_noun(qv_process* proc, int32_t o) { qv_fn_DA_Name(proc, o); }

// The bytes of command word `k` (from 1) as typed.
void say_command_word(qv_process* proc, int32_t k) {
    const int32_t length = qv_read_word(proc, qv_addr::command_words, 3 * k - 1);
    const int32_t start = qv_read_word(proc, qv_addr::command_words, 3 * k);
    for (int32_t i = 0; i < length; ++i) qv_print_char(proc, qv_read_byte(proc, qv_addr::command_line + start + i));
}

}  // namespace

namespace qv_debug {

int32_t say_action(qv_process* proc, int32_t action, int32_t noun, int32_t second, int32_t print_mode) {
    const qv_action_name* row = named_action(action);
    if (row == nullptr) return 1;
    const bool bare = print_mode == 2;
    switch (row->shape) {
        case qv_action_shape::nameless: break;
        case qv_action_shape::no_nouns: print_raw(proc, row->name); break;
        case qv_action_shape::one_noun:
            print_raw(proc, row->name);
            if (!bare) {
                print_raw(proc, " ");
                say_noun(proc, noun);
            }
            break;
        case qv_action_shape::two_nouns:
        case qv_action_shape::noun_and_topic:
            print_raw(proc, row->verb);
            print_raw(proc, " ");
            if (bare) {
                print_raw(proc, "it");
                print_raw(proc, " ");
                print_raw(proc, row->preposition);
                break;
            }
            say_noun(proc, noun);
            print_raw(proc, " ");
            print_raw(proc, row->preposition);
            print_raw(proc, " ");
            if (row->shape == qv_action_shape::two_nouns) {
                say_noun(proc, second);
            } else {
                const int32_t topic =
                    kSnippetScale * var(proc, qv_var::topic_start_word) + var(proc, qv_var::topic_word_count);
                qv_fn_DA_Topic(proc, topic);
            }
            break;
    }
    return 1;
}

}  // namespace qv_debug

int32_t qv_ifn_SayActionName(qv_process* proc, int32_t action) { return say_action(proc, action, 0, 0, 2); }

int32_t qv_ifn_DebugAction(qv_process* proc, int32_t action) {
    if (static_cast<uint32_t>(action) <= kLastNamedAction) {
        // The identifier bypasses the story's output streams; on the console it falls
        // in its place among the story text, which goes to the same standard output.
        std::printf("%s", qv_action_names[action].identifier);
    } else if (action >= qv_action_data::first_fake_action) {
        print_raw(proc, "<fake action ");
        print_number(proc, action - qv_action_data::first_fake_action);
        print_raw(proc, ">");
    } else {
        print_raw(proc, "<action ");
        print_number(proc, action);
        print_raw(proc, ">");
    }
    return 1;
}

int32_t qv_ifn_DA_Name(qv_process* proc, int32_t o) {
    if (is_a(proc, o, qv_class::direction)) {
        print_bare_name(proc, o);
    } else {
        print_the(proc, o);
    }
    return 1;
}

int32_t qv_ifn_DA_Topic(qv_process* proc, int32_t snippet) {
    const int32_t first = snippet / kSnippetScale;
    const int32_t count = snippet % kSnippetScale;
    qv_print_char(proc, '"');
    for (int32_t k = 0; k < count; ++k) {
        if (k > 0) print_raw(proc, " ");
        say_command_word(proc, first + k);
    }
    qv_print_char(proc, '"');
    return 1;
}

int32_t qv_ifn_DA_Number(qv_process* proc, int32_t n) {
    print_number(proc, n);
    return 1;
}

int32_t qv_ifn_DA_TruthState(qv_process* proc, int32_t truth) {
    print_raw(proc, truth != 0 ? "true" : "false");
    return 1;
}
