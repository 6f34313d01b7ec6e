// Attribute dialogs of the graphing utility charvo1. Each Show function runs its dialog modally
// over the parent, writes what the user accepted into the graph model of the state and returns -1
// when something changed (or the dialog was accepted), 0 when not.
#pragma once

#include <string>

#include "graphs/core/plot_data.h"

class QWidget;

namespace charvo1 {

// "Bar Chart Options": bar colour, fill style, bar count, line/bars/percentages/statistics.
int ShowBarOptions(QWidget* parent, Charvo1State& state);
// "Monte Carlo" variant chooser. While a file loads the dialog cannot be left without a choice.
int ShowVariantChooser(QWidget* parent, Charvo1State& state, bool whileLoading);
// Axis attributes of "X Axis" or "Y Axis": label, range, intervals, grids, ticks, fonts.
int ShowAxisAttributes(QWidget* parent, Charvo1State& state, const std::string& axisName);
int ShowTitleAttributes(QWidget* parent, Charvo1State& state);
int ShowLegendAttributes(QWidget* parent, Charvo1State& state);
int ShowFootnoteAttributes(QWidget* parent, Charvo1State& state);
int ShowLineProperties(QWidget* parent, Charvo1State& state);
// The statistics font dialog: the font dialog loaded with StatisticsFont; OK stores name, size,
// italic and weight there and returns -1, Cancel changes nothing and returns 0.
int ShowStatisticsFont(QWidget* parent, Charvo1State& state);
// Contour levels by range: sets ContourLevelsAccepted (1 when a new range was stored, else 0) and
// returns -1 when it is 1.
int ShowContourRange(QWidget* parent, Charvo1State& state);
// Contour level value: shows ContourLevelValue; OK stores the typed value there and writes its list
// text (the Str form, as Graph Options lists levels) into valueText; Cancel changes neither.
int ShowConcentrationValue(QWidget* parent, Charvo1State& state, std::string& valueText);

}  // namespace charvo1
