// The generator's errors: each names where it was found (g_where) and counts
// toward the failure at the end of the run.
#pragma once

#include <ostream>
#include <string>

namespace gen_image {

extern int g_errors;
extern std::string g_where;  // "file:line: " or what is being checked, before each message

void error(const std::string& message);
[[noreturn]] void fatal(const std::string& message);

// The generator's account of the image while all holds (the name words shared, the
// bytes given by two sources, the stretches zero by nature): written to report.txt
// beside the outputs, not printed, so that a build prints only what is wrong or
// still to be given.
std::ostream& report();
std::string report_text();

}  // namespace gen_image
