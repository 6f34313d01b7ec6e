#include <gtest/gtest.h>

#include <QApplication>
#include <QCategoryAxis>
#include <QChart>
#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QRadioButton>
#include <QToolBar>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "charvo/chart_template.h"
#include "charvo/charvo_window.h"
#include "charvo1/core/series.h"
#include "charvo1/graphoptions/builders.h"
#include "platform/testing/modal.h"
#include "platform/testing/scripted.h"

namespace charvo {
namespace {

namespace fs = std::filesystem;
using platform::testing::ScriptedDialogs;
using platform::testing::ScriptedMessages;
using platform::testing::WhenModal;

std::string Fixture(const char* name) { return std::string(ORVANE_SOURCE_DIR) + "/charvo1/core/tests/fixtures/" + name; }
std::string OwnFixture(const char* name) { return std::string(ORVANE_TEST_DATA) + "/tests/fixtures/" + name; }

class TempDir {
 public:
  TempDir() : path_(fs::temp_directory_path() / ("charvo_test_" + std::to_string(::getpid()))) { fs::create_directories(path_); }
  ~TempDir() { fs::remove_all(path_); }
  std::string File(const char* name) const { return (path_ / name).string(); }

 private:
  fs::path path_;
};


// Every field is in the record, so two records are equal when their bytes are.
bool Same(const ChartAttributes& a, const ChartAttributes& b) { return EncodeTemplate(a) == EncodeTemplate(b); }

template <typename T>
T* Find(QWidget* dialog, const char* name) {
  T* w = dialog->findChild<T*>(name);
  EXPECT_NE(nullptr, w) << name;
  return w;
}

void ClickItem(QWidget* dialog, const char* listName, const std::string& text) {
  auto* list = Find<QListWidget>(dialog, listName);
  const QList<QListWidgetItem*> items = list->findItems(QString::fromStdString(text), Qt::MatchExactly);
  ASSERT_EQ(1, items.size()) << listName << " '" << text << "'";
  list->setCurrentItem(items[0]);
  emit list->itemClicked(items[0]);
}

void TypeCount(QWidget* dialog, const char* text) {
  auto* box = Find<QLineEdit>(dialog, "BT_Num_TextBox");
  box->clear();
  QTest::keyClicks(box, text);
  QTest::keyClick(box, Qt::Key_Return);
}

// ---------------------------------------------------------------- conversions

TEST(ChartSizes, FontFactorsAndTableSizes) {
  EXPECT_DOUBLE_EQ(0.5, FontPointsToScale(4));
  EXPECT_DOUBLE_EQ(0.9, FontPointsToScale(13));
  EXPECT_DOUBLE_EQ(1.5, FontPointsToScale(30));
  EXPECT_EQ(13, FontScaleToPoints(0.85));
  EXPECT_EQ(25, FontScaleToPoints(2.0));
  for (int points = 6; points <= 25; ++points) EXPECT_EQ(points, FontScaleToPoints(FontPointsToScale(points))) << points;
  const std::pair<double, int> table[] = {{80, 10}, {20, 6}, {0, 6}, {200, 12}};
  for (const auto& [size, points] : table) EXPECT_EQ(points, TableTextSizeToPoints(size)) << size;
}

// ---------------------------------------------------------------- template file

TEST(CharvoTemplate, DefaultRecordLayoutAndRoundTrip) {
  const ChartAttributes defaults;
  const std::string bytes = EncodeTemplate(defaults);
  ASSERT_EQ(318u, bytes.size());
  // BorderTypes 1, then ViewingStyle 0; the first colour (TextColor) is tagged as a 32-bit integer.
  EXPECT_EQ(std::string("\x01\x00\x00\x00", 4), bytes.substr(0, 4));
  EXPECT_EQ(std::string("\x03\x00\x00\x00\x00\x00", 6), bytes.substr(10, 6));
  // DeskColor white.
  EXPECT_EQ(std::string("\x03\x00\xff\xff\xff\x00", 6), bytes.substr(16, 6));

  ChartAttributes changed;
  changed.MainTitleFont = "Courier New";
  changed.BarColor = charvo1::Rgb(10, 20, 30);
  changed.FontSizeALCntl = 1.35;
  changed.BarCount = 17;
  changed.StatisticsTitle = "Résumé";  // Windows-1252 on disk
  changed.ZAxisLongTicks = -1;
  const std::string written = EncodeTemplate(changed);
  EXPECT_EQ(318u - 15 + 11 - 22 + 6, written.size());
  EXPECT_TRUE(Same(changed, DecodeTemplate(written)));
  EXPECT_EQ(1.35, DecodeTemplate(written).FontSizeALCntl);
  EXPECT_EQ("Résumé", DecodeTemplate(written).StatisticsTitle);
  // Bytes after the record are never read.
  EXPECT_TRUE(Same(changed, DecodeTemplate(written + "trailing")));
}

TEST(CharvoTemplate, TruncatedOrForeignFileIsRefusedWhole) {
  TempDir dir;
  ChartAttributes current;
  current.MainTitleFont = "Courier New";
  current.BarCount = 12;
  const std::string good = EncodeTemplate(ChartAttributes{});

  struct Case {
    const char* name;
    std::string bytes;
    int error;
  };
  std::string foreign = good;
  foreign[10] = 8;  // a text tag where a colour stands
  const Case cases[] = {{"truncated.lin", good.substr(0, 200), frame::ErrInputPastEnd},
                        {"empty.lin", "", frame::ErrInputPastEnd},
                        {"foreign.bar", foreign, frame::ErrTypeMismatch},
                        {"text.lin", "Version 2.5\r\n[Begin Surface Model Data File]\r\n", frame::ErrTypeMismatch}};
  for (const Case& c : cases) {
    const std::string path = dir.File(c.name);
    std::ofstream(path, std::ios::binary) << c.bytes;
    ChartAttributes a = current;
    try {
      ReadTemplateFile(path, a);
      ADD_FAILURE() << c.name << " was read";
    } catch (const frame::RuntimeError& e) {
      EXPECT_EQ(c.error, e.number()) << c.name;
    }
    EXPECT_TRUE(Same(current, a)) << c.name << ": the record stays as it was";
  }
}

TEST(CharvoTemplate, SaveAndOpenThroughTheFileDialog) {
  TempDir dir;
  ScriptedDialogs dialogs;
  ScriptedMessages messages;
  CharvoState s;
  s.Chart.LabelFont = "Verdana";
  s.Base.Graph.BarOptions.BarCount = 14;
  s.Base.Graph.BarOptions.ShowStatistics = true;
  const std::string path = dir.File("mine.lin");
  dialogs.ChooseFile(path);
  ASSERT_TRUE(SaveTemplate(s, "Save"));  // no current template: the dialog is shown
  EXPECT_EQ(path, s.CurrentTemplatePath);
  EXPECT_EQ("Save Graph Template", dialogs.Calls().back().request.title);
  EXPECT_EQ("*.lin", dialogs.Calls().back().request.fileName);

  s.Chart.LabelFont = "Arial";
  ASSERT_TRUE(SaveTemplate(s, "Save"));  // the file exists: written at once
  EXPECT_EQ(1u, dialogs.Calls().size());

  // "Save As" on an existing template starts in its folder, whose case is kept.
  const std::string upper = dir.File("Upper");
  fs::create_directories(upper);
  const std::string moved = upper + "/Copy.LIN";
  dialogs.ChooseFile(moved);
  s.CurrentTemplatePath = path;
  ASSERT_TRUE(SaveTemplate(s, "Save As"));
  EXPECT_EQ(fs::path(path).parent_path().string(), dialogs.Calls().back().request.initialFolder);
  EXPECT_TRUE(fs::exists(moved));
  s.CurrentTemplatePath = path;

  CharvoState other;
  other.Base.Graph.GraphType = charvo1::kGraphMonteCarlo;
  dialogs.ChooseFile(path, 2);
  ASSERT_TRUE(OpenTemplate(other));
  EXPECT_EQ(2, dialogs.Calls().back().request.filterIndex);
  EXPECT_EQ("Arial", other.Chart.LabelFont);
  EXPECT_EQ(14, other.Base.Graph.BarOptions.BarCount);
  EXPECT_TRUE(other.Base.Graph.BarOptions.ShowStatistics);

  // A damaged file is reported and leaves the settings alone.
  std::ofstream(dir.File("bad.lin"), std::ios::binary) << "xx";
  other.Chart.LabelFont = "Kept";
  dialogs.ChooseFile(dir.File("bad.lin"));
  messages.Answer(platform::vbOK);
  EXPECT_FALSE(OpenTemplate(other));
  EXPECT_EQ("Kept", other.Chart.LabelFont);
  EXPECT_EQ(1u, messages.Boxes().size());
  EXPECT_EQ(path, other.CurrentTemplatePath);

  // Saving onto an existing file through the dialog asks first; No writes nothing.
  other.Chart.LabelFont = "Changed";
  dialogs.ChooseFile(moved);
  messages.Answer(platform::vbNo);
  EXPECT_FALSE(SaveTemplate(other, "Save As"));
  ChartAttributes onDisk;
  ReadTemplateFile(moved, onDisk);
  EXPECT_EQ("Arial", onDisk.LabelFont);
}

// ---------------------------------------------------------------- chart kit

TEST(ChartKit, LineChartBreaksAtNullPointsAndFormatsAxisNumbers) {
  SciGraph g;
  g.resize(600, 400);
  g.CustomGridNumbers = [](double v) { return "<" + std::to_string(static_cast<int>(v)) + ">"; };
  g.P.Subsets = 2;
  g.P.Points = 4;
  const double ys[2][4] = {{1, 2, kNullData, 4}, {3, 3, 3, 3}};
  for (int s = 0; s < 2; ++s)
    for (int p = 0; p < 4; ++p) g.SetData(s, p, p * 10.0, ys[s][p]);
  g.P.CustomGridNumbersX = true;
  g.P.ManualScaleControlX = 3;
  g.P.ManualMinX = 0;
  g.P.ManualMaxX = 30;
  g.PEactions(kActionRebuild);
  // Curve 1 in two pieces plus its markers; curve 2 one line plus its markers.
  EXPECT_EQ(5, g.SeriesCount());
  EXPECT_DOUBLE_EQ(5, g.P.ManualXAxisLine);  // the step the kit chose is reported back
  const QImage image = g.RenderImage();
  EXPECT_EQ(QSize(600, 400), image.size());
  bool formatted = false;
  for (QAbstractAxis* axis : g.Chart()->axes(Qt::Horizontal))
    if (auto* c = qobject_cast<QCategoryAxis*>(axis)) formatted = c->categoriesLabels().contains("<10>");
  EXPECT_TRUE(formatted);

  g.PEreset();
  EXPECT_EQ(0, g.P.Points);
  EXPECT_EQ(0, g.SeriesCount());
}

TEST(ChartKit, BarsContoursAndSurfaceTakeTheirData) {
  SciGraph bars;
  bars.P.Subsets = 2;
  bars.P.Points = 3;
  for (int s = 0; s < 2; ++s)
    for (int p = 0; p < 3; ++p) bars.SetData(s, p, p + 0.5, p + 1);
  bars.P.PlottingMethod = kPlotBar;
  bars.P.ComparisonSubsets = 1;
  bars.P.PlottingMethodII = kPlotLine;
  bars.P.BarWidth = 1;
  bars.P.Annotations.push_back({0.5, 1, "10%", 0});
  bars.PEactions(kActionRebuild);
  EXPECT_EQ(3 + 1 + 1, bars.SeriesCount());  // three bars, the line over them, one label

  // The kit contours a 3 x 3 grid that rises to the middle.
  SciGraph contour;
  contour.P.Subsets = 3;
  contour.P.Points = 3;
  const float x[] = {0, 1, 2, 0, 1, 2, 0, 1, 2}, y[] = {0, 0, 0, 1, 1, 1, 2, 2, 2}, z[] = {0, 0, 0, 0, 10, 0, 0, 0, 0};
  contour.PEvset(kPropXData, x, 9);
  contour.PEvset(kPropYData, y, 9);
  contour.PEvset(kPropZData, z, 9);
  contour.P.PlottingMethod = kPlotContour;
  contour.PEactions(kActionRebuild);
  EXPECT_EQ(10 * 4, contour.SeriesCount());  // each level crosses the four cells once

  SurfaceGraph surface;
  surface.P.Subsets = 3;
  surface.P.Points = 3;
  surface.PEvset(kPropXData, x, 9);
  surface.PEvset(kPropYData, z, 9);
  surface.PEactions(kActionRebuild);
  EXPECT_EQ(0, surface.SurfaceRows());  // no depth data yet
  surface.PEvset(kPropZData, y, 9);
  surface.PEactions(kActionRebuild);
  EXPECT_EQ(3, surface.SurfaceRows());
  EXPECT_EQ(3, surface.SurfaceColumns());
}

// ---------------------------------------------------------------- window

class CharvoWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window_.resize(1100, 800);
    window_.show();
  }
  CharvoWindow window_;
  ScriptedMessages messages_;
  ScriptedDialogs dialogs_;
};

