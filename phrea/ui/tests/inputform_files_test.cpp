// Save As, Close and Open through the window's File menu: every box, the units and the Monte Carlo
// markers come back.
#include <QAction>
#include <QFile>
#include <QProcess>

#include "platform/printer.h"

#include "phrea/ui/tests/inputform_support.h"

namespace phrea::ui::testing {
namespace {

TEST_F(InputFormTest, SaveCloseOpenRestoresTheModel) {
  struct Kind {
    const char* model;
    const char* aquifer;
    const char* source;
    const char* file;
    int dimension;
    int porosityBox;
  };
  const std::vector<Kind> kinds = {{"One Dimensional", "Semi-Infinite", "Dirichlet", "site.one", 1, 8},
                                   {"Two Dimensional", "Infinite", "Continuous / Point", "site.two", 2, 9},
                                   {"Three Dimensional", "Finite", "Finite / Patch", "site.tri", 3, 14}};
  const std::string marker = "Monte Carlo" + std::string(500, ' ') + "|0.3:1";
  for (const Kind& kind : kinds) {
    SCOPED_TRACE(kind.file);
    State() = ProgramState{};
    Open(kind.model, kind.aquifer, kind.source);
    const int d = kind.dimension;
    d == 1 ? FillOneDim() : d == 2 ? FillTwoDim() : FillThreeDim();
    W().SetBoxText(d, kind.porosityBox, marker);
    W().menuLength(10)->trigger();
    W().menuTime(30)->trigger();
    W().SendTGDataToGWData();
    W().holdDataSet();
    W().ShowModelData();  // the boxes as the model shows them
    std::map<int, std::string> shown;
    for (int index : W().Fields().Indexes(std::string("Text") + std::to_string(d)))
      if (index != (d == 1 ? 9 : d == 2 ? 17 : 21)) shown[index] = Get(d, index);

    platform::testing::ScriptedDialogs dialogs;
    const std::string path = Temp(kind.file);
    dialogs.ChooseFile(path);
    W().MenuFileClick(40);
    ASSERT_TRUE(QFile::exists(QString::fromStdString(path)));
    EXPECT_EQ(State().DataState, 0);
    EXPECT_EQ(W().windowTitle().toStdString(), std::string("Ground Water Model (Saturated) -- FileName: ") + kind.file);

    W().MenuFileClick(45);
    EXPECT_EQ(Get(d, 0), "");
    EXPECT_FALSE(W().menuFile(30)->isEnabled());
    EXPECT_EQ(W().windowTitle().toStdString(), "Ground Water Model (Saturated)");

    dialogs.ChooseFile(path);
    W().MenuFileClick(20);
    EXPECT_TRUE(messages_.Boxes().empty());
    for (const auto& [index, text] : shown) EXPECT_EQ(Get(d, index), text) << "box " << index;
    EXPECT_EQ(W().Text(d, kind.porosityBox)->palette().color(QPalette::Text), QColor(255, 0, 0));
    EXPECT_TRUE(W().menuLength(10)->isChecked());
    EXPECT_TRUE(W().menuTime(30)->isChecked());
    EXPECT_EQ(UnitsOf(d, d == 1 ? 3 : 0), "ft");
    EXPECT_TRUE(W().menuFile(30)->isEnabled());
    EXPECT_EQ(SourceTDBData().Get(1, 2), "1");
  }
}

TEST_F(InputFormTest, ExitWithUnsavedResultsCanBeCancelled) {
  Open("One Dimensional", "Semi-Infinite", "Dirichlet");
  FillOneDim();
  W().show();
  State().DataState = 2;
  messages_.Answer(platform::vbCancel);
  W().MenuFileClick(70);
  ASSERT_EQ(messages_.Boxes().size(), 1u);
  EXPECT_EQ(messages_.Last().title, "Data Not Saved");
  EXPECT_TRUE(W().isVisible());
  messages_.Answer(platform::vbNo);
  W().MenuFileClick(70);
  EXPECT_FALSE(W().isVisible());
  EXPECT_EQ(State().DataState, 0);
}

}  // namespace
}  // namespace phrea::ui::testing

