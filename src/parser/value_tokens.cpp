// Reading values from the command: numbers in words or digits, times of day,
// periods of time, truth states and real numbers.
#include "parser/parser_support.h"
#include "rules/rule_kit.h"

using namespace qv_kit;
using namespace qv_parse;

namespace {

// TryNumber's result for words of five or more characters; DECIMAL_TOKEN rejects it and falls back
// to its own digit parse.
constexpr int32_t kTooLong = 10000;
// The single-precision quiet-NaN bit pattern, treated as FloatParse's failure result.
constexpr int32_t kFloatNaN = 0x7FC00000;
// The multiplication sign in Latin-1, accepted like "x" and "*" between a mantissa and a power of
// ten.
constexpr int32_t kTimesSign = 0xD7;

int32_t command_count(qv_process* proc) { return qv_read_word(proc, qv_addr::command_words, 0); }

bool is_digit(int32_t c) { return c >= '0' && c <= '9'; }

// The characters of word n of the command.
int32_t char_at(qv_process* proc, int32_t n, int32_t i) { return qv_read_byte(proc, qv_fn_WordAddress(proc, n) + i); }

int32_t hours_minutes(qv_process* proc, int32_t hours, int32_t minutes, int32_t w) {
    return qv_fn_HoursMinsWordToTime(proc, hours, minutes, w);
}

// Reads the word at the cursor without consuming it.
int32_t peek_word(qv_process* proc) {
    // The cursor is put back, so the word is looked at but not consumed.
    const int32_t c = cursor(proc);
    const int32_t w = qv_fn_NextWordStopped(proc);
    set_cursor(proc, c);
    return w;
}

bool is_float_mark(int32_t c) { return c == '*' || c == 'x' || c == 'X' || c == kTimesSign; }
bool is_float_char(int32_t c) {
    return is_digit(c) || is_float_mark(c) || c == '+' || c == '-' || c == '.' || c == 'E' || c == 'e' || c == '^';
}

}  // namespace

int32_t qv_ifn_NumberWord(qv_process* proc, int32_t w) {
    if (w == 0) return 0;
    // Word 0 of the table holds its word count; after it come pairs of a dictionary word and its
    // number. A 0 word, or a word that is not listed, gives 0.
    const int32_t words = qv_read_word(proc, qv_addr::number_word_table, 0);
    for (int32_t i = 1; i + 1 <= words; i += 2)
        if (qv_read_word(proc, qv_addr::number_word_table, i) == w)
            return qv_read_word(proc, qv_addr::number_word_table, i + 1);
    return 0;
}

// A word number beyond the command's words is not a number.
int32_t qv_ifn_TryNumber(qv_process* proc, int32_t n) {
    if (n < 1 || n > command_count(proc)) return kNotANumber;
    const int32_t saved = cursor(proc);
    set_cursor(proc, n);
    const int32_t w = qv_fn_NextWord(proc);
    set_cursor(proc, saved);
    const int32_t value = qv_fn_NumberWord(proc, w);
    if (value != 0) return value;
    const int32_t length = qv_fn_WordLength(proc, n);
    // The starting weight follows the word's length: for "472", the length is 3 and the weight is
    // 100, giving 4*100 + 7*10 + 2*1 = 472. From the fifth digit on the weight is 0, but each
    // character must still be a digit before kTooLong is returned. Any non-digit gives
    // kNotANumber.
    int32_t weight = length >= 4 ? 1000 : length == 3 ? 100 : length == 2 ? 10 : 1;
    int32_t total = 0;
    for (int32_t i = 0; i < length; ++i) {
        const int32_t c = char_at(proc, n, i);
        if (!is_digit(c)) return kNotANumber;
        total += (c - '0') * weight;
        weight /= 10;
    }
    return length >= 5 ? kTooLong : total;
}

int32_t qv_ifn_DECIMAL_TOKEN(qv_process* proc) {
    const int32_t start = cursor(proc);
    // The standard number token is tried first and kept unless it gave kTooLong; otherwise the
    // cursor goes back and the word is read here.
    if (qv_fn_ParseTokenStopped(proc, 1, 8) == 1 && var(proc, qv_var::number_understood) != kTooLong) return 1;
    set_cursor(proc, start);
    if (start < 1 || start > command_count(proc)) return -1;
    const int32_t length = qv_fn_WordLength(proc, start);
    int32_t i = 0;
    const bool negative = length > 0 && char_at(proc, start, 0) == '-';
    if (negative) i = 1;
    const int32_t digits = length - i;
    // An optional leading '-' is followed by 1 to 10 digits; a lone "-" has no digits and fails.
    if (digits < 1 || digits > 10) return -1;
    int32_t total = 0;
    for (int32_t d = 0; i < length; ++i, ++d) {
        const int32_t c = char_at(proc, start, i);
        if (!is_digit(c)) return -1;
        const int32_t digit = c - '0';
        if (d == 9) {
            // 214748364 is the int32 limit divided by 10, so the tenth digit may be at most 7 for
            // 2147483647, or 8 for -2147483648. The value is built in 64 bits because 2147483648
            // does not fit in int32 before it is negated.
            if (total > 214748364) return -1;
            if (total == 214748364 && digit > (negative ? 8 : 7)) return -1;
            // The tenth digit at the limit: the largest negative value needs care.
            const int64_t wide = int64_t(total) * 10 + digit;
            total = static_cast<int32_t>(negative ? -wide : wide);
            set_cursor(proc, start + 1);
            return understood(proc, total);
        }
        total = total * 10 + digit;
    }
    set_cursor(proc, start + 1);
    return understood(proc, negative ? -total : total);
}

