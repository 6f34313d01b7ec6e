// The five kinds of groundwater model window offscreen, as an analyst meets them: a range saved
// while still being typed reopens showing it, Exit with unsaved edits asks the save question, a
// damaged file opened after an edit leaves the window's model as it was, and Print refuses a range
// holding a number no report can show, naming the box; a header text changed in the note pad
// marks the model changed.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTemporaryDir>
#include <functional>
#include <map>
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
#include "phrea/ui/Notes.h"
#include "phrea/ui/inputForm.h"
#include "phrea/ui/tedisform.h"
#include "phrea/ui/uistate.h"
#include "phrea/ui/unsatForm.h"
#include "platform/library.h"
#include "platform/testing/modal.h"
#include "platform/testing/scripted.h"

namespace phrea::ui {
namespace {

// One kind of window: how it is opened on a new model, its X (or Z) range box, the indexes of its
// File menu and its save items.
struct Kind {
  const char* name;
  const char* file;
  std::function<std::unique_ptr<frame::ModelWindow>()> open;
  std::function<QLineEdit*(frame::ModelWindow&)> rangeBox;
  std::function<void(frame::ModelWindow&, int)> file_;
  std::function<bool(frame::ModelWindow&)> saveItemsOn;
  int openItem, saveAsItem, printItem, exitItem;
};

void NewModel(const char* model, const char* aquifer, const char* source, bool multi) {
  ProgramState& s = State();
  s.ModelData.ModelName = model;
  s.ModelData.AquiferKind = aquifer;
  s.ModelData.SourceKind = source;
  s.IsMultiChemical = multi;
  s.ModelLoaded = true;
  s.NewModelAccepted = true;
}

template <typename Window>
std::function<std::unique_ptr<frame::ModelWindow>()> Opener(const char* model, const char* aquifer, const char* source,
                                                            bool multi) {
  return [=] {
    NewModel(model, aquifer, source, multi);
    return std::unique_ptr<frame::ModelWindow>(std::make_unique<Window>());
  };
}

template <typename Window>
Window& As(frame::ModelWindow& w) {
  return static_cast<Window&>(w);
}

std::vector<Kind> Kinds() {
  auto saturated = [](frame::ModelWindow& w) { return As<inputForm>(w).Text(1, 3); };
  auto chain = [](frame::ModelWindow& w) { return As<MCInputForm>(w).Text(1, 3); };
  auto unsat = [](frame::ModelWindow& w) { return As<UnsatWindow>(w).Text1(3); };
  auto varying = [](frame::ModelWindow& w) { return As<tedisform>(w).Text2(0); };
  return {
      {"saturated", "model.one", Opener<inputForm>("One Dimensional", "Semi-Infinite", "Dirichlet", false), saturated,
       [](frame::ModelWindow& w, int i) { As<inputForm>(w).MenuFileClick(i); },
       [](frame::ModelWindow& w) { return As<inputForm>(w).menuFile(30)->isEnabled() && As<inputForm>(w).menuFile(40)->isEnabled(); },
       20, 40, 50, 70},
      {"saturated chain", "model.mc1", Opener<MCInputForm>("One Dimensional", "Semi-Infinite", "Dirichlet", true), chain,
       [](frame::ModelWindow& w, int i) { As<MCInputForm>(w).MenuFileClick(i); },
       [](frame::ModelWindow& w) {
         return As<MCInputForm>(w).menuFile(30)->isEnabled() && As<MCInputForm>(w).menuFile(40)->isEnabled();
       },
       20, 40, 50, 70},
      {"unsaturated", "model.u1d", Opener<unsatForm>("Unsaturated One Dimensional", "Infinite", "Dirichlet", false),
       unsat, [](frame::ModelWindow& w, int i) { As<UnsatWindow>(w).MenuFileClick(i); },
       [](frame::ModelWindow& w) {
         return As<UnsatWindow>(w).menuFile(30)->isEnabled() && As<UnsatWindow>(w).menuFile(40)->isEnabled();
       },
       20, 40, 50, 70},
      {"unsaturated chain", "model.mcu",
       Opener<MCUnsatForm>("Unsaturated One Dimensional", "Infinite", "Dirichlet", true), unsat,
       [](frame::ModelWindow& w, int i) { As<UnsatWindow>(w).MenuFileClick(i); },
       [](frame::ModelWindow& w) {
         return As<UnsatWindow>(w).menuFile(30)->isEnabled() && As<UnsatWindow>(w).menuFile(40)->isEnabled();
       },
       20, 40, 50, 70},
      {"time-varying", "model.var", Opener<tedisform>("Time Varying", "Linear", "Point (instantaneous)", false), varying,
       [](frame::ModelWindow& w, int i) { As<tedisform>(w).MenuFileClick(i); },
       [](frame::ModelWindow& w) { return As<tedisform>(w).menuFile(20)->isEnabled() && As<tedisform>(w).menuFile(30)->isEnabled(); },
       10, 30, 40, 60},
  };
}

class ModelWindows : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(temp_.isValid());
    platform::SetLibraryFolder(ORVANE_SUITE_DIR "/lib");
    State() = ProgramState{};
    Drivers() = DriverState{};
    Windows() = WindowState{};
    frame::App().TemporaryDataPath = Temp("");
    frame::App().GroundWaterDataPath = Temp("");
    frame::App().StopRequested = false;
    RegisterDriverSections();
    RegisterUnsaturatedSections();
    timevarying::RegisterTimeVaryingSections();
    montecarlo::InstallMonteCarloSupport(State());
  }
  void TearDown() override { EXPECT_EQ(messages_.PendingAnswers(), 0); }
  std::string Temp(const std::string& name) const {
    return QDir(temp_.path()).filePath(QString::fromStdString(name)).toStdString();
  }