TEST_F(CharvoWindowTest, MissingPlotFileLeavesAnEmptyWindow) {
  messages_.Answer(platform::vbOK);
  window_.Start("/no/such dir/plot.plt");
  ASSERT_EQ(1u, messages_.Boxes().size());
  EXPECT_EQ("File Not Found", messages_.Last().title);
  EXPECT_EQ("File : /NO/SUCH DIR/PLOT.PLT not found.\r\rUnable to plot the results.", messages_.Last().prompt);
  EXPECT_EQ("Orvane Charvo Utility", window_.windowTitle().toStdString());
  EXPECT_FALSE(window_.Picture1()->isVisible());
  EXPECT_FALSE(window_.Picture2()->isVisible());
}

TEST_F(CharvoWindowTest, GraphOptionsDrivesTheBreakthroughChart) {
  const std::string path = Fixture("gw_1d.plt");
  WhenModal([](QWidget* d) {
    EXPECT_EQ("Graf_Opt", d->objectName().toStdString());
    auto* surface = d->findChild<QRadioButton*>("Graf_Style_Opt(3)");
    ASSERT_NE(nullptr, surface);
    EXPECT_FALSE(surface->isEnabled());  // one-dimensional data offer no contours
    d->close();
  });
  window_.Start(path);
  EXPECT_TRUE(window_.windowTitle().startsWith("Orvane Charvo Utility -- FileName: "));
  EXPECT_EQ(0, window_.State().Base.Graph.GraphType);
  EXPECT_FALSE(window_.Picture1()->isVisible());

  // The choice the dialog hands to the builders: two breakthrough curves.
  charvo1::Charvo1State& s = window_.State().Base;
  charvo1::GraphChoice c;
  s.Graph.SelectedGraphStyle = charvo1::kGraphBreakthrough;
  c.StyleSet = {true, false, false};
  c.CountText = "2";
  c.RequestedCurveCount = 2;
  c.Grid.assign(3, std::vector<std::string>(2));
  c.SetCell(1, 1, charvo1::ListText(s.Plot.XCoordinates(1)));
  c.SetCell(2, 1, charvo1::ListText(s.Plot.XCoordinates(2)));
  ASSERT_TRUE(charvo1::RunGraphOptionsOk(s, c).Built);
  window_.RedrawGraph();
  EXPECT_TRUE(window_.Picture1()->isVisible());
  const SciGraphProperties& p = window_.Picture1()->P;
  EXPECT_EQ(2, p.Subsets);
  EXPECT_EQ(s.Plot.TimeTermCount, p.Points);
  EXPECT_DOUBLE_EQ(s.Plot.TimeValues(s.Plot.TimeTermCount), p.ManualMaxX);
  EXPECT_DOUBLE_EQ(s.Series.BreakthroughCurveValues(2, 3), p.Y(1, 2));
  EXPECT_EQ(255u, p.SubsetColors[0]);
  EXPECT_EQ(5, p.SubsetPointTypes[1]);
  // Legend: one row of two entries, the symbol column one type higher than the point type.
  EXPECT_EQ(1, p.Tables[0].Rows);
  EXPECT_EQ(4, p.Tables[0].Columns);
  EXPECT_EQ(4, p.Tables[0].Types[0]);
  EXPECT_EQ(s.Graph.Texts.LegendTitle, p.Tables[1].Texts[0]);
}

