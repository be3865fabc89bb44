// The bodies of the standard actions: each hands its check, carry-out and report
// rulebooks to GenericVerbSub, which runs them inside the specific action-processing
// rulebook; and the body of the mistake action.
#include "actions/actions_support.h"

namespace {

// The check rulebook of standard action a; carry out and report follow it.
constexpr int32_t check_rulebook(int32_t a) { return 128 + 3 * a; }

int32_t run_action(qv_process* proc, int32_t a) {
    return qv_fn_GenericVerbSub(proc, check_rulebook(a), check_rulebook(a) + 1, check_rulebook(a) + 2);
}

}  // namespace

#define QV_ACTION_BODY(body, action) \
    int32_t qv_ifn_##body(qv_process* proc) { return run_action(proc, action); }

QV_ACTION_BODY(InvSub, 1)  // taking inventory
QV_ACTION_BODY(TakeSub, 2)  // taking
QV_ACTION_BODY(RemoveSub, 3)  // removing it from
QV_ACTION_BODY(DropSub, 4)  // dropping
QV_ACTION_BODY(PutOnSub, 5)  // putting it on
QV_ACTION_BODY(InsertSub, 6)  // inserting it into
QV_ACTION_BODY(EatSub, 7)  // eating
QV_ACTION_BODY(GoSub, 8)  // going
QV_ACTION_BODY(EnterSub, 9)  // entering
QV_ACTION_BODY(ExitSub, 10)  // exiting
QV_ACTION_BODY(GetOffSub, 11)  // getting off
QV_ACTION_BODY(LookSub, 12)  // looking
QV_ACTION_BODY(ExamineSub, 13)  // examining
QV_ACTION_BODY(LookUnderSub, 14)  // looking under
QV_ACTION_BODY(SearchSub, 15)  // searching
QV_ACTION_BODY(ConsultSub, 16)  // consulting it about
QV_ACTION_BODY(LockSub, 17)  // locking it with
QV_ACTION_BODY(UnlockSub, 18)  // unlocking it with
QV_ACTION_BODY(SwitchOnSub, 19)  // switching on
QV_ACTION_BODY(SwitchOffSub, 20)  // switching off
QV_ACTION_BODY(OpenSub, 21)  // opening
QV_ACTION_BODY(CloseSub, 22)  // closing
QV_ACTION_BODY(WearSub, 23)  // wearing
QV_ACTION_BODY(DisrobeSub, 24)  // taking off
QV_ACTION_BODY(GiveSub, 25)  // giving it to
QV_ACTION_BODY(ShowSub, 26)  // showing it to
QV_ACTION_BODY(WakeOtherSub, 27)  // waking
QV_ACTION_BODY(ThrowAtSub, 28)  // throwing it at
QV_ACTION_BODY(AttackSub, 29)  // attacking
QV_ACTION_BODY(KissSub, 30)  // kissing
QV_ACTION_BODY(AnswerSub, 31)  // answering it that
QV_ACTION_BODY(TellSub, 32)  // telling it about
QV_ACTION_BODY(AskSub, 33)  // asking it about
QV_ACTION_BODY(AskForSub, 34)  // asking it for
QV_ACTION_BODY(WaitSub, 35)  // waiting
QV_ACTION_BODY(TouchSub, 36)  // touching
QV_ACTION_BODY(WaveSub, 37)  // waving
QV_ACTION_BODY(PullSub, 38)  // pulling
QV_ACTION_BODY(PushSub, 39)  // pushing
QV_ACTION_BODY(TurnSub, 40)  // turning
QV_ACTION_BODY(PushDirSub, 41)  // pushing it to
QV_ACTION_BODY(SqueezeSub, 42)  // squeezing
QV_ACTION_BODY(YesSub, 43)  // saying yes
QV_ACTION_BODY(NoSub, 44)  // saying no
QV_ACTION_BODY(BurnSub, 45)  // burning
QV_ACTION_BODY(WakeSub, 46)  // waking up
QV_ACTION_BODY(ThinkSub, 47)  // thinking
QV_ACTION_BODY(SmellSub, 48)  // smelling
QV_ACTION_BODY(ListenSub, 49)  // listening to
QV_ACTION_BODY(TasteSub, 50)  // tasting
QV_ACTION_BODY(CutSub, 51)  // cutting
QV_ACTION_BODY(JumpSub, 52)  // jumping
QV_ACTION_BODY(TieSub, 53)  // tying it to
QV_ACTION_BODY(DrinkSub, 54)  // drinking
QV_ACTION_BODY(SorrySub, 55)  // saying sorry
QV_ACTION_BODY(SwingSub, 56)  // swinging
QV_ACTION_BODY(RubSub, 57)  // rubbing
QV_ACTION_BODY(SetToSub, 58)  // setting it to
QV_ACTION_BODY(WaveHandsSub, 59)  // waving hands
QV_ACTION_BODY(BuySub, 60)  // buying
QV_ACTION_BODY(ClimbSub, 61)  // climbing
QV_ACTION_BODY(SleepSub, 62)  // sleeping
QV_ACTION_BODY(QuitSub, 63)  // quitting the game
QV_ACTION_BODY(SaveSub, 64)  // saving the game
QV_ACTION_BODY(RestoreSub, 65)  // restoring the game
QV_ACTION_BODY(RestartSub, 66)  // restarting the game
QV_ACTION_BODY(VerifySub, 67)  // verifying the story file
QV_ACTION_BODY(ScriptOnSub, 68)  // switching the story transcript on
QV_ACTION_BODY(ScriptOffSub, 69)  // switching the story transcript off
QV_ACTION_BODY(VersionSub, 70)  // requesting the story file version
QV_ACTION_BODY(ScoreSub, 71)  // requesting the score
QV_ACTION_BODY(LMode3Sub, 72)  // preferring abbreviated room descriptions
QV_ACTION_BODY(LMode2Sub, 73)  // preferring unabbreviated room descriptions
QV_ACTION_BODY(LMode1Sub, 74)  // preferring sometimes abbreviated room descriptions
QV_ACTION_BODY(NotifyOnSub, 75)  // switching score notification on
QV_ACTION_BODY(NotifyOffSub, 76)  // switching score notification off
QV_ACTION_BODY(PronounsSub, 77)  // requesting the pronoun meanings
#undef QV_ACTION_BODY

int32_t qv_ifn_MistakeActionSub(qv_process* proc) {
    qv_print_C_string(proc, "I didn't understand that sentence.");
    qv_print_char(proc, 10);
    return 1;
}
