// Range texts ("50", "Minimum:Maximum:Interval", "Minimum:Maximum:Interval:Constant") and the small
// helpers every groundwater model window uses.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "phrea/core/modeldata.h"

namespace phrea {

// Splits a range text into its parts (each read by frame::Val) and returns the point count
// (Maximum - Minimum) / Interval + 1 rounded half to even, 1 for a single value or a zero interval.
// Throws frame::RuntimeError(5) for a text with exactly one colon and RuntimeError(6) when the count
// leaves the 16-bit range.
int16_t ParseRange(const std::string& text, double& minimum, double& maximum, double& interval,
                   double& constant);

double RangeMinimum(const std::string& text);   // part 1; error 5 without a colon
double RangeMaximum(const std::string& text);   // part 2; error 5 with fewer than two colons
double RangeInterval(const std::string& text);  // part 3 (part 2 of "a:b", the value of "a")
double RangeConstant(const std::string& text);  // part 4, else part 2; error 5 with fewer than two colons
bool IsSingleValue(const std::string& text);    // no colon at all
bool HasRangeColons(const std::string& text);   // exactly two or three colons

// The "Input Error" message for a range text whose colons are not in one of the two forms, or
// nothing when the text is fine. name is the input's caption as the message shows it.
std::optional<std::string> RangeFormatMessage(const std::string& text, const std::string& name);
// RangeFormatMessage shown in an "Input Error" box (exclamation, OK); false when it was shown.
bool CheckRangeFormat(const std::string& text, const std::string& name);

// "Label: 0 100 10" -> "0:100:10". Throws RuntimeError(5) without three blank-separated values.
std::string LegacyRangeText(const std::string& line);

// Help context id of a model window for the model's name and kinds (3100 when no model is chosen).
int HelpContextId(const ModelData& model);
// The source kind names the continuous point source ("Continuous Point" or "Continuous / Point",
// compared trimmed and in any case).
bool IsContinuousPoint(const std::string& sourceKind);
// Help > Contents of the main window: 3110, 3120, 3130, 3200, 3300 or 3100 by ModelName.
int ContentsHelpContextId(const std::string& modelName);

// A window whose help context id can be set.
class HelpContextTarget {
 public:
  virtual ~HelpContextTarget() = default;
  virtual void SetHelpContextId(int id) = 0;
};
void SetHelpContext(HelpContextTarget& window, const ModelData& model);

// The plot-file path of the groundwater program in folder: folder + "/phrea.plt" ("\" or "/" at
// the end of the folder is kept). An empty folder stands for dataFolder; error 76 (path not found)
// when that is empty too.
std::string PlotFilePath(const std::string& folder, const std::string& dataFolder = {});

}  // namespace phrea
