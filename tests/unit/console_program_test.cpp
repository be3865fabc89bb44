// The program itself at the edges of its console: an output that cannot be written,
// and key waits at a terminal (a pseudo-terminal stands in for the player's).
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

namespace {

// In the program's process, before it starts: the given standard input, output and
// error (-1: closed), and no core file if a signal ends it.
[[noreturn]] void become_program(int input, int output, int errors) {
    const rlimit no_core{0, 0};
    setrlimit(RLIMIT_CORE, &no_core);
    const int fds[] = {input, output, errors};
    for (int target = 0; target < 3; ++target) {
        if (fds[target] < 0) close(target);
        else if (fds[target] != target) dup2(fds[target], target);
    }
    execl(QV_PROGRAM, QV_PROGRAM, static_cast<char*>(nullptr));
    _exit(127);
}

// Starts the program in a session of its own.
pid_t start_program(int input, int output, int errors) {
    const pid_t pid = fork();
    if (pid != 0) return pid;
    setsid();
    become_program(input, output, errors);
}

std::string read_all(int fd) {
    std::string text;
    char buffer[4096];
    ssize_t n;
    while ((n = read(fd, buffer, sizeof buffer)) > 0) text.append(buffer, size_t(n));
    return text;
}

TEST(ConsoleProgram, AnOutputThatCannotBeWrittenEndsTheRunWithAMessage) {
    struct output_case {
        const char* name;
        const char* device;  // null: standard output closed
        const char* reason;
    };
    for (const output_case& c : {output_case{"closed", nullptr, "Bad file descriptor"},
                                 output_case{"full device", "/dev/full", "No space left on device"}}) {
        const int input = open(QV_TRANSCRIPTS "/walkthrough.in", O_RDONLY);
        ASSERT_GE(input, 0);
        const int output = c.device != nullptr ? open(c.device, O_WRONLY) : -1;
        int errors[2];
        ASSERT_EQ(pipe(errors), 0);
        const pid_t pid = start_program(input, output, errors[1]);
        close(errors[1]);
        close(input);
        if (output >= 0) close(output);
        const std::string message = read_all(errors[0]);
        close(errors[0]);
        int status = 0;
        waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << c.name << " status " << status;
        EXPECT_EQ(message, std::string("Cannot write to standard output: ") + c.reason + "\n") << c.name;
    }
}

// The commands that lead to the first loudspeaker speech, whose four lines are each
// followed by a key wait.
constexpr const char* kToTheSpeech =
    "x figure\nx figure\nopen car\ntake camera\nphotograph ranger\ntake uniform\nwear uniform\n"
    "photograph welcome board\nn\ntake branch\nn\nu\ntake mat\nd\nunlock grate with key\nopen grate\nd\n"
    "take gear\nd\ntake paint\nput flash adjuster on camera\nu\nu\nu\nspray webcam with paint\nd\nn\n"
    "take grabber\ns\nw\nunlock trash can with grabber\nphotograph binnokite\n";
constexpr int kSpeechKeyWaits = 4;

bool same_mode(const termios& a, const termios& b) {
    return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag && a.c_lflag == b.c_lflag &&
           std::memcmp(a.c_cc, b.c_cc, sizeof a.c_cc) == 0;
}

// Every wait of these tests ends within this limit, however much output comes: a
// program that hangs, or that prints without end, fails the test instead of holding it.
constexpr std::chrono::seconds kLimit{10};
// The output kept of one run; what comes beyond it is read and dropped.
constexpr size_t kOutputKept = size_t(1) << 20;

// The end of a text, for a failure message: a run's output may be long.
std::string shown(const std::string& text) {
    constexpr size_t kShown = 2000;
    return text.size() <= kShown ? text : "..." + text.substr(text.size() - kShown);
}

// Writes all of a small text to a pipe or terminal; false when it could not.
bool put(int fd, const void* data, size_t size) { return write(fd, data, size) == ssize_t(size); }

// The program on a pseudo-terminal: its standard input and output are the terminal.
struct terminal_run {
    int master = -1;
    int terminal = -1;  // the program's side, kept open here to read its mode
    pid_t pid = -1;
    termios mode_before{};
    std::string output;

