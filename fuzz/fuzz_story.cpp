// A libFuzzer target that plays whole runs of the story through the embedding
// interface. The first byte of an input picks a prefix of commands (from
// fuzz/prefixes.txt, and from the walkthrough transcripts when they are present);
// the rest of the input, split at line feeds, is played after it, one line for each
// line or key the story asks for. When the input is used up the host answers QUIT
// and Y until the run ends.
//
// Failures: a crash or a sanitizer report; a run that ends with a fatal stop (any
// ending but QUIT, the story's own end, or the host's exit); a run that keeps asking
// for lines long after the host has asked to quit; a line of the story's text that
// starts with "*** ", the mark of its internal failure messages, unless a testing
// command is running (or, once PURLOIN or ABSTRACT has put a room or a holder where
// the world's rules would not, it is one the story rightly reports of such a world);
// an activity left going on at a command prompt (one begun and
// never ended: only the reading of the command may be going on there, and nothing at
// a question of the parser, which shows the same prompt). The line limit of the console (1,000 requests) is never
// reached: the host keeps its lines well below it.
//
// QV_FUZZ_ECHO=1 in the environment copies the main window and the lines played to
// standard output, to read what a saved input does.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "debug/testing_commands.h"
#include "qv_names.h"
#include "rules/activities.h"
#include "runtime/embedding.h"
#include "runtime/objects.h"
#include "runtime/problems.h"
#include "runtime/process.h"

#ifndef QV_FUZZ_SOURCE_DIR
#define QV_FUZZ_SOURCE_DIR "."
#endif

namespace {

// Lines of the input played at most; prefixes are cut to kMaxPrefixLines. With the
// ending lines the run stays far below the console's limit of 1,000 line requests.
constexpr size_t kMaxInputLines = 400;
constexpr size_t kMaxPrefixLines = 500;
// Answers after the input: QUIT and Y in turn. A run still asking after this many
// has not ended when asked to.
constexpr size_t kEndingLines = 40;
// How much of the main window's text is kept for a failure report, and of the line
// in progress for telling its problem.
constexpr size_t kTailBytes = 3000;
constexpr size_t kLineKept = 40;
// The walkthrough transcripts give prefixes too: every kWalkthroughStep lines of the
// first one present, its first lines up to there.
constexpr size_t kWalkthroughStep = 12;

using command_list = std::vector<std::string>;

std::vector<command_list> prefixes;
bool echo = false;
// Standard output of the runs (fatal messages, and the texts the story writes there
// directly), kept in a scratch file and shown in a failure report.
std::FILE* run_stdout = nullptr;

struct run_record {
    qv_process* proc = nullptr;
    const command_list* prefix = nullptr;
    command_list lines;
    std::string tail;         // the end of the main window's text
    std::string line;         // the main window's line in progress
    bool problem = false;     // a line of the story's own problem messages began
    bool rearranged = false;  // PURLOIN or ABSTRACT has moved something
    bool input_has_stars = false;
    int32_t requests = 0;  // lines asked for so far
};
run_record run;

std::string trimmed(const std::string& s) {
    const size_t first = s.find_first_not_of(" \t\r");
    if (first == std::string::npos) return "";
    const size_t last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}

// prefixes.txt: one prefix a line, its commands separated by '|'; '#' starts a
// comment line; a line holding only '-' is the empty prefix.
void load_prefix_file(const std::string& path) {
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        line = trimmed(line);
        if (line.empty() || line[0] == '#') continue;
        command_list commands;
        if (line != "-") {
            size_t start = 0;
            while (start <= line.size()) {
                size_t bar = line.find('|', start);
                if (bar == std::string::npos) bar = line.size();
                const std::string command = trimmed(line.substr(start, bar - start));
                if (!command.empty()) commands.push_back(command);
                start = bar + 1;
            }
        }
        if (commands.size() > kMaxPrefixLines) commands.resize(kMaxPrefixLines);
        prefixes.push_back(commands);
    }
}

