// The printed report of the saturated-zone window, printed to PDF and read back with pdftotext.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "frame/state.h"
#include "phrea/ui/inputReport.h"
#include "platform/printer.h"
#include "platform/testing/pdf_text.h"
#include "platform/testing/scripted.h"

namespace phrea::ui {
namespace {

using platform::testing::PdfWord;

// Index of the first line matching pattern (from line from on), -1 when none does.
int Find(const QStringList& lines, const QString& pattern, int from = 0) {
  const QRegularExpression re(pattern);
  for (int i = std::max(from, 0); i < lines.size(); ++i)
    if (lines[i].contains(re)) return i;
  return -1;
}

// Unit captions "u0", "u1", ... so that every printed unit names the box it was taken from.
SaturatedReportLabels TaggedLabels() {
  SaturatedReportLabels labels;
  for (int i = 0; i <= 22; ++i) labels.UnitCaptions.push_back("u" + std::to_string(i));
  return labels;
}

ModelData OneDimensional() {
  ModelData m;
  m.ModelName = "One Dimensional";
  m.AquiferKind = "Semi-Infinite";
  m.SourceKind = "Dirichlet";
  m.Title = "Site A";
  m.Author = "J. Analyst";
  m.DataFilePath = "/data/site1.one";
  m.LengthUnit = "&Feet";
  m.TimeUnit = "&Seconds";
  m.ConcentrationUnit = "mg/l";
  m.XRange = "0:100:10";
  m.TimeRange = "1:365:1:30";
  m.MonteCarloX = "100";
  m.MonteCarloT = "30";
  m.SuperpositionCount = 2;
  m.Velocity = "0.25";
  m.Porosity = "0.3";
  m.HalfLife = "Monte Carlo" + std::string(500, ' ') + "|12.5:1";
  m.DispersionX = "12";
  m.Retardation = "1.5";
  return m;
}

ModelData MultiDimensional(int d, const std::string& aquifer, const std::string& source) {
  ModelData m = OneDimensional();
  m.ModelName = d == 2 ? "Two Dimensional" : "Three Dimensional";
  m.AquiferKind = aquifer;
  m.SourceKind = source;
  m.LengthUnit = "&Meters";
  m.TimeUnit = "&Days";
  m.YRange = "-50:50:5";
  m.ZRange = "0:10:2";
  m.MonteCarloY = "0";
  m.MonteCarloZ = "5";
  m.SourceX = "3";
  m.SourceY = "4";
  m.SourceWidth = "20";
  m.SourceHeight = "6";
  m.SourceStdDev = "7";
  m.InjectionRate = "8";
  m.DispersionY = "2";
  m.DispersionZ = "0.5";
  m.NetRecharge = "0.001";
  m.AquiferThickness = "30";
  return m;
}

const std::vector<SuperpositionStep> kTable = {{"1", "0"}, {"0.5", "100"}};

class InputReportTest : public ::testing::Test {
 protected:
  QStringList Print(const ModelData& model, const SaturatedReportLabels& labels = TaggedLabels(),
                    const std::vector<SuperpositionStep>& table = kTable) {
    const QString pdf = dir_.filePath(QString("report%1.pdf").arg(++count_));
    printer_.SetOutputFile(pdf.toStdString());
    EXPECT_TRUE(PrintSaturatedReport(model, table, labels, printer_));
    EXPECT_FALSE(printer_.Printing());
    EXPECT_EQ(frame::App().Pointer, frame::MousePointer::Default);
    const QStringList lines = platform::testing::PdfLayoutLines(pdf.toStdString());
    text_ = lines.join('\n').toStdString();
    words_ = platform::testing::PdfWords(pdf.toStdString());
    return lines;
  }

  // Offset from the left margin, in points, of print column n in the report's 12-point font.
  double ColumnOffset(int n) {
    printer_.SetFontSize(12);
    printer_.SetFontBold(false);
    printer_.SetCurrentX(0);
    printer_.Tab(n);
    return printer_.CurrentX() / 20;
  }

  // Print column of the word value on the line of the first word label (label itself when value is
  // empty): the column n whose offset it starts at, 0 when it starts at none, -1 when not found.
  int ColumnOf(const QString& label, const QString& value = {}) {
    const auto first = std::find_if(words_.begin(), words_.end(), [&](const PdfWord& w) { return w.text == label; });
    if (first == words_.end() || words_.empty()) return -1;
    const PdfWord* word = &*first;
    if (!value.isEmpty()) {
      const auto v = std::find_if(words_.begin(), words_.end(), [&](const PdfWord& w) {
        return w.text == value && std::abs(w.y - first->y) < 1;
      });
      if (v == words_.end()) return -1;
      word = &*v;
    }
    const double offset = word->x - words_.front().x;  // the heading starts at the left margin
    for (int n = 1; n <= 80; ++n)
      if (std::abs(offset - ColumnOffset(n)) < 0.5) return n;
    return 0;
  }

