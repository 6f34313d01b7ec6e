#pragma once
// A model window driven by random command sequences (RapidCheck's stateful testing), as a user drives
// it: Open a sample or a saved file, Edit a box (valid, not a number, beyond its range), Calculate!,
// Stop during a run, Graph, Save, Save As (chosen or cancelled), Close, Reopen. After every step the
// house rules hold: a refused or cancelled step leaves the boxes, the title, the changed mark and the
// result shown as they were; an edit marks the model changed and takes every result off; a stopped run
// shows no result; Graph never draws results that do not belong to the inputs; Save then Reopen shows
// the boxes saved; Save after an Open with no edit writes the bytes read; every step ends within its
// bound (a watchdog fails the case and asks the run to stop, it never hangs the suite).
//
// A window family supplies a Sut: how its window opens, saves, calculates and shows its inputs and
// results. The commands below work on any Sut.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <rapidcheck.h>
#include <rapidcheck/state.h>

#include "platform/msgbox.h"
#include "platform/testing/scripted.h"
#include "tests/support/property.h"

namespace orvane::machine {

inline std::string Bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// The value of a box's text when it is a plain finite number greater than zero.
inline std::optional<double> PositiveNumber(const std::string& text) {
  const char* begin = text.c_str();
  char* end = nullptr;
  const double value = std::strtod(begin, &end);
  while (end != nullptr && *end == ' ') ++end;
  if (end == begin || end == nullptr || *end != '\0' || !std::isfinite(value) || value <= 0) return std::nullopt;
  return value;
}

// What the window shows, with its changed mark: compared before and after a step that must change
// nothing. result: every result on show (labels, a grid's values), "" when none.
struct Shown {
  std::string title;
  int changed = 0;
  std::string result;
  std::vector<std::string> boxes;
  bool operator==(const Shown& o) const {
    return title == o.title && changed == o.changed && result == o.result && boxes == o.boxes;
  }
};

inline std::ostream& operator<<(std::ostream& out, const Shown& s) {
  out << "title '" << s.title << "' changed " << s.changed << " result '" << s.result << "' boxes";
  for (const std::string& b : s.boxes) out << " [" << b << "]";
  return out;
}

// The window of one family under test, with its scripted services and a folder for its files.
class Sut {
 public:
  virtual ~Sut() = default;

  // ---- what a family supplies
  virtual std::vector<std::string> Samples() const = 0;  // files in Folder() the window opens
  virtual std::string SavedName(int slot) const = 0;      // the Save As file of a slot
  virtual std::string EmptyTitle() const = 0;              // the title after Close
  virtual Shown Now() = 0;
  virtual int Changed() const = 0;                         // the model's changed mark (0: saved)
  // The numeric boxes the user can type into now; their texts are numbers.
  virtual std::vector<QLineEdit*> NumericBoxes() = 0;
  // The text a valid edit types over text (value scaled by factor in 0.5..2).
  virtual std::string Scaled(QLineEdit* box, double factor) = 0;
  // A text Calculate! must refuse in place of box's, for a kind of bad input ("" when the box
  // takes it; the step then does nothing). kind: "abc", "1e400", "", "beyond".
  virtual std::string Refused(QLineEdit* box, const std::string& kind) = 0;
  virtual void MenuOpen() = 0;
  virtual void MenuSave() = 0;
  virtual void MenuSaveAs() = 0;
  virtual void MenuClose() = 0;
  virtual void MenuGraph() = 0;
  virtual void Calculate() = 0;
  virtual bool StopShown() = 0;
  virtual void PressStop() = 0;
  virtual void RequestStop() = 0;  // the watchdog's stop request
  // What Graph does: the graphing program started (processes) or a plot written.
  virtual std::size_t Drawn() { return processes.Starts().size(); }
  // Whether File > Save and Save As are on (a family may turn them off until an edit is calculated).
  virtual bool SaveOn() { return true; }

  // ---- shared
  std::string Path(const std::string& name) const {
    return QDir(temp.path()).filePath(QString::fromStdString(name)).toStdString();
  }
  void CopyIn(const std::string& from, const std::string& name) const {
    QFile::copy(QString::fromStdString(from), QString::fromStdString(Path(name)));
  }
  // Types text over box, then moves the focus on, as a user leaves the box.
  void Type(QLineEdit* box, const std::string& text) {
    box->setFocus(Qt::OtherFocusReason);
    box->selectAll();
    box->insert(QString::fromStdString(text));
    for (QLineEdit* other : NumericBoxes())
      if (other != box) {
        other->setFocus(Qt::OtherFocusReason);
        break;
      }
    QApplication::processEvents();
  }

