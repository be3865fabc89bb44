// Shared names of the parser: the dictionary words it compares by address, the
// layout of the line buffers and word tables, the token result codes, and the
// readers of the dictionary, the word tables and the match lists.
#pragma once

#include <cstdint>

#include "qv_names.h"
#include "io/glk_call.h"
#include "io/print.h"
#include "qv_routines.h"
#include "runtime/dispatch.h"
#include "runtime/memory.h"
#include "runtime/objects.h"
#include "runtime/properties.h"
#include "rules/rulebooks.h"
#include "world/world.h"

namespace qv_parse {

// Dictionary entries: 16 bytes from the first entry, 9 key bytes from byte 1,
// the flags in byte 11 and the verb field in bytes 12 and 13.
constexpr int32_t kDictionaryEntries = qv_addr::dictionary + 4;
constexpr int32_t kEntryBytes = 16;
constexpr int32_t kKeyBytes = 9;
constexpr int32_t kEntryMark = 0x60;
constexpr int32_t kFlagVerb = 0x01;
constexpr int32_t kFlagMeta = 0x02;
constexpr int32_t kFlagPlural = 0x04;
constexpr int32_t kFlagPreposition = 0x08;
constexpr int32_t kFlagNoun = 0x80;

// Line buffers: a count word, then the characters from byte 4.
constexpr int32_t kLineStart = 4;
constexpr int32_t kLineCharacters = 256;
constexpr int32_t kLineBytes = kLineStart + kLineCharacters;  // 260, what is copied
constexpr int32_t kMaxWords = 20;

// Token result codes.
constexpr int32_t kReparse = 0x40000000;
constexpr int32_t kPrepositionValue = 0x40000000;  // token_values: + dictionary word
constexpr int32_t kNothingRecorded = 65535;

// Byte 11 of a dictionary entry, 0 for the value 0.
inline int32_t dict_flags(qv_process* proc, int32_t entry) {
    if (entry == 0) return 0;
    return qv_read_byte(proc, entry + 11);
}

// Word k (from 1) of a word table: its dictionary word, length and start offset.
inline int32_t table_word(qv_process* proc, int32_t table, int32_t k) { return qv_read_word(proc, table, 3 * k - 2); }
inline int32_t table_length(qv_process* proc, int32_t table, int32_t k) { return qv_read_word(proc, table, 3 * k - 1); }
inline int32_t table_start(qv_process* proc, int32_t table, int32_t k) { return qv_read_word(proc, table, 3 * k); }

// The word reader's substitutions: a typed comma reads as "comma,", a typed full
// stop as "then".
inline int32_t reader_word(int32_t w) {
    if (w == qv_word::comma_typed) return qv_word::comma;
    if (w == qv_word::stop_typed) return qv_word::then;
    return w;
}

// Thrown by the command reader when an UNDO typed in answer to one of the parser's
// questions has restored a snapshot. Snapshots are taken only where the main parse
// reads a fresh command, inside the reading a command activity, so the restored state
// is that reading under way: the question and the parse around it belong to a state
// that is gone. The main parse catches it and goes on with that reading.
struct undone_at_question {};

}  // namespace qv_parse

namespace qv_parse {
// The dictionary entry whose key is `key` (up to nine characters, lower case), by
// the tokeniser's search; 0 when the dictionary holds no such entry.
int32_t dictionary_lookup(qv_process* proc, const char* key);
}  // namespace qv_parse