// The first walkthrough present gives one prefix for every kWalkthroughStep lines;
// its last lines, which may quit, are left out.
void load_walkthrough(const std::string& dir) {
    for (const char* name : {"walkthrough.in", "shortcut.in"}) {
        std::ifstream in(dir + "/" + name);
        if (!in) continue;
        command_list lines;
        std::string line;
        while (std::getline(in, line)) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            lines.push_back(line);
        }
        while (!lines.empty()) {
            const std::string last = trimmed(lines.back());
            if (last == "quit" || last == "q" || last == "y" || last == "yes" || last.empty()) {
                lines.pop_back();
            } else {
                break;
            }
        }
        for (size_t end = kWalkthroughStep; end < lines.size() + kWalkthroughStep; end += kWalkthroughStep) {
            const size_t n = std::min({end, lines.size(), kMaxPrefixLines});
            prefixes.emplace_back(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(n));
            if (n == lines.size() || n == kMaxPrefixLines) break;
        }
        return;
    }
}

std::string captured_stdout() {
    std::fflush(stdout);
    if (run_stdout == nullptr) return "";
    std::string text;
    std::rewind(run_stdout);
    char buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, run_stdout)) > 0) text.append(buffer, n);
    if (text.size() > kTailBytes) text.erase(0, text.size() - kTailBytes);
    return text;
}

[[noreturn]] void report_failure(const char* what) {
    std::fprintf(stderr, "\n==== fuzz_story: %s ====\n", what);
    std::fprintf(stderr, "---- prefix (%zu lines) ----\n", run.prefix->size());
    for (const auto& l : *run.prefix) std::fprintf(stderr, "%s\n", l.c_str());
    std::fprintf(stderr, "---- input (%zu lines) ----\n", run.lines.size());
    for (const auto& l : run.lines) std::fprintf(stderr, "%s\n", l.c_str());
    std::fprintf(stderr, "---- end of the story's text ----\n%s\n", run.tail.c_str());
    std::fprintf(stderr, "---- end of standard output ----\n%s\n", captured_stdout().c_str());
    std::fprintf(stderr, "---- (%d lines asked for) ----\n", run.requests);
    std::fflush(stderr);
    std::abort();
}

// Whether a direction holds something, as ABSTRACT can make one do.
bool a_direction_holds_something(qv_process* proc) {
    for (int32_t d = qv_child(proc, qv_obj::compass); d != 0; d = qv_sibling(proc, d))
        if (qv_child(proc, d) != 0) return true;
    return false;
}

// What the story rightly reports of a world that PURLOIN or ABSTRACT has rearranged
// past the world model's rules. The player cannot bring any of it about; once the
// testing commands have, these lines are the story doing what it should, not a
// fault. Every other problem line is still a finding.
//   - P54 and P70, the world model's refusals of a move: DROP IT with a room carried
//     (only things move), walking into a carried room (nothing moves inside itself).
//   - P10 while a direction holds something: ABSTRACT may put a room in a direction,
//     and looking there climbs out of the room to the compass and lists the
//     directions, which are not allowed to be marked for listing.
bool stated_problem_of_a_rearranged_world(const std::string& line) {
    if (!run.rearranged) return false;
    auto is = [&line](int32_t problem) {
        const std::string mark = "*** Run-time problem P" + std::to_string(problem) + ":";
        return line.compare(0, mark.size(), mark) == 0;
    };
    if (is(qv_problem::move_non_thing) || is(qv_problem::move_into_itself)) return true;
    return is(qv_problem::property_not_allowed) && a_direction_holds_something(run.proc);
}

