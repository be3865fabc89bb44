// The soak: many commands in one process, through the embedding interface. The
// walkthrough is played from its start to its end again and again, each time as a new
// run of the same process, and at random prompts (a fixed seed) a command is slipped
// in and undone: TAKE ALL, DROP ALL, AGAIN, a move, or a command that may ask which
// thing is meant or what to act on (the UNDO then answers the question); or the
// walkthrough's own command is undone and then played again. It checks
//   - that no run ends with a fatal stop and no line of the story's text starts
//     with "*** " (its run-time problems and internal failure messages);
//   - that every run reaches the final question at the walkthrough's end, with the
//     same score;
//   - that UNDO puts the state back: the state is copied at the prompt before the
//     command and compared byte for byte at the prompt after the UNDO (what is
//     compared: see compare_states);
//   - that no activity is left going on: at every main prompt only the reading of
//     the command is, and at a question of the parser none;
//   - that the heap of block values does not leak: at every prompt its blocks tile
//     the heap, its free list is in order and adds up to the free space the story
//     reports, and every block in use is reachable from outside the heap; and its
//     free space is the same at the same point of every run (the first prompt, each
//     line of the walkthrough's own course, the final question).
//
// soak [COMMANDS] [SEED]: play until at least COMMANDS commands have been sent
// (default 10000, or QV_SOAK_COMMANDS from the environment); SEED (default 20240601)
// drives the choices. QV_SOAK_ECHO=1 copies the story's text and the lines sent to
// standard output. Ends with a one-line summary; the status is 0 when nothing failed.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "qv_names.h"
#include "qv_routines.h"
#include "rules/activities.h"
#include "runtime/embedding.h"
#include "runtime/process.h"
#include "values/flex.h"

#ifndef QV_SOAK_SOURCE_DIR
#define QV_SOAK_SOURCE_DIR "."
#endif

