/*
 * Exercises the Glk layer's file support. Names written into the image become file records, and
 * streams opened on them in several modes write, append, read, seek and rewrite real files; bad
 * ids, modes and names stop the run or are refused. Each test runs in its own temporary directory,
 * entered in SetUp and removed in TearDown, because file names are resolved against the working
 * directory. A record is made from a name by fileref, streams are opened on it, and the bytes on
 * disk are checked with contents.
 */
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "glk_fixture.h"
#include "runtime/memory.h"

namespace {

constexpr int32_t kName = 7000;
constexpr int32_t kResult = 7400;

// Runs each test in a fresh temporary directory, since file names carry no directory.
class GlkFiles : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_NE(getcwd(saved_, sizeof saved_), nullptr);
        char pattern[] = "/tmp/qv_glk_files_XXXXXX";
        // mkdtemp replaces the XXXXXX in place, so pattern then holds the new directory's name.
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
        ASSERT_EQ(chdir(dir_.c_str()), 0);
    }
    void TearDown() override {
        ASSERT_EQ(chdir(saved_), 0);
        std::filesystem::remove_all(dir_);
    }

    // A name in the image: a marker byte, then the name's bytes and a 0.
    int32_t fileref(qv_process* proc, const std::string& name, int32_t at = kName) {
        qv_write_byte(proc, at, 0xE0);
        for (size_t i = 0; i < name.size(); ++i) qv_write_byte(proc, at + 1 + int32_t(i), name[i]);
        qv_write_byte(proc, at + 1 + int32_t(name.size()), 0);
        // Returns the new record's id; the stored name has .glkdata appended.
        return qv_call_glk(proc, 0x61, {0, at, 0});
    }

    static std::string contents(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    char saved_[PATH_MAX];
    std::string dir_;
};

void put(qv_process* proc, int32_t stream, const std::string& text) {
    // Each byte goes out as its own call, taken as unsigned so bytes above 127 keep their value.
    for (unsigned char c : text) qv_call_glk_no_result(proc, 0x81, {stream, c});
}

}  // namespace

TEST_F(GlkFiles, WriteReadAndAppend) {
    qv_glk_process p;
    const int32_t ref = fileref(p, "save");
    EXPECT_STREQ(p->miniglk->files[ref].filename, "save.glkdata");
    EXPECT_EQ(qv_call_glk(p, 0x67, {ref}), 0);

    const int32_t out = qv_call_glk(p, 0x42, {ref, 1, 301});
    ASSERT_NE(out, 0);
    EXPECT_EQ(p->state.current_output_stream, 0);
    put(p, out, "hello");
    qv_call_glk_no_result(p, 0x81, {out, 0x141});  // the low byte only
    EXPECT_EQ(qv_call_glk(p, 0x67, {ref}), 1);     // open counts as existing
    qv_call_glk_no_result(p, 0x44, {out, kResult});
    EXPECT_EQ(qv_read_word(p, kResult, 1), 0);
    // 0x141 cut to its low byte is 0x41, the A after hello.
    EXPECT_EQ(contents("save.glkdata"), "helloA");
    EXPECT_EQ(qv_call_glk(p, 0x67, {ref}), 1);
    // Closing drops the handle, yet the file still counts as existing.
    EXPECT_EQ(p->miniglk->files[ref].handle, nullptr);

    const int32_t append = qv_call_glk(p, 0x42, {ref, 5, 0});
    put(p, append, "!");
    qv_call_glk_no_result(p, 0x44, {append, 0});
    EXPECT_EQ(contents("save.glkdata"), "helloA!");

    const int32_t in = qv_call_glk(p, 0x42, {ref, 2, 0});
    std::string read;
    for (int32_t c; (c = qv_call_glk(p, 0x90, {in})) != -1;) read += char(c);
    EXPECT_EQ(read, "helloA!");
    // Position 2 from the start is the third byte of helloA!, the l read next.
    qv_call_glk_no_result(p, 0x45, {in, 2, 0});
    EXPECT_EQ(qv_call_glk(p, 0x46, {in}), 2);
    EXPECT_EQ(qv_call_glk(p, 0x90, {in}), 'l');
    // Offset -1 from the end, with seek mode 2, lands on the last byte, the !.
    qv_call_glk_no_result(p, 0x45, {in, -1, 2});
    EXPECT_EQ(qv_call_glk(p, 0x90, {in}), '!');
    qv_call_glk_no_result(p, 0x44, {in, kResult});
    EXPECT_EQ(qv_read_word(p, kResult, 0), 10);  // eight reads to the end, then two more

    // Mode 3 rewrites in place.
    const int32_t both = qv_call_glk(p, 0x42, {ref, 3, 0});
    put(p, both, "J");
    qv_call_glk_no_result(p, 0x44, {both, 0});
    EXPECT_EQ(contents("save.glkdata"), "JelloA!");
    // Mode 1 empties the file.
    qv_call_glk_no_result(p, 0x44, {qv_call_glk(p, 0x42, {ref, 1, 0}), 0});
    // Mode 1 truncates an existing file even when nothing is written before the close.
    EXPECT_EQ(contents("save.glkdata"), "");
}

