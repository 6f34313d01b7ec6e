// The model-window skeleton: the phases of Calculate! and the calculation state they leave, the
// run guard, the edit tracking, the results checks, the print guard, the plot files, the keys.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QVBoxLayout>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/runtime_error.h"
#include "base/textfile.h"
#include "frame/modelwindow/inputrows.h"
#include "frame/modelwindow/modelwindow.h"
#include "frame/modelwindow/savequestion.h"
#include "frame/progress.h"
#include "frame/state.h"
#include "platform/printer.h"
#include "platform/testing/scripted.h"

namespace frame {
namespace {

namespace fs = std::filesystem;

int modelState = 0;
bool loading = false;

// A window of two boxes whose phases record themselves; what they answer is set by the test.
class TestWindow : public ModelWindow {
 public:
  explicit TestWindow(Options options) : ModelWindow(Configured(std::move(options))) {
    setObjectName("TestWindow");
    auto* layout = new QVBoxLayout(this);
    auto* bar = new QMenuBar(this);
    layout->setMenuBar(bar);
    QMenu* file = AddBarMenu(bar, "&File", Menu(0), 10);
    AddMenuItems(file, Menu(1), {{30, "&Save"}, {40, "Save &As..."}, {50, "&Print"}}, [](int) {});
    AddBarCommand(bar, "&Calculate!", [this] { Calculate(); });
    for (QLineEdit*& box : boxes) {
      box = new QLineEdit(this);
      layout->addWidget(box);
      TrackEdits(box);
    }
    layout->addLayout(StatusLine(true));
    SetSaveItems({Item(1, 30), Item(1, 40)});
    LockDuringRun({boxes[0], boxes[1]}, {Item(0, 10)});
  }

  static Options Configured(Options options) {
    options.state = {&modelState, &loading};
    options.hint = QStringLiteral("Ready");
    return options;
  }

  QLineEdit* boxes[2] = {};
  std::vector<std::string> calls;
  std::optional<InputRefusal> refusal;
  int focused = -1;
  enum class RunAs { Complete, Stops, StopsYetAnswersDone, Throws, Closes } runAs = RunAs::Complete;
  bool results = false, monteCarlo = false;
  bool seenRunning = false, lockedWhileRunning = false, stayedOpen = false;
  std::string plotPath;
  bool printThrows = false;
  // File > Open: the model open, the one the file holds, and how each step of Open goes.
  std::string model = "old", shown = "old", fileModel = "new";
  bool allowed = true, readThrows = false, showThrows = false, opened = false;
  enum class Read { Reads, Nothing } read = Read::Reads;
  bool partWay = false;  // the read has changed the model when it fails
  std::optional<InputRefusal> openRefusal;
  bool OpenFile() {
    return Open([this] {
      if (partWay) model = "half";
      if (readThrows) throw RuntimeError(ErrFileNotFound);
      if (read == Read::Nothing) return false;
      model = fileModel;
      return true;
    });
  }
  void Refuse(const InputRefusal& r) { ShowRefusal(r); }
  std::vector<Message> told;  // what the run tells, in order
  // Monte Carlo > Generate: what the set-up answers and what the Monte Carlo window and the put-back
  // change.
  enum class Generate { Refused, SetupThrows, NoChange, NewDraws, MarkerPutBack } generate = Generate::NoChange;

