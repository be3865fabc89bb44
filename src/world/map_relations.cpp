// The two relations the world model stores in properties: leading-through (a room
// and the doors whose destination it is) and lock-fitting (a key and the things it
// unlocks). Their handlers walk the instance chains of the kinds they relate.
#include "qv_routines.h"
#include "runtime/dispatch.h"
#include "values/lists.h"
#include "runtime/memory.h"
#include "runtime/problems.h"
#include "values/instance_chains.h"
#include "values/relations.h"
#include "world/world.h"
#include "qv_names.h"

namespace {

// The relation field that OtoVRelRouteTo receives for both route-finding tasks.
constexpr int32_t kStorageField = 7;

// An instance chain: its first object, and the property in each object that names the next one (0
// ends it).
struct Chain {
    int32_t first;
    int32_t property;
};

// holder_of reads the single left value stored in a right term. The two chains list every
// candidate left and right term.
struct PropertyRelation {
    int32_t (*holder_of)(qv_process*, int32_t);  // the left value a right value holds
    int32_t (*make_true)(qv_process*, int32_t, int32_t);
    int32_t (*make_false)(qv_process*, int32_t, int32_t);
    Chain lefts;
    Chain rights;
};

// Lefts are rooms and rights are doors; a door's destination property holds its room.
const PropertyRelation kLeading = {
    qv_fn_leading_through_destination_of_door,  qv_fn_now_room_leads_through_door,
    qv_fn_now_room_not_leads_through_door,      {qv_chain_head::room, qv_prop::room_chain},
    {qv_chain_head::door, qv_prop::door_chain},
};
// Both chains are the thing chain, since keys and locked objects are both things.
const PropertyRelation kLocks = {
    qv_fn_matching_key_of_thing,
    qv_fn_now_key_fits_lock,
    qv_fn_now_key_not_fits_lock,
    {qv_chain_head::thing, qv_prop::thing_chain},
    {qv_chain_head::thing, qv_prop::thing_chain},
};

// Calls f(term) along a chain; f answers true to stop, and so does each_term.
template <class F>
bool each_term(qv_process* proc, Chain c, F f) {
    // Stops early as soon as f answers true, and reports whether that happened.
    for (int32_t o = c.first; o != 0; o = qv_read_prop_value(proc, o, c.property))
        if (f(o)) return true;
    return false;
}

// The first term of the chain for which related(term) holds, or 0.
template <class F>
int32_t first_term(qv_process* proc, Chain c, F related) {
    int32_t found = 0;
    // The lambda answers true only on a match, which halts each_term at the first related term.
    each_term(proc, c, [&](int32_t o) {
        if (!related(o)) return false;
        found = o;
        return true;
    });
    return found;
}

int32_t handle(qv_process* proc, const PropertyRelation& r, int32_t rel, int32_t task, int32_t x, int32_t y) {
    // A right term is related to exactly the left that its property holds, so each right has at
    // most one left.
    auto related = [&](int32_t left, int32_t right) { return r.holder_of(proc, right) == left; };
    switch (task) {
        // x is the list to fill and y selects which side is listed. Other values of y leave x
        // emptied, and a list of 0 is returned untouched. Every left is paired with every right,
        // so the cost is the product of the chain lengths. Skipping duplicates keeps a left with
        // several rights listed once.
        case QV_RELS_LIST: {
            if (x == 0) return x;
            qv_fn_LIST_OF_TY_SetLength(proc, x, 0);
            if (y != QV_RLIST_ALL_X && y != QV_RLIST_ALL_Y) return x;
            each_term(proc, r.lefts, [&](int32_t left) {
                each_term(proc, r.rights, [&](int32_t right) {
                    if (related(left, right))
                        qv_fn_LIST_OF_TY_InsertItem(proc, x, y == QV_RLIST_ALL_X ? left : right, 0, 0,
                                                    QV_LIST_SKIP_DUPLICATES);
                    return false;
                });
                return false;
            });
            return x;
        }
        // y is the list to fill, and it receives every right term whose stored left is x.
        case QV_RELS_LOOKUP_ALL_Y:
            qv_fn_LIST_OF_TY_SetLength(proc, y, 0);
            each_term(proc, r.rights, [&](int32_t right) {
                if (related(x, right)) qv_fn_LIST_OF_TY_InsertItem(proc, y, right, 0, 0, QV_LIST_SKIP_DUPLICATES);
                return false;
            });
            return y;
        // The list y receives every left term stored in x.
        case QV_RELS_LOOKUP_ALL_X:
            qv_fn_LIST_OF_TY_SetLength(proc, y, 0);
            each_term(proc, r.lefts, [&](int32_t left) {
                if (related(left, x)) qv_fn_LIST_OF_TY_InsertItem(proc, y, left, 0, 0, QV_LIST_SKIP_DUPLICATES);
                return false;
            });
            return y;
        case QV_RELS_EMPTY:
            // Asking whether the relation is empty never empties it: only X = 1 does.
            return qv_fn_Relation_EmptyOtoO(proc, rel, 0, x);
        // GET_X and CAN_GET_X search the lefts for one stored in x. Any other y searches the
        // rights. CAN_ answers are 1 or 0; the others return the term found, or 0.
        case QV_RELS_LOOKUP_ANY: {
            if (y == QV_RLANY_GET_X || y == QV_RLANY_CAN_GET_X) {
                const int32_t left = first_term(proc, r.lefts, [&](int32_t l) { return related(l, x); });
                return y == QV_RLANY_GET_X ? left : (left != 0 ? 1 : 0);
            }
            const int32_t right = first_term(proc, r.rights, [&](int32_t rt) { return related(x, rt); });
            return y == QV_RLANY_CAN_GET_Y ? (right != 0 ? 1 : 0) : right;
        }
        case QV_RELS_ROUTE_FIND_COUNT: {
            const int32_t p = qv_fn_RlnGetF(proc, rel, kStorageField);
            return qv_fn_RelFollowVector(proc, qv_fn_OtoVRelRouteTo(proc, p, x, y), x, y);
        }
        case QV_RELS_ROUTE_FIND: return qv_fn_OtoVRelRouteTo(proc, qv_fn_RlnGetF(proc, rel, kStorageField), x, y);
        case QV_RELS_SHOW: qv_fn_Relation_RShowOtoO(proc, rel, 0); return 1;
        // Both assertions answer 1 whatever the change function did.
        case QV_RELS_ASSERT_FALSE: r.make_false(proc, x, y); return 1;
        case QV_RELS_ASSERT_TRUE: r.make_true(proc, x, y); return 1;
        // Tests the stored property directly, without walking either chain.
        case QV_RELS_TEST: return related(x, y) ? 1 : 0;
        default: return 0;
    }
}

// Ids below 2 are never instances here, before the kind test is even made.
bool is_instance_of(qv_process* proc, int32_t o, int32_t kind) { return o >= 2 && qv_is_kind(proc, o, kind); }

// Sets (or, when clearing, clears) the property of y that holds x, after checking
// the kinds of both terms.
int32_t change(qv_process* proc, int32_t x, int32_t y, int32_t x_kind, int32_t y_kind, int32_t property, int32_t rel,
               bool make_true) {
    // Either term of the wrong kind raises relation_wrong_kinds, changes nothing, and still
    // answers 1.
    if (!qv_is_kind(proc, x, x_kind) || !qv_is_kind(proc, y, y_kind)) {
        qv_fn_RunTimeProblem(proc, qv_problem::relation_wrong_kinds, x, y, rel);
        return 1;
    }
    // Making true overwrites whatever left y held before. Clearing empties the property only when
    // it currently holds x.
    if (make_true)
        qv_write_prop_value(proc, y, property, x);
    else if (y != 0 && qv_read_prop_value(proc, y, property) == x)
        qv_write_prop_value(proc, y, property, 0);
    return 1;
}

}  // namespace

