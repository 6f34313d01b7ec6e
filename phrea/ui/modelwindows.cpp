#include "phrea/ui/modelwindows.h"

#include "phrea/ui/MCInputForm.h"
#include "phrea/ui/MCUnsatForm.h"
#include "phrea/ui/NewFile.h"
#include "phrea/ui/inputForm.h"
#include "phrea/ui/tedisform.h"
#include "phrea/ui/timeVaryingNewForm.h"
#include "phrea/ui/unsatForm.h"
#include "phrea/ui/unsaturatedNewFile.h"

namespace phrea::ui {
namespace {

template <typename Window>
ModelWindowHandle Create(QWidget* parent) {
  auto window = std::make_unique<Window>(parent);
  Window* w = window.get();
  return {std::move(window), [w](int index) { return w->menuFile(index); }, [w] { return w->ShownModelRefusal(); }};
}

}  // namespace

const char* WindowName(ModelWindowKind kind) {
  switch (kind) {
    case ModelWindowKind::inputForm: return "inputForm";
    case ModelWindowKind::MCInputForm: return "MCInputForm";
    case ModelWindowKind::unsatForm: return "unsatForm";
    case ModelWindowKind::MCUnsatForm: return "MCUnsatForm";
    case ModelWindowKind::tedisform: break;
  }
  return "tedisform";
}

const char* WindowName(NewModelDialogKind kind) {
  switch (kind) {
    case NewModelDialogKind::NewFile: return "NewFile";
    case NewModelDialogKind::timeVaryingNewForm: return "timeVaryingNewForm";
    case NewModelDialogKind::unsaturatedNewFile: break;
  }
  return "unsaturatedNewFile";
}

bool IsUnsaturatedName(const std::string& name) {
  return name == "Unsaturated" || name == "Unsaturated One Dimensional" || name == "Unsaturated Two Dimensional" ||
         name == "Unsaturated Three Dimensional";
}

NewModelDialogKind NewModelDialogFor(const std::string& modelName) {
  if (modelName == "Time Varying") return NewModelDialogKind::timeVaryingNewForm;
  if (IsUnsaturatedName(modelName)) return NewModelDialogKind::unsaturatedNewFile;
  return NewModelDialogKind::NewFile;
}

ModelWindowKind WindowAfterNew(const ProgramState& state) {
  const std::string& name = state.ModelData.ModelName;
  if (state.IsMultiChemical) return IsUnsaturatedName(name) ? ModelWindowKind::MCUnsatForm : ModelWindowKind::MCInputForm;
  if (name == "Time Varying") return ModelWindowKind::tedisform;
  return IsUnsaturatedName(name) ? ModelWindowKind::unsatForm : ModelWindowKind::inputForm;
}

ModelWindowKind WindowAfterOpen(const ProgramState& state) {
  const std::string& name = state.ModelData.ModelName;
  if (name == "Time Varying") return ModelWindowKind::tedisform;
  // A file names its model with its dimension; the bare family name is not a file's model.
  if (IsUnsaturatedName(name) && name != "Unsaturated")
    return state.IsMultiChemical ? ModelWindowKind::MCUnsatForm : ModelWindowKind::unsatForm;
  return state.IsMultiChemical ? ModelWindowKind::MCInputForm : ModelWindowKind::inputForm;
}

std::vector<int> SaveItemsOf(ModelWindowKind kind) {
  if (kind == ModelWindowKind::tedisform) return {20, 30};
  return {30, 40};
}

ModelWindowHandle CreateModelWindow(ModelWindowKind kind, QWidget* parent) {
  switch (kind) {
    case ModelWindowKind::inputForm: return Create<inputForm>(parent);
    case ModelWindowKind::MCInputForm: return Create<MCInputForm>(parent);
    case ModelWindowKind::unsatForm: return Create<unsatForm>(parent);
    case ModelWindowKind::MCUnsatForm: return Create<MCUnsatForm>(parent);
    case ModelWindowKind::tedisform: break;
  }
  return Create<tedisform>(parent);
}

std::unique_ptr<QDialog> CreateNewModelDialog(NewModelDialogKind kind, QWidget* parent) {
  switch (kind) {
    case NewModelDialogKind::NewFile: return std::make_unique<NewFile>(parent);
    case NewModelDialogKind::timeVaryingNewForm: return std::make_unique<timeVaryingNewForm>(parent);
    case NewModelDialogKind::unsaturatedNewFile: break;
  }
  return std::make_unique<unsaturatedNewFile>(parent);
}

}  // namespace phrea::ui
