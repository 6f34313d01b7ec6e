// Range texts ("50", "Minimum:Maximum:Interval", "Minimum:Maximum:Interval:Constant": the one parser
// of base/ranges.h) and the small helpers every groundwater model window uses.
#pragma once

#include <string>

#include "base/ranges.h"
#include "phrea/core/modeldata.h"

namespace phrea {

using frame::HasRangeColons;
using frame::IsSingleValue;
using frame::LegacyRangeText;
using frame::ParseRange;
using frame::RangeConstant;
using frame::RangeFormatMessage;
using frame::RangeInterval;
using frame::RangeMaximum;
using frame::RangeMinimum;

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
