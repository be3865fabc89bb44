// The rulebook runners of the check, carry-out and report rulebooks of the standard
// actions 1 to 71: each calls its member rules in their fixed order and reports the
// rule that decided. A runner tests nothing about the action itself; the rules do.
#include "actions/rulebook_runners.h"

#include "actions/actions_support.h"

namespace qv_actions {

int32_t run_rulebook(qv_process* proc, int32_t no_break, const int32_t* rules, int32_t n, runner_shape shape) {
    if (shape != runner_shape::several) {
        const int32_t rule = rules[0];
        if (shape == runner_shape::traced && var(proc, qv_var::rule_tracing_level) != 0)
            qv_call_3(proc, qv_id_DB_Rule, rule, 0, 0);
        const int32_t result = qv_call_0(proc, rule);
        if (result == 0) {
            clear_outcome(proc);
            return 0;
        }
        return result == 2 ? var(proc, qv_var::deciding_rule) : rule;
    }
    const int32_t ending = var(proc, qv_var::ending_state);
    for (int32_t i = 0; i < n; ++i) {
        const int32_t result = qv_call_0(proc, rules[i]);
        if (result != 0) return result == 2 ? var(proc, qv_var::deciding_rule) : rules[i];
        clear_outcome(proc);
        if (i == n - 1) break;
        if (var(proc, qv_var::ending_state) != ending) return 0;
        if (var(proc, qv_var::paragraph_printed) != 0) qv_call_1(proc, qv_id_RulebookParBreak, no_break);
    }
    return 0;
}

}  // namespace qv_actions

using namespace qv_actions;

namespace {

template <size_t N>
int32_t run(qv_process* proc, int32_t no_break, const int32_t (&rules)[N], runner_shape shape) {
    return run_rulebook(proc, no_break, rules, static_cast<int32_t>(N), shape);
}

}  // namespace


// The carry out taking inventory rulebook (132).
int32_t qv_ifn_call_U485(qv_process* proc, int32_t no_break) {
    static constexpr int32_t rules[] = {
        qv_id_call_U1094,  // print empty inventory rule
        qv_id_call_U1097,  // print standard inventory rule
    };
    return run(proc, no_break, rules, runner_shape::several);
}

// The report taking inventory rulebook (133).
int32_t qv_ifn_call_U486(qv_process* proc, int32_t no_break) {
    static constexpr int32_t rules[] = {
        qv_id_call_U1100,  // report other people taking inventory rule
    };
    return run(proc, no_break, rules, runner_shape::single);
}

// The check taking rulebook (134).
int32_t qv_ifn_call_U487(qv_process* proc, int32_t no_break) {
    static constexpr int32_t rules[] = {
        qv_id_call_U1103,  // can't take yourself rule
        qv_id_call_U1106,  // can't take other people rule
        qv_id_call_U1109,  // can't take component parts rule
        qv_id_call_U1112,  // can't take people's possessions rule
        qv_id_call_U1115,  // can't take items out of play rule
        qv_id_call_U1118,  // can't take what you're inside rule
        qv_id_call_U1121,  // can't take what's already taken rule
        qv_id_call_U1124,  // can't take scenery rule
        qv_id_call_U1127,  // can only take things rule
        qv_id_call_U1130,  // can't take what's fixed in place rule
        qv_id_call_U1133,  // use player's holdall to avoid exceeding carrying capacity rule
        qv_id_call_U1139,  // can't exceed carrying capacity rule
    };
    return run(proc, no_break, rules, runner_shape::several);
}

// The carry out taking rulebook (135).
int32_t qv_ifn_call_U488(qv_process* proc, int32_t no_break) {
    static constexpr int32_t rules[] = {
        qv_id_call_U1143,  // standard taking rule
    };
    return run(proc, no_break, rules, runner_shape::single);
}

// The report taking rulebook (136).
int32_t qv_ifn_call_U489(qv_process* proc, int32_t no_break) {
    static constexpr int32_t rules[] = {
        qv_id_call_U1144,  // standard report taking rule
    };
    return run(proc, no_break, rules, runner_shape::single);
}

// The check removing it from rulebook (137).
int32_t qv_ifn_call_U490(qv_process* proc, int32_t no_break) {
    static constexpr int32_t rules[] = {
        qv_id_call_U1109,  // can't take component parts rule
        qv_id_call_U1149,  // can't remove what's not inside rule
        qv_id_call_U1152,  // can't remove from people rule
        qv_id_call_U1155,  // convert remove to take rule
    };
    return run(proc, no_break, rules, runner_shape::several);
}

// The check dropping rulebook (140).
int32_t qv_ifn_call_U493(qv_process* proc, int32_t no_break) {
    static constexpr int32_t rules[] = {
        qv_id_call_U1159,  // can't drop body parts rule
        qv_id_call_U1156,  // can't drop yourself rule
        qv_id_call_U1162,  // can't drop what's already dropped rule
        qv_id_call_U1165,  // can't drop what's not held rule
        qv_id_call_U1168,  // can't drop clothes being worn rule
        qv_id_call_U1171,  // can't drop if this exceeds carrying capacity rule
    };
    return run(proc, no_break, rules, runner_shape::several);
}

// The carry out dropping rulebook (141).
int32_t qv_ifn_call_U494(qv_process* proc, int32_t no_break) {
    static constexpr int32_t rules[] = {
        qv_id_call_U1178,  // standard dropping rule
    };
    return run(proc, no_break, rules, runner_shape::single);
}

