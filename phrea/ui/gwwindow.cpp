#include "phrea/ui/gwwindow.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "base/basic.h"
#include "base/runtime_error.h"
#include "base/textfile.h"
#include "frame/modelwindow/inputrows.h"
#include "frame/modelwindow/messages.h"
#include "frame/state.h"
#include "frame/montecarlo_workingset.h"
#include "phrea/core/drivers/calculation.h"
#include "phrea/core/drivers/driver_state.h"
#include "phrea/core/timevarying/timevarying.h"
#include "phrea/core/unsat/unsat.h"
#include "phrea/core/validation.h"
#include "frame/error_reporter.h"
#include "phrea/ui/datafiles.h"
#include "phrea/ui/inputForm_fields.h"
#include "phrea/ui/saturated_shared.h"
#include "phrea/ui/uistate.h"
#include "platform/arraystore.h"
#include "platform/dialogs.h"
#include "platform/formbuilder.h"

namespace phrea::ui {

frame::ModelWindow::Options GroundwaterWindowOptions(int helpContextId) {
  frame::ModelWindow::Options options;
  options.state = {&State().DataState, nullptr};
  options.helpContextId = helpContextId;
  options.hint = kCalculateHint;
  options.runningText = " Computation Status:";
  options.keys.f7AnyModifier = true;
  options.loading = frame::LoadingCheck::None;
  options.closeLockedDuringRun = true;
  options.focusAfterShownRefusal = false;
  options.plotHoldsData = false;
  return options;
}

GroundwaterWindow::GroundwaterWindow(Options options, QWidget* parent) : frame::ModelWindow(std::move(options), parent) {}

void GroundwaterWindow::AddUnitItems(QMenu* menu, int id, const std::vector<const char*>& captions, bool separated,
                                     const std::function<void(int)>& click) {
  const int indexes[] = {10, 20, 30, 40};
  for (size_t k = 0; k < captions.size() && k < 4; ++k) {
    if (indexes[k] == 30 && separated) Menu(id)[25] = menu->addSeparator();
    frame::AddCommandCheckItem(menu, Menu(id), indexes[k], captions[k], click);
  }
}

void GroundwaterWindow::BuildModelMenus(QMenuBar* bar, bool viewKeys) {
  QMenu* file = frame::AddBarMenu(bar, "&File", Menu(kBar), 10);
  frame::AddMenuItems(file, Menu(kFile),
                      {{10, "&New", {}, false},
                       {20, "&Open...", QKeySequence("Ctrl+O")},
                       {25, "-"},
                       {30, "&Save", QKeySequence("Ctrl+S")},
                       {40, "Save &As..."},
                       {42, "-"},
                       {45, "&Close"},
                       {48, "-"},
                       {50, "&Print", QKeySequence("Ctrl+P")},
                       {60, "P&rinter Setup"},
                       {65, "-"},
                       {70, "E&xit", QKeySequence("Ctrl+X")}},
                      [this](int i) { MenuFileClick(i); });
  Menu(kBar)[20] = frame::AddBarCommand(bar, "&Calculate!", [this] { Calculate(); });
  QMenu* results = frame::AddBarMenu(bar, "&Results", Menu(kBar), 30);
  // The unsaturated windows' Results menu has no separator.
  frame::AddMenuItems(results, Menu(kResults),
                      viewKeys ? std::vector<frame::MenuItem>{{10, "&Graph"}, {15, "-"}, {20, "&View"}}
                               : std::vector<frame::MenuItem>{{10, "&Graph"}, {20, "&View"}},
                      [this](int i) { MenuResultsClick(i); });

  QMenu* units = frame::AddBarMenu(bar, "&Units", Menu(kBar), 35);
  AddUnitItems(units->addMenu("&Length"), kLength, {"&Feet", "&Inches", "&Meters", "&Centimeters"}, true,
               [this](int i) { MenuLengthClick(i); });
  AddUnitItems(units->addMenu("&Time"), kTime, {"&Years", "&Days", "&Hours", "&Seconds"}, false,
               [this](int i) { MenuTimeClick(i); });
  AddUnitItems(units->addMenu("&Concentration"), kConc, {"mg/l", "ug/l", "ppm", "ppb"}, true,
               [this](int i) { MenuConcClick(i); });
  menuLength(20)->setChecked(true);
  menuTime(30)->setChecked(true);

  QMenu* monte = frame::AddBarMenu(bar, "&Monte Carlo", Menu(kBar), 40);
  auto monteClick = [this](int i) { MenuMonteCarloClick(i); };
  if (viewKeys) {
    frame::AddMenuItems(monte, Menu(kMonteCarlo),
                        {{10, "&Generate...", QKeySequence(Qt::Key_F2)},
                         {15, "-", {}, false},
                         {20, "G&raph", QKeySequence("Shift+F2"), false},
                         {30, "&View", QKeySequence("Ctrl+F2"), false}},
                        monteClick);
  } else {
    frame::AddMenuItems(monte, Menu(kMonteCarlo),
                        {{10, "&Generate...", QKeySequence(Qt::Key_F2)}, {20, "&Graph", {}, false}, {30, "&View", {}, false}},
                        monteClick);
  }
  Menu(kBar)[50] = frame::AddBarCommand(bar, "&Help", [this] { HelpClick(); });
}

void GroundwaterWindow::AddStatusLine(QVBoxLayout* outer, QWidget* inputs, const char* modeCaption,
                                      const std::vector<int>& saveItems, const std::vector<int>& lockedBar) {
  if (modeCaption) {
    MonteCarloElastic->setText(modeCaption);
    MonteCarloElastic->setMinimumWidth(110);
  }
  MonteCarloElastic->setMouseTracking(true);
  MonteCarloElastic->installEventFilter(this);
  outer->addLayout(StatusLine(true));
  std::vector<QAction*> save, locked;
  for (int index : saveItems) save.push_back(menuFile(index));
  for (int index : lockedBar) locked.push_back(mnuFile(index));
  SetSaveItems(save);
  LockDuringRun({inputs}, locked);
}

void GroundwaterWindow::ShowHintsOf(platform::Form* form) {
  connect(form, &platform::Form::Hint, this, [this](const QString& hint) {
    if (!hint.isEmpty()) HelpPanel->setText(hint);
  });
}

void GroundwaterWindow::FileCommand(int index) {
  ProgramState& state = State();
  auto guarded = [](const std::function<void()>& step) {
    try {
      step();
      return true;
    } catch (...) {
      frame::SetMousePointer(frame::MousePointer::Default);
      return frame::ReportError(frame::CurrentError()) == frame::kResume;
    }
  };
  switch (index) {
    case 20:
      OpenModelFile(FileChooser());
      break;
    case 30:
    case 40: {
      const std::string mode = index == 30 ? "Save" : "Save As";
      // What the grids show is part of what is saved.
      if (!guarded([&] { HoldShownModel(); })) break;
      bool written = false;
      if (!guarded([&] { written = SaveDataFile(State(), Windows().Tag, mode, State().ModelData.ModelName); })) break;
      SetFilenamePanel(this, (index == 30 ? " Filename: " : "Filename: ") + state.ModelData.DataFilePath);
      SetWindowCaptionFromPath();
      if (written) state.DataState = 0;
      break;
    }
    case 45: {
      bool goOn = false;
      if (!guarded([&] { goOn = QuerySaveChanges(state, Windows().Tag); }) || !goOn) break;
      if (!guarded([&] {
            ResetModel(state, "Partial");
            NewModelShown();
          }))
        break;
      state.ModelLoaded = true;
      state.DataState = 0;
      menuFile(30)->setEnabled(false);
      menuFile(40)->setEnabled(false);
      break;
    }
    case 50:
      guarded([&] { PrintCommand(); });
      break;
    case 60:
      // The printer dialog returns the focus to the window itself; no keystroke follows it.
      guarded([] { platform::Dialogs().PrinterSetup(); });
      break;
    case 70:
      close();
      break;
    default:
      break;
  }
  frame::SetMousePointer(frame::MousePointer::Default);
}

GroundwaterWindow::HeaderLine GroundwaterWindow::AddHeaderLine(QWidget* header, QVBoxLayout* texts, int k) {
  const char* names[3][3] = {{"TitleE", "TitleTB", "TITLE:"}, {"authorE", "AuthorTB", "AUTHOR:"},
                             {"CommentsE", "CommentsTB", "COMMENT:"}};
  auto* line = new QHBoxLayout;
  auto* label = new QLabel(names[k][2], header);
  label->setObjectName(names[k][0]);
  label->setMinimumWidth(80);
  label->setStyleSheet("color: rgb(0,0,255);");
  QPlainTextEdit* box = NewHeaderTextBox(header);
  box->setObjectName(names[k][1]);
  box->setTabChangesFocus(true);
  box->installEventFilter(this);
  frame::OnUserEdit(box, this, [] {
    if (State().DataState == 0) State().DataState = 2;
  });
  line->addWidget(label);
  line->addWidget(box, 1);
  texts->addLayout(line);
  headerLines_[static_cast<size_t>(k)] = {label, box};
  return {label, box};
}

void GroundwaterWindow::ShowModelHeading(ModelData& m) {
  if (frame::Trim(m.ModelName).empty()) m.ModelName = "Not Defined";
  modelE_->setText(QString::fromStdString(frame::Trim(m.ModelName)));
  SetWindowCaptionFromPath();
  SetFilenamePanel(this, m.DataFilePath.empty() ? " Filename: " : " Filename: " + m.DataFilePath);
  if (aquiferE_) aquiferE_->setText(QString::fromStdString("Aquifer: " + frame::Trim(m.AquiferKind)));
  if (contaminantE_) contaminantE_->setText(QString::fromStdString("Contaminant: " + frame::Trim(m.SourceKind)));
  TitleTB()->setPlainText(QString::fromStdString(frame::Trim(m.Title)));
  AuthorTB()->setPlainText(QString::fromStdString(frame::Trim(m.Author)));
  CommentsTB()->setPlainText(QString::fromStdString(frame::Trim(m.Comments)));
  for (int index : {10, 20, 30, 40}) {
    if (UnitKey(menuTime(index)->text().toStdString()) == UnitKey(m.TimeUnit)) MenuTimeClick(index);
    if (UnitKey(menuLength(index)->text().toStdString()) == UnitKey(m.LengthUnit)) MenuLengthClick(index);
  }
}

void GroundwaterWindow::HoldModelHeading(ModelData& m) const {
  m.ModelName = modelE_->text().toStdString();
  if (aquiferE_) m.AquiferKind = frame::TextAfter(aquiferE_->text().toStdString(), ":");
  if (contaminantE_) m.SourceKind = frame::TextAfter(contaminantE_->text().toStdString(), ":");
  m.Title = frame::Trim(TitleTB()->toPlainText().toStdString());
  m.Author = AuthorLine(AuthorTB()->toPlainText().toStdString());
  m.Comments = frame::Trim(CommentsTB()->toPlainText().toStdString());
  for (int index : {10, 20, 30, 40}) {
    if (menuLength(index)->isChecked()) m.LengthUnit = menuLength(index)->text().toStdString();
    if (menuTime(index)->isChecked()) m.TimeUnit = menuTime(index)->text().toStdString();
  }
}

bool GroundwaterWindow::OpenModelFile(int chooser, const std::string& requiredModel) {
  return Open([&] { return OpenDataFile(State(), Windows().Tag, chooser, State().ModelData.ModelName, requiredModel); });
}

void GroundwaterWindow::ShowResultsPlot(const std::string& viewer) {
  monteCarloPlot_ = false;
  ShowPlot(viewer);
}

void GroundwaterWindow::ShowMonteCarloPlot(const std::string& viewer) {
  if (State().ModelData.ResultKind != "Monte Carlo") {
    frame::ShowNoMonteCarloOutput();
  } else if (frame::GuardedStep(frame::SilentResume::Report, [this] { HoldShownModel(); })) {
    monteCarloPlot_ = true;
    ShowPlot(viewer);
  }
  frame::SetMousePointer(frame::MousePointer::Default);
}

void GroundwaterWindow::WritePlot(frame::TextFileWriter& file, const std::string&) {
  if (monteCarloPlot_) {
    WriteMonteCarloPlot(file);
    return;
  }
  // The drivers' writer writes beside the plot file; its bytes become the plot file's.
  const std::string part = PlotPath() + ".part";
  WriteResultsPlot(part);
  file.Write(frame::ReadFileBytes(part));
  std::remove(part.c_str());
}

std::string GroundwaterWindow::PlotPath() const {
  return PlotFilePath(frame::Trim(frame::App().TemporaryDataPath), frame::App().GroundWaterDataPath);
}

bool GroundwaterWindow::OpenAllowed() { return QuerySaveChanges(State(), Windows().Tag); }

namespace {

// Everything a read replaces: the model, the results of every kind, the Monte Carlo working set
// and the grids' stores.
std::function<void()> KeepProgramModel() {
  struct Kept {
    ProgramState state = State();
    DriverState drivers = Drivers();
    UnsatState unsat = Unsat();
    timevarying::TimeVaryingArrays timeVarying = timevarying::Results();
    frame::MonteCarloWorkingSet monteCarlo = frame::MonteCarlo();
    platform::ArrayStore source = SourceTDBData(), chainSource = MCSourceTDBData(), chemicals = ChemicalTDBData();
  };
  auto kept = std::make_shared<Kept>();
  return [kept] {
    State() = kept->state;
    Drivers() = kept->drivers;
    Unsat() = kept->unsat;
    timevarying::Results() = kept->timeVarying;
    frame::MonteCarlo() = kept->monteCarlo;
    SourceTDBData() = kept->source;
    MCSourceTDBData() = kept->chainSource;
    ChemicalTDBData() = kept->chemicals;
  };
}

}  // namespace

// The model as the window shows it is the model with the boxes held; the model itself stays as it
// is until a file is read (an edit not yet held stays an edit).
std::function<void()> GroundwaterWindow::KeepModel() {
  const std::function<void()> model = KeepProgramModel();
  HoldShownModel();
  const std::function<void()> shown = KeepProgramModel();
  model();
  return [this, model, shown] {
    shown();
    frame::GuardedStep(frame::SilentResume::Leave, [this] { ShowData(); });
    model();
  };
}

std::optional<frame::InputRefusal> GroundwaterWindow::OpenRefusal() { return UnshowableSaturatedValue(State()); }

std::optional<frame::InputRefusal> FirstNumberBeyondRange(const WindowBoxes& boxes) {
  for (const auto& [index, box] : boxes) {
    if (!box.Shown) continue;
    try {
      if (auto refusal = RangeNumberOverflow(boxes, {index})) return refusal;
    } catch (const frame::RuntimeError&) {
      // A text that is no number shows as it stands; Calculate! refuses it.
    }
  }
  return std::nullopt;
}

std::optional<frame::InputRefusal> UnshowableSaturatedValue(const ProgramState& state) {
  const ModelData& m = state.ModelData;
  const int d = ModelDimension(m.ModelName);
  if (d == 0) return std::nullopt;
  const std::vector<int> ranges = RangeBoxes(d);  // shown as typed
  WindowBoxes boxes;
  for (const auto& [index, text] : SaturatedInputsOf(state).Boxes) {
    if (std::find(ranges.begin(), ranges.end(), index) != ranges.end()) continue;
    boxes[index] = {text, SaturatedCaption(m, state.IsMultiChemical, d, index),
                    SaturatedBoxShown(m, state.IsMultiChemical, d, index)};
  }
  return FirstNumberBeyondRange(boxes);
}

}  // namespace phrea::ui
