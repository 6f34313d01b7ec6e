#include "phrea/ui/gwwindow.h"

#include <QAction>
#include <QApplication>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTabWidget>
#include <QTextDocument>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>
#include <vector>

#include "base/basic.h"
#include "frame/modelwindow/fit.h"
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
#include "phrea/ui/Notes.h"
#include "phrea/ui/datafiles.h"
#include "phrea/ui/inputForm_fields.h"
#include "phrea/ui/uistate.h"
#include "platform/arraystore.h"
#include "platform/dialogs.h"
#include "platform/datagrid.h"
#include "platform/flexgrid.h"
#include "platform/formbuilder.h"
#include "platform/help.h"
#include "platform/process.h"
#include "platform/msgbox.h"

namespace phrea::ui {

frame::ModelWindow::Options GroundwaterWindowOptions(int helpContextId) {
  frame::ModelWindow::Options options;
  options.state = {&State().DataState, nullptr};
  options.helpContextId = helpContextId;
  options.hint = GroundwaterWindow::kCalculateHint;
  options.runningText = " Computation Status:";
  options.keys.f7AnyModifier = true;
  options.loading = frame::LoadingCheck::None;
  options.closeLockedDuringRun = true;
  options.focusAfterShownRefusal = false;
  options.plotHoldsData = false;
  return options;
}

GroundwaterWindow::GroundwaterWindow(Options options, QWidget* parent) : frame::ModelWindow(std::move(options), parent) {}

void GroundwaterWindow::SetFilenamePanel(const std::string& text) {
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (top == this) continue;
    QWidget* panel = top->objectName() == "filenamePanel" ? top : top->findChild<QWidget*>("filenamePanel");
    if (!panel) continue;
    if (auto* label = qobject_cast<QLabel*>(panel)) label->setText(QString::fromStdString(text));
    else if (auto* group = qobject_cast<QGroupBox*>(panel)) group->setTitle(QString::fromStdString(text));
    return;
  }
}

int16_t GroundwaterWindow::StoredRangePoints(const std::string& range, double& constant) {
  double minimum = 0, maximum = 0, interval = 0;
  try {
    return ParseRange(range, minimum, maximum, interval, constant);
  } catch (const frame::RuntimeError&) {
    return 0;
  }
}

std::string GroundwaterWindow::LengthUnitText(int index) {
  switch (index) {
    case 10: return "ft";
    case 20: return "inch";
    case 30: return "m";
    case 40: return "cm";
    default: return "";
  }
}

std::string GroundwaterWindow::TimeUnitText(int index) {
  switch (index) {
    case 10: return "yr";
    case 20: return "day";
    case 30: return "hr";
    case 40: return "sec";
    default: return "";
  }
}

std::string GroundwaterWindow::UnitKey(const std::string& caption) { return frame::LCase(frame::ReplaceFirst("&", "", caption)); }

bool GroundwaterWindow::IgnoredFocusReason(QEvent* event) {
  const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
  return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
}

QWidget* GroundwaterWindow::ScrollingInputArea(QWidget* inputs) {
  QWidget* area = frame::ScrollingArea(this, inputs);
  area->setObjectName("InputScrollArea");
  return area;
}

// At least the design width of the suite's model windows (8532 twips).
void GroundwaterWindow::FitToScreen() { frame::FitToScreen(this, QSize(8532 / 15, 0)); }

namespace {
// QPlainTextEdit keeps the document margin above the first line only; once scrolled, the top line
// sits at the viewport's edge and the bottom margin shows the top of the next line. The padding
// therefore lies around the viewport instead, and the document has no margin.
class HeaderTextBox : public QPlainTextEdit {
 public:
  explicit HeaderTextBox(QWidget* parent) : QPlainTextEdit(parent) {
    constexpr int kLines = 2;
    constexpr int kPadding = 2;
    document()->setDocumentMargin(0);
    setViewportMargins(kPadding + 1, kPadding, kPadding, kPadding);
    // The text wraps at the box's width; at some widths the margins leave the wrapped lines a few
    // pixels wider than the view, and a horizontal bar would take the second line's room.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    setFixedHeight(kLines * fontMetrics().lineSpacing() + 2 * kPadding + 2 * frameWidth());
  }
};
}  // namespace

QPlainTextEdit* GroundwaterWindow::NewHeaderTextBox(QWidget* parent) { return new HeaderTextBox(parent); }

std::string GroundwaterWindow::PointBoxText(const std::string& range, bool printLayout) {
  if (frame::Trim(range).empty()) return {};
  double minimum = 0, maximum = 0, interval = 0, constant = 0;
  try {
    ParseRange(range, minimum, maximum, interval, constant);
  } catch (const frame::RuntimeError&) {
    return {};
  }
  const std::string shown = frame::FormatByMagnitude(constant);
  return printLayout ? frame::Str(frame::Val(shown)) : shown;
}

