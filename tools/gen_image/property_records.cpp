#include "gen_image/property_records.h"

#include "gen_image/diagnostics.h"
#include "gen_image/sizes.h"
#include "gen_image/tokens.h"

namespace fs = std::filesystem;

namespace gen_image {

std::vector<PropertyRecord> g_props;  // kProperties

// property NUMBER either-or|valued NAME_TEXT "name" [at ADDRESS] owners ID|?... | owners ? N | owners ?
void read_props(const fs::path& path) {
    for_each_line(path, [](const std::vector<std::string>& t, int) {
        if (t[0] != "property" || t.size() < 6) {
            error("expected: property N either-or|valued TEXT \"name\" ...");
            return;
        }
        int32_t p = need_number(t[1]);
        if (p < 0 || p >= kProperties) {
            error("property number out of range");
            return;
        }
        PropertyRecord& r = g_props[p];
        if (r.given) {
            error("property " + std::to_string(p) + " given twice");
            return;
        }
        r.given = true;
        if (t[2] != "either-or" && t[2] != "valued") error("expected either-or or valued");
        r.either_or = t[2] == "either-or";
        r.name_text = need_number(t[3]);
        if (!is_string(t[4]) && t[4] != "?") error("expected the quoted name or ?");
        r.name_known = is_string(t[4]);
        r.name = r.name_known ? t[4].substr(1) : "";
        size_t i = 5;
        if (i + 1 < t.size() && t[i] == "at") {
            r.expected_address = need_number(t[i + 1]);
            i += 2;
        }
        if (i >= t.size() || t[i] != "owners") {
            error("expected owners");
            return;
        }
        ++i;
        if (i < t.size() && t[i] == "?") {
            // `owners ? N`: N owners not known yet; `owners ?`: not even their number.
            if (i + 1 == t.size()) return;
            // Two words "? N" are always the count form; a list of owners one by
            // one that starts with an unknown owner has at least three words.
            if (i + 2 == t.size() && t[i + 1] != "?") {
                r.owners_known = true;
                r.owners.assign(size_t(need_number(t[i + 1])), std::nullopt);
                return;
            }
        }
        // The owners one by one; a `?` stands for one owner not known yet.
        r.owners_known = true;
        for (; i < t.size(); ++i) {
            if (t[i] == "?")
                r.owners.push_back(std::nullopt);
            else
                r.owners.push_back(need_number(t[i]));
        }
    });
}

}  // namespace gen_image
