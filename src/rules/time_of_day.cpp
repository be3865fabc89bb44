// The clock: the advance time rule, timed events, and times printed in digits and
// in words or read from an hour, a minute and an am or pm word.
#include "qv_names.h"
#include "image/image.h"
#include "io/print.h"
#include "qv_routines.h"
#include "runtime/dispatch.h"
#include "runtime/memory.h"
#include "runtime/opcodes.h"
#include "runtime/problems.h"
#include "values/kinds.h"

namespace {

// With a 1440-minute day this is 720; times at or above it are pm.
constexpr int32_t kMinutesPerHalfDay = QV_MINUTES_PER_DAY / 2;
// A time_of_day of -1 means there is no clock: turns are still counted but time does not move.
constexpr int32_t kNoClock = -1;
// An absolute event fires when the clock is 0 to 29 minutes past its time, so an event whose time
// the clock stepped over by up to 29 minutes still fires.
constexpr int32_t kDueWindow = 29;

void print_text(qv_process* proc, int32_t id) {
    // Text ids are offset from QV_FIRST_TEXT_ID; a null entry prints nothing.
    const char* text = qv_texts[id - QV_FIRST_TEXT_ID];
    if (text != nullptr) qv_print_C_string(proc, text);
}

void print_in_words(qv_process* proc, int32_t n) { qv_fn_LanguageNumber(proc, n); }

// Word 0 holds the slot count, and the slots are words 1 to that count in both timed-event arrays.
int32_t slot_count(qv_process* proc) { return qv_read_word(proc, qv_addr::timed_event_rules, 0); }

}  // namespace

int32_t qv_ifn_SetTime(qv_process* proc, int32_t t, int32_t rate) {
    set_var(proc, qv_var::time_of_day, t);
    set_var(proc, qv_var::time_rate, rate);
    // A negative rate means one minute every -rate turns, and the countdown starts full; for
    // example, rate -3 gives countdown 3.
    set_var(proc, qv_var::time_step_countdown, rate < 0 ? -rate : 0);
    return 1;
}

int32_t qv_ifn_ADVANCE_TIME_R(qv_process* proc) {
    // The turn count rises even when there is no clock.
    set_var(proc, qv_var::turn_count, var(proc, qv_var::turn_count) + 1);
    int32_t now = var(proc, qv_var::time_of_day);
    if (now == kNoClock) return 0;
    const int32_t rate = var(proc, qv_var::time_rate);
    if (rate >= 0) {
        now += rate;
    } else {
        // With rate -3 and countdown 3, turns leave 2, then 1. The third turn sees 1, refills the
        // countdown to 3 and adds one minute.
        const int32_t countdown = var(proc, qv_var::time_step_countdown);
        set_var(proc, qv_var::time_step_countdown, countdown - 1);
        if (countdown == 1) {
            set_var(proc, qv_var::time_step_countdown, -rate);
            now += 1;
        }
    }
    // Keeps the time within one day.
    set_var(proc, qv_var::time_of_day, qv_mod(proc, now, QV_MINUTES_PER_DAY));
    return 0;
}

int32_t qv_ifn_TIMED_EVENTS_R(qv_process* proc) {
    // The slot count is read again on each pass.
    for (int32_t i = 1; i <= slot_count(proc); ++i) {
        const int32_t rule = qv_read_word(proc, qv_addr::timed_event_rules, i);
        if (rule == 0) continue;
        int32_t t = qv_read_word(proc, qv_addr::timed_event_times, i);
        bool due = false;
        // A negative time is a count of turns still to wait: -3 becomes -2, then -1, and fires on
        // the third call when it reaches 0.
        if (t < 0) {
            qv_write_word(proc, qv_addr::timed_event_times, i, ++t);
            due = t == 0;
        } else {
            // One day is added before the modulo so that times just after midnight still measure
            // forward. For example, t = 600 and now = 605 give d = 5, which is due.
            const int32_t d = qv_mod(proc, var(proc, qv_var::time_of_day) - t + QV_MINUTES_PER_DAY, QV_MINUTES_PER_DAY);
            due = d >= 0 && d <= kDueWindow;
        }
        if (due) {
            // The slot is emptied before the rulebook runs, so the rulebook can schedule the same
            // event again.
            qv_write_word(proc, qv_addr::timed_event_rules, i, 0);
            qv_fn_FollowRulebook(proc, rule, 0, 0);
        }
    }
    return 0;
}

