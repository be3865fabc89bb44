// The property records (*.props).
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace gen_image {

struct PropertyRecord {
    bool given = false;
    bool either_or = false;
    int32_t name_text = 0;
    std::string name;
    bool name_known = false;
    std::vector<std::optional<int32_t>> owners;  // the owner words; nullopt: not known yet
    bool owners_known = false;                   // at least their number
    int32_t address = 0;                         // fixed by the layout
    int32_t expected_address = 0;                // stated in the data, 0 if not
};
extern std::vector<PropertyRecord> g_props;  // kProperties

// property NUMBER either-or|valued NAME_TEXT "name" [at ADDRESS] owners ID|?... | owners ? N | owners ?
void read_props(const std::filesystem::path& path);

}  // namespace gen_image
