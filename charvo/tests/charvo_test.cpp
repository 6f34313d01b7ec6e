#include <gtest/gtest.h>

#include <QApplication>
#include <QTextDocument>
#include <QTimer>
#include <QValueAxis>
#include <QScatterSeries>
#include <QMenu>
#include <QLegendMarker>
#include <QAreaSeries>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QGraphicsSimpleTextItem>
#include <QRegularExpression>
#include <QPushButton>
#include <QImage>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QDate>
#include <QDateTime>
#include <QTime>
#include <QRadioButton>
#include <QToolBar>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <unistd.h>

#include "charvo/chart_template.h"
#include "charvo/chartkit_parts.h"
#include "charvo/charvo_window.h"
#include "charvo/series_texts.h"
#include "graphs/core/plot_dump.h"
#include "graphs/core/plot_reader.h"
#include "graphs/core/series.h"
#include "graphs/core/builders.h"
#include "graphs/dialogs/BarOpts.h"
#include "graphs/dialogs/graf_opt.h"
#include "graphs/dialogs/startup.h"
#include "graphs/dialogs/tests/graph_options_driver.h"
#include "frame/state.h"
#include "platform/printer.h"
#include "platform/testing/modal.h"
#include "platform/testing/scripted.h"

namespace charvo {
namespace {

namespace fs = std::filesystem;
using platform::testing::ScriptedDialogs;
using platform::testing::ScriptedMessages;
using platform::testing::WhenModal;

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

std::string Fixture(const char* name) { return std::string(ORVANE_SOURCE_DIR) + "/graphs/core/tests/fixtures/" + name; }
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

// The band legend of the kit contour lists only the chosen levels that occur in the plane, each band
// low to high: levels above the plane's maximum or below its minimum are left out.
// The floor contour of the surface on an analytic Gaussian field: ten levels evenly between the
// lowest and highest value, each segment end on a cell edge where the field, taken linearly along
// that edge, equals the level; the floor two segments of the value range below it.
TEST(ChartKit, SurfaceFloorContourLiesOnTheCellEdgeCrossings) {
  const int nx = 9, nz = 7;
  const auto field = [](double x, double z) { return 10 * std::exp(-(x - 4) * (x - 4) / 4 - (z - 3) * (z - 3) / 2); };
  std::vector<float> xs, vs, zs;
  for (int j = 0; j < nz; ++j)
    for (int i = 0; i < nx; ++i) {
      xs.push_back(static_cast<float>(i));
      zs.push_back(static_cast<float>(j));
      vs.push_back(static_cast<float>(field(i, j)));
    }
  SurfaceGraph g;
  g.P.Points = nx;
  g.P.Subsets = nz;
  g.PEvset(kPropXData, xs.data(), nx * nz);
  g.PEvset(kPropYData, vs.data(), nx * nz);
  g.PEvset(kPropZData, zs.data(), nx * nz);
  g.P.ShowContour = 0;
  g.PEactions(kActionRebuild);
  EXPECT_TRUE(g.FloorContour().empty());  // only with ShowContour 2
  g.P.ShowContour = 2;
  g.PEactions(kActionRebuild);
  const double low = *std::min_element(vs.begin(), vs.end()), high = *std::max_element(vs.begin(), vs.end());
  EXPECT_DOUBLE_EQ(low - (high - low) * 2 / 5, g.FloorHeight());
  ASSERT_EQ(static_cast<std::size_t>(kKitContourLevels), g.FloorContour().size());
  const auto node = [&](int i, int j) { return static_cast<double>(vs[static_cast<std::size_t>(i + j * nx)]); };
  for (int k = 0; k < kKitContourLevels; ++k) {
    const SurfaceGraph::FloorLevel& level = g.FloorContour()[static_cast<std::size_t>(k)];
    EXPECT_NEAR(low + (high - low) * (k + 1) / 11, level.Level, 1e-9);
    ASSERT_FALSE(level.Segments.empty()) << k;
    for (const auto& seg : level.Segments)
      for (const QPointF& end : seg) {
        // On a vertical edge (x whole) or a horizontal one (z whole): the field along it, linear
        // between its two nodes, equals the level.
        const double x = end.x(), z = end.y();
        double along;
        if (std::fabs(x - std::round(x)) < 1e-9) {
          const int i = static_cast<int>(std::round(x)), j = std::min(static_cast<int>(std::floor(z)), nz - 2);
          along = node(i, j) + (z - j) * (node(i, j + 1) - node(i, j));
        } else {
          ASSERT_NEAR(z, std::round(z), 1e-9) << x << " " << z;
          const int j = static_cast<int>(std::round(z)), i = std::min(static_cast<int>(std::floor(x)), nx - 2);
          along = node(i, j) + (x - i) * (node(i + 1, j) - node(i, j));
        }
        EXPECT_NEAR(level.Level, along, 1e-4) << k << " at " << x << " " << z;
      }
  }
}

// The surface prints as a picture made at the page's own size in printer pixels, its title text
// grown with the page's resolution (not a screen-sized picture stretched over the page).
TEST(ChartKit, SurfacePageImageHasThePageSizeAndItsResolution) {
  SurfaceGraph g;
  g.resize(600, 400);
  g.P.MainTitle = "Plume";
  g.PEactions(kActionRebuild);
  const QSize page(7016, 4961);  // A4 landscape at 600 dpi
  const QImage printed = g.RenderImage(page, 600);
  const QImage screen = g.RenderImage(page, 0);
  EXPECT_EQ(page, printed.size());
  // The lowest row of the title's ink.
  const auto inkBottom = [](const QImage& image) {
    const QRgb paper = image.pixel(0, 0);
    int last = -1;
    for (int y = 0; y < image.height() / 3; ++y)
      for (int x = 0; x < image.width(); x += 3)
        if (image.pixel(x, y) != paper) {
          last = y;
          break;
        }
    return last;
  };
  ASSERT_GT(inkBottom(screen), 0);
  EXPECT_GT(inkBottom(printed), 4 * inkBottom(screen));
}

// A print whose picture cannot be made says so and prints no page; one that can is asked for at
// no more than the print-picture resolution and pixel budget, whatever the printer's resolution.
TEST(ChartKit, PrintedPictureIsBoundedAndAFailedOneIsReportedWithoutAPage) {
  platform::Printer& printer = platform::CurrentPrinter();
  const std::string pdf = (fs::temp_directory_path() / ("charvo_picture_" + std::to_string(::getpid()) + ".pdf")).string();
  struct Case {
    int dpi;
    bool made;  // the render gives a picture
  };
  for (const Case& c : {Case{1200, false}, Case{600, true}, Case{1200, true}, Case{72, true}}) {
    SCOPED_TRACE(std::to_string(c.dpi) + (c.made ? " made" : " failed"));
    fs::remove(pdf);
    printer.SetOutputFile(pdf);
    printer.Device().setResolution(c.dpi);
    ScriptedDialogs dialogs;
    ScriptedMessages messages;
    dialogs.AcceptPrinterSetup();
    if (!c.made) messages.Answer(platform::vbOK);
    QSize asked;
    int askedDpi = 0;
    PrintPicture("surface plot", [&](const QSize& size, int dpi) {
      asked = size;
      askedDpi = dpi;
      if (!c.made) return QImage();
      QImage image(size, QImage::Format_ARGB32);
      image.fill(Qt::darkBlue);
      return image;
    });
    printer.SetOutputFile("");
    EXPECT_LE(askedDpi, std::min(c.dpi, kPrintPictureDpi));
    EXPECT_LE(static_cast<double>(asked.width()) * asked.height(), kPrintPicturePixels);
    if (c.made) {
      EXPECT_TRUE(messages.Boxes().empty());
      EXPECT_TRUE(fs::exists(pdf));
    } else {
      ASSERT_EQ(1u, messages.Boxes().size());
      EXPECT_EQ("Print", messages.Last().title);
      EXPECT_EQ(0u, messages.Last().prompt.find("The surface plot could not be printed.")) << messages.Last().prompt;
      EXPECT_FALSE(fs::exists(pdf) && fs::file_size(pdf) > 0) << "no page";
    }
  }
  fs::remove(pdf);
  // A printer that cannot be opened (its file in a folder that does not exist) says so as well.
  printer.SetOutputFile("/no/such/folder/charvo_picture.pdf");
  {
    ScriptedDialogs dialogs;
    ScriptedMessages messages;
    dialogs.AcceptPrinterSetup();
    messages.Answer(platform::vbOK);
    PrintPicture("surface plot", [](const QSize& size, int) {
      QImage image(size, QImage::Format_ARGB32);
      image.fill(Qt::darkBlue);
      return image;
    });
    ASSERT_EQ(1u, messages.Boxes().size());
    EXPECT_EQ("The surface plot could not be printed.\r\rThe printer or its file could not be opened.", messages.Last().prompt);
  }
  printer.SetOutputFile("");
}

// The chart drawn with one line from (0, 1) to (1, 2).
void DrawTwoPointLine(SciGraph& g) {
  g.P.Subsets = 1;
  g.P.Points = 2;
  g.SetData(0, 0, 0, 1);
  g.SetData(0, 1, 1, 2);
  g.PEactions(kActionRebuild);
}

// A table cell keeps a run of blanks (the sign blank of a count after a colon and blank).
TEST(ChartKit, TableCellsKeepTheirBlanks) {
  SciGraph g;
  g.resize(600, 400);
  TableAnnotation t;
  t.Shown = true;
  t.Size(1, 1);
  t.Text(0, 0) = "Number of Monte Carlo Terms:  2";
  g.P.Tables[0] = t;
  DrawTwoPointLine(g);
  QString shown;
  for (QLabel* label : g.findChildren<QLabel*>())
    if (label->text().contains("Monte") || label->text().contains("Terms")) {
      QTextDocument doc;
      doc.setHtml(label->text());
      shown = doc.toPlainText();
    }
  EXPECT_TRUE(shown.contains(QString::fromUtf8("Terms:\u00a0\u00a02")) || shown.contains("Terms:  2"))
      << shown.toStdString();
}

// The texts of a chart's annotations, each on its label box.
std::vector<QGraphicsSimpleTextItem*> AnnotationTexts(const QChart& chart) {
  std::vector<QGraphicsSimpleTextItem*> texts;
  for (QGraphicsItem* item : chart.childItems())
    if (item->data(0).toString() == "AnnotationLabel")
      for (QGraphicsItem* child : item->childItems())
        if (auto* text = dynamic_cast<QGraphicsSimpleTextItem*>(child)) texts.push_back(text);
  return texts;
}

// A label text is cut to what a page can show before it is laid out: the title, subtitle, axis
// labels, series and point labels, table cells and bottom titles of both charts, whatever their
// characters.
TEST(ChartKit, LongLabelTextsAreCutBeforeTheyAreLaidOut) {
  const QChar kEllipsis(0x2026);
  const std::string latin(400000, 'm');
  std::string accented;
  for (int i = 0; i < 200000; ++i) accented += "\xc3\xa9";  // é, two bytes each
  for (const std::string& text : {latin, accented}) {
    const QString first = QString::fromStdString(text.substr(0, 2));  // one or two characters
    const QString cut = QString::fromStdString(text).left(kit::kLabelCharacters - 1) + kEllipsis;
    SciGraph g;
    g.resize(600, 400);
    g.P.MainTitle = g.P.XAxisLabel = g.P.YAxisLabel = text;
    g.P.SubsetLabels = {text};
    g.P.Annotations.push_back({0.5, 1.5, text, 0});
    g.P.MultiBottomTitles = {text + "|" + text + "|" + text, "", ""};
    TableAnnotation t;
    t.Shown = true;
    t.Size(1, 2);
    t.Text(0, 0) = t.Text(0, 1) = text;
    g.P.Tables[0] = t;
    DrawTwoPointLine(g);
    EXPECT_EQ(cut, g.Chart()->title());
    for (QAbstractAxis* axis : g.Chart()->axes()) EXPECT_EQ(cut, axis->titleText());
    bool named = false;
    for (QAbstractSeries* series : g.Chart()->series()) named = named || series->name() == cut;
    EXPECT_TRUE(named);
    const std::vector<QGraphicsSimpleTextItem*> notes = AnnotationTexts(*g.Chart());
    ASSERT_EQ(1u, notes.size());
    EXPECT_EQ(cut, notes[0]->text());
    // The tables and the bottom titles: every cell its cut text.
    int cells = 0;
    for (QLabel* label : g.findChildren<QLabel*>()) {
      QTextDocument doc;
      doc.setHtml(label->text());
      for (const QString& cell : doc.toPlainText().split(QRegularExpression("\\s+"), Qt::SkipEmptyParts)) {
        EXPECT_EQ(cut, QString(cell).replace(QChar(0xa0), ' '));
        ++cells;
      }
    }
    EXPECT_EQ(5, cells);  // two table cells, three bottom titles
    SurfaceGraph surface;
    surface.P.MainTitle = text;
    surface.P.MultiBottomTitles = {text, "", ""};
    surface.PEactions(kActionRebuild);
    std::vector<QString> texts;
    for (QLabel* label : surface.findChildren<QLabel*>()) {
      QTextDocument doc;
      doc.setHtml(label->text());
      if (!label->text().isEmpty()) texts.push_back((label->textFormat() == Qt::RichText ? doc.toPlainText() : label->text()).trimmed());
    }
    EXPECT_EQ((std::vector<QString>{cut, cut}), texts);
    EXPECT_TRUE(cut.startsWith(first));
  }
}

// A step set by hand counts from the axis start on a line chart too (3, 8, 13, ... on 3..23 by 5);
// an automatic step stands at its own multiples.
TEST(ChartKit, ManualLineChartStepCountsFromTheAxisStart) {
  const auto labels = [](bool manual) {
    SciGraph g;
    g.resize(600, 400);
    g.CustomGridNumbers = [](double v) { return std::to_string(static_cast<int>(std::lround(v))); };
    g.P.Subsets = 1;
    g.P.Points = 3;
    for (int p = 0; p < 3; ++p) g.SetData(0, p, 3 + p * 10.0, p);
    g.P.PlottingMethod = kPlotLine;
    g.P.CustomGridNumbersX = true;
    g.P.ManualScaleControlX = 3;
    g.P.ManualMinX = 3;
    g.P.ManualMaxX = 23;
    g.P.ManualXAxisTicknLine = manual;
    g.P.ManualXAxisLine = manual ? 5 : 0;
    g.PEactions(kActionRebuild);
    QStringList shown;
    for (QAbstractAxis* axis : g.Chart()->axes(Qt::Horizontal))
      if (auto* c = qobject_cast<QCategoryAxis*>(axis))
        for (const QString& l : c->categoriesLabels()) shown << l.trimmed();
    return shown.join(' ').toStdString();
  };
  EXPECT_EQ("3 8 13 18 23", labels(true));
  EXPECT_EQ("5 10 15 20", labels(false));
}

TEST(ChartKit, KitContourLegendKeepsTheLevelsInsideThePlane) {
  const float x[] = {0, 1, 2, 0, 1, 2, 0, 1, 2}, y[] = {0, 0, 0, 1, 1, 1, 2, 2, 2},
              z[] = {0.0773f, 10, 20, 30, 51.6673f, 30, 20, 10, 5};
  struct Case {
    std::vector<double> chosen;
    std::vector<std::string> legend;
  };
  const Case cases[] = {
      {{8, 24, 40, 56, 72}, {"0.0773 - 8", "8 - 24", "24 - 40", "40 - 51.67"}},
      {{0.01, 8, 24}, {"0.0773 - 8", "8 - 24", "24 - 51.67"}},
      {{24, 8, 40}, {"0.0773 - 8", "8 - 24", "24 - 40", "40 - 51.67"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chosen.size());
    SciGraph g;
    g.resize(600, 400);
    g.P.Subsets = 3;
    g.P.Points = 3;
    g.PEvset(kPropXData, x, 9);
    g.PEvset(kPropYData, y, 9);
    g.PEvset(kPropZData, z, 9);
    g.P.PlottingMethod = kPlotContour;
    g.P.AllowContourColors = true;
    g.P.ContourStyleLegend = true;
    g.P.ContourLevels = c.chosen;
    g.PEactions(kActionRebuild);
    std::vector<std::string> legend;
    for (QAbstractSeries* series : g.Chart()->series())
      if (auto* sc = qobject_cast<QScatterSeries*>(series); sc && !sc->name().isEmpty())
        legend.push_back(sc->name().toStdString());
    EXPECT_EQ(c.legend, legend);
  }
}

TEST(ChartKit, KitContourColoursLabelsAndLegend) {
  // A 3 x 3 grid that rises to the middle, x from 0.1 to 2.1.
  const float x[] = {0.1f, 1.1f, 2.1f, 0.1f, 1.1f, 2.1f, 0.1f, 1.1f, 2.1f}, y[] = {0, 0, 0, 1, 1, 1, 2, 2, 2},
              z[] = {0, 0, 0, 0, 10, 0, 0, 0, 0};
  SciGraph g;
  g.resize(600, 400);
  g.P.Subsets = 3;
  g.P.Points = 3;
  g.PEvset(kPropXData, x, 9);
  g.PEvset(kPropYData, y, 9);
  g.PEvset(kPropZData, z, 9);
  g.P.PlottingMethod = kPlotContour;
  g.P.AllowContourColors = true;
  g.P.ContourStyleLegend = true;
  g.P.GraphDataLabels = true;
  g.P.ContourLineLabelDensity = 2;
  g.P.AutoMinMaxPadding = 0;
  g.PEactions(kActionRebuild);
  g.RenderImage();
  ASSERT_EQ(10u, g.KitContourLevels().size());
  // Ten levels of four segments, a label series per level, eleven band entries.
  EXPECT_EQ(10 * 4 + 10 + 11, g.SeriesCount());
  int labels = 0, mostOnALevel = 0, shownMarkers = 0;
  for (QAbstractSeries* series : g.Chart()->series())
    if (auto* sc = qobject_cast<QScatterSeries*>(series); sc && sc->pointLabelsVisible()) {
      labels += sc->count();
      mostOnALevel = std::max(mostOnALevel, static_cast<int>(sc->count()));
    }
  for (QLegendMarker* m : g.Chart()->legend()->markers()) shownMarkers += m->isVisible();
  EXPECT_GT(labels, 0);
  EXPECT_EQ(2, mostOnALevel);  // the density bounds the labels of a level
  EXPECT_TRUE(g.Chart()->legend()->isVisible());
  EXPECT_EQ(11, shownMarkers);
  // The bands paint the plot area: the peak in the top band's colour, outside the grid nothing.
  const QImage bands = g.Chart()->plotAreaBackgroundBrush().textureImage();
  ASSERT_FALSE(bands.isNull());
  const QColor centre = bands.pixelColor(bands.width() / 2, bands.height() / 2);
  const QColor corner = bands.pixelColor(1, bands.height() - 2);
  EXPECT_NE(centre, corner);
  EXPECT_GT(centre.red(), centre.blue());
  EXPECT_GT(corner.blue(), corner.red());
  // No padding: the automatic X axis ends at the data.
  auto* ax = qobject_cast<QValueAxis*>(g.Chart()->axes(Qt::Horizontal).value(0));
  ASSERT_NE(nullptr, ax);
  EXPECT_NEAR(0.1, ax->min(), 1e-6);
  EXPECT_NEAR(2.1, ax->max(), 1e-6);

  // Without lines only the legend remains.
  g.P.AllowContourLines = false;
  g.PEactions(kActionRebuild);
  EXPECT_EQ(11, g.SeriesCount());
}

// The colour bands meet where the level lines run, also in cells where the field is not linear
// (z = x y, and saddle cells of both kinds, (x - 0.5)(y - 0.5) and its mirror): a few pixels to
// either side of a line's segment lie in the bands below and above its level.
TEST(ChartKit, KitContourBandsMeetOnTheLevelLines) {
  struct Field {
    const char* name;
    std::function<double(double, double)> z;
    std::vector<double> levels;
  };
  const Field fields[] = {{"x y", [](double x, double y) { return x * y; }, {0.5, 1.5, 2.5, 3.5}},
                          {"saddles", [](double x, double y) { return (x - 0.5) * (y - 0.5); }, {-0.1, 0.1}},
                          {"saddles turned", [](double x, double y) { return (0.5 - x) * (y - 0.5); }, {-0.1, 0.1}}};
  for (const Field& f : fields) {
    SCOPED_TRACE(f.name);
    std::vector<float> x, y, z;
    for (int j = 0; j <= 2; ++j)
      for (int i = 0; i <= 2; ++i) {
        x.push_back(static_cast<float>(i));
        y.push_back(static_cast<float>(j));
        z.push_back(static_cast<float>(f.z(i, j)));
      }
    SciGraph g;
    g.resize(700, 600);
    g.P.Subsets = g.P.Points = 3;
    g.PEvset(kPropXData, x.data(), 9);
    g.PEvset(kPropYData, y.data(), 9);
    g.PEvset(kPropZData, z.data(), 9);
    g.P.PlottingMethod = kPlotContour;
    g.P.AllowContourColors = true;
    g.P.AutoMinMaxPadding = 0;
    g.P.ContourLevels = f.levels;
    g.PEactions(kActionRebuild);
    g.RenderImage();
    const std::vector<double> levels = g.KitContourLevels();
    ASSERT_EQ(f.levels, levels);
    const QImage bands = g.Chart()->plotAreaBackgroundBrush().textureImage();
    ASSERT_FALSE(bands.isNull());
    auto* ax = qobject_cast<QValueAxis*>(g.Chart()->axes(Qt::Horizontal).value(0));
    auto* ay = qobject_cast<QValueAxis*>(g.Chart()->axes(Qt::Vertical).value(0));
    ASSERT_TRUE(ax && ay);
    const auto pixel = [&](QPointF v) {
      return QPointF((v.x() - ax->min()) / (ax->max() - ax->min()) * bands.width(),
                     (ay->max() - v.y()) / (ay->max() - ay->min()) * bands.height());
    };
    const int count = static_cast<int>(levels.size()) + 1;
    int checked = 0;
    for (std::size_t k = 0; k < levels.size(); ++k) {
      std::vector<std::array<QPointF, 2>> segments;
      kit::ContourSegments(x, y, z, 3, 3, levels[k], segments);
      ASSERT_FALSE(segments.empty());
      for (const auto& seg : segments) {
        const QPointF a = pixel(seg[0]), b = pixel(seg[1]);
        const QPointF d = b - a;
        const double length = std::hypot(d.x(), d.y());
        if (length < 40) continue;
        const QPointF normal(-d.y() / length, d.x() / length);
        for (double t : {0.25, 0.5, 0.75}) {
          std::set<QRgb> sides;
          for (double side : {-4.0, 4.0}) {
            const QPoint at = (a + t * d + side * normal).toPoint();
            ASSERT_TRUE(bands.rect().contains(at));
            sides.insert(bands.pixel(at));
          }
          EXPECT_EQ((std::set<QRgb>{kit::BandColour(static_cast<int>(k), count).rgb(),
                                    kit::BandColour(static_cast<int>(k) + 1, count).rgb()}),
                    sides)
              << "level " << levels[k] << " at " << t;
          ++checked;
        }
      }
    }
    EXPECT_GE(checked, 12);
  }
}

TEST(ChartKit, MenuOffersTheAllowedPlottingStylesAndRedrawsInTheChosenOne) {
  SciGraph g;
  g.P.Subsets = 1;
  g.P.Points = 3;
  for (int p = 0; p < 3; ++p) g.SetData(0, p, p, p * p);
  g.P.AllowBestFitCurve = g.P.AllowBestFitLine = g.P.AllowPointsPlusSpline = g.P.AllowSpline = false;
  g.P.AllowRibbon = true;
  g.PEactions(kActionRebuild);
  EXPECT_EQ((std::vector<int>{kPlotLine, kPlotPoints, kPlotArea, kPlotPointsPlusLine, kPlotRibbon}),
            g.MenuPlottingMethods());
  std::unique_ptr<QMenu> menu(g.PlottingMenu(nullptr));
  QMenu* styles = menu->actions().value(0)->menu();
  ASSERT_NE(nullptr, styles);
  QAction* area = nullptr;
  for (QAction* a : styles->actions()) {
    EXPECT_EQ(a->text() == "Points + Line", a->isChecked()) << a->text().toStdString();
    if (a->text() == "Area") area = a;
  }
  ASSERT_NE(nullptr, area);
  area->trigger();
  EXPECT_EQ(kPlotArea, g.P.PlottingMethod);
  ASSERT_EQ(1, g.SeriesCount());
  EXPECT_NE(nullptr, qobject_cast<QAreaSeries*>(g.Chart()->series()[0]));

  // Nothing allowed and a style the menu does not list: no menu entries.
  g.P.PlottingMethod = kPlotContour;
  g.P.AllowLine = g.P.AllowPoint = g.P.AllowArea = g.P.AllowPointsPlusLine = g.P.AllowRibbon = false;
  EXPECT_TRUE(g.MenuPlottingMethods().empty());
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

// A file whose first line names no plot-file family is refused as a damaged file: one box, the
// file named, and no Graph Options.
TEST_F(CharvoWindowTest, AFileOfNoFamilyIsRefusedWithoutGraphOptions) {
  TempDir dir;
  const std::string path = dir.File("garbage.plt");
  std::ofstream(path, std::ios::binary) << std::string("\0\1garbage\377\n1,2,3\n", 17);
  int dialogs = 0;
  QTimer closer;
  QObject::connect(&closer, &QTimer::timeout, [&] {
    if (QWidget* d = QApplication::activeModalWidget()) {
      ++dialogs;
      d->close();
    }
  });
  closer.start(20);
  messages_.Answer(platform::vbOK);
  window_.Start(path);
  ASSERT_EQ(1u, messages_.Boxes().size());
  EXPECT_EQ("Improper File Name", messages_.Last().title);
  EXPECT_EQ(path + " is not in one of the recognized formats. \r\r Please open another file.", messages_.Last().prompt);
  EXPECT_EQ(0, dialogs);
  EXPECT_EQ("Orvane Charvo Utility", window_.windowTitle().toStdString());
  EXPECT_EQ(nullptr, window_.findChild<charvo1::GrafOpt*>());
}

TEST_F(CharvoWindowTest, MissingPlotFileLeavesAnEmptyWindow) {
  messages_.Answer(platform::vbOK);
  window_.Start("/no/Missing Mixed/CaseFile.plt");
  ASSERT_EQ(1u, messages_.Boxes().size());
  EXPECT_EQ("File Not Found", messages_.Last().title);
  // The path as typed, in its own case.
  EXPECT_EQ("File : /no/Missing Mixed/CaseFile.plt not found.\r\rUnable to plot the results.",
            messages_.Last().prompt);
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
  EXPECT_EQ("Orvane Charvo Utility -- FileName: " + window_.State().Base.Plot.DataFileName,
            window_.windowTitle().toStdString());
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
  EXPECT_EQ((std::vector<int>{kPlotLine, kPlotPoints, kPlotArea, kPlotSpline, kPlotPointsPlusLine, kPlotPointsPlusSpline,
                              kPlotPointsBestFitLine, kPlotPointsBestFitCurve, kPlotRibbon}),
            window_.Picture1()->MenuPlottingMethods());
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

// Attributes > Graph on a line chart opens the customisation dialog: OK changes the chart and keeps
// the choice for later redraws; Cancel leaves both as they were.
TEST_F(CharvoWindowTest, CustomizeDialogOkChangesTheChartAndCancelLeavesIt) {
  WhenModal([](QWidget* d) {
    TypeCount(d, "1");
    ClickItem(d, "BT_X_List", " 40");
    Find<QAbstractButton>(d, "Ok")->click();
  });
  window_.Start(Fixture("gw_1d.plt"));
  ASSERT_EQ(charvo1::kGraphProfile, window_.State().Base.Graph.GraphType);
  const std::string before = EncodeTemplate(window_.State().Chart);

  WhenModal([](QWidget* d) {
    EXPECT_EQ("Customize Graph", d->windowTitle().toStdString());
    Find<QAbstractButton>(d, "optGrid(3)")->click();
    Find<QAbstractButton>(d, "GraphBackColor")->click();  // the colour dialog answers (10, 20, 30)
    Find<QAbstractButton>(d, "Cancel")->click();
  });
  dialogs_.ChooseColorAnswer(QColor(10, 20, 30));
  window_.AttributesCommand(3);
  EXPECT_EQ(before, EncodeTemplate(window_.State().Chart));
  EXPECT_EQ(0, window_.Picture1()->P.GridLineControl);

  WhenModal([](QWidget* d) {
    Find<QAbstractButton>(d, "optGrid(3)")->click();
    Find<QAbstractButton>(d, "GraphBackColor")->click();
    Find<QAbstractButton>(d, "MarkDataPoints")->click();
    EXPECT_EQ(nullptr, d->findChild<QWidget*>("SubsetColor(1)"));  // one curve, one subset
    Find<QAbstractButton>(d, "SubsetColor(0)")->click();
    Find<QAbstractButton>(d, "OK")->click();
  });
  dialogs_.ChooseColorAnswer(QColor(10, 20, 30)).ChooseColorAnswer(QColor(0, 128, 64));
  window_.AttributesCommand(3);
  EXPECT_EQ(charvo1::Rgb(0, 128, 64), window_.State().Subsets.Colors[0]);
  const ChartAttributes& c = window_.State().Chart;
  EXPECT_EQ(3, c.GridLineControl);
  EXPECT_EQ(charvo1::Rgb(10, 20, 30), c.GraphBackColor);
  EXPECT_NE(0, c.MarkDataPoints);
  window_.RedrawGraph();  // a later redraw keeps them
  EXPECT_EQ(3, window_.Picture1()->P.GridLineControl);
  EXPECT_EQ(charvo1::Rgb(10, 20, 30), window_.Picture1()->P.GraphBackColor);
  EXPECT_TRUE(window_.Picture1()->P.MarkDataPoints);
  EXPECT_EQ(charvo1::Rgb(0, 128, 64), window_.Picture1()->P.SubsetColors[0]);

  // A contour chart allows no style or subsets page: colours and grid lines only.
  window_.Picture1()->P.AllowStylePage = window_.Picture1()->P.AllowSubsetsPage = false;
  WhenModal([](QWidget* d) {
    EXPECT_EQ(nullptr, d->findChild<QWidget*>("MarkDataPoints"));
    EXPECT_EQ(nullptr, d->findChild<QWidget*>("SubsetColor(0)"));
    EXPECT_NE(nullptr, d->findChild<QWidget*>("optGrid(3)"));
    Find<QAbstractButton>(d, "Cancel")->click();
  });
  window_.Picture1()->PEactions(kActionCustomize);
}

TEST_F(CharvoWindowTest, TitleFootnoteAndLegendDialogs) {
  WhenModal([](QWidget* d) { d->close(); });  // Graph Options closed without a choice
  window_.Start(Fixture("gw_1d.plt"));
  CharvoState& s = window_.State();
  s.Base.Graph.GraphType = charvo1::kGraphProfile;

  WhenModal([](QWidget* d) {
    EXPECT_EQ("Title Attributes", d->windowTitle().toStdString());
    QStringList labels;
    for (QLabel* l : d->findChildren<QLabel*>()) labels << l->text();
    EXPECT_TRUE(labels.contains("Title Font:") && labels.contains("Title Font Size:"));
    auto* text = Find<QLineEdit>(d, "TitleText");
    text->setText("  Plume Profiles  ");
    QTest::keyClick(text, Qt::Key_Return);  // moves on, does not confirm
    EXPECT_TRUE(d->isVisible());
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
    auto* misc = Find<QListWidget>(d, "MiscItems");
    ASSERT_GT(misc->count(), 0);
    auto* instruct = Find<QWidget>(d, "InstructPanel");
    EXPECT_TRUE(instruct->isHidden());
    emit misc->itemClicked(misc->item(0));
    EXPECT_FALSE(instruct->isHidden());
    auto* right = Find<QPlainTextEdit>(d, "RightNote");
    right->setPlainText("Line 1\nLine 2\n");
    QTest::keyClick(right, Qt::Key_Return);  // a second break ends the note
    EXPECT_EQ("Line 1\nLine 2", right->toPlainText().toStdString());
    Find<QPlainTextEdit>(d, "CenterNote")->setPlainText(" Run of \\D ");
    Find<QAbstractButton>(d, "Foot_FontSize")->click();
    Find<QAbstractButton>(d, "Ok")->click();
  });
  window_.AttributesCommand(5);
  EXPECT_DOUBLE_EQ(0.9, s.Chart.FontSizeMBCntl);
  EXPECT_EQ(13, FontScaleToPoints(s.Chart.FontSizeMBCntl));
  EXPECT_EQ("Courier New", s.Chart.SubTitleFont);
  EXPECT_EQ("Line 1\r\nLine 2", s.Base.Graph.Texts.RightFootnote);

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
  EXPECT_TRUE(p.Tables[0].Shown);  // the legend of the level lines
  EXPECT_EQ(2 * s.Graph.CurveCount, p.Tables[0].Columns);

  // The kit's own contour of the plane lists its bands in the chart's legend; no table of curves
  // stands under it (the grid's rows are no curves), only the legend title.
  window_.DrawContourSurface();
  EXPECT_FALSE(p.Tables[0].Shown);
  EXPECT_TRUE(p.Tables[1].Shown);
  EXPECT_EQ(s.Graph.Texts.LegendTitle, p.Tables[1].Texts[0]);
  int bands = 0;
  for (QLegendMarker* m : window_.Picture1()->Chart()->legend()->markers()) bands += m->isVisible();
  EXPECT_EQ(static_cast<int>(window_.Picture1()->KitContourLevels().size()) + 1, bands);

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

// A contour whose chosen levels all miss the plane is refused with its reason: on a window with no
// graph yet nothing is drawn (neither the chart's empty frame nor the kit's own levels in place of
// the chosen ones), and after a drawn contour that contour stays.
TEST_F(CharvoWindowTest, AContourWithNoLineDrawsNothing) {
  WhenModal([](QWidget* d) { d->close(); });
  window_.Start(OwnFixture("plume_2d.plt"));
  EXPECT_EQ("Orvane Charvo Utility -- FileName: plume.dat", window_.windowTitle().toStdString());  // its own case
  charvo1::Charvo1State& s = window_.State().Base;
  bool drawn = false;
  for (const double minimum : {55.0, 0.0, 55.0}) {
    SCOPED_TRACE(minimum);
    s.Graph.SelectedGraphStyle = charvo1::kGraphContour;
    charvo1::GraphChoice c;
    c.StyleSet = {false, false, true};
    c.ContourKindSet = {true, false};
    c.PlaneSet = {true, false, false};
    c.Label[3] = charvo1::ListText(s.Plot.TimeValues(s.Plot.TimeTermCount));
    c.LevelItems = charvo1::RangeContourLevels(minimum, 100, minimum > 0 ? 5 : 10);
    c.LevelSelected.assign(c.LevelItems.size(), true);
    const charvo1::BuildResult r = charvo1::RunGraphOptionsOk(s, c);
    EXPECT_EQ(minimum == 0, r.Built);
    drawn = drawn || r.Built;
    window_.RedrawGraph();
    EXPECT_EQ(drawn, window_.Picture1()->isVisible());
    if (drawn) {
      window_.DrawContourSurface();
      EXPECT_TRUE(window_.Picture1()->isVisible());
      EXPECT_EQ((std::vector<double>{10, 20, 30, 40, 50}), window_.Picture1()->KitContourLevels());
    }
    if (!r.Built) {
      ASSERT_EQ(1u, r.Messages.size());
      EXPECT_EQ("None of the chosen contour levels occurs in this plane (0.0773 to 51.67).", r.Messages[0].Prompt);
    }
  }
}

// Surface Plot draws the surface whatever floor levels were chosen: levels that all miss the plane
// and a plane of one value are drawn with no box.
TEST(CharvoGraphOptions, SurfacePlotIsDrawnWhateverItsLevels) {
  const std::string files[] = {OwnFixture("plume_2d.plt"), Fixture("gw_2d_zero.plt")};
  for (const std::string& file : files) {
    SCOPED_TRACE(file);
    ScriptedMessages messages;
    CharvoWindow window;
    window.resize(1100, 800);
    window.show();
    bool closed = false;
    WhenModal([&](QWidget* d) {
      charvo1::testing::ChooseLevelsAtTime(d, "Graf_Style_Opt(2)", " 3", "100", "55", "5");
      Find<QRadioButton>(d, "Graf_Style_Opt(3)")->click();
      Find<QAbstractButton>(d, "Ok")->click();
      closed = !d->isVisible();
      if (!closed) d->close();
    });
    window.Start(file);
    EXPECT_TRUE(closed);
    EXPECT_TRUE(messages.Boxes().empty()) << messages.Last().prompt;
    EXPECT_EQ(kGraphSurface, window.State().Base.Graph.GraphType);
    EXPECT_TRUE(window.Picture2()->isVisible());
    EXPECT_FALSE(window.Picture1()->isVisible());
  }
}

// What the window shows: the graph's state, the chart records and which picture is up, with the
// picture drawn.
std::string ShownGraph(CharvoWindow& w) {
  const CharvoState& s = w.State();
  std::string shown = charvo1::DumpGraphState(s.Base) + EncodeTemplate(s.Chart) + " surface " +
                      std::to_string(s.SurfaceChosen) + " contour mode " + std::to_string(s.ContourMode) + " z " +
                      s.ZAxisLabel + " picture1 " + std::to_string(w.Picture1()->isVisible()) + " picture2 " +
                      std::to_string(w.Picture2()->isVisible());
  for (double level : w.Picture1()->KitContourLevels()) shown += " " + std::to_string(level);
  return shown;
}

// Every options dialog of the window, refused (a box answered, then Cancel) or cancelled after
// edits, leaves the graph as it was: the same state and the same picture, drawn again.
TEST(CharvoWindowDialogs, ARefusedOrCancelledDialogLeavesTheGraphAndPictureAsTheyWere) {
  using charvo1::testing::ChooseLevelsAtTime;
  using charvo1::testing::ClickControl;
  using charvo1::testing::Control;
  const std::string plume = OwnFixture("plume_2d.plt");
  const std::string bars = Fixture("mc_concentrations.plt");
  auto type = [](QWidget* d, const char* name, const char* text) {
    if (auto* box = Control<QLineEdit>(d, name)) box->setText(text);
  };
  // Bar Chart Options: every control that acts on the chart at once, then close.
  auto barPreview = [](QWidget* d, const std::function<void(QWidget*)>& close) {
    auto* combo = Control<QComboBox>(d, "Combo");
    const int twelve = combo->findText("12");
    combo->setCurrentIndex(twelve);
    emit combo->activated(twelve);
    for (const char* box : {"showBarsCh", "showLineCh", "showPercentagesCheckBox", "showStatisticsCB"})
      ClickControl(d, box);
    auto* plot = Control<QListWidget>(d, "lstPlotStyle");
    plot->setCurrentRow(2);  // "Line"
    emit plot->itemClicked(plot->item(2));
    auto* comp = Control<QListWidget>(d, "lstCompPlotStyle");
    comp->setCurrentRow(1);
    emit comp->itemClicked(comp->item(1));
    ClickControl(d, "graphAttribute(3)");
    emit Control<charvo1::ColourPanel>(d, "GraphColor(1)")->Clicked(1);
    emit Control<charvo1::ColourPanel>(d, "clr(5)")->Clicked(5);
    emit Control<charvo1::ColourPanel>(d, "clr(17)")->Clicked(17);
    emit Control<charvo1::ColourPanel>(d, "clr(37)")->Clicked(37);
    emit Control<charvo1::FillPatternFrame>(d, "BarFillPanel")->Pressed(6);
    auto* lineType = Control<QComboBox>(d, "cmbLineStyle");
    lineType->setCurrentIndex(lineType->findText("Dot Line"));
    emit lineType->activated(lineType->currentIndex());
    ClickControl(d, "chkQuickStyle");
    ClickControl(d, "quickStyles(4)");
    close(d);
  };
  struct Row {
    const char* name;
    const std::string* file;  // plume: its contour 100 / 0 / 10 drawn through Graph Options first
    std::function<void(CharvoWindow&)> open;
    std::function<void(QWidget*)> inDialog;
    int boxes;  // refusals answered
  };
  const Row rows[] = {
      {"Graph Options, no level in the plane", &plume, [](CharvoWindow& w) { w.OptionsCommand(10); },
       [](QWidget* d) {
         ChooseLevelsAtTime(d, "Graf_Style_Opt(2)", " 3", "100", "55", "5");
         ClickControl(d, "Ok");
         EXPECT_TRUE(d->isVisible());
         ClickControl(d, "Cancel");
       },
       1},
      {"Graph Options, another type chosen", &plume, [](CharvoWindow& w) { w.OptionsCommand(10); },
       [&](QWidget* d) {
         ClickControl(d, "Graf_Style_Opt(3)");
         ClickControl(d, "Graf_Style_Opt(0)");
         type(d, "BT_Num_TextBox", "2");
         ClickControl(d, "Cancel");
       },
       0},
      {"Title", &plume, [](CharvoWindow& w) { w.AttributesCommand(0); },
       [&](QWidget* d) {
         type(d, "TitleText", "Another Title");
         ClickControl(d, "Cancel");
       },
       0},
      {"X Axis, an end before its start", &plume, [](CharvoWindow& w) { w.AttributesCommand(1); },
       [&](QWidget* d) {
         type(d, "AxisStart", "200");
         type(d, "AxisEnd", "100");
         ClickControl(d, "OK");
         EXPECT_TRUE(d->isVisible());
         ClickControl(d, "Cancel");
       },
       1},
      {"Y Axis", &plume, [](CharvoWindow& w) { w.AttributesCommand(2); },
       [&](QWidget* d) {
         type(d, "AxisEnd", "3");
         ClickControl(d, "Cancel");
       },
       0},
      {"Legend", &plume, [](CharvoWindow& w) { w.AttributesCommand(4); },
       [&](QWidget* d) {
         type(d, "LegendTitle", "Another Legend");
         ClickControl(d, "Cancel");
       },
       0},
      {"Footnotes", &plume, [](CharvoWindow& w) { w.AttributesCommand(5); },
       [](QWidget* d) { ClickControl(d, "Cancel"); }, 0},
      {"Bar Chart Options, what acts at once then Cancel", &bars, [](CharvoWindow& w) { w.AttributesCommand(3); },
       [&](QWidget* d) { barPreview(d, [](QWidget* dialog) { ClickControl(dialog, "Cancel"); }); }, 0},
      {"Bar Chart Options, what acts at once then the close box", &bars,
       [](CharvoWindow& w) { w.AttributesCommand(3); },
       [&](QWidget* d) { barPreview(d, [](QWidget* dialog) { dialog->close(); }); }, 0},
      {"Bar Chart Options, a refused number of bars after what acts at once", &bars,
       [](CharvoWindow& w) { w.AttributesCommand(3); },
       [&](QWidget* d) {
         barPreview(d, [](QWidget* dialog) {
           Control<QComboBox>(dialog, "Combo")->setEditText("3");
           ClickControl(dialog, "Ok");
           EXPECT_TRUE(dialog->isVisible());
           ClickControl(dialog, "Cancel");
         });
       },
       1},
      {"Monte Carlo statistics, location and border then Cancel", &bars,
       [](CharvoWindow& w) { w.OptionsCommand(8); },
       [&](QWidget* d) {
         ClickControl(d, "optLocation13");
         auto* border = Control<QComboBox>(d, "cmbLegendBorder");
         border->setCurrentIndex(0);
         emit border->activated(0);
         ClickControl(d, "Cancel");
       },
       0},
      {"X Axis of the bars, an end before its start", &bars, [](CharvoWindow& w) { w.AttributesCommand(1); },
       [&](QWidget* d) {
         type(d, "AxisStart", "0.7");
         type(d, "AxisEnd", "0.1");
         ClickControl(d, "OK");
         EXPECT_TRUE(d->isVisible());
         ClickControl(d, "Cancel");
       },
       1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ScriptedMessages messages;
    CharvoWindow window;
    window.resize(1100, 800);
    window.show();
    if (row.file == &plume) {
      WhenModal([](QWidget* d) {
        ChooseLevelsAtTime(d, "Graf_Style_Opt(2)", " 3", "100", "0", "10");
        ClickControl(d, "Ok");
      });
    }
    window.Start(*row.file);
    ASSERT_NE(0, window.State().Base.Graph.GraphType);
    if (row.file == &plume) {
      ASSERT_EQ(5, window.State().Base.Graph.CurveCount);
    }
    window.RedrawGraph();
    const std::string shown = ShownGraph(window);
    const QImage picture = window.Picture1()->RenderImage(QSize(800, 600));

    for (int k = 0; k < row.boxes; ++k) messages.Answer(platform::vbOK);
    WhenModal(row.inDialog);
    row.open(window);
    EXPECT_EQ(static_cast<size_t>(row.boxes), messages.Boxes().size());
    EXPECT_EQ(shown, ShownGraph(window));
    EXPECT_TRUE(picture == window.Picture1()->RenderImage(QSize(800, 600))) << "the picture shown differs";
    window.RedrawGraph();
    EXPECT_EQ(shown, ShownGraph(window));
    EXPECT_TRUE(picture == window.Picture1()->RenderImage(QSize(800, 600))) << "the picture drawn again differs";
  }
}

TEST_F(CharvoWindowTest, ContourChartsTakeTheirSettingsAndMenuStyles) {
  WhenModal([](QWidget* d) {
    Find<QRadioButton>(d, "Graf_Style_Opt(2)")->click();
    Find<QAbstractButton>(d, "Ok")->click();
  });
  window_.Start(OwnFixture("plume_2d.plt"));
  ASSERT_EQ(charvo1::kGraphContour, window_.State().Base.Graph.GraphType);
  window_.DrawContourSurface();
  const SciGraphProperties& p = window_.Picture1()->P;
  EXPECT_EQ(kPlotContour, p.PlottingMethod);
  EXPECT_TRUE(p.ContourStyleLegend && p.GraphDataLabels && p.AllowContourColors && p.AllowContourLines);
  EXPECT_EQ(5, p.ContourLineLabelDensity);
  EXPECT_EQ(0, p.AutoMinMaxPadding);
  EXPECT_EQ(0, p.XAxisScaleControl);
  EXPECT_EQ(0, p.YAxisScaleControl);
  EXPECT_EQ(3, p.ManualScaleControlX);
  EXPECT_EQ(3, p.ManualScaleControlY);
  EXPECT_TRUE(p.ScrollingVertZoom && p.ScrollingHorzZoom);
  EXPECT_FALSE(p.AllowAxisPage || p.AllowStylePage || p.AllowSubsetsPage);
  EXPECT_FALSE(p.ShowLegend);
  EXPECT_TRUE(window_.Picture1()->MenuPlottingMethods().empty());
  // The kit contours at the levels Graph Options chose, in rising order.
  const charvo1::Charvo1State& b = window_.State().Base;
  std::vector<double> chosen(b.Selection.ContourLevels.begin() + 1,
                             b.Selection.ContourLevels.begin() + 1 + b.Graph.CurveCount);
  std::sort(chosen.begin(), chosen.end());
  ASSERT_FALSE(chosen.empty());
  EXPECT_EQ(chosen, window_.Picture1()->KitContourLevels());
  EXPECT_TRUE(window_.Picture1()->Chart()->legend()->isVisible());  // the contour colour legend

  window_.RedrawGraph();  // the contour lines
  EXPECT_EQ(kPlotPointsPlusLine, p.PlottingMethod);
  EXPECT_EQ((std::vector<int>{kPlotLine, kPlotPoints, kPlotArea, kPlotPointsPlusLine, kPlotRibbon}),
            window_.Picture1()->MenuPlottingMethods());
}

// Contour legend titles by plot-file kind: files of one chemical of a chain state Co.
TEST(CharvoSeriesTexts, ContourLegendTitleByFileKind) {
  struct Case {
    std::string file;
    bool constantTime;
    const char* chemical;
    const char* legendTitle;
  };
  const std::string own = std::string(ORVANE_SOURCE_DIR) + "/graphs/core/tests/fixtures/";
  const std::vector<Case> cases = {
      {Fixture("gw_chain.plt"), true, "Chemical Benzene", "Concentration Contours (Co = 3 mg/l)"},
      {Fixture("gw_chain.plt"), false, "Chemical Benzene", "Temporal Concentration Contours (Co = 3 mg/l)"},
      {own + "gw_3d_chain.plt", true, "Chemical Toluene", "Concentration Contours (Co = 2 ppm)"},
      {own + "gw_3d_chain.plt", false, "Chemical Toluene", "Temporal Concentration Contours (Co = 2 ppm)"},
      {own + "gw_2d_grid.plt", true, "", "Normalized Concentration Contours (C/Co, where Co = 100 mg/l)"},
      {own + "gw_3d_grid.plt", false, "", "Temporal Concentration Contours (C/Co = 1.5) at Time Values (days)"},
      {own + "gw_2d_point_source.plt", true, "", "Concentration Contours (mg/l)"},
      {own + "gw_2d_point_source.plt", false, "", "Temporal Concentration Contours (C = 1.5 mg/l) at Time Values (years)"},
      {Fixture("gaussian.plt"), true, "", "Normalized Concentration Contours (C/Cmax, where Cmax = 0.0035 mg/m\xC2\xB3)"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.file + (k.constantTime ? " constant time" : " constant concentration"));
    CharvoState st;
    charvo1::RecordingHost host;
    st.Base.Plot.PlotFileArgument = k.file;
    charvo1::ReadPlotFile(st.Base, host);
    st.ChemicalLabel = ChemicalLabelOf(st.Base.Plot);
    EXPECT_EQ(k.chemical, st.ChemicalLabel);
    const charvo1::PlotData& d = st.Base.Plot;
    st.Base.Graph.SelectedGraphStyle = charvo1::kGraphContour;
    charvo1::GraphChoice c;
    c.StyleSet = {false, false, true};
    c.ContourKindSet = {k.constantTime, !k.constantTime};
    c.PlaneSet = {true, false, false};
    c.LevelItems = charvo1::DefaultContourLevels(st.Base, false);
    c.LevelSelected.assign(c.LevelItems.size(), true);
    c.TimeSelected.assign(static_cast<std::size_t>(d.TimeTermCount), true);
    c.Label[2] = c.Label[4] = charvo1::ListText(d.ZCoordinates(1));
    c.Label[3] = d.DataDimension == 3 && d.TimeTermCount == 1 ? "Steady State" : charvo1::ListText(d.TimeValues(1));
    c.Label[6] = "1.5";
    if (d.YTermCount < 2) {
      // A single row of y: the X-Z plane at that y has the cells.
      c.PlaneSet = {false, true, false};
      c.Label[2] = charvo1::ListText(d.YCoordinates(1));
    }
    ASSERT_TRUE(charvo1::GetContourPlotPropertiesAndData(st.Base, c).Built);
    st.ContourMode = k.constantTime ? kContourConstantTime : kContourConstantConcentration;
    SetChemicalContourLegendTitle(st);
    EXPECT_EQ(k.legendTitle, st.Base.Graph.Texts.LegendTitle);
  }
}

TEST(CharvoSeriesTexts, GroundWaterTitlesByModelKind) {
  struct Case {
    const char* kind;
    const char* title;
    bool unsaturated;
  };
  const Case cases[] = {
      {"One Dimensional", "One Dimensional Ground Water Model", false},
      {"One Dimensional - Chemical Benzene", "One Dimensional Ground Water Model - Chemical Benzene", false},
      {"Unsaturated One Dimensional", "Unsaturated One Dimensional Marino Ground Water Model", true},
      {"Unsaturated One Dimensional - Chemical Xylene",
       "Unsaturated One Dimensional Marino Ground Water Model - Chemical Xylene", true},
      {"Point Source", "Ground Water Model with Time Varying Dispersion Coefficients", false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.kind);
    charvo1::PlotData p;
    p.ModelFamily = "Ground Water";
    p.ModelKind = k.kind;
    EXPECT_EQ(k.title, GroundWaterTitle(p, ChemicalLabelOf(p)));
    EXPECT_EQ(k.unsaturated, IsUnsaturatedModel(p));
  }
  charvo1::PlotData jury;
  jury.ModelFamily = "Jury Unsaturated Model";
  jury.ModelKind = "Unsaturated";
  EXPECT_EQ("", GroundWaterTitle(jury, ""));
  EXPECT_FALSE(IsUnsaturatedModel(jury));
  EXPECT_EQ("", TextBefore("- Chemical A", "- Chemical"));
  EXPECT_EQ(" Two Dimensional ", TextBefore(" Two Dimensional ", "- Chemical"));
}

// Breakthrough curves and profiles: the chemical of a chain states its concentration unit, the
// unsaturated model names its one coordinate Z.
TEST(CharvoSeriesTexts, LineSeriesLabelsByFileKind) {
  struct Case {
    std::string file;
    int style;
    std::vector<std::string> cells;  // row 1, columns 1..
    const char* yLabel;
    const char* legendTitle;
    const char* xLabel;
  };
  const std::string own = std::string(ORVANE_SOURCE_DIR) + "/graphs/core/tests/fixtures/";
  const std::vector<Case> cases = {
      {Fixture("gw_chain.plt"), charvo1::kGraphProfile, {" 0", " 50"}, "Concentration (mg/l)",
       "Y Coordinate (ft) and Time Values (days)  (Y, T)", "Distance in X Direction (ft)"},
      {own + "gw_3d_chain.plt", charvo1::kGraphBreakthrough, {" 5", " 0", " 0"}, "Concentration (ppm)",
       "X, Y and Z Coordinates (X, Y, Z)  (cm)", "Time (days)"},
      {Fixture("gw_unsat.plt"), charvo1::kGraphBreakthrough, {" 2.5"}, "Normalized Concentration (C/Co)",
       "Z Coordinate (m)", "Time (days)"},
      {Fixture("gw_unsat.plt"), charvo1::kGraphProfile, {" 2"}, "Normalized Concentration (C/Co)",
       "Time Values (days)", "Distance in Z Direction (m)"},
      {Fixture("gw_1d.plt"), charvo1::kGraphBreakthrough, {" 50"}, "Normalized Concentration (C/Co)",
       "X Coordinate (ft)", "Time (days)"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.file + " " + std::to_string(k.style));
    CharvoState st;
    charvo1::RecordingHost host;
    st.Base.Plot.PlotFileArgument = k.file;
    charvo1::ReadPlotFile(st.Base, host);
    st.ChemicalLabel = ChemicalLabelOf(st.Base.Plot);
    st.UnsaturatedModel = IsUnsaturatedModel(st.Base.Plot);
    st.Base.Graph.SelectedGraphStyle = k.style;
    charvo1::GraphChoice c;
    c.StyleSet = {k.style == charvo1::kGraphBreakthrough, k.style == charvo1::kGraphProfile, false};
    c.DirectionSet = {true, false, false};
    c.DirectionEnabled = {true, true, true};
    c.CountText = "1";
    c.RequestedCurveCount = 1;
    c.GridCols = static_cast<int>(k.cells.size()) + 1;
    c.Grid.assign(2, std::vector<std::string>(k.cells.size() + 1));
    for (std::size_t col = 0; col < k.cells.size(); ++col) c.SetCell(1, static_cast<int>(col) + 1, k.cells[col]);
    ASSERT_TRUE(charvo1::RunGraphOptionsOk(st.Base, c).Built);
    SetLineSeriesTexts(st);
    const charvo1::GraphTexts& t = st.Base.Graph.Texts;
    EXPECT_EQ(k.yLabel, t.YAxisLabel);
    EXPECT_EQ(k.legendTitle, t.LegendTitle);
    EXPECT_EQ(k.xLabel, t.XAxisLabel);
  }
}

TEST_F(CharvoWindowTest, UnsaturatedFileTitleAndDepthLegendThroughGraphOptions) {
  WhenModal([](QWidget* d) {
    EXPECT_TRUE(Find<QRadioButton>(d, "Graf_Style_Opt(0)")->isChecked());
    TypeCount(d, "1");
    ClickItem(d, "BT_X_List", " 2.5");
    Find<QAbstractButton>(d, "Ok")->click();
    if (d->isVisible()) d->close();
  });
  window_.Start(Fixture("gw_unsat.plt"));
  const CharvoState& s = window_.State();
  EXPECT_TRUE(s.UnsaturatedModel);
  EXPECT_EQ("Unsaturated One Dimensional Marino Ground Water Model", s.Base.Graph.Texts.Title);
  ASSERT_EQ(charvo1::kGraphBreakthrough, s.Base.Graph.GraphType);
  EXPECT_EQ("Z Coordinate (m)", s.Base.Graph.Texts.LegendTitle);
  EXPECT_EQ("Z Coordinate (m)", window_.Picture1()->P.Tables[1].Texts[0]);
}

TEST_F(CharvoWindowTest, ChainChemicalContourOfGraphOptionsStatesCo) {
  WhenModal([](QWidget* d) {
    Find<QRadioButton>(d, "Graf_Style_Opt(2)")->click();
    ClickItem(d, "CP_Coor_List", " 1");
    Find<QAbstractButton>(d, "Ok")->click();
    if (d->isVisible()) d->close();
  });
  window_.Start(std::string(ORVANE_SOURCE_DIR) + "/graphs/core/tests/fixtures/gw_3d_chain.plt");
  const CharvoState& s = window_.State();
  EXPECT_EQ("Chemical Toluene", s.ChemicalLabel);
  ASSERT_EQ(charvo1::kGraphContour, s.Base.Graph.GraphType);
  EXPECT_EQ("Concentration Contours (Co = 2 ppm)", s.Base.Graph.Texts.LegendTitle);
  EXPECT_EQ(s.Base.Graph.Texts.LegendTitle, s.ZAxisLabel);
  EXPECT_EQ(s.Base.Graph.Texts.LegendTitle, window_.Picture1()->P.Tables[1].Texts[0]);
}

TEST_F(CharvoWindowTest, TooManyContourLevelsAskForFewerTimeValues) {
  messages_.Answer(platform::vbOK);
  WhenModal([](QWidget* d) {
    Find<QRadioButton>(d, "Graf_Style_Opt(2)")->click();
    Find<QListWidget>(d, "CP_C_List")->selectAll();
    ClickItem(d, "CP_Coor_List", " 1");
    Find<QAbstractButton>(d, "Ok")->click();
    if (d->isVisible()) d->close();
  });
  window_.Start(std::string(ORVANE_SOURCE_DIR) + "/graphs/core/tests/fixtures/gw_3d_chain.plt");
  ASSERT_EQ(1u, messages_.Boxes().size());
  EXPECT_EQ("Charvo could only plot concentration contours for a maximum of 10 concentration values.\r\r"
            " Please select at most 10 time values.",
            messages_.Last().prompt);
  EXPECT_EQ("Too many curves", messages_.Last().title);
  EXPECT_EQ(10, window_.State().Base.Graph.CurveCount);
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

// Surface withdraws "Constant Concentration" and the level list; Contour gives them back, except
// to surface-water files, which never offer constant-concentration contours. One style shows as chosen.
TEST(CharvoGraphOptions, SurfaceAndContourStylesSwitchTheContourChoices) {
  struct Case {
    std::string file;
    bool concentrationAfterContour;
  };
  const Case cases[] = {{OwnFixture("plume_2d.plt"), true}, {OwnFixture("surface_kind1_lake.plt"), false}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.file);
    ScriptedMessages messages;
    CharvoWindow window;
    bool checked = false;
    WhenModal([&](QWidget* d) {
      auto* surface = Find<QRadioButton>(d, "Graf_Style_Opt(3)");
      auto* contour = Find<QRadioButton>(d, "Graf_Style_Opt(2)");
      auto* constantConc = Find<QRadioButton>(d, "concentrationTypeOpt(1)");
      auto* levels = Find<QWidget>(d, "cp_Concentration_Frame");
      checked = true;
      if (!surface->isEnabled()) {
        ADD_FAILURE() << "no surface style";
        d->close();
        return;
      }
      auto* breakthrough = Find<QRadioButton>(d, "Graf_Style_Opt(0)");
      auto* normal = Find<QRadioButton>(d, "Graf_Style_Opt(1)");
      // Of the four styles only the one clicked shows as chosen, also on a second click.
      const auto shown = [&] {
        std::string on;
        for (QRadioButton* b : {breakthrough, normal, contour, surface}) on += b->isChecked() ? '1' : '0';
        return on;
      };
      for (int click = 1; click <= 2; ++click) {
        surface->click();
        EXPECT_EQ("0001", shown()) << click;
        EXPECT_FALSE(constantConc->isEnabled());
        EXPECT_EQ(k.concentrationAfterContour, !levels->isEnabled());
      }
      contour->click();
      EXPECT_EQ("0010", shown());
      surface->click();
      EXPECT_EQ("0001", shown());
      contour->click();
      EXPECT_EQ(k.concentrationAfterContour, constantConc->isEnabled());
      EXPECT_TRUE(levels->isEnabled());
      EXPECT_FALSE(surface->isChecked());
      d->close();
    });
    window.Start(k.file);
    EXPECT_TRUE(checked);
  }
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

}

// A one-variant Monte Carlo file of the values 1..20: range 1..25, 10 bars of width 2.4.
std::string WriteValues1To20(const TempDir& dir) {
  const std::string path = dir.File("mc_1_20.plt");
  std::ofstream out(path, std::ios::binary);
  out << "Monte Carlo\r\nType: Concentrations\r\nNumber of Terms:  20\r\n"
         "Aquifer: Infinite Aquifer, Contaminant:  Continuous Source\r\nChemical Name: Two Dimensional Model\r\n"
         "Ground Water Darcy Velocity: .5\r\nContaminant Conc. at Inflow Boundary: 10 mg/l\r\n"
         "Concentration Units: mg/l\r\nData File Name: C:\\gw\\site.mc2\r\n\r\n";
  for (int v = 1; v <= 20; ++v) out << ' ' << v << "\r\n";
  return path;
}

TEST_F(CharvoWindowTest, EveryPlotTypeShowsTheSameBarsWhateverTypeWasShownBefore) {
  TempDir dir;
  window_.Start(WriteValues1To20(dir));
  ASSERT_EQ(charvo1::kGraphMonteCarlo, window_.State().Base.Graph.GraphType);
  // Counts of the ten classes [1, 3.4), [3.4, 5.8) ... and what each plot type makes of them.
  const std::map<int, std::vector<double>> bars = {
      {10, {3, 2, 3, 2, 3, 2, 2, 3, 0, 0}},
      {20, {3, 5, 8, 10, 13, 15, 17, 20, 20, 20}},
      {30, {.15, .10, .15, .10, .15, .10, .10, .15, 0, 0}},
      {40, {.15, .25, .40, .50, .65, .75, .85, 1, 1, 1}},
      {50, {.85, .75, .60, .50, .35, .25, .15, 0, 0, 0}},
  };
  const std::map<int, std::string> labels = {{10, "Frequency"},
                                             {20, "Cumulative Frequency"},
                                             {30, "Probability Function"},
                                             {40, "Cumulative Probability Function"},
                                             {50, "Complementary Cumulative Probability Function"}};
  auto check = [&](int type, const std::string& after) {
    SCOPED_TRACE("type " + std::to_string(type) + " after " + after);
    const SciGraphProperties& p = window_.Picture1()->P;
    ASSERT_EQ(10, p.Points);
    for (int q = 0; q < 10; ++q) {
      EXPECT_NEAR(bars.at(type)[static_cast<std::size_t>(q)], p.Y(0, q), 1e-12) << "bar " << q + 1;
      EXPECT_NEAR(1 + 1.2 + 2.4 * q, p.X(0, q), 1e-12) << "bar " << q + 1;  // the class centres
    }
    EXPECT_EQ(labels.at(type), p.YAxisLabel);
  };
  for (const auto& [first, unused] : bars) {
    window_.PlotTypeCommand(first);
    check(first, "the start");
    for (const auto& [second, unused2] : bars) {
      window_.PlotTypeCommand(first);
      window_.PlotTypeCommand(second);
      check(second, std::to_string(first));
    }
  }
}

TEST_F(CharvoWindowTest, BarChartXNumbersStandOnTheBarEdges) {
  TempDir dir;
  window_.Start(WriteValues1To20(dir));
  QCategoryAxis* axis = nullptr;
  for (QAbstractAxis* a : window_.Picture1()->Chart()->axes(Qt::Horizontal))
    if (auto* c = qobject_cast<QCategoryAxis*>(a)) axis = c;
  ASSERT_NE(nullptr, axis);
  std::vector<double> at;
  for (const QString& label : axis->categoriesLabels()) at.push_back(axis->endValue(label));
  ASSERT_EQ(11u, at.size());
  for (int k = 0; k <= 10; ++k) EXPECT_NEAR(1 + 2.4 * k, at[static_cast<std::size_t>(k)], 1e-9) << k;
  EXPECT_EQ("3.4", axis->categoriesLabels()[1].trimmed().toStdString());
}

TEST_F(CharvoWindowTest, StatisticsBoxShowsTheVariantOnScreenInSevenRows) {
  WhenModal([](QWidget* d) {
    auto* ok = d->findChild<QPushButton*>("Ok");
    ASSERT_NE(nullptr, ok);
    ok->click();
  });
  window_.Start(Fixture("mc_generated_3.plt"));
  charvo1::Charvo1State& b = window_.State().Base;
  ASSERT_EQ(charvo1::kGraphMonteCarlo, b.Graph.GraphType);
  b.Graph.BarOptions.ShowStatistics = true;
  window_.RedrawGraph();
  auto rows = [this] {
    const TableAnnotation& t = window_.Picture1()->P.Tables[0];
    EXPECT_TRUE(t.Shown);
    EXPECT_EQ(7, t.Rows);
    EXPECT_EQ(1, t.Columns);
    return t.Texts;
  };
  EXPECT_EQ(rows(), (std::vector<std::string>{"Monte Carlo Statistics", "Maximum: 0.4", "Minimum: 0.2", "Mean: 0.3",
                                              "Variance: 0.0025", "Standard Derivation: 0.05",
                                              "Number of Monte Carlo Terms:  2"}));
  WhenModal([](QWidget* d) {
    auto* list = d->findChild<QListWidget*>("variantLB");
    ASSERT_NE(nullptr, list);
    list->setCurrentRow(2);
    d->findChild<QPushButton*>("Ok")->click();
  });
  window_.OptionsCommand(15);
  ASSERT_EQ(3, b.Graph.CurveCount);
  EXPECT_EQ(rows(), (std::vector<std::string>{"Monte Carlo Statistics", "Maximum: 60", "Minimum: 10", "Mean: 30",
                                              "Variance: 400", "Standard Derivation: 20",
                                              "Number of Monte Carlo Terms:  2"}));
  // Variant 3's bars span its stated range 10..50: the value 10 is one of the two terms (50 %) in
  // the first bar, 60 lies beyond the range; empty bars carry no label.
  const SciGraphProperties& p = window_.Picture1()->P;
  const std::vector<charvo::GraphAnnotation>& notes = p.Annotations;
  ASSERT_EQ(1u, notes.size());
  EXPECT_EQ("50.0%", notes[0].Text);
  EXPECT_DOUBLE_EQ(12, notes[0].X);
  EXPECT_DOUBLE_EQ(1 + 0.01 * (b.Graph.Axis.YEnd - b.Graph.Axis.YStart), notes[0].Y);
}

TEST(PercentageLabels, ShareOfTheTermsOrTheProbabilityItself) {
  charvo1::Charvo1State s;
  s.Graph.CurveCount = 1;
  s.Graph.BarOptions.BarCount = 5;
  s.Graph.HistogramTable.assign(2, charvo1::Histogram{});
  s.MonteCarlo.MonteCarloTermCount = 1000;
  const double counts[] = {123, 0, 500, 3.75, 1000};
  for (int b = 0; b < 5; ++b) s.Graph.HistogramTable[1].BarValues[static_cast<std::size_t>(b + 1)] = counts[b];
  EXPECT_EQ(PercentageLabels(s), (std::vector<std::string>{"12.3%", "", "50.0%", "0.38%", "100.0%"}));
  s.Graph.ProbabilityPlot = true;
  const double shares[] = {.123, 0, .5, .00375, 1};
  for (int b = 0; b < 5; ++b) s.Graph.HistogramTable[1].BarValues[static_cast<std::size_t>(b + 1)] = shares[b];
  EXPECT_EQ(PercentageLabels(s), (std::vector<std::string>{"12.3%", "", "50.0%", "0.38%", "100.0%"}));
  s.Graph.ProbabilityPlot = false;
  s.MonteCarlo.MonteCarloTermCount = 0;  // no draws: no share to label
  EXPECT_EQ(PercentageLabels(s), (std::vector<std::string>(5)));
}

// An X axis of no length, typed in the axis dialog, is drawn over the short range charvo1 draws it
// over (2 .. 4 from 2 .. 2), and 0 .. 0 (what the dialog reads from letters) over the values' own
// range, which the bars count: the bars show, and a percentage label stands only over a bar drawn
// within the range shown.
TEST_F(CharvoWindowTest, AnXAxisOfNoLengthShowsTheBarsOverTheWidenedRange) {
  window_.Start(Fixture("mc_concentrations.plt"));
  ASSERT_EQ(charvo1::kGraphMonteCarlo, window_.State().Base.Graph.GraphType);
  struct Case {
    const char *start, *end;
    double from, to;
  };
  const charvo1::MonteCarloData& mc = window_.State().Base.MonteCarlo;
  double low = mc.MonteCarloValues(1, 1), high = low;
  for (int i = 1; i <= mc.MonteCarloValues.Columns(); ++i) {
    low = std::min(low, mc.MonteCarloValues(1, i));
    high = std::max(high, mc.MonteCarloValues(1, i));
  }
  for (const Case& k : {Case{"2", "2", 2, 4}, Case{"abc", "xyz", low, high}}) {
    SCOPED_TRACE(k.start);
    WhenModal([&k](QWidget* d) {
      Find<QLineEdit>(d, "AxisStart")->setText(k.start);
      Find<QLineEdit>(d, "AxisEnd")->setText(k.end);
      Find<QAbstractButton>(d, "OK")->click();
    });
    window_.AttributesCommand(1);
    const charvo1::AxisAttributes& a = window_.State().Base.Graph.Axis;
    EXPECT_EQ(a.XStart, a.XEnd);  // the range stays as typed
    const SciGraphProperties& p = window_.Picture1()->P;
    if (a.XStart == 0) {
      // The values' range, as the bars count them: every value within it.
      EXPECT_LE(p.ManualMinX, k.from);
      EXPECT_GE(p.ManualMaxX, k.to);
    } else {
      EXPECT_EQ(k.from, p.ManualMinX);
      EXPECT_EQ(k.to, p.ManualMaxX);
    }
    ASSERT_GT(p.BarWidth, 0);
    ASSERT_GT(p.Points, 0);
    for (int q = 0; q < p.Points; ++q) {
      EXPECT_GT(p.X(0, q) - p.BarWidth / 2, p.ManualMinX - 1e-12) << q;
      EXPECT_LT(p.X(0, q) + p.BarWidth / 2, p.ManualMaxX + 1e-12) << q;
    }
    for (const GraphAnnotation& label : p.Annotations) {
      bool overABar = false;
      for (int q = 0; q < p.Points; ++q) overABar = overABar || label.X == p.X(0, q);
      EXPECT_TRUE(overABar) << label.Text << " at " << label.X;
      EXPECT_GE(label.X, p.ManualMinX);
      EXPECT_LE(label.X, p.ManualMaxX);
    }
  }
}

TEST_F(CharvoWindowTest, ExportToAFolderThatDoesNotExistNamesTheFile) {
  window_.Start(Fixture("mc_concentrations.plt"));
  const std::string out = "/no/such folder/bars.png";
  dialogs_.ChooseFile(out, 1);
  messages_.Answer(platform::vbOK);
  window_.FileCommand(25);
  ASSERT_EQ(1u, messages_.Boxes().size());
  EXPECT_EQ("Export Graph", messages_.Last().title);
  EXPECT_NE(std::string::npos, messages_.Last().prompt.find(out)) << messages_.Last().prompt;
  EXPECT_FALSE(fs::exists(out));

  dialogs_.Cancel();  // a cancelled dialog stays silent
  window_.FileCommand(25);
  EXPECT_EQ(1u, messages_.Boxes().size());
}

// The help file is the one the program's start-up found in the suite (the tests run with the
// built suite as the suite folder).
TEST_F(CharvoWindowTest, GraphContentsOpensTopic130ForChartsAnd400ForTheSurface) {
  platform::testing::ScriptedHelp help;
  window_.Start(Fixture("mc_concentrations.plt"));
  window_.MenuItem("mnuHelp", 10)->trigger();
  window_.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
  window_.Picture1()->setFocus();
  QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &window_, Qt::Key_F1);  // F1 wherever the focus is
  window_.State().Base.Graph.GraphType = kGraphSurface;
  window_.MenuItem("mnuHelp", 10)->trigger();
  window_.MenuItem("mnuHelp", 20)->trigger();  // Graph Index
  ASSERT_EQ(4u, help.Calls().size());
  EXPECT_EQ(130, help.Calls()[0].contextId);
  EXPECT_EQ(130, help.Calls()[1].contextId);
  EXPECT_EQ(400, help.Calls()[2].contextId);
  EXPECT_EQ(-1, help.Calls()[3].contextId);
  // Each opens the suite's help file.
  const std::string suiteHelp = std::string(ORVANE_SUITE_DIR) + "/orvanehelp.hlp";
  for (const auto& call : help.Calls()) EXPECT_EQ(suiteHelp, call.helpFile);
}

// A general-row error of the reader (a file that cannot be read) offers the suite's help and names
// the program and, after the error's text, the path.
TEST_F(CharvoWindowTest, AReaderAccessErrorOffersHelpAndNamesThePath) {
  messages_.Answer(platform::vbOK);
  window_.Start("/no/such/file.plt");
  messages_.Clear();
  messages_.Answer(platform::vbOK);
  window_.ReportError(frame::RuntimeError::AtPath(75, "/data/Plume.plt"), "Plume.plt");
  ASSERT_EQ(1u, messages_.Boxes().size());
  EXPECT_EQ(std::string(ORVANE_SUITE_DIR) + "/orvanehelp.hlp", messages_.Last().helpFile);
  EXPECT_EQ("Error # 75 was generated by Charvo with the following description: \r\rPath/File access error: "
            "/data/Plume.plt.",
            messages_.Last().prompt);
}

// A plot file whose model line holds 400 000 letters: the bar chart shows no text longer than a
// label is cut to.
TEST_F(CharvoWindowTest, AVeryLongTextLineOfThePlotFileIsShownCut) {
  TempDir dir;
  const std::string path = dir.File("long_line.plt");
  {
    std::ifstream in(Fixture("mc_concentrations.plt"));
    std::ofstream out(path, std::ios::binary);
    int line = 0;
    for (std::string text; std::getline(in, text);) out << (++line == 4 || line == 5 ? text.substr(0, text.find(':') + 2) + std::string(400000, 'q') : text) << '\n';
  }
  window_.Start(path);
  SciGraph* chart = window_.Picture1();
  ASSERT_TRUE(chart->isVisible());
  std::vector<QString> texts{chart->Chart()->title()};
  for (QAbstractAxis* axis : chart->Chart()->axes()) texts.push_back(axis->titleText());
  for (QAbstractSeries* series : chart->Chart()->series()) texts.push_back(series->name());
  for (QLabel* label : chart->findChildren<QLabel*>()) {
    QTextDocument doc;
    doc.setHtml(label->text());
    for (const QString& line : doc.toPlainText().split('\n')) texts.push_back(line);
  }
  bool cut = false;
  for (const QString& text : texts) {
    EXPECT_LE(text.size(), kit::kLabelCharacters) << text.left(60).toStdString();
    cut = cut || text.contains(QString(kit::kLabelCharacters - 1, 'q') + QChar(0x2026));
  }
  EXPECT_TRUE(cut);  // the line is shown, cut
}

TEST_F(CharvoWindowTest, PageFrameAndItsShadowSurroundTheChart) {
  // A 1100 x 800 window whose menu bar, toolbar and status bar are 22, 30 and 20 pixels high: a
  // client area of 1100 x 778 pixels (16500 x 11670 twips at 15 twips per pixel), the page widget
  // 1100 x 728 below the toolbar.
  window_.menuBar()->setFixedHeight(22);
  window_.Toolbar()->setFixedHeight(30);
  window_.statusBar()->setFixedHeight(20);
  window_.resize(1100, 800);
  window_.Start(Fixture("mc_concentrations.plt"));
  QApplication::processEvents();
  QWidget* page = window_.centralWidget();
  ASSERT_EQ(QSize(1100, 728), page->size());
  // The frame runs from (200, 450 + 100) to (16500 - 400, 11670 - 450 - 300 - 450) twips of the
  // client area: (13.3, 36.7) to (1073.3, 698) pixels, the page's (13, 7) to (1073, 668).
  const QRect f = window_.PageFrameRect();
  EXPECT_EQ(QPoint(13, 7), f.topLeft());
  EXPECT_EQ(QPoint(1073, 668), f.bottomRight());
  // The chart takes 90 % of the frame, 0.6 of the room to its left and 0.4 above.
  const QRect chart = window_.Picture1()->geometry();
  const double w = f.right() - f.left(), h = f.bottom() - f.top();
  EXPECT_EQ(static_cast<int>(std::round(0.9 * w)), chart.width());
  EXPECT_EQ(static_cast<int>(std::round(0.9 * h)), chart.height());
  EXPECT_EQ(static_cast<int>(std::lround(f.left() + 0.6 * (w - chart.width()))), chart.left());
  const QImage image = page->grab().toImage();
  EXPECT_EQ(QColor(Qt::black), image.pixelColor(f.left(), (f.top() + f.bottom()) / 2));
  EXPECT_EQ(QColor(192, 192, 192), image.pixelColor(f.right() + 3, (f.top() + f.bottom()) / 2));
  EXPECT_EQ(QColor(192, 192, 192), image.pixelColor((f.left() + f.right()) / 2, f.bottom() + 3));
  EXPECT_EQ(QColor(Qt::white), image.pixelColor(f.left() + 2, f.bottom() + 3));  // the shadow starts at 280
}

// The percentage labels are drawn inside the plot area, none over the title: the label of a bar
// that reaches the Y axis end stands below its anchor. What the labels add to the picture lies
// within the plot area, and some of it below the top bars' anchors.
// The percentage labels stand inside the plot area, clear of the title, and read on their own
// background over the bars.
TEST_F(CharvoWindowTest, PercentageLabelsStayInsideThePlotAreaClearOfTheTitle) {
  window_.Start(Fixture("mc_concentrations.plt"));  // 1, 2, 3, 4: four bars of frequency 1, the Y end
  SciGraph* chart = window_.Picture1();
  ASSERT_EQ(4u, chart->P.Annotations.size());
  auto* view = chart->findChild<QChartView*>();
  ASSERT_NE(nullptr, view);
  QApplication::processEvents();
  const QImage with = view->grab().toImage();
  const QRect plot = view->mapFromScene(chart->Chart()->plotArea()).boundingRect();
  // Each label stands on its box of the chart's background: no pixel of the bars' red hatch shows
  // between its letters.
  const std::vector<QGraphicsSimpleTextItem*> notes = AnnotationTexts(*chart->Chart());
  ASSERT_EQ(4u, notes.size());
  for (QGraphicsSimpleTextItem* note : notes) {
    EXPECT_EQ("25.0%", note->text().toStdString());
    const QRect box = view->mapFromScene(note->parentItem()->sceneBoundingRect()).boundingRect().adjusted(1, 1, -1, -1);
    EXPECT_TRUE(plot.contains(box));
    int hatch = 0, paper = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
      for (int x = box.left(); x <= box.right(); ++x) {
        const QColor c = with.pixelColor(x, y);
        hatch += c.red() > 150 && c.green() < 110 && c.blue() < 110;
        paper += c == kit::Colour(chart->P.GraphBackColor);
      }
    EXPECT_EQ(0, hatch);
    EXPECT_GT(paper, box.width() * box.height() / 3);
  }
  const double anchorY = chart->P.Annotations[2].Y;  // the bar over the title's middle
  const int anchorRow = view->mapFromScene(chart->Chart()->mapToPosition({chart->P.Annotations[2].X, anchorY})).y();
  EXPECT_LE(anchorRow, plot.top() + 2);  // the anchor: 1 % of the axis over the bar, at the top
  chart->P.Annotations.clear();
  chart->PEactions(kActionRebuild);
  QApplication::processEvents();
  const QImage without = view->grab().toImage();
  ASSERT_EQ(with.size(), without.size());
  int inside = 0, outside = 0, belowAnchor = 0;
  for (int y = 0; y < with.height(); ++y)
    for (int x = 0; x < with.width(); ++x) {
      if (with.pixel(x, y) == without.pixel(x, y)) continue;
      if (plot.contains(x, y)) ++inside;
      else ++outside;
      if (y > anchorRow) ++belowAnchor;
    }
  EXPECT_GT(inside, 50);
  EXPECT_EQ(0, outside);
  EXPECT_GT(belowAnchor, 50);
}

TEST_F(CharvoWindowTest, StatusBarDateAndTimeFollowTheClock) {
  auto* time = window_.findChild<QLabel*>("TimePanel");
  auto* date = window_.findChild<QLabel*>("DatePanel");
  ASSERT_NE(nullptr, time);
  ASSERT_NE(nullptr, date);
  time->setText("stale");
  date->setText("stale");
  // The panels are refreshed at some moment of the wait; a minute or a day may turn over during it.
  const QDateTime before = QDateTime::currentDateTime();
  QTest::qWait(1200);
  const QDateTime after = QDateTime::currentDateTime();
  const auto shownAtSomeMoment = [&](const QLabel* panel, const QString& format) {
    return panel->text() == before.toString(format) || panel->text() == after.toString(format);
  };
  EXPECT_TRUE(shownAtSomeMoment(time, "h:mm AP")) << time->text().toStdString();
  EXPECT_TRUE(shownAtSomeMoment(date, "M/d/yyyy")) << date->text().toStdString();
}

TEST_F(CharvoWindowTest, ToolbarCaptionsSayWhatTheButtonsDo) {
  const std::map<std::string, std::pair<std::string, std::string>> expected = {
      {"Open", {"Open", "Open Template"}},       {"Save", {"Save", "Save Template"}},
      {"Print", {"Print", "Print Graph"}},       {"Export", {"Export", "Export Graph"}},
      {"PlotType", {"Plot Type", "Plot Type"}},  {"PlotTypeI", {"Plot Type", "Plot Type"}},
      {"Attributes", {"Attributes", "Graph Attributes"}},
      {"ZoomIn", {"Unzoom", "Unzoom"}},         {"ZoomOut", {"Zoom", "Zoom"}},
      {"Help", {"Help", "Graph Contents"}},      {"ExitGraph", {"Exit", "Exit Graph"}}};
  int seen = 0;
  for (QAction* a : window_.Toolbar()->actions()) {
    if (a->isSeparator()) continue;
    const auto it = expected.find(a->objectName().toStdString());
    ASSERT_NE(expected.end(), it) << a->objectName().toStdString();
    EXPECT_EQ(it->second.first, a->text().toStdString());
    EXPECT_EQ(it->second.second, a->toolTip().toStdString());
    ++seen;
  }
  EXPECT_EQ(11, seen);
}

TEST_F(CharvoWindowTest, MaximizeShowsTheGraphOverTheWholeScreen) {
  window_.Start(Fixture("mc_concentrations.plt"));
  bool shown = false;
  WhenModal([&shown](QWidget* d) {
    shown = true;
    EXPECT_EQ("MaximizedView", d->objectName().toStdString());
    EXPECT_TRUE(d->isMaximized());
    auto* canvas = d->findChild<QWidget*>("GraphCanvas");
    ASSERT_NE(nullptr, canvas);
    // The chart draws the view once its scene has been laid out: wait for it (at most 2 s).
    int red = 0;
    for (int attempt = 0; attempt < 80 && red <= 50; ++attempt) {
      if (attempt > 0) QTest::qWait(25);
      const QImage image = canvas->grab().toImage();
      red = 0;
      for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2) {
          const QColor c = image.pixelColor(x, y);
          red += c.red() - std::max(c.green(), c.blue()) > 60;
        }
    }
    EXPECT_GT(red, 50);  // the red bars, drawn again at the view's size
    d->close();
  });
  window_.Picture1()->PEactions(kActionMaximize);
  EXPECT_TRUE(shown);
}

}  // namespace
}  // namespace charvo
