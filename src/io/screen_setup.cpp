// Screen set-up: the Unicode question, finding the story's own Glk objects again by
// their rocks, and opening the main window (rock 201) and the status window (202).
#include "qv_names.h"
#include "io/glk_call.h"
#include "qv_routines.h"

namespace {

constexpr int32_t kGlkGestalt = 0x04;
constexpr int32_t kGlkWindowIterate = 0x20;
constexpr int32_t kGlkWindowOpen = 0x23;
constexpr int32_t kGlkWindowClear = 0x2A;
constexpr int32_t kGlkSetWindow = 0x2F;
constexpr int32_t kGlkStreamIterate = 0x40;
constexpr int32_t kGlkFilerefIterate = 0x64;
constexpr int32_t kGlkStylehintSet = 0xB0;
constexpr int32_t kGlkSchannelIterate = 0xF0;
constexpr int32_t kGlkSchannelCreate = 0xF2;
constexpr int32_t kGlkSchannelStop = 0xFA;

constexpr int32_t kGestaltSound = 8;
constexpr int32_t kGestaltUnicode = 15;

constexpr int32_t kWindowTextBuffer = 3;
constexpr int32_t kWindowTextGrid = 4;
constexpr int32_t kWindowFixedAbove = 0x12;
constexpr int32_t kStyleCount = 11;
constexpr int32_t kStyleEmphasized = 1;
constexpr int32_t kStyleHeader = 3;
constexpr int32_t kHintJustification = 2;
constexpr int32_t kHintWeight = 4;
constexpr int32_t kHintOblique = 5;
constexpr int32_t kHintReverseColour = 9;

constexpr int32_t kRockMainWindow = 201;
constexpr int32_t kRockStatusWindow = 202;
constexpr int32_t kRockQuoteWindow = 203;
constexpr int32_t kRockSaveStream = 301;
constexpr int32_t kRockTranscriptStream = 302;
constexpr int32_t kRockCommandRecording = 303;
constexpr int32_t kRockCommandReplaying = 304;
constexpr int32_t kRockTranscriptFileref = 401;
constexpr int32_t kRockSoundChannel1 = 410;
constexpr int32_t kRockSoundChannel2 = 411;

// Walks one kind of Glk object with its iteration call and hands each object with
// the rock that the call left in glk_result_words to `found`.
template <typename Found>
void iterate_glk_objects(qv_process* proc, int32_t selector, Found found) {
    int32_t id = qv_call_glk(proc, selector, {0, qv_addr::glk_result_words});
    while (id != 0) {
        found(id, qv_read_word(proc, qv_addr::glk_result_words, 0));
        id = qv_call_glk(proc, selector, {id, qv_addr::glk_result_words});
    }
}

}  // namespace

int32_t qv_ifn_VM_PreInitialise(qv_process* proc) {
    set_var(proc, qv_var::unicode_available, 0);
    if (qv_call_glk(proc, kGlkGestalt, {kGestaltUnicode, 0}) != 0) set_var(proc, qv_var::unicode_available, 1);
    return 1;
}

