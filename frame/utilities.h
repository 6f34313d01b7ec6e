// Utilities of the frame that need the application or the platform; the text, path and file
// utilities free of Qt are in base/text_utilities.h.
#pragma once

#include "base/text_utilities.h"

namespace frame {

// Key filter of numeric input boxes: sets keyCode to 0 to drop the key. Digits, signs, the point,
// E/e, the colon, the blank, control keys and codes from 127 up pass; everything passes while
// App().ModifierKeyDown is set.
void FilterNumericKey(int& keyCode);

// The stand-in for the Windows folder, ending in "/".
std::string WindowsDirectoryPath();
// Free space, in kilobytes, of the file system that holds WindowsDirectoryPath() (0 when unknown).
double GetFreeDiskSpaceKB();

}  // namespace frame
