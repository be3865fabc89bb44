// Route finding through relations between objects: the next step, or the number
// of steps, of a shortest route. The route finders leave each object's next step
// towards the destination in its `vector` property.
#include <array>

#include "qv_routines.h"
#include "runtime/dispatch.h"
#include "runtime/memory.h"
#include "runtime/objects.h"
#include "runtime/properties.h"
#include "runtime/problems.h"
#include "values/relations.h"

namespace {

constexpr int32_t kReachedThisPass = int32_t(0x80000000u);
constexpr int32_t kMaxSteps = 210;
constexpr int32_t kByteFormLimit = 256;
constexpr int32_t kNoByteStep = 255;

int32_t prop(qv_process* proc, int32_t o, int32_t p) { return qv_read_prop_value(proc, o, p); }
int32_t vector_of(qv_process* proc, int32_t o) { return prop(proc, o, qv_prop::vector); }
void set_vector(qv_process* proc, int32_t o, int32_t v) { qv_write_prop_value(proc, o, qv_prop::vector, v); }

bool holds(qv_process* proc, int32_t o, int32_t p) { return qv_is_instance(proc, o) && qv_provides(proc, o, p); }

// The objects met by a walk along a property, so that a cycle ends the walk.
struct Visited {
    std::array<bool, QV_OBJECT_SLOTS> seen{};
    // True the first time an object is met.
    bool first(int32_t o) {
        if (seen[size_t(o)]) return false;
        seen[size_t(o)] = true;
        return true;
    }
};

// The all-pairs route cache of a bit matrix: distances and next steps, as bytes
// below 256 terms, else as words.
struct Cache {
    qv_process* proc;
    int32_t base;
    int32_t n;
    bool bytes() const { return n < kByteFormLimit; }
    int32_t at(int32_t matrix, int32_t r, int32_t c) const {
        const int32_t i = matrix * n * n + r * n + c;
        return bytes() ? qv_read_byte(proc, base + i) : qv_read_word(proc, base, i);
    }
    void put(int32_t matrix, int32_t r, int32_t c, int32_t v) const {
        const int32_t i = matrix * n * n + r * n + c;
        if (bytes())
            qv_write_byte(proc, base + i, v);
        else
            qv_write_word(proc, base, i, v);
    }
    int32_t distance(int32_t r, int32_t c) const { return at(0, r, c); }
    int32_t step(int32_t r, int32_t c) const { return at(1, r, c); }
};

}  // namespace

int32_t qv_ifn_RelationRouteTo(qv_process* proc, int32_t rel, int32_t from, int32_t to, int32_t count) {
    if (rel == 0 || from == 0 || to == 0) return count != 0 ? -1 : 0;
    if (from == to) return 0;
    if ((qv_rel_get(proc, rel, QV_RR_PERMISSIONS) & QV_RELF_ROUTE_FIND) == 0) {
        qv_fn_RunTimeProblem(proc, qv_problem::implicit_relation);
        return 0;
    }
    if (qv_rel_get(proc, rel, QV_RR_STORAGE) == 0) return 0;
    return qv_relation_task(proc, rel, count != 0 ? QV_RELS_ROUTE_FIND_COUNT : QV_RELS_ROUTE_FIND, from, to);
}

// Climbs a one-to-various property from `to` (each Y holds its X) until `from` is
// reached. A cycle of links that never reaches `from` ends the climb: no route.
int32_t qv_ifn_OtoVRelRouteTo(qv_process* proc, int32_t p, int32_t from, int32_t to) {
    Visited visited;
    for (int32_t c = to;;) {
        if (c == 0 || !qv_provides(proc, c, p) || !visited.first(c)) return 0;
        const int32_t m = prop(proc, c, p);
        if (m == 0) return 0;
        set_vector(proc, m, c);
        if (m == from) return c;
        c = m;
    }
}

// Walks a various-to-one property from `from` (each X holds its Y) until `to` is
// reached. A cycle of links that never reaches `to` ends the walk: no route.
int32_t qv_ifn_VtoORelRouteTo(qv_process* proc, int32_t p, int32_t from, int32_t to) {
    Visited visited;
    for (int32_t e = from;;) {
        if (e == 0 || !qv_provides(proc, e, p) || !visited.first(e)) return 0;
        const int32_t v = prop(proc, e, p);
        if (v == 0) return 0;
        set_vector(proc, e, v);
        if (v == to) return vector_of(proc, from);
        e = v;
    }
}

