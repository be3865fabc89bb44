/*
 * Keeps the image and, for each byte, who gave it, and reads the *.img files into them. Every
 * write goes through put_byte. It checks the area's range and zero rule, keeps the first value
 * given and reports a different later one. Repeats of the same value from another source are
 * counted in g_given_twice. g_image and g_owner are indexed by address directly, so both must
 * cover every address before any write. read_img also collects the expectations and the bytes zero
 * by nature for the checks run later.
 */
#include "gen_image/image_bytes.h"

#include "gen_image/diagnostics.h"
#include "gen_image/sizes.h"
#include "gen_image/tokens.h"

namespace fs = std::filesystem;

namespace gen_image {

std::vector<uint8_t> g_image;      // kImageSize bytes
std::vector<std::string> g_owner;  // where each filled byte was given
std::map<std::pair<std::string, std::string>, long> g_given_twice;

// Example: "words.img:12" gives "words.img"; a string without a colon is returned whole.
std::string source_of(const std::string& who) { return who.substr(0, who.find(':')); }

void put_byte(int32_t address, uint8_t value, const Area& area, const std::string& who) {
    if (address < area.start || address >= area.end) {
        error("byte " + std::to_string(address) + " lies outside area " + area.name + " [" +
              std::to_string(area.start) + ", " + std::to_string(area.end) + ")");
        return;
    }
    if (area.zero && value != 0) {
        error("area " + area.name + " is zero in the stored image, but data gives byte " + std::to_string(address));
        return;
    }
    // Two files may state the same byte alike; stating it differently is an error.
    if (!g_owner[address].empty()) {
        // The first giver stays the owner; a repeat from the same source is not counted.
        if (g_image[address] != value)
            error("byte " + std::to_string(address) + " is given as " + std::to_string(value) + " here but as " +
                  std::to_string(g_image[address]) + " by " + g_owner[address]);
        else if (source_of(g_owner[address]) != source_of(who))
            ++g_given_twice[{source_of(g_owner[address]), source_of(who)}];
        return;
    }
    g_image[address] = value;
    g_owner[address] = who;
}

void put_word(int32_t address, int32_t value, const Area& area, const std::string& who) {
    uint32_t v = uint32_t(value);
    // High byte first: 0x01020304 is laid as 01 02 03 04. Each byte is checked on its own, so a
    // word that crosses the area end still writes the bytes inside it.
    for (int i = 0; i < 4; ++i) put_byte(address + i, uint8_t(v >> (24 - 8 * i)), area, who);
}

// There is no range or owner check here: an unfilled byte reads as whatever g_image holds.
int32_t word_at(int32_t address) {
    return int32_t((uint32_t(g_image[address]) << 24) | (uint32_t(g_image[address + 1]) << 16) |
                   (uint32_t(g_image[address + 2]) << 8) | uint32_t(g_image[address + 3]));
}

std::vector<ZeroByNature> g_zero_by_nature;

// A linear scan that returns the first range holding the address.
const ZeroByNature* zero_by_nature_at(int32_t address) {
    for (const ZeroByNature& z : g_zero_by_nature)
        if (address >= z.start && address < z.end) return &z;
    return nullptr;
}

std::vector<Expectation> g_expectations;

const Area& area_for_write(const std::string& name) {
    const Area* a = find_area(name);
    if (!a) fatal("unknown area " + name);
    return *a;
}

void read_img(const fs::path& path) {
    const Area* area = nullptr;
    int32_t cursor = 0;
    std::string who = path.filename().string();
    for_each_line(path, [&](const std::vector<std::string>& t, int n) {
        const std::string& op = t[0];
        if (op == "expect") {
            if (t.size() != 4 || (t[1] != "word" && t[1] != "byte")) {
                error("expected: expect word|byte ADDRESS VALUE");
                return;
            }
            g_expectations.push_back({g_where, t[1] == "word" ? 4 : 1, need_number(t[2]), need_number(t[3])});
            return;
        }
        if (op == "at") {
            if (t.size() < 2 || t.size() > 3) {
                error("expected: at AREA [ADDRESS]");
                return;
            }
            area = find_area(t[1]);
            if (!area) {
                error("unknown area " + t[1]);
                return;
            }
            // Without an address the cursor starts at the area start. A cursor outside the area is
            // reported but kept, and each later write then fails in put_byte.
            cursor = t.size() == 3 ? need_number(t[2]) : area->start;
            if (cursor < area->start || cursor >= area->end) error("address outside area " + area->name);
            return;
        }
        // The area and cursor carry over from line to line until the next at.
        if (!area) {
            error("data before any 'at'");
            return;
        }
        // Each byte is owned by the file name and line number, as "file:n", which source_of cuts
        // back to the file.
        std::string w = who + ":" + std::to_string(n);
        if (op == "word" || op == "half" || op == "byte") {
            int width = op == "word" ? 4 : op == "half" ? 2 : 1;
            for (size_t i = 1; i < t.size(); ++i) {
                // A ? moves the cursor by one unit without giving its bytes, which stay unfilled.
                // Example: half 0x1234 lays 0x12 then 0x34.
                if (t[i] != "?") {
                    int32_t v = need_number(t[i]);
                    for (int b = 0; b < width; ++b)
                        put_byte(cursor + b, uint8_t(uint32_t(v) >> (8 * (width - 1 - b))), *area, w);
                }
                cursor += width;
            }
        } else if (op == "text") {
            for (size_t i = 1; i < t.size(); ++i) {
                if (t[i] != "?") {
                    // A text value takes 8 bytes: kTextMarker, then the text number.
                    put_word(cursor, kTextMarker, *area, w);
                    put_word(cursor + 4, need_number(t[i]), *area, w);
                }
                cursor += 8;
            }
        } else if (op == "chars") {
            for (size_t i = 1; i < t.size(); ++i) {
                if (!is_string(t[i])) {
                    error("chars takes quoted strings");
                    continue;
                }
                // Copying starts at index 1, skipping the token's first character, and no
                // terminator is written.
                for (size_t k = 1; k < t[i].size(); ++k) put_byte(cursor++, uint8_t(t[i][k]), *area, w);
            }
        } else if (op == "zero" && t.size() == 3) {
            // zero COUNT "reason": bytes that are zero by nature (an area's padding,
            // a table's unused tail), named in the report by their reason.
            int32_t count = need_number(t[1]);
            // A reason with nothing after its first character is rejected.
            if (!is_string(t[2]) || t[2].size() < 2) {
                error("expected: zero COUNT \"reason\"");
                return;
            }
            if (count <= 0) {
                error("zero by nature needs a count above 0");
                return;
            }
            for (int32_t i = 0; i < count; ++i) put_byte(cursor + i, 0, *area, w);
            // The range is half open, [cursor, cursor + count), and the reason is kept without its
            // first character.
            g_zero_by_nature.push_back({cursor, cursor + count, t[2].substr(1), g_where});
            cursor += count;
        } else if (op == "zero" || op == "skip") {
            if (t.size() != 2) {
                error("expected: " + op + " COUNT");
                return;
            }
            int32_t count = need_number(t[1]);
            // skip moves the cursor without giving bytes; a plain zero gives zeros but records no
            // reason.
            if (op == "zero")
                for (int32_t i = 0; i < count; ++i) put_byte(cursor + i, 0, *area, w);
            cursor += count;
        } else {
            error("unknown directive " + op);
        }
    });
}

}  // namespace gen_image