int32_t qv_ifn_SetTimedEvent(qv_process* proc, int32_t rule, int32_t n, int32_t absolute) {
    int32_t chosen = 0;
    int32_t first_free = 0;
    // Reuses the slot already holding this rule, which replaces its time. Otherwise the first
    // empty slot seen is used; the scan stops once a matching slot is found.
    for (int32_t i = 1; i <= slot_count(proc) && chosen == 0; ++i) {
        const int32_t held = qv_read_word(proc, qv_addr::timed_event_rules, i);
        if (held == rule) chosen = i;
        if (held == 0 && first_free == 0) first_free = i;
    }
    if (chosen == 0) chosen = first_free;
    if (chosen == 0) return qv_fn_RunTimeProblem(proc, qv_problem::too_many_timed_events, 0, 0, 0, 0, 0);
    qv_write_word(proc, qv_addr::timed_event_rules, chosen, rule);
    // Relative times are stored as negative turn counts for TIMED_EVENTS_R.
    qv_write_word(proc, qv_addr::timed_event_times, chosen, absolute != 0 ? n : -n);
    return 1;
}

int32_t qv_ifn_PrintTimeOfDay(qv_process* proc, int32_t t) {
    if (t < 0) {
        qv_print_C_string(proc, "<no time>");
        return 1;
    }
    int32_t half = qv_text::time_am;
    // With a 720-minute half day, 765 becomes 45 pm and prints 12:45 pm, since hour 0 prints as
    // 12. Likewise 5 prints 12:05 am.
    if (t > kMinutesPerHalfDay - 1) {
        t -= kMinutesPerHalfDay;
        half = qv_text::time_pm;
    }
    const int32_t hour = t / 60;
    const int32_t minute = t % 60;
    qv_print_decimal(proc, hour == 0 ? 12 : hour);
    qv_print_C_string(proc, ":");
    if (minute < 10) qv_print_C_string(proc, "0");
    qv_print_decimal(proc, minute);
    qv_print_C_string(proc, " ");
    print_text(proc, half);
    return 1;
}

int32_t qv_ifn_PrintTimeOfDayEnglish(qv_process* proc, int32_t t) {
    // For t = 880: h = 14 mod 12 = 2 and m = 40. Past the half hour this becomes m = 20 and h = 3,
    // printed in words as twenty, then the "to" text, then three.
    int32_t h = qv_mod(proc, qv_div(proc, t, 60), 12);
    int32_t m = qv_mod(proc, t, 60);
    if (h == 0) h = 12;
    if (m == 0) {
        print_in_words(proc, h);
        qv_print_C_string(proc, " o'clock");
        return 1;
    }
    int32_t direction = qv_text::time_past;
    if (m > 30) {
        m = 60 - m;
        h = qv_mod(proc, h + 1, 12);
        if (h == 0) h = 12;
        direction = qv_text::time_to;
    }
    if (m == 15) {
        qv_print_C_string(proc, "quarter");
    } else if (m == 30) {
        qv_print_C_string(proc, "half");
    } else {
        print_in_words(proc, m);
        // Minutes are named only when m is not a multiple of 5: 7 prints as seven minutes, while
        // 20 prints as twenty alone.
        if (m % 5 != 0) qv_print_C_string(proc, m == 1 ? " minute" : " minutes");
    }
    qv_print_C_string(proc, " ");
    print_text(proc, direction);
    qv_print_C_string(proc, " ");
    print_in_words(proc, h);
    return 1;
}

int32_t qv_ifn_HoursMinsWordToTime(qv_process* proc, int32_t hour, int32_t minute, int32_t word) {
    // An hour above 23 or a minute above 59 gives -1.
    if (hour > 23 || minute > 59) return -1;
    int32_t x = 60 * hour + minute;
    // Hours 13 to 23 are read as a 24-hour clock and the am or pm word is ignored.
    if (hour >= 13) return x;
    x = qv_mod(proc, x, kMinutesPerHalfDay);
    if (word == qv_word::pm) return x + kMinutesPerHalfDay;
    // Hour 12 with no am word is noon: 12:30 gives 750, while 12:30 am reduces to 30. As another
    // example, 3:15 pm gives 195 + 720 = 915.
    if (hour == 12 && word != qv_word::am) return x + kMinutesPerHalfDay;
    return x;
}