// Breadth-first search over a bit matrix, outwards from `to`: each pass reaches the
// objects one step further away.
int32_t qv_ifn_VtoVRelRouteTo(qv_process* proc, int32_t rel, int32_t from, int32_t to, int32_t count) {
    const int32_t matrix = qv_fn_RlnGetF(proc, rel, QV_RR_STORAGE_WORD);
    if (qv_read_word(proc, matrix, 7) != 0) return qv_fn_FastVtoVRelRouteTo(proc, rel, from, to, count);
    const int32_t g = qv_read_word(proc, matrix, 0);
    const int32_t h = qv_read_word(proc, matrix, 1);
    for (int32_t o = 2; o < QV_OBJECT_SLOTS; ++o)
        if (holds(proc, o, qv_prop::vector)) set_vector(proc, o, 0);
    set_vector(proc, to, 1);
    for (;;) {
        bool changed = false;
        for (int32_t o = 2; o < QV_OBJECT_SLOTS; ++o) {
            if (!holds(proc, o, g) || vector_of(proc, o) != 0) continue;
            for (int32_t t = 2; t < QV_OBJECT_SLOTS; ++t) {
                if (!holds(proc, t, h) || vector_of(proc, t) < 1) continue;
                if (qv_fn_Relation_TestVtoV(proc, o, rel, t, 0)) {
                    set_vector(proc, o, t | kReachedThisPass);
                    changed = true;
                }
            }
        }
        for (int32_t o = 2; o < QV_OBJECT_SLOTS; ++o)
            if (holds(proc, o, g)) set_vector(proc, o, vector_of(proc, o) & 0x7FFFFFFF);
        if (!changed || vector_of(proc, from) != 0) break;
    }
    if (count == 0) return vector_of(proc, from);
    if (vector_of(proc, from) == 0) return -1;
    int32_t steps = 0;
    for (int32_t x = from; x != to && steps <= kMaxSteps; ++steps) x = vector_of(proc, x);
    return steps;
}

// The all-pairs shortest routes of a bit matrix, rebuilt after any change of the
// matrix, then read off.
int32_t qv_ifn_FastVtoVRelRouteTo(qv_process* proc, int32_t rel, int32_t from, int32_t to, int32_t count) {
    const int32_t none = count != 0 ? -1 : 0;
    const int32_t matrix = qv_fn_RlnGetF(proc, rel, QV_RR_STORAGE_WORD);
    const int32_t g = qv_read_word(proc, matrix, 0);
    if (!qv_provides(proc, from, g) || !qv_provides(proc, to, g)) return none;
    const Cache cache{proc, qv_read_word(proc, matrix, 7), qv_read_word(proc, matrix, 2)};
    auto index = [&](int32_t o) {
        const int32_t i = prop(proc, o, g);
        return i >= 0 && i < cache.n ? i : -1;
    };
    if (qv_read_word(proc, matrix, 6) == 1) {
        qv_write_word(proc, matrix, 6, 0);
        for (int32_t i = 2; i < QV_OBJECT_SLOTS; ++i) {
            if (!holds(proc, i, g) || index(i) < 0) continue;
            for (int32_t j = 2; j < QV_OBJECT_SLOTS; ++j) {
                if (!holds(proc, j, g) || index(j) < 0) continue;
                const int32_t r = index(i), c = index(j);
                const bool related = qv_fn_Relation_TestVtoV(proc, i, rel, j, 0) != 0;
                cache.put(0, r, c, related ? 1 : 0);
                cache.put(1, r, c, related ? (cache.bytes() ? c : j) : (cache.bytes() ? kNoByteStep : 0));
            }
        }
        for (int32_t k = 0; k < cache.n; ++k)
            for (int32_t a = 0; a < cache.n; ++a) {
                const int32_t dak = cache.distance(a, k);
                if (dak <= 0) continue;
                for (int32_t b = 0; b < cache.n; ++b) {
                    const int32_t dkb = cache.distance(k, b);
                    if (dkb <= 0) continue;
                    const int32_t dab = cache.distance(a, b);
                    if (dab == 0 || dak + dkb < dab) {
                        cache.put(0, a, b, dak + dkb);
                        cache.put(1, a, b, cache.step(a, k));
                    }
                }
            }
    }
    const int32_t r = index(from), c = index(to);
    if (r < 0 || c < 0) return none;
    if (count != 0) return cache.distance(r, c) != 0 ? cache.distance(r, c) : -1;
    const int32_t step = cache.step(r, c);
    if (!cache.bytes()) return step;
    if (step == kNoByteStep) return 0;
    for (int32_t o = 2; o < QV_OBJECT_SLOTS; ++o)
        if (holds(proc, o, g) && prop(proc, o, g) == step) return o;
    return 0;
}
