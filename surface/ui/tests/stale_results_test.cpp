// What an analyst sees of results the inputs have left behind, in the real windows of the three
// kinds: Calculate!, then a typed edit or a refused Calculate!, then Save or Save As, close and
// open again. The file holds the model as never calculated, no result is shown as current and
// Graph refuses until Calculate! has run again.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <memory>

#include "base/textfile.h"
#include "base/basic.h"
#include "base/text_utilities.h"
#include "surface/core/farfield.h"
#include "surface/core/sediment.h"
#include "surface/ui/NearForm.h"
#include "surface/ui/farForm.h"
#include "surface/ui/sedimentForm.h"
#include "surface_ui_test.h"

namespace surface::ui::testing {
namespace {

class StaleResults : public SurfaceUiTest {
 protected:
  void SetUp() override {
    SurfaceUiTest::SetUp();
    RegisterFarFieldFamily();
    RegisterSedimentFamily();
    Forget();
    frame::App().GraphProgramPath = frame::App().GraphProgramCommand = (root / "charvo1").string();
    frame::WriteFileAtomically(frame::App().GraphProgramPath, "");
  }
  // A new program session: no model in memory.
  void Forget() {
    for (int m = 0; m < 6; ++m) {
      ResetFarFieldModel(FarModelKey(static_cast<FarModel>(m)));
      FarField(static_cast<FarModel>(m)).Results = {};
    }
    for (int m = 0; m < 4; ++m) {
      ResetSedimentModel(SedimentModelKey(static_cast<SedimentModel>(m)));
      Sediment(static_cast<SedimentModel>(m)).Results = {};
    }
    ResetNearFieldModel(kSurfacePoint);
    NearField(NearModel::Surface).Results.clear();
    State().CurrentModelState = 0;
  }
};

// The window under test, reached the same way for the three kinds.
struct Shown {
  std::unique_ptr<QDialog> window;
  std::function<void()> calculate;
  std::function<void(int)> file;
  std::function<void()> graph;
  std::function<QLineEdit*(int)> row;
  std::function<QString()> result;
  std::function<QAction*(int)> fileItem;
};

Shown Open(const std::string& kind) {
  Shown s;
  if (kind == "far") {
    State().CurrentFarFieldModel = kEstuary;
    auto* f = new farForm;
    s.window.reset(f);
    s.calculate = [f] { f->MenuCalculateClick(); };
    s.file = [f](int i) { f->MenuFileClick(i); };
    s.graph = [f] { f->MenuResultsClick(10); };
    s.row = [f](int k) { return f->riverDataTextBox[static_cast<size_t>(k)]; };
    s.result = [f] { return f->ConcLabel->text(); };
    s.fileItem = [f](int i) { return f->menuFile(i); };
  } else if (kind == "near") {
    State().CurrentNearFieldModel = kSurfacePoint;
    auto* f = new NearForm;
    s.window.reset(f);
    s.calculate = [f] { f->MenuCalculateClick(); };
    s.file = [f](int i) { f->MenuFileClick(i); };
    s.graph = [f] { f->MenuResultsClick(10); };
    s.row = [f](int k) { return f->riverDataTextBox[static_cast<size_t>(k)]; };
    s.result = [f] { return f->RESULTLABEL->text(); };
    s.fileItem = [f](int i) { return f->menuFile(i); };
  } else {
    State().CurrentSedimentModel = kSedimentLakes;
    auto* f = new sedimentForm;
    s.window.reset(f);
    s.calculate = [f] { f->MenuCalculateClick(); };
    s.file = [f](int i) { f->MenuFileClick(i); };
    s.graph = [f] { f->MenuResultsClick(10); };
    s.row = [f](int k) { return f->riverDataTextBox[static_cast<size_t>(k)]; };
    s.result = [f] { return f->ConcLabel->text(); };
    s.fileItem = [f](int i) { return f->menuFile(i); };
  }
  s.window->show();
  return s;
}

struct Kind {
  const char* kind;
  std::vector<std::string> rows;
  int editRow;
  const char* keys;
  int blankRow;
  const char* extension;
};
const Kind kKinds[] = {
    {"far", {"2", "0.5", "1e-5", "0.1", "30", "1000:3000:1000", "20", "1000"}, 0, "00", 6, "est"},
    {"near", {"2", "1025", "25", "1", "0.5"}, 0, "4", 3, "spd"},
    {"sediment", {"1000", "1e6", "10", "0.01", "0.001", "0.1", "5", "0.1", "0.5", "0:10:2:5"}, 0, "5", 7, "lke"},
};

// After an edit or a refused Calculate! the model is not calculated: Save and Save As are off and
// Ctrl+S opens no dialog and writes nothing; the file saved before holds no result, and reopened
// shows none and graphs none until Calculate! has run again.
TEST_F(StaleResults, SavedAfterAnEditOrARefusedCalculateTheModelIsNotCalculated) {
  for (const Kind& c : kKinds) {
    for (bool refused : {false, true}) {
      SCOPED_TRACE(std::string(c.kind) + (refused ? " refused" : " edited"));
      Forget();
      const std::string path = (root / (std::string(c.kind) + (refused ? "_refused." : "_edited.") + c.extension)).string();
      std::string first;
      {
        Shown s = Open(c.kind);
        for (size_t k = 0; k < c.rows.size(); ++k) s.row(static_cast<int>(k))->setText(QString::fromStdString(c.rows[k]));
        // A first save names the file, so that Save has one to write.
        dialogs.ChooseFile(path, 1);
        s.file(40);
        const std::string before = frame::ReadFileBytes(path);
        s.calculate();
        first = s.result().toStdString();
        ASSERT_FALSE(frame::Trim(first).empty());
        // The analyst's change: keys typed at the end of a row, then the focus moves on.
        FocusBox(s.window.get(), s.row(c.editRow));
        s.row(c.editRow)->end(false);
        QTest::keyClicks(s.row(c.editRow), c.keys);
        QTest::keyClick(s.row(c.editRow), Qt::Key_Tab);
        if (refused) {
          s.row(c.blankRow)->clear();
          ExpectBoxes(1);
          s.calculate();
          ASSERT_EQ(messages.Last().title, "No Input Data");
        }
        EXPECT_EQ(State().CurrentModelState, 1);
        EXPECT_NE(s.result().toStdString(), first);
        EXPECT_FALSE(s.fileItem(30)->isEnabled());
        EXPECT_FALSE(s.fileItem(40)->isEnabled());
        const size_t dialogsBefore = dialogs.Calls().size();
        QTest::keyClick(s.row(c.editRow), Qt::Key_S, Qt::ControlModifier);
        EXPECT_EQ(dialogs.Calls().size(), dialogsBefore);
        EXPECT_EQ(frame::ReadFileBytes(path), before);
        EXPECT_EQ(before.find("Output]"), std::string::npos) << before;
        // Right after the refused saves the window refuses to graph the old results too.
        ExpectBoxes(1);
        s.graph();
        EXPECT_TRUE(processes.Starts().empty());
        messages.Answer(platform::vbNo);  // the save question of the edited model: leave it
        s.window->close();
      }
      Forget();
      Shown again = Open(c.kind);
      dialogs.ChooseFile(path, 1);
      again.file(10);
      EXPECT_EQ(frame::Trim(again.result().toStdString()), "");
      ExpectBoxes(1);
      again.graph();
      EXPECT_TRUE(processes.Starts().empty());
      again.calculate();
      EXPECT_FALSE(frame::Trim(again.result().toStdString()).empty());
    }
  }
}

// A window opened on a model whose results were left stale (closed with No to the question to
// calculate first) shows no result, and a save from it writes the inputs without those results.
TEST_F(StaleResults, AWindowMetOnAStaleModelSavesNoResults) {
  const Kind& c = kKinds[0];
  std::string first;
  {
    Shown s = Open(c.kind);
    for (size_t k = 0; k < c.rows.size(); ++k) s.row(static_cast<int>(k))->setText(QString::fromStdString(c.rows[k]));
    s.calculate();
    first = frame::Trim(s.result().toStdString());
    FocusBox(s.window.get(), s.row(0));
    s.row(0)->end(false);
    QTest::keyClicks(s.row(0), "00");
    QTest::keyClick(s.row(0), Qt::Key_Tab);
    messages.Answer(platform::vbNo);
    s.window->close();
  }
  ASSERT_TRUE(FarField(FarModel::Estuary).ResultStale);
  State().CurrentModelState = 0;
  Shown s = Open(c.kind);
  EXPECT_EQ(frame::Trim(s.result().toStdString()), "");
  const std::string path = (root / "stale state0.est").string();
  dialogs.ChooseFile(path, 1);
  s.file(40);
  const std::string bytes = frame::ReadFileBytes(path);
  EXPECT_NE(bytes.find("200,0.5"), std::string::npos) << bytes;
  EXPECT_EQ(bytes.find("Output]"), std::string::npos) << bytes;
  EXPECT_EQ(bytes.find(first.substr(1)), std::string::npos) << bytes;
}

// F7 in an input box runs exactly one Calculate!, in each of the three windows: a blank row gives
// exactly one "No Input Data" box.
TEST_F(StaleResults, F7InAnInputBoxRunsOneCalculate) {
  for (const Kind& c : kKinds) {
    SCOPED_TRACE(c.kind);
    Forget();
    Shown s = Open(c.kind);
    for (size_t k = 0; k < c.rows.size(); ++k) s.row(static_cast<int>(k))->setText(QString::fromStdString(c.rows[k]));
    s.row(c.blankRow)->clear();
    FocusBox(s.window.get(), s.row(c.editRow));
    messages.Clear();
    ExpectBoxes(1);
    QTest::keyClick(s.row(c.editRow), Qt::Key_F7);
    EXPECT_EQ(messages.Boxes().size(), 1u);
    EXPECT_EQ(messages.Last().title, "No Input Data");
    // With the inputs complete, F7 calculates.
    s.row(c.blankRow)->setText(QString::fromStdString(c.rows[static_cast<size_t>(c.blankRow)]));
    QTest::keyClick(s.row(c.editRow), Qt::Key_F7);
    EXPECT_EQ(messages.Boxes().size(), 1u);
    EXPECT_FALSE(frame::Trim(s.result().toStdString()).empty());
  }
}

}  // namespace
}  // namespace surface::ui::testing
