// Helpers for the regular-expression and blob tests: texts made from strings and
// read back, the current regex tree written out compactly, and what was printed.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "values_fixture.h"

// A search and where it should match.
struct MatchCase {
    const char* pattern;
    const char* subject;
    int32_t insensitive;
    int32_t start;  // -1: no match
    int32_t end;
    const char* group1;  // nullptr: not checked; "-": the group took no part
};

class RegexTest : public ::testing::Test {
  protected:
    qv_values_process p;

    // A new unpacked text value holding the characters of s (one byte each).
    int32_t text(const std::string& s);
    // The characters of text t.
    std::string str(int32_t t);

    // Compiles the pattern (a regular expression unless plain) and answers the result.
    int32_t compile(int32_t pattern, int32_t whole = 0);
    // The current tree from the root: each node by its type and parameters, its
    // children in brackets, siblings separated by spaces.
    std::string shape(int32_t pattern);
    int32_t node(int32_t k);

    // Searches each subject for its pattern and checks the match and group 1.
    void expect_matches(const MatchCase* cases, size_t n);

    // What has been printed since the last call, and forgetting it.
    std::string printed();
};
