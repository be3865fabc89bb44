// The owners of the responses: the rule that owns each response and its letters.
#pragma once

#include <cstdint>

// A rule that owns responses: its function id and its first and last response,
// lettered A onwards.
struct qv_response_owner {
    int32_t rule;
    int32_t first;
    int32_t last;
};

// The owner of response r, or nullptr outside 1 to 393 (generated from the list of
// responses).
const qv_response_owner* qv_response_owner_of(int32_t r);
