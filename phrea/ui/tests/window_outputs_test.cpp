// What each groundwater window hands on, byte by byte: the plot file of Results > Graph and View
// and the printed report's lines, for every window kind, against files kept beside this test.
// ORVANE_WRITE_GOLDEN=1 writes those files anew from the windows as they are.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/text_utilities.h"
#include "base/textfile.h"
#include "frame/modelwindow/tests/generate_answers.h"
#include "frame/state.h"
#include "phrea/core/drivers/driver_state.h"
#include "phrea/core/drivers/sections.h"
#include "phrea/core/montecarlo/montecarlo.h"
#include "phrea/core/timevarying/timevarying.h"
#include "phrea/core/unsat/unsat.h"
#include "phrea/ui/MCInputForm.h"
#include "phrea/ui/MCUnsatForm.h"
#include "phrea/ui/SelectChemicalForm.h"
#include "phrea/ui/inputForm.h"
#include "phrea/ui/tedisform.h"
#include "phrea/ui/uistate.h"
#include "phrea/ui/unsatForm.h"
#include "platform/datagrid.h"
#include "platform/library.h"
#include "platform/printer.h"
#include "platform/testing/modal.h"
#include "platform/testing/pdf_text.h"
#include "platform/testing/scripted.h"

namespace phrea::ui {
namespace {

struct ChainRow {
  const char *name, *rate, *yield, *time, *concentration;
};
const std::vector<ChainRow> kChain = {{"TCE", "0.02", "1", "0", "10"}, {"DCE", "0.005", "0.8", "0", "2"}};

void NewModel(const char* model, const char* aquifer, const char* source, bool multi) {
  ProgramState& s = State();
  s.ModelData.ModelName = model;
  s.ModelData.AquiferKind = aquifer;
  s.ModelData.SourceKind = source;
  s.IsMultiChemical = multi;
  s.ModelLoaded = true;
  s.NewModelAccepted = true;
}

using Boxes = std::map<int, const char*>;

// A saturated window of dimension d with its boxes typed and one inflow row (or the chain).
template <typename Window>
std::unique_ptr<frame::ModelWindow> Saturated(int d, const char* aquifer, const char* source, const Boxes& boxes) {
  const bool chain = std::is_same_v<Window, MCInputForm>;
  const char* model = d == 1 ? "One Dimensional" : d == 2 ? "Two Dimensional" : "Three Dimensional";
  NewModel(model, aquifer, source, chain);
  auto w = std::make_unique<Window>();
  for (const auto& [i, text] : boxes) w->Text(d, i)->setText(text);
  if constexpr (std::is_same_v<Window, MCInputForm>) {
    const int countBox = d == 1 ? 11 : d == 2 ? 19 : 23;
    w->Text(d, countBox)->setText(QString::number(kChain.size()));
    w->CommitChemicalCount(d);
    for (size_t k = 0; k < kChain.size(); ++k) {
      const int row = static_cast<int>(k) + 1;
      ChemicalTDBData().Set(row, 2, kChain[k].name);
      ChemicalTDBData().Set(row, 3, kChain[k].rate);
      ChemicalTDBData().Set(row, 4, kChain[k].yield);
      MCSourceTDBData().Set(row, 2, kChain[k].time);
      MCSourceTDBData().Set(row, 3, kChain[k].concentration);
    }
  } else {
    SourceTDBData().Set(1, 1, "0");
    SourceTDBData().Set(1, 2, "1");
  }
  return w;
}

const Boxes kOneDim = {{3, "0:100:10:40"}, {4, "0:50:10"}, {0, "0.3"}, {1, "2.5"}, {8, "0.3"}, {10, "1"}};
const Boxes kTwoDim = {{0, "0:100:50:50"}, {1, "-20:20:20:0"}, {3, "0:100:50"}, {2, "5"},  {4, "0.1"},
                       {5, "1"},           {8, "0.1"},         {9, "0.3"},      {15, "0"}, {16, "10"}, {18, "1"}};
const Boxes kThreeDim = {{0, "0:100:50:50"}, {1, "-10:10:10:0"}, {2, "0:10:5:0"}, {3, "0:100:50"}, {4, "10"},
                         {5, "0"},           {6, "0"},           {7, "5"},        {8, "0.1"},      {10, "1"},
                         {11, "0.1"},        {12, "0.01"},       {14, "0.3"},     {19, "0"},       {20, "10"},
                         {22, "1"}};

Boxes With(Boxes boxes, const Boxes& more) {
  for (const auto& [i, text] : more) boxes[i] = text;
  return boxes;
}

template <typename Window>
std::unique_ptr<frame::ModelWindow> Unsaturated() {
  const bool chain = std::is_same_v<Window, MCUnsatForm>;
  NewModel("Unsaturated One Dimensional", "Infinite", "Dirichlet", chain);
  auto w = std::make_unique<Window>();
  const Boxes boxes = {{3, "0:10:2.5:5"}, {4, "0:8:2:6"}, {0, "0.5"},   {1, "3"},     {2, "20"},
                       {8, "1.6"},       {9, "0.25"},     {10, "0.4"}, {11, "0.35"}, {12, "0.05"}};
  for (const auto& [i, text] : boxes)
    if (!chain || i != 2) w->Text1(i)->setText(text);
  if constexpr (std::is_same_v<Window, MCUnsatForm>) {
    w->Text1(14)->setText("2");
    State().ChemicalCount = 2;
    w->SendGWDataToTGData();
    const char* rows[2][5] = {{"Parent", "0.1", "0", "0", "10"}, {"Daughter", "0.02", "0.8", "0", "0"}};
    for (int k = 1; k <= 2; ++k) {
      ChemicalTDBData().Set(k, 2, rows[k - 1][0]);
      ChemicalTDBData().Set(k, 3, rows[k - 1][1]);
      ChemicalTDBData().Set(k, 4, rows[k - 1][2]);
      SourceTDBData().Set(k, 2, rows[k - 1][3]);
      SourceTDBData().Set(k, 3, rows[k - 1][4]);
    }
  } else {
    w->Text1(5)->setText("1");
    SourceTDBData().Set(1, 1, "0");
    SourceTDBData().Set(1, 2, "10");
  }
  return w;
}

std::unique_ptr<frame::ModelWindow> TimeVarying(const char* source, const char* law) {
  NewModel("Time Varying", law, source, false);
  auto w = std::make_unique<tedisform>();
  const bool point = std::string(source).find("Point") != std::string::npos;
  Boxes boxes = {{0, "10:50:20"}, {3, "20:40:10:25"}, {11, "1000"}, {2, "0.09"}, {5, "0.05"}, {8, "1.2"},
                 {6, "1.5"},      {9, "0.001"},       {7, "2"},     {16, "0.3"}};
  if (point) boxes = With(boxes, {{1, "0:4:2:2"}, {4, "0.006"}});
  for (const auto& [i, text] : boxes) w->Text2(i)->setText(text);
  if (w->Text2(10)->isEnabled()) w->Text2(10)->setText("15");
  return w;
}

// One window kind: how it opens filled, and its commands.
struct Kind {
  const char* name;
  std::function<std::unique_ptr<frame::ModelWindow>()> open;
  bool chain;  // Graph and View ask which chemical (the first is taken)
  std::function<void(frame::ModelWindow&, int)> results, file;
  int printItem;
  // The Monte Carlo run: the model kind of the draws, the box drawn (array, index) and its draws.
  ModelKind kind;
  int drawnArray, drawnBox;
  std::vector<double> draws;
};

template <typename Window>
std::function<void(frame::ModelWindow&, int)> Results() {
  return [](frame::ModelWindow& w, int i) { static_cast<Window&>(w).MenuResultsClick(i); };
}
template <typename Window>
std::function<void(frame::ModelWindow&, int)> File() {
  return [](frame::ModelWindow& w, int i) { static_cast<Window&>(w).MenuFileClick(i); };
}

std::vector<Kind> Kinds() {
  using std::string;
  return {
      {"saturated_1d", [] { return Saturated<inputForm>(1, "Semi-Infinite", "Dirichlet", With(kOneDim, {{5, "1"}, {2, "1E+20"}})); },
       false, Results<inputForm>(), File<inputForm>(), 50, ModelKind::OneDimensional, 1, 0, {0.2, 0.3, 0.4}},
      {"saturated_2d", [] { return Saturated<inputForm>(2, "Infinite", "Gaussian", With(kTwoDim, {{7, "1"}, {6, "1000"}, {10, "0"}, {11, "0"}})); },
       false, Results<inputForm>(), File<inputForm>(), 50, ModelKind::TwoDimensional, 2, 4, {0.1, 0.11, 0.12}},
      {"saturated_3d", [] { return Saturated<inputForm>(3, "Infinite", "Continuous / Point", With(kThreeDim, {{9, "1"}, {13, "1000"}})); },
       false, Results<inputForm>(), File<inputForm>(), 50, ModelKind::ThreeDimensional, 3, 8, {0.1, 0.11, 0.12}},
      {"chain_1d", [] { return Saturated<MCInputForm>(1, "Semi-Infinite", "Dirichlet", kOneDim); }, true,
       Results<MCInputForm>(), File<MCInputForm>(), 50, ModelKind::Multi1D, 1, 0, {0.2, 0.3, 0.4}},
      {"chain_2d", [] { return Saturated<MCInputForm>(2, "Infinite", "Gaussian", With(kTwoDim, {{11, "0"}})); }, true,
       Results<MCInputForm>(), File<MCInputForm>(), 50, ModelKind::Multi2D, 2, 4, {0.1, 0.11, 0.12}},
      {"chain_3d", [] { return Saturated<MCInputForm>(3, "Infinite", "Continuous / Point", kThreeDim); }, true,
       Results<MCInputForm>(), File<MCInputForm>(), 50, ModelKind::Multi3D, 3, 8, {0.1, 0.11, 0.12}},
      {"unsaturated", [] { return Unsaturated<unsatForm>(); }, false, Results<UnsatWindow>(), File<UnsatWindow>(), 50,
       ModelKind::Unsaturated, 1, 1, {1, 2, 3}},
      {"unsaturated_chain", [] { return Unsaturated<MCUnsatForm>(); }, true, Results<UnsatWindow>(),
       File<UnsatWindow>(), 50, ModelKind::MultiUnsaturated, 1, 1, {1, 2, 3}},
      {"time_varying_point", [] { return TimeVarying("Point (continuous)", "Asymptotic"); }, false,
       Results<tedisform>(), File<tedisform>(), 40, ModelKind::TimeVarying, 2, 11, {500, 1000, 1500}},
      {"time_varying_line", [] { return TimeVarying("Line (instantaneous)", "Constant"); }, false,
       Results<tedisform>(), File<tedisform>(), 40, ModelKind::TimeVarying, 2, 11, {500, 1000, 1500}},
  };
}

class WindowOutputs : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(temp_.isValid());
    platform::SetLibraryFolder(ORVANE_SUITE_DIR "/lib");
    State() = ProgramState{};
    Drivers() = DriverState{};
    Unsat() = UnsatState{};
    Windows() = WindowState{};
    frame::App().TemporaryDataPath = Temp("");
    frame::App().GroundWaterDataPath = Temp("");
    frame::App().StopRequested = false;
    frame::App().GraphProgramPath = Temp("charvo1");
    frame::App().GraphProgramCommand = Temp("charvo1");
    frame::App().TextEditorPath = Temp("editor");
    frame::WriteFileAtomically(Temp("charvo1"), "");
    frame::WriteFileAtomically(Temp("editor"), "");
    RegisterDriverSections();
    RegisterUnsaturatedSections();
    timevarying::RegisterTimeVaryingSections();
    montecarlo::InstallMonteCarloSupport(State());
  }
  void TearDown() override { EXPECT_EQ(messages_.PendingAnswers(), 0); }
  std::string Temp(const std::string& name) const {
    return QDir(temp_.path()).filePath(QString::fromStdString(name)).toStdString();
  }

