/*
 * Checks the routine that fills the status bar from a table of text columns. Each test builds its
 * table in image memory with text_table and calls the routine by id inside qv_run_glk. It then
 * inspects window text, the host calls recorded under each selector, and VM variables such as the
 * status line height and the block value stack pointer.
 */
#include "screen_fixture.h"
#include "io/glk_codes.h"

namespace {

constexpr int32_t kNoBlankBits = 2048;
constexpr int32_t kBlank = static_cast<int32_t>(0xDEADCE11u);

// A table of text columns built at a free place of the image: each column a list of
// literal ids, one per row (0: a blank entry).
struct text_table {
    // address holds the table's start once build has run. next is the next free byte: it starts at
    // qv_addr::reply_line, and every write moves it on so that blocks never overlap.
    int32_t address = 0;
    int32_t next;
    qv_process* proc;
    explicit text_table(qv_process* p) : next(qv_addr::reply_line), proc(p) {}
    // Writes the words back to back from next, four bytes apart, and returns where they begin;
    // with next at N, words({1, 2}) fills N and N+4 and leaves next at N+8.
    int32_t words(const std::vector<int32_t>& w) {
        const int32_t at = next;
        for (size_t i = 0; i < w.size(); ++i) qv_write_word(proc, at, int32_t(i), w[i]);
        next += 4 * int32_t(w.size());
        return at;
    }
    // Writes from the bottom up, so every address exists before it is stored: first each non-blank
    // row's {97, literal} pair, then its column, then the top list of column count and column
    // addresses. A column reads {rows + 2, id + kNoBlankBits, 0, entries...}, so {107, {208, 267}}
    // gives {4, 2155, 0, a, b}.
    int32_t build(const std::vector<std::pair<int32_t, std::vector<int32_t>>>& columns) {
        std::vector<int32_t> table{int32_t(columns.size())};
        for (const auto& [id, rows] : columns) {
            std::vector<int32_t> column{int32_t(rows.size()) + 2, id + kNoBlankBits, 0};
            for (int32_t literal : rows) column.push_back(literal == 0 ? kBlank : words({97, literal}));
            table.push_back(words(column));
        }
        address = words(table);
        return address;
    }
};

}  // namespace

TEST(StatusBar, RowsDrawnLineByLine) {
    qv_screen_process p;
    text_table t(p);
    // Row 0 holds 208 and 209 with a blank third cell; row 1 holds 267, a blank and 940. Blank
    // cells print nothing.
    const int32_t table = t.build({{107, {208, 267}}, {108, {209, 0}}, {109, {0, 940}}});
    const int32_t bvsp = p.var(qv_var::block_value_stack_pointer);
    // A value pushed before the call must still be the only stack entry afterwards, so the stack
    // pointer stays at 1.
    qv_push(p, 5);
    auto run = qv_run_glk(p, [&] { EXPECT_EQ(qv_call_1(p, qv_id_fill_status_bar_with_table, table), 0); });
    ASSERT_EQ(run.exit_code, -1) << run.output << p.text_of(qv_glk::rock_main_window);
    EXPECT_EQ(p.text_of(qv_glk::rock_status_window), "animatewearablethinghas");
    EXPECT_EQ(p.text_of(qv_glk::rock_main_window), "");
    EXPECT_EQ(p.var(qv_var::status_line_height), 2);
    EXPECT_EQ(p.var(qv_var::block_value_stack_pointer), bvsp);
    EXPECT_EQ(p->state.stack_pointer, 1);
    std::vector<std::vector<int32_t>> moves;
    for (const auto& c : qv_screen_host::calls_of(0x2B)) moves.push_back(c.args);
    // Blank cells get no 0x2B call. The second argument follows the column (0, 34, 65) and the
    // third follows the row.
    EXPECT_EQ(moves, (std::vector<std::vector<int32_t>>{{2, 0, 0}, {2, 34, 0}, {2, 0, 1}, {2, 65, 1}}));
    EXPECT_EQ(qv_screen_host::calls_of(0x2A).size(), 1u);
}

TEST(StatusBar, WithoutAStatusWindowTheTextsGoToTheCurrentStream) {
    qv_screen_process p(false);
    text_table t(p);
    // The columns are built out of id order, yet the expected text follows ids 107, 108, 109.
    const int32_t table = t.build({{109, {940}}, {107, {208}}, {108, {209}}});
    auto run = qv_run_glk(p, [&] { qv_call_1(p, qv_id_fill_status_bar_with_table, table); });
    ASSERT_EQ(run.exit_code, -1) << run.output << p.text_of(qv_glk::rock_main_window);
    EXPECT_EQ(p.text_of(qv_glk::rock_main_window), "animatewearablehas");
    EXPECT_TRUE(qv_screen_host::calls_of(0x2B).empty());
}

TEST(StatusBar, ATableWithoutRowsOnlySizesAndClears) {
    qv_screen_process p;
    text_table t(p);
    // A count of one column whose address word is 0, so there are no rows and the height drops to
    // 0.
    const int32_t table = t.words({1, 0});
    auto run = qv_run_glk(p, [&] { qv_call_1(p, qv_id_fill_status_bar_with_table, table); });
    EXPECT_EQ(run.exit_code, -1) << run.output;
    EXPECT_EQ(p.var(qv_var::status_line_height), 0);
    EXPECT_EQ(qv_screen_host::calls_of(0x2A).size(), 1u);
    EXPECT_TRUE(qv_screen_host::calls_of(0x2B).empty());
}

TEST(StatusBar, ExhaustedBlockValueStackIsFatal) {
    qv_screen_process p;
    // Leaves room for only one word on the block value stack. The run then ends with exit code 1
    // instead of the -1 the other tests expect, and the error text goes to the main window.
    qv_write_variable(p, qv_var::block_value_stack_pointer, qv_addr::block_value_stack + 4);
    auto run = qv_run_glk(p, [&] { qv_call_1(p, qv_id_fill_status_bar_with_table, qv_addr::status_bar_table); });
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_NE(p.text_of(qv_glk::rock_main_window).find("P49"), std::string::npos);
}