TEST_F(GlkFiles, OpeningAMissingFileFailsWithoutKeepingAStream) {
    qv_glk_process p;
    const int32_t ref = fileref(p, "missing");
    for (int32_t mode : {2, 3, 5}) {
        EXPECT_EQ(qv_call_glk(p, 0x42, {ref, mode, 0}), 0) << mode;
        // Record 2, the first past the two fixed streams, stays free after each failed open, and
        // no file is created, not even by modes 3 and 5.
        EXPECT_EQ(p->miniglk->streams[2].in_use, 0) << mode;
    }
    EXPECT_NE(access("missing.glkdata", F_OK), 0);
}

TEST_F(GlkFiles, NamesThatLeaveTheDirectoryAreRefused) {
    qv_glk_process p;
    // Names with a slash, a backslash or two dots in a row are refused, x..y included: both the
    // open and the existence check answer 0.
    for (const char* name : {"../escape", "sub/file", "a\\b", "x..y"}) {
        const int32_t ref = fileref(p, name);
        EXPECT_EQ(qv_call_glk(p, 0x42, {ref, 1, 0}), 0) << name;
        EXPECT_EQ(qv_call_glk(p, 0x67, {ref}), 0) << name;
    }
    EXPECT_NE(access("../escape.glkdata", F_OK), 0);
}

TEST_F(GlkFiles, LongNamesAndLimits) {
    qv_glk_process p;
    // The 200-character name is cut to 127 characters before the suffix. This record takes id 0,
    // so the loop fills ids 1 to 127 and the next name finds no record left.
    const int32_t ref = fileref(p, std::string(200, 'n'));
    EXPECT_EQ(std::string(p->miniglk->files[ref].filename), std::string(127, 'n') + ".glkdata");
    for (int i = 1; i < 128; ++i) EXPECT_EQ(fileref(p, "f"), i);
    auto run = qv_run_glk(p, [&] { fileref(p, "f"); });
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_EQ(run.errors, "Out of files\n");
}

TEST_F(GlkFiles, Failures) {
    struct Case {
        const char* what;
        std::function<void(qv_process*, int32_t)> body;
        std::string message;
    };
    // Id 128 is one past the last file record, a second open of a record that is already open is
    // refused, and seek mode 3 is rejected.
    const Case cases[] = {
        {"exists 128", [](qv_process* q, int32_t) { qv_call_glk(q, 0x67, {128}); }, "Bad file ID\n"},
        {"open twice",
         [](qv_process* q, int32_t ref) {
             qv_call_glk(q, 0x42, {ref, 1, 0});
             qv_call_glk(q, 0x42, {ref, 1, 0});
         },
         "File already open\n"},
        {"bad seek mode",
         [](qv_process* q, int32_t ref) {
             const int32_t s = qv_call_glk(q, 0x42, {ref, 1, 0});
             qv_call_glk_no_result(q, 0x45, {s, 0, 3});
         },
         "Unknown seekmode\n"},
    };
    for (const auto& c : cases) {
        qv_glk_process p;
        const int32_t ref = fileref(p, "f");
        auto run = qv_run_glk(p, [&] { c.body(p, ref); });
        EXPECT_EQ(run.exit_code, 1) << c.what;
        EXPECT_EQ(run.errors, c.message) << c.what;
    }
}