  platform::testing::ScriptedMessages messages_;
  platform::testing::ScriptedDialogs dialogs_;
  QTemporaryDir temp_;
};

TEST_F(ModelWindows, UnfinishedRangeIsSavedReopensAsTypedAndExitAsks) {
  for (const Kind& kind : Kinds()) {
    State() = ProgramState{};
    auto w = kind.open();
    w->show();
    QLineEdit* box = kind.rangeBox(*w);
    for (const char* range : {"0:100", "0:100000:1", "0:1e400:1"}) {
      SCOPED_TRACE(std::string(kind.name) + " " + range);
      box->setFocus(Qt::OtherFocusReason);
      box->setText(range);
      const std::string path = Temp(kind.file);
      QFile::remove(QString::fromStdString(path));
      dialogs_.ChooseFile(path);
      kind.file_(*w, kind.saveAsItem);
      EXPECT_TRUE(messages_.Boxes().empty()) << messages_.Last().prompt;
      ASSERT_TRUE(QFile::exists(QString::fromStdString(path)));
      EXPECT_EQ(State().DataState, 0);

      box->setText("0:10:1");
      dialogs_.ChooseFile(path);
      kind.file_(*w, kind.openItem);
      EXPECT_TRUE(messages_.Boxes().empty()) << messages_.Last().prompt;
      EXPECT_EQ(box->text().toStdString(), range);
      EXPECT_TRUE(kind.saveItemsOn(*w));

      for (int state : {1, 2}) {
        SCOPED_TRACE(state);
        box->setFocus(Qt::OtherFocusReason);
        State().DataState = state;
        messages_.Answer(state == 1 ? platform::vbYes : platform::vbCancel);  // stay
        kind.file_(*w, kind.exitItem);
        ASSERT_EQ(messages_.Boxes().size(), 1u) << messages_.Last().prompt;
        EXPECT_EQ(messages_.Last().title, state == 1 ? "Data Changed" : "Data Not Saved");
        EXPECT_TRUE(w->isVisible());
        messages_.Clear();
      }
      State().DataState = 0;
    }
    w->hide();
  }
}