// The report dropping rulebook (142).
int32_t qv_ifn_call_U495(qv_process* proc, int32_t no_break) {
    static constexpr int32_t rules[] = {
        qv_id_call_U1179,  // standard report dropping rule
    };
    return run(proc, no_break, rules, runner_shape::single);
}

// The check putting it on rulebook (143).
int32_t qv_ifn_call_U496(qv_process* proc, int32_t no_break) {
    static constexpr int32_t rules[] = {
        qv_id_call_U1184,  // convert put to drop where possible rule
        qv_id_call_U1185,  // can't put what's not held rule
        qv_id_call_U1186,  // can't put something on itself rule
        qv_id_call_U1189,  // can't put onto what's not a supporter rule
        qv_id_call_U1192,  // can't put clothes being worn rule
        qv_id_call_U1195,  // can't put if this exceeds carrying capacity rule
    };
    return run(proc, no_break, rules, runner_shape::several);
}

// The carry out putting it on rulebook (144).
int32_t qv_ifn_call_U497(qv_process* proc, int32_t no_break) {
    static constexpr int32_t rules[] = {
        qv_id_call_U1199,  // standard putting rule
    };
    return run(proc, no_break, rules, runner_shape::single);
}

// The report putting it on rulebook (145).
int32_t qv_ifn_call_U498(qv_process* proc, int32_t no_break) {
    static constexpr int32_t rules[] = {
        qv_id_call_U1200,  // concise report putting rule
        qv_id_call_U1203,  // standard report putting rule
    };
    return run(proc, no_break, rules, runner_shape::several);
}

// The check inserting it into rulebook (146).
int32_t qv_ifn_call_U499(qv_process* proc, int32_t no_break) {
    static constexpr int32_t rules[] = {
        qv_id_call_U1206,  // convert insert to drop where possible rule
        qv_id_call_U1207,  // can't insert what's already inserted rule
        qv_id_call_U1210,  // can't insert something into itself rule
        qv_id_call_U1213,  // can't insert what's not held rule
        qv_id_call_U1214,  // can't insert into closed containers rule
        qv_id_call_U1217,  // can't insert into what's not a container rule
        qv_id_call_U1220,  // can't insert clothes being worn rule
        qv_id_call_U1223,  // can't insert if this exceeds carrying capacity rule
    };
    return run(proc, no_break, rules, runner_shape::several);
}

// The carry out inserting it into rulebook (147).
int32_t qv_ifn_call_U500(qv_process* proc, int32_t no_break) {
    static constexpr int32_t rules[] = {
        qv_id_call_U1227,  // standard inserting rule
    };
    return run(proc, no_break, rules, runner_shape::single);
}

// The report inserting it into rulebook (148).
int32_t qv_ifn_call_U501(qv_process* proc, int32_t no_break) {
    static constexpr int32_t rules[] = {
        qv_id_call_U1228,  // concise report inserting rule
        qv_id_call_U1231,  // standard report inserting rule
    };
    return run(proc, no_break, rules, runner_shape::several);
}

// The check eating rulebook (149).
int32_t qv_ifn_call_U502(qv_process* proc, int32_t no_break) {
    static constexpr int32_t rules[] = {
        qv_id_call_U1234,  // can't eat unless edible rule
        qv_id_call_U1237,  // can't eat clothing without removing it first rule
        qv_id_call_U1240,  // can't eat other people's food rule
        qv_id_call_U1244,  // can't eat portable food without carrying it rule
    };
    return run(proc, no_break, rules, runner_shape::several);
}

// The carry out eating rulebook (150).
int32_t qv_ifn_call_U503(qv_process* proc, int32_t no_break) {
    static constexpr int32_t rules[] = {
        qv_id_call_U1245,  // standard eating rule
    };
    return run(proc, no_break, rules, runner_shape::single);
}

// The report eating rulebook (151).
int32_t qv_ifn_call_U504(qv_process* proc, int32_t no_break) {
    static constexpr int32_t rules[] = {
        qv_id_call_U1246,  // standard report eating rule
    };
    return run(proc, no_break, rules, runner_shape::single);
}

// The check going rulebook (152).
int32_t qv_ifn_call_U505(qv_process* proc, int32_t no_break) {
    static constexpr int32_t rules[] = {
        qv_id_call_U1252,  // stand up before going rule
        qv_id_call_U1255,  // can't travel in what's not a vehicle rule
        qv_id_call_U1260,  // can't go through undescribed doors rule
        qv_id_call_U1263,  // can't go through closed doors rule
        qv_id_call_U1266,  // determine map connection rule
        qv_id_call_U1267,  // can't go that way rule
    };
    return run(proc, no_break, rules, runner_shape::several);
}

// The carry out going rulebook (153).
int32_t qv_ifn_call_U506(qv_process* proc, int32_t no_break) {
    static constexpr int32_t rules[] = {
        qv_id_call_U1272,  // move player and vehicle rule
        qv_id_call_U1273,  // move floating objects rule
        qv_id_call_U1274,  // check light in new location rule
    };
    return run(proc, no_break, rules, runner_shape::several);
}

// The report going rulebook (154).
int32_t qv_ifn_call_U507(qv_process* proc, int32_t no_break) {
    static constexpr int32_t rules[] = {
        qv_id_call_U1275,  // describe room gone into rule
    };
    return run(proc, no_break, rules, runner_shape::single);
}