  // A calculated window of kind; empty when Calculate! showed a box.
  std::unique_ptr<frame::ModelWindow> Calculated(const Kind& kind, bool monteCarlo = false) {
    State() = ProgramState{};
    State().GaussLegendrePath = ORVANE_SUITE_DIR "/phrea/glq.pts";
    montecarlo::InstallMonteCarloSupport(State());
    auto w = kind.open();
    if (monteCarlo) {
      MonteCarloStore& store = State().MonteCarloStoreOf(kind.kind);
      const int n = static_cast<int>(kind.draws.size());
      store.Counts[0] = store.Counts[1] = 1;
      store.Iterations = n + 1;
      store.InputRows.ReDim(1, 1);
      store.StatisticsRows.ReDim(1, 1);
      store.Samples.ReDim(1, n, 1);
      for (int d = 1; d <= n; ++d) store.Samples(1, d, 1) = kind.draws[static_cast<size_t>(d) - 1];
      auto& marked = dynamic_cast<montecarlo::MonteCarloModelWindow&>(*w);
      marked.SetBoxText(kind.drawnArray, kind.drawnBox, "Monte Carlo" + std::string(500, ' ') + "|" +
                                                            QString::number(kind.draws[1]).toStdString() + ":1");
      marked.SetMonteCarloIndicator("Monte Carlo");
    }
    w->show();
    State().DataState = 1;
    w->Calculate();
    EXPECT_TRUE(messages_.Boxes().empty()) << kind.name << ": " << messages_.Last().prompt;
    if (!messages_.Boxes().empty() || State().DataState != 2) return nullptr;
    return w;
  }

