/*
 * Checks the screen-facing routines: Latin-1 case conversion, which style codes reach the host,
 * how colour numbers become RGB words, how setting window colours rebuilds windows, and how
 * pictures and sounds appear as bracketed text. Each test builds its own process. The screen tests
 * read back the calls recorded by qv_screen_host and the text written to the main window. The
 * seeding and memory test reads process state and call results directly.
 */
#include "screen_fixture.h"
#include "io/glk_codes.h"

namespace {

// A host that answers the window calls the console leaves out.
void answer_window_calls(qv_process* proc) {
    // Installs the recording host, then replaces its answer so that only the style-hint clear
    // selector and selector 0x2D report success; every other selector is answered false.
    qv_screen_host::install(proc);
    qv_screen_host::answer() = [](qv_process*, int32_t selector, const std::vector<int32_t>&, int32_t*) {
        return selector == qv_glk::stylehint_clear || selector == 0x2D;
    };
}

}  // namespace

TEST(Styles, CaseConversionOfLatin1Letters) {
    qv_glk_process p;
    // Each case gives a code with its expected lower and upper forms; 215, 247 and 255 map to
    // themselves both ways, like the digit '1'.
    const struct {
        int32_t c, lower, upper;
    } cases[] = {{65, 97, 65},    {97, 97, 65},    {200, 232, 200}, {224, 224, 192},
                 {215, 215, 215}, {247, 247, 247}, {255, 255, 255}, {'1', '1', '1'}};
    for (const auto& c : cases) {
        EXPECT_EQ(qv_fn_VM_UpperToLowerCase(p, c.c), c.lower) << c.c;
        EXPECT_EQ(qv_fn_VM_LowerToUpperCase(p, c.c), c.upper) << c.c;
    }
}

TEST(Styles, OnlyTheKnownStyleCodesReachGlk) {
    qv_screen_process p;
    // Every code from -1 to 9 returns 1, yet the calls recorded under selector 0x86 carry only the
    // seven styles 0 and 3 to 8.
    for (int32_t code = -1; code <= 9; ++code) EXPECT_EQ(qv_fn_VM_Style(p, code), 1);
    std::vector<int32_t> styles;
    for (const auto& c : qv_screen_host::calls_of(0x86)) styles.push_back(c.args[0]);
    EXPECT_EQ(styles, (std::vector<int32_t>{0, 3, 4, 5, 6, 7, 8}));
}

TEST(Styles, ColourWords) {
    qv_glk_process p;
    const struct {
        int32_t colour, word;
    } cases[] = {{2, 0x000000}, {3, 0xFF0000}, {4, 0x00FF00}, {5, 0xFFFF00}, {6, 0x0000FF}, {7, 0xFF00FF},
                 {8, 0x00FFFF}, {9, 0xFFFFFF}, {1, 0xFFFFFF}, {0, 0x00FFFF}, {10, 10},      {255, 255}};
    for (const auto& c : cases) EXPECT_EQ(qv_fn_MakeColourWord(p, c.colour), c.word) << c.colour;
}

TEST(Styles, ColoursSwitchedOffDoNothing) {
    qv_screen_process p;
    // With window colours not enabled, both calls still return 1 but make no host call and leave
    // the foreground variables at 1.
    EXPECT_EQ(qv_fn_VM_SetWindowColours(p, 3, 2, 0, 1), 1);
    EXPECT_EQ(qv_fn_VM_RestoreWindowColours(p), 1);
    EXPECT_TRUE(qv_screen_host::calls().empty());
    EXPECT_EQ(p.var(qv_var::main_window_foreground), 1);
    EXPECT_EQ(p.var(qv_var::status_window_foreground), 1);
}