    terminal_run() {
        master = posix_openpt(O_RDWR | O_NOCTTY);
        if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) return;
        terminal = open(ptsname(master), O_RDWR | O_NOCTTY);
        if (terminal < 0) return;
        tcgetattr(terminal, &mode_before);
        const int null_device = open("/dev/null", O_WRONLY);
        pid = start_program(terminal, terminal, null_device);
        close(null_device);
    }
    ~terminal_run() {
        end_program();
        if (terminal >= 0) close(terminal);
        if (master >= 0) close(master);
    }

    void type(const std::string& text) { ASSERT_TRUE(put(master, text.data(), text.size())); }

    bool waiting_for_key() {
        termios mode{};
        tcgetattr(terminal, &mode);
        return (mode.c_lflag & ICANON) == 0;
    }

    // Reads what output comes within the given milliseconds; false when none came.
    bool read_some(int milliseconds) {
        pollfd p{master, POLLIN, 0};
        if (poll(&p, 1, milliseconds) <= 0 || (p.revents & POLLIN) == 0) return false;
        char buffer[4096];
        const ssize_t n = read(master, buffer, sizeof buffer);
        if (n <= 0) return false;
        const size_t kept = std::min(size_t(n), kOutputKept - std::min(kOutputKept, output.size()));
        output.append(buffer, kept);
        return true;
    }
    // Reads the program's output until done() holds (true) or the limit passes.
    bool read_until(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + kLimit;
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            read_some(20);
        }
        return true;
    }
    // Reads the output that comes until it has been quiet for the given milliseconds,
    // or the limit passes.
    void drain(int milliseconds) {
        const auto deadline = std::chrono::steady_clock::now() + kLimit;
        while (std::chrono::steady_clock::now() < deadline && read_some(milliseconds)) {}
    }
    bool ends_with(const std::string& tail) {
        return output.size() >= tail.size() && output.compare(output.size() - tail.size(), tail.size(), tail) == 0;
    }

    // Waits for the program to end within the limit; its status. A program that has
    // not ended by then fails the test and is killed.
    int finish() {
        int status = 0;
        if (read_until([&] { return waitpid(pid, &status, WNOHANG) == pid; })) {
            pid = -1;
        } else {
            ADD_FAILURE() << "the program did not end within " << kLimit.count() << " seconds";
            status = end_program();
        }
        drain(20);
        return status;
    }
    // Kills the program and reaps it; its status.
    int end_program() {
        int status = 0;
        if (pid <= 0) return status;
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
        pid = -1;
        return status;
    }
};

TEST(ConsoleProgram, AKeyWaitAtATerminalTakesOneKeyPressWithoutEcho) {
    terminal_run run;
    ASSERT_GT(run.pid, 0);
    run.type(kToTheSpeech);
    for (int wait = 0; wait < kSpeechKeyWaits; ++wait) {
        ASSERT_TRUE(run.read_until([&] { return run.waiting_for_key(); })) << "key wait " << wait << shown(run.output);
        run.drain(50);
        if (wait == 0) {
            // The down arrow, an escape sequence, is one key that scrolls: the wait goes on.
            const size_t before = run.output.size();
            run.type("\x1b[B");
            run.drain(300);
            EXPECT_EQ(run.output.size(), before);
            ASSERT_TRUE(run.read_until([&] { return run.waiting_for_key(); }));
        }
        const size_t before = run.output.size();
        run.type("~");
        ASSERT_TRUE(run.read_until([&] { return run.output.size() > before; })) << "key wait " << wait;
    }
    ASSERT_TRUE(run.read_until([&] { return run.ends_with("\n>") && !run.waiting_for_key(); })) << shown(run.output);
    EXPECT_NE(run.output.find("The loudspeaker turns off."), std::string::npos);
    // The command typed after the keys is read whole.
    run.type("score\n");
    ASSERT_TRUE(run.read_until([&] { return run.output.find("You have so far scored") != std::string::npos; }))
        << shown(run.output);
    EXPECT_EQ(run.output.find('~'), std::string::npos) << "a key was echoed";
    run.type("quit\ny\n");
    const int status = run.finish();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    termios after{};
    tcgetattr(run.terminal, &after);
    EXPECT_TRUE(same_mode(run.mode_before, after));
}