TEST_F(CharvoWindowTest, GraphOptionsOkDrawsTheChosenProfiles) {
  WhenModal([](QWidget* d) {
    EXPECT_TRUE(Find<QRadioButton>(d, "Graf_Style_Opt(1)")->isChecked());
    TypeCount(d, "2");
    Find<QCheckBox>(d, "ScrollCheck")->setChecked(true);
    ClickItem(d, "BT_X_List", " 40");
    ClickItem(d, "BT_X_List", " 20");
    Find<QAbstractButton>(d, "Ok")->click();
  });
  window_.Start(Fixture("gw_1d.plt"));
  const charvo1::Charvo1State& s = window_.State().Base;
  ASSERT_EQ(charvo1::kGraphProfile, s.Graph.GraphType);
  EXPECT_TRUE(window_.Picture1()->isVisible());
  const SciGraphProperties& p = window_.Picture1()->P;
  EXPECT_EQ(2, p.Subsets);
  EXPECT_EQ(s.Plot.XTermCount, p.Points);
  EXPECT_EQ("20", p.SubsetLabels[0]);
  EXPECT_DOUBLE_EQ(s.Plot.XCoordinates(2), p.X(1, 1));
  EXPECT_DOUBLE_EQ(s.Series.ProfileCurveValues(2, 2), p.Y(1, 1));
  EXPECT_DOUBLE_EQ(s.Graph.Axis.XEnd, p.ManualMaxX);
  EXPECT_EQ(" ", p.SubTitle);
}

