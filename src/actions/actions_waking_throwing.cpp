// Waking other people, throwing things at things, attacking and kissing.
#include "actions/actions_rule_form.h"
#include "qv_names.h"

using namespace qv_rule_form;

namespace {

bool at_no_person(qv_process* proc) { return !of_class(proc, second_noun(proc), qv_class::person); }
bool kissing_oneself(qv_process* proc) { return noun(proc) == actor(proc); }

}  // namespace

// Waking.
QV_CHECK_RULE_RESET(call_U1618, 3177, none, always, 321)

// Throwing it at.
int32_t qv_ifn_call_U1621(qv_process* proc) {
    if (!applies(proc, 3180, noun_test::thing)) return 0;
    return implicitly_take_off(proc, 322);
}

QV_CHECK_RULE(call_U1624, 3183, thing, at_no_person, 323)
// The block throwing at rule stands in no rulebook.
QV_CHECK_RULE(call_U1627, 3186, thing, always, 324)

// Attacking.
QV_CHECK_RULE_RESET(call_U1630, 3189, none, always, 325)

// Kissing.
QV_CHECK_RULE(call_U1633, 3192, none, kissing_oneself, 326)
QV_CHECK_RULE(call_U1636, 3195, none, always, 327)
