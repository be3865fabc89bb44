// The objects (*.objects): class, holder, printed name, properties and values.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace gen_image {

struct LongValue {
    int32_t address = 0, length = 0;
    std::vector<std::optional<int32_t>> words;  // empty: content not given
};

struct PropertyValue {
    bool is_long = false;
    std::optional<int32_t> word;            // one-word value, if known
    int32_t text_address = 0, text_id = 0;  // a constant text value to lay in the pool
    bool has_text = false;
    LongValue long_value;
};

struct Object {
    bool given = false;
    int32_t id = 0, klass = 0, metaclass = 0, holder = 0;
    std::string printed_name;
    bool name_known = false;
    std::set<int> valued;  // valued property numbers given
    std::set<int> on;      // either/or properties that start at 1
    std::set<int> off;     // either/or properties known to start at 0
    bool flags_known = false;
    std::map<int, PropertyValue> values;
    std::string where;
};
extern std::vector<Object> g_objects;  // by id, 0 to kObjects
extern std::map<std::string, std::vector<int>> g_property_sets;
extern bool g_extras_pending;
struct ExtrasExpectation {
    std::string where;
    int klass;
    int property;
    int count;
};
extern std::vector<ExtrasExpectation> g_extras_expected;
struct SettingExpectation {
    std::string where;
    int32_t object, property, address;
};
extern std::vector<SettingExpectation> g_setting_expected;
extern std::map<int, std::vector<int>> g_class_base;  // class id -> the set each of its instances has

// The either/or properties, which every object has.
extern const std::vector<int> kEitherOr;

bool is_either_or(int p);

// In the objects files, a property, class or object is written by its declared name:
// prop:NAME for a property (either/or or valued), class:NAME or obj:NAME for a class
// (the metaclasses are objects) and for an object. A number there is an error.
int32_t need_property(const std::string& t);
int32_t need_object(const std::string& t);

void read_objects(const std::filesystem::path& path);

}  // namespace gen_image
