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
#include <sys/ioctl.h>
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
        if (fds[target] < 0)
            close(target);
        else if (fds[target] != target)
            dup2(fds[target], target);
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
// Alone, it runs in a session of its own that the terminal does not control. As a job,
// a stand-in for a shell leads a session that the terminal controls, starts the program
// in a process group of its own in the foreground and waits for it, telling the test
// each time it stops, then ends with its status (128 and the signal when one ended it).
struct terminal_run {
    enum start { alone, as_a_job };

    int master = -1;
    int terminal = -1;  // the program's side, kept open here to read its mode
    pid_t pid = -1;     // the child of the test: the program, or the stand-in shell
    pid_t program = -1;
    int job_reports = -1;  // as a job: the program's pid, then a byte at each stop
    termios mode_before{};
    std::string output;

    explicit terminal_run(start how = alone) {
        master = posix_openpt(O_RDWR | O_NOCTTY);
        if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) return;
        terminal = open(ptsname(master), O_RDWR | O_NOCTTY);
        if (terminal < 0) return;
        tcgetattr(terminal, &mode_before);
        const int null_device = open("/dev/null", O_WRONLY);
        if (how == alone) {
            pid = start_program(terminal, terminal, null_device);
            program = pid;
        } else {
            start_job(null_device);
        }
        close(null_device);
    }
    ~terminal_run() {
        end_program();
        if (job_reports >= 0) close(job_reports);
        if (terminal >= 0) close(terminal);
        if (master >= 0) close(master);
    }

    void start_job(int errors) {
        int reports[2];
        if (pipe(reports) != 0) return;
        pid = fork();
        if (pid == 0) {
            close(reports[0]);
            setsid();
            ioctl(terminal, TIOCSCTTY, 0);
            const pid_t job = fork();
            if (job == 0) {
                close(reports[1]);
                setpgid(0, 0);
                signal(SIGTTOU, SIG_IGN);
                tcsetpgrp(terminal, getpid());
                signal(SIGTTOU, SIG_DFL);
                become_program(terminal, terminal, errors);
            }
            setpgid(job, job);
            put(reports[1], &job, sizeof job);
            int status = 0;
            for (;;) {
                if (waitpid(job, &status, WUNTRACED) != job) _exit(126);
                if (!WIFSTOPPED(status)) break;
                put(reports[1], "T", 1);
            }
            _exit(WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
        }
        close(reports[1]);
        job_reports = reports[0];
        if (pid < 0 || !read_report(&program, sizeof program)) program = -1;
    }
    // As a job: reads a report of the stand-in shell within the limit.
    bool read_report(void* into, size_t size) {
        pollfd p{job_reports, POLLIN, 0};
        const int milliseconds = int(std::chrono::milliseconds(kLimit).count());
        return poll(&p, 1, milliseconds) > 0 && read(job_reports, into, size) == ssize_t(size);
    }
    // As a job: true once the program has stopped.
    bool stopped() {
        char report = 0;
        return read_report(&report, 1) && report == 'T';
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
        while (std::chrono::steady_clock::now() < deadline && read_some(milliseconds)) {
        }
    }
    bool ends_with(const std::string& tail) {
        return output.size() >= tail.size() && output.compare(output.size() - tail.size(), tail.size(), tail) == 0;
    }

    // Waits for the program to end within the limit; its status. A program that has
    // not ended by then fails the test and is killed.
    int finish() {
        int status = 0;
        if (read_until([&] { return waitpid(pid, &status, WNOHANG) == pid; })) {
            pid = program = -1;
        } else {
            ADD_FAILURE() << "the program did not end within " << kLimit.count() << " seconds";
            status = end_program();
        }
        drain(20);
        return status;
    }
    // Kills the program and reaps it; its status. As a job, the stand-in shell reaps
    // the killed program and ends; it is killed itself only if it does not.
    int end_program() {
        int status = 0;
        if (pid <= 0) return status;
        bool ended = waitpid(pid, &status, WNOHANG) == pid;
        if (!ended && program > 0 && program != pid) {
            kill(program, SIGKILL);
            const auto deadline = std::chrono::steady_clock::now() + kLimit;
            while (!(ended = waitpid(pid, &status, WNOHANG) == pid) && std::chrono::steady_clock::now() < deadline)
                poll(nullptr, 0, 10);
        }
        if (!ended) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
        }
        pid = program = -1;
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
        if (way.signal_number != 0)
            kill(run.program, way.signal_number);
        else
            run.type(std::string(1, char(run.mode_before.c_cc[VEOF])));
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

// Stopped during a key wait, the program is a job of a shell, which takes the terminal
// back in its own line mode; continued, the wait takes one key press again, without
// echo. SIGTSTP (the suspend key) gives the terminal back as the program found it;
// SIGSTOP cannot be caught, and leaves it as it is.
TEST(ConsoleProgram, AKeyWaitStoppedAndContinuedTakesOneKeyPressAgain) {
    struct stop {
        const char* name;
        int signal_number;
        bool mode_put_back;  // the terminal is as found while the program is stopped
    };
    for (const stop& way : {stop{"SIGTSTP", SIGTSTP, true}, stop{"SIGSTOP", SIGSTOP, false}}) {
        terminal_run run(terminal_run::as_a_job);
        ASSERT_GT(run.program, 0) << way.name;
        run.type(kToTheSpeech);
        ASSERT_TRUE(run.read_until([&] { return run.waiting_for_key(); })) << way.name << shown(run.output);
        run.drain(50);
        kill(run.program, way.signal_number);
        ASSERT_TRUE(run.stopped()) << way.name;
        if (way.mode_put_back) {
            termios stopped{};
            tcgetattr(run.terminal, &stopped);
            EXPECT_TRUE(same_mode(run.mode_before, stopped)) << way.name;
        }
        tcsetattr(run.terminal, TCSANOW, &run.mode_before);
        kill(run.program, SIGCONT);
        ASSERT_TRUE(run.read_until([&] { return run.waiting_for_key(); })) << way.name << ": not in the wait's mode";
        const size_t before = run.output.size();
        run.type("~");
        ASSERT_TRUE(run.read_until([&] { return run.output.size() > before; })) << way.name;
        run.drain(50);
        EXPECT_EQ(run.output.find('~'), std::string::npos) << way.name << ": the key was echoed";
        EXPECT_TRUE(run.waiting_for_key()) << way.name << ": the next wait";
    }
}

}  // namespace
