// The handlers of the built-in relations of the image (function ids 4686 to 4700).
// They keep no pairs: each answer comes
// from the world model or from the values themselves.
#include "qv_routines.h"
#include "runtime/dispatch.h"
#include "values/lists.h"
#include "runtime/objects.h"
#include "runtime/properties.h"
#include "runtime/problems.h"
#include "values/instance_chains.h"
#include "values/relations.h"
#include "qv_names.h"

namespace {

constexpr int32_t kMeaningOfVerb = -4;

// Where the terms of one side of a relation are walked from.
enum class Domain { none, every_object, things, supporters, persons };

struct Chain {
    int32_t property;
    int32_t first;
};

Chain chain_of(Domain d) {
    switch (d) {
        case Domain::things: return {qv_prop::thing_chain, qv_chain_head::thing};
        case Domain::supporters: return {qv_prop::supporter_chain, qv_chain_head::supporter};
        case Domain::persons: return {qv_prop::person_chain, qv_chain_head::person};
        default: return {0, 0};
    }
}

// Calls f(term) for every term of the domain in its order; f answers true to stop.
template <class F>
bool walk(qv_process* proc, Domain d, F f) {
    if (d == Domain::none) return false;
    if (d == Domain::every_object) {
        for (int32_t o = 1; o < QV_OBJECT_SLOTS; ++o)
            if (qv_metaclass(proc, o) == qv_obj::metaclass_object && f(o)) return true;
        return false;
    }
    const Chain chain = chain_of(d);
    for (int32_t o = chain.first; o != 0; o = qv_read_prop_value(proc, o, chain.property))
        if (f(o)) return true;
    return false;
}

int32_t world(qv_process* proc, int32_t id, int32_t a) { return qv_call_1(proc, id, a); }

// Tests on a pair whose Y may be nothing: a Y above 0 must have X as its holder of
// this kind; a Y of 0 or less is related only to nothing.
bool held_by(qv_process* proc, int32_t id, int32_t x, int32_t y) {
    if (y > 0) return world(proc, id, y) == x;
    return x == 0;
}

struct Handler {
    int32_t fid;
    Domain xs;
    Domain ys;
    bool (*test)(qv_process*, int32_t x, int32_t y);
    bool (*now)(qv_process*, int32_t x, int32_t y);  // null: the now task is not done
};

bool move_into(qv_process* proc, int32_t x, int32_t y) {
    qv_fn_MoveObject(proc, y, x, 0);
    return true;
}

const Handler kContainment = {
    qv_id_containment_relation_handler,
    Domain::every_object,
    Domain::every_object,
    [](qv_process* proc, int32_t x, int32_t y) { return world(proc, qv_id_ContainerOf, y) == x; },
    move_into,
};
const Handler kSupport = {
    qv_id_support_relation_handler,
    Domain::supporters,
    Domain::things,
    [](qv_process* proc, int32_t x, int32_t y) { return held_by(proc, qv_id_SupporterOf, x, y); },
    move_into,
};
const Handler kIncorporation = {
    qv_id_incorporation_relation_handler,
    Domain::things,
    Domain::things,
    [](qv_process* proc, int32_t x, int32_t y) { return world(proc, qv_id_PartOf, y) == x; },
    [](qv_process* proc, int32_t x, int32_t y) {
        qv_fn_MakePart(proc, y, x);
        return true;
    },
};
const Handler kEnclosure = {
    qv_id_enclosure_relation_handler,
    Domain::every_object,
    Domain::every_object,
    [](qv_process* proc, int32_t x, int32_t y) {
        return x != 0 && y != 0 && qv_fn_IndirectlyContains(proc, x, y) != 0;
    },
    nullptr,
};
const Handler kCarrying = {
    qv_id_carrying_relation_handler,
    Domain::persons,
    Domain::things,
    [](qv_process* proc, int32_t x, int32_t y) { return held_by(proc, qv_id_CarrierOf, x, y); },
    move_into,
};
const Handler kHolding = {
    qv_id_holding_relation_handler,
    Domain::persons,
    Domain::things,
    [](qv_process* proc, int32_t x, int32_t y) { return world(proc, qv_id_HolderOf, y) == x; },
    move_into,
};
const Handler kWearing = {
    qv_id_wearing_relation_handler,
    Domain::persons,
    Domain::things,
    [](qv_process* proc, int32_t x, int32_t y) { return held_by(proc, qv_id_WearerOf, x, y); },
    [](qv_process* proc, int32_t x, int32_t y) {
        if (y != 0) qv_fn_WearObject(proc, y, x, 0);
        return true;
    },
};
const Handler kVisibility = {
    qv_id_visibility_relation_handler,
    Domain::things,
    Domain::things,
    [](qv_process* proc, int32_t x, int32_t y) { return qv_fn_TestVisibility(proc, x, y) != 0; },
    nullptr,
};
const Handler kTouchability = {
    qv_id_touchability_relation_handler,
    Domain::things,
    Domain::things,
    [](qv_process* proc, int32_t x, int32_t y) { return qv_fn_TestTouchability(proc, x, y) != 0; },
    nullptr,
};
const Handler kConcealment = {
    qv_id_concealment_relation_handler,
    Domain::things,
    Domain::things,
    [](qv_process* proc, int32_t x, int32_t y) { return qv_fn_TestConcealment(proc, x, y) != 0; },
    nullptr,
};

void empty_list(qv_process* proc, int32_t list) {
    if (list != 0) qv_fn_LIST_OF_TY_SetLength(proc, list, 0);
}

// A handler whose terms range over domains: every candidate pair is tested through
// the handler's own test task, called by its function id.
int32_t run(qv_process* proc, const Handler& h, int32_t rel, int32_t task, int32_t x, int32_t y) {
    auto related = [&](int32_t a, int32_t b) { return qv_call_4(proc, h.fid, rel, QV_RELS_TEST, a, b) != 0; };
    switch (task) {
        case QV_RELS_TEST: return h.test(proc, x, y) ? 1 : 0;
        case QV_RELS_ASSERT_TRUE:
            if (h.now == nullptr) return 0;
            h.now(proc, x, y);
            return 1;
        case QV_RELS_LIST: {
            empty_list(proc, x);
            if (y != QV_RLIST_ALL_X && y != QV_RLIST_ALL_Y) return x;
            walk(proc, h.xs, [&](int32_t a) {
                walk(proc, h.ys, [&](int32_t b) {
                    if (related(a, b))
                        qv_fn_LIST_OF_TY_InsertItem(proc, x, y == QV_RLIST_ALL_X ? a : b, 0, 0,
                                                    QV_LIST_SKIP_DUPLICATES);
                    return false;
                });
                return false;
            });
            return x;
        }
        case QV_RELS_LOOKUP_ALL_Y:
            empty_list(proc, y);
            walk(proc, h.ys, [&](int32_t b) {
                if (related(x, b)) qv_fn_LIST_OF_TY_InsertItem(proc, y, b);
                return false;
            });
            return y;
        case QV_RELS_LOOKUP_ALL_X:
            empty_list(proc, y);
            walk(proc, h.xs, [&](int32_t a) {
                if (related(a, x)) qv_fn_LIST_OF_TY_InsertItem(proc, y, a);
                return false;
            });
            return y;
        case QV_RELS_LOOKUP_ANY: {
            int32_t found = 0;
            bool any = false;
            if (y == QV_RLANY_GET_X || y == QV_RLANY_CAN_GET_X) {
                any = walk(proc, h.xs, [&](int32_t a) { return related(a, x) ? (found = a, true) : false; });
                if (y == QV_RLANY_CAN_GET_X) return any ? 1 : 0;
            } else {
                any = walk(proc, h.ys, [&](int32_t b) { return related(x, b) ? (found = b, true) : false; });
                if (y == QV_RLANY_CAN_GET_Y) return any ? 1 : 0;
            }
            // Nothing found: the default value of the object kind, nothing.
            return any ? found : 0;
        }
        default: return 0;
    }
}

// The handlers that answer only the test task; any other task is a problem that
// names their relation.
int32_t cannot_do(qv_process* proc, int32_t task, int32_t record) {
    qv_fn_RunTimeProblem(proc, qv_problem::relation_cannot_do, task, 0, record);
    return 0;
}

}  // namespace

