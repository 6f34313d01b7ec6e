// What the indoor window needs without its widgets: the input checks with their messages, the
// texts a record shows in the window, and the lines of the printed report.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "air/core/indoor/indoor.h"
#include "base/input_refusal.h"

namespace air::indoor {

// ---- Checks -------------------------------------------------------------------------------------

// True for a text that holds a Monte Carlo marker ("Monte", exact case).
bool HoldsMarker(const std::string& text);

// The four checks of one input box in order (missing, not numeric, negative, zero); a marked text
// passes. The refusal of the first failing check, none when the text passes.
std::optional<frame::InputRefusal> InputBoxRefusal(const std::string& text);
// Value test of grid cells and layer counts; a text with "monte" in any case passes. The refusal,
// none when the text passes.
std::optional<frame::InputRefusal> PositiveInputRefusal(const std::string& text);

enum class IndoorFocus { None, Box, SoilGrid, WallGrid, ChemicalGrid, TextureCombo };

// The first refusal of the checks with where the window puts the focus: the tab it selects, and a
// box (by index), a grid or the texture list.
struct IndoorValidation {
  std::optional<frame::InputRefusal> refusal;  // none: every check passed
  int tab = 0;
  IndoorFocus focus = IndoorFocus::None;
  int box = -1;  // focus Box: its index
  bool ok() const { return !refusal; }
};

// The window's checks on the values it holds (rows of the layer grids and the chemicals' column 3
// from index 1, as IndoorInputValues); the window shows the refusal.
IndoorValidation ValidateIndoorValues(const IndoorInputValues& values);

// ---- Display of a record ------------------------------------------------------------------------

// A stored text as a box shows it: as it was typed (blanks around it dropped).
std::string ShownText(const std::string& text);

// What the window shows of a record. Boxes without a value are not reached and keep their text.
struct IndoorDisplay {
  int Contamination = 0;
  bool CapillaryZone = false;
  int Intrusion = 0;
  int SourceSolution = 0;
  std::string Caption;  // of the chemical panel
  std::array<std::optional<std::string>, 24> Boxes;
  std::optional<std::string> CapillaryTexture;
  std::optional<std::string> Result;  // the single result label
};

// Repairs out-of-range codes and layer counts in chemical's record and answers what it shows.
IndoorDisplay PrepareIndoorDisplay(int chemical);

// ---- Printed report -----------------------------------------------------------------------------

struct ReportItem {
  std::string text;
  bool bold = false;
  bool italic = false;
};
// One printed line; no items is an empty line. centred: the title, placed in the page's middle.
struct ReportLine {
  std::vector<ReportItem> items;
  double size = 12;
  bool centred = false;
};

// The window as the report reads it, captions and texts as shown.
struct IndoorReportInputs {
  int Contamination = 0;
  bool CapillaryZone = false;
  int Intrusion = 0;
  int SourceSolution = 0;
  std::string ChemicalCaption;
  std::array<std::string, 24> Boxes, Panels, Units;
  std::string TextureText;
  std::array<std::string, 8> SoilColumns;  // grid columns 0..7
  std::array<std::string, 5> WallColumns;  // grid columns 0..4
  std::vector<std::array<std::string, 8>> SoilRows;  // from index 1, data columns 1..8
  std::vector<std::array<std::string, 5>> WallRows;  // from index 1, data columns 1..5
  std::vector<std::string> MixtureConcentrations;    // from index 1
  std::vector<std::string> ResultColumn;             // result grid column 2, from index 1
  std::string ResultPanel, ResultText, ResultUnit;
};

// The report's lines; chemical: the record of the intermediate values.
std::vector<ReportLine> IndoorReportLines(const IndoorReportInputs& in, int chemical);

}  // namespace air::indoor