 protected:
  void HoldData() override { calls.push_back("hold"); }
  std::optional<InputRefusal> Validate() override {
    calls.push_back("validate");
    return refusal;
  }
  void Setup() override { calls.push_back("setup"); }
  bool Run(const std::function<bool(int, int)>& progress) override {
    calls.push_back("run");
    seenRunning = Running() && stopCB->isVisible() && HelpPanel->text() == QStringLiteral("Computation Status:");
    lockedWhileRunning = !boxes[0]->isEnabled() && !Item(0, 10)->isEnabled() && !MonteCarloElastic->isEnabled();
    for (const Message& m : told) RunMessages::Tell(m);
    switch (runAs) {
      case RunAs::Complete: return !progress(2, 1) && !progress(2, 2);
      case RunAs::Stops: App().StopRequested = true; return !progress(2, 1);
      case RunAs::StopsYetAnswersDone:  // a loop that saw the Stop and still reports its end
        App().StopRequested = true;
        progress(2, 1);
        return true;
      case RunAs::Throws: throw RuntimeError(ErrInvalidArgument);
      case RunAs::Closes:
        close();
        stayedOpen = isVisible();
        return !progress(2, 1);
    }
    return false;
  }
  void ShowResults() override { calls.push_back("results"); }
  void WritePlot(TextFileWriter& file, const std::string& viewer) override {
    calls.push_back("plot " + viewer);
    file.WriteLine("Data File Name: test");
  }
  void PrintReport(platform::Printer& printer) override {
    calls.push_back("print");
    printer.Print("Report");
    if (printThrows) throw RuntimeError(ErrInvalidArgument);
  }
  void FocusInput(int focus) override { focused = focus; }
  bool OpenAllowed() override { return allowed; }
  std::function<void()> KeepModel() override {
    return [this, kept = model] {
      model = kept;
      ShowData();
    };
  }
  std::optional<InputRefusal> OpenRefusal() override { return openRefusal; }
  void ShowData() override {
    calls.push_back("show " + model);
    if (showThrows && model == fileModel) throw RuntimeError(ErrOverflow);
    shown = model;
  }
  void Opened() override { opened = true; }
  std::optional<MonteCarloWindowSetup> MonteCarloSetup() override {
    calls.push_back("mc setup");
    if (generate == Generate::SetupThrows) throw RuntimeError(ErrSubscript);
    if (generate == Generate::Refused) return std::nullopt;
    MonteCarloWindowSetup setup;
    setup.Caption = "Monte Carlo Simulation (Test)";
    return setup;
  }
  void PutBackStatistics() override {
    calls.push_back("put back");
    if (generate != Generate::MarkerPutBack) return;
    boxes[0]->setText("Monte Carlo |2: 1");
    MonteCarloElastic->setText("Monte Carlo");
  }
  void MonteCarloEnded() override { calls.push_back("mc ended"); }
  std::string PlotPath() const override { return plotPath; }
  bool HasResults() const override { return results; }
  bool HasMonteCarloResults() const override { return monteCarlo; }
  void CalculationEnded(RunEnd end) override { calls.push_back(end == RunEnd::Complete ? "complete" : end == RunEnd::Ended ? "ended" : "refused"); }
};

class SkeletonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    App() = FrameState{};
    modelState = 0;
    loading = false;
    root = fs::temp_directory_path() / ("frame_modelwindow_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(root);
    App().TextEditorPath = (root / "editor").string();
    App().GraphProgramCommand = (root / "charvo").string();
    std::ofstream(root / "editor") << "x";
    std::ofstream(root / "charvo") << "x";
  }
  void TearDown() override {
    EXPECT_EQ(messages.PendingAnswers(), 0);
    SetMousePointer(MousePointer::Default);
    App() = FrameState{};
    fs::remove_all(root);
  }
  std::unique_ptr<TestWindow> Show(ModelWindow::Options options = {}) {
    auto w = std::make_unique<TestWindow>(std::move(options));
    w->plotPath = (root / "test.plt").string();
    w->show();
    QApplication::processEvents();
    return w;
  }
  bool SaveItemsOn(const TestWindow& w) const { return w.Item(1, 30)->isEnabled() && w.Item(1, 40)->isEnabled(); }

