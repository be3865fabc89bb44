// The routines of the report rulebooks of the story's actions that hold one rule:
// each calls its rule, which prints its own tracing line.
#include "qv_routines.h"
#include "rules/rulebooks.h"

// The report taking it with rulebook.
int32_t qv_ifn_call_U2008(qv_process* proc) { return qv_follow_one_rule(proc, qv_id_call_U2431, false); }
// The report spraying it with rulebook.
int32_t qv_ifn_call_U2011(qv_process* proc) { return qv_follow_one_rule(proc, qv_id_call_U2447, false); }
// The report spraying badly rulebook.
int32_t qv_ifn_call_U2014(qv_process* proc) { return qv_follow_one_rule(proc, qv_id_call_U2451, false); }
// The report following rulebook.
int32_t qv_ifn_call_U2056(qv_process* proc) { return qv_follow_one_rule(proc, qv_id_call_U2528, false); }
// The report talking to rulebook.
int32_t qv_ifn_call_U2059(qv_process* proc) { return qv_follow_one_rule(proc, qv_id_call_U2529, false); }
// The report photographing rulebook.
int32_t qv_ifn_call_U2062(qv_process* proc) { return qv_follow_one_rule(proc, qv_id_call_U2532, false); }
// The report photographing-none rulebook.
int32_t qv_ifn_call_U2065(qv_process* proc) { return qv_follow_one_rule(proc, qv_id_call_U2535, false); }
// The report map-looking rulebook.
int32_t qv_ifn_call_U2068(qv_process* proc) { return qv_follow_one_rule(proc, qv_id_call_U2540, false); }
// The report honking rulebook.
int32_t qv_ifn_call_U2071(qv_process* proc) { return qv_follow_one_rule(proc, qv_id_call_U2543, false); }
// The report hitting it with rulebook.
int32_t qv_ifn_call_U2083(qv_process* proc) { return qv_follow_one_rule(proc, qv_id_call_U2584, false); }
// The report chewing it with rulebook.
int32_t qv_ifn_call_U2086(qv_process* proc) { return qv_follow_one_rule(proc, qv_id_call_U2588, false); }
// The report frying it with rulebook.
int32_t qv_ifn_call_U2092(qv_process* proc) { return qv_follow_one_rule(proc, qv_id_call_U2621, false); }
// The report emptying rulebook.
int32_t qv_ifn_call_U2095(qv_process* proc) { return qv_follow_one_rule(proc, qv_id_call_U2638, false); }
// The report throwing it over rulebook.
int32_t qv_ifn_call_U2098(qv_process* proc) { return qv_follow_one_rule(proc, qv_id_call_U2641, false); }
// The report touching it with rulebook.
int32_t qv_ifn_call_U2101(qv_process* proc) { return qv_follow_one_rule(proc, qv_id_call_U2670, false); }
// The report stepping into rulebook.
int32_t qv_ifn_call_U2104(qv_process* proc) { return qv_follow_one_rule(proc, qv_id_call_U2679, false); }
// The report oiling rulebook.
int32_t qv_ifn_call_U2110(qv_process* proc) { return qv_follow_one_rule(proc, qv_id_call_U2719, false); }
// The report tearing rulebook.
int32_t qv_ifn_call_U2113(qv_process* proc) { return qv_follow_one_rule(proc, qv_id_call_U2724, false); }
// The report flashing rulebook.
int32_t qv_ifn_call_U2116(qv_process* proc) { return qv_follow_one_rule(proc, qv_id_call_U2746, false); }
// The report unzipping rulebook.
int32_t qv_ifn_call_U2119(qv_process* proc) { return qv_follow_one_rule(proc, qv_id_call_U2781, false); }
// The report zipping rulebook.
int32_t qv_ifn_call_U2122(qv_process* proc) { return qv_follow_one_rule(proc, qv_id_call_U2783, false); }
// The report cutting it with rulebook.
int32_t qv_ifn_call_U2128(qv_process* proc) { return qv_follow_one_rule(proc, qv_id_call_U2793, false); }
// The report shearing rulebook.
int32_t qv_ifn_call_U2131(qv_process* proc) { return qv_follow_one_rule(proc, qv_id_call_U2794, false); }
// The report scaring rulebook.
int32_t qv_ifn_call_U2134(qv_process* proc) { return qv_follow_one_rule(proc, qv_id_call_U2806, false); }
// The report locking rulebook.
int32_t qv_ifn_call_U2137(qv_process* proc) { return qv_follow_one_rule(proc, qv_id_call_U2836, false); }
// The report unlocking rulebook.
int32_t qv_ifn_call_U2140(qv_process* proc) { return qv_follow_one_rule(proc, qv_id_call_U2839, false); }
// The report patching it with rulebook.
int32_t qv_ifn_call_U2143(qv_process* proc) { return qv_follow_one_rule(proc, qv_id_call_U2847, false); }
// The report washing it with rulebook.
int32_t qv_ifn_call_U2149(qv_process* proc) { return qv_follow_one_rule(proc, qv_id_call_U2871, false); }
// The report washing rulebook.
int32_t qv_ifn_call_U2152(qv_process* proc) { return qv_follow_one_rule(proc, qv_id_call_U2872, false); }
// The report blowing rulebook.
int32_t qv_ifn_call_U2155(qv_process* proc) { return qv_follow_one_rule(proc, qv_id_call_U2884, false); }
// The report riding rulebook.
int32_t qv_ifn_call_U2164(qv_process* proc) { return qv_follow_one_rule(proc, qv_id_call_U2928, false); }
// The report hanging it on rulebook.
int32_t qv_ifn_call_U2167(qv_process* proc) { return qv_follow_one_rule(proc, qv_id_call_U2939, false); }