// Leading-through: room X is related to door Y when Y's destination property holds X.
int32_t qv_ifn_leading_through_destination_of_door(qv_process* proc, int32_t d) {
    // Non-doors, and ids below 2, have no destination and give 0.
    if (!is_instance_of(proc, d, qv_class::door)) return 0;
    return qv_read_prop_value(proc, d, qv_prop::leading_through_destination);
}

// Makes room the destination of door d, replacing any earlier destination.
int32_t qv_ifn_now_room_leads_through_door(qv_process* proc, int32_t room, int32_t d) {
    return change(proc, room, d, qv_class::room, qv_class::door, qv_prop::leading_through_destination,
                  qv_addr::relation_leading_through, true);
}

// Clears d's destination only when it is room.
int32_t qv_ifn_now_room_not_leads_through_door(qv_process* proc, int32_t room, int32_t d) {
    return change(proc, room, d, qv_class::room, qv_class::door, qv_prop::leading_through_destination,
                  qv_addr::relation_leading_through, false);
}

// All tasks for leading-through go through the shared handler with the room and door chains.
int32_t qv_ifn_leading_through_relation_handler(qv_process* proc, int32_t rel, int32_t task, int32_t x, int32_t y) {
    return handle(proc, kLeading, rel, task, x, y);
}

// Lock-fitting: key X is related to thing Y when Y's matching key is X.
int32_t qv_ifn_matching_key_of_thing(qv_process* proc, int32_t t) {
    // Non-things, and ids below 2, have no matching key and give 0.
    if (!is_instance_of(proc, t, qv_class::thing)) return 0;
    return qv_read_prop_value(proc, t, qv_prop::matching_key);
}

// Makes key the matching key of t, replacing any earlier key.
int32_t qv_ifn_now_key_fits_lock(qv_process* proc, int32_t key, int32_t t) {
    return change(proc, key, t, qv_class::thing, qv_class::thing, qv_prop::matching_key, qv_addr::relation_lock_fitting,
                  true);
}

// Clears t's matching key only when it is key.
int32_t qv_ifn_now_key_not_fits_lock(qv_process* proc, int32_t key, int32_t t) {
    return change(proc, key, t, qv_class::thing, qv_class::thing, qv_prop::matching_key, qv_addr::relation_lock_fitting,
                  false);
}

// All tasks for lock-fitting go through the shared handler with the thing chain on both sides.
int32_t qv_ifn_lock_fitting_relation_handler(qv_process* proc, int32_t rel, int32_t task, int32_t x, int32_t y) {
    return handle(proc, kLocks, rel, task, x, y);
}
