// Starting the graphing program and the text editor of the preferences with a file just written.
#pragma once

#include <string>

namespace frame {

// Starts App().GraphProgramCommand with the plot file as its one argument (never through a shell).
// A missing plot file or graphing program is told to the user and nothing is started. Throws
// RuntimeError(75) when the system refuses to start the program.
void ShowGraphFile(const std::string& plotFile);

// Starts App().TextEditorPath with the file as its one argument; missing file or editor as above.
void OpenInTextEditor(const std::string& file);

}  // namespace frame
