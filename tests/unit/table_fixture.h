// A memory image holding tables in the story's layout, for the table tests.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "qv_names.h"
#include "qv_routines.h"
#include "runtime/dispatch.h"
#include "runtime/memory.h"
#include "test_support.h"
#include "values/tables.h"

namespace qv_tables_test {

// The story's tables (byte addresses of the table arrays).
constexpr int32_t kFinalQuestion = qv_addr::table_final_question_options;
constexpr int32_t kLocale = qv_addr::table_locale_priorities;
constexpr int32_t kStatusBar = qv_addr::table_ordinary_status;
constexpr int32_t kEmpty = qv_addr::empty_table;

// The columns of the locale table: things and their priorities.
constexpr int32_t kLocaleThings = qv_addr::locale_priority_table;
constexpr int32_t kLocalePriorities = qv_addr::locale_priority_table + 604;

// Free words for small tables made by a test.
constexpr int32_t kScratch = qv_addr::regex_nodes;

constexpr int32_t kBlank = QV_BLANK_MARKER;

struct column_layout {
    int32_t address;
    int32_t word;    // id and flags
    int32_t offset;  // blank-bits offset, -1 for none
    // Entries of rows 1 up; kBlank makes a blank entry (marker and bit).
    std::vector<int32_t> entries;
};

inline int32_t blank_bit_byte(int32_t offset, int32_t r) { return qv_addr::table_blank_bits + offset + (r - 1) / 8; }

struct table_process : qv_test_process {
    table_process() {
        proc->exit_jump = 1;  // a fatal stop fails the test instead of ending the program
        for (int32_t i = 0; i < 8; ++i) {
            qv_write_byte(proc, qv_addr::bit_masks + i, 1 << i);
            qv_write_byte(proc, qv_addr::inverse_bit_masks + i, 255 - (1 << i));
        }
        int64_t p = 1;
        for (int32_t n = 0; n < 10; ++n, p *= 10) qv_write_word(proc, qv_addr::powers_of_ten, n, int32_t(p));
        // Problems are recorded, not shown: the tests read the record.
        const int32_t record[7] = {-1, 0, 0, 0, 0, 0, 1};
        for (int32_t i = 0; i < 7; ++i) qv_write_word(proc, qv_addr::run_time_problem_record, i, record[i]);
        qv_capture_story_text(proc);
        build_story_tables();
    }
    ~table_process() { proc->exit_jump = 0; }

    void write_column(const column_layout& c) {
        const int32_t rows = int32_t(c.entries.size());
        qv_write_word(proc, c.address, 0, rows + 2);
        qv_write_word(proc, c.address, 1, c.word);
        qv_write_word(proc, c.address, 2, c.offset);
        if (c.offset >= 0)
            for (int32_t b = 0; b < (rows + 7) / 8; ++b) qv_write_byte(proc, blank_bit_byte(c.offset, 1 + 8 * b), 0);
        for (int32_t r = 1; r <= rows; ++r) {
            qv_write_word(proc, c.address, r + 2, c.entries[r - 1]);
            if (c.entries[r - 1] == kBlank && c.offset >= 0) {
                const int32_t at = blank_bit_byte(c.offset, r);
                qv_write_byte(proc, at, qv_read_byte(proc, at) | (1 << ((r - 1) % 8)));
            }
        }
    }

    void write_table(int32_t address, const std::vector<column_layout>& columns) {
        qv_write_word(proc, address, 0, int32_t(columns.size()));
        for (size_t i = 0; i < columns.size(); ++i) {
            write_column(columns[i]);
            qv_write_word(proc, address, int32_t(i) + 1, columns[i].address);
        }
    }

    // A table at kScratch with the given columns laid out one after another.
    int32_t scratch_table(std::vector<column_layout> columns) {
        int32_t at = kScratch + 4 * (1 + int32_t(columns.size()));
        for (auto& c : columns) {
            c.address = at;
            at += 4 * (3 + int32_t(c.entries.size()));
        }
        write_table(kScratch, columns);
        return kScratch;
    }

    void build_story_tables() {
        const int32_t text = QV_COL_BLOCK_VALUES | QV_COL_EXCHANGEABLE;
        // The texts of column 100 stand in as plain words here: tests that free or
        // compare them put real text values in first.
        write_table(
            kFinalQuestion,
            {
                {qv_addr::final_question_table, 100 | text, 0, {0x5001, 0x5002, 0x5003, 0x5004, 0x5005}},
                {qv_addr::final_question_table + 72, 101 | QV_COL_EXCHANGEABLE, 1, {0, 0, 1, 0, 0}},
                {qv_addr::final_question_table + 104,
                 102 | QV_COL_TOPIC,
                 2,
                 {qv_id_FileIO_GetC, qv_id_FileIO_GetC, qv_id_FileIO_GetC, qv_id_scene_increment, qv_id_FileIO_GetC}},
                {qv_addr::final_question_table + 136, 103, 3, {0x1601, 0x1602, kBlank, 0x1604, 0x1605}},
                {qv_addr::final_question_table + 168, 104, 4, {kBlank, kBlank, 28, kBlank, kBlank}},
            });
        write_table(kLocale, {
                                 {kLocaleThings, 105 | QV_COL_NO_BLANK_BITS, -1, std::vector<int32_t>(148, kBlank)},
                                 {kLocalePriorities, 106 | QV_COL_SIGNED | QV_COL_EXCHANGEABLE, 5,
                                  std::vector<int32_t>(148, kBlank)},
                             });
        write_table(kStatusBar, {
                                    {qv_addr::status_bar_table, 107 | text, 24, {0x6001}},
                                    {qv_addr::status_bar_table + 24, 108 | text, 25, {0x6002}},
                                    {qv_addr::status_bar_table + 48, 109 | text, 26, {0x6003}},
                                });
        qv_write_word(proc, kEmpty, 0, 0);
        qv_write_word(proc, kEmpty, 1, 0);
    }

    int32_t entry(int32_t t, int32_t c, int32_t r) { return qv_read_word(proc, qv_read_word(proc, t, c), r + 2); }
    void set_entry(int32_t t, int32_t c, int32_t r, int32_t v) {
        qv_write_word(proc, qv_read_word(proc, t, c), r + 2, v);
    }
    // Fills row r of the locale table with a thing and its priority.
    void locale_row(int32_t r, int32_t thing, int32_t priority) {
        qv_fn_TableLookUpEntry(proc, kLocale, 105, r, 1, thing);
        qv_fn_TableLookUpEntry(proc, kLocale, 106, r, 1, priority);
    }

    // The pending problem as [number, p1, p2, p3]; clears the record.
    std::vector<int32_t> take_problem() {
        std::vector<int32_t> p;
        for (int32_t i = 0; i < 4; ++i) p.push_back(qv_read_word(proc, qv_addr::run_time_problem_record, i));
        qv_write_word(proc, qv_addr::run_time_problem_record, 0, -1);
        for (int32_t i = 1; i < 4; ++i) qv_write_word(proc, qv_addr::run_time_problem_record, i, 0);
        return p;
    }
};

inline std::vector<int32_t> no_problem() { return {-1, 0, 0, 0}; }

}  // namespace qv_tables_test
