/*
 * Tests relations made at run time and kept in hash tables. For each form set by the adjective
 * routines, the tests check which handler the relation gets and how it answers the relation tasks:
 * test, assert, negate, lookups, listing, emptying, showing, copying and freeing. RelationStorage
 * builds a relation of a kind, applies the form's adjectives, and wraps the task routine and the
 * record words read through entry. Each test lays out the heap with start_heap first, because the
 * relations, lists and texts it makes are block values created on the heap. Slots are three words
 * each, starting at QV_RR_SLOTS.
 */
#include <algorithm>

#include "relations_fixture.h"
#include "qv_names.h"

namespace {

using Items = std::vector<int32_t>;

// Takes a copy and sorts it, so the expected values do not depend on the order of the table slots.
Items sorted(Items v) {
    std::sort(v.begin(), v.end());
    return v;
}

// The forms of a relation, made by the adjectives as story code makes them.
enum class Form { various, various_to_one, one_to_various, one_to_one, symmetric, symmetric_one_to_one, equivalence };

struct RelationStorage : RelationsTest {
    // A fresh relation of the kind with no adjective stays various-to-various. Symmetric
    // one-to-one applies both adjectives, symmetric first.
    int32_t make(int32_t kind, Form form) {
        const int32_t rel = new_relation(kind);
        switch (form) {
            case Form::various: break;
            case Form::various_to_one: qv_fn_RELATION_TY_VToOAdjective(p, rel, 1); break;
            case Form::one_to_various: qv_fn_RELATION_TY_OToVAdjective(p, rel, 1); break;
            case Form::one_to_one: qv_fn_RELATION_TY_OToOAdjective(p, rel, 1); break;
            case Form::symmetric: qv_fn_RELATION_TY_SymmetricAdjective(p, rel, 1); break;
            case Form::symmetric_one_to_one:
                qv_fn_RELATION_TY_SymmetricAdjective(p, rel, 1);
                qv_fn_RELATION_TY_OToOAdjective(p, rel, 1);
                break;
            case Form::equivalence: qv_fn_RELATION_TY_EquivalenceAdjective(p, rel, 1); break;
        }
        return rel;
    }
    // Asserting a pair and asserting its negation both report success with 1, whether or not
    // anything changed.
    void now(int32_t rel, int32_t x, int32_t y) { EXPECT_EQ(task(rel, QV_RELS_ASSERT_TRUE, x, y), 1); }
    void now_not(int32_t rel, int32_t x, int32_t y) { EXPECT_EQ(task(rel, QV_RELS_ASSERT_FALSE, x, y), 1); }
    int32_t test(int32_t rel, int32_t x, int32_t y) { return task(rel, QV_RELS_TEST, x, y); }
    // The lookup appends to the list it is given and returns that list, which is checked before
    // reading.
    Items all_y(int32_t rel, int32_t x) {
        const int32_t list = new_list(relfx::list_of_numbers);
        EXPECT_EQ(task(rel, QV_RELS_LOOKUP_ALL_Y, x, list), list);
        return sorted(items(list));
    }
    Items all_x(int32_t rel, int32_t y) {
        const int32_t list = new_list(relfx::list_of_numbers);
        EXPECT_EQ(task(rel, QV_RELS_LOOKUP_ALL_X, y, list), list);
        return sorted(items(list));
    }
    // The mode picks X or Y terms; the list is appended to, not emptied first.
    Items listed(int32_t rel, int32_t mode) {
        const int32_t list = new_list(relfx::list_of_numbers);
        EXPECT_EQ(task(rel, QV_RELS_LIST, list, mode), list);
        return sorted(items(list));
    }
    // The pairs as listed in combinations (X, Y), sorted.
    std::vector<std::pair<int32_t, int32_t>> pairs(int32_t rel) {
        const int32_t list = new_list(relfx::list_of_pairs);
        EXPECT_EQ(task(rel, QV_RELS_LIST, list, QV_RLIST_ALL_PAIRS), list);
        std::vector<std::pair<int32_t, int32_t>> v;
        for (int32_t c : items(list)) v.push_back({entry(c, 1), entry(c, 2)});
        std::sort(v.begin(), v.end());
        return v;
    }
    // Used counts live slots; filled also counts deleted ones, so removing a pair lowers used but
    // not filled.
    int32_t used(int32_t rel) { return entry(rel, QV_RR_USED); }
    int32_t filled(int32_t rel) { return entry(rel, QV_RR_FILLED); }
    // The table's index mask: 7 means eight slots.
    int32_t mask(int32_t rel) { return entry(rel, QV_RR_STORAGE); }
    // Compared with a baseline to show that every block a relation held went back to the heap.
    int32_t free_space() { return qv_call_1(p, qv_id_HeapNetFreeSpace, 0); }
};

using Pairs = std::vector<std::pair<int32_t, int32_t>>;

}  // namespace

