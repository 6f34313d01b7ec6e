// The first input a model's check refuses: which input the window puts the focus in (numbered by
// the check that refuses it), the message, its title and its message-box style. A check of the
// window's own that shows its message itself returns its refusal marked shown; a check in core
// never does.
#pragma once

#include <string>

namespace frame {

struct InputRefusal {
  int focus = 0;       // the input to focus (see each check)
  std::string prompt;  // lines separated by CR
  std::string title;
  int style = 0;       // platform::MsgBoxStyle
  bool shown = false;  // the message has been shown already: only the focus follows
};

// A refusal whose message the window's check has shown itself.
inline InputRefusal ShownRefusal(int focus = 0) {
  InputRefusal refusal;
  refusal.focus = focus;
  refusal.shown = true;
  return refusal;
}

}  // namespace frame
