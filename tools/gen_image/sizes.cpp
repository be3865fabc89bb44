#include "gen_image/sizes.h"

#include "gen_image/diagnostics.h"

namespace gen_image {

// The sizes and ranges of ids, from the limits (data/image/limits.list): set by
// set_limits before any data file is read, and fixed from then on.
int32_t kImageSize = 0;
int kObjects = 0;
int kProperties = 0;
int kFirstText = 0;
int kLastText = 0;
int kTextEntries = 0;  // the text literals and the trailing empty entry
int kVariables = 0;

limits::Limits g_limits;  // data/image/limits.list

// A figure counted in the data (what) must equal its declared limit.
void check_count(const std::string& limit, long counted, const std::string& what) {
    const std::string message = limits::check_limit(g_limits, limit, counted, what);
    if (!message.empty()) error(message);
}

}  // namespace gen_image
