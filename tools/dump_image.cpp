// Writes the stored memory image, byte for byte, to <dir>/memory.bin and the text
// literals, one `id<TAB>text` per line (backslash, tab and bytes outside printable
// ASCII escaped as \\, \t and \xHH), to <dir>/texts.txt.
//
//   dump_image <dir>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "image/image.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: dump_image <dir>\n";
        return 2;
    }
    std::filesystem::path dir = argv[1];
    std::filesystem::create_directories(dir);
    std::ofstream image(dir / "memory.bin", std::ios::binary);
    image.write(reinterpret_cast<const char*>(qv_initial_memory), QV_MEMORY_SIZE);
    std::ofstream texts(dir / "texts.txt", std::ios::binary);
    for (int32_t id = QV_FIRST_TEXT_ID; id <= QV_LAST_TEXT_ID; ++id) {
        texts << id << '\t';
        const char* t = qv_texts[id - QV_FIRST_TEXT_ID];
        for (; t != nullptr && *t != 0; ++t) {
            unsigned char c = static_cast<unsigned char>(*t);
            if (c == '\\')
                texts << "\\\\";
            else if (c == '\t')
                texts << "\\t";
            else if (c < 32 || c >= 127) {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\x%02x", c);
                texts << buf;
            } else
                texts << char(c);
        }
        texts << '\n';
    }
    if (!image || !texts) {
        std::cerr << "dump_image: cannot write to " << dir << "\n";
        return 1;
    }
    std::cout << "dump_image: wrote " << (dir / "memory.bin").string() << " and " << (dir / "texts.txt").string()
              << "\n";
    return 0;
}