// The check entering rulebook (155).
int32_t qv_ifn_call_U509(qv_process* proc, int32_t no_break) {
    static constexpr int32_t rules[] = {
        qv_id_call_U1316,  // convert enter door into go rule
        qv_id_call_U1317,  // convert enter compass direction into go rule
        qv_id_call_U1318,  // can't enter what's already entered rule
        qv_id_call_U1323,  // can't enter what's not enterable rule
        qv_id_call_U1332,  // can't enter closed containers rule
        qv_id_call_U1335,  // can't enter if this exceeds carrying capacity rule
        qv_id_call_U1342,  // can't enter something carried rule
        qv_id_call_U1345,  // implicitly pass through other barriers rule
    };
    return run(proc, no_break, rules, runner_shape::several);
}

// The carry out entering rulebook (156).
int32_t qv_ifn_call_U510(qv_process* proc, int32_t no_break) {
    static constexpr int32_t rules[] = {
        qv_id_call_U1356,  // standard entering rule
    };
    return run(proc, no_break, rules, runner_shape::single);
}

// The report entering rulebook (157).
int32_t qv_ifn_call_U511(qv_process* proc, int32_t no_break) {
    static constexpr int32_t rules[] = {
        qv_id_call_U1357,  // standard report entering rule
        qv_id_call_U1366,  // describe contents entered into rule
    };
    return run(proc, no_break, rules, runner_shape::several);
}

// The check exiting rulebook (158).
int32_t qv_ifn_call_U512(qv_process* proc, int32_t no_break) {
    static constexpr int32_t rules[] = {
        qv_id_call_U1368,  // convert exit into go out rule
        qv_id_call_U1369,  // can't exit when not inside anything rule
        qv_id_call_U1372,  // can't exit closed containers rule
        qv_id_call_U1375,  // convert exit into get off rule
    };
    return run(proc, no_break, rules, runner_shape::several);
}

// The carry out exiting rulebook (159).
int32_t qv_ifn_call_U513(qv_process* proc, int32_t no_break) {
    static constexpr int32_t rules[] = {
        qv_id_call_U1376,  // standard exiting rule
    };
    return run(proc, no_break, rules, runner_shape::single);
}

// The report exiting rulebook (160).
int32_t qv_ifn_call_U514(qv_process* proc, int32_t no_break) {
    static constexpr int32_t rules[] = {
        qv_id_call_U1377,  // standard report exiting rule
        qv_id_call_U1384,  // describe room emerged into rule
    };
    return run(proc, no_break, rules, runner_shape::several);
}

// The check getting off rulebook (161).
int32_t qv_ifn_call_U516(qv_process* proc, int32_t no_break) {
    static constexpr int32_t rules[] = {
        qv_id_call_U1385,  // can't get off things rule
    };
    return run(proc, no_break, rules, runner_shape::single);
}

// The carry out getting off rulebook (162).
int32_t qv_ifn_call_U517(qv_process* proc, int32_t no_break) {
    static constexpr int32_t rules[] = {
        qv_id_call_U1388,  // standard getting off rule
    };
    return run(proc, no_break, rules, runner_shape::single);
}

// The report getting off rulebook (163).
int32_t qv_ifn_call_U518(qv_process* proc, int32_t no_break) {
    static constexpr int32_t rules[] = {
        qv_id_call_U1389,  // standard report getting off rule
        qv_id_call_U1392,  // describe room stood up into rule
    };
    return run(proc, no_break, rules, runner_shape::several);
}

// The carry out looking rulebook (165).
int32_t qv_ifn_call_U520(qv_process* proc, int32_t no_break) {
    static constexpr int32_t rules[] = {
        qv_id_call_U1394,  // declare everything unmentioned rule
        qv_id_call_U1396,  // room description heading rule
        qv_id_call_U1403,  // room description body text rule
        qv_id_call_U1406,  // room description paragraphs about objects rule
        qv_id_call_U1407,  // check new arrival rule
    };
    return run(proc, no_break, rules, runner_shape::several);
}

// The report looking rulebook (166).
int32_t qv_ifn_call_U521(qv_process* proc, int32_t no_break) {
    static constexpr int32_t rules[] = {
        qv_id_call_U1408,  // other people looking rule
    };
    return run(proc, no_break, rules, runner_shape::single);
}

// The carry out examining rulebook (168).
int32_t qv_ifn_call_U524(qv_process* proc, int32_t no_break) {
    static constexpr int32_t rules[] = {
        qv_id_call_U2426,  // Carry out examining a thing
        qv_id_call_U1411,  // standard examining rule
        qv_id_call_U1412,  // examine directions rule
        qv_id_call_U1415,  // examine containers rule
        qv_id_call_U1422,  // examine supporters rule
        qv_id_call_U1427,  // examine devices rule
        qv_id_call_U1430,  // examine undescribed things rule
    };
    return run(proc, no_break, rules, runner_shape::several);
}

// The report examining rulebook (169).
int32_t qv_ifn_call_U525(qv_process* proc, int32_t no_break) {
    static constexpr int32_t rules[] = {
        qv_id_call_U1433,  // report other people examining rule
    };
    return run(proc, no_break, rules, runner_shape::single);
}

// The carry out looking under rulebook (171).
int32_t qv_ifn_call_U528(qv_process* proc, int32_t no_break) {
    static constexpr int32_t rules[] = {
        qv_id_call_U1436,  // standard looking under rule
    };
    return run(proc, no_break, rules, runner_shape::single);
}

// The report looking under rulebook (172).
int32_t qv_ifn_call_U529(qv_process* proc, int32_t no_break) {
    static constexpr int32_t rules[] = {
        qv_id_call_U1439,  // report other people looking under rule
    };
    return run(proc, no_break, rules, runner_shape::single);
}

