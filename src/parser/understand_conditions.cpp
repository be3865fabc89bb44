// The story's noun filters, understand-conditions and topic grammars.
#include "language/adaptive_text.h"
#include "parser/parser_support.h"

using namespace qv_parse;

namespace {

// Attribute numbers tested with qv_has, and the token arguments used by Consult_Grammar10.
constexpr int32_t kSwitchedOn = 432;
constexpr int32_t kCounted = 4276;
constexpr int32_t kEmpty = 4664;
constexpr int32_t kClimateToken = 4046;
constexpr int32_t kTokenGeneralRoutine = 6;

// Objects of the story named by the conditions.
constexpr int32_t kYourself = 41;
constexpr int32_t kFigure = 43;
constexpr int32_t kFirstMap = 51;
constexpr int32_t kSummit = 56;
constexpr int32_t kLakeshore = 66;
constexpr int32_t kLake = 67;
constexpr int32_t kBeaver = 68;
constexpr int32_t kCabin = 86;
constexpr int32_t kStaircase = 97;
constexpr int32_t kCave = 104;
constexpr int32_t kCampground = 110;
constexpr int32_t kWorkstation = 116;
constexpr int32_t kMeadow = 129;
constexpr int32_t kMudPuddle = 131;
constexpr int32_t kFreshlyBakedPie = 133;
constexpr int32_t kForest = 142;
constexpr int32_t kKnothole = 146;
constexpr int32_t kRiver = 153;
constexpr int32_t kGnawedTree = 154;
constexpr int32_t kDesert = 156;
constexpr int32_t kSnowball = 178;

// These helpers call the story's LocationOf, ContainerOf and HolderOf routines by their ids.
int32_t player(qv_process* proc) { return var(proc, qv_var::player); }
int32_t location_of(qv_process* proc, int32_t o) { return qv_call_1(proc, qv_id_LocationOf, o); }
int32_t container_of(qv_process* proc, int32_t o) { return qv_call_1(proc, qv_id_ContainerOf, o); }
int32_t holder_of(qv_process* proc, int32_t o) { return qv_call_1(proc, qv_id_HolderOf, o); }

// player_in compares against what LocationOf returns for the player, while player_directly_in
// compares against what ContainerOf returns.
bool player_in(qv_process* proc, int32_t room) { return location_of(proc, player(proc)) == room; }
bool player_directly_in(qv_process* proc, int32_t room) { return container_of(proc, player(proc)) == room; }

// An understand-condition's result: 0 when it holds, -1 when it does not.
int32_t holds(bool condition) { return condition ? 0 : -1; }

// The range check comes before qv_ofclass, so 0, 1 and values at or past the object slots count as
// not of the class.
bool noun_of_class(qv_process* proc, int32_t c) {
    const int32_t noun = var(proc, qv_var::noun);
    return noun >= 2 && noun < QV_OBJECT_SLOTS && qv_ofclass(proc, noun, c);
}

// Holds when the noun is a thing and HolderOf gives the player.
bool noun_held_by_player(qv_process* proc) {
    return noun_of_class(proc, kClassThing) && holder_of(proc, var(proc, qv_var::noun)) == player(proc);
}

// A topic of fixed words, read from word `from`.
int32_t fixed_topic(qv_process* proc, int32_t from, int32_t length, std::initializer_list<const char*> words) {
    // Each key must match the next word in order; a word of 0 always fails. A length of 0 accepts
    // any span, and otherwise the words read must number exactly length. For "get up" read from
    // word 3 with length 2, the cursor ends at 5, and 5 - 3 = 2, so it matches. Success gives 0
    // and leaves the cursor after the topic; failure gives -1 with the cursor back at from.
    set_var(proc, qv_var::word_cursor, from);
    bool matched = true;
    for (const char* key : words) {
        const int32_t w = qv_fn_NextWordStopped(proc);
        if (w != dictionary_lookup(proc, key) || w == 0) {
            matched = false;
            break;
        }
    }
    if (matched && (length == 0 || var(proc, qv_var::word_cursor) - from == length)) return 0;
    set_var(proc, qv_var::word_cursor, from);
    return -1;
}

}  // namespace

// Filters 1 to 3 accept only nouns of the direction class; each filter returns 1 to accept and 0
// to reject.
int32_t qv_ifn_Noun_Filter1(qv_process* proc) { return noun_of_class(proc, kClassDirection) ? 1 : 0; }
int32_t qv_ifn_Noun_Filter2(qv_process* proc) { return noun_of_class(proc, kClassDirection) ? 1 : 0; }
int32_t qv_ifn_Noun_Filter3(qv_process* proc) { return noun_of_class(proc, kClassDirection) ? 1 : 0; }
// Accepts a thing that has the switched-on attribute.
int32_t qv_ifn_Noun_Filter4(qv_process* proc) {
    return noun_of_class(proc, kClassThing) && qv_has(proc, var(proc, qv_var::noun), kSwitchedOn) ? 1 : 0;
}
int32_t qv_ifn_Noun_Filter5(qv_process* proc) { return noun_held_by_player(proc) ? 1 : 0; }
int32_t qv_ifn_Noun_Filter6(qv_process* proc) { return noun_held_by_player(proc) ? 1 : 0; }

// Each use defines one routine with no arguments that returns 0 when its condition holds and -1
// when it does not.
#define QV_COND(routine, condition) \
    int32_t qv_ifn_##routine(qv_process* proc) { return holds(condition); }