// A duplicate assertion adds nothing, so three pairs use three slots. Lookup of a missing Y prints
// a failure and gives 0, while the CAN_GET form just answers 0. After one negation, used drops to
// 2 but filled stays 3. Emptying with -1 or 0 only asks; with 1 it clears both counts and keeps
// the mask at 7.
TEST_F(RelationStorage, AVariousToVariousRelationOfNumbersKeepsASetOfPairs) {
    RELATIONS_RUN({
        start_heap();
        const int32_t rel = make(relfx::numbers_to_numbers, Form::various);
        EXPECT_EQ(entry(rel, QV_RR_HANDLER), qv_id_DoubleHashSetRelationHandler);
        now(rel, 1, 10);
        now(rel, 1, 11);
        now(rel, 2, 10);
        now(rel, 1, 10);
        EXPECT_EQ(used(rel), 3);
        EXPECT_EQ(test(rel, 1, 10), 1);
        EXPECT_EQ(test(rel, 10, 1), 0);
        EXPECT_EQ(all_y(rel, 1), (Items{10, 11}));
        EXPECT_EQ(all_x(rel, 10), (Items{1, 2}));
        EXPECT_EQ(listed(rel, QV_RLIST_ALL_X), (Items{1, 2}));
        EXPECT_EQ(listed(rel, QV_RLIST_ALL_Y), (Items{10, 11}));
        EXPECT_EQ(pairs(rel), (Pairs{{1, 10}, {1, 11}, {2, 10}}));
        EXPECT_EQ(task(rel, QV_RELS_LOOKUP_ANY, 11, QV_RLANY_GET_X), 1);
        EXPECT_EQ(task(rel, QV_RELS_LOOKUP_ANY, 2, QV_RLANY_GET_Y), 10);
        EXPECT_EQ(task(rel, QV_RELS_LOOKUP_ANY, 2, QV_RLANY_CAN_GET_Y), 1);
        EXPECT_EQ(task(rel, QV_RELS_LOOKUP_ANY, 3, QV_RLANY_CAN_GET_Y), 0);
        EXPECT_EQ(qv_take_story_text(), "");
        EXPECT_EQ(task(rel, QV_RELS_LOOKUP_ANY, 3, QV_RLANY_GET_Y), 0);
        EXPECT_EQ(qv_take_story_text(), "*** Lookup failed: value not found ***\n");

        now_not(rel, 1, 10);
        now_not(rel, 1, 12);  // absent: nothing changes
        EXPECT_EQ(test(rel, 1, 10), 0);
        EXPECT_EQ(used(rel), 2);
        EXPECT_EQ(filled(rel), 3);
        EXPECT_EQ(task(rel, QV_RELS_EMPTY, -1), 0);
        EXPECT_EQ(task(rel, QV_RELS_EMPTY, 0), 0);
        EXPECT_EQ(test(rel, 1, 11), 1);
        EXPECT_EQ(task(rel, QV_RELS_EMPTY, 1), 1);
        EXPECT_EQ(used(rel), 0);
        EXPECT_EQ(filled(rel), 0);
        EXPECT_EQ(test(rel, 1, 11), 0);
        EXPECT_EQ(task(rel, QV_RELS_EMPTY, -1), 1);
        EXPECT_EQ(mask(rel), 7);
    });
}

