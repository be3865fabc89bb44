// The story's exceptions to standard rules: the wheel turns though it is fixed in
// place, and the gear may be taken though it is part of something.
#include "actions/standard_rule_exceptions.h"
#include "qv_names.h"

namespace qv_rule_exception {
extern const int32_t turned_though_fixed = qv_obj::wheel;
extern const int32_t taken_though_a_part = qv_obj::gear;
}  // namespace qv_rule_exception
