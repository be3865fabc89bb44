// The declared names (data/names/*.names), by which the other data files and the
// generated header qv_names.h name objects, properties, texts, words and addresses.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "limits.h"

namespace gen_image {

// The declared names (data/names/*.names): one fact a line, `KIND ID NAME` (or
// `address NAME AT [+ OFFSET]`). Each kind of name becomes a namespace of the
// generated header qv_names.h and a prefix by which data files may use it.
struct NameKind {
    std::string keyword;  // in the .names files
    std::string prefix;   // in other data files: PREFIX:NAME
    std::string space;    // the namespace in qv_names.h
    int32_t first, last;  // the range of ids
    std::string what;     // for the header's comment
};
extern std::vector<NameKind> kNameKinds;  // their ranges set with the limits

void set_name_kinds(const limits::Limits& l);

struct Name {
    std::string name;
    int32_t value;
    std::string where;
};
extern std::map<std::string, std::vector<Name>> g_names;                     // namespace -> names in order given
extern std::map<std::string, std::map<std::string, int32_t>> g_name_values;  // prefix -> name -> value
extern std::map<int, bool> g_property_is_attribute;                          // property number -> declared either/or
struct WordName {
    std::string name, key, where;
    int32_t address = 0;  // of the key's first entry, once the dictionary is laid
};
extern std::vector<WordName> g_word_names;                   // declared dictionary words
extern std::map<std::string, int32_t> g_action_identifiers;  // action id by identifier, for the grammar

std::optional<int32_t> named_value(const std::string& t);
void read_names(const std::filesystem::path& path);
// The areas and records of the map are addresses by their names.
void declare_areas();

}  // namespace gen_image
