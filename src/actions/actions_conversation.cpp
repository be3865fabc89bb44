// Answering, telling and asking people, and asking them for things.
#include "rules/rule_kit.h"
#include "qv_names.h"

using namespace qv_kit;

namespace {

bool telling_oneself(qv_process* proc) { return noun(proc) == actor(proc); }

}  // namespace

int32_t qv_ifn_block_answering_rule(qv_process* proc) {
    return run_blocked_report(proc, qv_id_block_answering_rule, qv_response::block_answering_rule_A);
}

int32_t qv_ifn_telling_yourself_rule(qv_process* proc) {
    return run_check(proc, {qv_id_telling_yourself_rule, noun_test::thing, telling_oneself,
                            qv_response::telling_yourself_rule_A, false});
}

int32_t qv_ifn_block_telling_rule(qv_process* proc) {
    return run_blocked_report(proc, qv_id_block_telling_rule, qv_response::block_telling_rule_A);
}

int32_t qv_ifn_block_asking_rule(qv_process* proc) {
    return run_blocked_report(proc, qv_id_block_asking_rule, qv_response::block_asking_rule_A);
}

// Asking yourself for something: the player takes inventory instead.
int32_t qv_ifn_asking_yourself_for_something_rule(qv_process* proc) {
    if (!for_any_actor(proc, qv_id_asking_yourself_for_something_rule, noun_test::thing)) return 0;
    const int32_t n = noun(proc);
    if (n != actor(proc) || n != player(proc)) return 0;
    qv_fn_TryAction(proc, 0, n, qv_action::taking_inventory, 0, 0, 0);
    return 1;
}

// Translate asking for to giving: the person asked gives the thing to the asker.
int32_t qv_ifn_translate_asking_for_to_giving_rule(qv_process* proc) {
    if (!for_any_actor(proc, qv_id_translate_asking_for_to_giving_rule, noun_test::thing)) return 0;
    return qv_fn_ConvertToRequest(proc, noun(proc), qv_action::giving_to, second_noun(proc), actor(proc));
}