// The check searching rulebook (173).
int32_t qv_ifn_call_U530(qv_process* proc, int32_t no_break) {
    static constexpr int32_t rules[] = {
        qv_id_call_U1442,  // can't search unless container or supporter rule
        qv_id_call_U1445,  // can't search closed opaque containers rule
    };
    return run(proc, no_break, rules, runner_shape::several);
}

// The report searching rulebook (175).
int32_t qv_ifn_call_U532(qv_process* proc, int32_t no_break) {
    static constexpr int32_t rules[] = {
        qv_id_call_U1448,  // standard search containers rule
        qv_id_call_U1454,  // standard search supporters rule
        qv_id_call_U1460,  // report other people searching rule
    };
    return run(proc, no_break, rules, runner_shape::several);
}

// The report consulting it about rulebook (178).
int32_t qv_ifn_call_U535(qv_process* proc, int32_t no_break) {
    static constexpr int32_t rules[] = {
        qv_id_call_U1463,  // block consulting rule
    };
    return run(proc, no_break, rules, runner_shape::single);
}

// The check locking it with rulebook (179).
int32_t qv_ifn_call_U536(qv_process* proc, int32_t no_break) {
    static constexpr int32_t rules[] = {
        qv_id_call_U1468,  // can't lock without a lock rule
        qv_id_call_U1471,  // can't lock what's already locked rule
        qv_id_call_U1474,  // can't lock what's open rule
        qv_id_call_U1477,  // can't lock without the correct key rule
    };
    return run(proc, no_break, rules, runner_shape::several);
}

// The carry out locking it with rulebook (180).
int32_t qv_ifn_call_U537(qv_process* proc, int32_t no_break) {
    static constexpr int32_t rules[] = {
        qv_id_call_U1480,  // standard locking rule
    };
    return run(proc, no_break, rules, runner_shape::single);
}

// The report locking it with rulebook (181).
int32_t qv_ifn_call_U538(qv_process* proc, int32_t no_break) {
    static constexpr int32_t rules[] = {
        qv_id_call_U1481,  // standard report locking rule
    };
    return run(proc, no_break, rules, runner_shape::single);
}

// The check unlocking it with rulebook (182).
int32_t qv_ifn_call_U539(qv_process* proc, int32_t no_break) {
    static constexpr int32_t rules[] = {
        qv_id_call_U1486,  // can't unlock without a lock rule
        qv_id_call_U1489,  // can't unlock what's already unlocked rule
        qv_id_call_U1492,  // can't unlock without the correct key rule
    };
    return run(proc, no_break, rules, runner_shape::several);
}

// The carry out unlocking it with rulebook (183).
int32_t qv_ifn_call_U540(qv_process* proc, int32_t no_break) {
    static constexpr int32_t rules[] = {
        qv_id_call_U1495,  // standard unlocking rule
    };
    return run(proc, no_break, rules, runner_shape::single);
}

// The report unlocking it with rulebook (184).
int32_t qv_ifn_call_U541(qv_process* proc, int32_t no_break) {
    static constexpr int32_t rules[] = {
        qv_id_call_U1496,  // standard report unlocking rule
    };
    return run(proc, no_break, rules, runner_shape::single);
}

// The check switching on rulebook (185).
int32_t qv_ifn_call_U542(qv_process* proc, int32_t no_break) {
    static constexpr int32_t rules[] = {
        qv_id_call_U1501,  // can't switch on unless switchable rule
        qv_id_call_U1504,  // can't switch on what's already on rule
    };
    return run(proc, no_break, rules, runner_shape::several);
}

// The carry out switching on rulebook (186).
int32_t qv_ifn_call_U543(qv_process* proc, int32_t no_break) {
    static constexpr int32_t rules[] = {
        qv_id_call_U1507,  // standard switching on rule
    };
    return run(proc, no_break, rules, runner_shape::single);
}

// The report switching on rulebook (187).
int32_t qv_ifn_call_U544(qv_process* proc, int32_t no_break) {
    static constexpr int32_t rules[] = {
        qv_id_call_U1508,  // standard report switching on rule
    };
    return run(proc, no_break, rules, runner_shape::single);
}

// The check switching off rulebook (188).
int32_t qv_ifn_call_U545(qv_process* proc, int32_t no_break) {
    static constexpr int32_t rules[] = {
        qv_id_call_U1511,  // can't switch off unless switchable rule
        qv_id_call_U1514,  // can't switch off what's already off rule
    };
    return run(proc, no_break, rules, runner_shape::several);
}

// The carry out switching off rulebook (189).
int32_t qv_ifn_call_U546(qv_process* proc, int32_t no_break) {
    static constexpr int32_t rules[] = {
        qv_id_call_U1517,  // standard switching off rule
    };
    return run(proc, no_break, rules, runner_shape::single);
}

// The report switching off rulebook (190).
int32_t qv_ifn_call_U547(qv_process* proc, int32_t no_break) {
    static constexpr int32_t rules[] = {
        qv_id_call_U1518,  // standard report switching off rule
    };
    return run(proc, no_break, rules, runner_shape::single);
}

// The check opening rulebook (191).
int32_t qv_ifn_call_U548(qv_process* proc, int32_t no_break) {
    static constexpr int32_t rules[] = {
        qv_id_call_U1521,  // can't open unless openable rule
        qv_id_call_U1524,  // can't open what's locked rule
        qv_id_call_U1527,  // can't open what's already open rule
    };
    return run(proc, no_break, rules, runner_shape::several);
}

