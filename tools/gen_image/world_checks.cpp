/*
 * Validates the image's object world after it is laid out: property records and their owners, the
 * stated setting addresses, the object tree and the class chains. Each check walks g_props,
 * g_objects or g_settings and reports problems through error(). Before reporting, it sets g_where
 * to the item being checked, and it clears g_where on return. The instance test in
 * check_property_owners skips any object whose metaclass is not 2, and that metaclass is assigned
 * in check_classes.
 */
#include "gen_image/world_checks.h"

#include <cstdint>
#include <iostream>
#include <optional>
#include <set>
#include <string>

#include "gen_image/areas.h"
#include "gen_image/diagnostics.h"
#include "gen_image/image_bytes.h"
#include "gen_image/object_settings.h"
#include "gen_image/objects.h"
#include "gen_image/property_records.h"
#include "gen_image/sizes.h"

namespace gen_image {

void check_property_owners() {
    constexpr int32_t kRootClass = 9;
    const Area& area = area_for_write("property_records");
    // Records with no expected_address belong to the run started by the nearest earlier addressed
    // record. For example, if record 3 is at 100 and the next addressed record is 6 at 160,
    // records 3 to 5 must fill 15 words.
    for (int p = 0; p < kProperties;) {
        g_where = "property " + std::to_string(p) + ": ";
        const PropertyRecord& first = g_props[p];
        if (!first.expected_address) {
            ++p;
            continue;
        }
        int q = p + 1;
        while (q < kProperties && !g_props[q].expected_address) ++q;
        // The last run extends to the end of the area property_records.
        int32_t end = q < kProperties ? g_props[q].expected_address : area.end;
        int32_t words = 0;
        int unknown = 0;
        for (int k = p; k < q; ++k) {
            words += 5;
            if (g_props[k].owners_known)
                words += int32_t(g_props[k].owners.size());
            else
                ++unknown;
        }
        int32_t span = (end - first.expected_address) / 4;
        // The extent must be whole words. If every owner list is known, the words must match
        // exactly. If some lists are unknown, the known words may only fall short.
        if ((end - first.expected_address) % 4 != 0 || (unknown == 0 && words != span) || (unknown && words > span))
            error("the records " + std::to_string(p) + " to " + std::to_string(q - 1) + " span " +
                  std::to_string(span) + " words from " + std::to_string(first.expected_address) + " but hold " +
                  std::to_string(words) + (unknown ? " and more" : ""));
        p = q;
    }
    for (int p = 0; p < kProperties; ++p) {
        g_where = "property " + std::to_string(p) + ": ";
        std::set<int32_t> seen;
        for (const std::optional<int32_t>& owner : g_props[p].owners) {
            if (!owner) continue;
            if (*owner < 1 || *owner > kObjects || !g_objects[*owner].given)
                error("owner " + std::to_string(*owner) + " is not an object");
            else if (!seen.insert(*owner).second)
                error("owner " + std::to_string(*owner) + " named twice");
        }
    }
    // Collects the objects named in the word-aligned slots of kind_property_holders. A slot counts
    // only if it was written (it has an owner) and is nonzero.
    std::set<int32_t> holders;
    if (const Area* h = find_area("kind_property_holders"))
        for (int32_t a = h->start; a + 4 <= h->end; a += 4)
            if (!g_owner[a].empty() && word_at(a) != 0) holders.insert(word_at(a));
    for (int id = 1; id <= kObjects; ++id) {
        const Object& o = g_objects[id];
        // Only given instances (metaclass 2) that have a class and are not property holders are
        // tested.
        if (!o.given || o.metaclass != 2 || o.klass == 0 || holders.count(id)) continue;
        for (int p : o.valued) {
            const PropertyRecord& r = g_props[p];
            if (!r.owners_known) continue;
            std::set<int32_t> owners;
            bool all_known = true;
            for (const std::optional<int32_t>& owner : r.owners) {
                if (owner)
                    owners.insert(*owner);
                else
                    all_known = false;
            }
            // If any owner is unknown, an unknown owner might admit the object, so the property is
            // not judged.
            if (!all_known) continue;
            bool admitted = owners.count(id) || owners.count(kRootClass);
            // Walks up through the object's classes. The walk stops at ids 1 and 2, at an
            // out-of-range id, or after eight steps, so a cyclic chain still ends.
            for (int k = o.klass, steps = 0; !admitted && k > 2 && k <= kObjects && steps < 8;
                 k = g_objects[k].klass, ++steps)
                admitted = owners.count(k) != 0;
            g_where = "object " + std::to_string(id) + ": ";
            if (!admitted) error("given property " + std::to_string(p) + " whose owners do not admit it");
        }
    }
    g_where.clear();
}

void check_setting_expectations() {
    for (auto& e : g_setting_expected) {
        g_where = e.where;
        // A property with no record address (0) matches no setting, so it is reported as not
        // given.
        int32_t record = g_props[e.property].address;
        bool found = false;
        for (auto& st : g_settings)
            if (st.object == e.object && st.record == record && record != 0) {
                found = true;
                if (st.address != e.address)
                    error("object " + std::to_string(e.object) + " property " + std::to_string(e.property) +
                          " lies at " + std::to_string(st.address) + ", expected " + std::to_string(e.address));
            }
        if (!found)
            error("object " + std::to_string(e.object) + " is not given property " + std::to_string(e.property));
    }
    g_where.clear();
}

void check_tree() {
    int with_parent = 0;
    for (int id = 1; id <= kObjects; ++id) {
        const Object& o = g_objects[id];
        if (!o.given || o.holder == 0) continue;
        ++with_parent;
        if (o.holder < 1 || o.holder > kObjects) error("object " + std::to_string(id) + " has a holder out of range");
        // Ids 1 to 28 are classes or special objects. Such an object is reported if it has any
        // holder, even one out of range.
        if (id <= 28) error("object " + std::to_string(id) + " is a class or special object and may not be held");
    }
    check_count("held_objects", with_parent, "the objects with a holder");
}

void check_classes() {
    int unknown = 0;
    for (int id = 1; id <= kObjects; ++id) {
        Object& o = g_objects[id];
        if (!o.given) continue;
        // Ids 1–4 and 9–28 are classes (metaclass 1); every other object, 5–8 included, gets
        // metaclass 2.
        bool is_class = id <= 4 || (id >= 9 && id <= 28);
        o.metaclass = is_class ? 1 : 2;
        // While extras are pending, an object with class 0 is counted and skipped rather than
        // reported.
        if (o.klass == 0 && g_extras_pending) {
            ++unknown;
            continue;
        }
        if (o.klass < 1 || o.klass > 28) error("object " + std::to_string(id) + " has class out of range");
        if (id >= 29 && !(o.klass >= 9 && o.klass <= 28)) error("object " + std::to_string(id) + " is not of a class");
        // The chain reaches 1 in at most five steps.
        int k = o.klass, steps = 0;
        // The six-step cap ends a cyclic or overlong chain with k not equal to 1, and that chain
        // is then reported.
        while (k > 1 && k <= kObjects && steps < 6) {
            k = g_objects[k].klass;
            ++steps;
        }
        if (k != 1) error("class chain of object " + std::to_string(id) + " does not reach 1");
    }
    if (unknown) std::cout << "gen_image: pending: " << unknown << " objects whose class is not known yet\n";
}

}  // namespace gen_image
