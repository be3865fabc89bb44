// Small helpers shared by the token parser, the noun domain, adjudication, word
// matching, descriptors and the object-name parsers: variables by name, dictionary
// words by their text, the match list, trace printing and either/or properties.
#pragma once

#include <cstdint>

#include "image/addresses.h"
#include "image/variables.h"
#include "io/print.h"
#include "qv_routines.h"
#include "runtime/dispatch.h"
#include "runtime/memory.h"
#include "runtime/objects.h"
#include "runtime/properties.h"

namespace qv_parse {

inline int32_t var(qv_process* proc, int32_t v) { return qv_read_variable(proc, v); }
inline void set_var(qv_process* proc, int32_t v, int32_t x) { qv_write_variable(proc, v, x); }

// Property records.
constexpr int32_t kPropAnimate = 104;
constexpr int32_t kPropUndescribed = 168;
constexpr int32_t kPropLighted = 324;
constexpr int32_t kPropScenery = 512;
constexpr int32_t kPropFixedInPlace = 540;
constexpr int32_t kPropTalkTarget = 644;
constexpr int32_t kPropWorn = 720;
constexpr int32_t kPropParseName = 1632;
constexpr int32_t kPropName = 2564;
constexpr int32_t kPropCounted = 4276;
constexpr int32_t kPropEmpty = 4664;

// Classes and fixed objects.
constexpr int32_t kCompass = 5;
constexpr int32_t kDarkness = 6;
constexpr int32_t kClassThing = 11;
constexpr int32_t kClassPerson = 13;

// Token result codes.
constexpr int32_t kReparse = 0x40000000;
constexpr int32_t kEndOfLine = 15;

// Dictionary words with fixed addresses; every other word is found by its text.
constexpr int32_t kWordComma = 114312;   // "comma,"
constexpr int32_t kWordThen = 122424;    // "then"
constexpr int32_t kDictionaryFlagsByte = 11;
constexpr int32_t kFlagVerb = 0x01;
constexpr int32_t kFlagPlural = 0x04;
constexpr int32_t kFlagPreposition = 0x08;
constexpr int32_t kFlagNoun = 0x80;

// The address of the first dictionary entry whose nine-byte key is `text`, or -2
// (a value no word reader yields) when the dictionary holds no such entry.
int32_t dict_word(qv_process* proc, const char* text);

// The flag byte of a dictionary word (0 for 0 and negative values).
int32_t word_flags(qv_process* proc, int32_t word);

// True when either/or property p of object o is set (with inheritance); false for a
// value that is not an object.
bool has(qv_process* proc, int32_t o, int32_t p);

inline int32_t parent_of(qv_process* proc, int32_t o) { return qv_is_object_id(o) ? qv_parent(proc, o) : 0; }

// Tracing.
inline bool tracing(qv_process* proc, int32_t level) { return var(proc, qv_var::parser_trace_level) >= level; }
inline void say(qv_process* proc, const char* s) { qv_print_C_string(proc, s); }
inline void say_n(qv_process* proc, int32_t n) { qv_print_decimal(proc, n); }
inline void nl(qv_process* proc) { qv_print_char(proc, 10); }
inline void say_the(qv_process* proc, int32_t o) { qv_call_1(proc, qv_id_DefArt, o); }
inline void say_The(qv_process* proc, int32_t o) { qv_call_1(proc, qv_id_CDefArt, o); }
inline void say_a(qv_process* proc, int32_t o) { qv_call_1(proc, qv_id_IndefArt, o); }
inline void say_bare(qv_process* proc, int32_t o) { qv_call_1(proc, qv_id_PrintShortName, o); }

// Word readers of the command.
inline int32_t next_word_stopped(qv_process* proc) { return qv_call_0(proc, qv_id_NextWordStopped); }
inline int32_t next_word(qv_process* proc) { return qv_call_0(proc, qv_id_NextWord); }

// Match list entries.
inline int32_t match_object(qv_process* proc, int32_t i) { return qv_read_word(proc, qv_addr::match_objects, i); }
inline int32_t match_points(qv_process* proc, int32_t i) { return qv_read_word(proc, qv_addr::match_points, i); }
inline int32_t match_class(qv_process* proc, int32_t i) { return qv_read_word(proc, qv_addr::match_classes, i); }

// The multiple-object list.
inline int32_t multi_count(qv_process* proc) { return qv_read_word(proc, qv_addr::multiple_object_list, 0); }

// Activities run by these routines.
constexpr int32_t kActDecidingAll = 21;
constexpr int32_t kActClarifyingChoice = 22;
constexpr int32_t kActAskingWhich = 23;
constexpr int32_t kActReadingCommand = 18;

// Outcomes.
constexpr int32_t kOutcomeSuccess = 1;
constexpr int32_t kOutcomeFailure = 2;
inline int32_t outcome_word(qv_process* proc) { return qv_read_word(proc, qv_addr::latest_rule_result, 0); }

// The all-words, the connectives and the player's own words.
bool is_all_word(qv_process* proc, int32_t w);
bool is_me_word(qv_process* proc, int32_t w);

}  // namespace qv_parse