  // The lines that follow the line matching from, up to the next empty line.
  static QStringList Block(const QStringList& lines, const QString& from) {
    QStringList block;
    for (int i = Find(lines, from) + 1; i > 0 && i < lines.size() && !lines[i].trimmed().isEmpty(); ++i)
      block << lines[i];
    return block;
  }

  QTemporaryDir dir_;
  platform::Printer printer_;
  int count_ = 0;
  std::string text_;  // the last report, for failure messages
  std::vector<PdfWord> words_;
};

TEST_F(InputReportTest, OneDimensionalReportInItsColumns) {
  SaturatedReportLabels labels;
  labels.UnitCaptions = {"ft/sec", "ft²/sec", "sec", "ft", "sec", "", "ft", "sec"};
  const QStringList lines = Print(OneDimensional(), labels, {{"0.125", "7"}, {"0.5", "250"}});

  ASSERT_FALSE(lines.isEmpty());
  EXPECT_EQ(lines[0].trimmed(), "Saturated Ground Water Model") << text_;
  for (const char* pattern :
       {"^\\s*Title:$", "^\\s+Site A$", "^\\s*Author:$", "^\\s+J\\. Analyst$", "^\\s*Comments:$",
        "^\\s*Input Data file name: /data/site1\\.one$", "^\\s*Model:\\s+One Dimensional$",
        "^\\s*Aquifer:\\s+Semi-Infinite$", "^\\s*Contaminant:\\s+Dirichlet$", "^\\s*Units:$",
        "^\\s*Length:\\s+Feet$", "^\\s*Time:\\s+Seconds$", "^\\s*Concentration:\\s+mg/l$",
        "^\\s*Coordinate and Time Data$", "^\\s*Monte Carlo simulation at x: 100$",
        "^\\s*Monte Carlo simulation at t: 30$", "^\\s*Boundary Conditions:$", "^\\s*Superposition Index: 2$",
        "^\\s*Field and Chemical Properties:$"})
    EXPECT_GE(Find(lines, pattern), 0) << pattern << "\n" << text_;
  for (const char* absent : {"Y Axis", "Z Axis", "at y:", "at z:", "Center of", "Width", "Lateral", "Net Recharge"})
    EXPECT_EQ(text_.find(absent), std::string::npos) << absent;

  // Labelled values and the range rows in their print columns.
  const struct {
    const char* label;
    const char* value;
    int column;
  } columns[] = {
      {"Model:", "One", 20},       {"Aquifer:", "Semi-Infinite", 20}, {"Length:", "Feet", 20},
      {"Concentration:", "mg/l", 20}, {"Minimum", "", 13},           {"Maximum", "", 30},
      {"Length", "", 45},                {"Axis", "0", 14},
      {"Axis", "100", 32},         {"Axis", "10", 50},                {"Range", "1", 14},
      {"Range", "365", 32},        {"(Seconds)", "Time", 9},                   {"Concentration(mg/l)", "", 29},
      {"7", "", 10},               {"7", "0.125", 33},                {"250", "", 10},
      {"250", "0.5", 33},          {"Velocity:", "0.25", 50},         {"Porosity:", "0.3", 50},
      {"HalfLife:", "Monte", 50},  {"Coefficient:", "12", 50},        {"Coefficient", "1.5", 50},
  };
  for (const auto& c : columns) EXPECT_EQ(ColumnOf(c.label, c.value), c.column) << c.label << " " << c.value;

  const int heading = Find(lines, "Minimum\\s+Maximum\\s+Length of Interval$");
  ASSERT_GE(heading, 0) << text_;
  EXPECT_TRUE(lines[heading + 1].contains(QRegularExpression("^\\s*X Axis\\s+0\\s+100\\s+10$"))) << text_;
  EXPECT_TRUE(lines[heading + 2].contains(QRegularExpression("^\\s*Time Range\\s+1\\s+365\\s+1$"))) << text_;

  // The inflow table under its heading, with the checked units without their "&".
  const QStringList steps = Block(lines, "Time \\(Seconds\\)\\s+Concentration\\(mg/l\\)$");
  ASSERT_EQ(steps.size(), 2) << text_;
  EXPECT_TRUE(steps[0].contains(QRegularExpression("^\\s+7\\s+0\\.125$"))) << text_;
  EXPECT_TRUE(steps[1].contains(QRegularExpression("^\\s+250\\s+0\\.5$"))) << text_;

  // Property lines in the one-dimensional order, each with the unit of its box.
  const QStringList properties = Block(lines, "Field and Chemical Properties:$");
  ASSERT_EQ(properties.size(), 5) << text_;
  const char* const expected[] = {"Ground Water Darcy Velocity:\\s+0\\.25 ft/sec$", "Aquifer Porosity:\\s+0\\.3$",
                                  "Contaminant HalfLife:\\s+Monte Carlo sec$",
                                  "Longitudinal Dispersion Coefficient:\\s+12 ft²/sec$",
                                  "Retardation Coefficient :\\s+1\\.5$"};
  for (int i = 0; i < 5; ++i)
    EXPECT_TRUE(properties[i].contains(QRegularExpression(expected[i]))) << expected[i] << "\n" << text_;
  EXPECT_EQ(Find(lines, "\\S", Find(lines, "Retardation") + 1), -1) << "the retardation line is the last";
}

// Source lines of two dimensions by aquifer and source kind, each value with its box's unit label.
TEST_F(InputReportTest, TwoDimensionalSourceLinesByKind) {
  struct Case {
    const char* aquifer;
    const char* source;
    std::vector<const char*> sources;  // the lines between the inflow table and the properties
  };
  const Case cases[] = {
      {"Finite", "Finite / Line",
       {"^Center of Contaminant Source in Y direction, Yc: 4$", "^Width of Contaminant Source:\\s+20$"}},
      {"Infinite", "Finite Line",
       {"^Center of Contaminant Source in Y direction, Yc: 4 u11$", "^Width of Contaminant Source:\\s+20 u2$"}},
      {"Infinite", "Continuous / Point",
       {"^Center of Contaminant Source in X direction, Xc :3 u10$",
        "^Center of Contaminant Source in Y direction, Yc :4 u11$",
        "^Fluid Injection Rate per Unit Aquifer Thickness :8 u2$"}},
      {"Infinite", "Gaussian",
       {"^Center of Contaminant Source in Y direction, Yc: 4 u11$",
        "^Standard Deviation of Gaussian Distribution:\\s+7 u2$"}},
      {"Infinite", "Dirichlet", {}},
      {"Leaky", "Gaussian", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.aquifer) + ", " + c.source);
    const QStringList lines = Print(MultiDimensional(2, c.aquifer, c.source));
    EXPECT_GE(Find(lines, "^\\s*Y Axis\\s+-50\\s+50\\s+5$"), 0) << text_;
    EXPECT_GE(Find(lines, "^\\s*Monte Carlo simulation at y: 0$"), 0) << text_;
    EXPECT_EQ(text_.find("Z Axis"), std::string::npos);
    EXPECT_EQ(text_.find("at z:"), std::string::npos);

    const int table = Find(lines, "Time \\(Days\\)");
    ASSERT_GE(table, 0) << text_;
    const int retardation = Find(lines, "^\\s*Retardation Coefficient :\\s+1\\.5$");
    ASSERT_GT(retardation, table) << text_;
    int at = table + 4;  // after the two rows and their blank line
    for (const char* pattern : c.sources) {
      ASSERT_LT(at, lines.size());
      EXPECT_TRUE(lines[at].trimmed().contains(QRegularExpression(pattern))) << pattern << "\n" << text_;
      ++at;
    }
    if (c.sources.empty()) {
      EXPECT_EQ(retardation, table + 4) << text_;
      EXPECT_EQ(text_.find("Field and Chemical Properties:"), std::string::npos);
      continue;
    }
    EXPECT_TRUE(lines[at].trimmed().isEmpty()) << text_;
    const QStringList properties = Block(lines, "Field and Chemical Properties:$");
    const char* const expected[] = {
        "Ground Water Darcy Velocity:\\s+0\\.25 u4$", "Contaminant HalfLife:\\s+Monte Carlo u6$",
        "Longitudinal Dispersion Coefficient:\\s+12 u5$", "Lateral Dispersion Coefficient:\\s+2 u8$",
        "Aquifer Porosity:\\s+0\\.3$", "Net Recharge:\\s+0\\.001 u15$", "Effective Aquifer Thickness:\\s+30 u16$",
        "Retardation Coefficient :\\s+1\\.5$"};
    ASSERT_EQ(properties.size(), 8) << text_;
    for (int i = 0; i < 8; ++i)
      EXPECT_TRUE(properties[i].contains(QRegularExpression(expected[i]))) << expected[i] << "\n" << text_;
  }
}

TEST_F(InputReportTest, ThreeDimensionalSourceAndPropertyLines) {
  struct Case {
    const char* aquifer;
    const char* source;
    std::vector<const char*> sources;
  };
  const Case cases[] = {
      {"Finite", "Finite / Patch",
       {"^Width of Contaminant Source\\s+:20 u4$", "^Height of the Contaminant Source\\s+:6 u7$"}},
      {"Infinite", "Continuous / Point",
       {"^Center of Contaminant Source in X direction, Xc :3 u4$",
        "^Fluid Injection Rate per Unit Aquifer Thickness :8 u7$"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    const QStringList lines = Print(MultiDimensional(3, c.aquifer, c.source));
    for (const char* pattern : {"^\\s*Model:\\s+Three Dimensional$", "^\\s*Y Axis\\s+-50\\s+50\\s+5$",
                                "^\\s*Z Axis\\s+0\\s+10\\s+2$", "^\\s*Time Range\\s+1\\s+365\\s+1$",
                                "^\\s*Length:\\s+Meters$", "^\\s*Monte Carlo simulation at z: 5$"})
      EXPECT_GE(Find(lines, pattern), 0) << pattern << "\n" << text_;
    EXPECT_LT(Find(lines, "X Axis"), Find(lines, "Y Axis"));
    EXPECT_LT(Find(lines, "Y Axis"), Find(lines, "Z Axis"));
    EXPECT_LT(Find(lines, "Z Axis"), Find(lines, "Time Range"));
    EXPECT_EQ(text_.find("Yc"), std::string::npos);

    const int table = Find(lines, "Time \\(Days\\)");
    ASSERT_GE(table, 0) << text_;
    for (size_t i = 0; i < c.sources.size(); ++i)
      EXPECT_TRUE(lines[table + 4 + static_cast<int>(i)].trimmed().contains(QRegularExpression(c.sources[i])))
          << c.sources[i] << "\n" << text_;
    const QStringList properties = Block(lines, "Field and Chemical Properties:$");
    const char* const expected[] = {
        "Ground Water Darcy Velocity:\\s+0\\.25 u8$", "Contaminant HalfLife:\\s+Monte Carlo u13$",
        "Longitudinal Dispersion Coefficient:\\s+12 u10$", "Lateral Dispersion Coefficient:\\s+2 u11$",
        "Vertical Dispersion Coefficient:\\s+0\\.5 u12$", "Aquifer Porosity:\\s+0\\.3$",
        "Net Recharge:\\s+0\\.001 u19$", "Effective Aquifer Thickness:\\s+30 u20$",
        "Retardation Coefficient :\\s+1\\.5$"};
    ASSERT_EQ(properties.size(), 9) << text_;
    for (int i = 0; i < 9; ++i)
      EXPECT_TRUE(properties[i].contains(QRegularExpression(expected[i]))) << expected[i] << "\n" << text_;
  }
}

TEST_F(InputReportTest, OtherModelNameEndsAfterTheXRow) {
  ModelData m = OneDimensional();
  m.ModelName = "Not Defined";
  const QStringList lines = Print(m);
  EXPECT_GE(Find(lines, "^\\s*X Axis\\s+0\\s+100\\s+10$"), 0) << text_;
  EXPECT_EQ(Find(lines, "\\S", Find(lines, "X Axis") + 1), -1) << text_;
}

// A single value, or a range with one colon, prints as minimum and maximum with the interval 0.
TEST_F(InputReportTest, SingleValueAndOneColonRangesPrint) {
  ModelData m = MultiDimensional(2, "Infinite", "Gaussian");
  m.XRange = "25";
  m.YRange = "0:100";
  m.TimeRange = "7:";
  const QStringList lines = Print(m);
  EXPECT_GE(Find(lines, "^\\s*X Axis\\s+25\\s+25\\s+0$"), 0) << text_;
  EXPECT_GE(Find(lines, "^\\s*Y Axis\\s+0\\s+100\\s+0$"), 0) << text_;
  EXPECT_GE(Find(lines, "^\\s*Time Range\\s+7\\s+7\\s+0$"), 0) << text_;
  EXPECT_GE(Find(lines, "Retardation Coefficient"), 0) << text_;
}

TEST_F(InputReportTest, LongTitleWrapsToThePage) {
  std::string title;
  for (int i = 0; i < 30; ++i) title += (i % 3 == 0 ? "site " : "aquifer ");
  title += std::string(400, 'x') + " end";
  ModelData m = OneDimensional();
  m.Title = title;
  m.Comments = "first remark\r\nsecond remark";
  const QStringList lines = Print(m);

  const int from = Find(lines, "^\\s*Title:$");
  const int to = Find(lines, "^\\s*Author:$");
  ASSERT_GT(to - from, 3) << text_;
  // Nothing is lost: a line ending in "-" goes on inside a word, any other at a blank.
  QString joined;
  int hyphenated = 0;
  for (int i = from + 1; i < to; ++i) {
    QString line = lines[i];
    // Only the first line carries the leading blanks.
    EXPECT_EQ(line.startsWith(' '), i == from + 1) << line.toStdString();
    line = line.trimmed();
    if (line.endsWith('-')) {
      ++hyphenated;
      line.chop(1);
    } else if (i + 1 < to) {
      line += ' ';
    }
    joined += line;
  }
  EXPECT_GE(hyphenated, 2) << "the 400-letter word spans several lines\n" << text_;
  EXPECT_EQ(joined.toStdString(), QString::fromStdString(title).simplified().toStdString());
  EXPECT_GT(Find(lines, "^second remark$"), Find(lines, "^\\s+first remark$")) << text_;
}

TEST(WrapToWidth, BreaksAsThePageNeeds) {
  // A page of nine characters.
  auto nine = [](const std::string& piece) {
    size_t characters = 0;
    for (unsigned char ch : piece) characters += (ch & 0xC0) != 0x80;
    return characters < 10;
  };
  struct Case {
    std::string text;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"", {""}},
      {"   short", {"   short"}},
      {"abcdefghijklmno", {"abcdefgh-", "ijklmno"}},         // inside a word
      {"abcdefg h jkl", {"abcdefg ", "h jkl"}},              // a lone letter after a blank moves on
      {"abcdefgh ijk", {"abcdefgh ", "ijk"}},                // a piece ending in a blank
      {"ab cd ef gh ij kl", {"ab cd ef ", "gh ij kl"}},
      {"one\r\ntwo\nthree\rfour", {"one", "two", "three", "four"}},
      {"ééééééééééé", {"éééééééé-", "ééé"}},                 // characters, not bytes
  };
  for (const Case& c : cases) EXPECT_EQ(WrapToWidth(c.text, nine), c.lines) << c.text;

  // A page too narrow for two characters still makes progress, one character a line.
  EXPECT_EQ(WrapToWidth("abc", [](const std::string& piece) { return piece.size() < 2; }),
            (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(WrapToWidth("ab", [](const std::string& piece) { return piece.empty(); }),
            (std::vector<std::string>{"a", "b"}));
}

// A failing report abandons its document: nothing stays open on the printer.
TEST_F(InputReportTest, PrinterErrorAbortsTheJob) {
  platform::testing::ScriptedMessages messages;

  // The device cannot be opened: reported, nothing left printing.
  printer_.SetOutputFile("/nonexistent-folder/report.pdf");
  messages.Answer(platform::vbOK);
  EXPECT_FALSE(PrintSaturatedReport(OneDimensional(), kTable, TaggedLabels(), printer_));
  EXPECT_EQ(messages.Boxes().size(), 1u);
  EXPECT_FALSE(printer_.Printing());
  EXPECT_EQ(frame::App().Pointer, frame::MousePointer::Default);

  // A failure half-way (a table row that is not there): the document is killed, not left open.
  const QString broken = dir_.filePath("broken.pdf");
  printer_.SetOutputFile(broken.toStdString());
  ModelData m = OneDimensional();
  m.SuperpositionCount = 3;
  EXPECT_FALSE(PrintSaturatedReport(m, kTable, TaggedLabels(), printer_));
  EXPECT_FALSE(printer_.Printing());
  EXPECT_EQ(frame::App().Pointer, frame::MousePointer::Default);
  EXPECT_EQ(messages.Boxes().size(), 1u) << "a subscript fault is silent";

  // The next report starts a document of its own at the top of its first page.
  const QStringList lines = Print(OneDimensional());
  ASSERT_FALSE(lines.isEmpty());
  EXPECT_EQ(lines[0].trimmed(), "Saturated Ground Water Model") << text_;
  EXPECT_EQ(QString::fromStdString(text_).count('\f'), 1) << text_;
  EXPECT_EQ(QString::fromStdString(text_).count("Saturated Ground Water Model"), 1);
}

}  // namespace
}  // namespace phrea::ui
