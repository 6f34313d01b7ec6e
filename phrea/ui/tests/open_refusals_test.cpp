// File > Open of the five kinds of groundwater window, with the real sections, refusing a file the
// window cannot take: another family's model, a damaged Model line, a negative grid count, a count
// beyond 16 bits. Each is refused with its message, and the window keeps its model, its edit, its
// title and its save state; the refused file is not written.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/textfile.h"
#include "frame/state.h"
#include "phrea/core/drivers/driver_state.h"
#include "phrea/core/drivers/sections.h"
#include "phrea/core/montecarlo/montecarlo.h"
#include "phrea/core/timevarying/timevarying.h"
#include "phrea/core/unsat/unsat.h"
#include "phrea/ui/MCInputForm.h"
#include "phrea/ui/MCUnsatForm.h"
#include "phrea/ui/Main.h"
#include "phrea/ui/datafiles.h"
#include "phrea/ui/inputForm.h"
#include "phrea/ui/tedisform.h"
#include "phrea/ui/uistate.h"
#include "phrea/ui/unsatForm.h"
#include "phrea/ui/tests/new_model_window.h"
#include "platform/datagrid.h"
#include "platform/library.h"
#include "platform/testing/modal.h"
#include "platform/testing/scripted.h"

namespace phrea::ui {
namespace {

const std::string kSamples = ORVANE_SOURCE_DIR "/samples/phrea/";
const std::string kLegacy = ORVANE_SOURCE_DIR "/phrea/core/tests/fixtures/legacy2d.dat";  // the older layout

// A kind of window on a new model: its range box, its File menu and the items of Open and Save As.
struct Window {
  const char* name;
  const char* file;
  std::function<std::unique_ptr<frame::ModelWindow>()> open;
  std::function<QLineEdit*(frame::ModelWindow&)> rangeBox;
  std::function<void(frame::ModelWindow&, int)> fileMenu;
  int openItem, saveItem, saveAsItem;
};

using testing::NewModelWindow;

template <typename Form>
Form& As(frame::ModelWindow& w) {
  return static_cast<Form&>(w);
}

const Window& Of(const std::string& name) {
  static const std::vector<Window> windows = {
      {"saturated", "model.one", NewModelWindow<inputForm>("One Dimensional", "Semi-Infinite", "Dirichlet", false),
       [](frame::ModelWindow& w) { return As<inputForm>(w).Text(1, 3); },
       [](frame::ModelWindow& w, int i) { As<inputForm>(w).MenuFileClick(i); }, 20, 30, 40},
      {"chain", "model.mc1", NewModelWindow<MCInputForm>("One Dimensional", "Semi-Infinite", "Dirichlet", true),
       [](frame::ModelWindow& w) { return As<MCInputForm>(w).Text(1, 3); },
       [](frame::ModelWindow& w, int i) { As<MCInputForm>(w).MenuFileClick(i); }, 20, 30, 40},
      {"unsaturated", "model.u1d", NewModelWindow<unsatForm>("Unsaturated One Dimensional", "Infinite", "Dirichlet", false),
       [](frame::ModelWindow& w) { return As<UnsatWindow>(w).Text1(3); },
       [](frame::ModelWindow& w, int i) { As<UnsatWindow>(w).MenuFileClick(i); }, 20, 30, 40},
      {"unsaturated chain", "model.mcu",
       NewModelWindow<MCUnsatForm>("Unsaturated One Dimensional", "Infinite", "Dirichlet", true),
       [](frame::ModelWindow& w) { return As<UnsatWindow>(w).Text1(3); },
       [](frame::ModelWindow& w, int i) { As<UnsatWindow>(w).MenuFileClick(i); }, 20, 30, 40},
      {"time-varying", "model.var", NewModelWindow<tedisform>("Time Varying", "Linear", "Point (instantaneous)", false),
       [](frame::ModelWindow& w) { return As<tedisform>(w).Text2(0); },
       [](frame::ModelWindow& w, int i) { As<tedisform>(w).MenuFileClick(i); }, 10, 20, 30},
  };
  for (const Window& w : windows)
    if (w.name == name) return w;
  throw std::logic_error("no window " + name);
}

std::string Replaced(const std::string& path, const std::string& from, const std::string& to) {
  std::string bytes = frame::ReadFileBytes(path);
  const size_t at = bytes.find(from);
  if (at == std::string::npos) throw std::logic_error(path + " holds no " + from);
  return bytes.replace(at, from.size(), to);
}

// The grid stores of the windows: the inflow rows, the chain's source rows and its chemicals.
std::vector<std::vector<std::string>> GridCells() {
  std::vector<std::vector<std::string>> cells;
  for (const platform::ArrayStore* store : {&SourceTDBData(), &MCSourceTDBData(), &ChemicalTDBData()}) {
    std::vector<std::string> rows;
    for (int r = store->RowLow(); r <= store->RowHigh(); ++r)
      for (int c = store->ColLow(); c <= store->ColHigh(); ++c) rows.push_back(store->Get(r, c));
    cells.push_back(rows);
  }
  return cells;
}

// An edit of the first row's last cell of every grid that has one, not yet held.
void EditGridRows() {
  for (platform::ArrayStore* store : {&SourceTDBData(), &MCSourceTDBData(), &ChemicalTDBData()})
    if (store->RowCount() > 0 && store->ColCount() > 0) store->Set(store->RowLow(), store->ColHigh(), "99");
}

class OpenRefusals : public ::testing::Test {
 public:
  std::string Temp(const std::string& name) const {
    return QDir(temp_.path()).filePath(QString::fromStdString(name)).toStdString();
  }
  std::string Write(const std::string& name, const std::string& bytes) const {
    frame::WriteFileAtomically(Temp(name), bytes);
    return Temp(name);
  }

