// The global variables by number.
#pragma once

#include <cstdint>

namespace qv_var {
enum : int32_t {
    self = 0,
};
}  // namespace qv_var
