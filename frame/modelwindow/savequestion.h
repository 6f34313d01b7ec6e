// The save question of a model window that is left (closed, another model opened, the program
// ended) with edits it has not saved. One reading of the answers for every program; no widgets, so
// the programs' cores ask it through their Ask.
#pragma once

#include <functional>
#include <string>

#include "base/message.h"

namespace frame {

// state 2 (calculated, not saved): "Data Not Saved", Yes / No / Cancel. Yes runs save (the window goes
// when it succeeds, and state becomes 0), No lets the window go, Cancel keeps it.
// state 1 (edited, not calculated): "Data Changed", Yes / No ("Would you like to select Calculate
// first?"). Only No lets the window go.
// Any other answer (Escape, the box closed) keeps the window and its edits as they are. Other states
// ask nothing. True when the window may go. subject opens the question ("<subject> Model ...").
bool AskSaveChanges(int& state, const std::string& subject, const Ask& ask, const std::function<bool()>& save);

}  // namespace frame
