// The world-tree testing commands: TREE, PURLOIN, ABSTRACT and GONEAR, and the scope
// token by which they (and SCOPE and SHOWME) name any object of the model world.
#include "rules/rule_kit.h"
#include "world/world.h"
#include "language/list_writer.h"

using namespace qv_kit;

namespace {

// Scope stages of a scope-routine token.
constexpr int32_t kStageMultiple = 1;
constexpr int32_t kStagePlace = 2;
constexpr int32_t kStageError = 3;

// The list writer's style for contents: one item per line, indented, with full
// inventory details, always recursing.
constexpr int32_t kTreeListStyle = qv_ls::new_line | qv_ls::indent | qv_ls::inventory_details | qv_ls::recurse_always;

bool in_the_model(qv_process* proc, int32_t o) {
    return qv_is_instance(proc, o) && qv_provides(proc, o, qv_prop::kd_count);
}

}  // namespace

int32_t qv_ifn_testcommandnoun(qv_process* proc) {
    switch (var(proc, qv_var::scope_pass)) {
        case kStagePlace:
            for (int32_t o = 2; o < QV_OBJECT_SLOTS; ++o)
                if (in_the_model(proc, o)) qv_fn_PlaceInScope(proc, o, 1);
            break;
        case kStageError:
            print_raw(proc, "There seems to be no such object anywhere in the model world.");
            new_line(proc);
            break;
        case kStageMultiple:
        default: break;
    }
    return 1;
}

int32_t qv_ifn_XTreeSub(qv_process* proc) {
    const int32_t noun = var(proc, qv_var::noun);
    if (noun != 0) return qv_fn_XObj(proc, noun, 1);
    for (int32_t o = 2; o < QV_OBJECT_SLOTS; ++o)
        if (qv_is_instance(proc, o) && qv_parent(proc, o) == 0) qv_fn_XObj(proc, o, 0);
    return 1;
}

int32_t qv_ifn_XObj(qv_process* proc, int32_t o, int32_t with_holder) {
    const int32_t holder = qv_parent(proc, o);
    if (holder != 0) {
        print_a(proc, o);
    } else {
        print_bare_name(proc, o);
    }
    print_raw(proc, " (");
    print_number(proc, o);
    print_raw(proc, ") ");
    if (with_holder == 1 && holder != 0) {
        print_raw(proc, "(in ");
        print_bare_name(proc, holder);
        print_raw(proc, " ");
        print_number(proc, holder);
        print_raw(proc, ")");
    }
    new_line(proc);
    const int32_t first = qv_child(proc, o);
    if (first != 0) qv_fn_WriteListFrom(proc, first, kTreeListStyle, 1, 0, 0);
    return 1;
}

// 1 when o may not be moved into destination (and says why), else 0.
int32_t qv_ifn_XTestMove(qv_process* proc, int32_t o, int32_t destination) {
    const int32_t whole = prop(proc, o, qv_prop::component_parent);
    if (whole != 0) {
        print_raw(proc, "[Can't move ");
        print_bare_name(proc, o);
        print_raw(proc, ": it's part of ");
        print_the(proc, whole);
        print_raw(proc, ".]");
        new_line(proc);
        return 1;
    }
    if (qv_is_or_encloses(proc, o, destination)) {
        print_raw(proc, "[Can't move ");
        print_bare_name(proc, o);
        print_raw(proc, ": it would contain itself.]");
        new_line(proc);
        return 1;
    }
    return 0;
}

int32_t qv_ifn_XPurloinSub(qv_process* proc) {
    const int32_t noun = var(proc, qv_var::noun);
    const int32_t player = var(proc, qv_var::player);
    if (qv_fn_XTestMove(proc, noun, player) == 1) return 1;
    qv_move(proc, noun, player);
    qv_write_prop_value(proc, noun, qv_prop::handled, 1);
    qv_write_prop_value(proc, noun, qv_prop::undescribed, 0);
    say_line_keeping_flags(proc, "[Purloined.]");
    return 1;
}

int32_t qv_ifn_XAbstractSub(qv_process* proc) {
    const int32_t noun = var(proc, qv_var::noun);
    const int32_t destination = second_noun(proc);
    if (qv_fn_XTestMove(proc, noun, destination) == 1) return 1;
    qv_move(proc, noun, destination);
    say_line_keeping_flags(proc, "[Abstracted.]");
    return 1;
}

// A thing in no room (out of play, or a direction) gets the run-time problem of
// moving the player off-stage, and the player stays put.
int32_t qv_ifn_GonearSub(qv_process* proc) {
    qv_fn_PlayerTo(proc, location_of(proc, noun(proc)), 0);
    return 1;
}