// Gives minutes since midnight: midnight is 0 and midday or noon is 720. Otherwise it accepts the
// clock form such as "7:45 pm", or forms such as "7 o'clock", "half past 3", "quarter to 12" and
// "7 30".
int32_t qv_ifn_TIME_TOKEN(qv_process* proc) {
    const int32_t first = cursor(proc);
    const int32_t w1 = qv_fn_NextWordStopped(proc);
    if (w1 == qv_word::midnight) return understood(proc, 0);
    if (w1 == qv_word::midday || w1 == qv_word::noon) return understood(proc, 720);
    if (first < 1 || first > command_count(proc)) return -1;
    // The clock form: digits, one colon, digits.
    const int32_t length = qv_fn_WordLength(proc, first);
    if (length >= 3 && length <= 5) {
        int32_t colon = -1;
        bool clock = true;
        for (int32_t i = 0; i < length && clock; ++i) {
            const int32_t c = char_at(proc, first, i);
            if (c == ':') {
                if (colon >= 0) clock = false;
                colon = i;
            } else if (!is_digit(c)) {
                clock = false;
            }
        }
        // There must be exactly one colon, with digits on both sides: "7:45" gives hours 7 and
        // minutes 45, while ":45" and "7:" fail.
        if (clock && colon > 0 && colon < length - 1) {
            int32_t hours = 0;
            int32_t minutes = 0;
            for (int32_t i = 0; i < colon; ++i) hours = hours * 10 + char_at(proc, first, i) - '0';
            for (int32_t i = colon + 1; i < length; ++i) minutes = minutes * 10 + char_at(proc, first, i) - '0';
            const int32_t w2 = qv_fn_NextWordStopped(proc);
            const int32_t t = hours_minutes(proc, hours, minutes, w2);
            if (t == -1) return -1;
            // The word after the clock time is read to look for am or pm; if it is neither, the
            // cursor steps back so that word is left for the next token.
            if (w2 != qv_word::am && w2 != qv_word::pm) set_cursor(proc, cursor(proc) - 1);
            return understood(proc, t);
        }
    }
    int32_t v = 0;
    if (w1 == qv_word::half)
        v = 30;
    else if (w1 == qv_word::quarter)
        v = 15;
    else
        v = qv_fn_TryNumber(proc, first);
    if (v < 0 || v > 59) return -1;
    const int32_t w2 = qv_fn_NextWordStopped(proc);
    int32_t hours = 0;
    int32_t minutes = 0;
    int32_t last = 0;
    if (w2 == qv_word::oclock || w2 == qv_word::am || w2 == qv_word::pm || w2 == -1) {
        // Half or quarter cannot stand with o'clock or am/pm, and an hour above 12 is rejected; -1
        // here means no word follows.
        if (w1 == qv_word::half || w1 == qv_word::quarter || v > 12) return -1;
        hours = v;
        last = w2;
    } else if (w2 == qv_word::to || w2 == qv_word::past) {
        int32_t h = qv_fn_TryNumber(proc, cursor(proc));
        // A result below 1 makes the hour word be read as noon, midday or midnight instead, and
        // any other word fails.
        if (h < 1) {
            const int32_t w = qv_fn_NextWordStopped(proc);
            if (w == qv_word::midday || w == qv_word::noon)
                h = 12;
            else if (w == qv_word::midnight)
                h = 0;
            else
                return -1;
        } else {
            if (h > 12) return -1;
            set_cursor(proc, cursor(proc) + 1);
        }
        if (w2 == qv_word::past) {
            hours = h;
            minutes = v;
        } else {
            // "quarter to 3" gives v 15 and h 3, so 45 minutes past hour 2; "to 12" gives hour 11
            // and "to midnight" gives hour 23.
            minutes = 60 - v;
            hours = h == 12 ? 11 : h == 0 ? 23 : h - 1;
        }
        last = qv_fn_NextWordStopped(proc);
    } else {
        // In the bare form "7 30" the second word has already been read, so TryNumber looks one
        // word back to read it as the minutes.
        minutes = qv_fn_TryNumber(proc, cursor(proc) - 1);
        if (minutes < 0 || minutes > 59) return -1;
        hours = v;
        last = qv_fn_NextWordStopped(proc);
    }
    const int32_t t = hours_minutes(proc, hours, minutes, last);
    if (t < 0) return -1;
    // The last word read is consumed only when it was am, pm or o'clock; otherwise the cursor
    // steps back.
    if (last != qv_word::pm && last != qv_word::am && last != qv_word::oclock) set_cursor(proc, cursor(proc) - 1);
    return understood(proc, t);
}