// The equality relation's handler.
int32_t qv_ifn_equality_relation_handler(qv_process* proc, int32_t, int32_t task, int32_t x, int32_t y) {
    if (task == QV_RELS_TEST) return x == y ? 1 : 0;
    return cannot_do(proc, task, qv_addr::relation_equality);
}

// The meaning relation's handler: X is a verb, whose routine called with -4 yields the
// relation it means.
int32_t qv_ifn_meaning_relation_handler(qv_process* proc, int32_t, int32_t task, int32_t x, int32_t y) {
    if (task != QV_RELS_TEST) return cannot_do(proc, task, qv_addr::relation_meaning);
    const int32_t meaning = qv_call_1(proc, x, kMeaningOfVerb);
    if (meaning == 0 || y == 0) return meaning == y ? 1 : 0;
    return qv_fn_BlkValueCompare(proc, meaning, y) == 0 ? 1 : 0;
}

// The possession relation's handler.
int32_t qv_ifn_possession_relation_handler(qv_process* proc, int32_t, int32_t task, int32_t x, int32_t y) {
    switch (task) {
        case QV_RELS_LIST: empty_list(proc, x); return x;
        case QV_RELS_LOOKUP_ALL_Y:
        case QV_RELS_LOOKUP_ALL_X: empty_list(proc, y); return y;
        case QV_RELS_ASSERT_TRUE: move_into(proc, x, y); return 1;
        case QV_RELS_TEST: return held_by(proc, qv_id_OwnerOf, x, y) ? 1 : 0;
        default: return 0;
    }
}

