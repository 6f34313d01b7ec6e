// Screenshots of the window for a 1-D, a 2-D and a 3-D model with one Monte Carlo marker each.
// Runs only when INPUTFORM_SCREENSHOTS names the output folder (tests/inputform_screenshots.sh).
#include <QApplication>
#include <QTabWidget>
#include <QTest>

#include "phrea/ui/tests/inputform_support.h"

namespace phrea::ui::testing {
namespace {

TEST_F(InputFormTest, Screenshots) {
  const QByteArray folder = qgetenv("INPUTFORM_SCREENSHOTS");
  if (folder.isEmpty()) GTEST_SKIP() << "INPUTFORM_SCREENSHOTS not set";
  const std::string marker = "Monte Carlo" + std::string(500, ' ') + "|0.3:1";
  struct Shot {
    const char* model;
    const char* aquifer;
    const char* source;
    const char* file;
  };
  const std::vector<Shot> shots = {{"One Dimensional", "Semi-Infinite", "Dirichlet", "inputform-1d.png"},
                                   {"Two Dimensional", "Infinite", "Gaussian", "inputform-2d.png"},
                                   {"Three Dimensional", "Infinite", "Continuous / Point", "inputform-3d.png"}};
  for (const Shot& shot : shots) {
    State() = ProgramState{};
    Open(shot.model, shot.aquifer, shot.source);
    const int d = std::string(shot.model)[1] == 'n' ? 1 : std::string(shot.model)[1] == 'w' ? 2 : 3;
    d == 1 ? FillOneDim() : d == 2 ? FillTwoDim() : FillThreeDim();
    W().TitleTB()->setPlainText("Site 1 plume, screening run");
    W().AuthorTB()->setPlainText("A. Analyst");
    if (d == 2) {
      // The initial source concentration drawn for Monte Carlo: a red cell of the inflow table.
      SetRow(1, "0", std::string(30, ' ') + "Monte Carlo" + std::string(30, ' ') + "|1:1");
      W().Tab(2)->setCurrentIndex(1);
    } else {
      W().SetBoxText(d, d == 1 ? 8 : 14, marker);
      W().Tab(d)->setCurrentIndex(2);
    }
    W().MonteCarloElastic->setText("Monte Carlo");
    W().resize(900, 720);
    W().show();
    QApplication::processEvents();
    QTest::qWait(200);
    const QString path = QString::fromLocal8Bit(folder) + "/" + shot.file;
    EXPECT_TRUE(W().grab().save(path)) << path.toStdString();
    W().hide();
  }
}

}  // namespace
}  // namespace phrea::ui::testing
