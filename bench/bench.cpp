// Measures the cost of play through the embedding interface, with the story's text
// discarded: the mean cost of one command, the cost of copying the memory image
// once and their ratio, the start-up of a run to its first prompt against starting a
// trivial process, and the peak resident memory of a whole run of the program.
//
// bench [COMMAND_FILE] [ROUNDS]: the command lines (default: the walkthrough, which
// plays the story to its ending) are played ROUNDS times (default 20), each round a
// fresh run ended by QUIT, or by the final question's QUIT where the story ends.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "runtime/embedding.h"
#include "runtime/process.h"

extern char** environ;

namespace {

using clock_type = std::chrono::steady_clock;

std::vector<std::string> commands;
size_t quit_at = 0;  // lines before the QUIT of this run
clock_type::time_point first_prompt;
bool first_prompt_seen = false;

void discard(int32_t, uint16_t, const char*) {}

const char* send(int32_t n) {
    if (!first_prompt_seen) {
        first_prompt = clock_type::now();
        first_prompt_seen = true;
    }
    const size_t i = static_cast<size_t>(n);
    if (i < quit_at) return commands[i].c_str();
    return (i - quit_at) % 2 == 0 ? "quit" : "y";
}

double seconds_since(clock_type::time_point start) {
    return std::chrono::duration<double>(clock_type::now() - start).count();
}

// One run playing the first `count` commands; the time to its first prompt goes to
// *startup.
double play(size_t count, double* startup) {
    quit_at = count;
    first_prompt_seen = false;
    qv_process* proc = qv_new_process();
    qv_set_process_receiver(proc, discard, 1);
    qv_set_process_sender(proc, send);
    const auto start = clock_type::now();
    qv_run_process(proc);
    const double total = seconds_since(start);
    if (startup != nullptr) *startup = std::chrono::duration<double>(first_prompt - start).count();
    qv_free_process(proc);
    return total;
}

double spawn_and_wait(const char* path, char* const argv[], const char* input) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (input != nullptr) posix_spawn_file_actions_addopen(&actions, 0, input, O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    const auto start = clock_type::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, path, &actions, nullptr, argv, environ) != 0) {
        posix_spawn_file_actions_destroy(&actions);
        return -1;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    posix_spawn_file_actions_destroy(&actions);
    return seconds_since(start);
}

}  // namespace

int main(int argc, char** argv) {
    const char* path = argc > 1 ? argv[1] : QV_BENCH_COMMANDS;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line == "quit" || line == "q") break;
        commands.push_back(line);
    }
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 20;
    if (commands.empty() || rounds < 1) {
        std::fprintf(stderr, "bench: no commands to play\n");
        return 1;
    }

    // The whole program on the commands, as a child, for its peak resident memory.
    // Measured first, while this process is still small: a spawned child's peak
    // counts the parent's memory it ran in before its exec.
    std::string program = argv[0];
    program = program.substr(0, program.find_last_of('/') + 1) + "woolgrim";
    char script[] = "/tmp/qv_bench_XXXXXX";
    const int fd = mkstemp(script);
    long peak_kb = -1;
    if (fd >= 0) {
        std::string text;
        for (const auto& c : commands) text += c + "\n";
        text += "quit\ny\n";
        if (write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size())) {
            char* child_argv[] = {program.data(), nullptr};
            if (spawn_and_wait(program.c_str(), child_argv, script) >= 0) {
                rusage usage{};
                getrusage(RUSAGE_CHILDREN, &usage);
                peak_kb = usage.ru_maxrss;
            }
        }
        close(fd);
        unlink(script);
    }

    // A run that only quits, and one that plays the commands first: the difference
    // is the cost of the commands.
    double empty_total = 0, full_total = 0, startup_total = 0;
    play(commands.size(), nullptr);  // warm up
    for (int r = 0; r < rounds; ++r) {
        double startup = 0;
        empty_total += play(0, &startup);
        startup_total += startup;
        full_total += play(commands.size(), nullptr);
    }
    const double per_command = (full_total - empty_total) / (double(rounds) * double(commands.size()));

    std::vector<uint8_t> from(QV_MEMORY_SIZE, 1), to(QV_MEMORY_SIZE);
    const int copies = 20000;
    const auto copy_start = clock_type::now();
    for (int i = 0; i < copies; ++i) {
        from[static_cast<size_t>(i) % from.size()] = static_cast<uint8_t>(i);
        std::memcpy(to.data(), from.data(), from.size());
    }
    const double per_copy = seconds_since(copy_start) / copies;
    volatile uint8_t sink = to[12345];
    (void)sink;

    char true_path[] = "/bin/true";
    char* true_argv[] = {true_path, nullptr};
    double trivial_total = 0;
    int trivial_runs = 0;
    for (int r = 0; r < 50; ++r) {
        const double t = spawn_and_wait(true_path, true_argv, nullptr);
        if (t >= 0) {
            trivial_total += t;
            ++trivial_runs;
        }
    }

    // The whole program as a process that quits at its first prompt, against the
    // trivial process: start-up as a player meets it.
    double program_total = 0;
    int program_runs = 0;
    char quit_script[] = "/tmp/qv_bench_quit_XXXXXX";
    const int quit_fd = mkstemp(quit_script);
    if (quit_fd >= 0) {
        const char quit_text[] = "quit\ny\n";
        if (write(quit_fd, quit_text, sizeof quit_text - 1) == static_cast<ssize_t>(sizeof quit_text - 1)) {
            char* child_argv[] = {program.data(), nullptr};
            for (int r = 0; r < 50; ++r) {
                const double t = spawn_and_wait(program.c_str(), child_argv, quit_script);
                if (t >= 0) {
                    program_total += t;
                    ++program_runs;
                }
            }
        }
        close(quit_fd);
        unlink(quit_script);
    }

    std::printf("commands played: %zu, %d rounds\n", commands.size(), rounds);
    std::printf("mean cost of one command: %.1f us\n", per_command * 1e6);
    std::printf("copying the %d-byte memory image once: %.2f us\n", QV_MEMORY_SIZE, per_copy * 1e6);
    std::printf("one command costs %.1f image copies\n", per_command / per_copy);
    std::printf("start-up of a run to its first prompt: %.1f us\n", startup_total / rounds * 1e6);
    if (trivial_runs > 0)
        std::printf("starting a trivial process (/bin/true): %.1f us (start-up is %.2f of it)\n",
                    trivial_total / trivial_runs * 1e6, (startup_total / rounds) / (trivial_total / trivial_runs));
    if (program_runs > 0 && trivial_runs > 0)
        std::printf(
            "the program started as a process and quit at its first prompt: %.1f us (%.2f of a trivial process)\n",
            program_total / program_runs * 1e6, (program_total / program_runs) / (trivial_total / trivial_runs));
    if (peak_kb >= 0) std::printf("peak resident memory of a whole run: %ld KiB\n", peak_kb);
    return 0;
}
