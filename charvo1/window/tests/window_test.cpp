#include "charvo1/window/graph_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include "graphs/core/builders.h"
#include "graphs/core/plot_dump.h"
#include "graphs/core/series.h"
#include "base/basic.h"
#include "frame/error_reporter.h"
#include "frame/state.h"
#include "graphs/dialogs/BarOpts.h"
#include "graphs/dialogs/atts.h"
#include "graphs/dialogs/dialog_support.h"
#include "graphs/dialogs/mcoptForm.h"
#include "graphs/dialogs/startup.h"
#include "graphs/dialogs/tests/graph_options_driver.h"
#include "platform/printer.h"
#include "platform/testing/modal.h"
#include "platform/testing/scripted.h"

namespace charvo1 {
namespace {

namespace fs = std::filesystem;
using platform::testing::ScriptedDialogs;
using platform::testing::ScriptedMessages;

std::string CoreFixture(const char* name) { return std::string(ORVANE_SOURCE_DIR) + "/graphs/core/tests/fixtures/" + name; }
std::string WindowFixture(const char* name) { return std::string(ORVANE_TEST_DATA) + "/window/tests/fixtures/" + name; }

// The program's own start-up, as main runs it before the window is made, in the built suite
// however the tests are started.
class GraphingStartUp : public ::testing::Environment {
 public:
  void SetUp() override {
    ::setenv("ORVANE_SUITE", ORVANE_SUITE_DIR, 1);
    graphs::StartGraphingProgram("Charvo");
  }
};
const auto* const kStartUp = ::testing::AddGlobalTestEnvironment(new GraphingStartUp);

std::string PdfText(const std::string& pdf) {
  const std::string txt = pdf + ".txt";
  const std::string command = "pdftotext -layout '" + pdf + "' '" + txt + "'";
  if (std::system(command.c_str()) != 0) return {};
  std::ifstream in(txt);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

class GraphWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("charvo1_window_" + std::to_string(::getpid()));
    fs::create_directories(dir_);
    window_.resize(1000, 700);
    window_.show();
  }
  void TearDown() override {
    platform::CurrentPrinter().SetOutputFile({});
    fs::remove_all(dir_);
  }
  // A breakthrough graph of two curves from the one-dimensional groundwater fixture.
  void LoadBreakthrough() {
    ASSERT_TRUE(window_.Load(CoreFixture("gw_1d.plt")));
    Charvo1State& s = window_.State();
    GraphModel& g = s.Graph;
    g.GraphType = kGraphBreakthrough;
    g.CurveCount = 2;
    s.Selection.BreakThruPoint.assign(3, {});
    s.Selection.BreakThruPoint[1].X = 1;
    s.Selection.BreakThruPoint[2].X = 2;
    ExtractBreakthroughCurves(s);
    g.CurveAttributes[1].LegendText = "Well North";
    g.CurveAttributes[2].LegendText = "Well South";
    g.Texts.Title = "Breakthrough At Wells";
    g.Texts.LegendTitle = "Observation Points";
    g.Texts.XAxisLabel = "Time in Days";
    g.Texts.YAxisLabel = "Concentration mgl";
    g.Axis = AxisAttributes{};
    g.Axis.XEnd = 40;
    g.Axis.XMajorInterval = 10;
    g.Axis.XMinorInterval = 2;
    g.Axis.YEnd = 40;
    g.Axis.YMajorInterval = 10;
    g.Axis.YMinorInterval = 2;
    window_.RedrawGraph();
  }
  std::string PrintToPdf(const char* name) {
    const std::string pdf = (dir_ / name).string();
    platform::CurrentPrinter().SetOutputFile(pdf);
    window_.FileCommand(30);
    return pdf;
  }
  int NonWhitePixels() const {
    const QImage& image = window_.Image();
    int n = 0;
    for (int y = 0; y < image.height(); y += 2)
      for (int x = 0; x < image.width(); x += 2) n += image.pixel(x, y) != qRgb(255, 255, 255);
    return n;
  }