namespace {

constexpr int32_t kMainWindowRock = 201;
constexpr long kDefaultCommands = 10000;
constexpr uint64_t kDefaultSeed = 20240601;
// Of the prompts where the walkthrough's next line is a command: the share (in
// percent) where something is slipped in and undone, and of the rest the share
// where the walkthrough's own command is undone and played again.
constexpr int kSlipInPercent = 40;
constexpr int kUndoOwnPercent = 50;
// The console stops a run at 1,000 line requests; a run that gets near it has lost
// its way, and is asked to quit well before.
constexpr int32_t kRunawayRequests = 900;
// Other prompts (key waits, questions) answered with an empty line while a command
// waits to be undone, before the soak gives up on the run.
constexpr int32_t kMaxSideAnswers = 30;
// Failures reported in full; the rest are only counted. After kMaxFailures the soak
// stops.
constexpr long kReportedFailures = 10;
constexpr long kMaxFailures = 200;
// How much of the story's text a failure report shows.
constexpr size_t kTailBytes = 2500;

const char* const kSlippedIn[] = {"take all", "drop all", "again", "g",  "n",    "s",      "e",
                                  "w",        "ne",       "nw",    "se", "sw",   "u",      "d",
                                  "in",       "out",      "north", "up", "lift", "x gate", "x photo"};

// ---- The compared state -------------------------------------------------------

// A copy of the parts of the live state that UNDO must put back, with the random
// numbers (which it leaves alone).
struct state_copy {
    std::vector<uint8_t> memory;
    std::vector<int32_t> stack;
    std::vector<int32_t> scratch;
    std::vector<int32_t> parent, child, sibling;
    std::vector<int32_t> variables;
    int32_t current_output_stream = 0;
    uint32_t rng_seed = 0;
    int32_t rng_sequence_length = 0, rng_sequence_position = 0;
};

std::vector<int32_t> words_of(const int32_t* p, int32_t count) {
    return p == nullptr ? std::vector<int32_t>() : std::vector<int32_t>(p, p + count);
}

state_copy copy_state(const qv_process* proc) {
    const qv_state& s = proc->state;
    state_copy c;
    c.memory.assign(s.memory, s.memory + QV_MEMORY_SIZE);
    c.stack = words_of(s.stack, std::clamp(s.stack_pointer, 0, QV_STACK_WORDS));
    c.scratch = words_of(s.scratch, QV_SCRATCH_WORDS);
    c.parent = words_of(s.object_parent, QV_OBJECT_SLOTS);
    c.child = words_of(s.object_child, QV_OBJECT_SLOTS);
    c.sibling = words_of(s.object_sibling, QV_OBJECT_SLOTS);
    c.variables = words_of(s.variables, QV_VARIABLE_COUNT);
    c.current_output_stream = s.current_output_stream;
    c.rng_seed = s.rng_seed;
    c.rng_sequence_length = s.rng_sequence_length;
    c.rng_sequence_position = s.rng_sequence_position;
    return c;
}

// Names of the image's areas and of the variables, read from the data files, to say
// where two states differ.
struct area_name {
    int32_t start, end;
    std::string name;
};
std::vector<area_name> areas;
std::map<int32_t, std::string> variable_names;

void load_names() {
    std::ifstream map(QV_SOAK_SOURCE_DIR "/data/image/areas.map");
    std::string line;
    while (std::getline(map, line)) {
        std::istringstream in(line);
        std::string what, name;
        int32_t start = 0, end = 0;
        if (in >> what >> name >> start >> end && (what == "area" || what == "record"))
            areas.push_back({start, end, name});
    }
    std::ifstream vars(QV_SOAK_SOURCE_DIR "/data/names/variables.names");
    while (std::getline(vars, line)) {
        std::istringstream in(line);
        std::string what, name;
        int32_t n = 0;
        if (in >> what >> n >> name && what == "variable") variable_names[n] = name;
    }
}

// An address with the smallest area or record that holds it.
std::string where(int32_t address) {
    const area_name* best = nullptr;
    for (const auto& a : areas)
        if (address >= a.start && address < a.end && (best == nullptr || a.end - a.start < best->end - best->start))
            best = &a;
    std::string s = std::to_string(address);
    if (best != nullptr) s += " (" + best->name + "+" + std::to_string(address - best->start) + ")";
    return s;
}

// The prompt after an UNDO differs from the prompt before the undone command in the
// places that hold the line typed last, and rightly: the snapshot behind UNDO is
// taken just after the command's line is read, so these come back holding the
// undone command's line where the first prompt had the line before it. They are the
// command buffer and its word table, the copy of the buffer kept for OOPS, the event
// record of the line's reading and the scratch word of the dictionary look-up.
struct address_range {
    int32_t start, end;
};
const address_range kLineReading[] = {
    {qv_addr::command_line, qv_addr::command_line_end}, {qv_addr::command_words, qv_addr::command_words_end},
    {qv_addr::oops_backup, qv_addr::oops_backup_end},   {qv_addr::event_record, qv_addr::event_record_end},
    {qv_addr::word_scratch, qv_addr::word_scratch_end},
};

bool holds_the_line_read(int32_t address) {
    for (const auto& r : kLineReading)
        if (address >= r.start && address < r.end) return true;
    return false;
}

// The state at the prompt after an UNDO against the state at the prompt before the
// undone command, byte for byte: the memory image (but for the places that hold the
// line read last, above), the value stack with its pointer, the scratch words, the
// object tree, the variables and the current output stream. Not compared, as UNDO
// rightly leaves them: the random-number state, the undo ring itself, the Glk block
// (windows, streams, events, the count of line requests) and the text printed.
// Returns the differences, one a line, at most `limit` of them.
std::vector<std::string> compare_states(const state_copy& before, const state_copy& after, size_t limit = 40) {
    std::vector<std::string> out;
    auto note = [&](const std::string& s) {
        if (out.size() < limit)
            out.push_back(s);
        else if (out.size() == limit)
            out.push_back("...");
    };
    auto differs = [&](int32_t a) {
        return before.memory[size_t(a)] != after.memory[size_t(a)] && !holds_the_line_read(a);
    };
    for (int32_t a = 0; a < QV_MEMORY_SIZE; ++a) {
        if (!differs(a)) continue;
        int32_t b = a;
        while (b + 1 < QV_MEMORY_SIZE && differs(b + 1)) ++b;
        note("memory " + where(a) + (b > a ? " to " + std::to_string(b) : "") + ": " +
             std::to_string(before.memory[size_t(a)]) + " -> " + std::to_string(after.memory[size_t(a)]));
        a = b;
    }
    auto words = [&](const char* what, const std::vector<int32_t>& x, const std::vector<int32_t>& y, bool named) {
        if (x.size() != y.size())
            note(std::string(what) + ": " + std::to_string(x.size()) + " words -> " + std::to_string(y.size()));
        for (size_t i = 0; i < std::min(x.size(), y.size()); ++i) {
            if (x[i] == y[i]) continue;
            std::string name = std::to_string(i);
            if (named && variable_names.count(int32_t(i)) != 0) name += " (" + variable_names[int32_t(i)] + ")";
            note(std::string(what) + " " + name + ": " + std::to_string(x[i]) + " -> " + std::to_string(y[i]));
        }
    };
    words("stack", before.stack, after.stack, false);
    words("scratch word", before.scratch, after.scratch, false);
    words("parent of", before.parent, after.parent, false);
    words("child of", before.child, after.child, false);
    words("sibling of", before.sibling, after.sibling, false);
    words("variable", before.variables, after.variables, true);
    if (before.current_output_stream != after.current_output_stream)
        note("current output stream: " + std::to_string(before.current_output_stream) + " -> " +
             std::to_string(after.current_output_stream));
    return out;
}

// ---- The heap -----------------------------------------------------------------

constexpr int32_t kArenaEnd = QV_HEAP_ARENA + (int32_t(1) << QV_HEAP_ARENA_EXPONENT);

struct heap_block {
    int32_t start, size;
    bool free;
};

int32_t word_at(const uint8_t* m, int32_t a) {
    return int32_t((uint32_t(m[a]) << 24) | (uint32_t(m[a + 1]) << 16) | (uint32_t(m[a + 2]) << 8) |
                   uint32_t(m[a + 3]));
}

// The heap's faults, one a line: blocks that do not tile the arena, a free list out
// of order or with a wrong link, a block in use with no reference count, free space
// that disagrees with the story's own count, and blocks in use that nothing outside
// the heap leads to. `heap_free` is the free space the story reports.
//
// Reachability is conservative: every 4 bytes at any offset of the image outside the
// heap, every word of the value stack, the scratch words and the variables are taken
// as roots, and a block in use is reached when a root, or a word inside a block
// already reached, equals its address. A leaked block (or a leaked chain of them)
// is one that nothing reaches.
std::vector<std::string> heap_faults(qv_process* proc, int32_t heap_free) {
    std::vector<std::string> out;
    std::vector<heap_block> blocks;
    for (int32_t a = QV_HEAP_ARENA; a < kArenaEnd;) {
        const int32_t exponent = qv_flex_exponent(proc, a);
        if (exponent < QV_FLEX_SMALLEST_EXPONENT || exponent > QV_HEAP_ARENA_EXPONENT ||
            a + (int32_t(1) << exponent) > kArenaEnd) {
            out.push_back("the blocks do not tile the heap: exponent " + std::to_string(exponent) + " at " +
                          std::to_string(a));
            return out;
        }
        blocks.push_back({a, int32_t(1) << exponent, false});
        a += int32_t(1) << exponent;
    }
    auto block_at = [&](int32_t address) -> heap_block* {
        auto it = std::lower_bound(blocks.begin(), blocks.end(), address,
                                   [](const heap_block& b, int32_t x) { return b.start < x; });
        return it != blocks.end() && it->start == address ? &*it : nullptr;
    };

    int32_t free_total = 0;
    int32_t previous = QV_HEAP_HEAD;
    for (int32_t b = qv_flex_next(proc, QV_HEAP_HEAD); b != -1; b = qv_flex_next(proc, b)) {
        heap_block* block = block_at(b);
        if (block == nullptr || block->free || b <= previous) {
            out.push_back("the free list goes to " + std::to_string(b) + " after " + std::to_string(previous));
            return out;
        }
        if (qv_flex_previous(proc, b) != previous)
            out.push_back("free block " + std::to_string(b) + " links back to " +
                          std::to_string(qv_flex_previous(proc, b)) + ", not " + std::to_string(previous));
        block->free = true;
        free_total += block->size - QV_FLEX_HEADER_PLAIN;
        previous = b;
    }
    if (free_total != heap_free)
        out.push_back("the free blocks hold " + std::to_string(free_total) + " bytes, the story counts " +
                      std::to_string(heap_free));

    std::vector<bool> reached(blocks.size(), false);
    std::vector<size_t> to_scan;
    const uint8_t* m = proc->state.memory;
    // Every address of the heap has 0 as its top byte and 0 or 1 as the next.
    static_assert(kArenaEnd <= 0x20000);
    auto may_point_into_heap = [&](int32_t a) { return m[a] == 0 && m[a + 1] <= 1; };
    auto reach = [&](int32_t value) {
        if (value < QV_HEAP_ARENA || value >= kArenaEnd) return;
        heap_block* block = block_at(value);
        if (block == nullptr || block->free) return;
        const size_t i = size_t(block - blocks.data());
        if (!reached[i]) {
            reached[i] = true;
            to_scan.push_back(i);
        }
    };
    for (int32_t a = 0; a + 4 <= QV_MEMORY_SIZE; ++a) {
        if (a + 4 > QV_HEAP_HEAD && a < kArenaEnd) {
            a = kArenaEnd - 1;
            continue;
        }
        if (may_point_into_heap(a)) reach(word_at(m, a));
    }
    const qv_state& s = proc->state;
    for (int32_t i = 0; i < std::clamp(s.stack_pointer, 0, QV_STACK_WORDS); ++i) reach(s.stack[i]);
    for (int32_t w : s.scratch) reach(w);
    for (int32_t i = 0; i < QV_VARIABLE_COUNT; ++i) reach(s.variables[i]);
    while (!to_scan.empty()) {
        const heap_block b = blocks[to_scan.back()];
        to_scan.pop_back();
        for (int32_t a = b.start; a + 4 <= b.start + b.size; ++a)
            if (may_point_into_heap(a)) reach(word_at(m, a));
    }

    for (size_t i = 0; i < blocks.size(); ++i) {
        const heap_block& b = blocks[i];
        if (b.free) continue;
        const int32_t references = qv_flex_refcount(proc, b.start);
        if (references < 1)
            out.push_back("block " + std::to_string(b.start) + " is in use with reference count " +
                          std::to_string(references));
        if (!reached[i])
            out.push_back("block " + std::to_string(b.start) + " (" + std::to_string(b.size) + " bytes, kind " +
                          std::to_string(qv_flex_kind(proc, b.start)) + ", reference count " +
                          std::to_string(references) + ") is in use but nothing leads to it");
    }
    return out;
}

// ---- The soak -----------------------------------------------------------------

enum class prompt_kind { main, final_question, other };

enum class mode {
    walkthrough,    // playing the walkthrough's lines
    awaiting_undo,  // a command to be undone was sent: UNDO at the next prompt
    awaiting_check  // UNDO was sent: compare at the next main prompt
};

struct soak_record {
    // Settings.
    long target = kDefaultCommands;
    bool echo = false;
    std::mt19937_64 random{kDefaultSeed};
    std::vector<std::string> walkthrough;