// The carry out opening rulebook (192).
int32_t qv_ifn_call_U549(qv_process* proc, int32_t no_break) {
    static constexpr int32_t rules[] = {
        qv_id_call_U1530,  // standard opening rule
    };
    return run(proc, no_break, rules, runner_shape::single);
}

// The report opening rulebook (193).
int32_t qv_ifn_call_U550(qv_process* proc, int32_t no_break) {
    static constexpr int32_t rules[] = {
        qv_id_call_U1531,  // reveal any newly visible interior rule
        qv_id_call_U1534,  // standard report opening rule
    };
    return run(proc, no_break, rules, runner_shape::several);
}

// The check closing rulebook (194).
int32_t qv_ifn_call_U551(qv_process* proc, int32_t no_break) {
    static constexpr int32_t rules[] = {
        qv_id_call_U1541,  // can't close unless openable rule
        qv_id_call_U1544,  // can't close what's already closed rule
    };
    return run(proc, no_break, rules, runner_shape::several);
}

// The carry out closing rulebook (195).
int32_t qv_ifn_call_U552(qv_process* proc, int32_t no_break) {
    static constexpr int32_t rules[] = {
        qv_id_call_U1547,  // standard closing rule
    };
    return run(proc, no_break, rules, runner_shape::single);
}

// The report closing rulebook (196).
int32_t qv_ifn_call_U553(qv_process* proc, int32_t no_break) {
    static constexpr int32_t rules[] = {
        qv_id_call_U1548,  // standard report closing rule
    };
    return run(proc, no_break, rules, runner_shape::single);
}

// The check wearing rulebook (197).
int32_t qv_ifn_call_U554(qv_process* proc, int32_t no_break) {
    static constexpr int32_t rules[] = {
        qv_id_call_U1555,  // can't wear what's not clothing rule
        qv_id_call_U1558,  // can't wear what's not held rule
        qv_id_call_U1561,  // can't wear what's already worn rule
    };
    return run(proc, no_break, rules, runner_shape::several);
}

// The carry out wearing rulebook (198).
int32_t qv_ifn_call_U555(qv_process* proc, int32_t no_break) {
    static constexpr int32_t rules[] = {
        qv_id_call_U1564,  // standard wearing rule
    };
    return run(proc, no_break, rules, runner_shape::single);
}

// The report wearing rulebook (199).
int32_t qv_ifn_call_U556(qv_process* proc, int32_t no_break) {
    static constexpr int32_t rules[] = {
        qv_id_call_U1565,  // standard report wearing rule
    };
    return run(proc, no_break, rules, runner_shape::single);
}

// The check taking off rulebook (200).
int32_t qv_ifn_call_U557(qv_process* proc, int32_t no_break) {
    static constexpr int32_t rules[] = {
        qv_id_call_U1571,  // can't take off what's not worn rule
        qv_id_call_U1574,  // can't exceed carrying capacity when taking off rule
    };
    return run(proc, no_break, rules, runner_shape::several);
}

// The carry out taking off rulebook (201).
int32_t qv_ifn_call_U558(qv_process* proc, int32_t no_break) {
    static constexpr int32_t rules[] = {
        qv_id_call_U1578,  // standard taking off rule
    };
    return run(proc, no_break, rules, runner_shape::single);
}

// The report taking off rulebook (202).
int32_t qv_ifn_call_U559(qv_process* proc, int32_t no_break) {
    static constexpr int32_t rules[] = {
        qv_id_call_U1579,  // standard report taking off rule
    };
    return run(proc, no_break, rules, runner_shape::single);
}

// The check giving it to rulebook (203).
int32_t qv_ifn_call_U560(qv_process* proc, int32_t no_break) {
    static constexpr int32_t rules[] = {
        qv_id_call_U1584,  // can't give what you haven't got rule
        qv_id_call_U1587,  // can't give to yourself rule
        qv_id_call_U1590,  // can't give to a non-person rule
        qv_id_call_U1593,  // can't give clothes being worn rule
        qv_id_call_U1596,  // block giving rule
        qv_id_call_U1599,  // can't exceed carrying capacity when giving rule
    };
    return run(proc, no_break, rules, runner_shape::several);
}

// The carry out giving it to rulebook (204).
int32_t qv_ifn_call_U561(qv_process* proc, int32_t no_break) {
    static constexpr int32_t rules[] = {
        qv_id_call_U1603,  // standard giving rule
    };
    return run(proc, no_break, rules, runner_shape::single);
}

// The report giving it to rulebook (205).
int32_t qv_ifn_call_U562(qv_process* proc, int32_t no_break) {
    static constexpr int32_t rules[] = {
        qv_id_call_U1604,  // standard report giving rule
    };
    return run(proc, no_break, rules, runner_shape::single);
}

// The check showing it to rulebook (206).
int32_t qv_ifn_call_U563(qv_process* proc, int32_t no_break) {
    static constexpr int32_t rules[] = {
        qv_id_call_U1611,  // can't show what you haven't got rule
        qv_id_call_U1614,  // convert show to yourself to examine rule
        qv_id_call_U1615,  // block showing rule
    };
    return run(proc, no_break, rules, runner_shape::several);
}

// The check waking rulebook (209).
int32_t qv_ifn_call_U566(qv_process* proc, int32_t no_break) {
    static constexpr int32_t rules[] = {
        qv_id_call_U1618,  // block waking rule
    };
    return run(proc, no_break, rules, runner_shape::single);
}

// The check throwing it at rulebook (212).
int32_t qv_ifn_call_U569(qv_process* proc, int32_t no_break) {
    static constexpr int32_t rules[] = {
        qv_id_call_U1621,  // implicitly remove thrown clothing rule
        qv_id_call_U1624,  // futile to throw things at inanimate objects rule
    };
    return run(proc, no_break, rules, runner_shape::several);
}

