// Key presses from a terminal, through the POSIX terminal interface: the line
// discipline and the echo are turned off for the length of one key wait only.
#include "io/terminal.h"

#include <cerrno>
#include <csignal>
#include <iterator>

#include <termios.h>
#include <unistd.h>

namespace {

constexpr unsigned char kEscape = 27;
// After an escape, the rest of its sequence is waited for this long (tenths of a
// second); a lone escape is then the key by itself.
constexpr cc_t kSequenceTenths = 1;

// The terminal's mode before the key wait, put back after it.
termios saved_mode;

// The modes of a key wait, without line discipline and echo: the first byte of a key
// press is waited for as long as it takes, the rest of an escape sequence a moment.
enum wait_mode : int { key_mode, sequence_mode, wait_mode_count };
termios wait_modes[wait_mode_count];
// The mode the wait is in; -1 while no wait is in progress. The handlers of stopping
// and continuing read it.
volatile sig_atomic_t current_wait_mode = -1;

// The signals that end the program, whose default action would leave the
// terminal without its line discipline and echo.
constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
struct sigaction previous_actions[std::size(kEndingSignals)];
// Stopping (the suspend key, or a shell's SIGTSTP) and continuing: the terminal goes
// back to the shell as it was found, and the wait takes its own mode again after.
struct sigaction previous_stop_action;
struct sigaction previous_continue_action;
struct sigaction stop_action;

extern "C" void restore_mode_and_resignal(int signal_number) {
    tcsetattr(STDIN_FILENO, TCSANOW, &saved_mode);
    for (size_t i = 0; i < std::size(kEndingSignals); ++i)
        if (kEndingSignals[i] == signal_number) sigaction(signal_number, &previous_actions[i], nullptr);
    raise(signal_number);
}

void put_wait_mode_back() {
    const int mode = current_wait_mode;
    if (mode >= 0 && mode < wait_mode_count) tcsetattr(STDIN_FILENO, TCSANOW, &wait_modes[mode]);
}

// Stops the program with the terminal as it was found. When the program continues
// (or when it is not stopped at all: a process group that no shell looks after is not
// stopped by SIGTSTP), the wait takes its mode again.
extern "C" void stop_with_mode_restored(int) {
    const int saved_errno = errno;
    tcsetattr(STDIN_FILENO, TCSANOW, &saved_mode);
    sigaction(SIGTSTP, &previous_stop_action, nullptr);
    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, SIGTSTP);
    sigprocmask(SIG_UNBLOCK, &stop, nullptr);
    raise(SIGTSTP);
    sigaction(SIGTSTP, &stop_action, nullptr);
    put_wait_mode_back();
    errno = saved_errno;
}

// While the program was stopped, the shell may have set the terminal to its own mode.
extern "C" void continue_in_wait_mode(int) {
    const int saved_errno = errno;
    put_wait_mode_back();
    errno = saved_errno;
}

// Signals ignored before the wait stay ignored.
void catch_wait_signals() {
    struct sigaction action = {};
    action.sa_handler = restore_mode_and_resignal;
    sigemptyset(&action.sa_mask);
    for (int signal_number : kEndingSignals) sigaddset(&action.sa_mask, signal_number);
    for (size_t i = 0; i < std::size(kEndingSignals); ++i) {
        sigaction(kEndingSignals[i], nullptr, &previous_actions[i]);
        if (previous_actions[i].sa_handler != SIG_IGN) sigaction(kEndingSignals[i], &action, nullptr);
    }
    // SIGCONT is held back while the stop handler runs: its handler comes after it.
    stop_action = {};
    stop_action.sa_handler = stop_with_mode_restored;
    sigemptyset(&stop_action.sa_mask);
    sigaddset(&stop_action.sa_mask, SIGCONT);
    sigaction(SIGTSTP, nullptr, &previous_stop_action);
    if (previous_stop_action.sa_handler != SIG_IGN) sigaction(SIGTSTP, &stop_action, nullptr);
    struct sigaction continue_action = {};
    continue_action.sa_handler = continue_in_wait_mode;
    sigemptyset(&continue_action.sa_mask);
    sigaction(SIGCONT, &continue_action, &previous_continue_action);
}