// A damaged file of the window's kind is refused with its error; the edit made before stays in the
// window and the model keeps its file and its state.
TEST_F(ModelWindows, DamagedFileOpenedAfterAnEditLeavesTheModelAsItWas) {
  for (const Kind& kind : Kinds()) {
    SCOPED_TRACE(kind.name);
    State() = ProgramState{};
    auto w = kind.open();
    w->show();
    QLineEdit* box = kind.rangeBox(*w);
    box->setText("0:100:10");
    const std::string path = Temp(kind.file);
    dialogs_.ChooseFile(path);
    kind.file_(*w, kind.saveAsItem);
    ASSERT_TRUE(messages_.Boxes().empty()) << messages_.Last().prompt;
    const ModelData saved = State().ModelData;

    box->setText("0:90:10");
    State().DataState = 1;
    const std::string extension = std::string(kind.file).substr(std::string(kind.file).find('.'));
    const std::string damaged = Temp("damaged" + extension);
    {
      std::string text = frame::ReadFileBytes(path);
      text = text.substr(0, text.size() / 2);  // cut short inside the model
      frame::WriteFileAtomically(damaged, text);
    }
    messages_.Answer(platform::vbNo);  // the unsaved edit: no Calculate first, go on
    messages_.Answer(platform::vbOK);   // the file's error
    dialogs_.ChooseFile(damaged);
    kind.file_(*w, kind.openItem);
    ASSERT_EQ(messages_.Boxes().size(), 2u) << messages_.Last().prompt;
    EXPECT_EQ(messages_.Last().title, "Improper File Name");
    EXPECT_EQ(box->text().toStdString(), "0:90:10");
    EXPECT_EQ(State().ModelData.DataFilePath, saved.DataFilePath);
    EXPECT_EQ(State().ModelData.XRange, saved.XRange);
    EXPECT_EQ(State().DataState, 1);
    messages_.Clear();
    State().DataState = 0;
    w->hide();
  }
}

// A file holding a number beyond the double range in a value box is refused at Open naming its
// input; the window keeps the model it had, the edit typed before, its file, title and save state.
TEST_F(ModelWindows, OpenOfAValueNoBoxCanShowLeavesModelDisplayAndStateAsTheyWere) {
  const std::map<std::string, std::pair<std::string, std::string>> values = {
      {"saturated", {"Velocity: ", "Ground Water Darcy Velocity (V) = 1e999"}},
      {"saturated chain", {"Velocity: ", "Ground Water Darcy Velocity (V) = 1e999"}},
      {"unsaturated", {"Steady-State Percolation Rate: ", "Steady-State Percolation Rate (Q) = 1e999"}},
      {"unsaturated chain", {"Steady-State Percolation Rate: ", "Steady-State Percolation Rate (Q) = 1e999"}},
  };
  for (const Kind& kind : Kinds()) {
    // The time-varying window shows its stored texts as they stand.
    if (!values.count(kind.name)) continue;
    SCOPED_TRACE(kind.name);
    const auto& [field, named] = values.at(kind.name);
    State() = ProgramState{};
    auto w = kind.open();
    w->show();
    QLineEdit* box = kind.rangeBox(*w);
    box->setText("0:100:10");
    const std::string path = Temp(kind.file);
    dialogs_.ChooseFile(path);
    kind.file_(*w, kind.saveAsItem);
    ASSERT_TRUE(messages_.Boxes().empty()) << messages_.Last().prompt;
    const ModelData saved = State().ModelData;
    const QString title = w->windowTitle();
    const bool saveItems = kind.saveItemsOn(*w);

    box->setText("0:90:10");
    State().DataState = 1;
    const std::string extension = std::string(kind.file).substr(std::string(kind.file).find('.'));
    const std::string huge = Temp("huge" + extension);
    {
      std::string text = frame::ReadFileBytes(path);
      const size_t at = text.find("\n" + field);
      ASSERT_NE(at, std::string::npos) << field;
      const size_t end = text.find('\r', at + 1);
      text.replace(at + 1, end - at - 1, field + "1e999");
      frame::WriteFileAtomically(huge, text);
    }
    messages_.Answer(platform::vbNo);  // the unsaved edit: no Calculate first, go on
    messages_.Answer(platform::vbOK);  // the cause
    dialogs_.ChooseFile(huge);
    kind.file_(*w, kind.openItem);
    ASSERT_EQ(messages_.Boxes().size(), 2u) << messages_.Last().prompt;
    if (!named.empty()) {
      EXPECT_EQ(messages_.Last().title, "Overflow");
      EXPECT_NE(messages_.Last().prompt.find(named), std::string::npos) << messages_.Last().prompt;
    }
    EXPECT_EQ(box->text().toStdString(), "0:90:10");
    EXPECT_EQ(w->windowTitle(), title);
    EXPECT_EQ(State().ModelData.DataFilePath, saved.DataFilePath);
    EXPECT_EQ(State().ModelData.XRange, saved.XRange);
    EXPECT_EQ(State().ModelData.Velocity, saved.Velocity);
    EXPECT_EQ(State().ModelData.Retardation, saved.Retardation);
    EXPECT_EQ(State().DataState, 1);
    EXPECT_EQ(kind.saveItemsOn(*w), saveItems);
    messages_.Clear();
    State().DataState = 0;
    w->hide();
  }
}

