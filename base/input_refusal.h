// The first input a model's check refuses: which input the window puts the focus in (numbered by
// the check that refuses it), the message, its title and its message-box style.
#pragma once

#include <string>

namespace frame {

struct InputRefusal {
  int focus = 0;       // the input to focus (see each check)
  std::string prompt;  // lines separated by CR
  std::string title;
  int style = 0;       // platform::MsgBoxStyle
};

}  // namespace frame
