// The dialogs the graph window opens: the attribute dialogs and "Graph Options". Each returns its
// change flag (-1 changed, 0 not).
#pragma once

#include "charvo1/dialogs/dialogs.h"
#include "charvo1/graphoptions/graphoptions.h"