// A range holding a number no report can print is refused at Print, naming the box, which keeps
// the focus; nothing is printed.
TEST_F(ModelWindows, PrintRefusesARangeBeyondTheNumbersNamingTheBox) {
  for (const Kind& kind : Kinds()) {
    SCOPED_TRACE(kind.name);
    State() = ProgramState{};
    auto w = kind.open();
    w->show();
    QApplication::setActiveWindow(w.get());
    QLineEdit* box = kind.rangeBox(*w);
    box->setFocus(Qt::OtherFocusReason);
    box->setText("0:1e400:1");
    messages_.Answer(platform::vbOK);
    kind.file_(*w, kind.printItem);
    ASSERT_EQ(messages_.Boxes().size(), 1u);
    EXPECT_EQ(messages_.Last().title, "Overflow");
    EXPECT_NE(messages_.Last().prompt.find("Coordinates"), std::string::npos) << messages_.Last().prompt;
    EXPECT_NE(messages_.Last().prompt.find(" = 0:1e400:1 holds a number beyond the range of numbers the program "
                                           "computes with."),
              std::string::npos)
        << messages_.Last().prompt;
    QApplication::processEvents();
    EXPECT_TRUE(box->hasFocus());
    messages_.Clear();
    box->setText("0:10:1");  // a range that leaves the box without a word
    w->hide();
  }
}