TEST_F(CharvoWindowTest, TitleFootnoteAndLegendDialogs) {
  WhenModal([](QWidget* d) { d->close(); });  // Graph Options closed without a choice
  window_.Start(Fixture("gw_1d.plt"));
  CharvoState& s = window_.State();
  s.Base.Graph.GraphType = charvo1::kGraphProfile;

  WhenModal([](QWidget* d) {
    EXPECT_EQ("Title Attributes", d->windowTitle().toStdString());
    Find<QLineEdit>(d, "TitleText")->setText("  Plume Profiles  ");
    Find<QAbstractButton>(d, "Ok")->click();
  });
  window_.AttributesCommand(0);
  EXPECT_EQ("Plume Profiles", s.Base.Graph.Texts.Title);
  EXPECT_EQ("Plume Profiles", window_.Picture1()->P.MainTitle);

  WhenModal([](QWidget* d) {
    Find<QLineEdit>(d, "TitleText")->setText("Other");
    Find<QAbstractButton>(d, "Cancel")->click();
  });
  window_.AttributesCommand(0);
  EXPECT_EQ("Plume Profiles", s.Base.Graph.Texts.Title);

  // A footnote font of 13 points is the factor 0.9; the codes stay as typed.
  QFont thirteen("Courier New");
  thirteen.setPointSize(13);
  dialogs_.ChooseFontAnswer(thirteen);
  WhenModal([](QWidget* d) {
    EXPECT_EQ("Foot Note Properties", d->windowTitle().toStdString());
    EXPECT_GT(Find<QListWidget>(d, "MiscItems")->count(), 0);
    Find<QPlainTextEdit>(d, "CenterNote")->setPlainText(" Run of \\D ");
    Find<QAbstractButton>(d, "Foot_FontSize")->click();
    Find<QAbstractButton>(d, "Ok")->click();
  });
  window_.AttributesCommand(5);
  EXPECT_DOUBLE_EQ(0.9, s.Chart.FontSizeMBCntl);
  EXPECT_EQ(13, FontScaleToPoints(s.Chart.FontSizeMBCntl));
  EXPECT_EQ("Courier New", s.Chart.SubTitleFont);

  // The legend title is stored as typed; 12 points is the table size 100.
  QFont twelve("Times New Roman");
  twelve.setPointSize(12);
  dialogs_.ChooseFontAnswer(twelve);
  WhenModal([](QWidget* d) {
    Find<QLineEdit>(d, "LegendTitle")->setText(" Times ");
    Find<QAbstractButton>(d, "LegendFont")->click();
    Find<QComboBox>(d, "cmbLegendBorder")->setCurrentIndex(2);
    Find<QAbstractButton>(d, "OK")->click();
  });
  window_.AttributesCommand(4);
  EXPECT_EQ(" Times ", s.Base.Graph.Texts.LegendTitle);
  EXPECT_DOUBLE_EQ(100, s.Chart.TableTextSize);
  EXPECT_EQ(11, TableTextSizeToPoints(s.Chart.TableTextSize));
  EXPECT_EQ(2, s.Chart.StatisticsBorder);
  EXPECT_EQ(2, window_.Picture1()->P.Tables[0].Border);
}