// A second Y for X = 1 replaces 10 with 11. Negative and zero X terms are keys like any other, so
// four X terms fill four slots.
TEST_F(RelationStorage, VariousToOneKeepsOneYForEachX) {
    RELATIONS_RUN({
        start_heap();
        const int32_t rel = make(relfx::numbers_to_numbers, Form::various_to_one);
        EXPECT_EQ(entry(rel, QV_RR_HANDLER), qv_id_HashTableRelationHandler);
        now(rel, 1, 10);
        now(rel, 1, 11);
        now(rel, 2, 11);
        now(rel, -5, 3);
        now(rel, 0, 4);
        EXPECT_EQ(used(rel), 4);
        EXPECT_EQ(test(rel, 1, 10), 0);
        EXPECT_EQ(test(rel, 1, 11), 1);
        EXPECT_EQ(test(rel, -5, 3), 1);
        EXPECT_EQ(test(rel, 0, 4), 1);
        EXPECT_EQ(all_x(rel, 11), (Items{1, 2}));
        EXPECT_EQ(all_y(rel, 2), (Items{11}));
        EXPECT_EQ(listed(rel, QV_RLIST_ALL_Y), (Items{3, 4, 11}));
        EXPECT_EQ(pairs(rel), (Pairs{{-5, 3}, {0, 4}, {1, 11}, {2, 11}}));
        EXPECT_EQ(task(rel, QV_RELS_LOOKUP_ANY, 11, QV_RLANY_CAN_GET_X), 1);
        EXPECT_EQ(task(rel, QV_RELS_LOOKUP_ANY, 12, QV_RLANY_CAN_GET_X), 0);
        EXPECT_EQ(qv_take_story_text(), "");
    });
}

// Keyed by Y, so asserting (200, 1) moves 1 from 100 to 200, and 100 keeps only 2.
TEST_F(RelationStorage, OneToVariousIsKeyedByItsYTerms) {
    RELATIONS_RUN({
        start_heap();
        const int32_t rel = make(relfx::numbers_to_numbers, Form::one_to_various);
        EXPECT_EQ(entry(rel, QV_RR_HANDLER), qv_id_ReversedHashTableRelationHandler);
        now(rel, 100, 1);
        now(rel, 100, 2);
        now(rel, 200, 1);  // 1 moves from 100 to 200
        EXPECT_EQ(test(rel, 100, 1), 0);
        EXPECT_EQ(test(rel, 200, 1), 1);
        EXPECT_EQ(test(rel, 100, 2), 1);
        EXPECT_EQ(all_y(rel, 100), (Items{2}));
        EXPECT_EQ(all_x(rel, 1), (Items{200}));
        EXPECT_EQ(task(rel, QV_RELS_LOOKUP_ANY, 1, QV_RLANY_GET_X), 200);
        EXPECT_EQ(task(rel, QV_RELS_LOOKUP_ANY, 200, QV_RLANY_GET_Y), 1);
        EXPECT_EQ(task(rel, QV_RELS_LOOKUP_ANY, 2, QV_RLANY_CAN_GET_X), 1);
        EXPECT_EQ(listed(rel, QV_RLIST_ALL_X), (Items{100, 200}));
        EXPECT_EQ(listed(rel, QV_RLIST_ALL_Y), (Items{1, 2}));
        EXPECT_EQ(pairs(rel), (Pairs{{100, 2}, {200, 1}}));
        now_not(rel, 200, 1);
        EXPECT_EQ(used(rel), 1);
    });
}

