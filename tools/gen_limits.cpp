// Writes the declared limits (data/image/limits.list) as the header qv_limits.h:
// each limit NAME as `constexpr int32_t QV_NAME`, with what it bounds.
//
//   gen_limits <limits.list> <out.h>
#include <cctype>
#include <fstream>
#include <iostream>
#include <string>

#include "generated_file.h"
#include "limits.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: gen_limits <limits.list> <out.h>\n";
        return 2;
    }
    const limits::Limits declared = limits::read(argv[1]);
    generated_file h(argv[2]);
    h << "// Generated from data/image/limits.list by tools/gen_limits.cpp; do not edit.\n"
         "// The fixed sizes, counts and ranges of ids of the story.\n#pragma once\n\n#include <cstdint>\n\n";
    for (const limits::Limit& l : declared.list) {
        std::string name = "QV_";
        for (char c : l.name) name += char(std::toupper(static_cast<unsigned char>(c)));
        h << "// " << l.what << "\nconstexpr int32_t " << name << " = " << l.value << ";\n";
    }
    return 0;
}
