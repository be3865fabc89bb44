// Looking: the visibility ceiling, the rules of the carry out and report looking
// rulebooks (heading, description, locale descriptions level by level, arrival),
// the look after light comes, the abbreviated room description run on behalf of
// another action, and the responses of these rules.
#include "rules/rule_kit.h"
#include "rules/action_data.h"
#include "io/print.h"
#include "qv_names.h"
#include "language/responses.h"

using namespace qv_kit;

namespace {

// Looking's action variables (frame 20011).
constexpr int32_t kDescribingAction = 0;
constexpr int32_t kAbbreviationAllowed = 1;
constexpr int32_t kVisibilityLevels = 2;
constexpr int32_t kVisibilityCeiling = 3;

// Rows of action_data: word 0 is the table's length in words, rows of six words
// follow from word 1.

int32_t visibility_parent(qv_process* proc, int32_t o) { return qv_fn_VisibilityParent(proc, o); }

// Carries out one of the dark-room activities, saying `response` when no rule of
// its own printed instead.
void dark_room_activity(qv_process* proc, int32_t activity, qv_response::value response, bool line_after) {
    qv_fn_BeginActivity(proc, activity, 0);
    if (qv_fn_ForActivity(proc, activity, 0) == 0) {
        if (activity == qv_activity::printing_the_description_of_a_dark_room)
            set_var(proc, qv_var::regarding_object, 0);
        say_response(proc, response);
        if (line_after) new_line(proc);
    }
    qv_fn_EndActivity(proc, activity, 0);
}

// The first row of action_data for action `a`, as a word index, or 0.
int32_t action_row(qv_process* proc, int32_t a) {
    const int32_t length = qv_read_word(proc, qv_addr::action_data, 0);
    for (int32_t row = 1; row + qv_action_data::row_words - 1 <= length; row += qv_action_data::row_words)
        if (qv_read_word(proc, qv_addr::action_data, row) == a) return row;
    return 0;
}

}  // namespace

// The determine visibility ceiling rule (setting action variables).
int32_t qv_ifn_determine_visibility_ceiling_rule(qv_process* proc) {
    const int32_t rule = qv_id_determine_visibility_ceiling_rule;
    if (var(proc, qv_var::current_action) != qv_action::looking) {
        trace_does_not_apply(proc, rule, qv_trace::wrong_action);
        return 0;
    }
    set_var(proc, qv_var::self, noun(proc));
    trace_applies(proc, rule);
    const int32_t actor = qv_kit::actor(proc);
    if (actor == player(proc)) {
        if (var(proc, qv_var::visible_location) == qv_obj::darkness) {
            set_var(proc, qv_var::visibility_ceiling, qv_obj::darkness);
            set_var(proc, qv_var::visibility_levels, 0);
        } else {
            int32_t ceiling = actor;
            int32_t levels = 0;
            for (int32_t p = visibility_parent(proc, actor); p != 0; p = visibility_parent(proc, p)) {
                ceiling = p;
                ++levels;
            }
            set_var(proc, qv_var::visibility_ceiling, ceiling);
            set_var(proc, qv_var::visibility_levels, levels);
        }
    }
    set_looking_var(proc, kVisibilityLevels, var(proc, qv_var::visibility_levels));
    set_looking_var(proc, kVisibilityCeiling, var(proc, qv_var::visibility_ceiling));
    set_looking_var(proc, kDescribingAction, qv_action::looking);
    return 0;
}

// The declare everything unmentioned rule.
int32_t qv_ifn_declare_everything_unmentioned_rule(qv_process* proc) {
    if (!for_player(proc, qv_id_declare_everything_unmentioned_rule)) return 0;
    for (int32_t t = next_thing(proc, 0); t != 0;) {
        const int32_t next = next_thing(proc, t);
        set_prop(proc, t, qv_prop::mentioned, 0);
        t = next;
    }
    return 0;
}

// The thing chain's step: the next thing after `t`, or the first thing for 0.
int32_t qv_ifn_next_thing_for_declaring_unmentioned(qv_process* proc, int32_t t, int32_t count) {
    if (t == 0 && count <= 0) return qv_obj::yourself;
    return t == 0 ? 0 : prop(proc, t, qv_prop::thing_chain);
}

// The room description heading rule.
int32_t qv_ifn_room_description_heading_rule(qv_process* proc) {
    if (!for_player(proc, qv_id_room_description_heading_rule)) return 0;
    const int32_t levels = looking_var(proc, kVisibilityLevels);
    const int32_t ceiling = looking_var(proc, kVisibilityCeiling);
    mark_paragraph_printed(proc);
    qv_styling(proc, QV_STYLE_TYPE, QV_TYPE_BOLD);
    if (levels == 0) {
        dark_room_activity(proc, qv_activity::printing_the_name_of_a_dark_room,
                           qv_response::room_description_heading_rule_A, false);
    } else if (ceiling == var(proc, qv_var::location)) {
        const int32_t mode = var(proc, qv_var::indefinite_mode);
        set_var(proc, qv_var::indefinite_mode, -1);
        qv_fn_PSN__(proc, ceiling);
        set_var(proc, qv_var::indefinite_mode, mode);
    } else {
        qv_fn_CDefArt(proc, ceiling);
    }
    mark_paragraph_printed(proc);
    qv_styling(proc, QV_STYLE_TYPE, QV_TYPE_ROMAN);
    int32_t p = visibility_parent(proc, actor(proc));
    for (int32_t level = 2; level <= levels; ++level) {
        set_called(proc, 0, p);
        set_called(proc, 1, level);
        const bool on = is_a(proc, p, qv_class::supporter) || is_a(proc, p, qv_class::animal);
        say_response(proc,
                     on ? qv_response::room_description_heading_rule_B : qv_response::room_description_heading_rule_C);
        p = visibility_parent(proc, p);
    }
    mark_paragraph_printed(proc);
    new_line(proc);
    set_var(proc, qv_var::paragraph_flags, var(proc, qv_var::paragraph_flags) | qv_para::prompt_skip);
    set_var(proc, qv_var::paragraph_printed, 0);
    return 0;
}

