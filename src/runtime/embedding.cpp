#include "runtime/embedding.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "runtime/run_parts.h"
#include "runtime/dispatch.h"
#include "qv_routines.h"
#include "qv_names.h"

namespace {

// A story routine called by id with the value-stack pointer put back afterwards.
template <typename... Args>
int32_t bridge_call(qv_process* proc, int32_t id, Args... args) {
    const int32_t stack_pointer = proc->state.stack_pointer;
    const int32_t words[QV_ARGUMENT_WORDS] = {args...};
    const int32_t result = qv_gen_call(proc, id, words, int32_t(sizeof...(args)));
    proc->state.stack_pointer = stack_pointer;
    return result;
}

// Zero-filled room for count elements of the host's result.
void* host_allocation(qv_process* proc, size_t count, size_t size) {
    void* block = std::calloc(count, size);
    if (block == nullptr) {
        std::fputs("Out of memory\n", stderr);
        qv_fatal_exit(proc);
    }
    return block;
}

// Makes a packed text unpacked, so that its characters can be addressed one by one.
void unpack_text(qv_process* proc, int32_t text) {
    if (text != 0) bridge_call(proc, qv_id_TEXT_TY_Temporarily_Transmute, text);
}

}  // namespace

void qv_set_process_receiver(qv_process* proc, qv_receiver receiver, int32_t use_utf8) {
    proc->receiver = receiver;
    proc->use_utf8 = use_utf8;
}

void qv_set_process_sender(qv_process* proc, qv_sender sender) { proc->sender = sender; }

void qv_set_process_stylist(qv_process* proc, qv_stylist stylist) { proc->stylist = stylist; }

void qv_set_process_glk_implementation(qv_process* proc, qv_glk_dispatcher glk) { proc->glk = glk; }

const char* qv_text_to_C_string(int32_t id) {
    if (id < QV_FIRST_TEXT_ID || id > QV_LAST_TEXT_ID) return nullptr;
    return qv_parts.texts[id - QV_FIRST_TEXT_ID];
}

char* qv_read_string(qv_process* proc, int32_t text) {
    if (text == 0) return static_cast<char*>(host_allocation(proc, 1, 1));
    unpack_text(proc, text);
    int32_t length = bridge_call(proc, qv_id_TEXT_TY_CharacterLength, text);
    if (length < 0) length = 0;
    auto* string = static_cast<char*>(host_allocation(proc, size_t(length) + 1, 1));
    for (int32_t i = 0; i < length; ++i) string[i] = char(uint8_t(bridge_call(proc, qv_id_BlkValueRead, text, i)));
    return string;
}

void qv_write_string(qv_process* proc, int32_t text, const char* string) {
    if (text == 0) return;
    unpack_text(proc, text);
    bridge_call(proc, qv_id_BlkValueWrite, text, 0, 0);
    if (string == nullptr || string[0] == 0) return;
    const int32_t length = int32_t(std::strlen(string));
    for (int32_t i = 0; i < length; ++i) bridge_call(proc, qv_id_BlkValueWrite, text, i, int32_t(int8_t(string[i])));
    // End the text after the string where there is room: a text still longer than the
    // string has a character at that position to overwrite.
    if (bridge_call(proc, qv_id_TEXT_TY_CharacterLength, text) > length)
        bridge_call(proc, qv_id_BlkValueWrite, text, length, 0);
}

int32_t* qv_read_list(qv_process* proc, int32_t list, int32_t* count) {
    int32_t n = 0;
    const bool is_list = list != 0 && bridge_call(proc, qv_id_BlkValueWeakKind, list) == qv_kind::list;
    if (is_list) n = bridge_call(proc, qv_id_BlkValueRead, list, 1);
    if (n < 0) n = 0;
    auto* items = static_cast<int32_t*>(host_allocation(proc, size_t(n) + 1, sizeof(int32_t)));
    for (int32_t i = 1; i <= n; ++i) items[i - 1] = bridge_call(proc, qv_id_LIST_OF_TY_GetItem, list, i, 0);
    if (count != nullptr) *count = n;
    return items;
}

void qv_write_list(qv_process* proc, int32_t list, const int32_t* array, int32_t count) {
    if (list == 0) return;
    bridge_call(proc, qv_id_LIST_OF_TY_SetLength, list, count);
    if (array == nullptr || count <= 0) return;
    for (int32_t i = 1; i <= count; ++i) bridge_call(proc, qv_id_LIST_OF_TY_PutItem, list, i, array[i - 1]);
}

int32_t qv_try(qv_process* proc, int32_t action, int32_t noun, int32_t second) {
    // No request flags, the player as actor, no stored action.
    bridge_call(proc, qv_id_TryAction, 0, 0, action, noun, second, 0);
    return 1;
}
