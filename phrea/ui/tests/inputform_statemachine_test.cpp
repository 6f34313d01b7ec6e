// The saturated-zone window driven by random command sequences, as a user drives it: Open a sample
// or a saved file, edit a box (valid, not a number, beyond its range), Calculate!, Stop a run,
// Results > Graph with and without a current result, Save, Save As (chosen or cancelled), Close,
// Reopen. After every step the house rules hold: a refused or cancelled step leaves the model,
// the boxes, the title and the changed mark as they were; a saved file reopens to the boxes saved;
// Save after an Open with no edit writes the file's bytes again; a stopped or outdated run shows no
// result; each step ends within its bound (a watchdog fails the case, it never hangs the suite).
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QTimer>

#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <rapidcheck/state.h>

#include "base/basic.h"
#include "base/text_utilities.h"
#include "phrea/core/drivers/calculation.h"
#include "phrea/ui/tests/inputform_support.h"
#include "phrea/ui/uistate.h"
#include "platform/library.h"
#include "tests/support/property.h"

namespace phrea::ui::testing {
namespace {

const std::vector<std::string> kSamples = {"tce1d.one", "trench2d.two", "tankfarm3d.tri"};

std::string Bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// What the window shows, with its changed mark: compared before and after a step that must change
// nothing. (A step may copy the boxes into the model data first; the boxes are the model.)
struct Shown {
  std::string title;
  int dataState = 0;
  std::string result;
  std::vector<std::string> boxes;
  bool operator==(const Shown& o) const {
    return title == o.title && dataState == o.dataState && result == o.result && boxes == o.boxes;
  }
};

std::ostream& operator<<(std::ostream& out, const Shown& s) {
  out << "title '" << s.title << "' state " << s.dataState << " result '" << s.result << "' boxes";
  for (const std::string& b : s.boxes) out << " [" << b << "]";
  return out;
}

// The program under test: one window, its scripted boxes and dialogs, a folder for its files.
struct Window {
  QTemporaryDir temp;
  platform::testing::ScriptedMessages messages;
  platform::testing::ScriptedDialogs dialogs;
  platform::testing::ScriptedProcesses processes;
  std::unique_ptr<inputForm> window;
  std::string graph;
  bool checkBytes = false;
  // What the next steps must find, from what the earlier ones saw.
  struct Expect {
    std::string name;         // the file the window names
    bool edited = false;      // an edit since it was read or saved
    bool result = false;      // a current result on show
    std::string openedBytes;  // the file's bytes when it was read or saved
    std::map<std::string, std::vector<std::string>> saved;  // file -> the boxes saved there
    std::map<int, std::string> slotNames;
  } expect;

  Window() {
    State() = ProgramState{};
    Drivers() = DriverState{};
    State().GaussLegendrePath = ORVANE_SUITE_DIR "/phrea/glq.pts";
    platform::SetLibraryFolder(ORVANE_SUITE_DIR "/lib");
    Windows() = WindowState{};
    RegisterDriverSections();
    montecarlo::InstallMonteCarloSupport(State());
    frame::FrameState& app = frame::App();
    app.TemporaryDataPath = temp.path().toStdString();
    app.GroundWaterDataPath = temp.path().toStdString();
    app.StopRequested = false;
    graph = Path("charvo");
    std::ofstream(graph) << "#!/bin/sh\n";
    app.GraphProgramCommand = graph;
    app.GraphProgramPath = graph;
    app.TextEditorPath = graph;
    SetMonteCarloSampleLookup({});
    for (const std::string& s : kSamples)
      QFile::copy(QString::fromStdString(ORVANE_SOURCE_DIR "/samples/phrea/" + s), QString::fromStdString(Path(s)));
    State().ModelData.ModelName = "One Dimensional";
    State().ModelData.AquiferKind = "Semi-Infinite";
    State().ModelData.SourceKind = "Dirichlet";
    State().ModelLoaded = true;
    window = std::make_unique<inputForm>();
    window->show();
    QApplication::setActiveWindow(window.get());  // focus moves run the boxes' leave handlers
  }
  ~Window() {
    window.reset();
    SetMonteCarloSampleLookup({});
  }
  std::string Path(const std::string& name) const { return QDir(temp.path()).filePath(QString::fromStdString(name)).toStdString(); }
  inputForm& W() { return *window; }
  int Dimension() const { return ModelDimension(State().ModelData.ModelName); }