// The room description body text rule.
int32_t qv_ifn_room_description_body_text_rule(qv_process* proc) {
    if (!for_player(proc, qv_id_room_description_body_text_rule)) return 0;
    const int32_t mode = var(proc, qv_var::look_mode);
    const bool abbreviated_here =
        mode == qv_look_mode::sometimes_abbreviated && looking_var(proc, kAbbreviationAllowed) == 1;
    if (looking_var(proc, kVisibilityLevels) != 0) {
        const int32_t location = var(proc, qv_var::location);
        if (looking_var(proc, kVisibilityCeiling) != location || mode == qv_look_mode::abbreviated) return 0;
        if (abbreviated_here && location != 0 && flag(proc, location, qv_prop::visited)) return 0;
        qv_fn_PrintOrRun(proc, var(proc, qv_var::visible_location), qv_prop::description, 0);
        return 0;
    }
    if (mode == qv_look_mode::abbreviated) return 0;
    if (abbreviated_here && var(proc, qv_var::darkness_noted) == 1) return 0;
    dark_room_activity(proc, qv_activity::printing_the_description_of_a_dark_room,
                       qv_response::room_description_body_text_rule_A, true);
    return 0;
}

// The room description paragraphs about objects rule.
int32_t qv_ifn_room_paragraphs_about_objects_rule(qv_process* proc) {
    if (!for_player(proc, qv_id_room_paragraphs_about_objects_rule)) return 0;
    const int32_t levels = looking_var(proc, kVisibilityLevels);
    if (levels <= 0) return 0;
    const int32_t actor = qv_kit::actor(proc);
    int32_t p = actor;
    for (int32_t k = 0; k < levels; ++k) {
        if (p != 0) set_prop(proc, p, qv_prop::marked_for_listing, 1);
        p = visibility_parent(proc, p);
    }
    for (int32_t t = levels; t >= 1; --t) {
        p = actor;
        for (int32_t k = 0; k < t; ++k) p = visibility_parent(proc, p);
        qv_fn_CarryOutActivity(proc, qv_activity::printing_the_locale_description, p);
    }
    return 0;
}

// The check new arrival rule.
int32_t qv_ifn_check_new_arrival_rule(qv_process* proc) {
    if (!for_player(proc, qv_id_check_new_arrival_rule)) return 0;
    if (var(proc, qv_var::visible_location) == qv_obj::darkness) {
        set_var(proc, qv_var::darkness_noted, 1);
        return 0;
    }
    const int32_t location = var(proc, qv_var::location);
    if (location != 0 && is_a(proc, location, qv_class::room)) set_prop(proc, location, qv_prop::visited, 1);
    return 0;
}

// The other people looking rule (report).
int32_t qv_ifn_other_people_looking_rule(qv_process* proc) {
    if (!for_any_actor(proc, qv_id_other_people_looking_rule)) return 0;
    if (!actor_is_player(proc)) {
        say_response(proc, qv_response::other_people_looking_rule_A);
        new_line(proc);
    }
    return 0;
}

// The look around once light available rule.
int32_t qv_ifn_look_around_once_light_available_rule(qv_process* proc) {
    trace_applies(proc, qv_id_look_around_once_light_available_rule);
    qv_fn_TryAction(proc, 0, player(proc), qv_action::looking, 0, 0, 0);
    return 0;
}

int32_t qv_ifn_AbbreviatedRoomDescription(qv_process* proc) {
    const int32_t previous = var(proc, qv_var::current_action);
    set_var(proc, qv_var::current_action, qv_action::looking);
    const int32_t row = action_row(proc, qv_action::looking);
    const int32_t creator = row == 0 ? 0 : qv_read_word(proc, qv_addr::action_data, row + qv_action_data::row_creator);
    const int32_t frame = row == 0 ? 0 : qv_read_word(proc, qv_addr::action_data, row + qv_action_data::row_frame);
    bool made = false;
    if (creator != 0) {
        made = qv_fn_Mstack_Create_Frame(proc, creator, frame) != 0;
        follow(proc, qv_rulebook::setting_action_variables);
        // Without a frame of its own, an outer looking's variables stay as they are.
        if (made) {
            set_looking_var(proc, kDescribingAction, previous);
            set_looking_var(proc, kAbbreviationAllowed, 1);
        }
    }
    qv_fn_GenericVerbSub(proc, qv_rulebook::check_looking, qv_rulebook::carry_out_looking, qv_rulebook::report_looking);
    if (made) qv_fn_Mstack_Destroy_Frame(proc, creator, frame);
    set_var(proc, qv_var::current_action, previous);
    return 1;
}

// Responses: the wrappers issue them, the text routines print their default texts.

int32_t qv_ifn_room_description_heading_rule_response_b_text(qv_process* proc) {
    return response_text(proc, qv_response_source(qv_response::room_description_heading_rule_B), [](qv_process* p) {
        say_text(p, " (on ");
        qv_fn_DefArt(p, called(p, 0));
        say_text(p, ")");
    });
}

int32_t qv_ifn_room_description_heading_rule_response_c_text(qv_process* proc) {
    return response_text(proc, qv_response_source(qv_response::room_description_heading_rule_C), [](qv_process* p) {
        say_text(p, " (in ");
        qv_fn_DefArt(p, called(p, 0));
        say_text(p, ")");
    });
}