  // The plot file Results > item writes (10 Graph, 20 View).
  std::string PlotOf(const Kind& kind, frame::ModelWindow& w, int item) {
    const std::string path = Temp("phrea.plt");
    QFile::remove(QString::fromStdString(path));
    if (kind.chain) {
      platform::testing::WhenModal([](QWidget* modal) {
        auto* picker = qobject_cast<SelectChemicalForm*>(modal);
        ASSERT_NE(picker, nullptr);
        picker->cmbChemicals()->setCurrentRow(0);
        picker->cmdOK()->click();
      });
    }
    platform::testing::ScriptedProcesses processes;
    kind.results(w, item);
    EXPECT_TRUE(messages_.Boxes().empty()) << kind.name << ": " << messages_.Last().prompt;
    EXPECT_EQ(processes.Starts().size(), 1u) << kind.name << " " << item;
    return frame::FileExists(path) ? frame::ReadFileBytes(path) : std::string();
  }

  // The printed report's lines as pdftotext lays them out, one per line.
  std::string PrintOf(const Kind& kind, frame::ModelWindow& w) {
    const std::string pdf = Temp("report.pdf");
    platform::CurrentPrinter().SetOutputFile(pdf);
    kind.file(w, kind.printItem);
    platform::CurrentPrinter().SetOutputFile("");
    EXPECT_TRUE(messages_.Boxes().empty()) << kind.name << ": " << messages_.Last().prompt;
    return platform::testing::PdfLayoutLines(pdf).join('\n').toStdString();
  }