// Tokens 1 to 4 hold whenever the player object is not the yourself object; the later tokens test
// where the player, the story's objects or the snowball are, or the lake's and puddle's
// attributes.
QV_COND(Cond_Token1, player(proc) != kYourself)
QV_COND(Cond_Token2, player(proc) != kYourself)
QV_COND(Cond_Token3, player(proc) != kYourself)
QV_COND(Cond_Token4, player(proc) != kYourself)
QV_COND(Cond_Token5, player_in(proc, kDesert))
QV_COND(Cond_Token6, player_in(proc, kDesert))
QV_COND(Cond_Token7, player_in(proc, kForest))
QV_COND(Cond_Token8, player_in(proc, kForest))
QV_COND(Cond_Token9, player_in(proc, kDesert))
QV_COND(Cond_Token10, player_in(proc, kDesert))
QV_COND(Cond_Token11, player_in(proc, kCampground))
QV_COND(Cond_Token12, player_in(proc, kCampground))
QV_COND(Cond_Token13, qv_parent(proc, kFirstMap) != player(proc))
QV_COND(Cond_Token14, player_in(proc, location_of(proc, kKnothole)))
QV_COND(Cond_Token15, player_in(proc, kLakeshore))
QV_COND(Cond_Token16, player_in(proc, kWorkstation))
QV_COND(Cond_Token17, player_in(proc, kWorkstation))
QV_COND(Cond_Token18, player_in(proc, kCave))
QV_COND(Cond_Token19, player_in(proc, kRiver))
QV_COND(Cond_Token20, player_in(proc, kRiver) && container_of(proc, kGnawedTree) == kMeadow)
QV_COND(Cond_Token21, player_directly_in(proc, location_of(proc, kGnawedTree)))
QV_COND(Cond_Token22, !qv_has(proc, kLake, kEmpty) && container_of(proc, kBeaver) == kLake)
QV_COND(Cond_Token23, player_in(proc, kSummit))
QV_COND(Cond_Token24, holder_of(proc, kSnowball) == player(proc))
QV_COND(Cond_Token25, qv_parent(proc, kSnowball) != player(proc))
QV_COND(Cond_Token26, holder_of(proc, kSnowball) != player(proc))
QV_COND(Cond_Token27, player_in(proc, kForest))
QV_COND(Cond_Token28, player_in(proc, kForest))
QV_COND(Cond_Token29, player_directly_in(proc, kMeadow))
QV_COND(Cond_Token30, qv_has(proc, kMudPuddle, kCounted))
QV_COND(Cond_Token31, player_directly_in(proc, location_of(proc, kFreshlyBakedPie)))
QV_COND(Cond_Token32, player_directly_in(proc, location_of(proc, kFreshlyBakedPie)))
QV_COND(Cond_Token33, player_directly_in(proc, location_of(proc, kFreshlyBakedPie)))
QV_COND(Cond_Token34, player_in(proc, kStaircase) && container_of(proc, kFigure) == kCabin)
QV_COND(Cond_Token35, player_in(proc, kStaircase) && container_of(proc, kFigure) == kCabin)
QV_COND(Cond_Token36, player_in(proc, kStaircase) && container_of(proc, kFigure) == kCabin)
QV_COND(Cond_Token37, player_in(proc, kCave))
QV_COND(Cond_Token38, player_in(proc, kCave))
#undef QV_COND

// Topic grammars. The dictionary words are found by their keys.
int32_t qv_ifn_Consult_Grammar1(qv_process* proc, int32_t from, int32_t length) {
    // Grammars 1 to 8 each match one fixed word, and grammar 9 matches two words in order.
    return fixed_topic(proc, from, length, {"restart"});
}
int32_t qv_ifn_Consult_Grammar2(qv_process* proc, int32_t from, int32_t length) {
    return fixed_topic(proc, from, length, {"restore"});
}
int32_t qv_ifn_Consult_Grammar3(qv_process* proc, int32_t from, int32_t length) {
    return fixed_topic(proc, from, length, {"amusing"});
}
int32_t qv_ifn_Consult_Grammar4(qv_process* proc, int32_t from, int32_t length) {
    return fixed_topic(proc, from, length, {"quit"});
}
int32_t qv_ifn_Consult_Grammar5(qv_process* proc, int32_t from, int32_t length) {
    return fixed_topic(proc, from, length, {"undo"});
}
int32_t qv_ifn_Consult_Grammar6(qv_process* proc, int32_t from, int32_t length) {
    return fixed_topic(proc, from, length, {"stand"});
}
int32_t qv_ifn_Consult_Grammar7(qv_process* proc, int32_t from, int32_t length) {
    return fixed_topic(proc, from, length, {"sit"});
}
int32_t qv_ifn_Consult_Grammar8(qv_process* proc, int32_t from, int32_t length) {
    return fixed_topic(proc, from, length, {"lie"});
}
int32_t qv_ifn_Consult_Grammar9(qv_process* proc, int32_t from, int32_t length) {
    return fixed_topic(proc, from, length, {"get", "up"});
}
// Matches the general-routine token with the climate argument at from, which must not be past the
// command's last word. It returns 1 on success, not the 0 the fixed-word grammars give, and on
// failure it puts the cursor back and returns -1.
int32_t qv_ifn_Consult_Grammar10(qv_process* proc, int32_t from, int32_t length) {
    set_var(proc, qv_var::word_cursor, from);
    if (from <= var(proc, qv_var::word_count) &&
        qv_call_2(proc, qv_id_ParseToken, kTokenGeneralRoutine, kClimateToken) == 1 &&
        (length == 0 || var(proc, qv_var::word_cursor) - from == length))
        return 1;
    set_var(proc, qv_var::word_cursor, from);
    return -1;
}