  fs::path root;
  platform::testing::ScriptedMessages messages;
  platform::testing::ScriptedProcesses processes;
  platform::testing::ScriptedHelp help;
};

// A refusal: its box unless its check showed it already, then the focus, after a shown refusal as
// the window's option says; the pointer is normal again in any case.
TEST_F(SkeletonTest, RefusalShowsItsBoxUnlessShownAndFocusesAsTheOptionSays) {
  struct Case {
    bool shown, focusAfterShown;
    size_t boxes;
    int focused;
  } cases[] = {{false, true, 1, 3}, {false, false, 1, 3}, {true, true, 0, 3}, {true, false, 0, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.shown) + " " + std::to_string(c.focusAfterShown));
    ModelWindow::Options options;
    options.focusAfterShownRefusal = c.focusAfterShown;
    auto w = Show(options);
    messages.Clear();
    InputRefusal refusal = c.shown ? ShownRefusal(3) : InputRefusal{3, "Refused", "Title", platform::vbExclamation};
    if (!c.shown) messages.Answer(platform::vbOK);
    SetMousePointer(MousePointer::Hourglass);
    w->Refuse(refusal);
    ASSERT_EQ(messages.Boxes().size(), c.boxes);
    if (c.boxes) {
      EXPECT_EQ(messages.Last().prompt, "Refused");
      EXPECT_EQ(messages.Last().title, "Title");
    }
    EXPECT_EQ(w->focused, c.focused);
    EXPECT_EQ(App().Pointer, MousePointer::Default);
  }
}

