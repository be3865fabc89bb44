// The actions refused outright by a block rule: saying yes, no and sorry, thinking,
// burning, waking up, cutting, tying, drinking, swinging, setting, buying, climbing
// and sleeping.
#include "rules/rule_kit.h"

using namespace qv_kit;

// saying yes
int32_t qv_ifn_block_saying_yes_rule(qv_process* proc) {
    // Each rule here passes run_check one description: its own rule id, a noun test, the condition
    // always, its response A and a final flag. The rule's result is whatever run_check returns.
    return run_check(
        proc, {qv_id_block_saying_yes_rule, noun_test::none, always, qv_response::block_saying_yes_rule_A, false});
}
// saying no
int32_t qv_ifn_block_saying_no_rule(qv_process* proc) {
    return run_check(proc,
                     {qv_id_block_saying_no_rule, noun_test::none, always, qv_response::block_saying_no_rule_A, false});
}
// burning
int32_t qv_ifn_block_burning_rule(qv_process* proc) {
    return run_check(proc,
                     {qv_id_block_burning_rule, noun_test::none, always, qv_response::block_burning_rule_A, false});
}
// waking up
int32_t qv_ifn_block_waking_up_rule(qv_process* proc) {
    // Unlike saying yes, no and burning, this rule passes true as its final flag. Drinking,
    // swinging and buying do the same, and every other rule here passes false.
    return run_check(proc,
                     {qv_id_block_waking_up_rule, noun_test::none, always, qv_response::block_waking_up_rule_A, true});
}
// thinking
int32_t qv_ifn_block_thinking_rule(qv_process* proc) {
    return run_check(proc,
                     {qv_id_block_thinking_rule, noun_test::none, always, qv_response::block_thinking_rule_A, false});
}
// cutting
int32_t qv_ifn_block_cutting_rule(qv_process* proc) {
    return run_check(proc,
                     {qv_id_block_cutting_rule, noun_test::none, always, qv_response::block_cutting_rule_A, false});
}
// tying it to
int32_t qv_ifn_block_tying_rule(qv_process* proc) {
    // Tying tests its noun with noun_test::thing rather than none. Setting it to, below, is the
    // only other rule here that does.
    return run_check(proc, {qv_id_block_tying_rule, noun_test::thing, always, qv_response::block_tying_rule_A, false});
}
// drinking
int32_t qv_ifn_block_drinking_rule(qv_process* proc) {
    return run_check(proc,
                     {qv_id_block_drinking_rule, noun_test::none, always, qv_response::block_drinking_rule_A, true});
}
// saying sorry
int32_t qv_ifn_block_saying_sorry_rule(qv_process* proc) {
    return run_check(
        proc, {qv_id_block_saying_sorry_rule, noun_test::none, always, qv_response::block_saying_sorry_rule_A, false});
}
// swinging
int32_t qv_ifn_block_swinging_rule(qv_process* proc) {
    // Swinging is the third of the four rules passing true, after waking up and drinking.
    return run_check(proc,
                     {qv_id_block_swinging_rule, noun_test::none, always, qv_response::block_swinging_rule_A, true});
}
// setting it to (in no rulebook)
int32_t qv_ifn_block_setting_it_to_rule(qv_process* proc) {
    // Setting it to has the same description as tying apart from its own id and response: a thing
    // noun test and false.
    return run_check(proc, {qv_id_block_setting_it_to_rule, noun_test::thing, always,
                            qv_response::block_setting_it_to_rule_A, false});
}
// buying
int32_t qv_ifn_block_buying_rule(qv_process* proc) {
    // Buying is the last rule passing true; its noun test is still none.
    return run_check(proc, {qv_id_block_buying_rule, noun_test::none, always, qv_response::block_buying_rule_A, true});
}
// climbing
int32_t qv_ifn_block_climbing_rule(qv_process* proc) {
    return run_check(proc,
                     {qv_id_block_climbing_rule, noun_test::none, always, qv_response::block_climbing_rule_A, false});
}
// sleeping
int32_t qv_ifn_block_sleeping_rule(qv_process* proc) {
    // Sleeping follows the plain pattern shared by most rules here: no noun test, always, response
    // A and false.
    return run_check(proc,
                     {qv_id_block_sleeping_rule, noun_test::none, always, qv_response::block_sleeping_rule_A, false});
}