 protected:
  void SetUp() override {
    ASSERT_TRUE(temp_.isValid());
    platform::SetLibraryFolder(ORVANE_SUITE_DIR "/lib");
    State() = ProgramState{};
    Drivers() = DriverState{};
    Windows() = WindowState{};
    frame::App().TemporaryDataPath = Temp("");
    frame::App().GroundWaterDataPath = Temp("");
    RegisterDriverSections();
    RegisterUnsaturatedSections();
    timevarying::RegisterTimeVaryingSections();
    montecarlo::InstallMonteCarloSupport(State());
  }
  void TearDown() override { EXPECT_EQ(messages_.PendingAnswers(), 0); }

  platform::testing::ScriptedMessages messages_;
  platform::testing::ScriptedDialogs dialogs_;
  QTemporaryDir temp_;
};

TEST_F(OpenRefusals, AFileTheWindowCannotTakeIsRefusedAndTheWindowKeepsItsModel) {
  const struct {
    const char* window;
    std::function<std::string(OpenRefusals&)> file;
    const char* title;
    std::string prompt;  // the message after the file's path
  } cases[] = {
      {"saturated", [](OpenRefusals&) { return kSamples + "lagoon.u1d"; }, "Improper File Name",
       " holds an Unsaturated One Dimensional model.\r\rPlease open a One, Two or Three Dimensional data file."},
      {"unsaturated", [](OpenRefusals&) { return kSamples + "tce1d.one"; }, "Improper File Name",
       " holds a One Dimensional model.\r\rPlease open an Unsaturated One Dimensional data file."},
      {"unsaturated chain", [](OpenRefusals&) { return kSamples + "lagoon.u1d"; }, "Improper File Name",
       " holds an Unsaturated One Dimensional model.\r\rPlease open an Unsaturated One Dimensional decay chain data "
       "file."},
      {"chain", [](OpenRefusals&) { return kSamples + "tce1d.one"; }, "Improper File Name",
       " holds a One Dimensional model.\r\rPlease open a One, Two or Three Dimensional decay chain data file."},
      {"time-varying", [](OpenRefusals&) { return kSamples + "tankfarm3d.tri"; }, "Improper File Name",
       " holds a Three Dimensional model.\r\rPlease open a Time Varying data file."},
      // A Model line that names no kind: the file is refused, not opened as an empty model.
      {"saturated",
       [](OpenRefusals& t) {
         return t.Write("noname.one", Replaced(kSamples + "tce1d.one", "Model: One Dimensional\r\n", ""));
       },
       "Improper File Name",
       " is not in one of the recognized formats. \r\rline 13: \"Model:\" expected.\r\r Please open another file."},
      // A value line lost: the values below it are not read into the inputs above them.
      {"saturated",
       [](OpenRefusals& t) { return t.Write("lost.one", Replaced(kSamples + "tce1d.one", "Velocity: 0.1\r\n", "")); },
       "Improper File Name",
       " is not in one of the recognized formats. \r\rline 29: \"Velocity:\" expected.\r\r Please open another file."},
      {"saturated",
       [](OpenRefusals& t) {
         return t.Write("comma.one", Replaced(kSamples + "tce1d.one", "Model: One Dimensional", "Model: One,Dimensional"));
       },
       "Improper File Name", " is not in one of the recognized formats. \r\r Please open another file."},
      {"unsaturated",
       [](OpenRefusals& t) {
         return t.Write("caret.u1d", Replaced(kSamples + "lagoon.u1d", "Model: Unsaturated One Dimensional",
                                              "Model: Un^saturated One Dimensional"));
       },
       "Improper File Name", " is not in one of the recognized formats. \r\r Please open another file."},
      // A grid count below zero, and a row count beyond 16 bits.
      {"time-varying",
       [](OpenRefusals& t) {
         const std::string saved = t.Temp("saved.var");
         return t.Write("negative.var", Replaced(saved, "Number of y terms:  0", "Number of y terms: -3"));
       },
       "Improper File Name", " is not in one of the recognized formats. \r\r Please open another file."},
      {"saturated",
       [](OpenRefusals& t) {
         return t.Write("rows.one", Replaced(kSamples + "tce1d.one", "Superposition Index: 1", "Superposition Index: 40000"));
       },
       "Improper File Name",
       " is not in one of the recognized formats. \r\rline 35: Superposition Index = 40000 is more than the program "
       "can hold.\r\r Please open another file."},
      // A file of the older layout whose aquifer or contaminant line names no kind of its model.
      {"saturated",
       [](OpenRefusals& t) {
         return t.Write("aquifer.two", Replaced(kLegacy, "Aquifer: Infinite", "Aquifer: 3.4028236E+38"));
       },
       "Improper File Name",
       " is not in one of the recognized formats. \r\rline 2: Aquifer = 3.4028236E+38 is not a kind of the Two "
       "Dimensional model.\r\r Please open another file."},
      {"saturated",
       [](OpenRefusals& t) {
         return t.Write("source.two", Replaced(kLegacy, "Contaminant: Continuous / Point", "Contaminant: 3.4028236E+38"));
       },
       "Improper File Name",
       " is not in one of the recognized formats. \r\rline 3: Contaminant = 3.4028236E+38 is not a kind of the Two "
       "Dimensional model.\r\r Please open another file."},
      // A value that reads but that no box can show: refused naming its input.
      {"saturated",
       [](OpenRefusals& t) { return t.Write("v.one", Replaced(kSamples + "tce1d.one", "Velocity: 0.1", "Velocity: 1e999")); },
       "Overflow",
       "\rThe input data give for Ground Water Darcy Velocity (V) = 1e999 holds a number beyond the range of numbers "
       "the program computes with.\r\rPlease give a proper input value."},
      {"saturated",
       [](OpenRefusals& t) {
         return t.Write("r.one", Replaced(kSamples + "tce1d.one", "Retardation Coefficient (R): 1.5",
                                          "Retardation Coefficient (R): 1e999"));
       },
       "Overflow", "\rThe input data give for Retardation Coefficient (R) = 1e999"},
      {"saturated",
       [](OpenRefusals& t) { return t.Write("h.one", Replaced(kSamples + "tce1d.one", "HalfLife: 1000", "HalfLife: 1E+999")); },
       "Overflow", "\rThe input data give for Contaminant Half-Life = 1E+999"},
      {"chain",
       [](OpenRefusals& t) {
         return t.Write("v.mc1", Replaced(kSamples + "tcedce1d.mc1", "Velocity: 0.1", "Velocity: 1e999"));
       },
       "Overflow", "\rThe input data give for Ground Water Darcy Velocity (V) = 1e999"},
      {"unsaturated",
       [](OpenRefusals& t) {
         return t.Write("q.u1d", Replaced(kSamples + "lagoon.u1d", "Steady-State Percolation Rate: 0.004",
                                          "Steady-State Percolation Rate: 1e999"));
       },
       "Overflow", "\rThe input data give for Steady-State Percolation Rate (Q) = 1e999"},
      {"unsaturated chain",
       [](OpenRefusals& t) {
         return t.Write("q.mcu", Replaced(kSamples + "lagoon.mcu", "Steady-State Percolation Rate: 0.004",
                                          "Steady-State Percolation Rate: 1e999"));
       },
       "Overflow", "\rThe input data give for Steady-State Percolation Rate (Q) = 1e999"},
  };
  for (const auto& c : cases) {
    const Window& kind = Of(c.window);
    State() = ProgramState{};
    auto w = kind.open();
    w->show();
    QLineEdit* box = kind.rangeBox(*w);
    box->setText("0:100:10");
    const std::string saved = Temp(std::string("saved") + std::string(kind.file).substr(5));
    QFile::remove(QString::fromStdString(saved));
    dialogs_.ChooseFile(saved);
    kind.fileMenu(*w, kind.saveAsItem);
    ASSERT_TRUE(messages_.Boxes().empty()) << messages_.Last().prompt;
    const std::string path = c.file(*this);
    SCOPED_TRACE(std::string(c.window) + " " + path);
    const std::string bytes = frame::ReadFileBytes(path);
    const ModelData before = State().ModelData;
    const std::vector<SuperpositionStep> tableBefore = State().SuperpositionTable;
    const int chemicalsBefore = State().ChemicalCount;
    const QString title = w->windowTitle();
    box->setText("0:90:10");  // an edit not yet held
    EditGridRows();
    const auto gridsBefore = GridCells();
    if (std::string(c.window) != "time-varying") {  // the time-varying window has no grid
      bool edited = false;
      for (const auto& cells : gridsBefore) edited = edited || std::find(cells.begin(), cells.end(), "99") != cells.end();
      EXPECT_TRUE(edited);
    }
    State().DataState = 0;
    messages_.Answer(platform::vbOK);
    dialogs_.ChooseFile(path);
    kind.fileMenu(*w, kind.openItem);
    ASSERT_EQ(messages_.Boxes().size(), 1u) << messages_.Last().prompt;
    EXPECT_EQ(messages_.Last().title, c.title);
    // A message after the path, or one naming the input (its text from a line break on).
    if (c.prompt.rfind("\r", 0) == 0) {
      EXPECT_EQ(messages_.Last().prompt.rfind(c.prompt.substr(1), 0), 0u) << messages_.Last().prompt;
    } else if (!c.prompt.empty()) {
      EXPECT_EQ(messages_.Last().prompt, path + c.prompt);
    }
    EXPECT_EQ(box->text().toStdString(), "0:90:10");
    EXPECT_EQ(GridCells(), gridsBefore);
    EXPECT_EQ(State().ModelData, before);
    EXPECT_EQ(State().SuperpositionTable, tableBefore);
    EXPECT_EQ(State().ChemicalCount, chemicalsBefore);
    EXPECT_EQ(w->windowTitle(), title);
    EXPECT_EQ(State().DataState, 0);
    // Save writes the window's own file, never the refused one.
    messages_.Clear();
    kind.fileMenu(*w, kind.saveItem);
    EXPECT_TRUE(messages_.Boxes().empty()) << messages_.Last().prompt;
    EXPECT_EQ(frame::ReadFileBytes(path), bytes);
    EXPECT_EQ(State().ModelData.DataFilePath, saved);
    messages_.Clear();
    w->hide();
  }
}

// The sample with its line `line` (1-based) replaced by text.
std::string WithLine(const std::string& path, int line, const std::string& text) {
  std::string bytes = frame::ReadFileBytes(path);
  size_t begin = 0;
  for (int k = 1; k < line; ++k) begin = bytes.find("\r\n", begin) + 2;
  return bytes.replace(begin, bytes.find("\r\n", begin) - begin, text);
}

// A file that reads but holds a cell beyond the range the program computes with: Open takes it as
// it stands, Calculate! refuses naming the cell, and Save writes the file back byte for byte (a
// stored point the range cannot give and the result line's blank included).
TEST_F(OpenRefusals, ACellBeyondTheRangeIsNamedAtCalculateAndSavedAsItWasOpened) {
  const struct {
    const char* window;
    const char* sample;
    int line;
    const char* text;
    const char* named;
  } cases[] = {
      {"saturated", "tce1d.one", 38, "Concentration: 1e999", "Contaminant Conc. at Inflow Boundary (mg/l) in row number  1"},
      {"saturated", "tce1d.one", 23, "X: 0:1e999:10:100", "X Coordinates (x)"},
      {"chain", "tcedce1d.mc1", 39, "1e999", "Decay rate in row number  1"},
      {"chain", "tcedce1d.mc1", 49, "1e999", "Contaminant Conc. at Inflow Boundary in row number  1"},
      {"unsaturated", "lagoon.u1d", 40, "Concentration: 1e999", "Contaminant Conc. at Inflow Boundary (mg/l) in row number  1"},
      {"unsaturated chain", "lagoon.mcu", 40, "1e999", "Decay rate in row number  1"},
      {"unsaturated chain", "lagoon.mcu", 44, "1e999", "Effective yield factor in row number  2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.window) + " " + c.sample + " line " + std::to_string(c.line) + " " + c.text);
    const Window& kind = Of(c.window);
    State() = ProgramState{};
    auto w = kind.open();
    w->show();
    const std::string path = Write(std::string("beyond") + std::string(c.sample).substr(std::string(c.sample).find('.')),
                                   WithLine(kSamples + c.sample, c.line, c.text));
    const std::string bytes = frame::ReadFileBytes(path);
    dialogs_.ChooseFile(path);
    kind.fileMenu(*w, kind.openItem);
    ASSERT_TRUE(messages_.Boxes().empty()) << messages_.Last().prompt;
    messages_.Answer(platform::vbOK);
    w->Calculate();
    ASSERT_EQ(messages_.Boxes().size(), 1u);
    EXPECT_NE(messages_.Last().prompt.find(std::string("The input data give for ") + c.named), std::string::npos)
        << messages_.Last().prompt;
    EXPECT_EQ(State().DataState, 0);
    messages_.Clear();
    kind.fileMenu(*w, kind.saveItem);
    EXPECT_TRUE(messages_.Boxes().empty()) << messages_.Last().prompt;
    EXPECT_EQ(frame::ReadFileBytes(path), bytes);
    messages_.Clear();
    w->hide();
  }
}

// Open of a sample and Save with no edit between writes the sample's bytes: its units, its point
// and its result line as they stand.
TEST_F(OpenRefusals, SaveAfterAnUneditedOpenWritesTheSampleBackByteForByte) {
  const struct {
    const char* window;
    const char* sample;
  } cases[] = {{"saturated", "tce1d.one"},     {"chain", "tcedce1d.mc1"},        {"unsaturated", "lagoon.u1d"},
               {"unsaturated chain", "lagoon.mcu"}, {"time-varying", "spill.var"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sample);
    const Window& kind = Of(c.window);
    State() = ProgramState{};
    auto w = kind.open();
    w->show();
    const std::string path = Write(c.sample, frame::ReadFileBytes(kSamples + c.sample));
    dialogs_.ChooseFile(path);
    kind.fileMenu(*w, kind.openItem);
    ASSERT_TRUE(messages_.Boxes().empty()) << messages_.Last().prompt;
    kind.fileMenu(*w, kind.saveItem);
    EXPECT_TRUE(messages_.Boxes().empty()) << messages_.Last().prompt;
    EXPECT_EQ(frame::ReadFileBytes(path), frame::ReadFileBytes(kSamples + c.sample));
    // A second Save, the model marked changed with no value edited, writes the same.
    State().DataState = 1;
    kind.fileMenu(*w, kind.saveItem);
    messages_.Clear();
    EXPECT_EQ(frame::ReadFileBytes(path), frame::ReadFileBytes(kSamples + c.sample));
    w->hide();
  }
}

// A title line of 400 000 characters opens and saves whole.
TEST_F(OpenRefusals, AVeryLongTitleOrCommentsLineOpensAndSavesWhole) {
  for (int line : {6, 10}) {
    SCOPED_TRACE(line);
    const std::string text = (line == 6 ? "Title: " : "Comments: ") + std::string(400000, 'q');
    const std::string path = Write("long.one", WithLine(kSamples + "tce1d.one", line, text));
    const std::string bytes = frame::ReadFileBytes(path);
    const Window& kind = Of("saturated");
    State() = ProgramState{};
    auto w = kind.open();
    w->show();
    dialogs_.ChooseFile(path);
    kind.fileMenu(*w, kind.openItem);
    ASSERT_TRUE(messages_.Boxes().empty()) << messages_.Last().prompt;
    kind.fileMenu(*w, kind.saveItem);
    EXPECT_TRUE(messages_.Boxes().empty()) << messages_.Last().prompt;
    EXPECT_EQ(frame::ReadFileBytes(path), bytes);
    w->hide();
  }
}

// The main window's open (all kinds) refuses a file whose Model line names no kind, and the open
// model saves byte-identical to before.
TEST_F(OpenRefusals, AModelLineNoKindKnowsIsRefusedOverAnOpenModel) {
  const std::string sample = kSamples + "tce1d.one";
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"Model line deleted", Replaced(sample, "Model: One Dimensional\r\n", "")},
      {"blank line above it", Replaced(sample, "Model: One Dimensional", "\r\nModel: One Dimensional")},
      {"name damaged", Replaced(sample, "Model: One Dimensional", "Model: One,Dimensional")},
      {"end marker damaged", Replaced(sample, "[End File]", "[End Fil]")},
  };
  std::string tag;
  dialogs_.ChooseFile(kSamples + "trench2d.two");
  ASSERT_TRUE(OpenDataFile(State(), tag, 0, ""));
  const std::string first = Temp("first.two");
  StoreDataFile(State(), first);
  const std::string model = frame::ReadFileBytes(first);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string damaged = Write("damaged.one", c.bytes);
    messages_.Answer(platform::vbOK);
    dialogs_.ChooseFile(damaged);
    EXPECT_FALSE(OpenDataFile(State(), tag, 0, State().ModelData.ModelName));
    ASSERT_EQ(messages_.Boxes().size(), 1u);
    EXPECT_EQ(messages_.Last().title, "Improper File Name");
    messages_.Clear();
    EXPECT_EQ(State().ModelData.ModelName, "Two Dimensional");
    const std::string again = Temp("again.two");
    StoreDataFile(State(), again);
    EXPECT_EQ(frame::ReadFileBytes(again), model);
  }
}

