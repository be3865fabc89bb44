// The global variables: their numbers by name and their initial values (*.vars).
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace gen_image {

extern std::map<std::string, int> g_variable_numbers;
extern std::vector<std::optional<int32_t>> g_variables;  // kVariables

void read_variable_names();
void read_vars(const std::filesystem::path& path);

}  // namespace gen_image
