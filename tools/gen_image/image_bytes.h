// The bytes of the memory image as the data files (*.img) and the generator give
// them, with where each was given, the bytes zero by nature and the expectations.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "gen_image/areas.h"

namespace gen_image {

extern std::vector<uint8_t> g_image;      // kImageSize bytes
extern std::vector<std::string> g_owner;  // where each filled byte was given

// The bytes given alike by two sources, by the pair of sources (the first to give
// them, then the other); the report counts them.
extern std::map<std::pair<std::string, std::string>, long> g_given_twice;

// The file (or the generator's part) that gave a byte, without the line number.
std::string source_of(const std::string& who);

void put_byte(int32_t address, uint8_t value, const Area& area, const std::string& who);
void put_word(int32_t address, int32_t value, const Area& area, const std::string& who);
int32_t word_at(int32_t address);

// Bytes given as zero by nature, with the reason the report names them by.
struct ZeroByNature {
    int32_t start, end;
    std::string reason, where;
};
extern std::vector<ZeroByNature> g_zero_by_nature;

const ZeroByNature* zero_by_nature_at(int32_t address);

struct Expectation {
    std::string where;
    int width;  // 1 or 4
    int32_t address, value;
};
extern std::vector<Expectation> g_expectations;

// The area that a pool address belongs to for range checks: the pool itself.
const Area& area_for_write(const std::string& name);

void read_img(const std::filesystem::path& path);

}  // namespace gen_image
