// Going back into play from the final question.
#pragma once

// Thrown by the final question's UNDO answer once it has restored a snapshot: the
// restored state is that of a turn that was reading its command, so the question and
// the shutdown rules in progress no longer belong to it. Main's turn loop catches it
// and goes on with the next turn.
struct qv_resume_play {};
