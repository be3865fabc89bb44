// The list writer's style bits and the ids it uses.
#pragma once

#include <cstdint>

namespace qv_ls {
constexpr int32_t new_line = 0x0001;
constexpr int32_t indent = 0x0002;
constexpr int32_t inventory_details = 0x0004;
constexpr int32_t sentence = 0x0008;
constexpr int32_t recurse = 0x0010;
constexpr int32_t recurse_always = 0x0020;
constexpr int32_t terse = 0x0040;
constexpr int32_t room_details = 0x0080;
constexpr int32_t definite = 0x0100;
constexpr int32_t marked_only = 0x0200;
constexpr int32_t is_are = 0x0400;
constexpr int32_t conceal = 0x0800;
constexpr int32_t no_article = 0x1000;
constexpr int32_t extra_indent = 0x2000;
constexpr int32_t capitalise = 0x4000;
}  // namespace qv_ls

// The tasks of the list writer's iterators: find the first entry, the next one,
// bring together the entries that share a grouping key, or start over.
namespace qv_lw_task {
constexpr int32_t first = 0;
constexpr int32_t next = 1;
constexpr int32_t coalesce = 2;
constexpr int32_t start = 3;
}  // namespace qv_lw_task

// Words of list_writer_stack.
constexpr int32_t QV_LIST_WRITER_STACK_WORDS = 534;