TEST_F(CharvoWindowTest, LegendTablesByCurveCount) {
  SciGraphProperties& p = window_.Picture1()->P;
  const std::tuple<int, int, int, int> cases[] = {{5, 1, 10, 70}, {6, 2, 6, 42}, {7, 2, 8, 56}};
  for (const auto& [n, rows, columns, width] : cases) {
    p.Subsets = n;
    p.SubsetPointTypes.assign(static_cast<std::size_t>(n), 9);
    p.SubsetLabels.assign(static_cast<std::size_t>(n), "c");
    p.SubsetColors.assign(static_cast<std::size_t>(n), 1);
    window_.ShowCategoryLegendUsingTwoTables(n);
    const TableAnnotation& t = p.Tables[0];
    EXPECT_EQ(rows, t.Rows) << n;
    EXPECT_EQ(columns, t.Columns) << n;
    double total = 0;
    for (double w : t.ColumnWidths) total += w;
    EXPECT_NEAR(width, total, columns / 2.0) << n;
    EXPECT_EQ(10, t.Types[0]) << n;  // point type 9 is table symbol 10
  }
  // Seven entries: the last two cells of the second row stay empty.
  const TableAnnotation& t = p.Tables[0];
  EXPECT_EQ(0, t.Types[14]);
  EXPECT_EQ("", t.Texts[15]);
}