// A text X term with several partners keeps one slot. The slot's first word changes when the
// second partner arrives, and its third word then holds the list of partners; the duplicate 42 is
// not added. Texts match by their characters. The slot stays used until its last partner is
// removed, and is then marked deleted.
TEST_F(RelationStorage, InListModeAnEntryCollectsItsPartnersInAList) {
    RELATIONS_RUN({
        start_heap();
        const int32_t rel = make(relfx::texts_to_objects, Form::various);
        EXPECT_EQ(entry(rel, QV_RR_HANDLER), qv_id_HashListRelationHandler);
        const int32_t t = new_text("ab");
        now(rel, t, 41);
        EXPECT_EQ(entry(rel, QV_RR_SLOTS + 3 * (qv_fn_HashCoreLookUp(p, rel, qv_kind::text, t))), 5);
        now(rel, t, 42);
        const int32_t s = qv_fn_HashCoreLookUp(p, rel, qv_kind::text, t);
        EXPECT_EQ(entry(rel, QV_RR_SLOTS + 3 * s), 1);
        now(rel, t, 43);
        now(rel, t, 42);
        EXPECT_EQ(used(rel), 1);
        EXPECT_EQ(items(entry(rel, QV_RR_SLOTS + 3 * s + 2)), (Items{41, 42, 43}));
        // Another text of the same characters is the same term.
        const int32_t same = new_text("ab");
        EXPECT_EQ(test(rel, same, 42), 1);
        EXPECT_EQ(all_y(rel, same), (Items{41, 42, 43}));
        EXPECT_EQ(task(rel, QV_RELS_LOOKUP_ANY, same, QV_RLANY_GET_Y), 41);
        EXPECT_EQ(task(rel, QV_RELS_LOOKUP_ANY, 43, QV_RLANY_CAN_GET_X), 1);
        now_not(rel, t, 41);
        now_not(rel, t, 42);
        EXPECT_EQ(used(rel), 1);
        now_not(rel, same, 43);
        EXPECT_EQ(used(rel), 0);
        EXPECT_EQ(entry(rel, QV_RR_SLOTS + 3 * s), QV_SLOT_DELETED);
        EXPECT_EQ(task(rel, QV_RELS_EMPTY, -1), 1);
    });
}

// Key 1 lives in slot 1 & 7 = 1, which is words QV_RR_SLOTS + 3 to + 5. Key 9 hashes to the same
// home slot and takes the deleted slot back, so filled stays 1.
TEST_F(RelationStorage, ADeletedSlotIsReusedWithoutFillingMore) {
    RELATIONS_RUN({
        start_heap();
        const int32_t rel = make(relfx::numbers_to_numbers, Form::various_to_one);
        now(rel, 1, 10);
        now_not(rel, 1, 10);
        EXPECT_EQ(entry(rel, QV_RR_SLOTS + 3), QV_SLOT_DELETED);
        EXPECT_EQ(filled(rel), 1);
        now(rel, 9, 90);  // its home slot is 9 & 7 = 1
        EXPECT_EQ(entry(rel, QV_RR_SLOTS + 3), 5);
        EXPECT_EQ(entry(rel, QV_RR_SLOTS + 4), 9);
        EXPECT_EQ(filled(rel), 1);
        EXPECT_EQ(used(rel), 1);
    });
}

// Eight slots hold five pairs; the sixth pair grows the table to 32 slots. In each case one-to-one
// and equivalence give every term its own slot, so 100 pairs fill 200 slots and 150 pairs up to
// 300.
TEST_F(RelationStorage, TablesGrowAsTheyFill) {
    struct Case {
        Form form;
        int32_t pairs;
        int32_t mask;
    };
    RELATIONS_RUN({
        start_heap();
        // The sixth insertion grows a new table to 32 slots.
        const int32_t small = make(relfx::numbers_to_numbers, Form::various_to_one);
        for (int32_t i = 1; i <= 5; ++i) now(small, i, i);
        EXPECT_EQ(mask(small), 7);
        now(small, 6, 6);
        EXPECT_EQ(mask(small), 31);
        EXPECT_EQ(used(small), 6);
        EXPECT_EQ(filled(small), 6);
        qv_call_1(p, qv_id_BlkValueFree, small);

        for (const Case& c :
             {Case{Form::various, 350, 1023}, Case{Form::various_to_one, 300, 511}, Case{Form::one_to_various, 80, 127},
              Case{Form::one_to_one, 100, 511}, Case{Form::equivalence, 150, 511}}) {
            const int32_t rel = make(relfx::numbers_to_numbers, c.form);
            // Y = -7 i keeps every Y distinct, and i = 0 gives Y = 0.
            for (int32_t i = 0; i < c.pairs; ++i) now(rel, 1000 + i, -7 * i);
            EXPECT_EQ(mask(rel), c.mask) << int(c.form);
            for (int32_t i = 0; i < c.pairs; ++i) ASSERT_EQ(test(rel, 1000 + i, -7 * i), 1) << int(c.form) << " " << i;
            // The pair just past the inserted range, and an X just below it, must both be absent
            // after growing.
            EXPECT_EQ(test(rel, 1000 + c.pairs, -7 * c.pairs), 0);
            EXPECT_EQ(test(rel, 999, 0), 0);
            qv_call_1(p, qv_id_BlkValueFree, rel);
        }
        // Tables keyed by texts, and the one-to-various table keyed by its Y terms.
        for (Form form : {Form::various, Form::various_to_one, Form::one_to_various, Form::one_to_one}) {
            const int32_t rel = make(relfx::texts_to_objects, form);
            std::vector<int32_t> texts;
            for (int32_t i = 0; i < 25; ++i) {
                // Single-letter texts 'a' to 'y', one new block value per pair.
                const char name[] = {char('a' + i), 0};
                texts.push_back(new_text(name));
                now(rel, texts.back(), 30 + i);
            }
            EXPECT_EQ(mask(rel), 127) << int(form);
            for (int32_t i = 0; i < 25; ++i) ASSERT_EQ(test(rel, texts[size_t(i)], 30 + i), 1) << int(form) << " " << i;
            EXPECT_EQ(test(rel, texts[0], 31), 0);
            // The texts are freed before the relation, and the relation goes last.
            for (int32_t t : texts) qv_call_1(p, qv_id_BlkValueFree, t);
            qv_call_1(p, qv_id_BlkValueFree, rel);
        }
        EXPECT_EQ(qv_take_story_text(), "");
    });
}

