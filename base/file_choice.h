// A file that core asks the user to choose, as it asks a question (base/message.h): the window
// answers through the Open or Save dialog, a test or a tool by a path of its own.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace frame {

struct FileChoice {
  bool save = false;  // the Save dialog (else Open)
  std::string title;
  std::string filter;         // the classic filter text ("Data (*.dat)|*.dat")
  int filterIndex = 1;
  std::string initialFolder;  // empty: the current folder
  std::string fileName;       // the proposed name (or full path)
};

// Shows the choice and answers the chosen path, or nothing when the user cancels.
using ChooseFile = std::function<std::optional<std::string>(const FileChoice&)>;

}  // namespace frame
