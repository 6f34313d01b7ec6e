#include "air/ui/modelwindows.h"

#include <QAction>
#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <array>

#include "air/core/files.h"
#include "air/ui/windowhelpers.h"

namespace air::ui {
namespace {

std::array<ModelWindowFactory, kModelCount>& Factories() {
  static std::array<ModelWindowFactory, kModelCount> factories;
  return factories;
}

const char* WindowTitle(Model model) {
  switch (model) {
    case Model::Farmers:
    case Model::T_Wang:
    case Model::Cowherd:
    case Model::Jury: return "Emissions Data Entry";
    case Model::LandGem: return "Landfill Gas Emission Model";
    case Model::Volatilization: return "Volatilization from Water";
    case Model::Box: return "Box Model";
    case Model::Gaussian: return "Gaussian Air Model";
    case Model::Indoor: return "Indoor Air Model";
  }
  return "";
}

}  // namespace

void RegisterModelWindow(Model model, ModelWindowFactory factory) { Factories()[Index(model)] = std::move(factory); }

std::unique_ptr<QDialog> CreateModelWindow(Model model, QWidget* parent) {
  if (const ModelWindowFactory& factory = Factories()[Index(model)]) return factory(parent);
  return std::make_unique<PlaceholderModelWindow>(model, parent);
}

PlaceholderModelWindow::PlaceholderModelWindow(Model model, QWidget* parent) : QDialog(parent), model_(model) {
  const AirModelName& info = ModelInfo(model);
  setObjectName(info.window);
  setWindowTitle(WindowTitle(model));
  auto* layout = new QVBoxLayout(this);
  auto* menuBar = new QMenuBar(this);
  layout->setMenuBar(menuBar);
  QMenu* file = menuBar->addMenu(QStringLiteral("&File"));
  const std::string key = info.key;
  auto add = [&](int index, const char* caption, QKeySequence shortcut, std::function<void()> action) {
    QAction* item = file->addAction(caption);
    item->setShortcut(shortcut);
    connect(item, &QAction::triggered, this, action);
    mnuFile_[index] = item;
  };
  add(0, "&Open...", QKeySequence(Qt::CTRL | Qt::Key_O), [key] {
    if (QuerySaveChanges(key) && OpenModelDataFile(key)) Air().CurrentModelState = 0;
  });
  add(20, "&Save", QKeySequence(Qt::CTRL | Qt::Key_S), [key] { SaveModelDataFile(key, 0); });
  add(30, "Save &As...", {}, [key] { SaveModelDataFile(key, 1); });
  file->addSeparator();
  add(80, "E&xit", QKeySequence(Qt::CTRL | Qt::Key_X), [this] { close(); });
  auto* note = new QLabel(QString::fromStdString(std::string(info.key) + " model: its inputs are not part of this build."),
                          this);
  note->setObjectName("placeholderNote");
  layout->addWidget(note);
  resize(520, 200);
  SetControlColors(this);
}

QAction* PlaceholderModelWindow::mnuFile(int index) const {
  auto it = mnuFile_.find(index);
  return it == mnuFile_.end() ? nullptr : it->second;
}

void PlaceholderModelWindow::closeEvent(QCloseEvent* event) {
  if (!QuerySaveChanges(ModelInfo(model_).key)) {
    event->ignore();
    return;
  }
  event->accept();
}

SelectEMs::SelectEMs(QWidget* parent) : QDialog(parent) {
  setObjectName("SelectEMs");
  setWindowTitle(QStringLiteral("Selection of Emission Models"));
  auto* layout = new QVBoxLayout(this);
  chemicalsOption = new QRadioButton(QStringLiteral("Soil/Water Emission Models for Chemicals"), this);
  landfillOption =
      new QRadioButton(QStringLiteral("Landfill Gas Eimission Models for Nonmethane Organic Compound"), this);
  chemicalsOption->setChecked(true);
  layout->addWidget(chemicalsOption);
  layout->addWidget(landfillOption);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  layout->addWidget(buttons);
  connect(buttons, &QDialogButtonBox::accepted, this, [this] {
    Air().ChemicalKind = landfillOption->isChecked() ? 2 : 1;
    accept();
  });
  connect(buttons, &QDialogButtonBox::rejected, this, [this] {
    Air().ChemicalKind = 0;
    reject();
  });
  SetControlColors(this);
}

}  // namespace air::ui