// One-to-one tables keep X and Y terms in the same table, one slot per term. Re-pairing a with c
// frees b, and pairing d with b frees a, so each case uses two slots. A term on both sides, such
// as b in (a, b) and (b, c), shares one slot: 3 used, then 2 once a goes, then 0.
TEST_F(RelationStorage, OneToOneTermsLeaveTheirOldPartners) {
    RELATIONS_RUN({
        start_heap();
        const int32_t a = 1, b = 2, c = 3, d = 4;
        int32_t rel = make(relfx::numbers_to_numbers, Form::one_to_one);
        EXPECT_EQ(entry(rel, QV_RR_HANDLER), qv_id_TwoInOneHashTableRelationHandler);
        now(rel, a, b);
        now(rel, a, c);
        EXPECT_EQ(test(rel, a, c), 1);
        EXPECT_EQ(test(rel, a, b), 0);
        EXPECT_EQ(task(rel, QV_RELS_LOOKUP_ANY, c, QV_RLANY_GET_X), a);
        EXPECT_EQ(task(rel, QV_RELS_LOOKUP_ANY, b, QV_RLANY_CAN_GET_X), 0);
        EXPECT_EQ(used(rel), 2);

        rel = make(relfx::numbers_to_numbers, Form::one_to_one);
        now(rel, a, b);
        now(rel, d, b);
        EXPECT_EQ(test(rel, d, b), 1);
        EXPECT_EQ(test(rel, a, b), 0);
        EXPECT_EQ(task(rel, QV_RELS_LOOKUP_ANY, b, QV_RLANY_GET_X), d);
        EXPECT_EQ(task(rel, QV_RELS_LOOKUP_ANY, a, QV_RLANY_CAN_GET_Y), 0);
        EXPECT_EQ(used(rel), 2);

        // A term standing on both sides keeps one slot.
        rel = make(relfx::numbers_to_numbers, Form::one_to_one);
        now(rel, a, b);
        now(rel, b, c);
        EXPECT_EQ(used(rel), 3);
        now_not(rel, a, b);
        EXPECT_EQ(used(rel), 2);
        EXPECT_EQ(test(rel, b, c), 1);
        now_not(rel, b, c);
        EXPECT_EQ(used(rel), 0);
        EXPECT_EQ(task(rel, QV_RELS_EMPTY, -1), 1);

        rel = make(relfx::numbers_to_numbers, Form::one_to_one);
        now(rel, a, b);
        now(rel, c, a);
        EXPECT_EQ(used(rel), 3);
        EXPECT_EQ(test(rel, c, a), 1);
        EXPECT_EQ(test(rel, a, b), 1);
        EXPECT_EQ(pairs(rel), (Pairs{{a, b}, {c, a}}));
        const int32_t list = new_list(relfx::list_of_numbers);
        task(rel, QV_RELS_LIST, list, QV_RLIST_ALL_X);
        task(rel, QV_RELS_LIST, list, QV_RLIST_ALL_Y);  // appended: the list is not emptied first
        EXPECT_EQ(sorted(items(list)), (Items{1, 2, 3}));
        task(rel, QV_RELS_LOOKUP_ALL_Y, c, list);
        EXPECT_EQ(items(list).size(), 4u);
        EXPECT_EQ(items(list).back(), a);
        EXPECT_EQ(task(rel, QV_RELS_EMPTY, 0), 0);
        EXPECT_EQ(task(rel, QV_RELS_EMPTY, 1), 1);
        EXPECT_EQ(test(rel, c, a), 0);
    });
}