TEST_F(CharvoWindowTest, ContourAndSurfaceOfTwoDimensionalData) {
  WhenModal([](QWidget* d) {
    auto* surface = d->findChild<QRadioButton*>("Graf_Style_Opt(3)");
    ASSERT_NE(nullptr, surface);
    EXPECT_TRUE(surface->isEnabled());
    surface->click();
    EXPECT_TRUE(d->findChild<QRadioButton*>("concentrationTypeOpt(0)")->isChecked());
    EXPECT_FALSE(d->findChild<QRadioButton*>("concentrationTypeOpt(1)")->isEnabled());
    d->close();
  });
  window_.Start(OwnFixture("plume_2d.plt"));
  charvo1::Charvo1State& s = window_.State().Base;
  s.Graph.SelectedGraphStyle = charvo1::kGraphContour;
  charvo1::GraphChoice c;
  c.StyleSet = {false, false, true};
  c.ContourKindSet = {true, false};
  c.PlaneSet = {true, false, false};
  c.Label[3] = charvo1::ListText(s.Plot.TimeValues(s.Plot.TimeTermCount));
  c.LevelItems = charvo1::DefaultContourLevels(s, true);
  c.LevelSelected.assign(c.LevelItems.size(), false);
  for (std::size_t i = 0; i < c.LevelItems.size() && i < 3; ++i) c.LevelSelected[i] = true;
  ASSERT_TRUE(charvo1::RunGraphOptionsOk(s, c).Built);
  ASSERT_EQ(charvo1::kGraphContour, s.Graph.GraphType);
  window_.RedrawGraph();
  const SciGraphProperties& p = window_.Picture1()->P;
  EXPECT_EQ(s.Graph.CurveCount, p.Subsets);
  EXPECT_GT(p.Points, 0);
  int nulls = 0;
  for (double y : p.YData) nulls += y == kNullData;
  EXPECT_GT(nulls, 0);  // pieces of one level are kept apart
  EXPECT_DOUBLE_EQ(s.Graph.Axis.YEnd, p.ManualMaxY);

  s.Graph.GraphType = kGraphSurface;
  window_.State().ZAxisLabel = s.Graph.Texts.LegendTitle;
  window_.RedrawGraph();
  EXPECT_TRUE(window_.Picture2()->isVisible());
  EXPECT_FALSE(window_.Picture1()->isVisible());
  const SurfaceGraphProperties& q = window_.Picture2()->P;
  EXPECT_EQ(s.Plot.XTermCount, q.Points);
  EXPECT_EQ(s.Plot.YTermCount, q.Subsets);
  const int t = s.Selection.ContourTimeIndex;
  // The control's vertical axis carries the values, its depth axis the Y coordinates.
  EXPECT_FLOAT_EQ(static_cast<float>(s.Plot.Concentrations(2, 3, 1, t)), q.YData[static_cast<std::size_t>(1 + 2 * q.Points)]);
  EXPECT_FLOAT_EQ(static_cast<float>(s.Plot.YCoordinates(3)), q.ZData[static_cast<std::size_t>(2 * q.Points)]);
  EXPECT_EQ(0, window_.State().ZStart);
  EXPECT_EQ(s.Graph.Texts.YAxisLabel, q.ZAxisLabel);
  EXPECT_EQ(window_.State().ZAxisLabel, q.YAxisLabel);
  EXPECT_EQ("Z Axis", window_.MenuItem("mnuAttrib", 4)->text().toStdString());
  EXPECT_FALSE(window_.MenuItem("mnuEdit", 10)->isEnabled());
}

