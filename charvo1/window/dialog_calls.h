// The dialogs the graph window opens: the attribute dialogs and "Graph Options". Each returns its
// change flag (-1 changed, 0 not).
#pragma once

#include <string>

#include "charvo1/core/plot_data.h"

class QWidget;

#if __has_include("charvo1/dialogs/dialogs.h")
#include "charvo1/dialogs/dialogs.h"
#else
namespace charvo1 {
int ShowBarOptions(QWidget* parent, Charvo1State& state);
int ShowVariantChooser(QWidget* parent, Charvo1State& state, bool whileLoading);
int ShowAxisAttributes(QWidget* parent, Charvo1State& state, const std::string& axisName);
int ShowTitleAttributes(QWidget* parent, Charvo1State& state);
int ShowLegendAttributes(QWidget* parent, Charvo1State& state);
int ShowFootnoteAttributes(QWidget* parent, Charvo1State& state);
int ShowLineProperties(QWidget* parent, Charvo1State& state);
int ShowStatisticsFont(QWidget* parent, Charvo1State& state);
}  // namespace charvo1
#endif

#if __has_include("charvo1/graphoptions/graphoptions.h")
#include "charvo1/graphoptions/graphoptions.h"
#else
namespace charvo1 {
int ShowGraphOptions(QWidget* parent, Charvo1State& state);
}  // namespace charvo1
#endif
