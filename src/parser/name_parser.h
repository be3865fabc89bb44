// The object-name parser the name-parsing routines of objects share: the command
// words from the word cursor that name `self`, its name words in any order and the
// object's own name phrases, each phrase possibly guarded by a condition on the
// state of the world.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "runtime/process.h"

namespace qv_parse {

struct name_phrase {
    const char* words[3];
    bool (*holds)(qv_process*);  // null: always
};

// How many words from the cursor name `self` (the cursor is left after them), or
// -1 for none; 0 when only asked whether two objects share a name.
int32_t name_parser(qv_process* proc, std::initializer_list<name_phrase> phrases);

}  // namespace qv_parse
