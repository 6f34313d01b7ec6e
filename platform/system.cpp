#include "platform/system.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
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
    folder = QDir::homePath().toStdString() + "/.config";
  }
  if (folder.back() != '/') folder += '/';
  return folder;
}

std::string DefaultTextEditor(const std::string& windowsFolder, const std::string& suiteFolder) {
  const std::string notepad = windowsFolder + "notepad";
  if (QFileInfo(QString::fromStdString(notepad)).isFile()) return notepad;
  for (const char* editor : {"gnome-text-editor", "gedit", "kate", "kwrite", "mousepad", "pluma", "xed",
                             "featherpad", "leafpad", "xdg-open"}) {
    const QString found = QStandardPaths::findExecutable(QString::fromLatin1(editor));
    if (!found.isEmpty()) return found.toStdString();
  }
  const std::string own = WithoutTrailingSeparator(suiteFolder) + "/support/textview";
  if (!suiteFolder.empty() && QFileInfo(QString::fromStdString(own)).isExecutable()) return own;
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
  if (QCoreApplication::instance()) return WithoutTrailingSeparator(QCoreApplication::applicationDirPath().toStdString());
  char buffer[4096];
  ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  if (n <= 0) return WithoutTrailingSeparator(QDir::currentPath().toStdString());
  buffer[n] = '\0';
  return WithoutTrailingSeparator(QFileInfo(QString::fromLocal8Bit(buffer)).absolutePath().toStdString());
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
