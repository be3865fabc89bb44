// The generator's errors: each names where it was found (g_where) and counts
// toward the failure at the end of the run.
#pragma once

#include <string>

namespace gen_image {

extern int g_errors;
extern std::string g_where;   // "file:line: " or what is being checked, before each message

void error(const std::string& message);
[[noreturn]] void fatal(const std::string& message);

}  // namespace gen_image