// The story's messages of internal failure (run-time problems, block values read
// out of range, a full heap...) begin a line with "*** ". Unless the player typed
// stars, or a testing command is running (they report what they cannot do as
// run-time problems), such a line is a failure, reported once the line is complete.
void receive(int32_t rock, uint16_t ch, const char*) {
    if (rock != 201) return;
    run.tail.push_back(static_cast<char>(ch));
    if (run.tail.size() > 2 * kTailBytes) run.tail.erase(0, run.tail.size() - kTailBytes);
    if (echo) std::fputc(ch, stdout);
    if (ch == '\n') {
        // PURLOIN and ABSTRACT end their every message with a new line.
        const int32_t action = var(run.proc, qv_var::current_action);
        if (action == qv_action::x_purloin || action == qv_action::x_abstract) run.rearranged = true;
        if (run.problem && !stated_problem_of_a_rearranged_world(run.line))
            report_failure("the story reported an internal problem");
        run.problem = false;
        run.line.clear();
        return;
    }
    if (run.line.size() < kLineKept) {
        run.line.push_back(static_cast<char>(ch));
        if (run.line == "*** " && !run.input_has_stars && !qv_debug::testing_command_running(run.proc))
            run.problem = true;
    }
}

// The story's text ends in the command prompt: a greater-than sign alone at the
// start of a line.
bool at_command_prompt() {
    const std::string& t = run.tail;
    return !t.empty() && t.back() == '>' && (t.size() == 1 || t[t.size() - 2] == '\n');
}

const char* send(int32_t n) {
    run.requests = n + 1;
    if (at_command_prompt() && !qv_no_activity_left_open(run.proc))
        report_failure("an activity is left going on at the command prompt");
    const size_t index = static_cast<size_t>(n);
    const size_t prefix_size = run.prefix->size();
    const char* line;
    if (index < prefix_size) {
        line = (*run.prefix)[index].c_str();
    } else if (index < prefix_size + run.lines.size()) {
        line = run.lines[index - prefix_size].c_str();
    } else if (index < prefix_size + run.lines.size() + kEndingLines) {
        line = (index - prefix_size - run.lines.size()) % 2 == 0 ? "quit" : "y";
    } else {
        report_failure("the run does not end when asked to quit");
    }
    if (echo) std::printf("%s\n", line);
    return line;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const std::string dir = QV_FUZZ_SOURCE_DIR;
    load_prefix_file(dir + "/fuzz/prefixes.txt");
    load_walkthrough(dir + "/tests/transcripts");
    if (prefixes.empty()) prefixes.emplace_back();
    const char* e = std::getenv("QV_FUZZ_ECHO");
    echo = e != nullptr && e[0] == '1';
    if (!echo) {
        run_stdout = std::tmpfile();
        if (run_stdout != nullptr) dup2(fileno(run_stdout), STDOUT_FILENO);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    run = run_record{};
    if (run_stdout != nullptr) {
        std::fflush(stdout);
        if (ftruncate(fileno(run_stdout), 0) == 0) std::rewind(run_stdout);
    }
    run.prefix = &prefixes[data[0] % prefixes.size()];
    std::string current;
    for (size_t i = 1; i < size && run.lines.size() < kMaxInputLines; ++i) {
        if (data[i] == '\n') {
            run.lines.push_back(current);
            current.clear();
        } else {
            current.push_back(static_cast<char>(data[i]));
        }
    }
    if (!current.empty() && run.lines.size() < kMaxInputLines) run.lines.push_back(current);
    for (const command_list* list : {run.prefix, static_cast<const command_list*>(&run.lines)}) {
        for (const auto& l : *list) {
            if (l.find("***") != std::string::npos) run.input_has_stars = true;
        }
    }

    qv_process* proc = qv_new_process();
    run.proc = proc;
    qv_set_process_receiver(proc, receive, 1);
    qv_set_process_sender(proc, send);
    const int32_t status = qv_run_process(proc);
    qv_free_process(proc);
    if (status != 0) report_failure("the run ended with a fatal stop");
    if (run.problem) report_failure("the story reported an internal problem");
    return 0;
}
