// The responses as declared: the rule that owns each response and its letters, and
// each response's source text.
#pragma once

#include <cstdint>
#include <functional>

#include "qv_responses.h"

// A rule that owns responses: its function id and its first and last response,
// lettered A onwards.
struct qv_response_owner {
    int32_t rule;
    int32_t first;
    int32_t last;
};

// The owner of response r, or nullptr outside 1 to QV_RESPONSE_COUNT (generated from the list of
// responses).
const qv_response_owner* qv_response_owner_of(int32_t r);
// The responses of the rule with function id `rule`, or nullptr for a rule that owns
// none.
const qv_response_owner* qv_response_owner_by_rule(int32_t rule);

// A response as declared: its source text, and whether its text routine is written
// by hand rather than reading the source.
struct qv_response_declaration {
    const char* source;
    bool by_hand;
};

// The body of every response routine: the rule's `count` responses have the letters
// A onwards, `value_of(k)` giving the value of the k-th (0 for A). An upper-case
// letter issues the response (prints its value), a lower-case one only names it; the
// result is the response value, or 0 for a letter the rule does not own. The noun,
// second noun and number understood are a, b and a meanwhile.
int32_t qv_respond_by_letter(qv_process* proc, int32_t letter, int32_t a, int32_t b, int32_t count,
                             const std::function<int32_t(int32_t)>& value_of);

// The declaration of response r, or nullptr outside 1 to QV_RESPONSE_COUNT.
const qv_response_declaration* qv_response_declaration_of(int32_t r);

// The declared source text of response r, as a text routine written by hand prints
// it in source-text mode.
inline const char* qv_response_source(qv_response::value r) {
    return qv_response_declaration_of(qv_response_number(r))->source;
}