// The report throwing it at rulebook (214).
int32_t qv_ifn_call_U571(qv_process* proc, int32_t no_break) {
    static constexpr int32_t rules[] = {
        qv_id_call_U2698,  // Report throwing it at
    };
    return run(proc, no_break, rules, runner_shape::single);
}

// The check attacking rulebook (215).
int32_t qv_ifn_call_U572(qv_process* proc, int32_t no_break) {
    static constexpr int32_t rules[] = {
        qv_id_call_U1630,  // block attacking rule
    };
    return run(proc, no_break, rules, runner_shape::single);
}

// The check kissing rulebook (218).
int32_t qv_ifn_call_U575(qv_process* proc, int32_t no_break) {
    static constexpr int32_t rules[] = {
        qv_id_call_U1633,  // kissing yourself rule
        qv_id_call_U1636,  // block kissing rule
    };
    return run(proc, no_break, rules, runner_shape::several);
}

// The report answering it that rulebook (223).
int32_t qv_ifn_call_U580(qv_process* proc, int32_t no_break) {
    static constexpr int32_t rules[] = {
        qv_id_call_U1639,  // block answering rule
    };
    return run(proc, no_break, rules, runner_shape::single);
}

// The check telling it about rulebook (224).
int32_t qv_ifn_call_U581(qv_process* proc, int32_t no_break) {
    static constexpr int32_t rules[] = {
        qv_id_call_U1642,  // telling yourself rule
    };
    return run(proc, no_break, rules, runner_shape::single);
}

// The report telling it about rulebook (226).
int32_t qv_ifn_call_U583(qv_process* proc, int32_t no_break) {
    static constexpr int32_t rules[] = {
        qv_id_call_U1645,  // block telling rule
    };
    return run(proc, no_break, rules, runner_shape::single);
}

// The report asking it about rulebook (229).
int32_t qv_ifn_call_U586(qv_process* proc, int32_t no_break) {
    static constexpr int32_t rules[] = {
        qv_id_call_U1648,  // block asking rule
    };
    return run(proc, no_break, rules, runner_shape::single);
}

// The check asking it for rulebook (230).
int32_t qv_ifn_call_U587(qv_process* proc, int32_t no_break) {
    static constexpr int32_t rules[] = {
        qv_id_call_U1651,  // asking yourself for something rule
        qv_id_call_U1652,  // translate asking for to giving rule
    };
    return run(proc, no_break, rules, runner_shape::several);
}

// The report waiting rulebook (235).
int32_t qv_ifn_call_U592(qv_process* proc, int32_t no_break) {
    static constexpr int32_t rules[] = {
        qv_id_call_U1653,  // standard report waiting rule
    };
    return run(proc, no_break, rules, runner_shape::single);
}

// The report touching rulebook (238).
int32_t qv_ifn_call_U595(qv_process* proc, int32_t no_break) {
    static constexpr int32_t rules[] = {
        qv_id_call_U1658,  // report touching yourself rule
        qv_id_call_U1663,  // report touching other people rule
        qv_id_call_U1670,  // report touching things rule
        qv_id_call_U2775,  // Report touching
    };
    return run(proc, no_break, rules, runner_shape::several);
}

// The check waving rulebook (239).
int32_t qv_ifn_call_U596(qv_process* proc, int32_t no_break) {
    static constexpr int32_t rules[] = {
        qv_id_call_U1675,  // can't wave what's not held rule
    };
    return run(proc, no_break, rules, runner_shape::single);
}

// The report waving rulebook (241).
int32_t qv_ifn_call_U598(qv_process* proc, int32_t no_break) {
    static constexpr int32_t rules[] = {
        qv_id_call_U1678,  // report waving things rule
    };
    return run(proc, no_break, rules, runner_shape::single);
}

// The check pulling rulebook (242).
int32_t qv_ifn_call_U599(qv_process* proc, int32_t no_break) {
    static constexpr int32_t rules[] = {
        qv_id_call_U1683,  // can't pull what's fixed in place rule
        qv_id_call_U1686,  // can't pull scenery rule
        qv_id_call_U1689,  // can't pull people rule
    };
    return run(proc, no_break, rules, runner_shape::several);
}

// The report pulling rulebook (244).
int32_t qv_ifn_call_U601(qv_process* proc, int32_t no_break) {
    static constexpr int32_t rules[] = {
        qv_id_call_U1692,  // report pulling rule
    };
    return run(proc, no_break, rules, runner_shape::single);
}

// The check pushing rulebook (245).
int32_t qv_ifn_call_U602(qv_process* proc, int32_t no_break) {
    static constexpr int32_t rules[] = {
        qv_id_call_U1697,  // can't push what's fixed in place rule
        qv_id_call_U1698,  // can't push scenery rule
        qv_id_call_U1701,  // can't push people rule
    };
    return run(proc, no_break, rules, runner_shape::several);
}

// The report pushing rulebook (247).
int32_t qv_ifn_call_U604(qv_process* proc, int32_t no_break) {
    static constexpr int32_t rules[] = {
        qv_id_call_U1704,  // report pushing rule
        qv_id_call_U2727,  // Report pushing
    };
    return run(proc, no_break, rules, runner_shape::several);
}