void GroundwaterWindow::ShowComputedAtHeading(QLabel* heading, bool monteCarlo) {
  heading->setText(monteCarlo ? "Monte Carlo Computed at" : "Computed at");
}

std::string GroundwaterWindow::ShownPoint(const std::string& range, const std::string& stored) {
  double minimum = 0, maximum = 0, interval = 0, constant = 0;
  try {
    ParseRange(range, minimum, maximum, interval, constant);
  } catch (const frame::RuntimeError&) {
    return frame::Trim(stored);
  }
  return PointBoxText(range);
}

bool GroundwaterWindow::CheckRangeFormat(const std::string& text, const std::string& name) {
  std::optional<std::string> message = frame::RangeFormatMessage(text, name);
  if (!message) return true;
  platform::MsgBox(*message, platform::vbExclamation + platform::vbOKOnly, "Input Error");
  return false;
}

bool GroundwaterWindow::AskResultsNotUpdated() {
  return platform::MsgBox("Input data has been changed. The results shown would be from a previous computation."
                          "In order to update the results please press calculate from the menu." +
                              std::string(frame::CR) + frame::CR + "Do you want to continue ?",
                          platform::vbYesNo + platform::vbQuestion + platform::vbDefaultButton2,
                          "Results Not Updated") == platform::vbYes;
}

std::string GroundwaterWindow::CountRangeMessage(const std::string& typed, double value, const std::string& subject) {
  return "'" + frame::Trim(typed) + "' is not a valid input value." + std::string(frame::CR) + frame::CR + subject +
         (value < 1 ? " must be greater than or equal to 1." : " must be between 1 and 32767.");
}

bool GroundwaterWindow::CheckRangeBox(const std::string& text, const std::string& caption) {
  if (!CheckRangeFormat(text, caption)) return false;
  const std::optional<std::string> overflow = RangeOverflowMessage(frame::Trim(caption), text);
  if (!overflow) return true;
  platform::MsgBox(*overflow, platform::vbOKOnly + platform::vbExclamation, kOverflowTitle);
  return false;
}

std::optional<int> GroundwaterWindow::CheckCountBox(const std::string& text, const std::string& caption, const std::string& subject) {
  const std::string typed = frame::Trim(text);
  if (!frame::IsNumeric(typed)) {
    platform::MsgBox(NotCorrectMessage(frame::Trim(caption), typed), platform::vbOKOnly + platform::vbExclamation,
                     kInvalidInputFormat);
    return std::nullopt;
  }
  double value = 0;
  try {
    value = frame::Val(typed);
  } catch (const frame::RuntimeError&) {
    value = typed[0] == '-' ? -1e300 : 1e300;  // beyond the double range: below or above every count
  }
  const long long n = value < 1 || value > 1e9 ? 0 : frame::RoundHalfEven(value);
  if (value < 1 || n < 1 || n > 32767) {
    platform::MsgBox(CountRangeMessage(typed, value, subject), platform::vbExclamation, "Improper input value");
    return std::nullopt;
  }
  return static_cast<int>(n);
}

void GroundwaterWindow::LeaveBoxGuarded(QLineEdit* box, const std::function<bool()>& leave) {
  bool accepted = false;
  if (!frame::GuardedStep(frame::SilentResume::Report, [&] { accepted = leave(); }))
    frame::SetMousePointer(frame::MousePointer::Default);
  else if (accepted)
    return;
  for (QWidget* parent = box->parentWidget(); parent; parent = parent->parentWidget())
    if (auto* tabs = qobject_cast<QTabWidget*>(parent))
      for (int page = 0; page < tabs->count(); ++page)
        if (tabs->widget(page)->isAncestorOf(box)) tabs->setCurrentIndex(page);
  QPointer<QLineEdit> kept(box);
  QTimer::singleShot(0, box, [kept] {
    if (kept && kept->isEnabled()) kept->setFocus(Qt::OtherFocusReason);
  });
}

bool GroundwaterWindow::CloseAfterSaveQuestion(const std::function<void()>& hold) {
  ProgramState& state = State();
  bool goOn = false;
  if (!frame::GuardedStep(frame::SilentResume::Report, [&] {
        hold();
        goOn = QuerySaveChanges(state, Windows().Tag);
      }))
    goOn = false;
  frame::SetMousePointer(frame::MousePointer::Default);
  if (goOn) state.DataState = 0;
  return goOn;
}

void GroundwaterWindow::ShowCellsOnOneLine(platform::DataGrid* grid) {
  grid->setWordWrap(false);
  grid->setTextElideMode(Qt::ElideNone);
}

