#include "platform/system.h"

#include <cstdlib>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace platform {
namespace {

std::string WithoutTrailingSeparator(std::string path) {
  while (path.size() > 1 && (path.back() == '/' || path.back() == '\\')) path.pop_back();
  return path;
}

bool IsFile(const std::string& path) {
  struct stat entry {};
  return ::stat(path.c_str(), &entry) == 0 && S_ISREG(entry.st_mode);
}

bool IsExecutable(const std::string& path) { return ::access(path.c_str(), X_OK) == 0; }

// The first executable file of that name in a folder of PATH (relative folders from the current one).
std::string FindExecutable(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::string folders = path ? path : "";
  for (size_t at = 0; at <= folders.size();) {
    size_t end = folders.find(':', at);
    if (end == std::string::npos) end = folders.size();
    std::string folder = WithoutTrailingSeparator(folders.substr(at, end - at));
    at = end + 1;
    if (folder.empty()) continue;
    if (folder[0] != '/') {
      char here[4096];
      if (!::getcwd(here, sizeof here)) continue;
      folder = WithoutTrailingSeparator(std::string(here) + "/" + folder);
    }
    const std::string candidate = (folder == "/" ? "" : folder) + "/" + name;
    if (IsFile(candidate) && IsExecutable(candidate)) return candidate;
  }
  return {};
}

}  // namespace

// On Linux the per-user configuration folder plays the part of the Windows folder: it is where
// a program of the suite may keep per-user files, and its file system is the one whose free space
// the preferences dialog shows.
std::string WindowsFolder() {
  std::string folder;
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg) {
    folder = xdg;
  } else if (const char* home = std::getenv("HOME"); home && *home) {
    folder = std::string(home) + "/.config";
  } else {
    folder = "//.config";  // the root folder stands for the missing home
  }
  if (folder.back() != '/') folder += '/';
  return folder;
}

std::string DefaultTextEditor(const std::string& windowsFolder, const std::string& suiteFolder) {
  const std::string notepad = windowsFolder + "notepad";
  if (IsFile(notepad)) return notepad;
  for (const char* editor : {"gnome-text-editor", "gedit", "kate", "kwrite", "mousepad", "pluma", "xed",
                             "featherpad", "leafpad", "xdg-open"}) {
    const std::string found = FindExecutable(editor);
    if (!found.empty()) return found;
  }
  const std::string own = WithoutTrailingSeparator(suiteFolder) + "/support/textview";
  if (!suiteFolder.empty() && IsExecutable(own)) return own;
  return {};
}

std::string DefaultTextEditor(const std::string& windowsFolder) {
  return DefaultTextEditor(windowsFolder, SuiteFolderOf(ProgramFolder()));
}

double FreeDiskBytes(const std::string& path) {
  if (path.empty()) return 0;
  // A folder not made yet (a new user's settings folder): the file system that would hold it,
  // measured at its nearest existing parent.
  std::string existing = path;
  struct stat entry {};
  while (existing.size() > 1 && ::stat(existing.c_str(), &entry) != 0) {
    while (existing.size() > 1 && existing.back() == '/') existing.pop_back();
    const size_t slash = existing.rfind('/');
    if (slash == std::string::npos) return 0;
    existing.erase(slash == 0 ? 1 : slash);
  }
  struct statvfs info {};
  if (statvfs(existing.c_str(), &info) != 0) return 0;
  return static_cast<double>(info.f_bavail) * static_cast<double>(info.f_frsize);
}

std::string ProgramFolder() {
  char buffer[4096];
  const ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  if (n <= 0) return WithoutTrailingSeparator(::getcwd(buffer, sizeof buffer) ? buffer : "/");
  const std::string program(buffer, static_cast<size_t>(n));
  const size_t slash = program.rfind('/');
  return slash == std::string::npos || slash == 0 ? "/" : program.substr(0, slash);
}

std::string SuiteFolderOf(const std::string& programFolder, bool programInSuiteFolder) {
  if (const char* suite = std::getenv("ORVANE_SUITE"); suite && *suite) return WithoutTrailingSeparator(suite);
  std::string folder = WithoutTrailingSeparator(programFolder);
  for (char& c : folder)
    if (c == '\\') c = '/';
  if (programInSuiteFolder) return folder;
  std::string::size_type cut = folder.find_last_of('/');
  if (cut == std::string::npos) return folder;
  if (cut == 0) return "/";
  return folder.substr(0, cut);
}

}  // namespace platform
