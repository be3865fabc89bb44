// The routines of the story's own actions: each follows its check, carry-out and
// report rulebooks through the generic verb routine.
#include "qv_routines.h"
#include "story/story_actions.h"

namespace {

int32_t qv_story_action_sub(qv_process* proc, int32_t action) {
    const int32_t check = qv_story_check_rulebook(action);
    return qv_fn_GenericVerbSub(proc, check, check + 1, check + 2);
}

}  // namespace

int32_t qv_ifn_A_asking_for_helpSub(qv_process* proc) { return qv_story_action_sub(proc, 78); }
int32_t qv_ifn_A_saying_aboutSub(qv_process* proc) { return qv_story_action_sub(proc, 79); }
int32_t qv_ifn_A_cheatingSub(qv_process* proc) { return qv_story_action_sub(proc, 80); }
int32_t qv_ifn_A_skippingSub(qv_process* proc) { return qv_story_action_sub(proc, 81); }
int32_t qv_ifn_A_automappingSub(qv_process* proc) { return qv_story_action_sub(proc, 82); }
int32_t qv_ifn_A_taking_it_withSub(qv_process* proc) { return qv_story_action_sub(proc, 83); }
int32_t qv_ifn_A_spraying_it_withSub(qv_process* proc) { return qv_story_action_sub(proc, 84); }
int32_t qv_ifn_A_spraying_badlySub(qv_process* proc) { return qv_story_action_sub(proc, 85); }
int32_t qv_ifn_A_lying_downSub(qv_process* proc) { return qv_story_action_sub(proc, 86); }
int32_t qv_ifn_A_crawlingSub(qv_process* proc) { return qv_story_action_sub(proc, 87); }
int32_t qv_ifn_A_standing_upSub(qv_process* proc) { return qv_story_action_sub(proc, 88); }
int32_t qv_ifn_A_hiding_behindSub(qv_process* proc) { return qv_story_action_sub(proc, 89); }
int32_t qv_ifn_A_hiding_underSub(qv_process* proc) { return qv_story_action_sub(proc, 90); }
int32_t qv_ifn_A_emergingSub(qv_process* proc) { return qv_story_action_sub(proc, 91); }
int32_t qv_ifn_A_l_blaringSub(qv_process* proc) { return qv_story_action_sub(proc, 92); }
int32_t qv_ifn_A_c_blaringSub(qv_process* proc) { return qv_story_action_sub(proc, 93); }
int32_t qv_ifn_A_u_blaringSub(qv_process* proc) { return qv_story_action_sub(proc, 94); }
int32_t qv_ifn_A_g_blaringSub(qv_process* proc) { return qv_story_action_sub(proc, 95); }
int32_t qv_ifn_A_admiringSub(qv_process* proc) { return qv_story_action_sub(proc, 96); }
int32_t qv_ifn_A_breathing_onSub(qv_process* proc) { return qv_story_action_sub(proc, 97); }
int32_t qv_ifn_A_exiting_fromSub(qv_process* proc) { return qv_story_action_sub(proc, 98); }
int32_t qv_ifn_A_followingSub(qv_process* proc) { return qv_story_action_sub(proc, 99); }
int32_t qv_ifn_A_talking_toSub(qv_process* proc) { return qv_story_action_sub(proc, 100); }
int32_t qv_ifn_A_photographingSub(qv_process* proc) { return qv_story_action_sub(proc, 101); }
int32_t qv_ifn_A_photographing_noneSub(qv_process* proc) { return qv_story_action_sub(proc, 102); }
int32_t qv_ifn_A_map_lookingSub(qv_process* proc) { return qv_story_action_sub(proc, 103); }
int32_t qv_ifn_A_honkingSub(qv_process* proc) { return qv_story_action_sub(proc, 104); }
int32_t qv_ifn_A_throwing_upSub(qv_process* proc) { return qv_story_action_sub(proc, 105); }
int32_t qv_ifn_A_throwing_uppSub(qv_process* proc) { return qv_story_action_sub(proc, 106); }
int32_t qv_ifn_A_stompingSub(qv_process* proc) { return qv_story_action_sub(proc, 107); }
int32_t qv_ifn_A_hitting_it_withSub(qv_process* proc) { return qv_story_action_sub(proc, 108); }
int32_t qv_ifn_A_chewing_it_withSub(qv_process* proc) { return qv_story_action_sub(proc, 109); }
int32_t qv_ifn_A_pettingSub(qv_process* proc) { return qv_story_action_sub(proc, 110); }
int32_t qv_ifn_A_frying_it_withSub(qv_process* proc) { return qv_story_action_sub(proc, 111); }
int32_t qv_ifn_A_emptyingSub(qv_process* proc) { return qv_story_action_sub(proc, 112); }
int32_t qv_ifn_A_throwing_it_overSub(qv_process* proc) { return qv_story_action_sub(proc, 113); }
int32_t qv_ifn_A_touching_it_withSub(qv_process* proc) { return qv_story_action_sub(proc, 114); }
int32_t qv_ifn_A_stepping_intoSub(qv_process* proc) { return qv_story_action_sub(proc, 115); }
int32_t qv_ifn_A_standing_inSub(qv_process* proc) { return qv_story_action_sub(proc, 116); }
int32_t qv_ifn_A_oilingSub(qv_process* proc) { return qv_story_action_sub(proc, 117); }
int32_t qv_ifn_A_tearingSub(qv_process* proc) { return qv_story_action_sub(proc, 118); }
int32_t qv_ifn_A_flashingSub(qv_process* proc) { return qv_story_action_sub(proc, 119); }
int32_t qv_ifn_A_unzippingSub(qv_process* proc) { return qv_story_action_sub(proc, 120); }
int32_t qv_ifn_A_zippingSub(qv_process* proc) { return qv_story_action_sub(proc, 121); }
int32_t qv_ifn_A_sleeping_in_the_tentSub(qv_process* proc) { return qv_story_action_sub(proc, 122); }
int32_t qv_ifn_A_cutting_it_withSub(qv_process* proc) { return qv_story_action_sub(proc, 123); }
int32_t qv_ifn_A_shearingSub(qv_process* proc) { return qv_story_action_sub(proc, 124); }
int32_t qv_ifn_A_scaringSub(qv_process* proc) { return qv_story_action_sub(proc, 125); }
int32_t qv_ifn_A_lockingSub(qv_process* proc) { return qv_story_action_sub(proc, 126); }
int32_t qv_ifn_A_unlockingSub(qv_process* proc) { return qv_story_action_sub(proc, 127); }
int32_t qv_ifn_A_patching_it_withSub(qv_process* proc) { return qv_story_action_sub(proc, 128); }
int32_t qv_ifn_A_drinking_it_withSub(qv_process* proc) { return qv_story_action_sub(proc, 129); }
int32_t qv_ifn_A_washing_it_withSub(qv_process* proc) { return qv_story_action_sub(proc, 130); }
int32_t qv_ifn_A_washingSub(qv_process* proc) { return qv_story_action_sub(proc, 131); }
int32_t qv_ifn_A_blowingSub(qv_process* proc) { return qv_story_action_sub(proc, 132); }
int32_t qv_ifn_A_blowing_it_atSub(qv_process* proc) { return qv_story_action_sub(proc, 133); }
int32_t qv_ifn_A_drivingSub(qv_process* proc) { return qv_story_action_sub(proc, 134); }
int32_t qv_ifn_A_ridingSub(qv_process* proc) { return qv_story_action_sub(proc, 135); }
int32_t qv_ifn_A_hanging_it_onSub(qv_process* proc) { return qv_story_action_sub(proc, 136); }
int32_t qv_ifn_A_xyingSub(qv_process* proc) { return qv_story_action_sub(proc, 137); }
int32_t qv_ifn_A_titlingSub(qv_process* proc) { return qv_story_action_sub(proc, 138); }
int32_t qv_ifn_A_combining_it_withSub(qv_process* proc) { return qv_story_action_sub(proc, 139); }