void GroundwaterWindow::ShowGridFocus(platform::DataGrid* grid, QGroupBox* panel) {
  static const char* const kIdle = "QGroupBox { color: rgb(0,0,0); border: 2px inset gray; }";
  static const char* const kFocused = "QGroupBox { color: rgb(0,0,255); border: 2px outset gray; }";
  panel->setStyleSheet(kIdle);
  QObject::connect(grid, &platform::DataGrid::GotFocus, panel, [panel] { panel->setStyleSheet(kFocused); });
  QObject::connect(grid, &platform::DataGrid::LostFocus, panel, [panel] { panel->setStyleSheet(kIdle); });
}

void GroundwaterWindow::SplitResultColumns(platform::FlexGrid* grid) {
  grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
}

QString GroundwaterWindow::MonteCarloIndicatorHint(const QString& indicator) {
  return indicator == "Monte Carlo"
             ? " Atleast one of the variables is using values from the Monte Carlo simulation."
             : " No variable is using values from the Monte Carlo simulation. Click to run Monte Carlo simulation.";
}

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
  // The reporter puts the mouse pointer back.
  auto guarded = [](const std::function<void()>& step) { return frame::GuardedStep(frame::SilentResume::Leave, step); };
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
      SetFilenamePanel((index == 30 ? " Filename: " : "Filename: ") + state.ModelData.DataFilePath);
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

void GroundwaterWindow::HelpClick() {
  const std::string folder = platform::CurrentFolder();
  platform::ChangeFolder(frame::App().SuiteFolder);
  SetHelpContext(*this, State().ModelData);
  platform::ShowHelp(HelpContextId());
  platform::ChangeFolder(folder);
}

void GroundwaterWindow::SetMonteCarloIndicator(const std::string& caption) {
  MonteCarloElastic->setText(QString::fromStdString(caption));
}

QWidget* GroundwaterWindow::BuildHeadingRow(QWidget* parent,
                                            const std::function<void(QWidget* area, QVBoxLayout* kinds)>& addKinds) {
  auto* header = new QWidget(parent);
  auto* row = new QHBoxLayout(header);
  row->setContentsMargins(0, 2, 0, 2);
  auto* vsElastic1 = new QWidget(header);
  vsElastic1->setObjectName("vsElastic1");
  auto* kinds = new QVBoxLayout(vsElastic1);
  kinds->setContentsMargins(0, 0, 0, 0);
  addKinds(vsElastic1, kinds);
  row->addWidget(vsElastic1);
  auto* texts = new QVBoxLayout;
  for (int k = 0; k < 3; ++k) {
    const auto [label, box] = AddHeaderLine(header, texts, k);
    label->installEventFilter(this);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  }
  row->addLayout(texts, 1);
  return header;
}

void GroundwaterWindow::HeaderLabelClick(int which) {
  QPlainTextEdit* box = headerLines_[static_cast<size_t>(which)].box;
  box->setFocus(Qt::MouseFocusReason);
  const std::string before = box->toPlainText().toStdString();
  WindowState& w = Windows();
  w.NotesText = before;
  w.NotesCaption = which == 0 ? "TITLE" : which == 1 ? "AUTHOR" : "COMMENTS";
  Notes notes(this);
  notes.exec();
  if (!w.NotesText.empty() && w.NotesText != before) {
    box->setPlainText(QString::fromStdString(w.NotesText));
    if (State().DataState == 0) State().DataState = 2;
  }
}

namespace {

// A text box's text, whole. A line as long as a page of text is shown unwrapped: wrapping lays a
// line out again for every break, which grows as the square of its length.
void ShowWholeText(QPlainTextEdit* box, const std::string& text) {
  constexpr size_t kLongestWrappedLine = 4096;
  size_t longest = 0;
  for (size_t begin = 0; begin < text.size();) {
    const size_t end = std::min(text.find('\n', begin), text.size());
    longest = std::max(longest, end - begin);
    begin = end + 1;
  }
  box->setLineWrapMode(longest > kLongestWrappedLine ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
  box->setPlainText(QString::fromStdString(text));
}

}  // namespace

void GroundwaterWindow::ShowModelHeading(ModelData& m) {
  if (frame::Trim(m.ModelName).empty()) m.ModelName = "Not Defined";
  modelE_->setText(QString::fromStdString(frame::Trim(m.ModelName)));
  SetWindowCaptionFromPath();
  SetFilenamePanel(m.DataFilePath.empty() ? " Filename: " : " Filename: " + m.DataFilePath);
  if (aquiferE_) aquiferE_->setText(QString::fromStdString("Aquifer: " + frame::Trim(m.AquiferKind)));
  if (contaminantE_) contaminantE_->setText(QString::fromStdString("Contaminant: " + frame::Trim(m.SourceKind)));
  ShowWholeText(TitleTB(), frame::Trim(m.Title));
  ShowWholeText(AuthorTB(), frame::Trim(m.Author));
  ShowWholeText(CommentsTB(), frame::Trim(m.Comments));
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
  if (monteCarloPlot_)
    WriteMonteCarloPlot(file);
  else
    WriteResultsPlot(file);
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
