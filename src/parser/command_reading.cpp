// Reading the player's command lines: the prompt, the keyboard or a running test
// script, blank lines, UNDO and OOPS at reading time, and the undo snapshot taken
// for every accepted command.
#include "parser/parser_support.h"
#include "rules/rule_kit.h"
#include "runtime/undo.h"
#include "qv_names.h"
#include "io/glk_codes.h"

using namespace qv_kit;
using namespace qv_parse;

namespace {

constexpr int32_t kOopsBackupBytes = qv_addr::oops_backup_end - qv_addr::oops_backup;
constexpr int32_t kReplayedCharacters = 255;
constexpr int32_t kLastLineOffset = kLineBytes - 1;  // 259
constexpr int32_t kSetCommandLimit = 118;
constexpr int32_t kSetCommandPadEnd = 119;

constexpr int32_t kTestFrameWords = 4;
constexpr int32_t kTestCommandNumber = 2;

void copy_bytes(qv_process* proc, int32_t to, int32_t from, int32_t count) {
    qv_check_block(proc, to, count);
    qv_check_block(proc, from, count);
    for (int32_t i = 0; i < count; ++i) qv_write_byte(proc, to + i, qv_read_byte(proc, from + i));
}

void command_response(qv_process* proc, int32_t letter) {
    qv_fn_PARSER_COMMAND_INTERNAL_RM(proc, letter, 0, 0);
    new_line(proc);
}

// The blank-line error, through the printing a parser error activity.
void beg_pardon(qv_process* proc) {
    const int32_t saved = var(proc, qv_var::error_kind_current);
    set_var(proc, qv_var::error_kind_current, kErrorBlankLine);
    set_var(proc, qv_var::command_snippet, 100);
    qv_fn_BeginActivity(proc, qv_activity::printing_a_parser_error, 0);
    if (qv_fn_ForActivity(proc, qv_activity::printing_a_parser_error, 0) == 0) {
        qv_fn_PARSER_ERROR_INTERNAL_RM(proc, 'X', noun(proc), 0);
        new_line(proc);
    }
    qv_fn_EndActivity(proc, qv_activity::printing_a_parser_error, 0);
    set_var(proc, qv_var::error_kind_current, saved);
}

// The earlier line, the one an OOPS corrects, is kept by the backup as far as its
// first 60 characters go; the rest of it stays in the buffer for as long as the
// lines read over it reach no further.
constexpr int32_t kBackupCharacters = kOopsBackupBytes - kLineStart;

// A line at the command prompt that is not parsed (a blank line, an UNDO, a refused
// OOPS) was read over the earlier line: its start comes back from the backup, so that
// the next reading backs up the earlier line again and a later OOPS still corrects
// it. A line read from the keyboard is stored with a 0 byte after it; where that
// reaches past the backup and the earlier line is longer than the backup, the earlier
// line's later characters are lost, and the word to correct with them. Answers
// whether the earlier line is whole.
bool keep_earlier_line(qv_process* proc, int32_t buffer) {
    if (buffer != qv_addr::command_line) return true;
    const int32_t stored = qv_read_word(proc, buffer, 0) + 1;
    copy_bytes(proc, buffer, qv_addr::oops_backup, kOopsBackupBytes);
    if (stored <= kBackupCharacters || qv_read_word(proc, buffer, 0) <= kBackupCharacters) return true;
    set_var(proc, qv_var::oops_word, 0);
    return false;
}

// A refusal of the correction: its response, and the earlier line kept.
int32_t refuse_correction(qv_process* proc, int32_t buffer, int32_t letter) {
    command_response(proc, letter);
    keep_earlier_line(proc, buffer);
    return -1;
}

// OOPS with n words on the line: the corrected line's word count, or -1 when the
// correction is refused and a new line must be read. Only the command line is
// corrected. An answer to one of the parser's questions has no word to correct:
// the question comes before any error about the command it asks about (the word
// to correct marks, for now, where the parse has got to), and its line is the
// scratch copy of the correction. So OOPS there is refused, and the question stands.
int32_t oops_correction(qv_process* proc, int32_t buffer, int32_t table, int32_t n) {
    const int32_t oops_word = buffer == qv_addr::command_line ? var(proc, qv_var::oops_word) : 0;
    if (oops_word == 0) return refuse_correction(proc, buffer, 'A');
    if (n == 1) return refuse_correction(proc, buffer, 'B');
    if (n > 2) return refuse_correction(proc, buffer, 'C');
    copy_bytes(proc, qv_addr::reply_line, buffer, kLineBytes);
    const int32_t x1 = table_start(proc, table, 2);
    const int32_t x2 = table_length(proc, table, 2);
    const bool whole = keep_earlier_line(proc, buffer);
    qv_fn_VM_Tokenise(proc, buffer, table);
    // The earlier line lost its later characters to this one, or no longer has the
    // word: nothing can be corrected.
    if (!whole || oops_word > qv_read_word(proc, table, 0)) {
        set_var(proc, qv_var::oops_word, 0);
        command_response(proc, 'A');
        return -1;
    }
    const int32_t w = table_start(proc, table, oops_word);
    const int32_t w2 = table_length(proc, table, oops_word);
    for (int32_t i = 0; i < w2; ++i) qv_write_byte(proc, buffer + w + i, ' ');
    if (w2 < x2) {
        const int32_t d = x2 - w2;
        if (w + x2 <= kLastLineOffset)
            for (int32_t i = kLastLineOffset; i >= w + x2; --i)
                qv_write_byte(proc, buffer + i, qv_read_byte(proc, buffer + i - d));
        int32_t length = qv_read_word(proc, buffer, 0) + d;
        if (length > kLineCharacters) length = kLineCharacters;
        qv_write_word(proc, buffer, 0, length);
    }
    for (int32_t i = 0; i < x2 && w + i <= kLastLineOffset; ++i)
        qv_write_byte(proc, buffer + w + i, qv_read_byte(proc, qv_addr::reply_line + x1 + i));
    qv_fn_VM_Tokenise(proc, buffer, table);
    return qv_read_word(proc, table, 0);
}

}  // namespace

