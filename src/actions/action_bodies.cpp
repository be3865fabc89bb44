// The bodies of the standard actions: each hands its check, carry-out and report
// rulebooks to GenericVerbSub, which runs them inside the specific action-processing
// rulebook; and the body of the mistake action.
#include "rules/rule_kit.h"
#include "rules/rulebooks.h"

namespace {

int32_t run_action(qv_process* proc, int32_t a) {
    const int32_t check = qv_check_rulebook(a);
    return qv_fn_GenericVerbSub(proc, check, check + 1, check + 2);
}

}  // namespace

// taking inventory
int32_t qv_ifn_InvSub(qv_process* proc) { return run_action(proc, qv_action::taking_inventory); }
// taking
int32_t qv_ifn_TakeSub(qv_process* proc) { return run_action(proc, qv_action::taking); }
// removing it from
int32_t qv_ifn_RemoveSub(qv_process* proc) { return run_action(proc, qv_action::removing_from); }
// dropping
int32_t qv_ifn_DropSub(qv_process* proc) { return run_action(proc, qv_action::dropping); }
// putting it on
int32_t qv_ifn_PutOnSub(qv_process* proc) { return run_action(proc, qv_action::putting_on); }
// inserting it into
int32_t qv_ifn_InsertSub(qv_process* proc) { return run_action(proc, qv_action::inserting_into); }
// eating
int32_t qv_ifn_EatSub(qv_process* proc) { return run_action(proc, qv_action::eating); }
// going
int32_t qv_ifn_GoSub(qv_process* proc) { return run_action(proc, qv_action::going); }
// entering
int32_t qv_ifn_EnterSub(qv_process* proc) { return run_action(proc, qv_action::entering); }
// exiting
int32_t qv_ifn_ExitSub(qv_process* proc) { return run_action(proc, qv_action::exiting); }
// getting off
int32_t qv_ifn_GetOffSub(qv_process* proc) { return run_action(proc, qv_action::getting_off); }
// looking
int32_t qv_ifn_LookSub(qv_process* proc) { return run_action(proc, qv_action::looking); }
// examining
int32_t qv_ifn_ExamineSub(qv_process* proc) { return run_action(proc, qv_action::examining); }
// looking under
int32_t qv_ifn_LookUnderSub(qv_process* proc) { return run_action(proc, qv_action::looking_under); }
// searching
int32_t qv_ifn_SearchSub(qv_process* proc) { return run_action(proc, qv_action::searching); }
// consulting it about
int32_t qv_ifn_ConsultSub(qv_process* proc) { return run_action(proc, qv_action::consulting_about); }
// locking it with
int32_t qv_ifn_LockSub(qv_process* proc) { return run_action(proc, qv_action::locking_with); }
// unlocking it with
int32_t qv_ifn_UnlockSub(qv_process* proc) { return run_action(proc, qv_action::unlocking_with); }
// switching on
int32_t qv_ifn_SwitchOnSub(qv_process* proc) { return run_action(proc, qv_action::switching_on); }
// switching off
int32_t qv_ifn_SwitchOffSub(qv_process* proc) { return run_action(proc, qv_action::switching_off); }
// opening
int32_t qv_ifn_OpenSub(qv_process* proc) { return run_action(proc, qv_action::opening); }
// closing
int32_t qv_ifn_CloseSub(qv_process* proc) { return run_action(proc, qv_action::closing); }
// wearing
int32_t qv_ifn_WearSub(qv_process* proc) { return run_action(proc, qv_action::wearing); }
// taking off
int32_t qv_ifn_DisrobeSub(qv_process* proc) { return run_action(proc, qv_action::taking_off); }
// giving it to
int32_t qv_ifn_GiveSub(qv_process* proc) { return run_action(proc, qv_action::giving_to); }
// showing it to
int32_t qv_ifn_ShowSub(qv_process* proc) { return run_action(proc, qv_action::showing_to); }
// waking
int32_t qv_ifn_WakeOtherSub(qv_process* proc) { return run_action(proc, qv_action::waking); }
// throwing it at
int32_t qv_ifn_ThrowAtSub(qv_process* proc) { return run_action(proc, qv_action::throwing_at); }
// attacking
int32_t qv_ifn_AttackSub(qv_process* proc) { return run_action(proc, qv_action::attacking); }
// kissing
int32_t qv_ifn_KissSub(qv_process* proc) { return run_action(proc, qv_action::kissing); }
// answering it that
int32_t qv_ifn_AnswerSub(qv_process* proc) { return run_action(proc, qv_action::answering_that); }
// telling it about
int32_t qv_ifn_TellSub(qv_process* proc) { return run_action(proc, qv_action::telling_about); }
// asking it about
int32_t qv_ifn_AskSub(qv_process* proc) { return run_action(proc, qv_action::asking_about); }
// asking it for
int32_t qv_ifn_AskForSub(qv_process* proc) { return run_action(proc, qv_action::asking_for); }
// waiting
int32_t qv_ifn_WaitSub(qv_process* proc) { return run_action(proc, qv_action::waiting); }
// touching
int32_t qv_ifn_TouchSub(qv_process* proc) { return run_action(proc, qv_action::touching); }
// waving
int32_t qv_ifn_WaveSub(qv_process* proc) { return run_action(proc, qv_action::waving); }
// pulling
int32_t qv_ifn_PullSub(qv_process* proc) { return run_action(proc, qv_action::pulling); }
// pushing
int32_t qv_ifn_PushSub(qv_process* proc) { return run_action(proc, qv_action::pushing); }
// turning
int32_t qv_ifn_TurnSub(qv_process* proc) { return run_action(proc, qv_action::turning); }
// pushing it to
int32_t qv_ifn_PushDirSub(qv_process* proc) { return run_action(proc, qv_action::pushing_to); }
// squeezing
int32_t qv_ifn_SqueezeSub(qv_process* proc) { return run_action(proc, qv_action::squeezing); }
// saying yes
int32_t qv_ifn_YesSub(qv_process* proc) { return run_action(proc, qv_action::saying_yes); }
// saying no
int32_t qv_ifn_NoSub(qv_process* proc) { return run_action(proc, qv_action::saying_no); }
// burning
int32_t qv_ifn_BurnSub(qv_process* proc) { return run_action(proc, qv_action::burning); }
// waking up
int32_t qv_ifn_WakeSub(qv_process* proc) { return run_action(proc, qv_action::waking_up); }
// thinking
int32_t qv_ifn_ThinkSub(qv_process* proc) { return run_action(proc, qv_action::thinking); }
// smelling
int32_t qv_ifn_SmellSub(qv_process* proc) { return run_action(proc, qv_action::smelling); }
// listening to
int32_t qv_ifn_ListenSub(qv_process* proc) { return run_action(proc, qv_action::listening_to); }
// tasting
int32_t qv_ifn_TasteSub(qv_process* proc) { return run_action(proc, qv_action::tasting); }
// cutting
int32_t qv_ifn_CutSub(qv_process* proc) { return run_action(proc, qv_action::cutting); }
// jumping
int32_t qv_ifn_JumpSub(qv_process* proc) { return run_action(proc, qv_action::jumping); }
// tying it to
int32_t qv_ifn_TieSub(qv_process* proc) { return run_action(proc, qv_action::tying_to); }
// drinking
int32_t qv_ifn_DrinkSub(qv_process* proc) { return run_action(proc, qv_action::drinking); }
// saying sorry
int32_t qv_ifn_SorrySub(qv_process* proc) { return run_action(proc, qv_action::saying_sorry); }
// swinging
int32_t qv_ifn_SwingSub(qv_process* proc) { return run_action(proc, qv_action::swinging); }
// rubbing
int32_t qv_ifn_RubSub(qv_process* proc) { return run_action(proc, qv_action::rubbing); }
// setting it to
int32_t qv_ifn_SetToSub(qv_process* proc) { return run_action(proc, qv_action::setting_to); }
// waving hands
int32_t qv_ifn_WaveHandsSub(qv_process* proc) { return run_action(proc, qv_action::waving_hands); }
// buying
int32_t qv_ifn_BuySub(qv_process* proc) { return run_action(proc, qv_action::buying); }
// climbing
int32_t qv_ifn_ClimbSub(qv_process* proc) { return run_action(proc, qv_action::climbing); }
// sleeping
int32_t qv_ifn_SleepSub(qv_process* proc) { return run_action(proc, qv_action::sleeping); }
// quitting the game
int32_t qv_ifn_QuitSub(qv_process* proc) { return run_action(proc, qv_action::quitting_the_game); }
// saving the game
int32_t qv_ifn_SaveSub(qv_process* proc) { return run_action(proc, qv_action::saving_the_game); }
// restoring the game
int32_t qv_ifn_RestoreSub(qv_process* proc) { return run_action(proc, qv_action::restoring_the_game); }
// restarting the game
int32_t qv_ifn_RestartSub(qv_process* proc) { return run_action(proc, qv_action::restarting_the_game); }
// verifying the story file
int32_t qv_ifn_VerifySub(qv_process* proc) { return run_action(proc, qv_action::verifying_the_story_file); }
// switching the story transcript on
int32_t qv_ifn_ScriptOnSub(qv_process* proc) { return run_action(proc, qv_action::switching_the_story_transcript_on); }
// switching the story transcript off
int32_t qv_ifn_ScriptOffSub(qv_process* proc) {
    return run_action(proc, qv_action::switching_the_story_transcript_off);
}
// requesting the story file version
int32_t qv_ifn_VersionSub(qv_process* proc) { return run_action(proc, qv_action::requesting_the_story_file_version); }
// requesting the score
int32_t qv_ifn_ScoreSub(qv_process* proc) { return run_action(proc, qv_action::requesting_the_score); }
// preferring abbreviated room descriptions
int32_t qv_ifn_LMode3Sub(qv_process* proc) {
    return run_action(proc, qv_action::preferring_abbreviated_room_descriptions);
}
// preferring unabbreviated room descriptions
int32_t qv_ifn_LMode2Sub(qv_process* proc) {
    return run_action(proc, qv_action::preferring_unabbreviated_room_descriptions);
}
// preferring sometimes abbreviated room descriptions
int32_t qv_ifn_LMode1Sub(qv_process* proc) {
    return run_action(proc, qv_action::preferring_sometimes_abbreviated_room_descriptions);
}
// switching score notification on
int32_t qv_ifn_NotifyOnSub(qv_process* proc) { return run_action(proc, qv_action::switching_score_notification_on); }
// switching score notification off
int32_t qv_ifn_NotifyOffSub(qv_process* proc) { return run_action(proc, qv_action::switching_score_notification_off); }
// requesting the pronoun meanings
int32_t qv_ifn_PronounsSub(qv_process* proc) { return run_action(proc, qv_action::requesting_the_pronoun_meanings); }
#undef QV_ACTION_BODY

int32_t qv_ifn_MistakeActionSub(qv_process* proc) {
    qv_print_C_string(proc, "I didn't understand that sentence.");
    qv_print_char(proc, 10);
    return 1;
}
