// The tracing printer of each action: its name, with its nouns unless print_mode
// is 2. Every printer shares one body, driven by the action name table.
#include "debug/action_names.h"
#include "qv_action_ids.h"
#include "qv_routines.h"

using qv_debug::say_action;

int32_t qv_ifn_InvDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::Inv, n, s, m);
}
int32_t qv_ifn_TakeDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::Take, n, s, m);
}
int32_t qv_ifn_RemoveDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::Remove, n, s, m);
}
int32_t qv_ifn_DropDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::Drop, n, s, m);
}
int32_t qv_ifn_PutOnDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::PutOn, n, s, m);
}
int32_t qv_ifn_InsertDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::Insert, n, s, m);
}
int32_t qv_ifn_EatDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::Eat, n, s, m);
}
int32_t qv_ifn_GoDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::Go, n, s, m);
}
int32_t qv_ifn_EnterDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::Enter, n, s, m);
}
int32_t qv_ifn_ExitDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::Exit, n, s, m);
}
int32_t qv_ifn_GetOffDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::GetOff, n, s, m);
}
int32_t qv_ifn_LookDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::Look, n, s, m);
}
int32_t qv_ifn_ExamineDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::Examine, n, s, m);
}
int32_t qv_ifn_LookUnderDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::LookUnder, n, s, m);
}
int32_t qv_ifn_SearchDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::Search, n, s, m);
}
int32_t qv_ifn_ConsultDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::Consult, n, s, m);
}
int32_t qv_ifn_LockDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::Lock, n, s, m);
}
int32_t qv_ifn_UnlockDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::Unlock, n, s, m);
}
int32_t qv_ifn_SwitchOnDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::SwitchOn, n, s, m);
}
int32_t qv_ifn_SwitchOffDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::SwitchOff, n, s, m);
}
int32_t qv_ifn_OpenDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::Open, n, s, m);
}
int32_t qv_ifn_CloseDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::Close, n, s, m);
}
int32_t qv_ifn_WearDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::Wear, n, s, m);
}
int32_t qv_ifn_DisrobeDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::Disrobe, n, s, m);
}
int32_t qv_ifn_GiveDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::Give, n, s, m);
}
int32_t qv_ifn_ShowDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::Show, n, s, m);
}
int32_t qv_ifn_WakeOtherDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::WakeOther, n, s, m);
}
int32_t qv_ifn_ThrowAtDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::ThrowAt, n, s, m);
}
int32_t qv_ifn_AttackDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::Attack, n, s, m);
}
int32_t qv_ifn_KissDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::Kiss, n, s, m);
}
int32_t qv_ifn_AnswerDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::Answer, n, s, m);
}
int32_t qv_ifn_TellDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::Tell, n, s, m);
}
int32_t qv_ifn_AskDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::Ask, n, s, m);
}
int32_t qv_ifn_AskForDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::AskFor, n, s, m);
}
int32_t qv_ifn_WaitDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::Wait, n, s, m);
}
int32_t qv_ifn_TouchDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::Touch, n, s, m);
}
int32_t qv_ifn_WaveDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::Wave, n, s, m);
}
int32_t qv_ifn_PullDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::Pull, n, s, m);
}
int32_t qv_ifn_PushDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::Push, n, s, m);
}
int32_t qv_ifn_TurnDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::Turn, n, s, m);
}
int32_t qv_ifn_PushDirDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::PushDir, n, s, m);
}
int32_t qv_ifn_SqueezeDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::Squeeze, n, s, m);
}
int32_t qv_ifn_YesDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::Yes, n, s, m);
}
int32_t qv_ifn_NoDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::No, n, s, m);
}
int32_t qv_ifn_BurnDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::Burn, n, s, m);
}
int32_t qv_ifn_WakeDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::Wake, n, s, m);
}
int32_t qv_ifn_ThinkDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::Think, n, s, m);
}
int32_t qv_ifn_SmellDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::Smell, n, s, m);
}
int32_t qv_ifn_ListenDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::Listen, n, s, m);
}
int32_t qv_ifn_TasteDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::Taste, n, s, m);
}
int32_t qv_ifn_CutDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::Cut, n, s, m);
}
int32_t qv_ifn_JumpDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::Jump, n, s, m);
}
int32_t qv_ifn_TieDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::Tie, n, s, m);
}
int32_t qv_ifn_DrinkDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::Drink, n, s, m);
}
int32_t qv_ifn_SorryDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::Sorry, n, s, m);
}
int32_t qv_ifn_SwingDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::Swing, n, s, m);
}
int32_t qv_ifn_RubDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::Rub, n, s, m);
}
int32_t qv_ifn_SetToDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::SetTo, n, s, m);
}
int32_t qv_ifn_WaveHandsDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::WaveHands, n, s, m);
}
int32_t qv_ifn_BuyDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::Buy, n, s, m);
}
int32_t qv_ifn_ClimbDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::Climb, n, s, m);
}
int32_t qv_ifn_SleepDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::Sleep, n, s, m);
}
int32_t qv_ifn_QuitDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::Quit, n, s, m);
}
int32_t qv_ifn_SaveDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::Save, n, s, m);
}
int32_t qv_ifn_RestoreDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::Restore, n, s, m);
}
int32_t qv_ifn_RestartDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::Restart, n, s, m);
}
int32_t qv_ifn_VerifyDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::Verify, n, s, m);
}
int32_t qv_ifn_ScriptOnDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::ScriptOn, n, s, m);
}
int32_t qv_ifn_ScriptOffDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::ScriptOff, n, s, m);
}
int32_t qv_ifn_VersionDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::Version, n, s, m);
}
int32_t qv_ifn_ScoreDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::Score, n, s, m);
}
int32_t qv_ifn_LMode3Dbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::LMode3, n, s, m);
}
int32_t qv_ifn_LMode2Dbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::LMode2, n, s, m);
}
int32_t qv_ifn_LMode1Dbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::LMode1, n, s, m);
}
int32_t qv_ifn_NotifyOnDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::NotifyOn, n, s, m);
}
int32_t qv_ifn_NotifyOffDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::NotifyOff, n, s, m);
}
int32_t qv_ifn_PronounsDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::Pronouns, n, s, m);
}
int32_t qv_ifn_A_asking_for_helpDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::A_asking_for_help, n, s, m);
}
int32_t qv_ifn_A_saying_aboutDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::A_saying_about, n, s, m);
}
int32_t qv_ifn_A_cheatingDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::A_cheating, n, s, m);
}
int32_t qv_ifn_A_skippingDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::A_skipping, n, s, m);
}
int32_t qv_ifn_A_automappingDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::A_automapping, n, s, m);
}
int32_t qv_ifn_A_taking_it_withDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::A_taking_it_with, n, s, m);
}
int32_t qv_ifn_A_spraying_it_withDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::A_spraying_it_with, n, s, m);
}
int32_t qv_ifn_A_spraying_badlyDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::A_spraying_badly, n, s, m);
}
int32_t qv_ifn_A_lying_downDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::A_lying_down, n, s, m);
}
int32_t qv_ifn_A_crawlingDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::A_crawling, n, s, m);
}
int32_t qv_ifn_A_standing_upDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::A_standing_up, n, s, m);
}
int32_t qv_ifn_A_hiding_behindDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::A_hiding_behind, n, s, m);
}
int32_t qv_ifn_A_hiding_underDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::A_hiding_under, n, s, m);
}
int32_t qv_ifn_A_emergingDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::A_emerging, n, s, m);
}
int32_t qv_ifn_A_l_blaringDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::A_l_blaring, n, s, m);
}
int32_t qv_ifn_A_c_blaringDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::A_c_blaring, n, s, m);
}
int32_t qv_ifn_A_u_blaringDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::A_u_blaring, n, s, m);
}
int32_t qv_ifn_A_g_blaringDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::A_g_blaring, n, s, m);
}
int32_t qv_ifn_A_admiringDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::A_admiring, n, s, m);
}
int32_t qv_ifn_A_breathing_onDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::A_breathing_on, n, s, m);
}
int32_t qv_ifn_A_exiting_fromDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::A_exiting_from, n, s, m);
}
int32_t qv_ifn_A_followingDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::A_following, n, s, m);
}
int32_t qv_ifn_A_talking_toDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::A_talking_to, n, s, m);
}
int32_t qv_ifn_A_photographingDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::A_photographing, n, s, m);
}
int32_t qv_ifn_A_photographing_noneDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::A_photographing_none, n, s, m);
}
int32_t qv_ifn_A_map_lookingDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::A_map_looking, n, s, m);
}
int32_t qv_ifn_A_honkingDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::A_honking, n, s, m);
}
int32_t qv_ifn_A_throwing_upDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::A_throwing_up, n, s, m);
}
int32_t qv_ifn_A_throwing_uppDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::A_throwing_upp, n, s, m);
}
int32_t qv_ifn_A_stompingDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::A_stomping, n, s, m);
}
int32_t qv_ifn_A_hitting_it_withDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::A_hitting_it_with, n, s, m);
}
int32_t qv_ifn_A_chewing_it_withDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::A_chewing_it_with, n, s, m);
}
int32_t qv_ifn_A_pettingDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::A_petting, n, s, m);
}
int32_t qv_ifn_A_frying_it_withDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::A_frying_it_with, n, s, m);
}
int32_t qv_ifn_A_emptyingDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::A_emptying, n, s, m);
}
int32_t qv_ifn_A_throwing_it_overDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::A_throwing_it_over, n, s, m);
}
int32_t qv_ifn_A_touching_it_withDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::A_touching_it_with, n, s, m);
}
int32_t qv_ifn_A_stepping_intoDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::A_stepping_into, n, s, m);
}
int32_t qv_ifn_A_standing_inDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::A_standing_in, n, s, m);
}
int32_t qv_ifn_A_oilingDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::A_oiling, n, s, m);
}
int32_t qv_ifn_A_tearingDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::A_tearing, n, s, m);
}
int32_t qv_ifn_A_flashingDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::A_flashing, n, s, m);
}
int32_t qv_ifn_A_unzippingDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::A_unzipping, n, s, m);
}
int32_t qv_ifn_A_zippingDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::A_zipping, n, s, m);
}
int32_t qv_ifn_A_sleeping_in_the_tentDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::A_sleeping_in_the_tent, n, s, m);
}
int32_t qv_ifn_A_cutting_it_withDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::A_cutting_it_with, n, s, m);
}
int32_t qv_ifn_A_shearingDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::A_shearing, n, s, m);
}
int32_t qv_ifn_A_scaringDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::A_scaring, n, s, m);
}
int32_t qv_ifn_A_lockingDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::A_locking, n, s, m);
}
int32_t qv_ifn_A_unlockingDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::A_unlocking, n, s, m);
}
int32_t qv_ifn_A_patching_it_withDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::A_patching_it_with, n, s, m);
}
int32_t qv_ifn_A_drinking_it_withDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::A_drinking_it_with, n, s, m);
}
int32_t qv_ifn_A_washing_it_withDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::A_washing_it_with, n, s, m);
}
int32_t qv_ifn_A_washingDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::A_washing, n, s, m);
}
int32_t qv_ifn_A_blowingDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::A_blowing, n, s, m);
}
int32_t qv_ifn_A_blowing_it_atDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::A_blowing_it_at, n, s, m);
}
int32_t qv_ifn_A_drivingDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::A_driving, n, s, m);
}
int32_t qv_ifn_A_ridingDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::A_riding, n, s, m);
}
int32_t qv_ifn_A_hanging_it_onDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::A_hanging_it_on, n, s, m);
}
int32_t qv_ifn_A_xyingDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::A_xying, n, s, m);
}
int32_t qv_ifn_A_titlingDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::A_titling, n, s, m);
}
int32_t qv_ifn_A_combining_it_withDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::A_combining_it_with, n, s, m);
}
