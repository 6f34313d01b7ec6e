// System queries that stand in for the Windows ones.
#pragma once

#include <string>

namespace platform {

// Stand-in for the Windows folder: the user's configuration folder (XDG_CONFIG_HOME, else
// ~/.config), always ending in "/".
std::string WindowsFolder();
// The default text editor: windowsFolder + "notepad" when there is such a file, else the first
// desktop text editor found on PATH (xdg-open last), else the suite's own text window
// (suiteFolder/support/textview); empty when there is none of them.
std::string DefaultTextEditor(const std::string& windowsFolder, const std::string& suiteFolder);
std::string DefaultTextEditor(const std::string& windowsFolder);  // suite of the running program
// Free space in bytes of the file system that holds path (0 when it cannot be read).
double FreeDiskBytes(const std::string& path);
// The folder of the running program (no trailing separator).
std::string ProgramFolder();
// The suite folder: ORVANE_SUITE when set, else the parent of the program's folder (or the
// program's own folder for programs that live in the suite folder itself, like the launcher).
std::string SuiteFolderOf(const std::string& programFolder, bool programInSuiteFolder = false);

}  // namespace platform
