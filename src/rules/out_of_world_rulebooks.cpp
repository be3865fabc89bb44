// The one-rule rulebooks of the room-description modes, score notification and the
// pronoun meanings.
#include "qv_routines.h"
#include "rules/rulebooks.h"

// Carry out and report preferring abbreviated room descriptions (345, 346).
int32_t qv_ifn_call_U702(qv_process* proc, int32_t) {
    return qv_follow_one_rule(proc, qv_id_PREFER_ABBREVIATED_R, true);
}
int32_t qv_ifn_call_U703(qv_process* proc, int32_t) {
    return qv_follow_one_rule(proc, qv_id_REP_PREFER_ABBREVIATED_R, true);
}

// Carry out and report preferring unabbreviated room descriptions (348, 349).
int32_t qv_ifn_call_U705(qv_process* proc, int32_t) {
    return qv_follow_one_rule(proc, qv_id_PREFER_UNABBREVIATED_R, true);
}
int32_t qv_ifn_call_U706(qv_process* proc, int32_t) {
    return qv_follow_one_rule(proc, qv_id_REP_PREFER_UNABBREVIATED_R, true);
}

// Carry out and report preferring sometimes abbreviated room descriptions (351, 352).
int32_t qv_ifn_call_U708(qv_process* proc, int32_t) {
    return qv_follow_one_rule(proc, qv_id_PREFER_SOMETIMES_ABBREVIATED_R, true);
}
int32_t qv_ifn_call_U709(qv_process* proc, int32_t) {
    return qv_follow_one_rule(proc, qv_id_REP_PREFER_SOMETIMES_ABBR_R, true);
}

// Carry out and report switching score notification on (354, 355) and off (357, 358).
int32_t qv_ifn_call_U711(qv_process* proc, int32_t) {
    return qv_follow_one_rule(proc, qv_id_SWITCH_SCORE_NOTIFY_ON_R, true);
}
int32_t qv_ifn_call_U712(qv_process* proc, int32_t) {
    return qv_follow_one_rule(proc, qv_id_REP_SWITCH_NOTIFY_ON_R, true);
}
int32_t qv_ifn_call_U714(qv_process* proc, int32_t) {
    return qv_follow_one_rule(proc, qv_id_SWITCH_SCORE_NOTIFY_OFF_R, true);
}
int32_t qv_ifn_call_U715(qv_process* proc, int32_t) {
    return qv_follow_one_rule(proc, qv_id_REP_SWITCH_NOTIFY_OFF_R, true);
}

// Carry out requesting the pronoun meanings (360).
int32_t qv_ifn_call_U717(qv_process* proc, int32_t) {
    return qv_follow_one_rule(proc, qv_id_ANNOUNCE_PRONOUN_MEANINGS_R, true);
}