// The symmetric set answers both directions, and negating the reverse pair removes the pair. In
// the one-to-one form, pairing a with c drops the a–b pair both ways. With texts, each term of a
// pair takes its own slot, so one pair uses 2 slots.
TEST_F(RelationStorage, SymmetricRelationsHoldEachPairBothWays) {
    RELATIONS_RUN({
        start_heap();
        const int32_t a = 30, b = 31, c = 32;
        const int32_t rel = make(relfx::objects_to_objects, Form::symmetric);
        EXPECT_EQ(entry(rel, QV_RR_HANDLER), qv_id_SymDoubleHashSetRelationHandler);
        now(rel, a, b);
        EXPECT_EQ(test(rel, a, b), 1);
        EXPECT_EQ(test(rel, b, a), 1);
        now_not(rel, b, a);
        EXPECT_EQ(test(rel, a, b), 0);
        EXPECT_EQ(test(rel, b, a), 0);

        const int32_t one = make(relfx::objects_to_objects, Form::symmetric_one_to_one);
        EXPECT_EQ(entry(one, QV_RR_HANDLER), qv_id_Sym2in1HashTableRelationHandler);
        now(one, a, b);
        now(one, a, c);
        EXPECT_EQ(test(one, c, a), 1);
        EXPECT_EQ(test(one, a, c), 1);
        EXPECT_EQ(test(one, b, a), 0);
        EXPECT_EQ(test(one, a, b), 0);

        const int32_t texts = make(relfx::texts_to_texts, Form::symmetric);
        EXPECT_EQ(entry(texts, QV_RR_HANDLER), qv_id_SymHashListRelationHandler);
        const int32_t t = new_text("t"), u = new_text("u");
        now(texts, t, u);
        EXPECT_EQ(test(texts, u, t), 1);
        EXPECT_EQ(used(texts), 2);
        now_not(texts, u, t);
        EXPECT_EQ(test(texts, t, u), 0);
        EXPECT_EQ(used(texts), 0);
    });
}