    // Totals.
    long lines_sent = 0;
    long commands = 0;  // lines sent at the main prompt or the final question
    long cycles = 0;
    long undo_checks = 0;
    long undo_refusals = 0;
    long slipped_in = 0;
    long heap_checks = 0;
    long failures = 0;
    int32_t heap_lowest = -1;

    // The first run's heap at each point, against which later runs are held.
    int32_t start_heap = -1, end_heap = -1;
    std::vector<int32_t> heap_at_step;
    std::string end_score;

    // The run in progress.
    qv_process* proc = nullptr;
    size_t step = 0;  // the next walkthrough line
    mode now = mode::walkthrough;
    bool replay = false;      // the command to undo is the walkthrough's own: play it again
    bool plain_next = false;  // the next walkthrough line is played without a check
    int32_t side_answers = 0;
    state_copy before;
    std::string checked_command;
    int32_t heap_now = -1;
    bool first_prompt = true;
    bool reached_end = false;
    std::string score_line;
    std::string output;  // the main window's text since the last line sent
    std::string tail;    // the end of the main window's text
    std::string line;    // the main window's line in progress
    bool problem_seen = false;
    std::vector<std::string> sent;  // this run's lines
    std::set<std::string> heap_faults_seen;
    bool activities_reported = false;
    int32_t requests = 0;
    bool quitting = false;
};
soak_record soak;
bool finished = false;

void failure(const std::string& what, const std::vector<std::string>& details = {}) {
    ++soak.failures;
    if (soak.failures > kReportedFailures) return;
    std::printf("\n==== soak: %s ====\n", what.c_str());
    std::printf("run %ld, line %d of the run, walkthrough line %zu\n", soak.cycles + 1, soak.requests, soak.step + 1);
    for (const auto& d : details) std::printf("  %s\n", d.c_str());
    std::printf("---- the run's last lines ----\n");
    const size_t from = soak.sent.size() > 12 ? soak.sent.size() - 12 : 0;
    for (size_t i = from; i < soak.sent.size(); ++i) std::printf("%s\n", soak.sent[i].c_str());
    std::string t = soak.tail;
    if (t.size() > kTailBytes) t.erase(0, t.size() - kTailBytes);
    std::printf("---- the end of the story's text ----\n%s\n----\n", t.c_str());
    std::fflush(stdout);
}

void receive(int32_t rock, uint16_t ch, const char*) {
    if (rock != kMainWindowRock) return;
    const char c = static_cast<char>(ch);
    if (soak.echo) std::fputc(c, stdout);
    soak.output.push_back(c);
    soak.tail.push_back(c);
    if (soak.tail.size() > 2 * kTailBytes) soak.tail.erase(0, soak.tail.size() - kTailBytes);
    if (c == '\n') {
        if (soak.line.rfind("In that game you scored", 0) == 0) soak.score_line = soak.line;
        soak.line.clear();
        if (soak.problem_seen) {
            soak.problem_seen = false;
            failure("the story reported an internal problem");
        }
        return;
    }
    if (soak.line.size() < 64) soak.line.push_back(c);
    if (soak.line == "*** ") soak.problem_seen = true;
}

// What the story asks for, from its text since the last line: the main prompt is a
// greater-than sign at the start of a line; the final question's prompt is one
// followed by a space, after the question.
prompt_kind prompt_of(const std::string& text) {
    const size_t n = text.size();
    if (n >= 1 && text[n - 1] == '>' && (n == 1 || text[n - 2] == '\n')) return prompt_kind::main;
    if (n >= 2 && text[n - 2] == '>' && text[n - 1] == ' ' && text.find("Would you like to ") != std::string::npos)
        return prompt_kind::final_question;
    return prompt_kind::other;
}

const char* send_line(const std::string& line, bool command) {
    ++soak.lines_sent;
    if (command) ++soak.commands;
    soak.sent.push_back(line);
    soak.output.clear();
    if (soak.echo) std::printf("%s\n", line.c_str());
    return soak.sent.back().c_str();
}

bool chance(int percent) { return int(soak.random() % 100) < percent; }

// At a main prompt or the final question: the heap's soundness, and its free space
// for the summary.
void check_heap() {
    const int32_t heap = qv_fn_HeapNetFreeSpace(soak.proc, 0);
    soak.heap_now = heap;
    if (soak.heap_lowest == -1 || heap < soak.heap_lowest) soak.heap_lowest = heap;
    ++soak.heap_checks;
    // Each fault is reported once in a run, not again at every later prompt.
    std::vector<std::string> faults;
    for (auto& f : heap_faults(soak.proc, heap))
        if (soak.heap_faults_seen.insert(f).second) faults.push_back(f);
    if (!faults.empty()) failure("the heap is unsound", faults);
}

// At a main prompt: the command is read inside the reading a command activity, and
// the answer to one of the parser's questions outside every activity. Anything more
// on the activity stack was begun and never ended. Reported once in a run.
void check_activities() {
    if (qv_no_activity_left_open(soak.proc) || soak.activities_reported) return;
    soak.activities_reported = true;
    const int32_t depth = soak.proc->state.variables[qv_var::activity_depth];
    const uint8_t* m = soak.proc->state.memory;
    const int32_t slots = (qv_addr::activity_stack_end - qv_addr::activity_stack) / 4;
    std::string stack = "activity depth " + std::to_string(depth) + ":";
    for (int32_t i = 0; i < std::clamp(depth, 0, slots); ++i) {
        stack += ' ';
        stack += std::to_string(word_at(m, qv_addr::activity_stack + 4 * i));
    }
    failure("activities are going on at the prompt", {stack});
}

// The heap at a prompt of the walkthrough's own course (no command waiting to be
// undone), held against the first run's at the same line.
void check_heap_at_step() {
    const int32_t heap = soak.heap_now;
    if (soak.cycles == 0) {
        if (soak.heap_at_step.size() <= soak.step) soak.heap_at_step.resize(soak.step + 1, -1);
        if (soak.heap_at_step[soak.step] == -1)
            soak.heap_at_step[soak.step] = heap;
        else if (soak.heap_at_step[soak.step] != heap)
            failure("the heap differs after a command was undone and played again",
                    {"free space " + std::to_string(soak.heap_at_step[soak.step]) + " then " + std::to_string(heap)});
        return;
    }
    if (soak.step < soak.heap_at_step.size() && soak.heap_at_step[soak.step] != -1 &&
        soak.heap_at_step[soak.step] != heap)
        failure("the heap differs from the first run's at this walkthrough line",
                {"free space " + std::to_string(soak.heap_at_step[soak.step]) + " in the first run, " +
                 std::to_string(heap) + " now"});
}

// The final question at the walkthrough's end: its heap held against the first run's.
void check_end() {
    if (soak.step + 1 != soak.walkthrough.size()) return;
    soak.reached_end = true;
    if (soak.end_heap == -1)
        soak.end_heap = soak.heap_now;
    else if (soak.heap_now != soak.end_heap)
        failure("the heap at the final question differs from the first run's",
                {std::to_string(soak.end_heap) + " then " + std::to_string(soak.heap_now)});
}

void expect_undo(const std::string& command, bool replay) {
    soak.before = copy_state(soak.proc);
    soak.checked_command = command;
    soak.now = mode::awaiting_undo;
    soak.replay = replay;
    soak.side_answers = 0;
}

// The walkthrough's next line, or a command slipped in before it.
const char* walkthrough_line(prompt_kind kind) {
    const std::string& line = soak.walkthrough[soak.step];
    if (kind == prompt_kind::main && !line.empty() && !soak.plain_next) {
        if (chance(kSlipInPercent)) {
            ++soak.slipped_in;
            expect_undo(kSlippedIn[soak.random() % (sizeof kSlippedIn / sizeof kSlippedIn[0])], false);
            return send_line(soak.checked_command, true);
        }
        if (chance(kUndoOwnPercent)) {
            expect_undo(line, true);
            ++soak.step;
            return send_line(line, true);
        }
    }
    soak.plain_next = false;
    ++soak.step;
    return send_line(line, kind != prompt_kind::other);
}

// UNDO leaves the random numbers where they are, so the command played and undone
// has drawn some: the host puts them back, for the walkthrough's course to stay that
// of the plain walkthrough. (Its end depends on where the story's random sightings
// fall.)
void put_back_random_numbers() {
    soak.proc->state.rng_seed = soak.before.rng_seed;
    soak.proc->state.rng_sequence_length = soak.before.rng_sequence_length;
    soak.proc->state.rng_sequence_position = soak.before.rng_sequence_position;
}

// A prompt while a command waits to be undone. Returns the line to send, or null to
// go on with the walkthrough.
const char* answer_before_undo(prompt_kind kind) {
    if (kind == prompt_kind::other) {
        // A key wait or a question in the command's course.
        if (++soak.side_answers > kMaxSideAnswers) {
            failure("no prompt comes back after '" + soak.checked_command + "'");
            soak.quitting = true;
            return send_line("quit", false);
        }
        return send_line("", false);
    }
    // A main prompt, or the final question when the command ended the story: UNDO
    // takes play back to the turn before it either way.
    soak.now = mode::awaiting_check;
    return send_line("undo", true);
}

// The prompt after the UNDO: the compare. Returns the line to send, or null to go
// on with the walkthrough.
const char* check_after_undo(prompt_kind kind) {
    soak.now = mode::walkthrough;
    if (kind != prompt_kind::main) {
        failure("no main prompt after UNDO of '" + soak.checked_command + "'");
        soak.quitting = true;
        return send_line("quit", false);
    }
    put_back_random_numbers();
    if (soak.output.find("[Previous turn undone.]") == std::string::npos) {
        // UNDO refused. Before the first turn only a line the parser rejected can
        // have come, which took no turn, and there is nothing to undo: no compare,
        // and the walkthrough's command is not played twice.
        ++soak.undo_refusals;
        return nullptr;
    }
    ++soak.undo_checks;
    const auto differences = compare_states(soak.before, copy_state(soak.proc));
    if (!differences.empty())
        failure("UNDO of '" + soak.checked_command + "' does not put the state back", differences);
    if (soak.replay) {
        --soak.step;
        soak.plain_next = true;
    }
    check_heap_at_step();
    return nullptr;
}

const char* send(int32_t n) {
    soak.requests = n + 1;
    const prompt_kind kind = prompt_of(soak.output);
    if (soak.quitting || soak.requests > kRunawayRequests) {
        if (!soak.quitting) failure("the run does not come to its end");
        soak.quitting = true;
        return send_line(n % 2 == 0 ? "quit" : "y", false);
    }

    if (kind == prompt_kind::main) check_activities();
    if (kind != prompt_kind::other) {
        check_heap();
        if (soak.first_prompt && kind == prompt_kind::main) {
            soak.first_prompt = false;
            if (soak.start_heap == -1)
                soak.start_heap = soak.heap_now;
            else if (soak.heap_now != soak.start_heap)
                failure("the heap at the first prompt differs from the first run's",
                        {std::to_string(soak.start_heap) + " then " + std::to_string(soak.heap_now)});
        }
        if (soak.now == mode::walkthrough) {
            if (kind == prompt_kind::main)
                check_heap_at_step();
            else
                check_end();
        }
    }

    const char* line = nullptr;
    if (soak.now == mode::awaiting_undo)
        line = answer_before_undo(kind);
    else if (soak.now == mode::awaiting_check)
        line = check_after_undo(kind);
    if (line != nullptr) return line;

    if (soak.step < soak.walkthrough.size()) return walkthrough_line(kind);
    failure("the walkthrough is used up before the run ends");
    soak.quitting = true;
    return send_line(n % 2 == 0 ? "quit" : "y", false);
}

// One run of the walkthrough, from a new start of the process.
void play_cycle() {
    soak.step = 0;
    soak.now = mode::walkthrough;
    soak.replay = soak.plain_next = false;
    soak.first_prompt = true;
    soak.reached_end = false;
    soak.score_line.clear();
    soak.output.clear();
    soak.line.clear();
    soak.problem_seen = false;
    soak.sent.clear();
    soak.heap_faults_seen.clear();
    soak.activities_reported = false;
    soak.requests = 0;
    soak.quitting = false;
    const int32_t status = qv_run_process(soak.proc);
    if (status != 0) failure("the run ended with a fatal stop (status " + std::to_string(status) + ")");
    if (!soak.reached_end) failure("the run did not reach the final question at the walkthrough's end");
    if (soak.end_score.empty())
        soak.end_score = soak.score_line;
    else if (soak.score_line != soak.end_score)
        failure("the run ended with another score", {soak.end_score, soak.score_line});
}

std::vector<std::string> read_walkthrough(const std::string& path) {
    std::vector<std::string> lines;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// The console ends the program itself when a run asks for too many lines: that must
// not pass for a soak that succeeded.
void on_exit() {
    if (finished) return;
    std::fflush(stdout);
    std::fprintf(stderr, "soak: the program was ended in the middle of a run\n");
    _exit(1);
}

}  // namespace

int main(int argc, char** argv) {
    if (const char* e = std::getenv("QV_SOAK_COMMANDS")) soak.target = std::atol(e);
    if (argc > 1) soak.target = std::atol(argv[1]);
    const uint64_t seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : kDefaultSeed;
    soak.random.seed(seed);
    const char* echo = std::getenv("QV_SOAK_ECHO");
    soak.echo = echo != nullptr && echo[0] == '1';

    soak.walkthrough = read_walkthrough(QV_SOAK_SOURCE_DIR "/tests/transcripts/walkthrough.in");
    if (soak.walkthrough.empty() || soak.target < 1) {
        std::fprintf(stderr, "soak: no walkthrough, or nothing to play\n");
        return 1;
    }
    load_names();
    std::atexit(on_exit);

    soak.proc = qv_new_process();
    qv_set_process_receiver(soak.proc, receive, 1);
    qv_set_process_sender(soak.proc, send);
    while (soak.commands < soak.target && soak.failures < kMaxFailures) {
        const long commands_before = soak.commands;
        play_cycle();
        ++soak.cycles;
        if (soak.commands == commands_before) {
            failure("a run ended before its first command");
            break;
        }
    }
    qv_free_process(soak.proc);
    finished = true;

    std::printf(
        "soak: %ld commands played (%ld lines) in %ld cycles, %ld undo checks (%ld commands slipped in), "
        "%ld refused, %ld heap checks, heap free %d at start, %d at end, lowest %d "
        "(seed %llu): %s\n",
        soak.commands, soak.lines_sent, soak.cycles, soak.undo_checks, soak.slipped_in, soak.undo_refusals,
        soak.heap_checks, soak.start_heap, soak.end_heap, soak.heap_lowest, static_cast<unsigned long long>(seed),
        soak.failures == 0 ? "passed" : (std::to_string(soak.failures) + " failures").c_str());
    return soak.failures == 0 ? 0 : 1;
}
