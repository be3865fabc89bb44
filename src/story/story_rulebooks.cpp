// The routines of the story's rulebooks and the group walker they share.
#include "story/story_rulebooks.h"

#include "qv_names.h"
#include "qv_routines.h"
#include "rules/rulebooks.h"
#include "runtime/dispatch.h"
#include "runtime/memory.h"

namespace {

// The default rule caller: runs the rule's function by id with no arguments and hands back its
// outcome code unchanged, for the walker to compare with QV_RULE_NO_DECISION.
int32_t call_rule(qv_process* proc, int32_t rule) { return qv_call_0(proc, rule); }

// The Instead rulebook: 297 groups, 409 rules.
const qv_rule_group kInsteadGroups[] = {
    {8, {4603, 4604, 4546, 4544, 4353, 4178, 4345, 4349, 4562, 4117, 4128}},
    {108, {4253}},
    {84, {4104, 4105, 4106, 4107, 4108}},
    {5, {4444, 4459}},
    {51, {4437, 4449, 4436, 4448, 4292, 4291}},
    {13, {4592}},
    {104, {4185, 4186}},
    {38, {4351}},
    {36, {4414}},
    {23, {4453}},
    {2, {4462, 4463, 4498}},
    {39, {4539}},
    {104, {4187}},
    {2, {4464}},
    {13, {4593}},
    {2, {4499}},
    {39, {4540}},
    {13, {4180}},
    {21, {4210}},
    {51, {4300}},
    {115, {4322}},
    {2, {4402}},
    {132, {4530}},
    {101, {4145}},
    {13, {4244}},
    {2, {4249, 4250}},
    {51, {4299}},
    {115, {4323}},
    {8, {4327}},
    {2, {4335}},
    {21, {4344}},
    {39, {4378}},
    {101, {4381, 4382, 4383}},
    {7, {4391}},
    {2, {4403, 4405}},
    {24, {4440, 4455}},
    {21, {4472}},
    {131, {4514, 4515, 4516}},
    {132, {4529}},
    {13, {4535, 4536}},
    {100, {4537}},
    {9, {4552}},
    {2, {4580}},
    {101, {4151}},
    {QV_EVERY_ACTION, {4252}},
    {QV_EVERY_ACTION, {4246}},
    {QV_EVERY_ACTION, {4245}},
    {89, {4122}},
    {101, {4406}},
    {9, {4123}},
    {108, {4226, 4228}},
    {123, {4451, 4294}},
    {84, {4077, 4087}},
    {6, {4146, 4147, 4150}},
    {53, {4201, 4202}},
    {5, {4203, 4204}},
    {6, {4218}},
    {5, {4219}},
    {53, {4220}},
    {109, {4230, 4231}},
    {6, {4247, 4251}},
    {111, {4263, 4264, 4265, 4266, 4267}},
    {123, {4287, 4288}},
    {25, {4297, 4298}},
    {123, {4301}},
    {5, {4302, 4303, 4304, 4305, 4309}},
    {6, {4319}},
    {83, {4325}},
    {5, {4326}},
    {28, {4338, 4340, 4341, 4342}},
    {84, {4354, 4355, 4356, 4357, 4358}},
    {6, {4372}},
    {83, {4392}},
    {6, {4393}},
    {18, {4394, 4395}},
    {25, {4399, 4401}},
    {108, {4404}},
    {25, {4410}},
    {5, {4412}},
    {123, {4438}},
    {5, {4441}},
    {136, {4442}},
    {123, {4452}},
    {5, {4456}},
    {136, {4457}},
    {6, {4473}},
    {17, {4479}},
    {128, {4489}},
    {6, {4490}},
    {5, {4491}},
    {6, {4509, 4511, 4520, 4521, 4522, 4523, 4526, 4528}},
    {5, {4532}},
    {28, {4548}},
    {25, {4549}},
    {5, {4578}},
    {84, {4582}},
    {6, {4601}},
    {139, {4614, 4615}},
    {84, {4078}},
    {5, {4217}},
    {113, {4281}},
    {6, {4533}},
    {5, {4573, 4579, 4310}},
    {84, {4080, 4081}},
    {113, {4283}},
    {6, {4607, 4606, 4270}},
    {111, {4380}},
    {6, {4460}},
    {129, {4508}},
    {6, {4519, 4577}},
    {136, {4583}},
    {5, {4584}},
    {6, {4597, 4598, 4599, 4600, 4613}},
    {111, {4268}},
    {84, {4079}},
    {123, {4433}},
    {6, {4062}},
    {5, {4063}},
    {83, {4274, 4314}},
    {114, {4315}},
    {28, {4343}},
    {25, {4492, 4494, 4493, 4495}},
    {83, {4065}},
    {28, {4337}},
    {25, {4470}},
    {130, {4517}},
    {133, {4524}},
    {6, {4068}},
    {133, {4531}},
    {QV_EVERY_ACTION, {4172}},
    {13, {4168}},
    {51, {4450}},
    {QV_EVERY_ACTION, {4167}},
    {51, {4293}},
    {13, {4471}},
    {85, {4085}},
    {2, {4135}},
    {4, {4148, 4149}},
    {101, {4153, 4155, 4157}},
    {48, {4164}},
    {101, {4179}},
    {27, {4188}},
    {100, {4189}},
    {7, {4193}},
    {101, {4194}},
    {23, {4205, 4206}},
    {36, {4208}},
    {38, {4209}},
    {2, {4222}},
    {39, {4223}},
    {29, {4224}},
    {36, {4233, 4234, 4235, 4236, 4237, 4238, 4239, 4240, 4241, 4242, 4243}},
    {21, {4248}},
    {13, {4254}},
    {29, {4255}},
    {7, {4257}},
    {22, {4271}},
    {49, {4272, 4273}},
    {29, {4275}},
    {2, {4277}},
    {29, {4278}},
    {112, {4280}},
    {51, {4286}},
    {124, {4289, 4290}},
    {22, {4295}},
    {21, {4296}},
    {2, {4306}},
    {101, {4307}},
    {2, {4312}},
    {36, {4313}},
    {22, {4316}},
    {9, {4321}},
    {116, {4324}},
    {38, {4328}},
    {2, {4332, 4334}},
    {4, {4336}},
    {39, {4350}},
    {38, {4352}},
    {48, {4362}},
    {21, {4364}},
    {118, {4366}},
    {2, {4367, 4388}},
    {21, {4389}},
    {7, {4390}},
    {2, {4396}},
    {22, {4397}},
    {21, {4398}},
    {100, {4409}},
    {7, {4413}},
    {29, {4415}},
    {36, {4419}},
    {2, {4420, 4429}},
    {4, {4430}},
    {125, {4446}},
    {39, {4461}},
    {2, {4466}},
    {7, {4467}},
    {2, {4468}},
    {7, {4469}},
    {9, {4475}},
    {22, {4476}},
    {126, {4478}},
    {127, {4481}},
    {22, {4482}},
    {51, {4483}},
    {29, {4484}},
    {7, {4486, 4496, 4497}},
    {15, {4500}},
    {14, {4501}},
    {54, {4502, 4504, 4505, 4506, 4507}},
    {39, {4518}},
    {29, {4538}},
    {100, {4545}},
    {29, {4547}},
    {101, {4550}},
    {2, {4557, 4560}},
    {9, {4561}},
    {23, {4566}},
    {24, {4567}},
    {2, {4568}},
    {135, {4571}},
    {2, {4572, 4575, 4576}},
    {51, {4585}},
    {13, {4591}},
    {2, {4594, 4596}},
    {36, {4605}},
    {QV_EVERY_ACTION, {4195}},
    {QV_EVERY_ACTION, {4411}},
    {QV_EVERY_ACTION, {4221}},
    {QV_EVERY_ACTION, {4256}},
    {QV_EVERY_ACTION, {4269}},
    {QV_EVERY_ACTION, {4276}},
    {QV_EVERY_ACTION, {4361}},
    {QV_EVERY_ACTION, {4379}},
    {QV_EVERY_ACTION, {4543}},
    {QV_EVERY_ACTION, {4556}},
    {QV_EVERY_ACTION, {4565}},
    {QV_EVERY_ACTION, {4595}},
    {89, {4126}},
    {2, {4586}},
    {4, {4620}},
    {21, {4069}},
    {22, {4070}},
    {29, {4109, 4110}},
    {2, {4064}},
    {4, {4067}},
    {21, {4071}},
    {22, {4072}},
    {24, {4073}},
    {85, {4084}},
    {90, {4132}},
    {7, {4161}},
    {36, {4418}},
    {7, {4160}},
    {36, {4417}},
    {90, {4131}},
    {96, {4163}},
    {97, {4165}},
    {101, {4174}},
    {110, {4232}},
    {117, {4359}},
    {119, {4386}},
    {120, {4421}},
    {121, {4423}},
    {137, {4590}},
    {80, {4058}},
    {134, {4554}},
    {102, {4407}},
    {10, {4124}},
    {89, {4127}},
    {91, {4130}},
    {89, {4134}},
    {62, {4427}},
    {122, {4428}},
    {62, {4431, 4432}},
    {54, {4503}},
    {134, {4555}},
    {87, {4563}},
    {86, {4564}},
    {78, {4056}},
    {79, {4057}},
    {81, {4059}},
    {82, {4060}},
    {85, {4083}},
    {87, {4118}},
    {92, {4152}},
    {93, {4154}},
    {94, {4156}},
    {95, {4158}},
    {98, {4166}},
    {102, {4175}},
    {103, {4182}},
    {105, {4196}},
    {106, {4197}},
    {52, {4198}},
    {107, {4199}},
    {138, {4602}},
};

// The Before rulebook: entering, wearing, photographing.
const qv_rule_group kBeforeGroups[] = {
    {9, {4211}},
    {23, {4329}},
    {101, {4177}},
};

// Every group here is tried for every action and holds one rule, so the walker runs these seven
// rules in table order, not id order, until one decides or the ending state changes.
const qv_rule_group kWhenPlayBeginsGroups[] = {
    {QV_EVERY_ACTION, {4053}}, {QV_EVERY_ACTION, {4111}}, {QV_EVERY_ACTION, {4121}}, {QV_EVERY_ACTION, {4136}},
    {QV_EVERY_ACTION, {4137}}, {QV_EVERY_ACTION, {4159}}, {QV_EVERY_ACTION, {4171}},
};

// Ten general rules, tried in the table's order (4143 runs before 4140); the walk stops at the
// first that returns anything other than no decision.
const qv_rule_group kEveryTurnGroups[] = {
    {QV_EVERY_ACTION, {4143}}, {QV_EVERY_ACTION, {4140}}, {QV_EVERY_ACTION, {4141}}, {QV_EVERY_ACTION, {4142}},
    {QV_EVERY_ACTION, {4551}}, {QV_EVERY_ACTION, {4408}}, {QV_EVERY_ACTION, {4119}}, {QV_EVERY_ACTION, {4133}},
    {QV_EVERY_ACTION, {4144}}, {QV_EVERY_ACTION, {4162}},
};

// Gives a table's start and writes its element count, taken from the array type so it always
// matches the initializer; count is written unconditionally, so it must point at writable storage.
template <int32_t N>
const qv_rule_group* table(const qv_rule_group (&groups)[N], int32_t* count) {
    *count = N;
    return groups;
}

// Runs a whole table through the walker with its length deduced from the array, using the default
// caller since none is passed.
template <int32_t N>
int32_t follow(qv_process* proc, int32_t no_break, const qv_rule_group (&groups)[N]) {
    return qv_follow_rule_groups(proc, no_break, groups, N);
}

}  // namespace

