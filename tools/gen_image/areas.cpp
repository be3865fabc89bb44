/*
 * Loads every area map into one list with a name index, then checks the layout. Areas that are not
 * records must follow one another from 0 with no gap, ending at memory_size. Records must lie
 * inside object_data_pool, and they may nest but not cross. Every read_map call must come before
 * check_map.
 */
#include "gen_image/areas.h"

#include <cstdint>

#include "gen_image/diagnostics.h"
#include "gen_image/sizes.h"

namespace fs = std::filesystem;

namespace gen_image {

std::vector<Area> g_areas;
// Holds indices into g_areas rather than pointers, since push_back may move the areas; a repeated
// name points to the later area.
std::map<std::string, size_t> g_area_index;

void read_map(const fs::path& path) {
    const area_map::Map map = area_map::read_file(path, [&](int line, const std::string& message) {
        // The parser's messages get the file and line as a prefix; it is cleared afterwards so
        // later errors carry none.
        g_where = path.string() + ":" + std::to_string(line) + ": ";
        error(message);
        g_where.clear();
    });
    for (const Area& a : map.list) {
        g_area_index[a.name] = g_areas.size();
        g_areas.push_back(a);
    }
}

const Area* find_area(const std::string& name) {
    auto it = g_area_index.find(name);
    return it == g_area_index.end() ? nullptr : &g_areas[it->second];
}

void check_map() {
    int32_t at = 0;
    const Area* pool = find_area("object_data_pool");
    if (!pool) error("the map has no object_data_pool");
    std::vector<const Area*> records;
    for (const Area& a : g_areas) {
        if (a.end <= a.start) error("area " + a.name + " is empty or reversed");
        if (a.record) {
            if (pool && (a.start < pool->start || a.end > pool->end))
                error("record " + a.name + " lies outside the pool");
            records.push_back(&a);
            continue;
        }
        // For example, areas [0,16) then [20,30) report 16 as the expected start.
        if (a.start != at)
            error("area " + a.name + " does not start where the one before ends (" + std::to_string(at) + ")");
        at = a.end;
    }
    check_count("memory_size", at, "the end of the last area");
    // Records may nest (one extent enclosing another) but not cross.
    for (const Area* a : records)
        for (const Area* b : records) {
            if (a == b) continue;
            // For example, [0,10) and [5,15) cross, while [2,8) nests inside [0,10).
            bool crosses = a->start < b->start && b->start < a->end && a->end < b->end;
            if (crosses) error("records " + a->name + " and " + b->name + " overlap");
        }
}

}  // namespace gen_image
