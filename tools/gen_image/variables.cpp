/*
 * Numbers the variables by their qv_var names, checks how many there are against the
 * variable_count limit, then reads NAME VALUE lines into g_variables at those numbers.
 * read_variable_names must run before read_vars, and g_variables must already hold an entry for
 * every variable number, since the numbers are used as indices as they stand.
 */
#include "gen_image/variables.h"

#include "gen_image/diagnostics.h"
#include "gen_image/names.h"
#include "gen_image/sizes.h"
#include "gen_image/tokens.h"

namespace fs = std::filesystem;

namespace gen_image {

std::map<std::string, int> g_variable_numbers;
std::vector<std::optional<int32_t>> g_variables;  // kVariables

void read_variable_names() {
    // If a name appears twice, the later number wins, and the count is of distinct names.
    for (const Name& n : g_names["qv_var"]) g_variable_numbers[n.name] = n.value;
    check_count("variable_count", long(g_variable_numbers.size()), "the named variables");
}

void read_vars(const fs::path& path) {
    for_each_line(path, [](const std::vector<std::string>& t, int) {
        if (t.size() != 2) {
            error("expected: NAME VALUE");
            return;
        }
        auto it = g_variable_numbers.find(t[0]);
        if (it == g_variable_numbers.end()) {
            error("unknown variable " + t[0]);
            return;
        }
        // An entry that already has a value means the variable was given twice, and the first
        // value is kept.
        if (g_variables[it->second]) {
            error("variable " + t[0] + " given twice");
            return;
        }
        g_variables[it->second] = need_number(t[1]);
    });
}

}  // namespace gen_image