// The check turning rulebook (248).
int32_t qv_ifn_call_U605(qv_process* proc, int32_t no_break) {
    static constexpr int32_t rules[] = {
        qv_id_call_U1709,  // can't turn what's fixed in place rule
        qv_id_call_U1712,  // can't turn scenery rule
        qv_id_call_U1715,  // can't turn people rule
    };
    return run(proc, no_break, rules, runner_shape::several);
}

// The report turning rulebook (250).
int32_t qv_ifn_call_U607(qv_process* proc, int32_t no_break) {
    static constexpr int32_t rules[] = {
        qv_id_call_U1718,  // report turning rule
    };
    return run(proc, no_break, rules, runner_shape::single);
}

// The check pushing it to rulebook (251).
int32_t qv_ifn_call_U608(qv_process* proc, int32_t no_break) {
    static constexpr int32_t rules[] = {
        qv_id_call_U1723,  // can't push unpushable things rule
        qv_id_call_U1726,  // can't push to non-directions rule
        qv_id_call_U1729,  // can't push vertically rule
        qv_id_call_U1732,  // can't push from within rule
        qv_id_call_U1735,  // standard pushing in directions rule
        qv_id_call_U1736,  // block pushing in directions rule
    };
    return run(proc, no_break, rules, runner_shape::several);
}

// The check squeezing rulebook (254).
int32_t qv_ifn_call_U611(qv_process* proc, int32_t no_break) {
    static constexpr int32_t rules[] = {
        qv_id_call_U1739,  // innuendo about squeezing people rule
    };
    return run(proc, no_break, rules, runner_shape::single);
}

// The report squeezing rulebook (256).
int32_t qv_ifn_call_U613(qv_process* proc, int32_t no_break) {
    static constexpr int32_t rules[] = {
        qv_id_call_U1742,  // report squeezing rule
    };
    return run(proc, no_break, rules, runner_shape::single);
}

// The check saying yes rulebook (257).
int32_t qv_ifn_call_U614(qv_process* proc, int32_t no_break) {
    static constexpr int32_t rules[] = {
        qv_id_call_U1747,  // block saying yes rule
    };
    return run(proc, no_break, rules, runner_shape::single);
}

// The check saying no rulebook (260).
int32_t qv_ifn_call_U617(qv_process* proc, int32_t no_break) {
    static constexpr int32_t rules[] = {
        qv_id_call_U1750,  // block saying no rule
    };
    return run(proc, no_break, rules, runner_shape::single);
}

// The check burning rulebook (263).
int32_t qv_ifn_call_U620(qv_process* proc, int32_t no_break) {
    static constexpr int32_t rules[] = {
        qv_id_call_U1753,  // block burning rule
    };
    return run(proc, no_break, rules, runner_shape::single);
}

// The check waking up rulebook (266).
int32_t qv_ifn_call_U623(qv_process* proc, int32_t no_break) {
    static constexpr int32_t rules[] = {
        qv_id_call_U1756,  // block waking up rule
    };
    return run(proc, no_break, rules, runner_shape::single);
}

// The check thinking rulebook (269).
int32_t qv_ifn_call_U626(qv_process* proc, int32_t no_break) {
    static constexpr int32_t rules[] = {
        qv_id_call_U1759,  // block thinking rule
    };
    return run(proc, no_break, rules, runner_shape::single);
}

// The report smelling rulebook (274).
int32_t qv_ifn_call_U631(qv_process* proc, int32_t no_break) {
    static constexpr int32_t rules[] = {
        qv_id_call_U1762,  // report smelling rule
    };
    return run(proc, no_break, rules, runner_shape::single);
}

// The report listening to rulebook (277).
int32_t qv_ifn_call_U634(qv_process* proc, int32_t no_break) {
    static constexpr int32_t rules[] = {
        qv_id_call_U1767,  // report listening rule
    };
    return run(proc, no_break, rules, runner_shape::single);
}

// The report tasting rulebook (280).
int32_t qv_ifn_call_U637(qv_process* proc, int32_t no_break) {
    static constexpr int32_t rules[] = {
        qv_id_call_U1772,  // report tasting rule
    };
    return run(proc, no_break, rules, runner_shape::single);
}

// The check cutting rulebook (281).
int32_t qv_ifn_call_U638(qv_process* proc, int32_t no_break) {
    static constexpr int32_t rules[] = {
        qv_id_call_U1777,  // block cutting rule
    };
    return run(proc, no_break, rules, runner_shape::single);
}

// The report jumping rulebook (286).
int32_t qv_ifn_call_U643(qv_process* proc, int32_t no_break) {
    static constexpr int32_t rules[] = {
        qv_id_call_U1780,  // report jumping rule
    };
    return run(proc, no_break, rules, runner_shape::single);
}

// The check tying it to rulebook (287).
int32_t qv_ifn_call_U644(qv_process* proc, int32_t no_break) {
    static constexpr int32_t rules[] = {
        qv_id_call_U1785,  // block tying rule
    };
    return run(proc, no_break, rules, runner_shape::single);
}

// The check drinking rulebook (290).
int32_t qv_ifn_call_U647(qv_process* proc, int32_t no_break) {
    static constexpr int32_t rules[] = {
        qv_id_call_U1788,  // block drinking rule
    };
    return run(proc, no_break, rules, runner_shape::single);
}

// The check saying sorry rulebook (293).
int32_t qv_ifn_call_U650(qv_process* proc, int32_t no_break) {
    static constexpr int32_t rules[] = {
        qv_id_call_U1791,  // block saying sorry rule
    };
    return run(proc, no_break, rules, runner_shape::single);
}