  // Compares text with the kept file name (or writes it when asked to).
  static void Matches(const std::string& text, const std::string& name) {
    const std::string path = std::string(PHREA_UI_GOLDEN_DIR) + "/" + name;
    if (std::getenv("ORVANE_WRITE_GOLDEN")) {
      frame::WriteFileAtomically(path, text);
      return;
    }
    ASSERT_TRUE(frame::FileExists(path)) << path;
    const std::string kept = frame::ReadFileBytes(path);
    EXPECT_EQ(text.size(), kept.size()) << name;
    EXPECT_TRUE(text == kept) << name << ": the first difference at byte "
                              << std::distance(text.begin(), std::mismatch(text.begin(), text.end(), kept.begin(),
                                                                           kept.end()).first);
  }

  platform::testing::ScriptedMessages messages_;
  QTemporaryDir temp_;
};

// Each window kind × Graph and View: the plot file's bytes are those kept.
TEST_F(WindowOutputs, PlotFileBytesPerWindowAndViewer) {
  for (const Kind& kind : Kinds()) {
    SCOPED_TRACE(kind.name);
    auto w = Calculated(kind);
    ASSERT_NE(w, nullptr);
    for (const auto& [item, viewer] : {std::pair{10, "graph"}, std::pair{20, "view"}}) {
      const std::string bytes = PlotOf(kind, *w, item);
      ASSERT_FALSE(bytes.empty()) << viewer;
      EXPECT_EQ(bytes.find(temp_.path().toStdString()), std::string::npos) << viewer;
      Matches(bytes, std::string(kind.name) + "_" + viewer + ".plt");
    }
    w->hide();
  }
}

