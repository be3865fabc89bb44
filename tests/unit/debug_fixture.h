// The story's initial world with the heap and the block-value stack set up as
// start-up sets them up (names and texts are printed through them), for the tests of
// the testing commands.
#pragma once

#include <initializer_list>
#include <string>

#include "parser/parser_support.h"
#include "world_fixture.h"

struct DebugTest : WorldTest {
    DebugTest() { start_as_a_run(); }

    // The story text printed by body, which must end normally.
    std::string say(const std::function<void()>& body) {
        qv_take_story_text();
        const qv_captured_run r = run(body);
        EXPECT_EQ(r.exit_code, -1) << r.output;
        return qv_take_story_text();
    }
    int32_t call(int32_t f, std::initializer_list<int32_t> args) {
        int32_t words[QV_ARGUMENT_WORDS] = {};
        int32_t n = 0;
        for (int32_t a : args) words[n++] = a;
        return qv_gen_call(p, f, words, n);
    }
    std::string say_call(int32_t f, std::initializer_list<int32_t> args) {
        return say([&] { EXPECT_EQ(call(f, args), 1); });
    }
    // An action routine run with the given nouns.
    std::string command(int32_t routine, int32_t noun = 0, int32_t second = 0) {
        set_var(qv_var::noun, noun);
        set_var(qv_var::second_noun, second);
        return say([&] { EXPECT_EQ(qv_call_0(p, routine), 1); });
    }
    // Puts a typed command into the command line and its word table.
    void type(const std::string& line) {
        qv_write_word(p, qv_addr::command_line, 0, static_cast<int32_t>(line.size()));
        for (size_t i = 0; i < line.size(); ++i)
            qv_write_byte(p, qv_addr::command_line + 4 + static_cast<int32_t>(i), line[i]);
        run([&] { qv_call_2(p, qv_id_VM_Tokenise, qv_addr::command_line, qv_addr::command_words); });
    }
};
