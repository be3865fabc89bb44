// The response routines of the rules of the action machinery: each maps its
// letters to the image addresses of its responses' values (constant texts whose
// routines issue the responses).
#include "rules/rules_support.h"

using namespace qv_rules;

namespace {

// The value of response 37 (letter A of the action processing internal rule); the
// values of responses 38 to 47 follow every 16 bytes.
constexpr int32_t kActionProcessingInternalA = 21004;
constexpr int32_t kGenerateActionA = 20444;
constexpr int32_t kGenerateActionB = 20460;
constexpr int32_t kBasicAccessibilityA = 20476;
constexpr int32_t kBasicVisibilityA = 20492;
constexpr int32_t kRequestedActionsRequireA = 20508;
constexpr int32_t kCarryOutRequestedActionsA = 20524;
constexpr int32_t kStandardImplicitTakingA = 21940;
constexpr int32_t kStandardImplicitTakingB = 21956;

constexpr int32_t at(int32_t k) { return kActionProcessingInternalA + 16 * k; }

}  // namespace

int32_t qv_ifn_ACTION_PROCESSING_INTERNAL_RM(qv_process* proc, int32_t letter, int32_t p1, int32_t p2) {
    return response_routine(proc, letter, p1, p2,
                            {at(0), at(1), at(2), at(3), at(4), at(5), at(6), at(7), at(8), at(9), at(10)});
}

int32_t qv_ifn_GENERATE_ACTION_RM(qv_process* proc, int32_t letter, int32_t p1, int32_t p2) {
    return response_routine(proc, letter, p1, p2, {kGenerateActionA, kGenerateActionB});
}

int32_t qv_ifn_BASIC_ACCESSIBILITY_RM(qv_process* proc, int32_t letter, int32_t p1, int32_t p2) {
    return response_routine(proc, letter, p1, p2, {kBasicAccessibilityA});
}

int32_t qv_ifn_BASIC_VISIBILITY_RM(qv_process* proc, int32_t letter, int32_t p1, int32_t p2) {
    return response_routine(proc, letter, p1, p2, {kBasicVisibilityA});
}

int32_t qv_ifn_REQUESTED_ACTIONS_REQUIRE_RM(qv_process* proc, int32_t letter, int32_t p1, int32_t p2) {
    return response_routine(proc, letter, p1, p2, {kRequestedActionsRequireA});
}

int32_t qv_ifn_CARRY_OUT_REQUESTED_ACTIONS_RM(qv_process* proc, int32_t letter, int32_t p1, int32_t p2) {
    return response_routine(proc, letter, p1, p2, {kCarryOutRequestedActionsA});
}

int32_t qv_ifn_STANDARD_IMPLICIT_TAKING_RM(qv_process* proc, int32_t letter, int32_t p1, int32_t p2) {
    return response_routine(proc, letter, p1, p2, {kStandardImplicitTakingA, kStandardImplicitTakingB});
}
