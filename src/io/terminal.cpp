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

// The signals that end the program, whose default action would leave the
// terminal without its line discipline and echo.
constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
struct sigaction previous_actions[std::size(kEndingSignals)];

extern "C" void restore_mode_and_resignal(int signal_number) {
    tcsetattr(STDIN_FILENO, TCSANOW, &saved_mode);
    for (size_t i = 0; i < std::size(kEndingSignals); ++i)
        if (kEndingSignals[i] == signal_number) sigaction(signal_number, &previous_actions[i], nullptr);
    raise(signal_number);
}

// Signals ignored before the wait stay ignored.
void catch_ending_signals() {
    struct sigaction action = {};
    action.sa_handler = restore_mode_and_resignal;
    sigemptyset(&action.sa_mask);
    for (int signal_number : kEndingSignals) sigaddset(&action.sa_mask, signal_number);
    for (size_t i = 0; i < std::size(kEndingSignals); ++i) {
        sigaction(kEndingSignals[i], nullptr, &previous_actions[i]);
        if (previous_actions[i].sa_handler != SIG_IGN) sigaction(kEndingSignals[i], &action, nullptr);
    }
}

void release_ending_signals() {
    for (size_t i = 0; i < std::size(kEndingSignals); ++i)
        if (previous_actions[i].sa_handler != SIG_IGN) sigaction(kEndingSignals[i], &previous_actions[i], nullptr);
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

void set_mode(cc_t least_bytes, cc_t tenths) {
    termios mode = saved_mode;
    mode.c_lflag &= ~tcflag_t(ICANON | ECHO);
    mode.c_cc[VMIN] = least_bytes;
    mode.c_cc[VTIME] = tenths;
    tcsetattr(STDIN_FILENO, TCSANOW, &mode);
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
        set_mode(0, kSequenceTenths);
        if (!take()) return n;
        if (press[0] == 'O') {
            take();
        } else if (press[0] == '[') {
            while (take() && !(press[n - 1] >= 0x40 && press[n - 1] <= 0x7E)) {}
        }
        return n;
    }
    const int32_t extra = (first & 0xE0) == 0xC0 ? 1 : (first & 0xF0) == 0xE0 ? 2 : (first & 0xF8) == 0xF0 ? 3 : 0;
    while (n < extra && take()) {}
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
    catch_ending_signals();
    set_mode(1, 0);
    bool got = read_byte(bytes) == 1;
    const cc_t end_of_file = saved_mode.c_cc[VEOF];
    if (got && end_of_file != _POSIX_VDISABLE && bytes[0] == end_of_file) got = false;
    int32_t n = 0;
    if (got) n = 1 + read_rest_of_press(bytes[0], bytes + 1, size - 2);
    // One key press is taken: the keys typed after it are dropped, so none of them is
    // read later as a command nobody saw. The mode is put back first: a key typed from
    // then on is echoed as usual.
    tcsetattr(STDIN_FILENO, TCSANOW, &saved_mode);
    tcflush(STDIN_FILENO, TCIFLUSH);
    release_ending_signals();
    press[n] = 0;
    return got;
}