// The main window's File > Open of a file that reads but holds a value no box can show: the cause
// is shown naming the input, no model window opens, and the open model, its file name and its save
// state stay as they were.
TEST_F(OpenRefusals, TheMainWindowsOpenOfAValueNoBoxCanShowOpensNoWindowAndKeepsTheModel) {
  const struct {
    const char* sample;
    const char* line;
    const char* huge;
    const char* named;
  } cases[] = {
      {"tce1d.one", "Velocity: 0.1", "Velocity: 1e999", "Ground Water Darcy Velocity (V) = 1e999"},
      {"tce1d.one", "Retardation Coefficient (R): 1.5", "Retardation Coefficient (R): 1e999",
       "Retardation Coefficient (R) = 1e999"},
      {"tcedce1d.mc1", "Velocity: 0.1", "Velocity: 1e999", "Ground Water Darcy Velocity (V) = 1e999"},
      {"lagoon.u1d", "Steady-State Percolation Rate: 0.004", "Steady-State Percolation Rate: 1e999",
       "Steady-State Percolation Rate (Q) = 1e999"},
      {"lagoon.mcu", "Steady-State Percolation Rate: 0.004", "Steady-State Percolation Rate: 1e999",
       "Steady-State Percolation Rate (Q) = 1e999"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.sample) + " " + c.huge);
    State() = ProgramState{};
    Drivers() = DriverState{};
    Main main("Constant", ORVANE_SUITE_DIR "/phrea");
    std::string tag;
    dialogs_.ChooseFile(kSamples + "trench2d.two");
    ASSERT_TRUE(OpenDataFile(State(), tag, 0, ""));
    State().DataState = 0;
    const ModelData before = State().ModelData;
    const std::vector<SuperpositionStep> tableBefore = State().SuperpositionTable;
    const QString caption = main.filenamePanel->title();
    const std::string extension = std::string(c.sample).substr(std::string(c.sample).find('.'));
    const std::string path = Write(std::string("huge") + extension, Replaced(kSamples + c.sample, c.line, c.huge));

    // A window the Open shows modally would be closed and named here; the watch ends with this case.
    std::string opened;
    QObject watch;
    auto* poll = new QTimer(&watch);
    QObject::connect(poll, &QTimer::timeout, &watch, [&opened] {
      if (QWidget* window = QApplication::activeModalWidget()) {
        opened = window->metaObject()->className();
        window->close();
      }
    });
    poll->start(10);
    messages_.Answer(platform::vbOK);
    dialogs_.ChooseFile(path);
    main.MenuFileClick(20);
    ASSERT_EQ(messages_.Boxes().size(), 1u);
    EXPECT_EQ(messages_.Last().title, "Overflow");
    EXPECT_NE(messages_.Last().prompt.find(c.named), std::string::npos) << messages_.Last().prompt;
    messages_.Clear();
    EXPECT_EQ(opened, "");
    EXPECT_EQ(State().ModelData, before);
    EXPECT_EQ(State().SuperpositionTable, tableBefore);
    EXPECT_FALSE(State().IsMultiChemical);
    EXPECT_EQ(State().DataState, 0);
    EXPECT_EQ(main.filenamePanel->title(), caption);
  }
}

