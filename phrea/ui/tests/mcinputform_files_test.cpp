// Save As, Close and Open of decay-chain models through the window's File menu, and File > Print
// read back from a PDF.
#include <QAction>
#include <QFile>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTemporaryDir>

#include "phrea/ui/tests/mcinputform_support.h"
#include "platform/printer.h"

namespace phrea::ui::testing {
namespace {

std::vector<std::vector<std::string>> Rows(const platform::ArrayStore& store) {
  std::vector<std::vector<std::string>> rows;
  for (int r = store.RowLow(); r <= store.RowHigh(); ++r) {
    rows.emplace_back();
    for (int c = store.ColLow(); c <= store.ColHigh(); ++c) rows.back().push_back(store.Get(r, c));
  }
  return rows;
}

TEST_F(MCInputFormTest, SaveCloseOpenRestoresBoxesAndBothGrids) {
  struct Kind {
    const char* model;
    const char* aquifer;
    const char* source;
    const char* file;
    int dimension;
  };
  const std::vector<Kind> kinds = {{"One Dimensional", "Semi-Infinite", "Dirichlet", "chain.mc1", 1},
                                   {"Two Dimensional", "Infinite", "Gaussian", "chain.mc2", 2},
                                   {"Three Dimensional", "Infinite", "Continuous / Point", "chain.mc3", 3}};
  for (const Kind& kind : kinds) {
    SCOPED_TRACE(kind.file);
    State() = ProgramState{};
    Open(kind.model, kind.aquifer, kind.source);
    const int d = kind.dimension;
    d == 1 ? FillOneDim() : d == 2 ? FillTwoDim() : FillThreeDim();
    SetChain(d, {{"PCE", "0.03", "1", "0", "7.5"}, {"TCE", "0.02", "0.9", "0", "0"}, {"DCE", "0.01", "0.7", "0", "0"}});
    W().menuLength(10)->trigger();
    W().menuTime(10)->trigger();
    W().SendTGDataToGWData();
    W().holdDataSet();
    W().ShowModelData();  // the boxes as the model shows them
    std::map<int, std::string> shown;
    for (int index = 0; index <= (d == 1 ? 11 : d == 2 ? 19 : 23); ++index)
      if (index != (d == 1 ? 9 : d == 2 ? 17 : 21)) shown[index] = Get(d, index);
    const auto chemicals = Rows(ChemicalTDBData());
    const auto sources = Rows(MCSourceTDBData());
    ASSERT_EQ(chemicals.size(), 3u);

    platform::testing::ScriptedDialogs dialogs;
    const std::string path = Temp(kind.file);
    QLabel filenamePanel;  // the main window's status panel
    filenamePanel.setObjectName("filenamePanel");
    dialogs.ChooseFile(path);
    W().MenuFileClick(40);
    ASSERT_TRUE(QFile::exists(QString::fromStdString(path)));
    EXPECT_EQ(State().DataState, 0);
    EXPECT_EQ(W().windowTitle().toStdString(), std::string("Ground Water Model (Saturated) -- FileName: ") + kind.file);
    EXPECT_EQ(filenamePanel.text().toStdString(), "Filename: " + path);
    W().MenuFileClick(30);
    EXPECT_EQ(filenamePanel.text().toStdString(), " Filename: " + path);

    // Close keeps the window a decay-chain window: a later save writes the chain layout.
    W().MenuFileClick(45);
    EXPECT_TRUE(State().IsMultiChemical);
    EXPECT_EQ(Get(d, d == 1 ? 3 : 0), "");
    ASSERT_EQ(ChemicalTDBData().RowCount(), 1);  // one empty chemical
    EXPECT_EQ(ChemicalTDBData().Get(1, 2), "");
    EXPECT_FALSE(W().menuFile(30)->isEnabled());

    dialogs.ChooseFile(path);
    W().MenuFileClick(20);
    EXPECT_TRUE(messages_.Boxes().empty());
    for (const auto& [index, text] : shown) EXPECT_EQ(Get(d, index), text) << "box " << index;
    EXPECT_EQ(Rows(ChemicalTDBData()), chemicals);
    EXPECT_EQ(Rows(MCSourceTDBData()), sources);
    EXPECT_TRUE(W().menuLength(10)->isChecked());
    EXPECT_TRUE(W().menuTime(10)->isChecked());
    EXPECT_EQ(W().Units(d, d == 1 ? 3 : 0)->text().toStdString(), "ft");
    EXPECT_TRUE(W().menuFile(30)->isEnabled());
    EXPECT_EQ(State().ChemicalCount, 3);
  }
}

QString PdfText(const QString& pdf) {
  QProcess p;
  p.start("pdftotext", {"-layout", pdf, "-"});
  if (!p.waitForFinished(10000)) return {};
  QString text = QString::fromUtf8(p.readAllStandardOutput()).simplified();
  // The PDF holds the font's ligatures; read them as their letters.
  const char16_t* const ligatures[][2] = {{u"\uFB00", u"ff"}, {u"\uFB01", u"fi"}, {u"\uFB02", u"fl"},
                                          {u"\uFB03", u"ffi"}, {u"\uFB04", u"ffl"}};
  for (const auto& l : ligatures) text.replace(QString::fromUtf16(l[0]), QString::fromUtf16(l[1]));
  return text;
}

TEST_F(MCInputFormTest, PrintedReportListsTheChainAndTheInputs) {
  Open("One Dimensional", "Semi-Infinite", "Dirichlet");
  FillOneDim();
  Set(1, 8, "Monte Carlo" + std::string(20, ' ') + "|0.3:1");
  W().TitleTB()->setPlainText("Chain site");
  const QString pdf = QString::fromStdString(Temp("report.pdf"));
  platform::CurrentPrinter().SetOutputFile(pdf.toStdString());
  W().MenuFileClick(50);
  platform::CurrentPrinter().SetOutputFile("");
  EXPECT_TRUE(messages_.Boxes().empty());
  const QString text = PdfText(pdf);
  for (const char* expected :
       {"Saturated Ground Water Model", "Title: Chain site", "Model: One Dimensional", "Chemical Properties",
        "Chemical Name Decay rate (1/Days) Effective yield factor (M/M)", "TCE 0.02 1", "DCE 0.005 0.8",
        "X Axis 0 100 10", "Time Range 0 50 10", "Chemical Name Time (Days) Concentration(mg/l)", "TCE 0 10",
        "DCE 0 2", "Ground Water Darcy Velocity: 0.3 m/day", "Aquifer Porosity: Monte Carlo",
        "Longitudinal Dispersion Coefficient: 2.5 m²/day", "Retardation Coefficient : 1"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
  EXPECT_FALSE(text.contains("HalfLife"));
}

TEST_F(MCInputFormTest, PrintedReportShowsDrawnCellsAndUnfinishedRanges) {
  Open("One Dimensional", "Semi-Infinite", "Dirichlet");
  FillOneDim("40", "0:50:10");
  W().SendTGDataToGWData();
  ChemicalTDBData().Set(2, 3, "Monte Carlo" + std::string(40, ' ') + "|0.005:1" + std::string(30, ' '));
  const QString pdf = QString::fromStdString(Temp("unfinished.pdf"));
  platform::CurrentPrinter().SetOutputFile(pdf.toStdString());
  W().MenuFileClick(50);
  platform::CurrentPrinter().SetOutputFile("");
  EXPECT_TRUE(messages_.Boxes().empty()) << messages_.Last().prompt;
  const QString text = PdfText(pdf);
  // The point lines show the point of ranges typed but not left, as the point boxes would.
  for (const char* expected : {"DCE Monte Carlo 0.8", "X Axis 40 40 0", "Time Range 0 50 10",
                               "Monte Carlo simulation at x: 40", "Monte Carlo simulation at t: 50"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
  EXPECT_FALSE(text.contains("|0.005")) << text.toStdString();
}

// A range saved while still being typed (unfinished, too many points, a number beyond the double
// range) reopens as typed: no message, Save and Save As on, the file's chain in place of the one
// shown before. Exit with unsaved edits and such a range asks the save question.
TEST_F(MCInputFormTest, UnfinishedRangeIsSavedReopensAsTypedAndExitAsks) {
  for (int d : {1, 2, 3}) {
    State() = ProgramState{};
    Open(d == 1 ? "One Dimensional" : d == 2 ? "Two Dimensional" : "Three Dimensional", "Infinite",
         d == 1 ? "Dirichlet" : d == 2 ? "Gaussian" : "Continuous / Point");
    d == 1 ? FillOneDim() : d == 2 ? FillTwoDim() : FillThreeDim();
    W().show();
    const int xBox = d == 1 ? 3 : 0;
    for (const char* range : {"0:100", "0:100000:1", "0:1e400:1"}) {
      SCOPED_TRACE(std::to_string(d) + " " + range);
      W().Text(d, xBox)->setFocus(Qt::OtherFocusReason);
      Set(d, xBox, range);
      platform::testing::ScriptedDialogs dialogs;
      const std::string path = Temp("unfinished.mc" + std::to_string(d));
      QFile::remove(QString::fromStdString(path));
      dialogs.ChooseFile(path);
      W().MenuFileClick(40);
      EXPECT_TRUE(messages_.Boxes().empty()) << messages_.Last().prompt;
      ASSERT_TRUE(QFile::exists(QString::fromStdString(path)));
      EXPECT_EQ(State().DataState, 0);

      ChemicalTDBData().Set(1, 2, "edited");
      dialogs.ChooseFile(path);
      W().MenuFileClick(20);
      EXPECT_TRUE(messages_.Boxes().empty()) << messages_.Last().prompt;
      EXPECT_EQ(Get(d, xBox), range);
      EXPECT_TRUE(W().menuFile(30)->isEnabled());
      EXPECT_TRUE(W().menuFile(40)->isEnabled());
      EXPECT_EQ(ChemicalTDBData().Get(1, 2), "TCE");

      for (int state : {1, 2}) {
        SCOPED_TRACE(state);
        W().Text(d, xBox)->setFocus(Qt::OtherFocusReason);
        State().DataState = state;
        messages_.Answer(state == 1 ? platform::vbYes : platform::vbCancel);  // stay
        W().MenuFileClick(70);
        ASSERT_EQ(messages_.Boxes().size(), 1u) << messages_.Last().prompt;
        EXPECT_EQ(messages_.Last().title, state == 1 ? "Data Changed" : "Data Not Saved");
        EXPECT_TRUE(W().isVisible());
        messages_.Clear();
      }
      State().DataState = 0;
    }
    W().hide();
  }
}

}  // namespace
}  // namespace phrea::ui::testing
