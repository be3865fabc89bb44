// The After rulebook: the story's rules that follow an action once it has been
// carried out. Each rule belongs to one action and is called only for that action.
#include "qv_names.h"
#include "qv_routines.h"
#include "runtime/dispatch.h"
#include "runtime/memory.h"

namespace {

struct qv_after_slot {
    int32_t action;
    int32_t rule;
};

// The rules in the order in which the rulebook tries them.
constexpr qv_after_slot kAfterRules[] = {
    {84, 4089},  // After spraying the first webcam with the paint while the player has the paint for the first time
    {84, 4092},  // After spraying the second webcam with the paint while the player has the paint for the first time
    {84, 4095},  // After spraying the third webcam with the paint while the player has the paint for the first time
    {84, 4098},  // After spraying the fourth webcam with the paint while the player has the paint for the first time
    {84, 4101},  // After spraying the fifth webcam with the paint while the player has the paint for the first time
    {18, 4474},  // After unlocking the grate with the key when the player has the key for the first time
    {6, 4373},  // After inserting the ranger into the outhouse for the first time
    {84, 4261},  // After spraying the aviator sunglasses with paint when the player has the paint
    {21, 4183},  // After opening the car for the first time
    {2, 4200},  // After taking the patch of moss for the first time
    {39, 4369},  // After pushing the button for the first time
    {39, 4370},  // After pushing the button for the second time
    {13, 4330},  // After examining the unicorn at least three times
    {39, 4371},  // After pushing the button for at least the third time
    {13, 4587},  // After examining the highway photo at least three times
    {13, 4588},  // After examining the shaman photo at least three times
    {13, 4589},  // After examining the hunting photo for at least three times
    {39, 4377},  // After pushing the outhouse while the ranger is not in the outhouse
    {40, 4384},  // After turning the reflector while the angle of the reflector is not right
    {40, 4385},  // After turning the reflector while the angle of the reflector is not left
    {9, 4213},  // After entering the gondola while the gondola is mobile and the gondola is in the trailhead
    {9, 4214},  // After entering the gondola while the gondola is mobile and the gondola is in the summit
    {23, 4317},  // After wearing the spiked boots while the oil is uncounted
    {24, 4318},  // After taking off the spiked boots while the oil is uncounted
    {21, 4331},  // After opening the unicorn while the goat is in the unicorn
    {22, 4374},  // After closing the outhouse while the ranger is in the outhouse
    {39, 4375},  // After pushing the outhouse while the ranger is in the outhouse
    {13, 4400},  // After examining the flying squirrel while the player holds the flying squirrel
    {9, 4553},  // After entering the car while Woolgrim Senior is in the car
    {40, 4558},  // After turning the wheel while the pump is flowing-down
    {40, 4559},  // After turning the wheel while the pump is flowing-up
    {89, 4125},  // After hiding behind a shielded thing while the player is seen
    {8, 4215},  // After going to the trailhead
    {8, 4216},  // After going to the summit
    {5, 4212},  // After putting the gear on the chain
    {5, 4308},  // After putting the second map on the first map
    {5, 4443},  // After putting the dummy on the pole
    {5, 4458},  // After putting the dummy on the pole
    {6, 4510},  // After inserting the leaves into the barrel
    {6, 4527},  // After inserting the frog into the straw
    {6, 4534},  // After inserting the frog into the straw
    {5, 4574},  // After putting the cellophane on the lightbulb
    {6, 4608},  // After inserting the ranger into the plane
    {6, 4609},  // After inserting the ranger into the tent
    {6, 4610},  // After inserting the ranger into the barrel
    {6, 4611},  // After inserting the ranger into the dam
    {6, 4612},  // After inserting the ranger into the unicorn
    {5, 4617},  // After putting an animal on a supporter
    {5, 4616},  // After putting a person on a supporter
    {23, 4192},  // After wearing the uncounted uniform
    {2, 4190},  // After taking the ranger
    {2, 4191},  // After taking the uniform
    {23, 4207},  // After wearing the ghillie suit
    {2, 4258},  // After taking the crash test dummy
    {23, 4259},  // After wearing the aviator sunglasses
    {24, 4260},  // After taking off the aviator sunglasses
    {2, 4284},  // After taking the sheep
    {23, 4285},  // After wearing the wool
    {2, 4333},  // After taking the goat
    {23, 4425},  // After wearing the slippers
    {24, 4426},  // After taking off the slippers
    {23, 4439},  // After wearing the woven hat
    {23, 4454},  // After wearing the woven hat
    {21, 4485},  // After opening the pie
    {2, 4487},  // After taking the chocolate filling
    {2, 4569},  // After taking the gear
    {86, 4112},  // After lying down when the posture of the player is upright
    {86, 4113},  // After lying down when the posture of the player is prone
    {88, 4114},  // After standing up when the posture of the player is prone
    {88, 4115},  // After standing up when the posture of the player is upright
    {91, 4129},  // After emerging while the concealment of the player is unseen
};

constexpr int32_t kNoRulebookBreaks = 8;
constexpr int32_t kDecidedInside = 2;

}  // namespace

int32_t qv_ifn_call_U385(qv_process* proc, int32_t forbid_breaks) {
    const int32_t ending = qv_read_variable(proc, qv_var::ending_state);
    bool first = true;
    for (const qv_after_slot& slot : kAfterRules) {
        if (!first && qv_read_variable(proc, qv_var::paragraph_printed) != 0 && forbid_breaks == 0 &&
            (qv_read_variable(proc, qv_var::paragraph_flags) & kNoRulebookBreaks) == 0) {
            qv_fn_DivideParagraphPoint(proc);
        }
        const bool later = !first;
        first = false;
        if (qv_read_variable(proc, qv_var::current_action) != slot.action) continue;
        if (later && qv_read_variable(proc, qv_var::ending_state) != ending) return 0;
        const int32_t code = qv_call_0(proc, slot.rule);
        if (code != 0) return code == kDecidedInside ? qv_read_variable(proc, qv_var::deciding_rule) : slot.rule;
        qv_write_word(proc, qv_addr::latest_rule_result, 0, 0);
    }
    return 0;
}