// Reads a length of time in minutes: "a" or "an" count as 1, "half an hour" gives 30, "quarter of
// an hour" gives 15, "2 hours" gives 120 and "2 hours 15 minutes" gives 135.
int32_t qv_ifn_RELATIVE_TIME_TOKEN(qv_process* proc) {
    const int32_t at = cursor(proc);
    const int32_t w = peek_word(proc);
    int32_t n = 0;
    if (w == qv_word::a || w == qv_word::an) {
        n = 1;
    } else {
        n = qv_fn_TryNumber(proc, at);
        if (n == kNotANumber) {
            const int32_t fraction = qv_fn_NextWordStopped(proc);
            int32_t m = 0;
            if (fraction == qv_word::half)
                m = 30;
            else if (fraction == qv_word::quarter)
                m = 15;
            else
                return -1;
            int32_t next = qv_fn_NextWordStopped(proc);
            if (next == qv_word::of) next = qv_fn_NextWordStopped(proc);
            if (next == qv_word::an) next = qv_fn_NextWordStopped(proc);
            if (next != qv_word::hour) return -1;
            return understood(proc, m);
        }
    }
    // Neither the peek nor TryNumber consumed the count word, so the cursor is moved past it
    // before the unit is read.
    set_cursor(proc, at + 1);
    const int32_t unit = qv_fn_NextWordStopped(proc);
    if (unit == qv_word::hour || unit == qv_word::hours) {
        set_var(proc, qv_var::number_understood, n * 60);
        const int32_t k = qv_fn_TryNumber(proc, cursor(proc));
        if (k != kNotANumber) {
            set_cursor(proc, cursor(proc) + 1);
            const int32_t after = qv_fn_NextWordStopped(proc);
            if (after == qv_word::minute || after == qv_word::minutes)
                set_var(proc, qv_var::number_understood, var(proc, qv_var::number_understood) + k);
            else
                set_cursor(proc, cursor(proc) - 2);
        }
        return 1;
    }
    if (unit == qv_word::minute || unit == qv_word::minutes) return understood(proc, n);
    return -1;
}

int32_t qv_ifn_TRUTH_STATE_TOKEN(qv_process* proc) {
    const int32_t start = cursor(proc);
    // The word is read only as "true" or "false"; any other word puts the cursor back and fails.
    const int32_t w = qv_fn_NextWordStopped(proc);
    if (w == qv_word::true_word) return understood(proc, 1);
    if (w == qv_word::false_word) return understood(proc, 0);
    set_cursor(proc, start);
    return -1;
}

// Gathers consecutive command words made only of number characters and parses their text as one
// span. Words must touch in the buffer, unless a multiplication mark ends the earlier word or
// starts the later one, as in "1.5 x 10^3". A final word that is a lone "." is dropped as a full
// stop. A NaN result fails the token.
int32_t qv_ifn_FLOAT_TOKEN(qv_process* proc) {
    const int32_t count = var(proc, qv_var::word_count);
    if (cursor(proc) > count) return -1;
    const int32_t s = qv_fn_WordAddress(proc, cursor(proc));
    int32_t e = s;
    int32_t last_char = -1;
    int32_t taken = 0;
    bool last_was_stop = false;
    while (cursor(proc) <= count) {
        const int32_t n = cursor(proc);
        const int32_t a = qv_fn_WordAddress(proc, n);
        const int32_t length = qv_fn_WordLength(proc, n);
        if (a != e) {
            const int32_t first_char = qv_read_byte(proc, a);
            // a != e means a gap separates this word from the previous one.
            if (!(is_float_mark(last_char) || is_float_mark(first_char))) break;
        }
        bool fits = true;
        for (int32_t i = 0; i < length && fits; ++i) fits = is_float_char(qv_read_byte(proc, a + i));
        if (!fits) break;
        set_cursor(proc, n + 1);
        e = a + length;
        last_char = qv_read_byte(proc, a + length - 1);
        last_was_stop = length == 1 && last_char == '.';
        ++taken;
    }
    if (taken > 0 && last_was_stop) {
        set_cursor(proc, cursor(proc) - 1);
        // The dropped "." word touched the previous word, so moving e back one byte ends the span
        // at that word's end.
        --e;
    }
    if (taken == 0 || e <= s) return -1;
    const int32_t value = qv_fn_FloatParse(proc, s, e - s, 1);
    if (value == kFloatNaN) return -1;
    return understood(proc, value);
}
