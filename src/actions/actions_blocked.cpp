// The actions refused outright by a block rule: saying yes, no and sorry, thinking,
// burning, waking up, cutting, tying, drinking, swinging, setting, buying, climbing
// and sleeping.
#include "actions/actions_rule_form.h"

using namespace qv_rule_form;

QV_CHECK_RULE(call_U1747, 3306, none, always, 366)        // saying yes
QV_CHECK_RULE(call_U1750, 3309, none, always, 367)        // saying no
QV_CHECK_RULE(call_U1753, 3312, none, always, 368)        // burning
QV_CHECK_RULE_RESET(call_U1756, 3315, none, always, 369)  // waking up
QV_CHECK_RULE(call_U1759, 3318, none, always, 370)        // thinking
QV_CHECK_RULE(call_U1777, 3336, none, always, 377)        // cutting
QV_CHECK_RULE(call_U1785, 3344, thing, always, 380)       // tying it to
QV_CHECK_RULE_RESET(call_U1788, 3347, none, always, 381)  // drinking
QV_CHECK_RULE(call_U1791, 3350, none, always, 382)        // saying sorry
QV_CHECK_RULE_RESET(call_U1794, 3353, none, always, 383)  // swinging
QV_CHECK_RULE(call_U1805, 3364, thing, always, 387)       // setting it to (in no rulebook)
QV_CHECK_RULE_RESET(call_U1813, 3372, none, always, 390)  // buying
QV_CHECK_RULE(call_U1816, 3375, none, always, 391)        // climbing
QV_CHECK_RULE(call_U1819, 3378, none, always, 392)        // sleeping