TEST(Styles, StatusColoursRebuildTheStatusWindowOnly) {
    qv_screen_process p;
    answer_window_calls(p);
    // Colours must be enabled first, or the call does nothing, as the previous test shows.
    qv_write_variable(p, qv_var::window_colours_enabled, 1);
    EXPECT_EQ(qv_fn_VM_SetWindowColours(p, 3, 2, 1, 0), 1);
    const auto hints = qv_screen_host::calls_of(qv_glk::stylehint_set);
    // 22 hints are 11 styles (0 to 10) times two hint kinds (7 and 8); colour 3 gives 0xFF0000 and
    // colour 2 gives 0x000000, as in ColourWords.
    ASSERT_EQ(hints.size(), 22u);
    EXPECT_EQ(hints[0].args, (std::vector<int32_t>{4, 0, 7, 0xFF0000}));
    EXPECT_EQ(hints[1].args, (std::vector<int32_t>{4, 0, 8, 0x000000}));
    EXPECT_EQ(hints[21].args, (std::vector<int32_t>{4, 10, 8, 0x000000}));
    // Only window 2 is closed and a single window reopened, so the status window becomes 3 while
    // the main window stays 1 and output returns to its stream.
    const auto closes = qv_screen_host::calls_of(qv_glk::window_close);
    ASSERT_EQ(closes.size(), 1u);
    EXPECT_EQ(closes[0].args[0], 2);
    const auto opens = qv_screen_host::calls_of(qv_glk::window_open);
    ASSERT_EQ(opens.size(), 1u);
    EXPECT_EQ(opens[0].args, (std::vector<int32_t>{1, 0x12, 1, 4, 202}));
    EXPECT_EQ(p.var(qv_var::main_window), 1);
    EXPECT_EQ(p.var(qv_var::status_window), 3);
    EXPECT_EQ(p.var(qv_var::status_window_foreground), 3);
    EXPECT_EQ(p.var(qv_var::status_window_background), 2);
    EXPECT_EQ(p.var(qv_var::main_window_foreground), 1);
    EXPECT_EQ(p->state.current_output_stream, p.stream_of_window(1));
}

TEST(Styles, MainColoursRebuildBothWindows) {
    qv_screen_process p;
    answer_window_calls(p);
    qv_write_variable(p, qv_var::window_colours_enabled, 1);
    qv_fn_VM_SetWindowColours(p, 3, 2, 2, 0);
    // Main colours set hints for window kind 3 rather than 4 and close both windows, which reopen
    // as 3 and 4.
    EXPECT_EQ(qv_screen_host::calls_of(qv_glk::stylehint_set)[0].args[0], 3);
    EXPECT_EQ(qv_screen_host::calls_of(qv_glk::window_close).size(), 2u);
    EXPECT_EQ(p.var(qv_var::main_window), 3);
    EXPECT_EQ(p.var(qv_var::status_window), 4);
    EXPECT_EQ(p.var(qv_var::main_window_foreground), 3);
    EXPECT_EQ(p.var(qv_var::status_window_foreground), 1);
    EXPECT_EQ(p->state.current_output_stream, p.stream_of_window(3));

    // The default colour clears the hints instead.
    qv_screen_host::calls().clear();
    // Colour 1 is the default, so the same 22 hint slots are cleared rather than set.
    qv_fn_VM_SetWindowColours(p, 1, 2, 0, 0);
    EXPECT_TRUE(qv_screen_host::calls_of(qv_glk::stylehint_set).empty());
    EXPECT_EQ(qv_screen_host::calls_of(qv_glk::stylehint_clear).size(), 22u);
    EXPECT_EQ(qv_screen_host::calls_of(qv_glk::stylehint_clear)[0].args, (std::vector<int32_t>{0, 0, 7}));
}

TEST(Media, PicturesAndSoundsAsText) {
    qv_screen_process p;
    qv_fn_VM_Picture(p, 1);
    // Each picture or sound is printed as a bracketed line in the main window.
    EXPECT_EQ(p.text_of(qv_glk::rock_main_window), "[Picture number 1 here.]\n");
    qv_fn_VM_SoundEffect(p, -2);
    EXPECT_EQ(p.text_of(qv_glk::rock_main_window), "[Sound effect number -2 here.]\n");
}

