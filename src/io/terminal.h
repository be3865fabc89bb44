// The terminal behind standard input, for key waits: one key press read without
// Return and without echo, the terminal's own mode put back after it.
#pragma once

#include <cstdint>

// True when standard input is a terminal.
bool qv_terminal_on_input();
// Reads one key press from the terminal on standard input into press, NUL-terminated:
// a character whole (all the bytes of a UTF-8 character) or an escape sequence whole.
// The keys typed after that press are dropped. The terminal's mode is put back before
// this returns, and also when SIGINT, SIGTERM, SIGHUP or SIGQUIT ends the program
// meanwhile; when SIGTSTP stops it, the terminal is put back for the shell and the
// wait takes its mode again when the program continues. False at end of input: the
// terminal's end-of-file key, a hang-up or a read error.
bool qv_terminal_read_key(char* press, int32_t size);
