// Writes the declared limits (data/image/limits.list) as the header qv_limits.h:
// each limit NAME as `constexpr int32_t QV_NAME`, with what it bounds. The last
// function id is not declared there: it is the last id of the routine registry,
// written as QV_LAST_ROUTINE after QV_FIRST_ROUTINE.
//
//   gen_limits <limits.list> <routines.list> <out.h>
#include <algorithm>
#include <cctype>
#include <fstream>
#include <iostream>
#include <map>
#include <string>

#include "generated_file.h"
#include "limits.h"
#include "routine_list.h"

namespace {

std::string constant_name(const std::string& limit) {
    std::string name = "QV_";
    for (char c : limit) name += char(std::toupper(static_cast<unsigned char>(c)));
    return name;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: gen_limits <limits.list> <routines.list> <out.h>\n";
        return 2;
    }
    const limits::Limits declared = limits::read(argv[1]);
    if (declared.index.count("last_routine")) {
        std::cerr << declared.path << ": last_routine is the last id of " << argv[2] << ", not a declared limit\n";
        return 1;
    }
    std::map<std::string, Routine> routines;
    if (!read_routine_list(argv[2], routines) || routines.empty()) {
        std::cerr << argv[2] << ": cannot read the routines\n";
        return 1;
    }
    int last_routine = 0;
    for (const auto& [name, r] : routines) last_routine = std::max(last_routine, r.id);
    generated_file h(argv[3]);
    h << "// Generated from data/image/limits.list and src/runtime/routines.list by tools/gen_limits.cpp; do not "
         "edit.\n"
         "// The fixed sizes, counts and ranges of ids of the story.\n#pragma once\n\n#include <cstdint>\n\n";
    for (const limits::Limit& l : declared.list) {
        h << "// " << l.what << "\nconstexpr int32_t " << constant_name(l.name) << " = " << l.value << ";\n";
        if (l.name == "first_routine")
            h << "// function ids run to this: the last line of src/runtime/routines.list\n"
                 "constexpr int32_t QV_LAST_ROUTINE = "
              << last_routine << ";\n";
    }
    return 0;
}
