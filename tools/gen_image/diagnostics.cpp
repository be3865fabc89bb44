/*
 * Errors are printed to standard error with the g_where prefix and counted in g_errors; fatal also
 * ends the run with status 1, and report lines collect in memory until report_text.
 */
#include "gen_image/diagnostics.h"

#include <cstdlib>
#include <iostream>
#include <sstream>

namespace gen_image {

int g_errors = 0;
std::string g_where;

void error(const std::string& message) {
    std::cerr << "gen_image: " << g_where << message << "\n";
    ++g_errors;
}

namespace {
std::ostringstream g_report;
}

std::ostream& report() { return g_report; }
std::string report_text() { return g_report.str(); }

[[noreturn]] void fatal(const std::string& message) {
    error(message);
    std::exit(1);
}

}  // namespace gen_image
