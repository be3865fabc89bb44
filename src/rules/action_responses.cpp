// The response routines of the rules of the action machinery: each maps its
// letters to the image addresses of its responses' values (constant texts whose
// routines issue the responses).
#include "rules/rule_kit.h"

using namespace qv_kit;

// The eleven values are listed in letter order, from R_A to R_K, so this list is longer than the
// lists of the other response routines in this file.
int32_t qv_ifn_ACTION_PROCESSING_INTERNAL_RM(qv_process* proc, int32_t letter, int32_t p1, int32_t p2) {
    return response_routine(proc, letter, p1, p2,
                            {qv_response::ACTION_PROCESSING_INTERNAL_R_A, qv_response::ACTION_PROCESSING_INTERNAL_R_B,
                             qv_response::ACTION_PROCESSING_INTERNAL_R_C, qv_response::ACTION_PROCESSING_INTERNAL_R_D,
                             qv_response::ACTION_PROCESSING_INTERNAL_R_E, qv_response::ACTION_PROCESSING_INTERNAL_R_F,
                             qv_response::ACTION_PROCESSING_INTERNAL_R_G, qv_response::ACTION_PROCESSING_INTERNAL_R_H,
                             qv_response::ACTION_PROCESSING_INTERNAL_R_I, qv_response::ACTION_PROCESSING_INTERNAL_R_J,
                             qv_response::ACTION_PROCESSING_INTERNAL_R_K});
}

// Two responses, listed as A then B.
int32_t qv_ifn_GENERATE_ACTION_RM(qv_process* proc, int32_t letter, int32_t p1, int32_t p2) {
    return response_routine(proc, letter, p1, p2, {qv_response::GENERATE_ACTION_R_A, qv_response::GENERATE_ACTION_R_B});
}

// A single response, A. BASIC_ACCESSIBILITY_R's helper asks for it, followed by a new line, when
// the player tries to touch a direction.
int32_t qv_ifn_BASIC_ACCESSIBILITY_RM(qv_process* proc, int32_t letter, int32_t p1, int32_t p2) {
    return response_routine(proc, letter, p1, p2, {qv_response::BASIC_ACCESSIBILITY_R_A});
}

// A single response, A. BASIC_VISIBILITY_R prints it as the default refusal in the dark when no
// for rule of the printing a refusal to act in the dark activity decided.
int32_t qv_ifn_BASIC_VISIBILITY_RM(qv_process* proc, int32_t letter, int32_t p1, int32_t p2) {
    return response_routine(proc, letter, p1, p2, {qv_response::BASIC_VISIBILITY_R_A});
}

int32_t qv_ifn_REQUESTED_ACTIONS_REQUIRE_RM(qv_process* proc, int32_t letter, int32_t p1, int32_t p2) {
    return response_routine(proc, letter, p1, p2, {qv_response::REQUESTED_ACTIONS_REQUIRE_R_A});
}

// A single response, A. CARRY_OUT_REQUESTED_ACTIONS_R prints it with the actor as its first value
// when the unsuccessful attempt by rulebook makes no decision.
int32_t qv_ifn_CARRY_OUT_REQUESTED_ACTIONS_RM(qv_process* proc, int32_t letter, int32_t p1, int32_t p2) {
    return response_routine(proc, letter, p1, p2, {qv_response::CARRY_OUT_REQUESTED_ACTIONS_R_A});
}

// ImplicitTake asks for A, with the object, when the player is the actor. It asks for B, with the
// object and the actor, when the player can see some other actor.
int32_t qv_ifn_STANDARD_IMPLICIT_TAKING_RM(qv_process* proc, int32_t letter, int32_t p1, int32_t p2) {
    return response_routine(proc, letter, p1, p2,
                            {qv_response::STANDARD_IMPLICIT_TAKING_R_A, qv_response::STANDARD_IMPLICIT_TAKING_R_B});
}
