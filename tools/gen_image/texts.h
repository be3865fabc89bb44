// The text literals (*.texts).
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace gen_image {

extern std::vector<std::optional<std::string>> g_texts;  // kTextEntries
// Neighbouring known texts allowed out of order, with the line that declares each pair.
extern std::map<std::pair<int, int>, std::string> g_order_exceptions;

void read_texts(const std::filesystem::path& path);

}  // namespace gen_image
