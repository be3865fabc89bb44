// The routines of the story's own actions: each follows its check, carry-out and
// report rulebooks through the generic verb routine.
#include "qv_names.h"
#include "qv_routines.h"
#include "rules/rulebooks.h"

namespace {

// Runs one story action through GenericVerbSub, giving it three consecutive rulebooks: check, then
// carry-out, then report. It returns whatever GenericVerbSub returns.
int32_t run_action(qv_process* proc, int32_t action) {
    // The check rulebook number comes from qv_check_rulebook. With the numbering in
    // story_actions.h, an action with id 78 gets check 365, carry-out 366 and report 367.
    const int32_t check = qv_check_rulebook(action);
    // Passes check + 1 as carry-out and check + 2 as report. This works only while every action's
    // three rulebooks stay adjacent and in that order.
    return qv_fn_GenericVerbSub(proc, check, check + 1, check + 2);
}

}  // namespace

// Each routine from here to the end passes only its own action id. Adding an action means adding
// its id, its three rulebooks and a routine in the same form.
int32_t qv_ifn_A_asking_for_helpSub(qv_process* proc) { return run_action(proc, qv_action::asking_for_help); }
int32_t qv_ifn_A_saying_aboutSub(qv_process* proc) { return run_action(proc, qv_action::saying_about); }
int32_t qv_ifn_A_cheatingSub(qv_process* proc) { return run_action(proc, qv_action::cheating); }
int32_t qv_ifn_A_skippingSub(qv_process* proc) { return run_action(proc, qv_action::skipping); }
int32_t qv_ifn_A_automappingSub(qv_process* proc) { return run_action(proc, qv_action::automapping); }
// For taking it with, story_action_reports gives the report rulebook one rule, and run_action
// reaches it as check + 2.
int32_t qv_ifn_A_taking_it_withSub(qv_process* proc) { return run_action(proc, qv_action::taking_with); }
int32_t qv_ifn_A_spraying_it_withSub(qv_process* proc) { return run_action(proc, qv_action::spraying_with); }
int32_t qv_ifn_A_spraying_badlySub(qv_process* proc) { return run_action(proc, qv_action::spraying_badly); }
int32_t qv_ifn_A_lying_downSub(qv_process* proc) { return run_action(proc, qv_action::lying_down); }
int32_t qv_ifn_A_crawlingSub(qv_process* proc) { return run_action(proc, qv_action::crawling); }
int32_t qv_ifn_A_standing_upSub(qv_process* proc) { return run_action(proc, qv_action::standing_up); }
int32_t qv_ifn_A_hiding_behindSub(qv_process* proc) { return run_action(proc, qv_action::hiding_behind); }
int32_t qv_ifn_A_hiding_underSub(qv_process* proc) { return run_action(proc, qv_action::hiding_under); }
int32_t qv_ifn_A_emergingSub(qv_process* proc) { return run_action(proc, qv_action::emerging); }
// The four blaring routines each pass a different action id, so each runs its own rulebooks.
int32_t qv_ifn_A_l_blaringSub(qv_process* proc) { return run_action(proc, qv_action::l_blaring); }
int32_t qv_ifn_A_c_blaringSub(qv_process* proc) { return run_action(proc, qv_action::c_blaring); }
int32_t qv_ifn_A_u_blaringSub(qv_process* proc) { return run_action(proc, qv_action::u_blaring); }
int32_t qv_ifn_A_g_blaringSub(qv_process* proc) { return run_action(proc, qv_action::g_blaring); }
int32_t qv_ifn_A_admiringSub(qv_process* proc) { return run_action(proc, qv_action::admiring); }
int32_t qv_ifn_A_breathing_onSub(qv_process* proc) { return run_action(proc, qv_action::breathing_on); }
int32_t qv_ifn_A_exiting_fromSub(qv_process* proc) { return run_action(proc, qv_action::exiting_from); }
int32_t qv_ifn_A_followingSub(qv_process* proc) { return run_action(proc, qv_action::following); }
int32_t qv_ifn_A_talking_toSub(qv_process* proc) { return run_action(proc, qv_action::talking_to); }
// Photographing is separate from photographing_none on the next line. Each has its own rulebooks
// and its own one-rule report routine in story_action_reports.
int32_t qv_ifn_A_photographingSub(qv_process* proc) { return run_action(proc, qv_action::photographing); }
int32_t qv_ifn_A_photographing_noneSub(qv_process* proc) { return run_action(proc, qv_action::photographing_none); }
int32_t qv_ifn_A_map_lookingSub(qv_process* proc) { return run_action(proc, qv_action::map_looking); }
int32_t qv_ifn_A_honkingSub(qv_process* proc) { return run_action(proc, qv_action::honking); }
// throwing_up and throwing_upp are two distinct action ids, so a change to one routine does not
// touch the other.
int32_t qv_ifn_A_throwing_upSub(qv_process* proc) { return run_action(proc, qv_action::throwing_up); }
int32_t qv_ifn_A_throwing_uppSub(qv_process* proc) { return run_action(proc, qv_action::throwing_upp); }
int32_t qv_ifn_A_stompingSub(qv_process* proc) { return run_action(proc, qv_action::stomping); }
int32_t qv_ifn_A_hitting_it_withSub(qv_process* proc) { return run_action(proc, qv_action::hitting_with); }
int32_t qv_ifn_A_chewing_it_withSub(qv_process* proc) { return run_action(proc, qv_action::chewing_with); }
int32_t qv_ifn_A_pettingSub(qv_process* proc) { return run_action(proc, qv_action::petting); }
int32_t qv_ifn_A_frying_it_withSub(qv_process* proc) { return run_action(proc, qv_action::frying_with); }
int32_t qv_ifn_A_emptyingSub(qv_process* proc) { return run_action(proc, qv_action::emptying); }
int32_t qv_ifn_A_throwing_it_overSub(qv_process* proc) { return run_action(proc, qv_action::throwing_over); }
int32_t qv_ifn_A_touching_it_withSub(qv_process* proc) { return run_action(proc, qv_action::touching_with); }
int32_t qv_ifn_A_stepping_intoSub(qv_process* proc) { return run_action(proc, qv_action::stepping_into); }
int32_t qv_ifn_A_standing_inSub(qv_process* proc) { return run_action(proc, qv_action::standing_in); }
int32_t qv_ifn_A_oilingSub(qv_process* proc) { return run_action(proc, qv_action::oiling); }
int32_t qv_ifn_A_tearingSub(qv_process* proc) { return run_action(proc, qv_action::tearing); }
int32_t qv_ifn_A_flashingSub(qv_process* proc) { return run_action(proc, qv_action::flashing); }
int32_t qv_ifn_A_unzippingSub(qv_process* proc) { return run_action(proc, qv_action::unzipping); }
int32_t qv_ifn_A_zippingSub(qv_process* proc) { return run_action(proc, qv_action::zipping); }
int32_t qv_ifn_A_sleeping_in_the_tentSub(qv_process* proc) { return run_action(proc, qv_action::sleeping_in_the_tent); }
int32_t qv_ifn_A_cutting_it_withSub(qv_process* proc) { return run_action(proc, qv_action::cutting_with); }
int32_t qv_ifn_A_shearingSub(qv_process* proc) { return run_action(proc, qv_action::shearing); }
int32_t qv_ifn_A_scaringSub(qv_process* proc) { return run_action(proc, qv_action::scaring); }
int32_t qv_ifn_A_lockingSub(qv_process* proc) { return run_action(proc, qv_action::locking); }
int32_t qv_ifn_A_unlockingSub(qv_process* proc) { return run_action(proc, qv_action::unlocking); }
int32_t qv_ifn_A_patching_it_withSub(qv_process* proc) { return run_action(proc, qv_action::patching_with); }
int32_t qv_ifn_A_drinking_it_withSub(qv_process* proc) { return run_action(proc, qv_action::drinking_with); }
int32_t qv_ifn_A_washing_it_withSub(qv_process* proc) { return run_action(proc, qv_action::washing_with); }
int32_t qv_ifn_A_washingSub(qv_process* proc) { return run_action(proc, qv_action::washing); }
int32_t qv_ifn_A_blowingSub(qv_process* proc) { return run_action(proc, qv_action::blowing); }
int32_t qv_ifn_A_blowing_it_atSub(qv_process* proc) { return run_action(proc, qv_action::blowing_at); }
int32_t qv_ifn_A_drivingSub(qv_process* proc) { return run_action(proc, qv_action::driving); }
int32_t qv_ifn_A_ridingSub(qv_process* proc) { return run_action(proc, qv_action::riding); }
int32_t qv_ifn_A_hanging_it_onSub(qv_process* proc) { return run_action(proc, qv_action::hanging_on); }
int32_t qv_ifn_A_xyingSub(qv_process* proc) { return run_action(proc, qv_action::xying); }
int32_t qv_ifn_A_titlingSub(qv_process* proc) { return run_action(proc, qv_action::titling); }
// Last of the 62 routines here, the same count as the ids from QV_FIRST_STORY_ACTION to
// QV_LAST_STORY_ACTION in story_actions.h.
int32_t qv_ifn_A_combining_it_withSub(qv_process* proc) { return run_action(proc, qv_action::combining_with); }
