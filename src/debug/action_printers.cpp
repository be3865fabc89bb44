// The tracing printer of each action: its name, with its nouns unless print_mode
// is 2. Every printer shares one body, driven by the action name table.
#include "debug/action_names.h"
#include "qv_names.h"
#include "qv_routines.h"

using qv_debug::say_action;

// Each printer hands n, s and m on unchanged in the noun, second and print-mode places that
// qv_ifn_DB_Action_Details also fills, and returns whatever say_action returns. Only the action id
// differs between printers, so a wrong id here makes the trace name the wrong action.
int32_t qv_ifn_InvDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::taking_inventory, n, s, m);
}
// Taking is a separate id from taking_with, which qv_ifn_A_taking_it_withDbg further down prints,
// so both printers must keep their own id.
int32_t qv_ifn_TakeDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::taking, n, s, m);
}
// The printer is named Remove but passes removing_from, so looking for the action by its enum name
// leads here.
int32_t qv_ifn_RemoveDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::removing_from, n, s, m);
}
int32_t qv_ifn_DropDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::dropping, n, s, m);
}
// PutOn passes putting_on and Insert below passes inserting_into; the printer names drop the
// preposition that the ids keep.
int32_t qv_ifn_PutOnDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::putting_on, n, s, m);
}
int32_t qv_ifn_InsertDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::inserting_into, n, s, m);
}
int32_t qv_ifn_EatDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::eating, n, s, m);
}
int32_t qv_ifn_GoDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::going, n, s, m);
}
int32_t qv_ifn_EnterDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::entering, n, s, m);
}
// Exiting is a separate id from exiting_from, which qv_ifn_A_exiting_fromDbg prints.
int32_t qv_ifn_ExitDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::exiting, n, s, m);
}
// GetOff maps to getting_off.
int32_t qv_ifn_GetOffDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::getting_off, n, s, m);
}
int32_t qv_ifn_LookDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::looking, n, s, m);
}
int32_t qv_ifn_ExamineDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::examining, n, s, m);
}
int32_t qv_ifn_LookUnderDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::looking_under, n, s, m);
}
int32_t qv_ifn_SearchDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::searching, n, s, m);
}
// Consult maps to consulting_about, with the preposition kept in the id.
int32_t qv_ifn_ConsultDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::consulting_about, n, s, m);
}
// Lock passes locking_with, while qv_ifn_A_lockingDbg passes plain locking; Unlock and A_unlocking
// differ in the same way, so the two pairs must not be swapped.
int32_t qv_ifn_LockDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::locking_with, n, s, m);
}
int32_t qv_ifn_UnlockDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::unlocking_with, n, s, m);
}
int32_t qv_ifn_SwitchOnDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::switching_on, n, s, m);
}
int32_t qv_ifn_SwitchOffDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::switching_off, n, s, m);
}
int32_t qv_ifn_OpenDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::opening, n, s, m);
}
int32_t qv_ifn_CloseDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::closing, n, s, m);
}
int32_t qv_ifn_WearDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::wearing, n, s, m);
}
// Disrobe maps to taking_off, not to an id named after the printer.
int32_t qv_ifn_DisrobeDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::taking_off, n, s, m);
}
int32_t qv_ifn_GiveDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::giving_to, n, s, m);
}
int32_t qv_ifn_ShowDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::showing_to, n, s, m);
}
// WakeOther passes waking, while qv_ifn_WakeDbg passes waking_up; the two printers use different
// ids even though their names are close.
int32_t qv_ifn_WakeOtherDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::waking, n, s, m);
}
// ThrowAt passes throwing_at, which is separate from throwing_over, throwing_up and throwing_upp
// further down.
int32_t qv_ifn_ThrowAtDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::throwing_at, n, s, m);
}
int32_t qv_ifn_AttackDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::attacking, n, s, m);
}
int32_t qv_ifn_KissDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::kissing, n, s, m);
}
// Answer maps to answering_that, Tell to telling_about, Ask to asking_about and AskFor to
// asking_for, and asking_for_help has its own printer further down.
int32_t qv_ifn_AnswerDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::answering_that, n, s, m);
}
int32_t qv_ifn_TellDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::telling_about, n, s, m);
}
int32_t qv_ifn_AskDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::asking_about, n, s, m);
}
int32_t qv_ifn_AskForDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::asking_for, n, s, m);
}
int32_t qv_ifn_WaitDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::waiting, n, s, m);
}
// Touching is separate from touching_with, which qv_ifn_A_touching_it_withDbg prints.
int32_t qv_ifn_TouchDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::touching, n, s, m);
}
// Wave passes waving, and WaveHands passes the separate id waving_hands.
int32_t qv_ifn_WaveDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::waving, n, s, m);
}
int32_t qv_ifn_PullDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::pulling, n, s, m);
}
int32_t qv_ifn_PushDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::pushing, n, s, m);
}
int32_t qv_ifn_TurnDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::turning, n, s, m);
}
// PushDir maps to pushing_to, a separate id from Push's pushing above.
int32_t qv_ifn_PushDirDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::pushing_to, n, s, m);
}
int32_t qv_ifn_SqueezeDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::squeezing, n, s, m);
}
int32_t qv_ifn_YesDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::saying_yes, n, s, m);
}
int32_t qv_ifn_NoDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::saying_no, n, s, m);
}
int32_t qv_ifn_BurnDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::burning, n, s, m);
}
int32_t qv_ifn_WakeDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::waking_up, n, s, m);
}
int32_t qv_ifn_ThinkDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::thinking, n, s, m);
}
int32_t qv_ifn_SmellDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::smelling, n, s, m);
}
int32_t qv_ifn_ListenDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::listening_to, n, s, m);
}
int32_t qv_ifn_TasteDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::tasting, n, s, m);
}
// Cut passes cutting, which is separate from both cutting_with and shearing further down.
int32_t qv_ifn_CutDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::cutting, n, s, m);
}
int32_t qv_ifn_JumpDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::jumping, n, s, m);
}
// Tie maps to tying_to.
int32_t qv_ifn_TieDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::tying_to, n, s, m);
}
// Drink passes drinking, and drinking_with has its own printer further down.
int32_t qv_ifn_DrinkDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::drinking, n, s, m);
}
int32_t qv_ifn_SorryDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::saying_sorry, n, s, m);
}
int32_t qv_ifn_SwingDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::swinging, n, s, m);
}
int32_t qv_ifn_RubDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::rubbing, n, s, m);
}
int32_t qv_ifn_SetToDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::setting_to, n, s, m);
}
int32_t qv_ifn_WaveHandsDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::waving_hands, n, s, m);
}
int32_t qv_ifn_BuyDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::buying, n, s, m);
}
int32_t qv_ifn_ClimbDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::climbing, n, s, m);
}
// Sleep passes sleeping, and sleeping_in_the_tent is a separate id with its own printer.
int32_t qv_ifn_SleepDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::sleeping, n, s, m);
}
// Quit, Save, Restore and Restart map to ids that all end in "_the_game".
int32_t qv_ifn_QuitDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::quitting_the_game, n, s, m);
}
int32_t qv_ifn_SaveDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::saving_the_game, n, s, m);
}
int32_t qv_ifn_RestoreDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::restoring_the_game, n, s, m);
}
int32_t qv_ifn_RestartDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::restarting_the_game, n, s, m);
}
// Verify maps to verifying_the_story_file, and Version further down maps to
// requesting_the_story_file_version.
int32_t qv_ifn_VerifyDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::verifying_the_story_file, n, s, m);
}
// ScriptOn and ScriptOff map to switching the story transcript on and off.
int32_t qv_ifn_ScriptOnDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::switching_the_story_transcript_on, n, s, m);
}
int32_t qv_ifn_ScriptOffDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::switching_the_story_transcript_off, n, s, m);
}
int32_t qv_ifn_VersionDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::requesting_the_story_file_version, n, s, m);
}
// Score maps to requesting_the_score.
int32_t qv_ifn_ScoreDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::requesting_the_score, n, s, m);
}
// Each digit is tied to a fixed id. LMode3 passes the abbreviated descriptions id, LMode2 the
// unabbreviated one and LMode1 the sometimes abbreviated one.
int32_t qv_ifn_LMode3Dbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::preferring_abbreviated_room_descriptions, n, s, m);
}
int32_t qv_ifn_LMode2Dbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::preferring_unabbreviated_room_descriptions, n, s, m);
}
int32_t qv_ifn_LMode1Dbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::preferring_sometimes_abbreviated_room_descriptions, n, s, m);
}
// NotifyOn and NotifyOff map to switching score notification on and off.
int32_t qv_ifn_NotifyOnDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::switching_score_notification_on, n, s, m);
}
int32_t qv_ifn_NotifyOffDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::switching_score_notification_off, n, s, m);
}
// Pronouns maps to requesting_the_pronoun_meanings.
int32_t qv_ifn_PronounsDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::requesting_the_pronoun_meanings, n, s, m);
}
// From here on, each printer is named qv_ifn_A_ followed by its id and Dbg. Where the name has
// "_it" in it, the id leaves that out: for example, A_taking_it_with passes taking_with.
int32_t qv_ifn_A_asking_for_helpDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::asking_for_help, n, s, m);
}
int32_t qv_ifn_A_saying_aboutDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::saying_about, n, s, m);
}
int32_t qv_ifn_A_cheatingDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::cheating, n, s, m);
}
int32_t qv_ifn_A_skippingDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::skipping, n, s, m);
}
// Automapping is a separate id from map_looking further down and from Look's looking.
int32_t qv_ifn_A_automappingDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::automapping, n, s, m);
}
int32_t qv_ifn_A_taking_it_withDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::taking_with, n, s, m);
}
// Spraying_with and spraying_badly below are separate ids.
int32_t qv_ifn_A_spraying_it_withDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::spraying_with, n, s, m);
}
int32_t qv_ifn_A_spraying_badlyDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::spraying_badly, n, s, m);
}
// Lying_down, crawling and standing_up are separate ids. So are standing_in and stepping_into
// further down.
int32_t qv_ifn_A_lying_downDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::lying_down, n, s, m);
}
int32_t qv_ifn_A_crawlingDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::crawling, n, s, m);
}
int32_t qv_ifn_A_standing_upDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::standing_up, n, s, m);
}
// Hiding_behind and hiding_under below are separate ids, each with its own printer.
int32_t qv_ifn_A_hiding_behindDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::hiding_behind, n, s, m);
}
int32_t qv_ifn_A_hiding_underDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::hiding_under, n, s, m);
}
int32_t qv_ifn_A_emergingDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::emerging, n, s, m);
}
// The four blaring printers pass four separate ids that differ only in the one-letter prefix, so
// each printer must keep its own letter.
int32_t qv_ifn_A_l_blaringDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::l_blaring, n, s, m);
}
int32_t qv_ifn_A_c_blaringDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::c_blaring, n, s, m);
}
int32_t qv_ifn_A_u_blaringDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::u_blaring, n, s, m);
}
int32_t qv_ifn_A_g_blaringDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::g_blaring, n, s, m);
}
int32_t qv_ifn_A_admiringDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::admiring, n, s, m);
}
int32_t qv_ifn_A_breathing_onDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::breathing_on, n, s, m);
}
// Exiting_from is separate from Exit's plain exiting.
int32_t qv_ifn_A_exiting_fromDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::exiting_from, n, s, m);
}
int32_t qv_ifn_A_followingDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::following, n, s, m);
}
int32_t qv_ifn_A_talking_toDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::talking_to, n, s, m);
}
// Photographing and photographing_none below are separate ids.
int32_t qv_ifn_A_photographingDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::photographing, n, s, m);
}
int32_t qv_ifn_A_photographing_noneDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::photographing_none, n, s, m);
}
// Map_looking is separate from both automapping and looking.
int32_t qv_ifn_A_map_lookingDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::map_looking, n, s, m);
}
int32_t qv_ifn_A_honkingDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::honking, n, s, m);
}
// Throwing_up and throwing_upp below are separate ids despite their near-identical names, so each
// printer must keep its own.
int32_t qv_ifn_A_throwing_upDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::throwing_up, n, s, m);
}
int32_t qv_ifn_A_throwing_uppDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::throwing_upp, n, s, m);
}
int32_t qv_ifn_A_stompingDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::stomping, n, s, m);
}
// Hitting_with and chewing_with are each reached only through these A_ printers.
int32_t qv_ifn_A_hitting_it_withDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::hitting_with, n, s, m);
}
int32_t qv_ifn_A_chewing_it_withDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::chewing_with, n, s, m);
}
int32_t qv_ifn_A_pettingDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::petting, n, s, m);
}
int32_t qv_ifn_A_frying_it_withDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::frying_with, n, s, m);
}
int32_t qv_ifn_A_emptyingDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::emptying, n, s, m);
}
// Throwing_over is separate from ThrowAt's throwing_at.
int32_t qv_ifn_A_throwing_it_overDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::throwing_over, n, s, m);
}
// Touching_with is separate from Touch's plain touching.
int32_t qv_ifn_A_touching_it_withDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::touching_with, n, s, m);
}
int32_t qv_ifn_A_stepping_intoDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::stepping_into, n, s, m);
}
int32_t qv_ifn_A_standing_inDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::standing_in, n, s, m);
}
int32_t qv_ifn_A_oilingDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::oiling, n, s, m);
}
int32_t qv_ifn_A_tearingDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::tearing, n, s, m);
}
int32_t qv_ifn_A_flashingDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::flashing, n, s, m);
}
int32_t qv_ifn_A_unzippingDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::unzipping, n, s, m);
}
int32_t qv_ifn_A_zippingDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::zipping, n, s, m);
}
int32_t qv_ifn_A_sleeping_in_the_tentDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::sleeping_in_the_tent, n, s, m);
}
// Cutting_with is separate from Cut's cutting and from shearing below.
int32_t qv_ifn_A_cutting_it_withDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::cutting_with, n, s, m);
}
int32_t qv_ifn_A_shearingDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::shearing, n, s, m);
}
int32_t qv_ifn_A_scaringDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::scaring, n, s, m);
}
// Locking and unlocking here are separate from Lock's locking_with and Unlock's unlocking_with.
int32_t qv_ifn_A_lockingDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::locking, n, s, m);
}
int32_t qv_ifn_A_unlockingDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::unlocking, n, s, m);
}
int32_t qv_ifn_A_patching_it_withDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::patching_with, n, s, m);
}
// Drinking_with is separate from Drink's drinking.
int32_t qv_ifn_A_drinking_it_withDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::drinking_with, n, s, m);
}
// Washing_with and plain washing below are separate ids.
int32_t qv_ifn_A_washing_it_withDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::washing_with, n, s, m);
}
int32_t qv_ifn_A_washingDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::washing, n, s, m);
}
// Blowing and blowing_at below are separate ids.
int32_t qv_ifn_A_blowingDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::blowing, n, s, m);
}
int32_t qv_ifn_A_blowing_it_atDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::blowing_at, n, s, m);
}
// Driving and riding below are separate ids.
int32_t qv_ifn_A_drivingDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::driving, n, s, m);
}
int32_t qv_ifn_A_ridingDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::riding, n, s, m);
}
// Hanging_on drops the "_it" of the printer name, like the other "it" printers.
int32_t qv_ifn_A_hanging_it_onDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::hanging_on, n, s, m);
}
int32_t qv_ifn_A_xyingDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::xying, n, s, m);
}
int32_t qv_ifn_A_titlingDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::titling, n, s, m);
}
// Combining_with is the last printer in this file and follows the same rule of dropping "_it" from
// the name.
int32_t qv_ifn_A_combining_it_withDbg(qv_process* proc, int32_t n, int32_t s, int32_t m) {
    return say_action(proc, qv_action::combining_with, n, s, m);
}