// The check swinging rulebook (296).
int32_t qv_ifn_call_U653(qv_process* proc, int32_t no_break) {
    static constexpr int32_t rules[] = {
        qv_id_call_U1794,  // block swinging rule
    };
    return run(proc, no_break, rules, runner_shape::single);
}

// The check rubbing rulebook (299).
int32_t qv_ifn_call_U656(qv_process* proc, int32_t no_break) {
    static constexpr int32_t rules[] = {
        qv_id_call_U1797,  // can't rub another person rule
    };
    return run(proc, no_break, rules, runner_shape::single);
}

// The report rubbing rulebook (301).
int32_t qv_ifn_call_U658(qv_process* proc, int32_t no_break) {
    static constexpr int32_t rules[] = {
        qv_id_call_U1800,  // report rubbing rule
    };
    return run(proc, no_break, rules, runner_shape::single);
}

// The check setting it to rulebook (302).
int32_t qv_ifn_call_U659(qv_process* proc, int32_t no_break) {
    static constexpr int32_t rules[] = {
        qv_id_call_U2706,  // Check setting the weather machine to
        qv_id_call_U2705,  // Check setting to
    };
    return run(proc, no_break, rules, runner_shape::several);
}

// The carry out setting it to rulebook (303).
int32_t qv_ifn_call_U660(qv_process* proc, int32_t no_break) {
    static constexpr int32_t rules[] = {
        qv_id_call_U2707,  // Carry out setting the weather machine to
    };
    return run(proc, no_break, rules, runner_shape::single);
}

// The report waving hands rulebook (307).
int32_t qv_ifn_call_U664(qv_process* proc, int32_t no_break) {
    static constexpr int32_t rules[] = {
        qv_id_call_U1808,  // report waving hands rule
    };
    return run(proc, no_break, rules, runner_shape::single);
}

// The check buying rulebook (308).
int32_t qv_ifn_call_U665(qv_process* proc, int32_t no_break) {
    static constexpr int32_t rules[] = {
        qv_id_call_U1813,  // block buying rule
    };
    return run(proc, no_break, rules, runner_shape::single);
}

// The check climbing rulebook (311).
int32_t qv_ifn_call_U668(qv_process* proc, int32_t no_break) {
    static constexpr int32_t rules[] = {
        qv_id_call_U1816,  // block climbing rule
    };
    return run(proc, no_break, rules, runner_shape::single);
}

// The check sleeping rulebook (314).
int32_t qv_ifn_call_U671(qv_process* proc, int32_t no_break) {
    static constexpr int32_t rules[] = {
        qv_id_call_U1819,  // block sleeping rule
    };
    return run(proc, no_break, rules, runner_shape::single);
}

// The carry out quitting the game rulebook (318).
int32_t qv_ifn_call_U675(qv_process* proc, int32_t no_break) {
    static constexpr int32_t rules[] = {
        qv_id_QUIT_THE_GAME_R,  // quit the game rule
    };
    return run(proc, no_break, rules, runner_shape::traced);
}

// The carry out saving the game rulebook (321).
int32_t qv_ifn_call_U678(qv_process* proc, int32_t no_break) {
    static constexpr int32_t rules[] = {
        qv_id_SAVE_THE_GAME_R,  // save the game rule
    };
    return run(proc, no_break, rules, runner_shape::traced);
}

// The carry out restoring the game rulebook (324).
int32_t qv_ifn_call_U681(qv_process* proc, int32_t no_break) {
    static constexpr int32_t rules[] = {
        qv_id_RESTORE_THE_GAME_R,  // restore the game rule
    };
    return run(proc, no_break, rules, runner_shape::traced);
}

// The carry out restarting the game rulebook (327).
int32_t qv_ifn_call_U684(qv_process* proc, int32_t no_break) {
    static constexpr int32_t rules[] = {
        qv_id_RESTART_THE_GAME_R,  // restart the game rule
    };
    return run(proc, no_break, rules, runner_shape::traced);
}

// The carry out verifying the story file rulebook (330).
int32_t qv_ifn_call_U687(qv_process* proc, int32_t no_break) {
    static constexpr int32_t rules[] = {
        qv_id_VERIFY_THE_STORY_FILE_R,  // verify the story file rule
    };
    return run(proc, no_break, rules, runner_shape::traced);
}

// The carry out switching the story transcript on rulebook (333).
int32_t qv_ifn_call_U690(qv_process* proc, int32_t no_break) {
    static constexpr int32_t rules[] = {
        qv_id_SWITCH_TRANSCRIPT_ON_R,  // switch the story transcript on rule
    };
    return run(proc, no_break, rules, runner_shape::traced);
}

// The carry out switching the story transcript off rulebook (336).
int32_t qv_ifn_call_U693(qv_process* proc, int32_t no_break) {
    static constexpr int32_t rules[] = {
        qv_id_SWITCH_TRANSCRIPT_OFF_R,  // switch the story transcript off rule
    };
    return run(proc, no_break, rules, runner_shape::traced);
}

// The carry out requesting the story file version rulebook (339).
int32_t qv_ifn_call_U696(qv_process* proc, int32_t no_break) {
    static constexpr int32_t rules[] = {
        qv_id_ANNOUNCE_STORY_FILE_VERSION_R,  // announce the story file version rule
    };
    return run(proc, no_break, rules, runner_shape::traced);
}

// The carry out requesting the score rulebook (342).
int32_t qv_ifn_call_U699(qv_process* proc, int32_t no_break) {
    static constexpr int32_t rules[] = {
        qv_id_ANNOUNCE_SCORE_R,  // announce the score rule
    };
    return run(proc, no_break, rules, runner_shape::traced);
}