  // The value of each line of the statistics list (the text after its label).
  std::vector<std::string> ListValues() const {
    std::vector<std::string> values;
    QListWidget* list = window_.MonteList();
    for (int i = 0; i < list->count(); ++i) {
      const std::string line = list->item(i)->text().toStdString();
      const size_t gap = line.rfind("  ");
      values.push_back(i == 0 || gap == std::string::npos ? "" : line.substr(gap + 2));
    }
    return values;
  }
  // The values of lines 2 to 5 start within half a blank of line 6's value, in the list's own font.
  void ExpectValuesInOneColumn() const {
    QListWidget* list = window_.MonteList();
    const QFontMetricsF metrics(list->font());
    ASSERT_EQ(list->count(), 6);
    auto valueStart = [&](int i) {
      const QString line = list->item(i)->text();
      return metrics.horizontalAdvance(line.left(line.lastIndexOf("  ") + 2));
    };
    for (int i = 1; i < 5; ++i)
      EXPECT_NEAR(valueStart(i), valueStart(5), metrics.horizontalAdvance(' ') / 2 + 0.5)
          << list->item(i)->text().toStdString() << " in " << list->font().toString().toStdString();
  }

  fs::path dir_;
  GraphWindow window_;
};

TEST_F(GraphWindowTest, PrintedPageCarriesTitleAxisLabelsAndLegendAndRestoresTheWindow) {
  LoadBreakthrough();
  const QImage before = window_.Image().copy();
  const int objects = window_.ScreenDC().ObjectCount();
  const std::string text = PdfText(PrintToPdf("graph.pdf"));
  for (const char* expected : {"Breakthrough At Wells", "Time in Days", "Concentration mgl", "Observation Points",
                               "Well North", "Well South"})
    EXPECT_NE(text.find(expected), std::string::npos) << expected << " in\n" << text;

  EXPECT_EQ(window_.Surface().DrawDC, &window_.ScreenDC());
  EXPECT_EQ(window_.Surface().PenBoost, 0);
  EXPECT_FALSE(window_.Surface().IsPrinter);
  EXPECT_DOUBLE_EQ(window_.State().Graph.DeviceTwipsPerPixelY, window_.ScreenTwipsPerPixel());
  EXPECT_EQ(window_.ScreenDC().ObjectCount(), objects);  // fonts and pens made again, none left over
  EXPECT_EQ(window_.Image(), before);                    // printing leaves the window's image alone
  window_.RedrawGraph();
  EXPECT_EQ(window_.Image(), before);
}

// The graph is drawn only in a window more than 700 twips high (frame, caption and menu
// included): at 15 twips per pixel a 46-pixel window (690 twips) keeps the picture it had, a 47-pixel
// one (705 twips) draws it afresh at its own size.
TEST_F(GraphWindowTest, TheGraphIsRedrawnOnlyAbove700TwipsOfWindowHeight) {
  ASSERT_DOUBLE_EQ(15, dialogs::ScreenTwipsPerPixel(&window_));
  LoadBreakthrough();
  const QImage before = window_.Image();
  ASSERT_GT(NonWhitePixels(), 1000);
  const int frame = window_.frameGeometry().height() - window_.height();  // the window frame's share
  window_.resize(1000, 46 - frame);
  QApplication::processEvents();
  ASSERT_EQ(46, window_.frameGeometry().height());
  window_.RedrawGraph();
  EXPECT_TRUE(window_.Image() == before);
  window_.resize(1000, 47 - frame);
  QApplication::processEvents();
  ASSERT_EQ(47, window_.frameGeometry().height());
  window_.RedrawGraph();
  EXPECT_EQ(window_.centralWidget()->size(), window_.Image().size());
  EXPECT_NE(before.size(), window_.Image().size());
}

// The statistics list is dragged by the mouse: dropped inside the graph its corner goes to the drop
// point less the point it was grabbed at; dropped outside it goes back where it was.
TEST_F(GraphWindowTest, StatisticsListIsDraggedAndDropped) {
  window_.Start(CoreFixture("mc_concentrations.plt"));
  window_.State().Graph.BarOptions.ShowStatistics = true;
  window_.RedrawGraph();
  QListWidget* list = window_.MonteList();
  QWidget* canvas = window_.centralWidget();
  ASSERT_TRUE(list->isVisible());
  const QPoint start = list->pos();
  const QPoint grab(12, 5);  // on the first line
  const QPoint offset = list->viewport()->mapTo(list, grab);
  QTest::mousePress(list->viewport(), Qt::LeftButton, {}, grab);
  QTest::mouseMove(canvas, QPoint(200, 150));
  EXPECT_EQ(QPoint(200, 150) - offset, list->pos());
  QTest::mouseRelease(canvas, Qt::LeftButton, {}, QPoint(300, 200));
  EXPECT_EQ(QPoint(300, 200) - offset, list->pos());
  const QPoint dropped = list->pos();
  QTest::mousePress(list->viewport(), Qt::LeftButton, {}, grab);
  QTest::mouseRelease(canvas, Qt::LeftButton, {}, QPoint(-50, canvas->height() + 40));
  EXPECT_EQ(dropped, list->pos());
  EXPECT_NE(start, dropped);
}

TEST_F(GraphWindowTest, BarChartOpensAtOnceAndPrintsItsStatisticsBox) {
  window_.Start(CoreFixture("mc_concentrations.plt"));
  GraphModel& g = window_.State().Graph;
  EXPECT_EQ(g.GraphType, kGraphMonteCarlo);
  EXPECT_GT(NonWhitePixels(), 1000);
  EXPECT_EQ(window_.MonteList()->count(), 6);
  g.BarOptions.ShowStatistics = true;
  const std::string text = PdfText(PrintToPdf("bars.pdf"));
  EXPECT_NE(text.find("MONTE CARLO STATISTICS"), std::string::npos) << text;
  EXPECT_NE(text.find("Standard Deviation"), std::string::npos);
}

TEST_F(GraphWindowTest, StatisticsFontDialogKeepsTheFaceNameWhenTheFaceIsLeftAlone) {
  window_.Start(CoreFixture("mc_concentrations.plt"));
  GraphFont& f = window_.State().Graph.StatisticsFont;
  const std::string name = f.Name;
  ScriptedDialogs dialogs;
  // The user leaves the face the system shows for the stored name and only turns bold on.
  QFont shown(QString::fromStdString(name));
  shown.setPointSizeF(9);
  shown.setBold(true);
  dialogs.ChooseFontAnswer(QFont(QFontInfo(shown).family(), 9, QFont::Bold));
  window_.OptionsCommand(8);
  EXPECT_EQ(f.Name, name);
  EXPECT_EQ(f.Weight, 700);
  EXPECT_EQ(f.Size, 9);
  EXPECT_EQ(window_.MonteList()->font().bold(), true);

  dialogs.Cancel();
  window_.OptionsCommand(8);  // cancelled: nothing changes
  EXPECT_EQ(f.Weight, 700);
}

TEST_F(GraphWindowTest, VariantChosenFromTheMenuShowsItsStatisticsInTheList) {
  bool hourglass = true;
  platform::testing::WhenModal([&hourglass](QWidget* w) {
    hourglass = QGuiApplication::overrideCursor() != nullptr;  // the user picks with the normal pointer
    qobject_cast<mcoptForm*>(w)->Ok->click();
  });
  window_.Start(CoreFixture("mc_generated_3.plt"));
  EXPECT_FALSE(hourglass);
  GraphModel& g = window_.State().Graph;
  ASSERT_EQ(g.CurveCount, 1);
  g.BarOptions.ShowStatistics = true;
  platform::testing::WhenModal([](QWidget* w) {
    auto* d = qobject_cast<mcoptForm*>(w);
    ASSERT_TRUE(d);
    d->variantLB->setCurrentRow(2);
    d->Ok->click();
  });
  window_.OptionsCommand(15);
  EXPECT_EQ(g.CurveCount, 3);
  EXPECT_EQ(ListValues(), (std::vector<std::string>{"", "60", "10", "30", "400", "20"}));
  EXPECT_TRUE(window_.MonteList()->isVisible());
}

// Variant 3 chosen while the statistics are off, then shown from Bar Properties and a font change:
// every fill of the list shows variant 3, in one column.
TEST_F(GraphWindowTest, StatisticsListFollowsTheVariantShownThroughToggleAndFontChange) {
  platform::testing::WhenModal([](QWidget* w) { qobject_cast<mcoptForm*>(w)->Ok->click(); });
  window_.Start(CoreFixture("mc_generated_3.plt"));
  GraphModel& g = window_.State().Graph;
  ASSERT_FALSE(g.BarOptions.ShowStatistics);
  EXPECT_EQ(ListValues(), (std::vector<std::string>{"", "0.4", "0.2", "0.3", "0.0025", "0.05"}));
  platform::testing::WhenModal([](QWidget* w) {
    auto* d = qobject_cast<mcoptForm*>(w);
    d->variantLB->setCurrentRow(2);
    d->Ok->click();
  });
  window_.OptionsCommand(15);
  ASSERT_EQ(g.CurveCount, 3);
  const std::vector<std::string> variant3{"", "60", "10", "30", "400", "20"};
  // Bar Properties: Show Statistics, OK.
  platform::testing::WhenModal([](QWidget* w) {
    auto* d = qobject_cast<BarOpts*>(w);
    ASSERT_NE(nullptr, d);
    d->showStatisticsCB->click();
    d->Ok->click();
  });
  window_.AttributesCommand(3);
  ASSERT_TRUE(g.BarOptions.ShowStatistics);
  EXPECT_TRUE(window_.MonteList()->isVisible());
  EXPECT_EQ(ListValues(), variant3);
  ExpectValuesInOneColumn();

  ScriptedDialogs dialogs;
  dialogs.ChooseFontAnswer(QFont("DejaVu Serif", 14, QFont::Bold));
  window_.OptionsCommand(8);
  EXPECT_EQ(ListValues(), variant3);
  ExpectValuesInOneColumn();
}

TEST_F(GraphWindowTest, PlotTypeCommandRebuildsTheBarsAndLabelsTheAxis) {
  window_.Start(CoreFixture("mc_concentrations.plt"));
  GraphModel& g = window_.State().Graph;
  window_.PlotTypeCommand(40);
  EXPECT_EQ(g.Texts.YAxisLabel, "Cumulative Probability Function");
  EXPECT_TRUE(g.ProbabilityPlot);
  EXPECT_TRUE(window_.PlotTypeItem(40)->isChecked());
  EXPECT_FALSE(window_.PlotTypeItem(10)->isChecked());
  EXPECT_TRUE(window_.PopupPlotTypeItem(40)->isChecked());
  EXPECT_DOUBLE_EQ(g.HistogramTable[1].BarValues[g.BarOptions.BarCount], 1.0);
  EXPECT_DOUBLE_EQ(g.Axis.YEnd, 1.0);
  window_.PlotTypeCommand(10);
  double total = 0;
  for (int b = 1; b <= g.BarOptions.BarCount; ++b) total += g.HistogramTable[1].BarValues[b];
  EXPECT_EQ(total, 4);  // every draw of the range in a bar
}

TEST_F(GraphWindowTest, DegenerateMonteCarloFilesDrawAndReturn) {
  for (const char* file : {"mc_all_zero.plt", "mc_tiny_range.plt"}) {
    GraphWindow window;
    window.resize(900, 650);
    window.show();
    window.Start(WindowFixture(file));
    EXPECT_EQ(window.State().Graph.GraphType, kGraphMonteCarlo) << file;
    window.PlotTypeCommand(30);
    window.RedrawGraph();
  }
}

TEST_F(GraphWindowTest, MissingPlotFileLeavesAnEmptyWindow) {
  ScriptedMessages messages;
  messages.Answer(platform::vbOK);
  window_.Start((dir_ / "Missing Mixed" / "CaseFile.plt").string());
  EXPECT_EQ(messages.Last().title, "File Not Found");
  EXPECT_EQ(messages.Last().prompt, "File : " + (dir_ / "Missing Mixed" / "CaseFile.plt").string() +
                                        " not found.\r\rUnable to plot the results.");
  EXPECT_EQ(window_.windowTitle(), "Orvane Charvo Utility");
  EXPECT_EQ(window_.State().Graph.GraphType, 0);
  window_.RedrawGraph();
  EXPECT_EQ(NonWhitePixels(), 0);
}

TEST_F(GraphWindowTest, NamesWithBracketsBackslashesOrBlanksOpenAndWildcardsDoNot) {
  for (const char* name : {"run[1].plt", "back\\slash.plt"}) {
    const fs::path copy = dir_ / name;
    fs::copy_file(CoreFixture("gw_1d.plt"), copy);
    for (const std::string& path : {copy.string(), copy.string() + " ", "  " + copy.string()}) {
      SCOPED_TRACE("[" + path + "]");
      GraphWindow window;
      ScriptedMessages messages;
      ASSERT_TRUE(window.Load(path));
      EXPECT_TRUE(messages.Boxes().empty());
      EXPECT_EQ(window.State().Plot.XTermCount, 3);
    }
  }
  // A wildcard matches the file test but names no file to open: the start-up message, nothing else.
  for (const std::string& path : {(dir_ / "*.plt").string(), (dir_ / "run?1?.plt").string()}) {
    GraphWindow window;
    ScriptedMessages messages;
    messages.Answer(platform::vbOK);
    EXPECT_FALSE(window.Load(path));  // so Start ends before Graph Options
    ASSERT_EQ(messages.Boxes().size(), 1u) << path;
    EXPECT_EQ(messages.Last().title, "File Not Found");
    EXPECT_EQ(window.windowTitle(), "Orvane Charvo Utility");
    EXPECT_EQ(window.State().Graph.GraphType, 0);
  }
}

// The reader's faults as the window reports them: the graphing table, the file named.
TEST_F(GraphWindowTest, ReaderFaultsShowTheGraphingTableWithTheFileName) {
  struct Case {
    const char* name;
    std::string body;
    const char* title;
    const char* text;
  };
  std::ifstream in(CoreFixture("gw_1d.plt"), std::ios::binary);
  std::ostringstream whole;
  whole << in.rdbuf();
  const std::string gw = whole.str();
  auto replaced = [&gw](const std::string& from, const std::string& to) {
    std::string text = gw;
    text.replace(text.find(from), from.size(), to);
    return text;
  };
  const Case cases[] = {
      {"negative.plt", replaced("Number of X Terms:  3", "Number of X Terms: -3"), "Improper File Name",
       "negative.plt is not in one of the recognized formats. \r\r Please open another file."},
      {"cut.plt", gw.substr(0, gw.size() / 2), "Improper File Name",
       "cut.plt is not in one of the recognized formats. \r\r Please open another file."},
      {"garbage.plt", std::string("\0\1garbage\377\n1,2,3\n", 17), "Improper File Name",
       "garbage.plt is not in one of the recognized formats. \r\r Please open another file."},
      {"huge.plt", replaced("Number of X Terms:  3", "Number of X Terms:  40000"), "Overflow",
       "The input data has resulted in an overflow during analytical computations. Please check the data and try "
       "again."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path path = dir_ / c.name;
    std::ofstream(path, std::ios::binary) << c.body;
    GraphWindow window;
    ScriptedMessages messages;
    messages.Answer(platform::vbOK);
    EXPECT_FALSE(window.Load(path.string()));  // so Start ends before Graph Options
    EXPECT_EQ("Orvane Charvo Utility", window.windowTitle().toStdString());  // no file named
    ASSERT_EQ(messages.Boxes().size(), 1u);
    EXPECT_EQ(messages.Last().title, c.title);
    const std::string folder = dir_.string() + "/";  // paths in their own case
    std::string shown = messages.Last().prompt;
    for (size_t at = shown.find(folder); at != std::string::npos; at = shown.find(folder)) shown.erase(at, folder.size());
    EXPECT_EQ(shown, c.text);
  }
  // Rows where the graphing table differs from the modelling programs': 438 and 3020 are reported.
  for (int number : {438, 3020}) {
    ScriptedMessages messages;
    messages.Answer(platform::vbOK);
    EXPECT_EQ(window_.ReportError(frame::RuntimeError(number), "x.plt"), frame::kLeave);
    ASSERT_EQ(messages.Boxes().size(), 1u) << number;
    EXPECT_EQ(messages.Last().title, "Error");
    EXPECT_NE(messages.Last().prompt.find("Error # " + std::to_string(number) + " was generated by "), std::string::npos);
  }
  ScriptedMessages quiet;
  EXPECT_EQ(window_.ReportError(frame::RuntimeError(32755), "x.plt"), frame::kLeave);  // a cancelled dialog
  EXPECT_TRUE(quiet.Boxes().empty());
}

TEST_F(GraphWindowTest, TemplateSavedFromOneGraphRestylesAnother) {
  LoadBreakthrough();
  ScriptedDialogs dialogs;
  const std::string path = (dir_ / "default.lin").string();
  window_.State().Graph.Texts.Title.clear();
  dialogs.ChooseFile(path);
  window_.FileCommand(23);
  EXPECT_EQ(fs::file_size(path), 438u);

  GraphModel& g = window_.State().Graph;
  g.TitleFont.Size = 30;
  g.CurveAttributes[1].PenWidth = 5;
  g.Axis.ShowXMajorGrid = true;
  dialogs.ChooseFile(path);
  window_.FileCommand(10);
  EXPECT_EQ(g.TitleFont.Size, 16);
  EXPECT_EQ(g.CurveAttributes[1].PenWidth, 1);
  EXPECT_FALSE(g.Axis.ShowXMajorGrid);
  EXPECT_EQ(window_.Surface().LogFonts[TitleFontSlot].Height,
            -static_cast<int>(std::lround(320 / window_.ScreenTwipsPerPixel())));
}

// Graph Options' OK on a constant-time contour of the plane at the last time, every level of the
// range minimum .. maximum by interval chosen.
BuildResult LastTimeContour(Charvo1State& s, double minimum, double maximum, double interval) {
  s.Graph.SelectedGraphStyle = kGraphContour;
  GraphChoice c;
  c.StyleSet = {false, false, true};
  c.ContourKindSet = {true, false};
  c.PlaneSet = {true, false, false};
  c.Label[3] = ListText(s.Plot.TimeValues(s.Plot.TimeTermCount));
  c.LevelItems = RangeContourLevels(minimum, maximum, interval);
  c.LevelSelected.assign(c.LevelItems.size(), true);
  return RunGraphOptionsOk(s, c);
}

// Pixels of every second row and column that are not white.
int Ink(const QImage& page) {
  int ink = 0;
  for (int y = 0; y < page.height(); y += 2)
    for (int x = 0; x < page.width(); x += 2) ink += page.pixel(x, y) != qRgb(255, 255, 255);
  return ink;
}

// A contour whose chosen levels all miss the plane is refused and draws nothing on a window with no
// graph yet; the next choice with a line is drawn.
TEST_F(GraphWindowTest, AContourWithNoLineDrawsNothing) {
  ASSERT_TRUE(window_.Load(std::string(ORVANE_SOURCE_DIR) + "/charvo/tests/fixtures/plume_2d.plt"));
  Charvo1State& s = window_.State();
  for (const double minimum : {55.0, 0.0}) {
    SCOPED_TRACE(minimum);
    EXPECT_EQ(minimum == 0, LastTimeContour(s, minimum, 100, minimum > 0 ? 5 : 10).Built);
    window_.RedrawGraph();
    if (minimum == 0) EXPECT_GT(Ink(window_.Image()), 100);
    else EXPECT_EQ(0, Ink(window_.Image()));
  }
}

// Line Properties on a contour, through the real dialog: every row is given its own colour and
// symbol, then levels are typed over. A level with no line in the plane is left out of the legend
// and every kept level keeps its own look; when none of them has a line, the reason is shown, the
// dialog stays open and Cancel leaves the contour as it was.
TEST_F(GraphWindowTest, LinePropertiesKeepOnlyTheLevelsWithALine) {
  ASSERT_TRUE(window_.Load(std::string(ORVANE_SOURCE_DIR) + "/charvo/tests/fixtures/plume_2d.plt"));
  Charvo1State& s = window_.State();
  ASSERT_TRUE(LastTimeContour(s, 0, 100, 10).Built);
  window_.RedrawGraph();
  const auto legend = [&] {
    std::vector<std::string> texts;
    for (int i = 1; i <= s.Graph.CurveCount; ++i) texts.push_back(s.Graph.CurveAttributes[static_cast<size_t>(i)].LegendText);
    return texts;
  };
  ASSERT_EQ((std::vector<std::string>{"10", "20", "30", "40", "50"}), legend());
  // Rows 1 .. 5 take colour pictures 1 .. 5 and symbols 6 .. 2.
  platform::testing::WhenModal([](QWidget* w) {
    auto* d = qobject_cast<atts*>(w);
    ASSERT_TRUE(d);
    for (int row = 1; row <= 5; ++row) {
      d->SelectRow(row);
      d->ColourPictureClick(row);
      d->SymbolPictureClick(7 - row);
    }
    d->OkClick();
  });
  window_.AttributesCommand(3);
  std::map<std::string, std::pair<std::uint32_t, int>> look;  // level -> colour, symbol
  for (int i = 1; i <= 5; ++i) {
    const CurveAttribute& a = s.Graph.CurveAttributes[static_cast<size_t>(i)];
    look[a.LegendText] = {a.Colour, a.Symbol};
    EXPECT_EQ(7 - i, a.Symbol);
  }
  ASSERT_EQ(5u, look.size());
  ASSERT_NE(look["20"].first, look["30"].first);

  struct Case {
    std::vector<int> rows;  // rows whose level is made 1000
    std::vector<std::string> legend;
    const char* message;
  };
  const Case cases[] = {
      {{1}, {"20", "30", "40", "50"}, ""},
      {{1, 2, 3, 4}, {"20", "30", "40", "50"}, "None of the chosen contour levels occurs in this plane (0.0773 to 51.67)."},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.rows.size());
    window_.RedrawGraph();
    const QImage before = window_.Image().copy();
    ScriptedMessages messages;
    if (*k.message) messages.Answer(platform::vbOK);
    platform::testing::WhenModal([&k](QWidget* w) {
      auto* d = qobject_cast<atts*>(w);
      ASSERT_TRUE(d);
      for (int row : k.rows) d->SetCell(row, atts::ValueColumn, "1000");
      d->OkClick();
      if (*k.message) {
        EXPECT_TRUE(d->isVisible());
        d->CancelClick();
      }
    });
    window_.AttributesCommand(3);
    EXPECT_EQ(k.legend, legend());
    for (int i = 1; i <= s.Graph.CurveCount; ++i) {
      const CurveAttribute& a = s.Graph.CurveAttributes[static_cast<size_t>(i)];
      EXPECT_EQ(look[a.LegendText], std::make_pair(a.Colour, a.Symbol)) << a.LegendText;
    }
    window_.RedrawGraph();
    if (*k.message) {
      ASSERT_EQ(1u, messages.Boxes().size());
      EXPECT_EQ(k.message, messages.Last().prompt);
      EXPECT_EQ(before, window_.Image());
    } else {
      EXPECT_TRUE(messages.Boxes().empty());
      EXPECT_GT(Ink(window_.Image()), 100);
    }
  }
}

// Every options dialog of the window, refused (a box answered, then Cancel) or cancelled after
// edits, leaves the graph as it was: the same state and the same page, drawn again.
TEST(GraphWindowDialogs, ARefusedOrCancelledDialogLeavesTheGraphAndPageAsTheyWere) {
  using charvo1::testing::ChooseLevelsAtTime;
  using charvo1::testing::ClickControl;
  using charvo1::testing::Control;
  const std::string plume = std::string(ORVANE_SOURCE_DIR) + "/charvo/tests/fixtures/plume_2d.plt";
  const std::string bars = CoreFixture("mc_concentrations.plt");
  auto type = [](QWidget* d, const char* name, const char* text) {
    if (auto* box = Control<QLineEdit>(d, name)) box->setText(text);
  };
  struct Row {
    const char* name;
    const std::string* file;  // plume: its contour 100 / 0 / 10 drawn through Graph Options first
    std::function<void(GraphWindow&)> open;
    std::function<void(QWidget*)> inDialog;
    int boxes;  // refusals answered
  };
  const Row rows[] = {
      {"Graph Options, no level in the plane", &plume, [](GraphWindow& w) { w.OptionsCommand(10); },
       [](QWidget* d) {
         ChooseLevelsAtTime(d, "Graf_Style_Opt(2)", " 3", "100", "55", "5");
         ClickControl(d, "Ok");
         EXPECT_TRUE(d->isVisible());
         ClickControl(d, "Cancel");
       },
       1},
      {"Graph Options, another type chosen", &plume, [](GraphWindow& w) { w.OptionsCommand(10); },
       [&](QWidget* d) {
         ClickControl(d, "Graf_Style_Opt(0)");
         type(d, "BT_Num_TextBox", "2");
         ClickControl(d, "Cancel");
       },
       0},
      {"Line Properties, no level in the plane", &plume, [](GraphWindow& w) { w.AttributesCommand(3); },
       [](QWidget* w) {
         auto* d = qobject_cast<atts*>(w);
         ASSERT_TRUE(d);
         for (int row = 1; row <= 5; ++row) d->SetCell(row, atts::ValueColumn, "1000");
         d->OkClick();
         EXPECT_TRUE(d->isVisible());
         d->CancelClick();
       },
       1},
      {"Line Properties, a colour and a level", &plume, [](GraphWindow& w) { w.AttributesCommand(3); },
       [](QWidget* w) {
         auto* d = qobject_cast<atts*>(w);
         ASSERT_TRUE(d);
         d->SelectRow(2);
         d->ColourPictureClick(0);
         d->SetCell(1, atts::ValueColumn, "1000");
         d->CancelClick();
       },
       0},
      {"Title", &plume, [](GraphWindow& w) { w.AttributesCommand(0); },
       [&](QWidget* d) {
         type(d, "TitleText", "Another Title");
         ClickControl(d, "Cancel");
       },
       0},
      {"X Axis, an end before its start", &plume, [](GraphWindow& w) { w.AttributesCommand(1); },
       [&](QWidget* d) {
         type(d, "AxisStart", "200");
         type(d, "AxisEnd", "100");
         ClickControl(d, "Ok");
         EXPECT_TRUE(d->isVisible());
         ClickControl(d, "Cancel");
       },
       1},
      {"Y Axis", &plume, [](GraphWindow& w) { w.AttributesCommand(2); },
       [&](QWidget* d) {
         type(d, "AxisEnd", "3");
         ClickControl(d, "Cancel");
       },
       0},
      {"Legend", &plume, [](GraphWindow& w) { w.AttributesCommand(4); },
       [&](QWidget* d) {
         type(d, "LegendTitle", "Another Legend");
         ClickControl(d, "Cancel");
       },
       0},
      {"Footnotes", &plume, [](GraphWindow& w) { w.AttributesCommand(5); },
       [](QWidget* d) { ClickControl(d, "Cancel"); }, 0},
      {"Bar Chart Options, three bars", &bars, [](GraphWindow& w) { w.AttributesCommand(3); },
       [](QWidget* w) {
         auto* d = qobject_cast<BarOpts*>(w);
         ASSERT_TRUE(d);
         d->showLineCh->click();
         d->showPercentagesCheckBox->click();
         d->ColourClick(3);
         d->SelectFillPattern(4);
         d->Combo->setEditText("3");
         d->OkClick();
         EXPECT_TRUE(d->isVisible());
         d->CancelClick();
       },
       1},
      {"Bar Chart Options, clicks then Cancel", &bars, [](GraphWindow& w) { w.AttributesCommand(3); },
       [](QWidget* w) {
         auto* d = qobject_cast<BarOpts*>(w);
         ASSERT_TRUE(d);
         d->showBarsCh->click();
         d->showLineCh->click();
         d->showStatisticsCB->click();
         d->ColourClick(5);
         d->SelectFillPattern(2);
         d->CancelClick();
       },
       0},
      {"X Axis of the bars, an end before its start", &bars, [](GraphWindow& w) { w.AttributesCommand(1); },
       [&](QWidget* d) {
         type(d, "AxisStart", "0.7");
         type(d, "AxisEnd", "0.1");
         ClickControl(d, "Ok");
         EXPECT_TRUE(d->isVisible());
         ClickControl(d, "Cancel");
       },
       1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    GraphWindow window;
    window.resize(1000, 700);
    window.show();
    ASSERT_TRUE(window.Load(*row.file));
    if (row.file == &plume) {
      platform::testing::WhenModal([](QWidget* d) {
        ChooseLevelsAtTime(d, "Graf_Style_Opt(2)", " 3", "100", "0", "10");
        ClickControl(d, "Ok");
      });
      window.OptionsCommand(10);
      ASSERT_EQ(5, window.State().Graph.CurveCount);
    }
    ASSERT_NE(0, window.State().Graph.GraphType);
    window.RedrawGraph();
    const std::string state = DumpGraphState(window.State());
    const QImage page = window.Image().copy();
    ASSERT_GT(Ink(page), 100);

    ScriptedMessages messages;
    for (int k = 0; k < row.boxes; ++k) messages.Answer(platform::vbOK);
    platform::testing::WhenModal(row.inDialog);
    row.open(window);
    EXPECT_EQ(static_cast<size_t>(row.boxes), messages.Boxes().size());
    EXPECT_EQ(state, DumpGraphState(window.State()));
    window.RedrawGraph();
    EXPECT_TRUE(page == window.Image()) << "the page drawn again differs";
  }
}

// A general-row error of the reader (a file that cannot be read) names the program and the path
// after the error's text, and offers the help file of the suite the start-up found.
TEST_F(GraphWindowTest, AReaderAccessErrorOffersTheSuiteHelpAndNamesThePath) {
  ScriptedMessages messages;
  messages.Answer(platform::vbOK);
  window_.ReportError(frame::RuntimeError::AtPath(75, "/data/Mixed Case/Plume.plt"), "Plume.plt");
  ASSERT_EQ(1u, messages.Boxes().size());
  EXPECT_EQ(frame::App().SuiteFolder + "/orvanehelp.hlp", messages.Last().helpFile);
  EXPECT_EQ(std::string(ORVANE_SUITE_DIR) + "/orvanehelp.hlp", messages.Last().helpFile);
  EXPECT_EQ("Error # 75 was generated by Charvo with the following description: \r\rPath/File access error: "
            "/data/Mixed Case/Plume.plt.",
            messages.Last().prompt);
}

// The caption names the plot's data file in its own case.
TEST_F(GraphWindowTest, CaptionNamesTheDataFileInItsOwnCase) {
  ASSERT_TRUE(window_.Load(std::string(ORVANE_SOURCE_DIR) + "/charvo/tests/fixtures/plume_2d.plt"));
  EXPECT_EQ("Orvane Charvo Utility -- FileName: plume.dat", window_.windowTitle().toStdString());
}

}  // namespace
}  // namespace charvo1