TEST_F(CharvoWindowTest, SurfaceStyleOfGraphOptionsDrawsTheSurface) {
  WhenModal([](QWidget* d) {
    Find<QRadioButton>(d, "Graf_Style_Opt(3)")->click();
    Find<QAbstractButton>(d, "Ok")->click();
  });
  window_.Start(OwnFixture("plume_2d.plt"));
  CharvoState& s = window_.State();
  ASSERT_EQ(kGraphSurface, s.Base.Graph.GraphType);
  EXPECT_EQ(s.Base.Graph.Texts.LegendTitle, s.ZAxisLabel);
  EXPECT_TRUE(window_.Picture2()->isVisible());
  EXPECT_EQ(11, window_.Picture2()->P.Subsets);
  EXPECT_EQ(15, window_.Picture2()->P.Points);
  EXPECT_GT(s.ZEnd, 0);
}

TEST_F(CharvoWindowTest, MonteCarloFileDrawsBarsAtOnceAndExports) {
  window_.Start(Fixture("mc_concentrations.plt"));
  const charvo1::Charvo1State& s = window_.State().Base;
  ASSERT_EQ(charvo1::kGraphMonteCarlo, s.Graph.GraphType);
  EXPECT_TRUE(window_.Picture1()->isVisible());
  const SciGraphProperties& p = window_.Picture1()->P;
  EXPECT_EQ(10, p.Points);  // the record's bar count
  EXPECT_EQ(kPlotBar, p.PlottingMethod);
  EXPECT_EQ(255u, p.SubsetColors[0]);
  EXPECT_TRUE(window_.MenuItem("menuOptions", 8)->isVisible());
  EXPECT_FALSE(p.Annotations.empty());  // percentage labels

  TempDir dir;
  const std::string out = dir.File("bars");
  dialogs_.ChooseFile(out, 1);
  window_.FileCommand(25);
  QImage image(QString::fromStdString(out + ".png"));
  ASSERT_FALSE(image.isNull());
  int red = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      red += c.red() - std::max(c.green(), c.blue()) > 60;
    }
  EXPECT_GT(red, 50);  // the red bars are in the picture

  // Another plot type recomputes the bars.
  window_.PlotTypeCommand(40);
  EXPECT_TRUE(window_.MenuItem("menuPlotType", 40)->isChecked());
  EXPECT_FALSE(window_.MenuItem("menuPlotType", 10)->isChecked());
  EXPECT_LE(window_.Picture1()->P.Y(0, 9), 1.0);
}

}  // namespace
}  // namespace charvo