  Shown Now() {
    Shown s;
    s.title = W().windowTitle().toStdString();
    s.dataState = State().DataState;
    const int d = Dimension();
    if (d >= 1) {
      s.result = W().LabelResult(d)->text().toStdString();
      for (int index : W().Fields().Indexes(std::string("Text") + std::to_string(d)))
        if (index != (d == 1 ? 9 : d == 2 ? 17 : 21))  // the point's result label
        s.boxes.push_back(std::to_string(index) + "=" + W().Text(d, index)->text().trimmed().toStdString());
    }
    return s;
  }
};

// A step under a bound: a watchdog that fires while the step still runs marks it hung and stops
// the run, so the case fails instead of the suite hanging.
template <typename Step>
void Bounded(Window&, int milliseconds, Step&& step) {
  bool hung = false;
  QTimer watchdog;
  watchdog.setSingleShot(true);
  QObject::connect(&watchdog, &QTimer::timeout, [&] {
    hung = true;
    frame::App().StopRequested = true;
  });
  watchdog.start(milliseconds);
  step();
  watchdog.stop();
  RC_ASSERT_FALSE(hung);
}

// The abstract state: whether a model is shown and which Save As slots hold a file. What a step
// must find is kept by the window side (Window::Expect), from what earlier steps saw.
struct Model {
  bool open = false;
  std::set<int> saved;  // Save As slots holding a file
};

using Cmd = rc::state::Command<Model, Window>;

// The numeric boxes of each layout that the window shows for its model, enabled.
std::vector<int> NumericBoxes(Window& w, int d) {
  std::vector<int> all;
  if (d == 1) all = {0, 1, 2, 8, 10};
  else if (d == 2) all = {2, 4, 5, 6, 8, 9, 16, 18};
  else all = {4, 7, 8, 10, 11, 12, 13, 14, 20, 22};
  std::vector<int> shown;
  for (int index : all) {
    QWidget* panel = w.W().Panel(d, index);
    if (panel->isVisibleTo(panel->parentWidget()) && w.W().Text(d, index)->isEnabled()) shown.push_back(index);
  }
  return shown;
}
int RetardationBox(int d) { return d == 1 ? 10 : d == 2 ? 18 : 22; }

// Types text over box index of layout d, then moves the focus on, as a user leaves the box.
void Type(Window& w, int d, int index, const std::string& text) {
  QLineEdit* box = w.W().Text(d, index);
  box->setFocus(Qt::OtherFocusReason);
  box->selectAll();
  box->insert(QString::fromStdString(text));
  w.W().Text(d, index == 0 ? 1 : 0)->setFocus(Qt::OtherFocusReason);
}

// Opens a file through File > Open; what it shows must be what was saved there, when it was.
void OpenPath(Window& w, const std::string& name) {
  const std::string path = w.Path(name);
  if (State().DataState != 0) w.messages.Answer(platform::vbNo);  // the save question: discard the edits
  w.dialogs.ChooseFile(path);
  Bounded(w, 5000, [&] { w.W().MenuFileClick(20); });
  const Shown s = w.Now();
  RC_ASSERT(s.dataState == 0);
  RC_ASSERT(s.title.find(name) != std::string::npos);
  auto saved = w.expect.saved.find(name);
  if (saved != w.expect.saved.end()) RC_ASSERT(s.boxes == saved->second);  // Save then Reopen: the same model
  w.expect.name = name;
  w.expect.edited = false;
  w.expect.result = s.result != "Result";  // a file may hold the results of its inputs
  w.expect.openedBytes = Bytes(path);
}

struct OpenSample : Cmd {
  std::string name = *rc::gen::elementOf(kSamples);
  OpenSample() = default;
  explicit OpenSample(std::string file) : name(std::move(file)) {}
  void apply(Model& m) const override { m.open = true; }
  void run(const Model&, Window& w) const override { OpenPath(w, name); }
  void show(std::ostream& os) const override { os << "Open " << name; }
};

struct Reopen : Cmd {
  int slot = *rc::gen::inRange(1, 4);
  void checkPreconditions(const Model& m) const override { RC_PRE(m.saved.count(slot) > 0); }
  void apply(Model& m) const override { m.open = true; }
  void run(const Model&, Window& w) const override { OpenPath(w, w.expect.slotNames.at(slot)); }
  void show(std::ostream& os) const override { os << "Reopen Save As slot " << slot; }
};

// A typed edit of a numeric box, its value scaled (kept a valid value), then the focus moves on.
struct EditValid : Cmd {
  int pick = *rc::gen::inRange(0, 64);
  double factor = *orvane::property::Uniform(0.5, 2.0);
  EditValid() = default;
  EditValid(int box, double scale) : pick(box), factor(scale) {}
  void checkPreconditions(const Model& m) const override { RC_PRE(m.open); }
  void apply(Model&) const override {}
  void run(const Model&, Window& w) const override {
    const int d = w.Dimension();
    const std::vector<int> boxes = NumericBoxes(w, d);
    const int index = boxes[size_t(pick) % boxes.size()];
    RC_LOG() << "box " << index << " '" << w.W().Panel(d, index)->title().toStdString() << "'\n";
    QLineEdit* box = w.W().Text(d, index);
    const double value = frame::Val(box->text().toStdString());
    const double scaled = index == RetardationBox(d) ? std::max(1.0, value * factor) : value * factor;
    std::string text = frame::FormatByMagnitude(scaled);
    if (text == box->text().toStdString()) text += "1";
    Bounded(w, 2000, [&] { Type(w, d, index, text); });
    const Shown s = w.Now();
    RC_ASSERT(s.dataState != 0);      // every edit marks the model changed
    RC_ASSERT(s.result == "Result");  // and leaves no result of other inputs on show
    w.expect.edited = true;
    w.expect.result = false;
  }
  void show(std::ostream& os) const override { os << "Edit box pick " << pick << " x" << factor; }
};

// A box given a text that Calculate! must refuse, then Calculate!: the refusal changes nothing.
// The box then gets its text back, as a user mends it (an edit).
struct CalculateRefused : Cmd {
  int pick = *rc::gen::inRange(0, 64);
  std::string bad = *rc::gen::elementOf(std::vector<std::string>{"abc", "1e400", "", "beyond"});
  void checkPreconditions(const Model& m) const override { RC_PRE(m.open); }
  void apply(Model&) const override {}
  void run(const Model&, Window& w) const override {
    const int d = w.Dimension();
    const std::vector<int> boxes = NumericBoxes(w, d);
    int index = boxes[size_t(pick) % boxes.size()];
    std::string text = bad;
    if (bad == "beyond") {  // the x range's point beyond the range
      index = d == 1 ? 3 : 0;
      text = "0:100:10:500";
    }
    const std::string kept = w.W().Text(d, index)->text().toStdString();
    Type(w, d, index, text);
    const Shown before = w.Now();
    const size_t shown = w.messages.Boxes().size();
    w.messages.Answer(platform::vbOK);
    Bounded(w, 5000, [&] { w.W().Calculate(); });
    RC_ASSERT(w.messages.Boxes().size() == shown + 1);  // refused with its message
    const Shown after = w.Now();
    RC_ASSERT(after == before);
    Type(w, d, index, kept);
    w.expect.edited = true;
    w.expect.result = false;
  }
  void show(std::ostream& os) const override { os << "Calculate! refused on '" << bad << "' (pick " << pick << ")"; }
};

struct Calculate : Cmd {
  void checkPreconditions(const Model& m) const override { RC_PRE(m.open); }
  void apply(Model&) const override {}
  void run(const Model&, Window& w) const override {
    const std::string title = w.W().windowTitle().toStdString();
    const size_t shown = w.messages.Boxes().size();
    Bounded(w, 30000, [&] { w.W().Calculate(); });
    RC_ASSERT(w.messages.Boxes().size() == shown);  // the models edited here all calculate
    const Shown s = w.Now();
    RC_ASSERT(s.result != "Result");
    RC_ASSERT(s.title == title);
    if (w.expect.edited) RC_ASSERT(s.dataState != 0);  // the edits are still unsaved
    w.expect.result = true;
  }
  void show(std::ostream& os) const override { os << "Calculate!"; }
};

// Calculate! with Stop pressed as soon as the run shows its Stop button, the question answered Yes.
struct StopRun : Cmd {
  void checkPreconditions(const Model& m) const override { RC_PRE(m.open); }
  void apply(Model&) const override {}
  void run(const Model&, Window& w) const override {
    const Shown before = w.Now();
    w.messages.Answer(platform::vbYes);
    bool pressed = false;
    // Pressed at the run's first look at its events; the timer goes with the step.
    QTimer press;
    press.setSingleShot(true);
    QObject::connect(&press, &QTimer::timeout, [&] {
      if (!w.W().stopCB->isVisibleTo(w.window.get())) return;
      pressed = true;
      w.W().StopClick();
    });
    press.start(0);
    Bounded(w, 5000, [&] { w.W().Calculate(); });
    if (!pressed) {  // the run ended before the Stop button showed: a whole run
      w.messages.Clear();
      w.expect.result = true;
      return;
    }
    const Shown after = w.Now();
    RC_ASSERT(after.result == "Result");  // a stopped run shows no result
    RC_ASSERT(after.title == before.title);
    RC_ASSERT(after.boxes == before.boxes);
    w.expect.result = false;
  }
  void show(std::ostream& os) const override { os << "Calculate! then Stop"; }
};

// Results > Graph, its question (if it asks one) answered No: the graphing program starts only
// without a question, and never for results that do not belong to the inputs.
struct Graph : Cmd {
  void checkPreconditions(const Model& m) const override { RC_PRE(m.open); }
  void apply(Model&) const override {}
  void run(const Model&, Window& w) const override {
    const Shown before = w.Now();
    const size_t starts = w.processes.Starts().size();
    const size_t shown = w.messages.Boxes().size();
    w.messages.Answer(platform::vbNo);
    Bounded(w, 5000, [&] { w.W().MenuResultsClick(10); });
    const bool asked = w.messages.Boxes().size() > shown;
    const bool started = w.processes.Starts().size() > starts;
    if (!asked) w.messages.Clear();
    RC_ASSERT(w.Now() == before);
    RC_ASSERT(asked != started);  // drawn without a question, or refused after one
    if (!w.expect.result) RC_ASSERT(!started);  // nothing drawn from other inputs or a stopped run
  }
  void show(std::ostream& os) const override { os << "Results > Graph"; }
};

struct Save : Cmd {
  void checkPreconditions(const Model& m) const override { RC_PRE(m.open); }
  void apply(Model&) const override {}
  void run(const Model&, Window& w) const override {
    const std::string path = w.Path(w.expect.name);
    const std::string title = w.W().windowTitle().toStdString();
    Bounded(w, 5000, [&] { w.W().MenuFileClick(30); });
    RC_ASSERT(State().DataState == 0);
    RC_ASSERT(w.W().windowTitle().toStdString() == title);
    if (w.checkBytes && !w.expect.edited) RC_ASSERT(Bytes(path) == w.expect.openedBytes);
    w.expect.saved[w.expect.name] = w.Now().boxes;
    w.expect.edited = false;
    w.expect.openedBytes = Bytes(path);
  }
  void show(std::ostream& os) const override { os << "Save"; }
};

struct SaveAs : Cmd {
  int slot = *rc::gen::inRange(1, 4);
  bool cancel = *rc::gen::arbitrary<bool>();
  void checkPreconditions(const Model& m) const override { RC_PRE(m.open); }
  void apply(Model& m) const override {
    if (!cancel) m.saved.insert(slot);
  }
  void run(const Model&, Window& w) const override {
    const Shown before = w.Now();
    const int d = w.Dimension();
    const std::string name = "saved" + std::to_string(slot) + (d == 1 ? ".one" : d == 2 ? ".two" : ".tri");
    if (cancel) {
      w.dialogs.Cancel();
      Bounded(w, 5000, [&] { w.W().MenuFileClick(40); });
      RC_ASSERT(w.Now() == before);  // a cancelled dialog changes nothing
      return;
    }
    // A file of another slot's earlier model of another dimension is left where it is.
    QFile::remove(QString::fromStdString(w.Path(name)));
    w.dialogs.ChooseFile(w.Path(name));
    Bounded(w, 5000, [&] { w.W().MenuFileClick(40); });
    const Shown after = w.Now();
    RC_ASSERT(after.dataState == 0);
    RC_ASSERT(after.title.find(name) != std::string::npos);
    RC_ASSERT(after.boxes == before.boxes);
    w.expect.name = name;
    w.expect.edited = false;
    w.expect.openedBytes = Bytes(w.Path(name));
    w.expect.saved[name] = after.boxes;
    w.expect.slotNames[slot] = name;
  }
  void show(std::ostream& os) const override { os << (cancel ? "Save As cancelled" : "Save As slot " + std::to_string(slot)); }
};

// File > New closes the model: after the save question (answered No) the window is empty.
struct Close : Cmd {
  void checkPreconditions(const Model& m) const override { RC_PRE(m.open); }
  void apply(Model& m) const override { m.open = false; }
  void run(const Model&, Window& w) const override {
    if (State().DataState != 0) w.messages.Answer(platform::vbNo);
    Bounded(w, 5000, [&] { w.W().MenuFileClick(45); });
    RC_ASSERT(State().DataState == 0);
    RC_ASSERT(w.W().windowTitle().toStdString() == "Ground Water Model (Saturated)");
    w.expect.result = false;
  }
  void show(std::ostream& os) const override { os << "Close (File > New)"; }
};

void RunSequence(bool checkBytes, bool withRuns) {
  Window w;
  w.checkBytes = checkBytes;
  const Model initial;
  if (withRuns) {
    rc::state::check(initial, w,
                     rc::state::gen::execOneOfWithArgs<OpenSample, Reopen, EditValid, CalculateRefused, Calculate,
                                                       StopRun, Graph, Save, SaveAs, Close>());
  } else {
    rc::state::check(initial, w, rc::state::gen::execOneOfWithArgs<OpenSample, Reopen, Save, SaveAs, Close>());
  }
}

// The sequences the search found, shrunk, each with the house rule it broke.
ORVANE_PROPERTY(SaturatedWindowFoundSequences, EachHoldsItsRule, 1, ()) {
  using Step = std::shared_ptr<const Cmd>;
  const std::vector<std::vector<Step>> sequences = {
      // A typed edit left the opened file's value at the point on show.
      {std::make_shared<OpenSample>("trench2d.two"), std::make_shared<EditValid>(0, 0.5)},
      // Save after a stopped run made its values current: Graph drew them without the question.
      {std::make_shared<OpenSample>("tankfarm3d.tri"), std::make_shared<StopRun>(), std::make_shared<Save>(),
       std::make_shared<Graph>()},
  };
  for (const std::vector<Step>& steps : sequences) {
    Window w;
    rc::state::runAll(steps, Model{}, w);
  }
}

ORVANE_PROPERTY(SaturatedWindowSequences, HouseRulesHoldAfterEveryStep, 8, ()) { RunSequence(false, true); }

// Kept apart: Save of a file opened and not edited writes the bytes it read.
ORVANE_PROPERTY(SaturatedWindowSequences, SaveAfterAnUneditedOpenWritesTheSameBytes, 8, ()) {
  RunSequence(true, false);
}

}  // namespace
}  // namespace phrea::ui::testing