namespace phrea::ui::testing {
namespace {

// The text of a printed PDF, its blanks squeezed.
std::string PrintedText(const std::string& pdf) {
  QProcess p;
  p.start("pdftotext", {"-layout", QString::fromStdString(pdf), "-"});
  if (!p.waitForFinished(10000)) return {};
  return QString::fromUtf8(p.readAllStandardOutput()).simplified().toStdString();
}

TEST_F(InputFormTest, PrintCopiesTheBoxesAndTheGridAndPrintsUnfinishedRanges) {
  Open("One Dimensional", "Semi-Infinite", "Dirichlet");
  FillOneDim();
  SetRow(1, "0", "10");
  W().TitleTB()->setPlainText("Printed title");
  W().SendTGDataToGWData();
  // Edited after the copy: the inflow cell now 250; a one-colon range typed, its box not left.
  SetRow(1, "0", "250");
  W().show();
  W().Text(1, 4)->setFocus(Qt::OtherFocusReason);
  Set(1, 4, "0:50");
  const std::string pdf = Temp("report.pdf");
  platform::CurrentPrinter().SetOutputFile(pdf);
  W().MenuFileClick(50);
  platform::CurrentPrinter().SetOutputFile({});
  EXPECT_TRUE(messages_.Boxes().empty()) << messages_.Last().prompt;
  EXPECT_EQ(State().ModelData.Title, "Printed title");
  ASSERT_TRUE(QFile::exists(QString::fromStdString(pdf)));
  const std::string printed = PrintedText(pdf);
  EXPECT_NE(printed.find("Printed title"), std::string::npos) << printed;
  EXPECT_NE(printed.find("0 250"), std::string::npos) << printed;
  EXPECT_EQ(State().SuperpositionTable.at(0).Concentration, "250");
  EXPECT_EQ(State().ModelData.TimeRange, "0:50");
}

// A range saved while still being typed (unfinished, too many points, a number beyond the double
// range) reopens as typed: no message, no point value, Save and Save As on, and the file's grid
// in place of the one shown before. Exit with unsaved edits and such a range asks the save question.
TEST_F(InputFormTest, UnfinishedRangeIsSavedReopensAsTypedAndExitAsks) {
  Open("One Dimensional", "Semi-Infinite", "Dirichlet");
  FillOneDim();
  W().show();
  W().Text(1, 3)->setFocus(Qt::OtherFocusReason);
  for (const char* range : {"0:100", "0:100000:1", "0:1e400:1"}) {
    SCOPED_TRACE(range);
    Set(1, 3, range);
    platform::testing::ScriptedDialogs dialogs;
    const std::string path = Temp("unfinished.one");
    QFile::remove(QString::fromStdString(path));
    dialogs.ChooseFile(path);
    W().MenuFileClick(40);
    EXPECT_TRUE(messages_.Boxes().empty()) << messages_.Last().prompt;
    EXPECT_TRUE(QFile::exists(QString::fromStdString(path)));
    EXPECT_EQ(State().DataState, 0);

    SourceTDBData().Set(1, 2, "99");
    dialogs.ChooseFile(path);
    W().MenuFileClick(20);
    EXPECT_TRUE(messages_.Boxes().empty()) << messages_.Last().prompt;
    EXPECT_EQ(Get(1, 3), range);
    EXPECT_EQ(Get(1, 6), "");
    EXPECT_TRUE(W().menuFile(30)->isEnabled());
    EXPECT_TRUE(W().menuFile(40)->isEnabled());
    EXPECT_EQ(SourceTDBData().Get(1, 2), "1");

    for (int state : {1, 2}) {
      SCOPED_TRACE(state);
      State().DataState = state;
      messages_.Answer(state == 1 ? platform::vbYes : platform::vbCancel);  // stay
      W().MenuFileClick(70);
      ASSERT_EQ(messages_.Boxes().size(), 1u);
      EXPECT_EQ(messages_.Last().title, state == 1 ? "Data Changed" : "Data Not Saved");
      EXPECT_TRUE(W().isVisible());
      messages_.Clear();
    }
    State().DataState = 0;
  }
  W().MenuFileClick(70);
  EXPECT_TRUE(messages_.Boxes().empty());
  EXPECT_FALSE(W().isVisible());
}

}  // namespace
}  // namespace phrea::ui::testing
