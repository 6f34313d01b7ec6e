#include "frame/utilities.h"

#include "frame/state.h"
#include "platform/system.h"

namespace frame {

void FilterNumericKey(int& keyCode) {
  if (App().ModifierKeyDown) return;
  const int k = keyCode;
  const bool drop = (k >= 33 && k <= 42) || k == 44 || k == 47 || (k >= 59 && k <= 68) || (k >= 70 && k <= 100) ||
                    (k >= 102 && k <= 126);
  if (drop) keyCode = 0;
}

std::string WindowsDirectoryPath() {
  std::string folder = platform::WindowsFolder();
  if (folder.empty() || folder.back() != '/') folder += '/';
  return folder;
}

double GetFreeDiskSpaceKB() { return platform::FreeDiskBytes(WindowsDirectoryPath()) / 1024.0; }

}  // namespace frame