// Rules are tried group by group in table order; a group's rule ids are read up to the first 0 or
// QV_GROUP_RULES entries, whichever comes first.
int32_t qv_follow_rule_groups(qv_process* proc, int32_t no_break, const qv_rule_group* groups, int32_t count,
                              qv_rule_caller call) {
    // A null caller falls back to call_rule, so ordinary callers can leave the default argument.
    if (call == nullptr) call = call_rule;
    // The ending state is read once, before any rule runs; each later check compares against this
    // snapshot, so a rule that changes the ending halts the walk before the next rule.
    const int32_t ending = qv_read_variable(proc, qv_var::ending_state);
    // Turns false after the first rule call or the first skipped group; from then on each rule is
    // preceded by the ending check and the break test.
    bool first = true;
    for (int32_t g = 0; g < count; ++g) {
        const qv_rule_group& group = groups[g];
        // The action is read afresh for each group, so a rule that changes current_action affects
        // which later groups match.
        if (group.action != QV_EVERY_ACTION && qv_read_variable(proc, qv_var::current_action) != group.action) {
            // A skipped group costs one break test however many rules it holds, and never checks
            // the ending state. Example: in the Before table with current action 23, groups 0 and
            // 2 are skipped and group 1 runs 4329, giving three break tests in all.
            qv_rulebook_break_test(proc, no_break);
            // Clearing first here means even the first rule actually called, if it comes after a
            // skipped group, gets the ending check and break test.
            first = false;
            continue;
        }
        // The QV_GROUP_RULES bound stops a full twelve-rule group from being read past its array;
        // shorter groups stop at the 0 left by aggregate initialisation. A group whose first id is
        // 0 runs nothing and leaves first unchanged.
        for (int32_t i = 0; i < QV_GROUP_RULES && group.rules[i] != 0; ++i) {
            if (!first) {
                // Returns 0, as if no rule decided, even though the walk was cut short by an
                // earlier rule's change to the ending state.
                if (qv_read_variable(proc, qv_var::ending_state) != ending) return 0;
                qv_rulebook_break_test(proc, no_break);
            }
            first = false;
            const int32_t rule = group.rules[i];
            const int32_t code = call(proc, rule);
            // Any outcome other than no decision stops the walk at once, skipping the remaining
            // rules and groups.
            if (code != QV_RULE_NO_DECISION)
                return code == QV_RULE_DECIDED_INSIDE ? qv_read_variable(proc, qv_var::deciding_rule) : rule;
            // A rule that made no decision has its outcome cleared, so the next rule starts
            // without it.
            qv_clear_rule_outcome(proc);
        }
    }
    // Reached when every group was tried and none decided, or when count is 0, which calls nothing
    // and makes no break test.
    return 0;
}

// Each accessor exposes a table with its length, e.g. qv_before_groups sets count to 3 and
// qv_every_turn_groups to 10, ready to pass to qv_follow_rule_groups with a caller of one's own.
const qv_rule_group* qv_instead_groups(int32_t* count) { return table(kInsteadGroups, count); }
const qv_rule_group* qv_before_groups(int32_t* count) { return table(kBeforeGroups, count); }
const qv_rule_group* qv_when_play_begins_groups(int32_t* count) { return table(kWhenPlayBeginsGroups, count); }
const qv_rule_group* qv_every_turn_groups(int32_t* count) { return table(kEveryTurnGroups, count); }

// When play begins.
int32_t qv_ifn_call_U364(qv_process* proc, int32_t no_break) { return follow(proc, no_break, kWhenPlayBeginsGroups); }
// Every turn.
int32_t qv_ifn_call_U368(qv_process* proc, int32_t no_break) { return follow(proc, no_break, kEveryTurnGroups); }
// Before.
int32_t qv_ifn_call_U381(qv_process* proc, int32_t no_break) { return follow(proc, no_break, kBeforeGroups); }
// Instead.
int32_t qv_ifn_call_U382(qv_process* proc, int32_t no_break) { return follow(proc, no_break, kInsteadGroups); }