int32_t qv_ifn_Keyboard(qv_process* proc, int32_t buffer, int32_t table) {
    set_var(proc, qv_var::status_line_score, var(proc, qv_var::score));
    set_var(proc, qv_var::status_line_turns, var(proc, qv_var::turn_count));
    for (;;) {
        copy_bytes(proc, qv_addr::oops_backup, buffer, kOopsBackupBytes);
        qv_fn_PrintPrompt(proc);
        qv_fn_DrawStatusLine(proc);
        qv_fn_TestKeyboardPrimitive(proc, buffer, table);
        const int32_t n = qv_read_word(proc, table, 0);
        if (n == 0) {
            beg_pardon(proc);
            keep_earlier_line(proc, buffer);
            continue;
        }
        const int32_t w = table_word(proc, table, 1);
        if (w == qv_word::oops || w == qv_word::o) {
            const int32_t corrected = oops_correction(proc, buffer, table, n);
            if (corrected < 0) continue;
            return corrected;
        }
        if (n == 1 && w == qv_word::undo) {
            const int32_t ring = proc->snapshot_position;
            qv_fn_Perform_Undo(proc);
            // An UNDO that undid nothing was read over the earlier line. One that did
            // brings back the reading of the undone command, with the backup of the
            // line before it, which the word to correct belongs to: either way the
            // backup puts back the line a later OOPS corrects.
            keep_earlier_line(proc, buffer);
            // At the prompt the restored state is this very reading, which goes on; in
            // answer to one of the main parse's questions it is the reading of the
            // command asked about, which the main parse goes back to.
            if (buffer != qv_addr::command_line && proc->snapshot_position != ring &&
                proc->parser_question_resumable != 0)
                throw undone_at_question{};
            continue;
        }
        // Only a fresh command is preceded by an undo snapshot: a reply to one of the
        // parser's questions is read in the middle of parsing (an activity going on,
        // the parser's own records half-filled), and undoing back into that state
        // from the top of a later turn leaves them inconsistent.
        if (buffer == qv_addr::command_line) {
            qv_save_snapshot(proc);
            set_var(proc, qv_var::undo_state, 2);
        }
        return n;
    }
}