// The universal relation's handler: X is a relation, asked whether Y is related to 0.
int32_t qv_ifn_universal_relation_handler(qv_process* proc, int32_t, int32_t task, int32_t x, int32_t y) {
    if (task != QV_RELS_TEST) return cannot_do(proc, task, qv_addr::relation_universal);
    return qv_relation_task(proc, x, QV_RELS_TEST, y, 0) != 0 ? 1 : 0;
}

// The provision relation's handler.
int32_t qv_ifn_provision_relation_handler(qv_process* proc, int32_t, int32_t task, int32_t, int32_t) {
    if (task == QV_RELS_TEST) return 0;
    return cannot_do(proc, task, qv_addr::relation_provision);
}

// The containment relation's handler.
int32_t qv_ifn_containment_relation_handler(qv_process* proc, int32_t rel, int32_t task, int32_t x, int32_t y) {
    return run(proc, kContainment, rel, task, x, y);
}

// The support relation's handler.
int32_t qv_ifn_support_relation_handler(qv_process* proc, int32_t rel, int32_t task, int32_t x, int32_t y) {
    return run(proc, kSupport, rel, task, x, y);
}

// The incorporation relation's handler.
int32_t qv_ifn_incorporation_relation_handler(qv_process* proc, int32_t rel, int32_t task, int32_t x, int32_t y) {
    return run(proc, kIncorporation, rel, task, x, y);
}

// The enclosure relation's handler.
int32_t qv_ifn_enclosure_relation_handler(qv_process* proc, int32_t rel, int32_t task, int32_t x, int32_t y) {
    return run(proc, kEnclosure, rel, task, x, y);
}

// The carrying relation's handler.
int32_t qv_ifn_carrying_relation_handler(qv_process* proc, int32_t rel, int32_t task, int32_t x, int32_t y) {
    return run(proc, kCarrying, rel, task, x, y);
}

// The holding relation's handler.
int32_t qv_ifn_holding_relation_handler(qv_process* proc, int32_t rel, int32_t task, int32_t x, int32_t y) {
    return run(proc, kHolding, rel, task, x, y);
}

// The wearing relation's handler.
int32_t qv_ifn_wearing_relation_handler(qv_process* proc, int32_t rel, int32_t task, int32_t x, int32_t y) {
    return run(proc, kWearing, rel, task, x, y);
}

// The visibility relation's handler.
int32_t qv_ifn_visibility_relation_handler(qv_process* proc, int32_t rel, int32_t task, int32_t x, int32_t y) {
    return run(proc, kVisibility, rel, task, x, y);
}

// The touchability relation's handler.
int32_t qv_ifn_touchability_relation_handler(qv_process* proc, int32_t rel, int32_t task, int32_t x, int32_t y) {
    return run(proc, kTouchability, rel, task, x, y);
}

// The concealment relation's handler.
int32_t qv_ifn_concealment_relation_handler(qv_process* proc, int32_t rel, int32_t task, int32_t x, int32_t y) {
    return run(proc, kConcealment, rel, task, x, y);
}
