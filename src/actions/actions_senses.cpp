// Smelling, listening and tasting; jumping, rubbing and waving hands.
#include "actions/actions_rule_form.h"
#include "qv_names.h"

using namespace qv_rule_form;

namespace {

bool another_person(qv_process* proc) { return of_class(proc, noun(proc), qv_class::person) && noun(proc) != actor(proc); }

}  // namespace

QV_REPORT_RULE(call_U1762, 3321, none, player_or_other, 371, false)  // smelling
QV_REPORT_RULE(call_U1767, 3326, none, player_or_other, 373, false)  // listening to
QV_REPORT_RULE(call_U1772, 3331, none, player_or_other, 375, false)  // tasting
QV_REPORT_RULE(call_U1780, 3339, none, player_or_other, 378, false)  // jumping

QV_CHECK_RULE(call_U1797, 3356, none, another_person, 384)           // rubbing
QV_REPORT_RULE(call_U1800, 3359, none, player_or_other, 385, false)

QV_REPORT_RULE(call_U1808, 3367, none, player_or_other, 388, false)  // waving hands
