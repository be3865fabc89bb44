// The areas of the memory image by name, for the generators that write image data
// beside gen_image: read from data/image/areas.map (`area|record NAME START END
// ...`; gen_image checks the map itself), so that no generator copies an address.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace area_map {

// One line of the map: `area|record NAME START END SUBSYSTEM zero|data`.
struct Entry {
    std::string name;
    int32_t start = 0, end = 0;  // the first byte and the first byte past it
    std::string subsystem;
    bool zero = false;    // every byte 0 in the stored image
    bool record = false;  // a record inside the object data pool
};

struct Extent {
    int32_t start = 0, end = 0;  // the first byte and the first byte past it
};

struct Map {
    std::string path;
    std::vector<Entry> list;              // in the order of the file
    std::map<std::string, Extent> areas;  // by name

    // The extent of area or record NAME; a name the map does not hold stops the
    // generator.
    Extent operator[](const std::string& name) const {
        auto it = areas.find(name);
        if (it == areas.end()) {
            std::cerr << path << ": the map has no area " << name << "\n";
            std::exit(1);
        }
        return it->second;
    }
};

// Reads the map at `path`. `report(line, message)` is told of each line of another
// form and each name given twice; such a line is left out. A `#` starts a comment;
// numbers are decimal or 0x hexadecimal.
template <typename Report>
inline Map read_file(const std::filesystem::path& path, Report&& report) {
    Map map;
    map.path = path.string();
    std::ifstream in(path);
    if (!in) report(0, "cannot read the area map");
    std::string line;
    for (int n = 1; std::getline(in, line); ++n) {
        line = line.substr(0, line.find('#'));
        std::istringstream fields(line);
        std::vector<std::string> t;
        for (std::string w; fields >> w;) t.push_back(w);
        if (t.empty()) continue;
        Entry e;
        char* end_a = nullptr;
        char* end_b = nullptr;
        if (t.size() == 6) {
            e.start = int32_t(std::strtol(t[2].c_str(), &end_a, 0));
            e.end = int32_t(std::strtol(t[3].c_str(), &end_b, 0));
        }
        if ((t[0] != "area" && t[0] != "record") || t.size() != 6 || *end_a || *end_b ||
            (t[5] != "zero" && t[5] != "data")) {
            report(n, "expected: area|record NAME START END SUBSYSTEM zero|data");
            continue;
        }
        e.record = t[0] == "record";
        e.name = t[1];
        e.subsystem = t[4];
        e.zero = t[5] == "zero";
        if (!map.areas.emplace(e.name, Extent{e.start, e.end}).second) {
            report(n, "area named twice: " + e.name);
            continue;
        }
        map.list.push_back(e);
    }
    return map;
}

// The map under the data directory, for a generator that takes addresses from it; a
// fault in the map stops the generator (gen_image checks the map in full).
inline Map read(const std::filesystem::path& data) {
    return read_file(data / "image" / "areas.map", [&](int line, const std::string& message) {
        std::cerr << (data / "image" / "areas.map").string() << ":" << line << ": " << message << "\n";
        std::exit(1);
    });
}

}  // namespace area_map
