// The dialogs the graph window opens: the attribute dialogs and "Graph Options". Each returns its
// change flag (-1 changed, 0 not).
#pragma once

#include "graphs/dialogs/dialogs.h"
#include "graphs/dialogs/graphoptions.h"