// Classes are numbered in the order they are made: (1, 2) makes class 1 and (3, 4) makes class 2.
// Joining 2 and 3 merges into class 1. Negating (1, 4) takes 1 out of its class while it stays
// equal to itself. An unknown term 9 is equivalent only to itself. Emptying answers 0 and leaves
// the classes, and listing a domain prints a failure.
TEST_F(RelationStorage, EquivalenceKeepsClassesOfTerms) {
    RELATIONS_RUN({
        start_heap();
        const int32_t rel = make(relfx::numbers_to_numbers, Form::equivalence);
        EXPECT_EQ(entry(rel, QV_RR_HANDLER), qv_id_EquivHashTableRelationHandler);
        auto class_of = [&](int32_t v) {
            // A negative slot means the term is not in the table, which counts as class 0.
            const int32_t s = qv_fn_HashCoreLookUp(p, rel, qv_kind::number, v);
            return s < 0 ? 0 : entry(rel, QV_RR_SLOTS + 3 * s + 2);
        };
        now(rel, 1, 2);
        EXPECT_EQ(class_of(1), 1);
        now(rel, 3, 4);
        EXPECT_EQ(class_of(3), 2);
        now(rel, 2, 3);
        for (int32_t v = 1; v <= 4; ++v) EXPECT_EQ(class_of(v), 1);
        EXPECT_EQ(test(rel, 1, 4), 1);
        now_not(rel, 1, 4);
        EXPECT_EQ(class_of(1), 0);
        EXPECT_EQ(test(rel, 1, 1), 1);
        EXPECT_EQ(test(rel, 1, 2), 0);
        EXPECT_EQ(test(rel, 2, 4), 1);
        EXPECT_EQ(all_y(rel, 3), (Items{2, 3, 4}));
        EXPECT_EQ(all_y(rel, 9), (Items{9}));
        EXPECT_EQ(task(rel, QV_RELS_LOOKUP_ANY, 9, QV_RLANY_GET_Y), 9);
        EXPECT_EQ(task(rel, QV_RELS_LOOKUP_ANY, 9, QV_RLANY_CAN_GET_X), 1);
        EXPECT_EQ(task(rel, QV_RELS_EMPTY, -1), 0);
        EXPECT_EQ(task(rel, QV_RELS_EMPTY, 1), 0);
        EXPECT_EQ(test(rel, 2, 4), 1);
        const int32_t list = new_list(relfx::list_of_numbers);
        EXPECT_EQ(task(rel, QV_RELS_LIST, list, 1), list);
        EXPECT_EQ(qv_take_story_text(), "*** Domains of equivalence relations cannot be listed ***\n");
    });
}

// Route tasks and an unknown task number give 0 in every form.
TEST_F(RelationStorage, TasksTheStorageDoesNotDoFail) {
    RELATIONS_RUN({
        start_heap();
        for (Form form : {Form::various, Form::various_to_one, Form::one_to_various, Form::one_to_one, Form::symmetric,
                          Form::symmetric_one_to_one, Form::equivalence}) {
            const int32_t rel = make(relfx::numbers_to_numbers, form);
            EXPECT_EQ(task(rel, QV_RELS_ROUTE_FIND, 1, 2), 0) << int(form);
            EXPECT_EQ(task(rel, QV_RELS_ROUTE_FIND_COUNT, 1, 2), 0) << int(form);
            EXPECT_EQ(task(rel, 4096, 1, 2), 0) << int(form);
        }
    });
}

TEST_F(RelationStorage, ShowingAnEmptyRelationPrintsOnlyItsHeading) {
    RELATIONS_RUN({
        start_heap();
        for (Form form :
             {Form::various, Form::various_to_one, Form::one_to_various, Form::one_to_one, Form::equivalence}) {
            const int32_t rel = make(relfx::numbers_to_numbers, form);
            // Showing returns 1 even with no pairs, printing only the heading line.
            EXPECT_EQ(task(rel, QV_RELS_SHOW), 1);
            // A null string is treated as an empty heading.
            const char* heading = qv_text_to_C_string(1052);
            EXPECT_EQ(qv_take_story_text(), std::string(heading != nullptr ? heading : "") + ":\n");
        }
    });
}

// The symmetric pair (5, 3) prints once, lower term first. One-to-various prints with >=>. An
// equivalence prints each class of more than one member in braces, in either order. Taking the
// story text first drops any output from setting up.
TEST_F(RelationStorage, ShowingPrintsEachPairOnceInItsDirection) {
    const char* description = qv_text_to_C_string(1052);
    const std::string heading = std::string(description != nullptr ? description : "") + ":\n";
    RELATIONS_RUN({
        start_heap();
        const int32_t rel = make(relfx::numbers_to_numbers, Form::symmetric);
        now(rel, 5, 3);
        qv_take_story_text();
        task(rel, QV_RELS_SHOW);
        EXPECT_EQ(qv_take_story_text(), heading + "  3 <=> 5\n");
        const int32_t reversed = make(relfx::numbers_to_numbers, Form::one_to_various);
        now(reversed, 7, 8);
        qv_take_story_text();
        task(reversed, QV_RELS_SHOW);
        EXPECT_EQ(qv_take_story_text(), heading + "  7 >=> 8\n");
        const int32_t classes = make(relfx::numbers_to_numbers, Form::equivalence);
        now(classes, 1, 2);
        now(classes, 3, 3);
        qv_take_story_text();
        task(classes, QV_RELS_SHOW);
        const std::string text = qv_take_story_text();
        EXPECT_TRUE(text == heading + "  { 1, 2 }\n" || text == heading + "  { 2, 1 }\n") << text;
    });
}