// What a window shows: its title, every text box and every grid cell (the rows the grid has).
std::vector<std::string> Shown(const QWidget& w) {
  std::vector<std::string> shown = {w.windowTitle().toStdString()};
  for (const QLineEdit* box : w.findChildren<QLineEdit*>()) shown.push_back(box->text().toStdString());
  for (const platform::DataGrid* grid : w.findChildren<platform::DataGrid*>()) {
    const QAbstractItemModel& cells = *grid->model();
    shown.push_back(std::to_string(cells.rowCount()) + " x " + std::to_string(cells.columnCount()));
    for (int r = 0; r < cells.rowCount(); ++r)
      for (int c = 0; c < cells.columnCount(); ++c) shown.push_back(cells.index(r, c).data().toString().toStdString());
  }
  return shown;
}

// A refused Open in a window the main window's File > New opened, nothing typed: the window shows
// what it showed (no grid row drawn), the model stays the new one, and Save asks for a name.
TEST_F(OpenRefusals, ARefusedOpenOnANewModelLeavesTheWindowAsItWas) {
  const struct {
    const char* window;
    const char* family;
    bool chain;
    const char* sample;
    const char* line;
    const char* huge;
  } cases[] = {
      {"saturated", "Constant", false, "tce1d.one", "Aquifer Porosity: 0.3", "Aquifer Porosity: 1e999"},
      {"chain", "Constant", true, "tcedce1d.mc1", "Aquifer Porosity: 0.3", "Aquifer Porosity: 1e999"},
      {"unsaturated", "Unsaturated", false, "lagoon.u1d", "HalfLife: 365", "HalfLife: 1e999"},
      {"unsaturated chain", "Unsaturated", true, "lagoon.mcu", "Aquifer Porosity: 0.4", "Aquifer Porosity: 1e999"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.window) + " " + c.huge);
    const Window& kind = Of(c.window);
    State() = ProgramState{};
    Drivers() = DriverState{};
    const std::string extension = std::string(c.sample).substr(std::string(c.sample).find('.'));
    const std::string path = Write(std::string("huge") + extension, Replaced(kSamples + c.sample, c.line, c.huge));
    Main main(c.family, ORVANE_SUITE_DIR "/phrea");
    bool reached = false;
    platform::testing::WhenModal([&](QWidget* dialog) {
      if (c.chain) {
        for (QRadioButton* option : dialog->findChildren<QRadioButton*>())
          if (option->objectName().startsWith("optChemicals") && option->text().contains("Multi")) option->click();
      }
      platform::testing::WhenModal([&](QWidget* window) {
        auto* w = dynamic_cast<frame::ModelWindow*>(window);
        ASSERT_NE(w, nullptr);
        reached = true;
        EXPECT_EQ(State().IsMultiChemical, c.chain);
        const std::vector<std::string> shown = Shown(*w);
        const ModelData before = State().ModelData;
        const std::vector<SuperpositionStep> tableBefore = State().SuperpositionTable;
        const auto gridsBefore = GridCells();
        const int stateBefore = State().DataState;
        for (int attempt = 1; attempt <= 2; ++attempt) {  // a second refusal changes nothing either
          SCOPED_TRACE(attempt);
          messages_.Answer(platform::vbOK);
          dialogs_.ChooseFile(path);
          kind.fileMenu(*w, kind.openItem);
          ASSERT_EQ(messages_.Boxes().size(), 1u);
          EXPECT_EQ(messages_.Last().title, "Overflow");
          messages_.Clear();
          EXPECT_EQ(Shown(*w), shown);
          EXPECT_EQ(GridCells(), gridsBefore);
          EXPECT_EQ(State().ModelData, before);
          EXPECT_EQ(State().SuperpositionTable, tableBefore);
          EXPECT_EQ(State().DataState, stateBefore);
        }
        // Save asks for a name, as for the new model: cancelled, nothing is written.
        dialogs_.Cancel();
        kind.fileMenu(*w, kind.saveAsItem);
        messages_.Clear();
        EXPECT_EQ(State().ModelData.DataFilePath, "");
        EXPECT_EQ(Shown(*w), shown);
        window->close();
      });
      QPushButton* ok = dialog->findChild<QPushButton*>("okCB");
      ASSERT_NE(ok, nullptr);
      ok->click();
    });
    main.MenuFileClick(10);
    EXPECT_TRUE(reached);
    messages_.Clear();
  }
}

}  // namespace
}  // namespace phrea::ui