int32_t qv_ifn_GGRecoverObjects(qv_process* proc) {
    set_var(proc, qv_var::status_line_height, 0);
    set_var(proc, qv_var::sound_channel_1, 0);
    set_var(proc, qv_var::sound_channel_2, 0);
    for (int32_t n = qv_var::main_window; n <= qv_var::command_file_replaying; ++n) set_var(proc, n, 0);

    iterate_glk_objects(proc, kGlkStreamIterate, [&](int32_t id, int32_t rock) {
        switch (rock) {
            case kRockSaveStream: set_var(proc, qv_var::save_stream, id); break;
            case kRockTranscriptStream: set_var(proc, qv_var::transcript_stream, id); break;
            case kRockCommandRecording:
                set_var(proc, qv_var::command_file_stream, id);
                set_var(proc, qv_var::command_file_replaying, 0);
                break;
            case kRockCommandReplaying:
                set_var(proc, qv_var::command_file_stream, id);
                set_var(proc, qv_var::command_file_replaying, 1);
                break;
            default: break;
        }
    });
    iterate_glk_objects(proc, kGlkWindowIterate, [&](int32_t id, int32_t rock) {
        if (rock == kRockMainWindow) set_var(proc, qv_var::main_window, id);
        else if (rock == kRockStatusWindow) set_var(proc, qv_var::status_window, id);
        else if (rock == kRockQuoteWindow) set_var(proc, qv_var::quote_window, id);
    });
    iterate_glk_objects(proc, kGlkFilerefIterate, [&](int32_t id, int32_t rock) {
        if (rock == kRockTranscriptFileref) set_var(proc, qv_var::transcript_fileref, id);
    });
    if (qv_call_glk(proc, kGlkGestalt, {kGestaltSound, 0}) == 0) return 1;
    iterate_glk_objects(proc, kGlkSchannelIterate, [&](int32_t id, int32_t rock) {
        if (rock == kRockSoundChannel1) set_var(proc, qv_var::sound_channel_1, id);
        else if (rock == kRockSoundChannel2) set_var(proc, qv_var::sound_channel_2, id);
    });
    if (var(proc, qv_var::sound_channel_1) != 0)
        qv_call_glk_no_result(proc, kGlkSchannelStop, {var(proc, qv_var::sound_channel_1)});
    if (var(proc, qv_var::sound_channel_2) != 0)
        qv_call_glk_no_result(proc, kGlkSchannelStop, {var(proc, qv_var::sound_channel_2)});
    return 1;
}

int32_t qv_ifn_VM_Initialise(qv_process* proc) {
    qv_fn_GGRecoverObjects(proc);
    if (qv_call_glk(proc, kGlkGestalt, {kGestaltSound, 0}) != 0) {
        if (var(proc, qv_var::sound_channel_1) == 0)
            set_var(proc, qv_var::sound_channel_1, qv_call_glk(proc, kGlkSchannelCreate, {kRockSoundChannel1}));
        if (var(proc, qv_var::sound_channel_2) == 0)
            set_var(proc, qv_var::sound_channel_2, qv_call_glk(proc, kGlkSchannelCreate, {kRockSoundChannel2}));
    }

    if (var(proc, qv_var::main_window) != 0) {
        qv_call_glk_no_result(proc, kGlkWindowClear, {var(proc, qv_var::main_window)});
    } else {
        qv_call_glk_no_result(proc, kGlkStylehintSet, {kWindowTextBuffer, kStyleHeader, kHintJustification, 0});
        qv_call_glk_no_result(proc, kGlkStylehintSet, {kWindowTextBuffer, kStyleEmphasized, kHintWeight, 0});
        qv_call_glk_no_result(proc, kGlkStylehintSet, {kWindowTextBuffer, kStyleEmphasized, kHintOblique, 1});
        set_var(proc, qv_var::main_window,
                qv_call_glk(proc, kGlkWindowOpen, {0, 0, 0, kWindowTextBuffer, kRockMainWindow}));
        if (var(proc, qv_var::main_window) == 0) qv_benign_exit(proc);
    }

    if (var(proc, qv_var::status_window) == 0) {
        set_var(proc, qv_var::status_line_height, var(proc, qv_var::initial_status_line_height));
        for (int32_t style = 0; style < kStyleCount; ++style)
            qv_call_glk_no_result(proc, kGlkStylehintSet, {kWindowTextGrid, style, kHintReverseColour, 1});
        set_var(proc, qv_var::status_window,
                qv_call_glk(proc, kGlkWindowOpen,
                            {var(proc, qv_var::main_window), kWindowFixedAbove,
                             var(proc, qv_var::status_line_height), kWindowTextGrid, kRockStatusWindow}));
    }

    qv_call_glk_no_result(proc, kGlkSetWindow, {var(proc, qv_var::main_window)});
    qv_write_word(proc, qv_addr::previous_command_line, 0, 0);  // its length
    return 1;
}
