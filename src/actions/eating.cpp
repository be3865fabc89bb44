// Eating: its rules, the test of whether some person encloses the food, and its
// responses.
#include "rules/rule_kit.h"
#include "qv_names.h"
#include "language/responses.h"

using namespace qv_kit;

// The can't eat unless edible rule.
int32_t qv_ifn_cant_eat_unless_edible_rule(qv_process* proc) {
    if (!for_any_actor(proc, qv_id_cant_eat_unless_edible_rule)) return 0;
    const int32_t n = noun(proc);
    // An edible thing passes. Any other noun makes the rule return 1, but only the player is told
    // why.
    if (is_a(proc, n, qv_class::thing) && flag(proc, n, qv_prop::edible)) return 0;
    if (!actor_is_player(proc)) return 1;
    say_response_line(proc, qv_response::cant_eat_unless_edible_rule_A);
    return 1;
}

// The can't eat clothing without removing it first rule.
int32_t qv_ifn_cant_eat_worn_clothing_rule(qv_process* proc) {
    if (!for_any_actor(proc, qv_id_cant_eat_worn_clothing_rule)) return 0;
    if (wearer_of(proc, noun(proc)) != actor(proc)) return 0;
    // The player hears response A first. Then the actor tries taking off the noun, and the rule
    // returns 1 only if the actor still wears it afterwards. A successful take-off therefore lets
    // eating go on.
    if (actor_is_player(proc)) say_response(proc, qv_response::cant_eat_worn_clothing_rule_A);
    qv_fn_TryAction(proc, 0, actor(proc), qv_action::taking_off, noun(proc), 0, 0);
    return wearer_of(proc, noun(proc)) == actor(proc) ? 1 : 0;
}

// The can't eat other people's food rule.
int32_t qv_ifn_cant_eat_other_peoples_food_rule(qv_process* proc) {
    if (!for_any_actor(proc, qv_id_cant_eat_other_peoples_food_rule)) return 0;
    // The rule returns 0 when the actor is the noun's direct holder.
    if (holder_of(proc, noun(proc)) == actor(proc)) return 0;
    if (qv_fn_some_person_encloses_the_noun(proc) == 0) return 0;
    // This walks holders upward from the noun to the nearest person. For example, an apple in a
    // basket held by a guard gives owner = guard. Running out of holders gives 0.
    int32_t owner = noun(proc);
    while (owner != 0 && !is_a(proc, owner, qv_class::person)) owner = holder_of(proc, owner);
    if (owner == 0 || owner == actor(proc)) return 0;
    // Other actors, and actions with keep_silent set, are refused with no text.
    if (!actor_is_player(proc) || var(proc, qv_var::keep_silent) != 0) return 1;
    mark_paragraph_printed(proc);
    // The owner goes into called slot 0, which response A's text routine reads back.
    set_called(proc, 0, owner);
    say_response_line(proc, qv_response::cant_eat_other_peoples_food_rule_A);
    return 1;
}

// Some person encloses the noun.
int32_t qv_ifn_some_person_encloses_the_noun(qv_process* proc) {
    const int32_t n = noun(proc);
    // A noun of 0 returns 0 at once. Otherwise the loop walks person_chain starting from yourself
    // until it reaches 0, and returns 1 at the first person that indirectly contains the noun.
    if (n == 0) return 0;
    for (int32_t p = qv_obj::yourself; p != 0; p = prop(proc, p, qv_prop::person_chain))
        if (qv_fn_IndirectlyContains(proc, p, n) != 0) return 1;
    return 0;
}

// The can't eat portable food without carrying it rule.
int32_t qv_ifn_cant_eat_uncarried_food_rule(qv_process* proc) {
    if (!for_any_actor(proc, qv_id_cant_eat_uncarried_food_rule)) return 0;
    const int32_t n = noun(proc);
    // A noun of 0 and fixed-in-place food are exempt. Portable food the actor does not carry is
    // implicitly taken, and the rule refuses only if the food still isn't carried afterwards.
    if (n == 0 || flag(proc, n, qv_prop::fixed_in_place)) return 0;
    if (carrier_of(proc, n) == actor(proc)) return 0;
    qv_fn_CarryOutActivity(proc, qv_activity::implicitly_taking, n);
    return carrier_of(proc, noun(proc)) == actor(proc) ? 0 : 1;
}

// The standard eating rule.
int32_t qv_ifn_standard_eating_rule(qv_process* proc) {
    if (!for_any_actor(proc, qv_id_standard_eating_rule)) return 0;
    // RemoveFromPlay takes the eaten noun out of play, and the rule returns 0 so the report rules
    // follow.
    qv_fn_RemoveFromPlay(proc, noun(proc));
    return 0;
}

// The standard report eating rule.
int32_t qv_ifn_standard_report_eating_rule(qv_process* proc) {
    if (!for_any_actor(proc, qv_id_standard_report_eating_rule)) return 0;
    if (var(proc, qv_var::keep_silent) == 0)
        say_response_line(proc, actor_is_player(proc) ? qv_response::standard_report_eating_rule_A
                                                      : qv_response::standard_report_eating_rule_B);
    return 0;
}

int32_t qv_ifn_cant_eat_other_peoples_food_rule_response_a_text(qv_process* proc) {
    // In response-source mode the routine returns 1 at once and prints nothing more.
    if (in_source_mode(proc, qv_response_source(qv_response::cant_eat_other_peoples_food_rule_A))) return 1;
    // The owner read from called slot 0 is said first, followed by the conjugated modal phrase.
    say_The(proc, called(proc, 0));
    say_text(proc, " ");
    say_modal(proc, qv_id_might_conjugation, qv_id_appreciate_conjugation, -2);
    say_text(proc, " that.");
    return 1;
}
