// Reading the comma-separated items of the surface data files: the suite's item reader with its
// default rules (items end at a comma or a line end; a number item also ends at a blank and reads
// as Val does; a text item loses its leading blanks; quotes are plain text).
#pragma once

#include "base/items.h"
#include "base/textfile.h"

namespace surface {

using ItemReader = frame::ItemReader;

}  // namespace surface