TEST_F(RelationStorage, ACopyOfARelationIsChangedApartFromTheOriginal) {
    RELATIONS_RUN({
        start_heap();
        const int32_t baseline = free_space();
        for (Form form : {Form::various, Form::various_to_one, Form::one_to_various, Form::one_to_one, Form::symmetric,
                          Form::symmetric_one_to_one, Form::equivalence}) {
            const int32_t rel = make(relfx::texts_to_texts, form);
            const int32_t a = new_text("a"), b = new_text("b"), c = new_text("c");
            now(rel, a, b);
            const int32_t copy = qv_call_2(p, qv_id_BlkValueCopy, new_relation(relfx::texts_to_texts), rel);
            // Right after copying, both relations refer to the same long block.
            EXPECT_EQ(qv_call_1(p, qv_id_BlkValueGetLongBlock, copy), qv_call_1(p, qv_id_BlkValueGetLongBlock, rel));
            now_not(copy, a, b);  // the first change of the shared relation takes a pair away
            now(copy, b, c);
            // Once the copy changes, it has its own block, and the original keeps (a, b) but not
            // (b, c).
            EXPECT_NE(qv_call_1(p, qv_id_BlkValueGetLongBlock, copy), qv_call_1(p, qv_id_BlkValueGetLongBlock, rel));
            EXPECT_EQ(test(rel, a, b), 1) << int(form);
            EXPECT_EQ(test(rel, b, c), 0) << int(form);
            EXPECT_EQ(test(copy, b, c), 1) << int(form);
            EXPECT_EQ(test(copy, a, b), 0) << int(form);
            // Freeing the two relations and the three texts must return the heap to the baseline
            // for every form.
            for (int32_t v : {rel, copy, a, b, c}) qv_call_1(p, qv_id_BlkValueFree, v);
            // Every text the relations held has gone back to the heap.
            EXPECT_EQ(free_space(), baseline) << int(form);
        }
    });
}

TEST_F(RelationStorage, DestroyingARelationFreesTheValuesItHolds) {
    RELATIONS_RUN({
        start_heap();
        const int32_t baseline = free_space();
        struct Case {
            int32_t kind;
            Form form;
        };
        for (const Case& c :
             {Case{relfx::numbers_to_texts, Form::various}, Case{relfx::texts_to_objects, Form::various},
              Case{relfx::texts_to_objects, Form::one_to_one}, Case{relfx::texts_to_objects, Form::various_to_one},
              Case{relfx::texts_to_objects, Form::one_to_various}, Case{relfx::texts_to_texts, Form::symmetric},
              Case{relfx::texts_to_texts, Form::equivalence}}) {
            const int32_t rel = make(c.kind, c.form);
            // Only numbers_to_texts has number X terms, and only texts_to_objects has object Y
            // terms.
            const bool text_x = c.kind != relfx::numbers_to_texts;
            const bool text_y = c.kind != relfx::texts_to_objects;
            for (int32_t i = 0; i < 12; ++i) {
                const char x_name[] = {char('a' + i), 0};
                const char y_name[] = {char('A' + i), 0};
                const int32_t x = text_x ? new_text(x_name) : 100 + i;
                // Objects cycle through 30, 31 and 32, so Y terms repeat across the twelve pairs.
                const int32_t y = text_y ? new_text(y_name) : 30 + i % 3;
                now(rel, x, y);
                // The test frees its texts right after each assertion, so free space returns to
                // the baseline only if freeing the relation releases whatever it kept for them.
                if (text_x) qv_call_1(p, qv_id_BlkValueFree, x);
                if (text_y) qv_call_1(p, qv_id_BlkValueFree, y);
            }
            EXPECT_GT(used(rel), 0);
            qv_call_1(p, qv_id_BlkValueFree, rel);
            EXPECT_EQ(free_space(), baseline) << c.kind << " " << int(c.form);
        }
    });
}