void release_wait_signals() {
    for (size_t i = 0; i < std::size(kEndingSignals); ++i)
        if (previous_actions[i].sa_handler != SIG_IGN) sigaction(kEndingSignals[i], &previous_actions[i], nullptr);
    if (previous_stop_action.sa_handler != SIG_IGN) sigaction(SIGTSTP, &previous_stop_action, nullptr);
    sigaction(SIGCONT, &previous_continue_action, nullptr);
}

// Reads one byte: 1, or 0 when none came (end of input, a hang-up, the time limit of
// the current mode) or the read failed.
int read_byte(unsigned char* byte) {
    for (;;) {
        const ssize_t n = read(STDIN_FILENO, byte, 1);
        if (n >= 0) return static_cast<int>(n);
        if (errno != EINTR) return 0;
    }
}

void prepare_wait_modes() {
    for (termios& mode : wait_modes) {
        mode = saved_mode;
        mode.c_lflag &= ~tcflag_t(ICANON | ECHO);
    }
    wait_modes[key_mode].c_cc[VMIN] = 1;
    wait_modes[key_mode].c_cc[VTIME] = 0;
    wait_modes[sequence_mode].c_cc[VMIN] = 0;
    wait_modes[sequence_mode].c_cc[VTIME] = kSequenceTenths;
}

void set_wait_mode(wait_mode mode) {
    current_wait_mode = mode;
    tcsetattr(STDIN_FILENO, TCSANOW, &wait_modes[mode]);
}

// The bytes that follow the first one of a key press: the rest of a UTF-8
// character, or of an escape sequence (CSI, SS3 or an escaped character).
int32_t read_rest_of_press(unsigned char first, unsigned char* press, int32_t room) {
    int32_t n = 0;
    auto take = [&]() -> bool {
        if (n >= room || read_byte(press + n) == 0) return false;
        ++n;
        return true;
    };
    if (first == kEscape) {
        set_wait_mode(sequence_mode);
        if (!take()) return n;
        if (press[0] == 'O') {
            take();
        } else if (press[0] == '[') {
            while (take() && !(press[n - 1] >= 0x40 && press[n - 1] <= 0x7E)) {
            }
        }
        return n;
    }
    const int32_t extra = (first & 0xE0) == 0xC0 ? 1 : (first & 0xF0) == 0xE0 ? 2 : (first & 0xF8) == 0xF0 ? 3 : 0;
    while (n < extra && take()) {
    }
    return n;
}

}  // namespace

bool qv_terminal_on_input() {
    termios mode;
    return isatty(STDIN_FILENO) != 0 && tcgetattr(STDIN_FILENO, &mode) == 0;
}

bool qv_terminal_read_key(char* press, int32_t size) {
    auto* bytes = reinterpret_cast<unsigned char*>(press);
    press[0] = 0;
    if (size < 2 || tcgetattr(STDIN_FILENO, &saved_mode) != 0) return false;
    prepare_wait_modes();
    catch_wait_signals();
    set_wait_mode(key_mode);
    bool got = read_byte(bytes) == 1;
    const cc_t end_of_file = saved_mode.c_cc[VEOF];
    if (got && end_of_file != _POSIX_VDISABLE && bytes[0] == end_of_file) got = false;
    int32_t n = 0;
    if (got) n = 1 + read_rest_of_press(bytes[0], bytes + 1, size - 2);
    // One key press is taken: the keys typed after it are dropped, so none of them is
    // read later as a command nobody saw. The mode is put back first: a key typed from
    // then on is echoed as usual.
    current_wait_mode = -1;
    tcsetattr(STDIN_FILENO, TCSANOW, &saved_mode);
    tcflush(STDIN_FILENO, TCIFLUSH);
    release_wait_signals();
    press[n] = 0;
    return got;
}
