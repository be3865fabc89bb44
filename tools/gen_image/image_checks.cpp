#include "gen_image/image_checks.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "gen_image/areas.h"
#include "gen_image/dictionary.h"
#include "gen_image/diagnostics.h"
#include "gen_image/image_bytes.h"
#include "gen_image/names.h"
#include "gen_image/objects.h"
#include "gen_image/sizes.h"
#include "gen_image/texts.h"

namespace gen_image {

void check_texts() {
    int known = 0;
    std::set<std::string> distinct;
    for (int e = 0; e < kTextEntries; ++e)
        if (g_texts[e]) {
            ++known;
            distinct.insert(*g_texts[e]);
        }
    // The story's own literals are in ascending byte order, but for the pair 1179, 1180
    // and the pairs declared out of order; a declared pair that is not out of order is
    // an error, so that every declaration stands for a real exception.
    std::optional<std::string> previous;
    int previous_id = 0;
    std::set<std::pair<int, int>> exceptions_used;
    for (int id = g_limits["first_story_text"]; id <= kLastText; ++id) {
        auto& t = g_texts[id - kFirstText];
        if (!t) continue;
        if (previous) {
            bool exception = previous_id == 1179 && id == 1180;
            bool ordered = std::lexicographical_compare(previous->begin(), previous->end(), t->begin(), t->end(),
                                                        [](char a, char b) { return uint8_t(a) < uint8_t(b); });
            if ((exception ? ordered : !ordered) && !g_order_exceptions.count({previous_id, id}))
                error("texts " + std::to_string(previous_id) + " and " + std::to_string(id) + " are out of byte order");
            if (!exception && !ordered && g_order_exceptions.count({previous_id, id}))
                exceptions_used.insert({previous_id, id});
        }
        previous = t;
        previous_id = id;
    }
    for (const auto& [pair, where] : g_order_exceptions) {
        if (exceptions_used.count(pair)) continue;
        g_where = where;
        error("order-exception " + std::to_string(pair.first) + " " + std::to_string(pair.second) +
              " is stale: the texts are not a pair of neighbouring story texts out of byte order");
    }
    g_where.clear();
    for (int e = 0; e < kTextEntries; ++e)
        if (g_texts[e])
            for (unsigned char c : *g_texts[e])
                if (c == '\n' || c == '\r' || c == 0)
                    error("text " + std::to_string(e + kFirstText) + " holds a line break or NUL");
    // Every character is ASCII but the one byte 233 in text 1164; text 1208 is the
    // longest, 244 characters.
    for (int e = 0; e < kTextEntries; ++e) {
        if (!g_texts[e]) continue;
        int id = e + kFirstText;
        int high = 0;
        for (unsigned char c : *g_texts[e]) high += c > 127 ? 1 : 0;
        bool ok = id == 1164 ? high == 1 && g_texts[e]->find('\xE9') != std::string::npos : high == 0;
        if (!ok)
            error("text " + std::to_string(id) + ": characters beyond ASCII other than the one byte 233 of text 1164");
        if (id == 1208 && g_texts[e]->size() != 244) error("text 1208 is not 244 characters long");
        if (g_texts[e]->size() > 244) error("text " + std::to_string(id) + " is longer than text 1208, the longest");
    }
    if (!g_texts[kTextEntries - 1])
        g_texts[kTextEntries - 1] = std::string();
    else if (!g_texts[kTextEntries - 1]->empty())
        error("the last text entry must be empty");
    if (known == kTextEntries) {
        check_count("distinct_texts", long(distinct.size()), "the distinct texts");
    } else {
        std::cout << "gen_image: texts known: " << known << " of " << kTextEntries << " (" << distinct.size()
                  << " distinct; " << g_limits["distinct_texts"] << " expected when complete)\n";
    }
}

void check_expectations() {
    for (auto& e : g_expectations) {
        g_where = e.where;
        int32_t have = e.width == 4 ? word_at(e.address) : g_image[e.address];
        bool filled = !g_owner[e.address].empty();
        if (!filled)
            std::cout << "gen_image: pending: " << e.where << "byte " << e.address << " is not given yet\n";
        else if (have != e.value)
            error("at " + std::to_string(e.address) + ": " + std::to_string(have) + ", expected " +
                  std::to_string(e.value));
    }
    g_where.clear();
}

// The dictionary: dictionary_entries entries of 16 bytes after the word that counts
// them, sorted by their nine key bytes, unique but for entries 441 and 442; flags
// only in byte 11, in the combinations that occur; the verb field 0xFFFF minus the
// verb number of a verb word (verbs 0 to verb_count - 1, the meta verbs from
// first_meta_verb on), 0xFFFF for any other word.
void check_dictionary() {
    const Area* d = find_area("dictionary");
    if (!d) return;
    auto filled = [](int32_t a, int n) {
        for (int i = 0; i < n; ++i)
            if (g_owner[a + i].empty()) return false;
        return true;
    };
    // How many entries carry each combination of flags.
    const std::map<int, int> kFlagCounts = {{0x80, 425}, {0x01, 197}, {0x81, 30}, {0x08, 24}, {0x03, 15},
                                            {0x88, 15},  {0x09, 12},  {0x84, 12}, {0x89, 5},  {0x83, 2}};
    std::map<int, int> flag_counts;
    int flags_known = 0;
    std::string previous;
    int previous_entry = -1;
    for (int e = 0; e < kDictionaryEntries; ++e) {
        int32_t a = d->start + 4 + 16 * e;  // after the word that counts the entries
        g_where = "dictionary entry " + std::to_string(e) + ": ";
        if (filled(a, 1) && g_image[a] != 0x60) error("does not begin with 0x60");
        if (filled(a + 11, 1) && !kFlagCounts.count(g_image[a + 11])) error("flags not among those that occur");
        if (filled(a + 11, 1)) {
            ++flag_counts[g_image[a + 11]];
            ++flags_known;
        }
        if (filled(a + 11, 1) && filled(a + 12, 2)) {
            int field = (g_image[a + 12] << 8) | g_image[a + 13];
            bool verb = g_image[a + 11] & 1, meta = g_image[a + 11] & 2;
            if (!verb && field != 0xFFFF) error("a word that is no verb has a verb number");
            if (verb && (0xFFFF - field >= kVerbs || (meta != 0) != (0xFFFF - field >= kFirstMetaVerb)))
                error("verb number and meta flag disagree");
        }
        if (!filled(a + 1, 9)) continue;
        std::string key(reinterpret_cast<const char*>(&g_image[a + 1]), 9);
        if (previous_entry >= 0) {
            bool same_pair = previous_entry == 441 && e == 442;
            bool ordered = std::lexicographical_compare(previous.begin(), previous.end(), key.begin(), key.end(),
                                                        [](char x, char y) { return uint8_t(x) < uint8_t(y); });
            if (same_pair ? key != previous : !ordered)
                error("key out of order after entry " + std::to_string(previous_entry));
        }
        previous = key;
        previous_entry = e;
    }
    g_where.clear();
    for (auto& [flags, count] : kFlagCounts) {
        int have = flag_counts.count(flags) ? flag_counts[flags] : 0;
        std::string m = "dictionary entries with flags " + std::to_string(flags) + ": " + std::to_string(have) +
                        ", expected " + std::to_string(count);
        if (have > count || (flags_known == kDictionaryEntries && have != count)) error(m);
    }
}

// Bytes zero by nature are data that nothing reads: no declared address, no long
// value and no text value of an object may lie in them, and no byte is given that
// reason twice.
void check_zero_by_nature() {
    for (size_t i = 0; i < g_zero_by_nature.size(); ++i)
        for (size_t j = i + 1; j < g_zero_by_nature.size(); ++j) {
            const ZeroByNature &a = g_zero_by_nature[i], &b = g_zero_by_nature[j];
            if (a.start < b.end && b.start < a.end) {
                g_where = b.where;
                error("bytes " + std::to_string(std::max(a.start, b.start)) + " on are zero by nature twice (also " +
                      a.where + ")");
            }
        }
    g_where.clear();
    auto check = [](int32_t address, const std::string& what) {
        if (const ZeroByNature* z = zero_by_nature_at(address))
            error(what + " lies in bytes zero by nature (" + z->reason + ")");
    };
    for (const Name& n : g_names["qv_addr"]) check(n.value, "address " + n.name);
    for (int id = 1; id <= kObjects; ++id)
        for (auto& [p, v] : g_objects[id].values) {
            std::string what = "object " + std::to_string(id) + " property " + std::to_string(p);
            if (v.has_text) check(v.text_address, "the text value of " + what);
            if (v.is_long && v.long_value.address)
                for (int32_t k = 0; k < v.long_value.length; ++k)
                    check(v.long_value.address + 4 * k, "the long value of " + what);
        }
}

void report_unfilled() {
    long total = 0;
    // An area with bytes no data file fills yet is printed; the totals go to the report.
    for (const Area& a : g_areas) {
        if (a.zero) continue;
        long unfilled = 0;
        for (int32_t i = a.start; i < a.end; ++i) unfilled += g_owner[i].empty();
        if (a.name == "header") unfilled = 0;
        if (!a.record) total += unfilled;
        if (unfilled)
            std::cout << "gen_image: pending: " << a.name << " [" << a.start << ", " << a.end << ") subsystem "
                      << a.subsystem << ": " << unfilled << " of " << (a.end - a.start) << " bytes unfilled\n";
        // QV_IMAGE_GAPS=1 in the environment lists the unfilled ranges of each area too.
        if (unfilled && std::getenv("QV_IMAGE_GAPS"))
            for (int32_t i = a.start; i < a.end;) {
                if (!g_owner[i].empty()) {
                    ++i;
                    continue;
                }
                int32_t j = i;
                while (j < a.end && g_owner[j].empty()) ++j;
                std::cout << "    unfilled [" << i << ", " << j << ")\n";
                i = j;
            }
    }
    report() << total << " bytes of data areas unfilled\n";
    long twice = 0;
    for (const auto& [sources, count] : g_given_twice) twice += count;
    report() << twice << " bytes given by two sources\n";
    for (const auto& [sources, count] : g_given_twice)
        report() << "  " << sources.first << " and " << sources.second << ": " << count << "\n";
    // Bytes zero by nature are given, and named by their reason.
    report() << "bytes zero by nature:\n";
    std::vector<ZeroByNature> zeros = g_zero_by_nature;
    std::sort(zeros.begin(), zeros.end(),
              [](const ZeroByNature& a, const ZeroByNature& b) { return a.start < b.start; });
    for (const ZeroByNature& z : zeros) {
        std::string in;
        for (const Area& a : g_areas)
            if (z.start >= a.start && z.end <= a.end) in = in.empty() ? a.name : in + ", " + a.name;
        report() << "  " << in << " [" << z.start << ", " << z.end << "): " << z.reason << "\n";
    }
}

}  // namespace gen_image
