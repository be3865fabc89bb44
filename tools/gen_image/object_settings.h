// The property records and the objects laid into the image: the records' words,
// every setting of a property of an object, and their counts.
#pragma once

#include <cstdint>
#include <vector>

namespace gen_image {

struct Setting {
    int32_t object, record, address, length;
};
extern std::vector<Setting> g_settings;

void lay_property_records();
void build_objects();

}  // namespace gen_image