int32_t qv_ifn_KeyboardPrimitive(qv_process* proc, int32_t buffer, int32_t table) {
    return qv_fn_TestKeyboardPrimitive(proc, buffer, table);
}

// One command of the running test script: commands are separated by "/", "[/]"
// stands for a slash, leading spaces are dropped; each is echoed in bold after its
// number. A command longer than the line buffer is cut at its length.
int32_t qv_ifn_TestKeyboardPrimitive(qv_process* proc, int32_t buffer, int32_t table) {
    const int32_t p = var(proc, qv_var::test_script_position);
    const int32_t tests = qv_addr::test_command_buffer;
    if (p == 0) {
        qv_write_word(proc, tests, kTestCommandNumber, 1);
        return qv_fn_VM_ReadKeyboard(proc, buffer, table);
    }
    const int32_t script = qv_read_word(proc, tests, p - 4);
    int32_t i = qv_read_word(proc, tests, p - 3);
    const int32_t length = qv_read_word(proc, tests, p - 1);
    qv_print_char(proc, '[');
    print_number(proc, qv_read_word(proc, tests, kTestCommandNumber));
    print_raw(proc, "] ");
    qv_change_word(proc, tests, kTestCommandNumber, 0, 4);
    bold(proc);
    int32_t j = 0;
    bool spaced = false;
    while (i < length && qv_read_byte(proc, script + i) != '/') {
        int32_t c = qv_read_byte(proc, script + i);
        if (!spaced && c == ' ') {
            ++i;
            continue;
        }
        if (c == '[' && i + 2 < length && qv_read_byte(proc, script + i + 1) == '/' &&
            qv_read_byte(proc, script + i + 2) == ']') {
            c = '/';
            i += 3;
        } else {
            ++i;
        }
        if (j < kLineCharacters) {
            qv_write_byte(proc, buffer + kLineStart + j, c);
            qv_print_char(proc, c);
            ++j;
        }
        spaced = true;
    }
    roman(proc);
    new_line(proc);
    qv_write_word(proc, buffer, 0, j);
    qv_fn_VM_Tokenise(proc, buffer, table);
    if (i < length && qv_read_byte(proc, script + i) == '/') ++i;
    if (i >= length)
        set_var(proc, qv_var::test_script_position, p - kTestFrameWords);
    else
        qv_write_word(proc, tests, p - 3, i);
    return 1;
}