TEST(Media, OneTimeResourcesShareTheirFlags) {
    qv_screen_process p;
    const std::string figure = "\n[Picture number 1 here.]\n\n";
    // A second argument of 1 makes the resource one-time: figure 1 is skipped on its second call
    // but shown again with 0. Sound 1 then prints nothing, finding the byte set by figure 1. Sound
    // 2 prints once and sets byte 2.
    qv_fn_DisplayFigure(p, 1, 1);
    EXPECT_EQ(p.text_of(qv_glk::rock_main_window), figure);
    qv_fn_DisplayFigure(p, 1, 1);
    EXPECT_EQ(p.text_of(qv_glk::rock_main_window), "");
    qv_fn_DisplayFigure(p, 1, 0);
    EXPECT_EQ(p.text_of(qv_glk::rock_main_window), figure);
    qv_fn_PlaySound(p, 1, 1);
    qv_fn_PlaySound(p, 0, 0);
    EXPECT_EQ(p.text_of(qv_glk::rock_main_window), "");
    qv_fn_PlaySound(p, 2, 1);
    qv_fn_PlaySound(p, 2, 1);
    EXPECT_EQ(p.text_of(qv_glk::rock_main_window), "[Sound effect number 2 here.]\n");
    EXPECT_EQ(qv_read_bytes(p, qv_addr::figure_shown_flag, 6), (std::vector<int32_t>{0, 1, 1, 0, 0, 0}));

    // Resources without a flag byte are shown every time and touch no byte.
    const auto after = qv_read_bytes(p, qv_addr::figure_shown_flag_end, 4);
    // Figure 6 and sound -1 have no flag byte, so they print on every call; the four bytes after
    // the flags are compared before and after.
    qv_fn_DisplayFigure(p, 6, 1);
    qv_fn_DisplayFigure(p, 6, 1);
    qv_fn_PlaySound(p, -1, 1);
    EXPECT_EQ(p.text_of(qv_glk::rock_main_window),
              "\n[Picture number 6 here.]\n\n\n[Picture number 6 here.]\n\n[Sound effect number -1 here.]\n");
    EXPECT_EQ(qv_read_bytes(p, qv_addr::figure_shown_flag_end, 4), after);
}

TEST(Media, ResourceNames) {
    qv_screen_process p;
    const struct {
        int32_t (*print)(qv_process*, int32_t);
        int32_t value;
        const char* name;
    } cases[] = {{qv_fn_PrintFigureName, 1, "Figure of cover"},
                 {qv_fn_PrintFigureName, 2, "<illegal figure name>"},
                 {qv_fn_PrintFigureName, 0, "<illegal figure name>"},
                 {qv_fn_PrintSoundName, 1, "<illegal sound name>"},
                 {qv_fn_PrintExternalFileName, 0, "<illegal external file>"}};
    // Each printer returns 1; only figure 1 has a name, and other values print an angle-bracketed
    // illegal text.
    for (const auto& c : cases) {
        EXPECT_EQ(c.print(p, c.value), 1);
        EXPECT_EQ(p.text_of(qv_glk::rock_main_window), c.name);
    }
}

TEST(Media, ReseedingAndMemory) {
    qv_glk_process p;
    // A seed of 500 starts a sequence of that length at position 0. 12345 is stored as the seed
    // and resets the sequence length to 0.
    qv_fn_VM_Seed_RNG(p, 500);
    EXPECT_EQ(p->state.rng_sequence_length, 500);
    EXPECT_EQ(p->state.rng_sequence_position, 0);
    qv_fn_VM_Seed_RNG(p, 12345);
    EXPECT_EQ(p->state.rng_seed, 12345u);
    EXPECT_EQ(p->state.rng_sequence_length, 0);
    EXPECT_EQ(qv_call_1(p, qv_id_VM_AllocateMemory, 4096), 0);
    EXPECT_EQ(qv_call_1(p, qv_id_VM_FreeMemory, 4096), 1);
}
