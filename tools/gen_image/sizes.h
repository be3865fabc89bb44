// The sizes and ranges of ids, from the limits (data/image/limits.list), and the
// check of a figure counted in the data against its limit.
#pragma once

#include <cstdint>
#include <string>

#include "limits.h"

namespace gen_image {

// Set by set_limits before any data file is read, and fixed from then on.
extern int32_t kImageSize;
extern int kObjects;
extern int kProperties;
extern int kFirstText;
extern int kLastText;
extern int kTextEntries;  // the text literals and the trailing empty entry
extern int kVariables;
constexpr int32_t kTextMarker = 97;

extern limits::Limits g_limits;  // data/image/limits.list

void check_count(const std::string& limit, long counted, const std::string& what);

}  // namespace gen_image