int32_t qv_ifn_VM_ReadKeyboard(qv_process* proc, int32_t buffer, int32_t table) {
    const int32_t stream = var(proc, qv_var::command_file_stream);
    bool have_line = false;
    if (stream != 0 && var(proc, qv_var::command_file_replaying) != 0) {
        int32_t n = qv_call_glk(proc, qv_glk::get_line_stream, {stream, buffer + kLineStart, kReplayedCharacters});
        if (n > kReplayedCharacters) n = kReplayedCharacters;
        if (n <= 0) {
            qv_call_glk_no_result(proc, qv_glk::stream_close, {stream, 0});
            set_var(proc, qv_var::command_file_stream, 0);
            set_var(proc, qv_var::command_file_replaying, 0);
        } else {
            if (qv_read_byte(proc, buffer + kLineStart + n - 1) == '\n') --n;
            qv_write_word(proc, buffer, 0, n);
            qv_fn_VM_Style(proc, qv_glk::style_input);
            qv_call_glk_no_result(proc, qv_glk::put_buffer, {buffer + kLineStart, n});
            qv_call_glk_no_result(proc, qv_glk::set_style, {0});
            new_line(proc);
            have_line = true;
        }
    }
    if (!have_line) {
        const int32_t window = var(proc, qv_var::main_window);
        qv_call_glk_no_result(proc, qv_glk::request_line_event, {window, buffer + kLineStart, kLineCharacters, 0});
        for (;;) {
            qv_call_glk_no_result(proc, qv_glk::select, {qv_addr::event_record});
            const int32_t type = qv_read_word(proc, qv_addr::event_record, 0);
            if (type == qv_glk::evtype_arrange) {
                qv_fn_DrawStatusLine(proc);
            } else if (type == qv_glk::evtype_line_input && qv_read_word(proc, qv_addr::event_record, 1) == window) {
                qv_write_word(proc, buffer, 0, qv_read_word(proc, qv_addr::event_record, 2));
                break;
            }
        }
        const int32_t recording = var(proc, qv_var::command_file_stream);
        if (recording != 0 && var(proc, qv_var::command_file_replaying) == 0) {
            qv_call_glk_no_result(proc, qv_glk::put_buffer_stream,
                                  {recording, buffer + kLineStart, qv_read_word(proc, buffer, 0)});
            qv_call_glk_no_result(proc, qv_glk::put_char_stream, {recording, 10});
        }
    }
    qv_fn_VM_Tokenise(proc, buffer, table);
    if (var(proc, qv_var::quote_window) != 0) {
        qv_call_glk_no_result(proc, qv_glk::window_close, {var(proc, qv_var::quote_window), 0});
        set_var(proc, qv_var::quote_window, 0);
    }
    return 1;
}

int32_t qv_ifn_PrintPrompt(qv_process* proc) {
    const int32_t record = qv_addr::run_time_problem_record;
    const int32_t problem = qv_read_word(proc, record, 0);
    if (problem != -1 && problem != -2 && qv_read_word(proc, record, 6) == 0) qv_fn_RunTimeProblemShow(proc);
    qv_write_word(proc, record, 0, -1);
    qv_write_word(proc, record, 6, 0);
    roman(proc);
    const int32_t flags = var(proc, qv_var::paragraph_flags);
    if (var(proc, qv_var::paragraph_printed) != 0 ||
        ((flags & qv_para::prompt_skip) != 0 && (flags & qv_para::suppress_prompt_skip) == 0))
        new_line(proc);
    set_var(proc, qv_var::paragraph_printed, 0);
    set_var(proc, qv_var::paragraph_flags, 0);
    print_text_value(proc, var(proc, qv_var::command_prompt));
    qv_fn_ClearBoxedText(proc);
    set_var(proc, qv_var::paragraph_printed, 0);
    set_var(proc, qv_var::paragraph_flags, 0);
    return 1;
}

int32_t qv_ifn_CommandPromptText(qv_process* proc) { return var(proc, qv_var::command_prompt); }

int32_t qv_ifn_SetPlayersCommand(qv_process* proc, int32_t text) {
    const int32_t first_word = text != 0 ? qv_read_word(proc, text, 0) : 0;
    const int32_t unpacked = qv_fn_TEXT_TY_Temporarily_Transmute(proc, text);
    int32_t length = qv_fn_TEXT_TY_CharacterLength(proc, text);
    if (length > kSetCommandLimit) length = kSetCommandLimit;
    const int32_t line = qv_addr::command_line;
    qv_write_word(proc, line, 0, length);
    for (int32_t k = 0; k < length; ++k) {
        int32_t c = qv_fn_BlkValueRead(proc, text, k, 0);
        if (c >= 65) c = qv_fn_CharToCase(proc, c, 0);
        qv_write_byte(proc, line + kLineStart + k, c);
    }
    for (int32_t b = kLineStart + length; b <= kSetCommandPadEnd; ++b) qv_write_byte(proc, line + b, ' ');
    qv_fn_VM_Tokenise(proc, line, qv_addr::command_words);
    set_var(proc, qv_var::command_snippet, 100 + qv_read_word(proc, qv_addr::command_words, 0));
    if (unpacked != 0) qv_fn_TEXT_TY_Untransmute(proc, text, unpacked, first_word);
    return 1;
}