  QTemporaryDir temp;
  platform::testing::ScriptedMessages messages;
  platform::testing::ScriptedDialogs dialogs;
  platform::testing::ScriptedProcesses processes;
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
};

// A step under a bound: a watchdog that fires while the step still runs marks it hung and asks for a
// stop, so the case fails instead of the suite hanging.
template <typename Step>
void Bounded(Sut& w, int milliseconds, Step&& step) {
  bool hung = false;
  QTimer watchdog;
  watchdog.setSingleShot(true);
  QObject::connect(&watchdog, &QTimer::timeout, [&] {
    hung = true;
    w.RequestStop();
  });
  watchdog.start(milliseconds);
  step();
  watchdog.stop();
  RC_ASSERT_FALSE(hung);
}

// The abstract state: whether a model is shown and which Save As slots hold a file.
struct Model {
  bool open = false;
  std::set<int> saved;
};

using Cmd = rc::state::Command<Model, Sut>;

// Opens a file through File > Open; it shows what was saved there, when it was.
inline void OpenPath(Sut& w, const std::string& name) {
  const std::size_t asked = w.Changed() != 0 ? 1 : 0;
  if (asked) w.messages.Answer(platform::vbNo);  // the save question: discard the edits
  w.dialogs.ChooseFile(w.Path(name));
  const std::size_t shown = w.messages.Boxes().size();
  Bounded(w, 5000, [&] { w.MenuOpen(); });
  const Shown s = w.Now();
  RC_ASSERT(w.messages.Boxes().size() == shown + asked);  // the file opens without a message
  RC_ASSERT(s.changed == 0);
  RC_ASSERT(s.title.find(name) != std::string::npos);
  auto saved = w.expect.saved.find(name);
  if (saved != w.expect.saved.end()) RC_ASSERT(s.boxes == saved->second);  // Save then Reopen: the same model
  w.expect.name = name;
  w.expect.edited = false;
  w.expect.result = !s.result.empty();  // a file may hold the results of its inputs
  w.expect.openedBytes = Bytes(w.Path(name));
}

struct OpenSample : Cmd {
  int pick = *rc::gen::inRange(0, 16);
  OpenSample() = default;
  explicit OpenSample(int sample) : pick(sample) {}
  void apply(Model& m) const override { m.open = true; }
  void run(const Model&, Sut& w) const override {
    const std::vector<std::string> samples = w.Samples();
    OpenPath(w, samples[static_cast<std::size_t>(pick) % samples.size()]);
  }
  void show(std::ostream& os) const override { os << "Open sample " << pick; }
};

struct Reopen : Cmd {
  int slot = *rc::gen::inRange(1, 4);
  void checkPreconditions(const Model& m) const override { RC_PRE(m.saved.count(slot) > 0); }
  void apply(Model& m) const override { m.open = true; }
  void run(const Model&, Sut& w) const override {
    auto name = w.expect.slotNames.find(slot);
    // None when Save As was off: the first sample instead.
    OpenPath(w, name != w.expect.slotNames.end() ? name->second : w.Samples().front());
  }
  void show(std::ostream& os) const override { os << "Reopen Save As slot " << slot; }
};

// A numeric box of the window (an open model always shows some).
inline QLineEdit* Pick(Sut& w, int pick) {
  const std::vector<QLineEdit*> boxes = w.NumericBoxes();
  RC_ASSERT(!boxes.empty());
  return boxes[static_cast<std::size_t>(pick) % boxes.size()];
}

// A typed edit of a numeric box, its value scaled (kept a valid value), then the focus moves on.
struct EditValid : Cmd {
  int pick = *rc::gen::inRange(0, 64);
  double factor = *orvane::property::Uniform(0.5, 2.0);
  EditValid() = default;
  EditValid(int box, double scale) : pick(box), factor(scale) {}
  void checkPreconditions(const Model& m) const override { RC_PRE(m.open); }
  void apply(Model&) const override {}
  void run(const Model&, Sut& w) const override {
    QLineEdit* box = Pick(w, pick);
    RC_LOG() << "box '" << box->objectName().toStdString() << "' = '" << box->text().toStdString() << "'\n";
    std::string text = w.Scaled(box, factor);
    if (text == box->text().toStdString()) text += "1";
    Bounded(w, 2000, [&] { w.Type(box, text); });
    const Shown s = w.Now();
    RC_ASSERT(s.changed != 0);      // every edit marks the model changed
    RC_ASSERT(s.result.empty());    // and leaves no result of other inputs on show
    w.expect.edited = true;
    w.expect.result = false;
  }
  void show(std::ostream& os) const override { os << "Edit box pick " << pick << " x" << factor; }
};

// A box given a text that Calculate! must refuse, then Calculate!: the refusal, with its message,
// changes nothing. The box then gets its text back, as a user mends it (an edit).
struct CalculateRefused : Cmd {
  int pick = *rc::gen::inRange(0, 64);
  std::string bad = *rc::gen::elementOf(std::vector<std::string>{"abc", "1e400", "", "beyond"});
  void checkPreconditions(const Model& m) const override { RC_PRE(m.open); }
  void apply(Model&) const override {}
  void run(const Model&, Sut& w) const override {
    QLineEdit* box = Pick(w, pick);
    const std::string text = w.Refused(box, bad);
    if (text.empty() && !bad.empty()) return;
    RC_LOG() << "box '" << box->objectName().toStdString() << "' = '" << text << "'\n";
    const std::string kept = box->text().toStdString();
    const std::size_t typed = w.messages.Boxes().size();
    w.messages.Answer(platform::vbOK);
    w.Type(box, text);
    if (w.messages.Boxes().size() > typed) {  // refused as the box was left: the text stays for mending
      w.messages.Answer(platform::vbOK);
    }
    const Shown before = w.Now();
    const std::size_t shown = w.messages.Boxes().size();
    Bounded(w, 5000, [&] { w.Calculate(); });
    RC_ASSERT(w.messages.Boxes().size() >= shown + 1);  // refused with its message
    w.messages.Clear();
    const Shown after = w.Now();
    RC_ASSERT(after == before);
    RC_ASSERT(after.result.empty());
    w.Type(box, kept);
    w.messages.Clear();
    w.expect.edited = true;
    w.expect.result = false;
  }
  void show(std::ostream& os) const override { os << "Calculate! refused on '" << bad << "' (pick " << pick << ")"; }
};

struct Calculate : Cmd {
  void checkPreconditions(const Model& m) const override { RC_PRE(m.open); }
  void apply(Model&) const override {}
  void run(const Model&, Sut& w) const override {
    const Shown before = w.Now();
    const std::size_t shown = w.messages.Boxes().size();
    w.messages.Answer(platform::vbOK);  // a refusal's message
    Bounded(w, 30000, [&] { w.Calculate(); });
    const Shown s = w.Now();
    RC_ASSERT(s.title == before.title);
    RC_ASSERT(s.boxes == before.boxes);
    if (w.messages.Boxes().size() > shown) {  // refused (a scaled edit beyond a rule): nothing shown
      RC_LOG() << "refused: " << w.messages.Last().prompt << "\n";
      w.messages.Clear();
      RC_ASSERT(s.result.empty());
      w.expect.result = false;
      return;
    }
    w.messages.Clear();
    RC_ASSERT(!s.result.empty());
    if (w.expect.edited) RC_ASSERT(s.changed != 0);  // the edits are still unsaved
    w.expect.result = true;
  }
  void show(std::ostream& os) const override { os << "Calculate!"; }
};

// Calculate! with Stop pressed as soon as the run shows its Stop button, the question answered Yes.
struct StopRun : Cmd {
  void checkPreconditions(const Model& m) const override { RC_PRE(m.open); }
  void apply(Model&) const override {}
  void run(const Model&, Sut& w) const override {
    const Shown before = w.Now();
    w.messages.Answer(platform::vbYes).Answer(platform::vbOK);  // the Stop question, a refusal's message
    bool pressed = false;
    QTimer press;  // pressed at the run's first look at its events
    press.setSingleShot(true);
    QObject::connect(&press, &QTimer::timeout, [&] {
      if (!w.StopShown()) return;
      pressed = true;
      w.PressStop();
    });
    press.start(0);
    const std::size_t shown = w.messages.Boxes().size();
    Bounded(w, 5000, [&] { w.Calculate(); });
    const Shown after = w.Now();
    RC_ASSERT(after.title == before.title);
    RC_ASSERT(after.boxes == before.boxes);
    if (!pressed) {  // the run ended (or was refused) before the Stop button showed
      const bool refused = w.messages.Boxes().size() > shown;
      w.messages.Clear();
      w.expect.result = !refused;
      RC_ASSERT(after.result.empty() == refused);
      return;
    }
    RC_ASSERT(after.result.empty());  // a stopped run shows no result
    w.messages.Clear();
    w.expect.result = false;
  }
  void show(std::ostream& os) const override { os << "Calculate! then Stop"; }
};

// Results > Graph, its question (if it asks one) answered No: nothing drawn from results that do
// not belong to the inputs, and nothing shown changes.
struct Graph : Cmd {
  void checkPreconditions(const Model& m) const override { RC_PRE(m.open); }
  void apply(Model&) const override {}
  void run(const Model&, Sut& w) const override {
    const Shown before = w.Now();
    const std::size_t drawn = w.Drawn();
    const std::size_t shown = w.messages.Boxes().size();
    w.messages.Answer(platform::vbNo);
    Bounded(w, 5000, [&] { w.MenuGraph(); });
    const bool asked = w.messages.Boxes().size() > shown;
    const bool started = w.Drawn() > drawn;
    w.messages.Clear();
    RC_ASSERT(w.Now() == before);
    if (!w.expect.result) RC_ASSERT(!started);  // nothing drawn from other inputs or a stopped run
    RC_ASSERT(asked || started);
  }
  void show(std::ostream& os) const override { os << "Results > Graph"; }
};

struct Save : Cmd {
  void checkPreconditions(const Model& m) const override { RC_PRE(m.open); }
  void apply(Model&) const override {}
  void run(const Model&, Sut& w) const override {
    const std::string path = w.Path(w.expect.name);
    const Shown before = w.Now();
    if (!w.SaveOn()) {  // off: the model stays changed, the file as it was
      RC_ASSERT(before.changed != 0);
      return;
    }
    Bounded(w, 5000, [&] { w.MenuSave(); });
    const Shown after = w.Now();
    RC_ASSERT(after.changed == 0);
    RC_ASSERT(after.title == before.title);
    RC_ASSERT(after.result == before.result);
    if (w.checkBytes && !w.expect.edited) RC_ASSERT(Bytes(path) == w.expect.openedBytes);
    w.expect.saved[w.expect.name] = after.boxes;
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
  void run(const Model&, Sut& w) const override {
    const Shown before = w.Now();
    const std::string name = w.SavedName(slot);
    if (!w.SaveOn()) {
      RC_ASSERT(before.changed != 0);
      return;
    }
    if (cancel) {
      w.dialogs.Cancel();
      w.messages.Answer(platform::vbOK);  // a family may say that nothing was saved
      Bounded(w, 5000, [&] { w.MenuSaveAs(); });
      w.messages.Clear();
      RC_ASSERT(w.Now() == before);  // a cancelled dialog changes nothing
      return;
    }
    QFile::remove(QString::fromStdString(w.Path(name)));  // no overwrite question
    w.dialogs.ChooseFile(w.Path(name));
    Bounded(w, 5000, [&] { w.MenuSaveAs(); });
    const Shown after = w.Now();
    RC_ASSERT(after.changed == 0);
    RC_ASSERT(after.title.find(name) != std::string::npos);
    RC_ASSERT(after.boxes == before.boxes);
    RC_ASSERT(after.result == before.result);
    w.expect.name = name;
    w.expect.edited = false;
    w.expect.openedBytes = Bytes(w.Path(name));
    w.expect.saved[name] = after.boxes;
    w.expect.slotNames[slot] = name;
  }
  void show(std::ostream& os) const override { os << (cancel ? "Save As cancelled" : "Save As slot " + std::to_string(slot)); }
};

// Close (File > New or Close): after the save question (answered No) no model and no result.
struct Close : Cmd {
  void checkPreconditions(const Model& m) const override { RC_PRE(m.open); }
  void apply(Model& m) const override { m.open = false; }
  void run(const Model&, Sut& w) const override {
    if (w.Changed() != 0) w.messages.Answer(platform::vbNo);
    Bounded(w, 5000, [&] { w.MenuClose(); });
    w.messages.Clear();
    const Shown s = w.Now();
    RC_ASSERT(s.changed == 0);
    RC_ASSERT(s.title == w.EmptyTitle());
    RC_ASSERT(s.result.empty());
    w.expect.result = false;
  }
  void show(std::ostream& os) const override { os << "Close"; }
};

// Random sequences of every command; withRuns false: Open, Save, Save As, Close and Reopen only, with
// the bytes of a Save after an unedited Open checked.
inline void RunSequences(Sut& w, bool withRuns) {
  w.checkBytes = !withRuns;
  const Model initial;
  if (withRuns) {
    rc::state::check(initial, w,
                     rc::state::gen::execOneOfWithArgs<OpenSample, Reopen, EditValid, CalculateRefused, Calculate,
                                                       StopRun, Graph, Save, SaveAs, Close>());
  } else {
    rc::state::check(initial, w, rc::state::gen::execOneOfWithArgs<OpenSample, Reopen, Save, SaveAs, Close>());
  }
}

// One shrunk sequence the search found, run again on a fresh window.
using Step = std::shared_ptr<const Cmd>;
inline void Replay(Sut& w, const std::vector<Step>& steps) { rc::state::runAll(steps, Model{}, w); }

}  // namespace orvane::machine