// File > Open is all or nothing: a file read and shown becomes the model with its display and the
// save state; a refused save question, a file not read, a value that cannot be shown or a failed
// showing leaves model, display and save state as they were (the model put back shown again).
TEST_F(SkeletonTest, OpenTakesModelDisplayAndSaveStateTogetherOrNothing) {
  enum What { Opens, NotAllowed, NotRead, NotReadPartWay, ReadFails, ReadFailsPartWay, Refused, ShowFails };
  struct Case {
    What what;
    bool opened;
    std::vector<std::string> calls;
    size_t boxes;
  } cases[] = {
      {Opens, true, {"show new"}, 0},
      {NotAllowed, false, {}, 0},
      {NotRead, false, {"show old"}, 0},
      {NotReadPartWay, false, {"show old"}, 0},
      {ReadFails, false, {"show old"}, 1},
      {ReadFailsPartWay, false, {"show old"}, 1},
      {Refused, false, {"show new", "show old"}, 1},
      {ShowFails, false, {"show new", "show old"}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto w = Show();
    w->MarkChanged();
    ASSERT_EQ(modelState, 1);
    ASSERT_FALSE(SaveItemsOn(*w));
    messages.Clear();
    w->allowed = c.what != NotAllowed;
    w->read = c.what == NotRead || c.what == NotReadPartWay ? TestWindow::Read::Nothing : TestWindow::Read::Reads;
    w->readThrows = c.what == ReadFails || c.what == ReadFailsPartWay;
    w->partWay = c.what == NotReadPartWay || c.what == ReadFailsPartWay;
    w->showThrows = c.what == ShowFails;
    if (c.what == Refused) {
      w->openRefusal = InputRefusal{2, "The value cannot be shown.", "Overflow", platform::vbExclamation};
    }
    for (size_t k = 0; k < c.boxes; ++k) messages.Answer(platform::vbOK);
    EXPECT_EQ(w->OpenFile(), c.opened);
    EXPECT_EQ(w->calls, c.calls);
    EXPECT_EQ(messages.Boxes().size(), c.boxes);
    if (c.what == Refused) {
      EXPECT_EQ(messages.Last().prompt, "The value cannot be shown.");
    }
    EXPECT_EQ(w->model, c.opened ? "new" : "old");
    EXPECT_EQ(w->shown, c.opened ? "new" : "old");
    EXPECT_EQ(w->opened, c.opened);
    EXPECT_EQ(modelState, c.opened ? 0 : 1);
    EXPECT_EQ(SaveItemsOn(*w), c.opened);
    EXPECT_EQ(App().Pointer, MousePointer::Default);
  }
}

// Monte Carlo > Generate, the mode button's click: the hooks in order, the Monte Carlo window only
// after a set-up, and the model marked changed only by new draws, new input texts or a new mode.
TEST_F(SkeletonTest, GenerateRunsItsHooksAndMarksOnlyAChange) {
  using G = TestWindow::Generate;
  struct Case {
    const char* name;
    G generate;
    int stateBefore;
    std::vector<std::string> calls;
    int stateAfter;
    size_t boxes;  // the error's report
  } cases[] = {
      {"refused", G::Refused, 0, {"mc setup", "mc ended"}, 0, 0},
      {"set-up fails", G::SetupThrows, 0, {"mc setup", "mc ended"}, 0, 1},
      {"no change", G::NoChange, 0, {"mc setup", "show", "put back", "mc ended"}, 0, 0},
      {"no change of a changed model", G::NoChange, 1, {"mc setup", "show", "put back", "mc ended"}, 1, 0},
      {"new draws", G::NewDraws, 0, {"mc setup", "show", "put back", "mc ended"}, 1, 0},
      {"marker put back", G::MarkerPutBack, 0, {"mc setup", "show", "put back", "mc ended"}, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MonteCarlo() = MonteCarloWorkingSet{};
    auto w = Show();
    w->generate = c.generate;
    w->monteCarloShow = [&](const MonteCarloWindowSetup& setup) {
      w->calls.push_back("show");
      EXPECT_EQ(setup.Caption, "Monte Carlo Simulation (Test)");
      EXPECT_EQ(MonteCarlo().MonteCarloModeText, "regular");
      if (c.generate != G::NewDraws) return;
      MonteCarlo().MonteCarloIterations = 3;
      MonteCarlo().MonteCarloSamples.ReDim(1, 2, 1);
      MonteCarlo().MonteCarloSamples(1, 1, 1) = 0.5f;
    };
    modelState = c.stateBefore;
    messages.Clear();
    for (size_t k = 0; k < c.boxes; ++k) messages.Answer(platform::vbOK);
    w->MonteCarloElastic->click();
    EXPECT_EQ(w->calls, c.calls);
    EXPECT_EQ(modelState, c.stateAfter);
    if (c.stateBefore == 0) {
      EXPECT_EQ(SaveItemsOn(*w), c.stateAfter == 0);
    }
    EXPECT_EQ(messages.Boxes().size(), c.boxes);
  }
}

TEST_F(SkeletonTest, StatusLinePartsHaveTheirNames) {
  auto w = Show();
  EXPECT_EQ(w->findChild<QLabel*>("HelpPanel"), w->HelpPanel);
  EXPECT_EQ(w->findChild<QPushButton*>("stopCB"), w->stopCB);
  EXPECT_EQ(w->findChild<QPushButton*>("MonteCarloElastic"), w->MonteCarloElastic);
  EXPECT_EQ(w->findChild<PictureBox*>("pictureDest"), w->pictureDest);
  EXPECT_FALSE(w->stopCB->isVisible());
  EXPECT_FALSE(w->pictureDest->isVisible());
  ModelWindow::Options surface;
  surface.helpPanelName = "HELPpANEL";
  auto s = Show(surface);
  EXPECT_EQ(s->findChild<QLabel*>("HELPpANEL"), s->HelpPanel);
}

// Each way a Calculate! ends: the phases run, the state and save items it leaves.
TEST_F(SkeletonTest, CalculateRunsThePhasesInOrderAndLeavesTheStateOfItsEnd) {
  using RunAs = TestWindow::RunAs;
  struct Case {
    const char* name;
    RunAs runAs;
    bool refused;
    std::vector<std::string> calls;
    int state;  // from 1 (changed)
    bool saveOn;
    const char* status;  // the status line at rest
  } cases[] = {
      {"complete", RunAs::Complete, false, {"hold", "validate", "setup", "run", "results", "complete"}, 2, true,
       "Ready"},
      {"refused", RunAs::Complete, true, {"hold", "validate", "refused"}, 1, false, "Ready"},
      {"stopped", RunAs::Stops, false, {"hold", "validate", "setup", "run", "ended"}, 1, false, kStoppedText},
      {"stopped, the run answering done", RunAs::StopsYetAnswersDone, false,
       {"hold", "validate", "setup", "run", "ended"}, 1, false, kStoppedText},
      {"failed", RunAs::Throws, false, {"hold", "validate", "setup", "run", "ended"}, 1, false, "Ready"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto w = Show();
    w->boxes[0]->setFocus();
    QTest::keyClick(w->boxes[0], Qt::Key_5);  // changed: state 1, save items off
    ASSERT_EQ(modelState, 1);
    ASSERT_FALSE(SaveItemsOn(*w));
    w->runAs = c.runAs;
    if (c.refused) w->refusal = InputRefusal{1, "Bad input", "Input Data Error", platform::vbCritical};
    if (c.refused || c.runAs == RunAs::Throws) messages.Answer(platform::vbOK);
    w->Calculate();
    EXPECT_EQ(w->calls, c.calls);
    EXPECT_EQ(modelState, c.state);
    EXPECT_EQ(SaveItemsOn(*w), c.saveOn);
    if (c.refused) {
      EXPECT_EQ(messages.Last().prompt, "Bad input");
      EXPECT_EQ(messages.Last().title, "Input Data Error");
      EXPECT_EQ(w->focused, 1);
    }
    if (!c.refused) {
      EXPECT_TRUE(w->seenRunning);
      EXPECT_TRUE(w->lockedWhileRunning);
    }
    // The window is back at rest.
    EXPECT_FALSE(w->Running());
    EXPECT_EQ(w->HelpPanel->text().toStdString(), c.status);
    EXPECT_FALSE(App().StopRequested) << "the request is forgotten once the run has ended";
    EXPECT_FALSE(w->stopCB->isVisible());
    EXPECT_TRUE(w->boxes[0]->isEnabled() && w->Item(0, 10)->isEnabled() && w->MonteCarloElastic->isEnabled());
    messages.Clear();
  }
}

// What core tells during a run is shown by the window after it, however the run ends: each message
// once, in the order told, the window at rest.
TEST_F(SkeletonTest, WhatARunTellsIsShownAfterItOnceEach) {
  using RunAs = TestWindow::RunAs;
  const Message chain{"Input chemical data result in no inverse.", "Error in Data", platform::vbCritical};
  const Message note{"The results of another chemical were cleared.", "Monte Carlo Results", platform::vbInformation};
  for (RunAs runAs : {RunAs::Complete, RunAs::Stops, RunAs::Throws}) {
    SCOPED_TRACE(static_cast<int>(runAs));
    auto w = Show();
    w->runAs = runAs;
    w->told = {chain, note, chain};
    const int answers = runAs == RunAs::Throws ? 3 : 2;  // a failed run also reports its error
    for (int i = 0; i < answers; ++i) messages.Answer(platform::vbOK);
    w->Calculate();
    ASSERT_EQ(messages.Boxes().size(), static_cast<size_t>(answers));
    const size_t first = runAs == RunAs::Throws ? 1 : 0;
    EXPECT_EQ(messages.Boxes()[first].prompt, chain.prompt);
    EXPECT_EQ(messages.Boxes()[first].title, chain.title);
    EXPECT_EQ(messages.Boxes()[first].style, chain.style);
    EXPECT_EQ(messages.Boxes()[first + 1].prompt, note.prompt);
    EXPECT_FALSE(w->Running());
    messages.Clear();
  }
  // A message told while no run kept it comes with the next run's.
  RunMessages::Tell(note);
  auto w = Show();
  messages.Answer(platform::vbOK);
  w->Calculate();
  ASSERT_EQ(messages.Boxes().size(), 1u);
  EXPECT_EQ(messages.Last().prompt, note.prompt);
}

TEST_F(SkeletonTest, CompleteRunOfAnUnchangedModelTurnsTheSaveItemsOnOnlyWhereTheWindowsDo) {
  for (CalculatedItems items : {CalculatedItems::Always, CalculatedItems::AfterChange}) {
    ModelWindow::Options options;
    options.calculated = items;
    auto w = Show(options);
    modelState = 0;
    SetItemsEnabled({w->Item(1, 30), w->Item(1, 40)}, false);
    w->Calculate();
    EXPECT_EQ(modelState, 0);
    EXPECT_EQ(SaveItemsOn(*w), items == CalculatedItems::Always);
  }
}

// A close while a calculation runs is refused: the run stops, or the Stop question is asked.
TEST_F(SkeletonTest, CloseIsRefusedWhileRunning) {
  auto w = Show();
  w->runAs = TestWindow::RunAs::Closes;
  w->Calculate();
  EXPECT_TRUE(w->stayedOpen);
  EXPECT_EQ(w->calls.back(), "ended");  // the close stopped the run
  EXPECT_TRUE(messages.Boxes().empty());

  ModelWindow::Options asking;
  asking.closeAsksStop = true;
  auto a = Show(asking);
  a->runAs = TestWindow::RunAs::Closes;
  messages.Answer(platform::vbNo);
  a->Calculate();
  EXPECT_TRUE(a->stayedOpen);
  EXPECT_EQ(messages.Last().title, "Stop Calculation");
  EXPECT_EQ(a->calls.back(), "complete");  // No: the run goes on
  a->close();
  EXPECT_FALSE(a->isVisible());
}

// Every edit of the user marks the model changed; a focus move, a copy or a text the program sets
// does not, and neither does anything while a data file loads (unless the window marks then too).
TEST_F(SkeletonTest, EveryEditAndNothingElseMarksTheModelChanged) {
  auto w = Show();
  QLineEdit* box = w->boxes[0];
  box->setText("123");
  box->setFocus();
  QApplication::processEvents();
  auto unchanged = [&](const char* what) {
    modelState = 0;
    return what;
  };
  struct Edit {
    const char* name;
    std::function<void()> act;
    bool marks;
  };
  const std::vector<Edit> edits = {
      {"typing", [&] { QTest::keyClick(box, Qt::Key_4); }, true},
      {"backspace", [&] { QTest::keyClick(box, Qt::Key_Backspace); }, true},
      {"delete", [&] { box->setCursorPosition(0); QTest::keyClick(box, Qt::Key_Delete); }, true},
      {"cut", [&] { box->selectAll(); QTest::keySequence(box, QKeySequence::Cut); }, true},
      {"paste", [&] { QTest::keySequence(box, QKeySequence::Paste); }, true},
      {"copy", [&] { box->selectAll(); QTest::keySequence(box, QKeySequence::Copy); }, false},
      {"focus move", [&] { QTest::keyClick(box, Qt::Key_Tab); box->setFocus(); }, false},
      {"cursor keys", [&] { QTest::keyClick(box, Qt::Key_Left); QTest::keyClick(box, Qt::Key_End); }, false},
      {"program text", [&] { box->setText("9"); }, false},
  };
  for (const Edit& e : edits) {
    SCOPED_TRACE(unchanged(e.name));
    box->setFocus();
    e.act();
    EXPECT_EQ(modelState, e.marks ? 1 : 0);
  }
  loading = true;
  modelState = 0;
  QTest::keyClick(box, Qt::Key_7);
  EXPECT_EQ(modelState, 0);  // while a file loads

  ModelWindow::Options marksWhileLoading;
  marksWhileLoading.loading = LoadingCheck::None;
  auto m = Show(marksWhileLoading);
  m->boxes[1]->setFocus();
  QTest::keyClick(m->boxes[1], Qt::Key_7);
  EXPECT_EQ(modelState, 1);
}

TEST_F(SkeletonTest, ResultsChecksShowTheirMessages) {
  auto w = Show();
  messages.Answer(platform::vbOK).Answer(platform::vbOK).Answer(platform::vbOK);
  EXPECT_FALSE(w->ResultsReady());
  EXPECT_EQ(messages.Last().title, "No output data");
  EXPECT_FALSE(w->MonteCarloResultsReady());
  EXPECT_EQ(messages.Last().title, "No Monte Carlo Simulation");
  EXPECT_EQ(messages.Boxes().size(), 2u);
  w->results = w->monteCarlo = true;
  EXPECT_TRUE(w->ResultsReady());
  EXPECT_TRUE(w->MonteCarloResultsReady());
  modelState = 1;
  EXPECT_FALSE(w->CalculatedSinceChange("Test Model"));
  EXPECT_EQ(messages.Last().prompt, "Test Model parameters have been changed.\r\rPlease select Calculate first!");
  modelState = 2;
  EXPECT_TRUE(w->CalculatedSinceChange("Test Model"));
  EXPECT_EQ(messages.Boxes().size(), 3u);
}

// The texts as the windows have shown them.
// The save question of every program: only No (or a Yes whose save succeeds) lets the window go;
// Escape, which puts a question aside, keeps it with its edits in both questions.
TEST(ModelWindowMessages, TheSaveQuestionLetsTheWindowGoOnlyOnNoOrASuccessfulSave) {
  const struct {
    int state;
    int answer;  // 0: no question expected
    bool saves;
    bool mayGo;
    int stateAfter;
    const char* title;
  } cases[] = {
      {2, vbYes, true, true, 0, "Data Not Saved"},   {2, vbYes, false, false, 2, "Data Not Saved"},
      {2, vbNo, true, true, 2, "Data Not Saved"},    {2, vbCancel, true, false, 2, "Data Not Saved"},
      {1, vbYes, true, false, 1, "Data Changed"},    {1, vbNo, true, true, 1, "Data Changed"},
      {1, vbCancel, true, false, 1, "Data Changed"}, {0, 0, true, true, 0, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.state) + " answered " + std::to_string(c.answer));
    int state = c.state;
    std::vector<Message> asked;
    int saves = 0;
    const bool mayGo = AskSaveChanges(
        state, "Gaussian",
        [&](const Message& m) {
          asked.push_back(m);
          return c.answer;
        },
        [&] {
          ++saves;
          return c.saves;
        });
    EXPECT_EQ(mayGo, c.mayGo);
    EXPECT_EQ(state, c.stateAfter);
    ASSERT_EQ(asked.size(), c.answer ? 1u : 0u);
    EXPECT_EQ(saves, c.answer == vbYes && c.state == 2 ? 1 : 0);
    if (c.answer) {
      EXPECT_EQ(asked[0].title, c.title);
      EXPECT_EQ(asked[0].prompt.rfind("Gaussian Model parameters ", 0), 0u) << asked[0].prompt;
    }
  }
}

TEST(ModelWindowMessages, TextsAndTheirVariants) {
  EXPECT_EQ(ReadOnlyForText("Width"),
            "Monte Carlo selected values for Width are read only.\r\r"
            "To unselect a monte carlo option please use Generate from the Monte Carlo menu.");
  EXPECT_EQ(ReadOnlyInBoxText("input box"),
            "Monte Carlo selected values in the input box are read only.\r\rTo unselect a monte carlo option either "
            "use Generate from the Monte Carlo menu or Select chemical/model from Select menu.");
  const std::string explanation =
      "  Analytical computations have not been performed using the Monte Carlo simulations. Please select Calculate "
      "from the menu";
  EXPECT_EQ(NoMonteCarloOutputText(), "No Monte Carlo Output Data! \r\r" + explanation + " before choosing this option.");
  EXPECT_EQ(NoMonteCarloOutputText({false, false}), "No Monte Carlo Output Data! \r\n\r\n" + explanation + ".");
  EXPECT_EQ(NoOutputDataText(),
            "Output data has not been generated.\r\rPlease click on the Calculate! menu label to generate output data.");
}

// A failed report is abandoned, so that the next Print starts a document of its own.
TEST_F(SkeletonTest, PrintGuardAbandonsAFailedReport) {
  auto w = Show();
  platform::CurrentPrinter().SetOutputFile((root / "report.pdf").string());
  w->printThrows = true;
  messages.Answer(platform::vbOK);
  EXPECT_FALSE(w->Print());
  EXPECT_FALSE(platform::CurrentPrinter().Printing());
  EXPECT_EQ(w->calls, (std::vector<std::string>{"hold", "print"}));
  platform::CurrentPrinter().SetOutputFile({});
}

TEST_F(SkeletonTest, ShowPlotWritesThePlotFileAndHandsItToItsViewer) {
  auto w = Show();
  w->ShowPlot("Charvo");
  w->ShowPlot("Numbers");
  EXPECT_EQ(w->calls, (std::vector<std::string>{"hold", "plot Charvo", "hold", "plot Numbers"}));
  ASSERT_EQ(processes.Starts().size(), 2u);
  EXPECT_NE(processes.Starts()[0].program.find("charvo"), std::string::npos);
  EXPECT_NE(processes.Starts()[1].program.find("editor"), std::string::npos);
  std::ifstream file(w->plotPath);
  std::string line;
  std::getline(file, line);
  EXPECT_EQ(line.substr(0, 15), "Data File Name:");
}

// F7 calculates from any control, once, and not while a calculation runs; the options keep the
// press and release forms of today's windows and their modifiers.
TEST_F(SkeletonTest, F7CalculatesAsTheOptionsSay) {
  struct Case {
    const char* name;
    KeyOptions keys;
    Qt::KeyboardModifiers held;
    int onPress, onRelease;  // calculations after the press, after the release
  } cases[] = {
      {"press, plain", {KeyTrigger::Press, false}, Qt::NoModifier, 1, 1},
      {"press, plain, shift held", {KeyTrigger::Press, false}, Qt::ShiftModifier, 0, 0},
      {"press, any modifier, ctrl held", {KeyTrigger::Press, true}, Qt::ControlModifier, 1, 1},
      {"release, any modifier, shift held", {KeyTrigger::Release, true}, Qt::ShiftModifier, 0, 1},
      {"release, plain", {KeyTrigger::Release, false}, Qt::NoModifier, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ModelWindow::Options options;
    options.keys = c.keys;
    auto w = Show(options);
    w->boxes[1]->setFocus();
    QTest::keyPress(w->boxes[1], Qt::Key_F7, c.held);
    EXPECT_EQ(std::count(w->calls.begin(), w->calls.end(), "run"), c.onPress);
    QTest::keyRelease(w->boxes[1], Qt::Key_F7, c.held);
    EXPECT_EQ(std::count(w->calls.begin(), w->calls.end(), "run"), c.onRelease);
  }
}

TEST_F(SkeletonTest, F1OpensTheHelpAtTheWindowsContextFromAnyControl) {
  ModelWindow::Options options;
  options.helpContextId = 4100;
  auto w = Show(options);
  w->boxes[0]->setFocus();
  QTest::keyClick(w->boxes[0], Qt::Key_F1);
  ASSERT_EQ(help.Calls().size(), 1u);
  EXPECT_EQ(help.Calls()[0].contextId, 4100);
  EXPECT_EQ(help.Calls()[0].owner, w.get()) << "the topic belongs in front of the window that asked";
}

// Alt and a menu's letter open that menu wherever the focus is, also where a control's caption has
// the same letter; a letter no menu has stays the control's.
TEST_F(SkeletonTest, AltAndAMenusLetterOpenTheMenuBeforeAControlsMnemonic) {
  auto w = Show();
  auto* same = new QRadioButton(QStringLiteral("&Finite"), w.get());
  auto* other = new QPushButton(QStringLiteral("&Wide"), w.get());
  w->layout()->addWidget(same);
  w->layout()->addWidget(other);
  int sameClicks = 0, otherClicks = 0;
  QObject::connect(same, &QRadioButton::clicked, [&] { ++sameClicks; });
  QObject::connect(other, &QPushButton::clicked, [&] { ++otherClicks; });
  QMenu* file = w->findChild<QMenuBar*>()->actions().at(0)->menu();
  ASSERT_NE(file, nullptr);
  w->boxes[1]->setFocus();
  QTest::keyClick(w->boxes[1], Qt::Key_F, Qt::AltModifier);
  QTest::qWait(300);
  EXPECT_TRUE(file->isVisible()) << "Alt+F did not open File";
  EXPECT_EQ(sameClicks, 0) << "the control with the same letter took Alt+F";
  EXPECT_FALSE(same->hasFocus()) << "the control with the same letter took Alt+F";
  file->hide();
  w->boxes[1]->setFocus();
  QTest::keyClick(w->boxes[1], Qt::Key_W, Qt::AltModifier);
  QTest::qWait(300);  // a mnemonic clicks its button after a short press
  EXPECT_FALSE(file->isVisible());
  EXPECT_EQ(otherClicks, 1) << "a letter no menu has stays the control's";
}

}  // namespace
}  // namespace frame