// Generate's first step puts each box's base value back in place of its Monte Carlo marker, in the
// point boxes as in the value boxes, in every window and dimension.
TEST_F(ModelWindows, BaseValuesComeBackInEveryBoxPointBoxesIncluded) {
  struct Case {
    const char* name;
    std::function<std::unique_ptr<frame::ModelWindow>()> open;
    std::function<QLineEdit*(frame::ModelWindow&, int)> box;
    std::vector<int> boxes;  // a value box, then the point boxes
    std::function<void(frame::ModelWindow&)> restore;
  };
  auto saturated = [](int d) {
    return [d](frame::ModelWindow& w, int i) { return As<inputForm>(w).Text(d, i); };
  };
  auto restoreSaturated = [](const char* model) {
    return [model](frame::ModelWindow& w) { As<inputForm>(w).RestoreBaseValues(model); };
  };
  const std::vector<Case> cases = {
      {"saturated 1-D", Opener<inputForm>("One Dimensional", "Semi-Infinite", "Dirichlet", false), saturated(1),
       {0, 6, 7}, restoreSaturated("One Dimensional")},
      {"saturated 2-D", Opener<inputForm>("Two Dimensional", "Infinite", "Gaussian", false), saturated(2),
       {4, 12, 13, 14}, restoreSaturated("Two Dimensional")},
      {"saturated 3-D", Opener<inputForm>("Three Dimensional", "Infinite", "Finite / Patch", false), saturated(3),
       {8, 15, 16, 17, 18}, restoreSaturated("Three Dimensional")},
      {"saturated chain 1-D", Opener<MCInputForm>("One Dimensional", "Semi-Infinite", "Dirichlet", true),
       [](frame::ModelWindow& w, int i) { return As<MCInputForm>(w).Text(1, i); }, {0, 6, 7},
       [](frame::ModelWindow& w) { As<MCInputForm>(w).RestoreBaseValues(1); }},
      {"saturated chain 3-D", Opener<MCInputForm>("Three Dimensional", "Infinite", "Continuous / Point", true),
       [](frame::ModelWindow& w, int i) { return As<MCInputForm>(w).Text(3, i); }, {8, 15, 16, 17, 18},
       [](frame::ModelWindow& w) { As<MCInputForm>(w).RestoreBaseValues(3); }},
      {"unsaturated", Opener<unsatForm>("Unsaturated One Dimensional", "Infinite", "Dirichlet", false),
       [](frame::ModelWindow& w, int i) { return As<UnsatWindow>(w).Text1(i); }, {0, 6, 7},
       [](frame::ModelWindow& w) { As<UnsatWindow>(w).StripMonteCarloMarkers(); }},
      {"unsaturated chain", Opener<MCUnsatForm>("Unsaturated One Dimensional", "Infinite", "Dirichlet", true),
       [](frame::ModelWindow& w, int i) { return As<UnsatWindow>(w).Text1(i); }, {0, 6, 7},
       [](frame::ModelWindow& w) { As<UnsatWindow>(w).StripMonteCarloMarkers(); }},
      {"time-varying", Opener<tedisform>("Time Varying", "Linear", "Point (instantaneous)", false),
       [](frame::ModelWindow& w, int i) { return As<tedisform>(w).Text2(i); }, {11, 12, 13, 14},
       [](frame::ModelWindow& w) { As<tedisform>(w).RestoreBaseValues("Time Varying"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    State() = ProgramState{};
    std::unique_ptr<frame::ModelWindow> w = c.open();
    for (int i : c.boxes)
      c.box(*w, i)->setText(QString::fromStdString("Monte Carlo" + std::string(500, ' ') + "|" +
                                                   std::to_string(i) + ".5:1"));
    c.restore(*w);
    EXPECT_TRUE(messages_.Boxes().empty()) << messages_.Last().prompt;
    for (int i : c.boxes) EXPECT_EQ(c.box(*w, i)->text().toStdString(), std::to_string(i) + ".5") << "box " << i;
    State().DataState = 0;
  }
}


// A click on a header caption opens its text in the note pad; a text changed there is an edit of
// the saved model (its results stay: state 2), one left as it was is none.
TEST_F(ModelWindows, HeaderTextChangedInTheNotePadMarksTheModelChanged) {
  for (const Kind& kind : Kinds()) {
    for (const char* typed : {"", "A title from the note pad"}) {
      SCOPED_TRACE(std::string(kind.name) + " '" + typed + "'");
      State() = ProgramState{};
      auto w = kind.open();
      w->show();
      State().DataState = 0;
      QLabel* caption = w->findChild<QLabel*>("TitleE");
      QPlainTextEdit* title = w->findChild<QPlainTextEdit*>("TitleTB");
      ASSERT_TRUE(caption && title);
      title->setPlainText("Saved title");
      std::string shownInPad;
      platform::testing::WhenModal([&](QWidget* dialog) {
        auto* notes = qobject_cast<Notes*>(dialog);
        ASSERT_NE(notes, nullptr);
        shownInPad = notes->Text1->toPlainText().toStdString();
        if (*typed) notes->Text1->setPlainText(typed);
        notes->okCB->click();
      });
      QTest::mouseClick(caption, Qt::LeftButton);
      EXPECT_EQ(shownInPad, "Saved title");
      EXPECT_EQ(title->toPlainText().toStdString(), *typed ? typed : "Saved title");
      EXPECT_EQ(State().DataState, *typed ? 2 : 0);
      w->hide();
    }
  }
}

}  // namespace
}  // namespace phrea::ui
