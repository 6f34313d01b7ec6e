#include "phrea/core/ranges.h"

#include "base/basic.h"
#include "base/runtime_error.h"
#include "base/text_utilities.h"

namespace phrea {
using frame::RuntimeError;

bool IsContinuousPoint(const std::string& sourceKind) {
  const std::string kind = frame::LCase(frame::Trim(sourceKind));
  return kind == "continuous point" || kind == "continuous / point";
}

int HelpContextId(const ModelData& model) {
  const std::string& name = model.ModelName;
  const std::string aquifer = frame::LCase(frame::Trim(model.AquiferKind));
  const std::string source = frame::LCase(frame::Trim(model.SourceKind));
  const bool finite = aquifer == "finite";
  if (name == "One Dimensional") {
    if (finite) return source == "dirichlet" ? 3112 : 3114;
    return source == "dirichlet" ? 3116 : 3118;
  }
  if (name == "Two Dimensional") {
    if (finite) return 3122;
    if (IsContinuousPoint(source)) return 3126;
    if (source == "gaussian") return 3124;
    return 3122;
  }
  if (name == "Three Dimensional") {
    if (finite) return 3134;
    if (IsContinuousPoint(source)) return 3132;
    return 3136;
  }
  if (name == "Time Varying") return 3200;
  if (name == "Unsaturated One Dimensional") return 3300;
  return 3100;
}

int ContentsHelpContextId(const std::string& modelName) {
  if (modelName == "One Dimensional") return 3110;
  if (modelName == "Two Dimensional") return 3120;
  if (modelName == "Three Dimensional") return 3130;
  if (modelName == "Time Varying") return 3200;
  if (modelName == "Unsaturated One Dimensional") return 3300;
  return 3100;
}

void SetHelpContext(HelpContextTarget& window, const ModelData& model) {
  window.SetHelpContextId(HelpContextId(model));
}

std::string PlotFilePath(const std::string& folder, const std::string& dataFolder) {
  // No temporary folder: the data folder, as start-up chooses; never the file system's root.
  const std::string f = frame::Trim(folder).empty() ? frame::Trim(dataFolder) : folder;
  if (frame::Trim(f).empty()) throw RuntimeError(frame::ErrPathNotFound);
  return frame::PlotFilePath(f, "phrea.plt", frame::FolderEnd::AsGiven);
}

}  // namespace phrea