// Each window kind × Graph and View of a Monte Carlo run over saved draws: the plot file's bytes
// are those kept.
TEST_F(WindowOutputs, MonteCarloPlotFileBytesPerWindowAndViewer) {
  for (const Kind& kind : Kinds()) {
    SCOPED_TRACE(kind.name);
    auto w = Calculated(kind, true);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(State().ModelData.ResultKind, "Monte Carlo");
    for (const auto& [item, viewer] : {std::pair{10, "graph"}, std::pair{20, "view"}}) {
      const std::string bytes = PlotOf(kind, *w, item);
      ASSERT_FALSE(bytes.empty()) << viewer;
      Matches(bytes, std::string(kind.name) + "_montecarlo_" + viewer + ".plt");
    }
    w->hide();
  }
}

// Each window kind × File > Print: the printed lines are those kept.
TEST_F(WindowOutputs, PrintedLinesPerWindow) {
  for (const Kind& kind : Kinds()) {
    SCOPED_TRACE(kind.name);
    auto w = Calculated(kind);
    ASSERT_NE(w, nullptr);
    const std::string lines = PrintOf(kind, *w);
    ASSERT_FALSE(lines.empty());
    Matches(lines, std::string(kind.name) + "_report.txt");
    w->hide();
  }
}

// Each window kind × Monte Carlo > Generate answered OK, Cancel and with no change: the rows and
// draws kept, the mode caption, the calculation state (1: changed) and the boxes marked.
TEST_F(WindowOutputs, GenerateAnswersPerWindow) {
  using frame::testing::GenerateAnswer;
  std::string table;
  for (const Kind& kind : Kinds()) {
    for (GenerateAnswer answer : {GenerateAnswer::Ok, GenerateAnswer::Cancel, GenerateAnswer::NoChange}) {
      State() = ProgramState{};
      State().GaussLegendrePath = ORVANE_SUITE_DIR "/phrea/glq.pts";
      frame::MonteCarlo() = frame::MonteCarloWorkingSet{};
      montecarlo::InstallMonteCarloSupport(State());
      auto w = kind.open();
      w->show();
      State().DataState = 0;
      const std::string variable =
          frame::Trim(dynamic_cast<montecarlo::MonteCarloModelWindow&>(*w).PanelCaption(kind.drawnArray, kind.drawnBox));
      table += std::string(kind.name) + " " + frame::testing::GenerateRow(*w, answer, variable) + "\n";
      EXPECT_TRUE(messages_.Boxes().empty()) << kind.name << ": " << messages_.Last().prompt;
      messages_.Clear();
      w->hide();
    }
  }
  EXPECT_EQ(table,
      "saturated_1d ok: rows 1/1, draws 3, mode Monte Carlo, state 1, marked 'Monte Carlo<500 blanks>|0.3: 1'\n"
      "saturated_1d cancel: rows 0/0, draws 0, mode Regular, state 0, marked none\n"
      "saturated_1d no change: rows 0/0, draws 0, mode Regular, state 0, marked none\n"
      "saturated_2d ok: rows 1/1, draws 3, mode Monte Carlo, state 1, marked 'Monte Carlo<500 blanks>|0.1: 1'\n"
      "saturated_2d cancel: rows 0/0, draws 0, mode Regular, state 0, marked none\n"
      "saturated_2d no change: rows 0/0, draws 0, mode Regular, state 0, marked none\n"
      "saturated_3d ok: rows 1/1, draws 3, mode Monte Carlo, state 1, marked 'Monte Carlo<500 blanks>|0.1: 1'\n"
      "saturated_3d cancel: rows 0/0, draws 0, mode Regular, state 0, marked none\n"
      "saturated_3d no change: rows 0/0, draws 0, mode Regular, state 0, marked none\n"
      "chain_1d ok: rows 1/1, draws 3, mode Monte Carlo, state 1, marked 'Monte Carlo<500 blanks>|0.3: 1'\n"
      "chain_1d cancel: rows 0/0, draws 0, mode Regular, state 0, marked none\n"
      "chain_1d no change: rows 0/0, draws 0, mode Regular, state 0, marked none\n"
      "chain_2d ok: rows 1/1, draws 3, mode Monte Carlo, state 1, marked 'Monte Carlo<500 blanks>|0.1: 1'\n"
      "chain_2d cancel: rows 0/0, draws 0, mode Regular, state 0, marked none\n"
      "chain_2d no change: rows 0/0, draws 0, mode Regular, state 0, marked none\n"
      "chain_3d ok: rows 1/1, draws 3, mode Monte Carlo, state 1, marked 'Monte Carlo<500 blanks>|0.1: 1'\n"
      "chain_3d cancel: rows 0/0, draws 0, mode Regular, state 0, marked none\n"
      "chain_3d no change: rows 0/0, draws 0, mode Regular, state 0, marked none\n"
      "unsaturated ok: rows 1/1, draws 3, mode Monte Carlo, state 1, marked 'Monte Carlo<500 blanks>|3: 1'\n"
      "unsaturated cancel: rows 0/0, draws 0, mode Regular, state 0, marked none\n"
      "unsaturated no change: rows 0/0, draws 0, mode Regular, state 0, marked none\n"
      "unsaturated_chain ok: rows 1/1, draws 3, mode Monte Carlo, state 1, marked 'Monte Carlo<500 blanks>|3: 1'\n"
      "unsaturated_chain cancel: rows 0/0, draws 0, mode Regular, state 0, marked none\n"
      "unsaturated_chain no change: rows 0/0, draws 0, mode Regular, state 0, marked none\n"
      "time_varying_point ok: rows 1/1, draws 3, mode Monte Carlo, state 1, marked 'Monte Carlo<500 blanks>|1000: 1'\n"
      "time_varying_point cancel: rows 0/0, draws 0, mode Regular, state 0, marked none\n"
      "time_varying_point no change: rows 0/0, draws 0, mode Regular, state 0, marked none\n"
      "time_varying_line ok: rows 1/1, draws 3, mode Monte Carlo, state 1, marked 'Monte Carlo<500 blanks>|1000: 1'\n"
      "time_varying_line cancel: rows 0/0, draws 0, mode Regular, state 0, marked none\n"
      "time_varying_line no change: rows 0/0, draws 0, mode Regular, state 0, marked none\n");
}

}  // namespace
}  // namespace phrea::ui
