// The input rows and the computation status of the model-window skeleton.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>
#include <vector>

#include "frame/modelwindow/inputrows.h"
#include "frame/modelwindow/run.h"
#include "frame/progress.h"
#include "frame/state.h"
#include "platform/testing/scripted.h"

namespace frame {
namespace {

class UiTest : public ::testing::Test {
 protected:
  void SetUp() override { App() = FrameState{}; }
  void TearDown() override { App() = FrameState{}; }
  platform::testing::ScriptedMessages messages;
};

void Key(QWidget* w, int key, const QString& text = {}) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QApplication::sendEvent(w, &press);
}

void Click(QWidget* w) {
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(w, &press);
}

// Three rows in a window; the hooks' calls are counted.
class InputRowsTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    auto* layout = new QVBoxLayout(&window);
    std::vector<InputRow> list;
    for (int i = 0; i < 3; ++i) {
      list.push_back(MakeInputRow(&window, "Box", i, " Caption", "m"));
      layout->addWidget(list.back().panel);
    }
    InputRows::Hooks hooks;
    hooks.readOnly = [this](int k, bool onPanel) { readOnly.push_back(k * 10 + (onPanel ? 1 : 0)); };
    hooks.keyTyped = [this](int) { ++typed; };
    hooks.deleteClears = [](int k) { return k == 2; };
    hooks.changedOnLeave = [this](int k) { changed.push_back(k); };
    rows = std::make_unique<InputRows>(list, hooks);
    window.show();
    QApplication::processEvents();
  }
  QLineEdit* Box(int k) const { return rows->Row(k).box; }

  QDialog window;
  std::unique_ptr<InputRows> rows;
  std::vector<int> readOnly, changed;
  int typed = 0;
};

TEST_F(InputRowsTest, KeysFilterEnterMovesOnAndALeftChangeIsReported) {
  Box(0)->setFocus();
  QApplication::processEvents();
  EXPECT_EQ(rows->Row(0).panel->styleSheet().toStdString(), "QGroupBox { color: blue; }");
  Key(Box(0), Qt::Key_1, "1");
  Key(Box(0), Qt::Key_Q, "q");  // filtered out, yet a typed key
  EXPECT_EQ(Box(0)->text().toStdString(), "1");
  EXPECT_EQ(typed, 2);
  Key(Box(0), Qt::Key_Return, "\r");
  EXPECT_EQ(QApplication::focusWidget(), Box(1));
  EXPECT_EQ(changed, std::vector<int>{0});
  EXPECT_TRUE(rows->Row(0).panel->styleSheet().isEmpty());
  Box(2)->setText("12");
  Key(Box(1), Qt::Key_Delete);  // only row 2 empties on Delete
  Key(Box(2), Qt::Key_Delete);
  EXPECT_TRUE(Box(2)->text().isEmpty());
  Click(rows->Row(2).unit);
  EXPECT_EQ(QApplication::focusWidget(), Box(2));
}

TEST_F(InputRowsTest, AMarkedBoxIsRedReadOnlyAndSkipped) {
  Box(1)->setText("Monte Carlo            |5:1");
  EXPECT_TRUE(Box(1)->isReadOnly());
  EXPECT_EQ(Box(1)->styleSheet().toStdString(), "color: red");
  Key(Box(1), Qt::Key_5, "5");
  EXPECT_EQ(typed, 0);  // a sampled box takes no keys
  Click(Box(1));
  Click(rows->Row(1).panel);
  EXPECT_EQ(readOnly, (std::vector<int>{10, 11}));
  Box(1)->setFocus();
  QApplication::processEvents();
  EXPECT_EQ(QApplication::focusWidget(), Box(2));
  Box(1)->setText("5");
  EXPECT_FALSE(Box(1)->isReadOnly());
  Click(rows->Row(1).panel);
  EXPECT_EQ(QApplication::focusWidget(), Box(1));
}

// The Stop button stays usable while the inputs are off, and the status line comes back.
TEST_F(InputRowsTest, ComputationStatusKeepsStopUsableAndRestoresTheStatusLine) {
  auto* help = new StatusPanel(QStringLiteral("Ready"), &window);
  auto* stop = new QPushButton(QStringLiteral("Stop"), rows->Row(0).panel->parentWidget());
  auto* mode = new QPushButton(QStringLiteral("Regular"), &window);
  PictureBox* picture = CreateProgressPictures(&window);
  const ComputationStatus::Controls controls{help, stop, picture, mode, {rows->Row(0).panel}, {}};
  ComputationStatus status;
  App().StopRequested = true;
  status.Begin(controls);
  EXPECT_TRUE(status.Running());
  EXPECT_EQ(help->text().toStdString(), "Computation Status:");
  EXPECT_FALSE(App().StopRequested);
  EXPECT_FALSE(Box(0)->isEnabled());
  EXPECT_FALSE(mode->isEnabled());
  EXPECT_TRUE(stop->isVisible() && stop->isEnabled());
  // A box's hint given during the run (its focus came back) is not shown.
  help->setText(QStringLiteral(" You can input data by 2 formats: Minimum:Maximum:Interval:Constant"));
  EXPECT_EQ(help->text().toStdString(), "Computation Status:");
  status.End(controls);
  EXPECT_FALSE(status.Running());
  EXPECT_EQ(help->text().toStdString(), "Ready");
  EXPECT_TRUE(Box(0)->isEnabled() && mode->isEnabled());
  EXPECT_FALSE(stop->isVisible());
  help->setText(QStringLiteral("Other"));
  status.End(controls);  // without Begin the status line stays
  EXPECT_EQ(help->text().toStdString(), "Other");
}

}  // namespace
}  // namespace frame
