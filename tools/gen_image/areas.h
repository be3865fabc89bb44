// The areas of the memory image, by the area map (*.map).
#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "area_map.h"

namespace gen_image {

using Area = area_map::Entry;

extern std::vector<Area> g_areas;
extern std::map<std::string, size_t> g_area_index;

void read_map(const std::filesystem::path& path);
const Area* find_area(const std::string& name);
void check_map();

}  // namespace gen_image
