// Telling the player, at the end of a turn, that the score has changed.
#include "rules/rule_kit.h"
#include "io/glk_codes.h"

using namespace qv_kit;

namespace {

// Prints response D with the gain or response E with the loss made positive. A zero difference
// still prints the paragraph break, the newline and both style changes.
void give_notice(qv_process* proc) {
    divide_paragraph(proc);
    set_glk_style(proc, qv_glk::style_note);
    // The subtraction is done in unsigned arithmetic, so it wraps instead of overflowing signed
    // values.
    const int32_t d = static_cast<int32_t>(static_cast<uint32_t>(var(proc, qv_var::score)) -
                                           static_cast<uint32_t>(var(proc, qv_var::last_score)));
    if (d > 0)
        qv_fn_ANNOUNCE_SCORE_RM(proc, 'D', d);
    else if (d < 0)
        qv_fn_ANNOUNCE_SCORE_RM(proc, 'E', static_cast<int32_t>(0u - static_cast<uint32_t>(d)));
    new_line(proc);
    set_glk_style(proc, qv_glk::style_normal);
}

}  // namespace

// The notify score changes rule.
int32_t qv_ifn_notify_score_changes_rule(qv_process* proc) {
    trace_applies(proc, qv_id_notify_score_changes_rule);
    // last_score catches up even when notification is off, so switching it on later does not
    // announce an older change.
    if (var(proc, qv_var::last_score) != var(proc, qv_var::score)) {
        if (var(proc, qv_var::score_notification) == 1) give_notice(proc);
        set_var(proc, qv_var::last_score, var(proc, qv_var::score));
    }
    return 0;
}

int32_t qv_ifn_NotifyTheScore(qv_process* proc) {
    // Unlike the rule, this does not check that the score changed; with no change, neither
    // response is printed.
    if (var(proc, qv_var::score_notification) == 1) give_notice(proc);
    return 1;
}
