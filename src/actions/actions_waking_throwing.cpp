// Waking other people, throwing things at things, attacking and kissing.
#include "rules/rule_kit.h"
#include "qv_names.h"

using namespace qv_kit;

namespace {

// This is the test for the futile-throw check. It is true when the second noun, the target, is not
// of the person class.
bool at_no_person(qv_process* proc) { return !is_a(proc, second_noun(proc), qv_class::person); }
// This is the test for the kissing-yourself check. It is true only when the noun and the actor are
// the same object.
bool kissing_oneself(qv_process* proc) { return noun(proc) == actor(proc); }

}  // namespace

// Waking.
int32_t qv_ifn_block_waking_rule(qv_process* proc) {
    // This passes the always test with true as its final field, as the attacking block does. The
    // kissing block passes false instead.
    return run_check(proc, {qv_id_block_waking_rule, noun_test::none, always, qv_response::block_waking_rule_A, true});
}

// Throwing it at.
int32_t qv_ifn_implicitly_remove_thrown_clothing_rule(qv_process* proc) {
    if (!for_any_actor(proc, qv_id_implicitly_remove_thrown_clothing_rule, noun_test::thing)) return 0;
    // take_off_worn_noun is given told::every_actor here. The clothing rules for dropping, putting
    // and inserting pass told::player_only.
    return take_off_worn_noun(proc, qv_response::implicitly_remove_thrown_clothing_rule_A, told::every_actor);
}

int32_t qv_ifn_futile_to_throw_at_inanimate_rule(qv_process* proc) {
    // The two throwing checks pass noun_test::thing, while the waking, attacking and kissing
    // checks pass noun_test::none.
    return run_check(proc, {qv_id_futile_to_throw_at_inanimate_rule, noun_test::thing, at_no_person,
                            qv_response::futile_to_throw_at_inanimate_rule_A, false});
}
// The block throwing at rule stands in no rulebook.
int32_t qv_ifn_block_throwing_at_rule(qv_process* proc) {
    return run_check(
        proc, {qv_id_block_throwing_at_rule, noun_test::thing, always, qv_response::block_throwing_at_rule_A, false});
}

// Attacking.
int32_t qv_ifn_block_attacking_rule(qv_process* proc) {
    return run_check(proc,
                     {qv_id_block_attacking_rule, noun_test::none, always, qv_response::block_attacking_rule_A, true});
}

// Kissing.
int32_t qv_ifn_kissing_yourself_rule(qv_process* proc) {
    // The kissing_oneself test is paired with response A. The block kissing rule below has no
    // condition beyond always.
    return run_check(proc, {qv_id_kissing_yourself_rule, noun_test::none, kissing_oneself,
                            qv_response::kissing_yourself_rule_A, false});
}
int32_t qv_ifn_block_kissing_rule(qv_process* proc) {
    return run_check(proc,
                     {qv_id_block_kissing_rule, noun_test::none, always, qv_response::block_kissing_rule_A, false});
}
