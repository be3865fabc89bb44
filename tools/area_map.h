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

namespace area_map {

struct Extent {
    int32_t start = 0, end = 0;   // the first byte and the first byte past it
};

struct Map {
    std::string path;
    std::map<std::string, Extent> areas;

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

inline Map read(const std::filesystem::path& data) {
    Map map;
    map.path = (data / "image" / "areas.map").string();
    std::ifstream in(map.path);
    if (!in) {
        std::cerr << map.path << ": cannot read the area map\n";
        std::exit(1);
    }
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string kind, name;
        Extent e;
        if (fields >> kind >> name >> e.start >> e.end && (kind == "area" || kind == "record")) map.areas[name] = e;
    }
    return map;
}

}  // namespace area_map