// A key wait takes one key press: the keys typed with it are dropped, neither taken by
// the waits that follow nor read later as a command nobody saw.
TEST(ConsoleProgram, KeysTypedBeyondTheOneAKeyWaitTakesAreDropped) {
    const char* const typed[kSpeechKeyWaits] = {"nw\n", "talk to father\n", "~~", "nw\n"};
    terminal_run run;
    ASSERT_GT(run.pid, 0);
    run.type(kToTheSpeech);
    for (int wait = 0; wait < kSpeechKeyWaits; ++wait) {
        ASSERT_TRUE(run.read_until([&] { return run.waiting_for_key(); })) << "key wait " << wait << shown(run.output);
        run.drain(50);
        const size_t before = run.output.size();
        run.type(typed[wait]);
        ASSERT_TRUE(run.read_until([&] { return run.output.size() > before; })) << "key wait " << wait;
        run.drain(300);
        // Each line of the speech ends with a closing quotation mark; after the last
        // wait the speech is over and the prompt follows.
        const std::string after = run.output.substr(before);
        size_t lines = 0;
        for (size_t at = after.find("\"\r\n"); at != std::string::npos; at = after.find("\"\r\n", at + 1)) ++lines;
        EXPECT_EQ(lines, wait + 1 < kSpeechKeyWaits ? 1u : 0u) << "key wait " << wait << ":\n" << shown(after);
        if (wait + 1 == kSpeechKeyWaits) {
            EXPECT_NE(after.find("The loudspeaker turns off."), std::string::npos) << shown(after);
            EXPECT_EQ(std::count(after.begin(), after.end(), '>'), 1) << "a command ran:\n" << shown(after);
            EXPECT_TRUE(run.ends_with("\n>") && !run.waiting_for_key()) << shown(after);
        }
    }
    run.type("quit\ny\n");
    const int status = run.finish();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

TEST(ConsoleProgram, EveryWayOutOfAKeyWaitPutsTheTerminalModeBack) {
    // Each signal the program catches to put the mode back ends it as the signal would
    // have; the terminal's end-of-file key ends the run as at a line request.
    struct way_out {
        const char* name;
        int signal_number;  // 0: the end-of-file key
    };
    const way_out ways[] = {
        {"SIGINT", SIGINT}, {"SIGTERM", SIGTERM}, {"SIGHUP", SIGHUP}, {"SIGQUIT", SIGQUIT}, {"end of input", 0},
    };
    for (const way_out& way : ways) {
        terminal_run run;
        ASSERT_GT(run.pid, 0);
        run.type(kToTheSpeech);
        ASSERT_TRUE(run.read_until([&] { return run.waiting_for_key(); })) << way.name;
        if (way.signal_number != 0) kill(run.pid, way.signal_number);
        else run.type(std::string(1, char(run.mode_before.c_cc[VEOF])));
        const int status = run.finish();
        if (way.signal_number != 0) {
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == way.signal_number)
                << way.name << " status " << status;
        } else {
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << way.name << " status " << status;
            EXPECT_TRUE(run.ends_with("[Too many line events: terminating to prevent hang]\r\n")) << shown(run.output);
        }
        termios after{};
        tcgetattr(run.terminal, &after);
        EXPECT_TRUE(same_mode(run.mode_before, after)) << way.name;
    }
}

}  // namespace