// Helpers of the token parser, the noun domain, adjudication, word matching,
// descriptors and the object-name parsers.
namespace qv_parse {
// Token result codes.
constexpr int32_t kEndOfLine = 15;

// A grammar token's type byte: its type in the low four bits, and the bits of a
// group of alternative prepositions (the first of a group, with more to follow;
// a later member of the group).
constexpr int32_t kTokenTypeMask = 0x0F;
constexpr int32_t kAlternativesFollow = 0x20;
constexpr int32_t kAlternativeMember = 0x10;
// Token types.
constexpr int32_t kTypeIllegal = 0;
constexpr int32_t kTypeElementary = 1;
constexpr int32_t kTypePreposition = 2;
constexpr int32_t kTypeRoutineFilter = 3;
constexpr int32_t kTypeAttributeFilter = 4;
constexpr int32_t kTypeScopeRoutine = 5;
constexpr int32_t kTypeGeneralRoutine = 6;
// Elementary tokens: the data of an elementary token, and the context the parser
// is in while it parses one.
constexpr int32_t kTokenNoun = 0;
constexpr int32_t kTokenHeld = 1;
constexpr int32_t kTokenMulti = 2;
constexpr int32_t kTokenMultiheld = 3;
constexpr int32_t kTokenMultiexcept = 4;
constexpr int32_t kTokenMultiinside = 5;
constexpr int32_t kTokenCreature = 6;
constexpr int32_t kTokenSpecial = 7;
constexpr int32_t kTokenNumber = 8;
constexpr int32_t kTokenTopic = 9;

// The command parser errors (error_kind_current and its kin), 1 to 25.
constexpr int32_t kErrorStuck = 1;          // didn't understand
constexpr int32_t kErrorUpTo = 2;           // only understood as far as
constexpr int32_t kErrorNumber = 3;         // didn't understand that number
constexpr int32_t kErrorCreature = 4;       // can only do that to something animate
constexpr int32_t kErrorCantSee = 5;        // can't see any such thing
constexpr int32_t kErrorTooLittle = 6;      // said too little
constexpr int32_t kErrorNotHeld = 7;        // aren't holding that
constexpr int32_t kErrorMultiple = 8;       // can't use multiple objects
constexpr int32_t kErrorOnlyMultiple = 9;   // can only use multiple objects
constexpr int32_t kErrorUnsetPronoun = 10;  // not sure what it refers to
constexpr int32_t kErrorExceptedNotIncluded = 11;
constexpr int32_t kErrorNotAVerb = 12;      // not a verb I recognise
constexpr int32_t kErrorNotReferable = 13;  // not something you need to refer to
constexpr int32_t kErrorItGone = 14;        // can't see it at the moment
constexpr int32_t kErrorJunkAfter = 15;     // didn't understand the way that finished
constexpr int32_t kErrorTooFew = 16;        // not enough of those available
constexpr int32_t kErrorNothingToDo = 17;
constexpr int32_t kErrorAskScope = 18;         // noun did not make sense in that context
constexpr int32_t kErrorNotInContext = 19;     // referred to a determination of scope
constexpr int32_t kErrorBlankLine = 20;        // I beg your pardon
constexpr int32_t kErrorAgainAddressee = 21;   // can't again the addressee
constexpr int32_t kErrorCommaBegins = 22;      // comma can't begin
constexpr int32_t kErrorNoOneToTalkTo = 23;    // can't see whom to talk to
constexpr int32_t kErrorTalkToInanimate = 24;  // can't talk to inanimate things
constexpr int32_t kErrorAddresseeName = 25;    // didn't understand addressee's last name

// Bits of the descriptors a noun phrase has (qv_var::descriptor_bits).
constexpr int32_t kOtherBit = 1;
constexpr int32_t kMyBit = 2;
constexpr int32_t kThatBit = 4;
constexpr int32_t kPluralBit = 8;
constexpr int32_t kLitBit = 16;
constexpr int32_t kUnlitBit = 32;
// What objects_wanted holds when ALL was asked for.
constexpr int32_t kAllWanted = 32767;
// The entries of the multiple-object list after its count.
constexpr int32_t kMultiListCapacity = 99;
// What a number token gives for a word that is no number.
constexpr int32_t kNotANumber = -1000;
// The pronoun table: four rows of three words.
constexpr int32_t kPronounRows = 4;
constexpr int32_t kPronounRowWords = 3;

// Dictionary words named in data/names/words.names are qv_word::; every other
// word is found by its text.
constexpr int32_t kDictionaryFlagsByte = 11;

// The address of the first dictionary entry whose nine-byte key is `text`, or -2
// (a value no word reader yields) when the dictionary holds no such entry.
int32_t dict_word(qv_process* proc, const char* text);

// The flag byte of a dictionary word (0 for 0 and negative values).
int32_t word_flags(qv_process* proc, int32_t word);

inline int32_t parent_of(qv_process* proc, int32_t o) { return qv_is_object_id(o) ? qv_parent(proc, o) : 0; }

// Tracing.
inline bool tracing(qv_process* proc, int32_t level) { return var(proc, qv_var::parser_trace_level) >= level; }

// Word readers of the command.
inline int32_t next_word_stopped(qv_process* proc) { return qv_fn_NextWordStopped(proc); }
inline int32_t next_word(qv_process* proc) { return qv_fn_NextWord(proc); }
// The word cursor: the number of the next word to read.
inline int32_t cursor(qv_process* proc) { return var(proc, qv_var::word_cursor); }
inline void set_cursor(qv_process* proc, int32_t n) { set_var(proc, qv_var::word_cursor, n); }
// A value token's success: the number understood is `value`; 1.
inline int32_t understood(qv_process* proc, int32_t value) {
    set_var(proc, qv_var::number_understood, value);
    return 1;
}

// Token k of the grammar line being parsed: its type byte and its data.
inline int32_t line_type(qv_process* proc, int32_t k) { return qv_read_word(proc, qv_addr::line_token_types, k); }
inline int32_t line_data(qv_process* proc, int32_t k) { return qv_read_word(proc, qv_addr::line_token_data, k); }
// A token context that takes several objects (multi to multiinside).
inline bool multi_context(int32_t context) { return context >= kTokenMulti && context <= kTokenMultiinside; }
// The noun phrase asks for several objects: indefinite, with the plural descriptor.
inline bool plural_wanted(qv_process* proc) {
    return var(proc, qv_var::indefinite_mode) == 1 && (var(proc, qv_var::descriptor_bits) & kPluralBit) != 0;
}
// The story's tense, for the verbs of the parser's messages.
inline int32_t tense(qv_process* proc) { return var(proc, qv_var::story_tense); }

// Match list entries.
inline int32_t match_object(qv_process* proc, int32_t i) { return qv_read_word(proc, qv_addr::match_objects, i); }
inline int32_t match_points(qv_process* proc, int32_t i) { return qv_read_word(proc, qv_addr::match_points, i); }
inline int32_t match_class(qv_process* proc, int32_t i) { return qv_read_word(proc, qv_addr::match_classes, i); }

// The multiple-object list.
inline int32_t multi_count(qv_process* proc) { return qv_read_word(proc, qv_addr::multiple_object_list, 0); }

// The all-words, the connectives and the player's own words.
bool is_all_word(qv_process* proc, int32_t w);
bool is_me_word(qv_process* proc, int32_t w);
}  // namespace qv_parse
