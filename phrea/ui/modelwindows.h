// Which new-model dialog and which model window the main window shows, and how it drives them.
//
// A model window is a QDialog whose constructor (parent) runs the window's load (it takes its model
// from State().ModelData and enables its own Save and Save As items) and which offers its File menu
// array as `QAction* menuFile(int index) const`. The main window creates it, disables the Save and
// Save As items after File > New, shows it with exec() and destroys it when it has closed.
#pragma once

#include <QDialog>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "base/input_refusal.h"
#include "phrea/core/modeldata.h"

class QAction;

namespace phrea::ui {

enum class ModelWindowKind { inputForm, MCInputForm, unsatForm, MCUnsatForm, tedisform };
enum class NewModelDialogKind { NewFile, timeVaryingNewForm, unsaturatedNewFile };

const char* WindowName(ModelWindowKind kind);
const char* WindowName(NewModelDialogKind kind);

// "Unsaturated", "Unsaturated One Dimensional", "Unsaturated Two Dimensional" or
// "Unsaturated Three Dimensional".
bool IsUnsaturatedName(const std::string& modelName);

// The new-model dialog of the family that ModelName names.
NewModelDialogKind NewModelDialogFor(const std::string& modelName);
// The model window after File > New and after File > Open.
ModelWindowKind WindowAfterNew(const ProgramState& state);
ModelWindowKind WindowAfterOpen(const ProgramState& state);
// The Save and Save As items of a window's File menu (disabled after File > New).
std::vector<int> SaveItemsOf(ModelWindowKind kind);

// A loaded model window, its File menu array and the check of the model it shows (a value it cannot
// take, named; see frame::ModelWindow::ShownModelRefusal).
struct ModelWindowHandle {
  std::unique_ptr<QDialog> window;
  std::function<QAction*(int)> menuFile;
  std::function<std::optional<frame::InputRefusal>()> shownRefusal;
};

ModelWindowHandle CreateModelWindow(ModelWindowKind kind, QWidget* parent);
std::unique_ptr<QDialog> CreateNewModelDialog(NewModelDialogKind kind, QWidget* parent);

}  // namespace phrea::ui
