// The far-field window: layouts, the input checks, Calculate! against lakriv and the box model, a
// Monte Carlo run per draw, the plot file read back by the graphing program's reader and the
// printed report.
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <cmath>
#include <filesystem>

#include "graphs/core/plot_reader.h"
#include "frame/MonteCarloForm.h"
#include "base/basic.h"
#include "base/textfile.h"
#include "base/text_utilities.h"
#include "kernels/lakriv/lakriv.h"
#include "platform/printer.h"
#include "surface/core/farfield.h"
#include "surface/core/montecarlo.h"
#include "surface/ui/farForm.h"
#include "surface_ui_test.h"

namespace surface::ui::testing {
namespace {

namespace fs = std::filesystem;

class FarFormTest : public SurfaceUiTest {
 protected:
  void SetUp() override {
    SurfaceUiTest::SetUp();
    RegisterFarFieldFamily();  // the main window's start-up does this in the program
    for (int m = 0; m < 6; ++m) {
      ResetFarFieldModel(FarModelKey(static_cast<FarModel>(m)));
      FarField(static_cast<FarModel>(m)).Results = {};
      FarField(static_cast<FarModel>(m)).Option = 0;
    }
    FarField(FarModel::Transverse).Option = 1;
    FarField(FarModel::Longitudinal).Option = 1;
    BoxModelArrays() = {};
  }
  // A window on the model with its rows typed from `first`.
  std::unique_ptr<farForm> Window(FarModel model, const std::vector<std::string>& rows, int first = 0) {
    State().CurrentFarFieldModel = FarModelKey(model);
    auto form = std::make_unique<farForm>();
    form->show();
    for (size_t k = 0; k < rows.size(); ++k)
      form->riverDataTextBox[k + static_cast<size_t>(first)]->setText(QString::fromStdString(rows[k]));
    return form;
  }
  std::vector<std::string> PlotLines() const { return frame::TextFileReader((root / "surface.plt").string()).Lines(); }
  // A window on the model with its option chosen (transverse source, longitudinal release, box
  // reaction; -1 none), a balanced one-tributary box model, and its rows typed from first.
  std::unique_ptr<farForm> Prepared(FarModel model, const std::vector<std::string>& rows, int first, int option) {
    auto form = Window(model, {}, first);
    const size_t o = static_cast<size_t>(option);
    if (model == FarModel::Transverse) form->SourceDimensions[o]->click();
    if (model == FarModel::Longitudinal) form->Solution[o]->click();
    if (model == FarModel::Box) {
      form->boxSolution[o]->click();
      form->InflowTDBData.Set(1, 2, "100");
      form->InflowTDBData.Set(1, 3, "2");
      form->OutflowTDBData.Set(1, 2, "100");
    }
    for (size_t k = 0; k < rows.size(); ++k)
      form->riverDataTextBox[k + static_cast<size_t>(first)]->setText(QString::fromStdString(rows[k]));
    return form;
  }
};

struct Host : charvo1::ReaderHost {
  int errors = 0;
  int ReportError(const frame::RuntimeError&, const std::string&) override { return ++errors, -1; }
  void ShowMessage(const std::string&, int, const std::string&) override {}
  void BuildHistograms(charvo1::Charvo1State&) override {}
  void SaveRawFrequencies(charvo1::Charvo1State&) override {}
  void SetFrequencyAxis(charvo1::Charvo1State&) override {}
  void ShowVariantChooser(charvo1::Charvo1State&) override {}
};

TEST_F(FarFormTest, LayoutsFollowModelAndOptions) {
  auto form = Window(FarModel::Transverse, {});
  EXPECT_EQ(State().CurrentFarFieldModel, kTransverse);
  EXPECT_TRUE(form->menuRivers(10)->isChecked());
  EXPECT_TRUE(form->Visible(9));
  form->SourceDimensions[1]->click();
  EXPECT_FALSE(form->Visible(8));
  EXPECT_EQ(form->HelpContextId(), 4212);

  form->menuRivers(20)->trigger();
  EXPECT_EQ(State().CurrentFarFieldModel, kLongitudinal);
  EXPECT_EQ(form->Caption(0), " Mass (Mo)");
  form->Solution[1]->click();
  EXPECT_EQ(form->Caption(1), " Effluent Discharge (Qo)");
  form->Solution[2]->click();
  EXPECT_FALSE(form->Visible(6));
  EXPECT_FALSE(form->Visible(7));
  EXPECT_EQ(form->Caption(1), " Time Range (Min:Max:Step:Cons)");

  form->menuLakes(20)->trigger();
  EXPECT_TRUE(form->RiverDataElastic->isHidden());
  EXPECT_FALSE(form->BoxVsElastic->isHidden());
  EXPECT_FALSE(form->Visible(10));
  EXPECT_EQ(form->ResultTextBox[0]->text(), QStringLiteral("Steady"));
  form->riverDataTextBox[11]->setText("0:10:1:3");
  form->boxSolution[3]->click();
  EXPECT_TRUE(form->Visible(11));
  EXPECT_EQ(form->Caption(13), " First-Order Loss Rate (K1)");
  EXPECT_EQ(form->ResultTextBox[0]->text(), QStringLiteral("3"));
  EXPECT_EQ(form->InflowTDBData.RowCount(), 1);

  form->menuWB(20)->trigger();
  EXPECT_EQ(form->ResultPanel[0]->title(), QStringLiteral(" X Cordinate:"));
  EXPECT_EQ(form->windowTitle(), QStringLiteral("Far-Field Mixing (Estuaries)"));
  int checked = 0;
  for (QAction* a : {form->menuRivers(10), form->menuRivers(20), form->menuWB(20), form->menuLakes(10), form->menuLakes(20),
                     form->menuWB(40)})
    checked += a->isChecked();
  EXPECT_EQ(checked, 1);
}

// The one message of a refused range text.
std::string Refused(const std::string& name, const std::string& text, const std::string& reason) {
  return "The input data given for " + name + " = " + text + " is not a proper range: " + reason +
         ".\r\rPlease use a number or one of the following two formats: \r    Minimum:Maximum:Interval, "
         "Minimum:Maximum:Interval:Constant,\rwith Maximum not less than Minimum, a positive Interval and at most "
         "32767 points.";
}

// The first bad input of each model: its message, title and focused row.
TEST_F(FarFormTest, ValidationMessages) {
  const std::string cr2 = "\r\r";
  struct Case {
    FarModel model;
    std::vector<std::string> rows;
    std::string message, title;
    int first = 0;
  } cases[] = {
      {FarModel::Estuary, {"1", "1", "1e-5", "0.1", "30", "0:100:10", "20", ""},
       "No input value has been given for Upstream Distance (L)." + cr2 + "Please give an appropriate input value.",
       "No Input Data"},
      {FarModel::Estuary, {"1", "1", "1e-5", "0", "30", "0:100:10", "20", "5"},
       "The value of 'Avg. Fresh Water Vel. (Vf)' cannot be less than or equal to zero.", "Input Data Error"},
      // Outside the estuary solution's domain: an outfall on or above the upstream boundary, fresh
      // water running upstream, no release.
      {FarModel::Estuary, {"2", "0.5", "1e-5", "0.1", "30", "0:3000:1000", "20", "0"},
       "The value of 'Upstream Distance (L)' cannot be less than or equal to zero.", "Input Data Error"},
      {FarModel::Estuary, {"2", "0.5", "1e-5", "0.1", "30", "0:3000:1000", "20", "-100"},
       "The value of 'Upstream Distance (L)' cannot be less than or equal to zero.", "Input Data Error"},
      {FarModel::Estuary, {"2", "0.5", "1e-5", "-0.1", "30", "1000:3000:1000", "20", "1000"},
       "The value of 'Avg. Fresh Water Vel. (Vf)' cannot be less than or equal to zero.", "Input Data Error"},
      {FarModel::Estuary, {"2", "0.5", "1e-5", "0.1", "30", "1000:3000:1000", "-20", "1000"},
       "The value of 'Fresh Water Flow Rate (QR)' cannot be less than or equal to zero.", "Input Data Error"},
      {FarModel::Estuary, {"2", "-0.5", "1e-5", "0.1", "30", "1000:3000:1000", "20", "1000"},
       "The value of 'Effluent Discharge (Qo)' cannot be less than or equal to zero.", "Input Data Error"},
      {FarModel::Estuary, {"1", "1", "1e-5", "0.1", "30", "0:100:10", "20", "5"},
       "The minimum value of X coordinate must be large than or equal to Upstream Distance(L) value 5!" + cr2 +
           "Please give an appropriate input value.",
       "Input Data Error"},
      {FarModel::Transverse, {"1", "1", "0", "0.4", "0.02", "100", "1.5", "5:50:5", "40", "30"},
       "The maximum value of 'Y Coordinates (Min:Max:Step:Cons)' cannot be larger than the value of 'River Width "
       "(W)' 40." + cr2 + "Please give an appropriate input value.",
       "Input Data Error"},
      {FarModel::Transverse, {"-1", "1", "0", "0.4", "0.02", "100", "1.5", "5:50:5", "40", "60"},
       "The value of 'Initial Concentration (Co)' cannot be less than zero.", "Input Data Error"},
      {FarModel::Oceans, {"1", "0", "0", "0.2", "10", "50", "100", "0"},
       "The value of 'Eddy Diffusivity (Dy)' cannot be less than or equal to zero.", "Input Data Error"},
      {FarModel::SmallLakes, {"1", "1", "-0.1", "1", "1000", "0:10:1"},
       "The value of 'Decay (Lambda)' cannot be less than zero.", "Input Data Error"},
      {FarModel::Longitudinal, {"1", "0:10:1", "-0.1", "0.5", "20", "100", "2", "30"},
       "The value of 'Decay (Lambda)' cannot be less than or equal to zero.", "Input Data Error"},
      {FarModel::Box, {"", "", "1000", "0", "0", "1", "1"},
       "The value of 'No. of Inflow Tributaries' is not a count from 1 to 32767: 0.", "Input Data Error", 10},
      // Numbers beyond the doubles, refused naming their row before anything is computed.
      {FarModel::Estuary, {"1e400", "0.5", "1e-4", "0.1", "30", "1000:3000:1000", "20", "1000"},
       "The value of 'Initial Concentration (Co)' is beyond the range of numbers: 1e400." + cr2 +
           "Please give an appropriate input value.",
       "Input Data Error"},
      {FarModel::Estuary, {"2", "1e400", "1e-4", "0.1", "30", "1000:3000:1000", "20", "1000"},
       "The value of 'Effluent Discharge (Qo)' is beyond the range of numbers: 1e400." + cr2 +
           "Please give an appropriate input value.",
       "Input Data Error"},
      {FarModel::Oceans, {"3", "1e400", "0", "0.2", "10", "50", "100:300:100:200", "5"},
       "The value of 'Eddy Diffusivity (Dy)' is beyond the range of numbers: 1e400." + cr2 +
           "Please give an appropriate input value.",
       "Input Data Error"},
      {FarModel::Box, {"0", "0:10:5", "1e400", "0", "1", "1", "1"},
       "The value of 'Volume of Lake or Reservoir (V)' is beyond the range of numbers: 1e400." + cr2 +
           "Please give an appropriate input value.",
       "Input Data Error", 10},
      // Ranges: incomplete, too many points, reversed; every one the same range message.
      {FarModel::Estuary, {"1", "1", "1e-5", "0.1", "30", "0:", "20", "0"},
       Refused("X Coordinates (Min:Max:Step:Cons)", "0:", "it needs two or three colons"), "Input Error"},
      {FarModel::Estuary, {"1", "1", "1e-5", "0.1", "30", "0:1e9:1", "20", "0"},
       Refused("X Coordinates (Min:Max:Step:Cons)", "0:1e9:1", "it gives too many points"), "Input Error"},
      {FarModel::Estuary, {"1", "1", "1e-5", "0.1", "30", "1000:60000:1", "20", "0"},
       Refused("X Coordinates (Min:Max:Step:Cons)", "1000:60000:1", "it gives too many points"), "Input Error"},
      {FarModel::Estuary, {"1", "1", "1e-5", "0.1", "30", "2000:1000:250", "20", "0"},
       Refused("X Coordinates (Min:Max:Step:Cons)", "2000:1000:250", "the maximum is less than the minimum"),
       "Input Error"},
      {FarModel::Transverse, {"1", "1", "0", "0.4", "0.02", "100", "1.5", "5:", "60", "50"},
       Refused("Y Coordinates (Min:Max:Step:Cons)", "5:", "it needs two or three colons"), "Input Error"},
      {FarModel::Transverse, {"1", "1", "0", "0.4", "0.02", "100", "1.5", "1:1e9:1", "60", "50"},
       Refused("Y Coordinates (Min:Max:Step:Cons)", "1:1e9:1", "it gives too many points"), "Input Error"},
      {FarModel::Transverse, {"1", "1", "0", "0.4", "0.02", "100", "1.5", "abc", "60", "50"},
       Refused("Y Coordinates (Min:Max:Step:Cons)", "abc", "\"abc\" is not a number"), "Input Error"},
      {FarModel::Oceans, {"1", "1", "0", "0.2", "10", "50", "1:3000:1", "1:3000:1"},
       "The ranges X Coordinates (Min:Max:Step:Cons) = 1:3000:1 and Y Coordinates (Min:Max:Step:Cons) = 1:3000:1 "
       "give 9000000 points together." + cr2 + "Please choose larger intervals: at most 4000000 points can be "
       "computed at once.",
       "Input Error"},
      // A significant source's profile runs from the near bank to the far one: y above W lies
      // outside the river.
      {FarModel::Transverse, {"1", "1", "0", "0.4", "0.02", "100", "1.5", "0:70:10", "60", "10"},
       "The maximum value of 'Y Coordinates (Min:Max:Step:Cons)' cannot be larger than the value of 'River Width "
       "(W)' 60." + cr2 + "Please give an appropriate input value.",
       "Input Data Error"},
      {FarModel::Transverse, {"1", "1", "0", "0.4", "0.02", "100", "1.5", "0:30:10", "40", "50"},
       "The value of 'Lateral Distance (y2)' 50 cannot be larger than the value of 'River Width (W)' 40." + cr2 +
           "Please give an appropriate input value.",
       "Input Data Error"},
      // The constant of a range is checked by the range's rules: y within the river, x at or below
      // the outfall.
      {FarModel::Transverse, {"2", "0.5", "0", "0.4", "0.02", "100:300:100", "1.5", "0:40:10:50", "40", "10"},
       "The constant value of 'Y Coordinates (Min:Max:Step:Cons)' cannot be larger than the value of 'River Width "
       "(W)' 40." + cr2 + "Please give an appropriate input value.",
       "Input Data Error"},
      {FarModel::Transverse, {"2", "0.5", "0", "0.4", "0.02", "100:300:100", "1.5", "0:40:10:80", "40", "10"},
       "The constant value of 'Y Coordinates (Min:Max:Step:Cons)' cannot be larger than the value of 'River Width "
       "(W)' 40." + cr2 + "Please give an appropriate input value.",
       "Input Data Error"},
      {FarModel::Transverse, {"2", "0.5", "0", "0.4", "0.02", "100:300:100", "1.5", "0:40:10:-5", "40", "10"},
       "The value of 'Y Coordinates (Min:Max:Step:Cons)' cannot be less than zero.", "Input Data Error"},
      {FarModel::Estuary, {"2", "0.5", "1e-5", "0.1", "30", "1000:3000:1000:500", "20", "1000"},
       "The constant value of X coordinate must be large than or equal to Upstream Distance(L) value 1000!" + cr2 +
           "Please give an appropriate input value.",
       "Input Data Error"},
      // Co of the estuary: negative, or no number.
      {FarModel::Estuary, {"-2", "0.5", "1e-5", "0.1", "30", "1000:3000:1000", "20", "1000"},
       "The value of 'Initial Concentration (Co)' cannot be less than zero.", "Input Data Error"},
      {FarModel::Estuary, {"abc", "0.5", "1e-5", "0.1", "30", "1000:3000:1000", "20", "1000"},
       "The value of 'Initial Concentration (Co)' is not a number: abc." + cr2 + "Please give an appropriate input value.",
       "Input Data Error"},
      {FarModel::Estuary, {"1", "1,5", "1e-5", "0.1", "30", "0:100:10", "20", "0"},
       "The input of 'Effluent Discharge (Qo)' holds a comma: 1,5" + cr2 +
           "Please give the value without commas (decimals are written with a point).",
       "Input Data Error"},
  };
  for (const Case& c : cases) {
    auto form = Window(c.model, c.rows, c.first);
    messages.Clear();
    ExpectBoxes(1);
    EXPECT_FALSE(form->dataisOK()) << c.message << " " << FarModelKey(c.model);
    ASSERT_EQ(messages.Boxes().size(), 1u) << c.message;
    EXPECT_EQ(messages.Last().prompt, c.message);
    EXPECT_EQ(messages.Last().title, c.title);
    // Calculate! refuses the same way and stores nothing.
    FarField(c.model).Results = {};
    FarField(c.model).ResultKind.clear();
    ExpectBoxes(1);
    form->MenuCalculateClick();
    EXPECT_EQ(messages.Last().prompt, c.message);
    EXPECT_FALSE(FarField(c.model).Results.Exists) << c.message;
    EXPECT_EQ(FarField(c.model).ResultKind, "") << c.message;
  }
  // y from the near bank up to W passes, beyond the band as well, and so does a y range from 0 with a
  // point source.
  for (const char* y : {"0:50:10", "0:60:10", "20:60:20"}) {
    auto form = Window(FarModel::Transverse, {"1", "1", "0", "0.4", "0.02", "100", "1.5", y, "60", "10"});
    messages.Clear();
    EXPECT_TRUE(form->dataisOK());
    form->SourceDimensions[1]->click();
    EXPECT_TRUE(form->dataisOK());
  }
  // Box-model balance: 100 in and 100.05 out pass, 100.2 fails.
  for (auto [out, ok] : {std::pair{"100.05", true}, {"100.2", false}}) {
    auto form = Window(FarModel::Box, {"", "", "1000", "0", "1", "1", "1"}, 10);
    form->InflowTDBData.Set(1, 2, "100");
    form->InflowTDBData.Set(1, 3, "2");
    form->OutflowTDBData.Set(1, 2, out);
    messages.Clear();
    if (!ok) ExpectBoxes(1);
    EXPECT_EQ(form->dataisOK(), ok) << out;
    if (!ok) {
      EXPECT_EQ(messages.Last().title, "Error Imformation");
    }
  }
}

// After a run the first result box shows the constant of the model's own x range.
TEST_F(FarFormTest, ResultBoxShowsOwnRangeConstant) {
  FarField(FarModel::Longitudinal).Option = 0;
  auto form = Window(FarModel::Longitudinal, {"2", "0.5", "1e-5", "0.4", "30", "100:1000:100:500", "1.5", "40"});
  form->MenuCalculateClick();
  EXPECT_EQ(form->ResultTextBox[0]->text(), QStringLiteral("500"));
}

// Estuary over an x range: the results equal rEstuary, Results > Graph writes a plot file that
// the graphing program reads back point by point.
TEST_F(FarFormTest, EstuaryCalculationAndPlotFile) {
  auto form = Window(FarModel::Estuary, {"2", "0.5", "1e-6", "0.1", "30", "1000:2000:250:1500", "20", "1000"});
  form->MenuCalculateClick();
  const FarFieldResultArray& r = FarField(FarModel::Estuary).Results;
  ASSERT_EQ(r.Upper1, 5);
  EstuaryParams e{2, 0.5, 1e-6, 0.1, 30, 0, 20, 1000};
  for (int i = 1; i <= 5; ++i) {
    e.XCoordinate = 1000 + 250.0 * (i - 1);
    EXPECT_EQ(r(i), std::max(0.0, rEstuary(&e)));
  }
  e.XCoordinate = 1500;
  EXPECT_EQ(form->ConcLabel->text().toStdString(), frame::FormatByMagnitude(frame::Str(rEstuary(&e))));
  EXPECT_EQ(form->ResultTextBox[0]->text(), QStringLiteral("1500"));
  EXPECT_TRUE(form->mnuResults->isEnabled());

  frame::App().GraphProgramPath = frame::App().GraphProgramCommand = (root / "charvo1").string();
  frame::WriteFileAtomically(frame::App().GraphProgramPath, "");
  form->MenuResultsClick(10);
  ASSERT_EQ(processes.Starts().size(), 1u);
  const std::vector<std::string> lines = PlotLines();
  EXPECT_EQ(lines[0], "Surface Water");
  EXPECT_EQ(lines[1], "Model: Estuaries");
  EXPECT_EQ(lines[2], "Graph Type:  4");
  EXPECT_EQ(lines[13], "Number of X Terms:  5");
  EXPECT_EQ(lines[16], "Initial Concentration (Co): 2 kg/m\xC2\xB3");
  EXPECT_EQ(lines[25], "Data File Name: Input Data Not Saved");

  Host host;
  charvo1::Charvo1State graph;
  graph.Plot.PlotFileArgument = (root / "surface.plt").string();
  charvo1::ReadPlotFile(graph, host);
  EXPECT_EQ(host.errors, 0);
  ASSERT_EQ(graph.Plot.XTermCount, 5);
  for (int i = 1; i <= 5; ++i) {
    EXPECT_EQ(graph.Plot.XCoordinates(i), 1000 + 250.0 * (i - 1));
    EXPECT_EQ(graph.Plot.Concentrations(i, 1, 1, 1), frame::Val(frame::FormatByMagnitude(r(i) / 2)));
  }
  // A changed input asks for a calculation first.
  form->riverDataTextBox[0]->setText("3");
  form->markChanged();
  ExpectBoxes(1);
  form->MenuResultsClick(10);
  EXPECT_EQ(messages.Last().title, "Error Information");
}

// Transverse mixing over x and y: the two-dimensional plot block read back by the graphing program.
TEST_F(FarFormTest, TransverseGridPlotFile) {
  auto form = Window(FarModel::Transverse, {"2", "0.5", "0", "0.4", "0.02", "100:300:100", "1.5", "1:5:2", "40", "10"});
  form->MenuCalculateClick();
  const FarFieldResultArray& r = FarField(FarModel::Transverse).Results;
  ASSERT_EQ(r.Upper1, 3);
  ASSERT_EQ(r.Upper2, 3);
  FarTransverseParams p;
  p.InitialConcentration = 2, p.EffluentFlowRate = 0.5, p.AmbientVelocity = 0.4, p.TransverseDiffusion = 0.02;
  p.RiverDepth = 1.5, p.SignificantSource = 1, p.RiverWidth = 40, p.LateralDistance = 10, p.X = 200, p.Y = 3;
  EXPECT_EQ(r(2, 2), std::max(0.0, TransverseMixing(p)));
  int positive = 0;
  for (double v : r.Values) positive += v > 0;
  EXPECT_GT(positive, 0);
  frame::App().GraphProgramPath = frame::App().GraphProgramCommand = (root / "charvo1").string();
  frame::WriteFileAtomically(frame::App().GraphProgramPath, "");
  form->MenuResultsClick(10);
  const std::vector<std::string> lines = PlotLines();
  EXPECT_EQ(lines[2], "Graph Type:  1");
  EXPECT_EQ(lines[3], "System Model: Far-Field Transverse Mixing-Significant Source Dimensions");
  Host host;
  charvo1::Charvo1State graph;
  graph.Plot.PlotFileArgument = (root / "surface.plt").string();
  charvo1::ReadPlotFile(graph, host);
  EXPECT_EQ(host.errors, 0);
  ASSERT_EQ(graph.Plot.DataDimension, 2);
  ASSERT_EQ(graph.Plot.XTermCount, 3);
  ASSERT_EQ(graph.Plot.YTermCount, 3);
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j)
      EXPECT_EQ(graph.Plot.Concentrations(i, j, 1, 1), frame::Val(frame::FormatByMagnitude(r(i, j) / 2))) << i << j;
  EXPECT_EQ(graph.Plot.XCoordinates(3), 300);
  EXPECT_EQ(graph.Plot.YCoordinates(3), 5);
}

// Generate offers the model's variables in the window's order, ranges and counts left out.
TEST_F(FarFormTest, GenerateListsTheModelVariables) {
  auto form = Window(FarModel::Transverse, {"2", "0.5", "0", "0.4", "0.02", "100:300:100", "1.5", "1:5:2", "40", "30"});
  std::string caption;
  std::vector<std::string> names;
  platform::testing::WhenModal([&](QWidget* w) {
    auto* mc = qobject_cast<frame::MonteCarloForm*>(w);
    ASSERT_NE(mc, nullptr);
    caption = mc->windowTitle().toStdString();
    for (int i = 0; i < mc->VariantLB1()->count(); ++i) names.push_back(mc->VariantLB1()->item(i)->text().toStdString());
    mc->Exit();
  });
  form->MenuMCClick(10);
  EXPECT_EQ(caption, "Monte Carlo Simulation (Transverse Mixing, Significant S.D.)");
  EXPECT_EQ(names, (std::vector<std::string>{"Decay (Lambda)", "Initial Concentration (Co)", "Effluent Flow Rate (Qo)",
                                             "Ambient Velocity (V)", "Transverse Diff. Coeff. (Dy)",
                                             "Uniform River Depth (H)", "River Width (W)", "--REMOVE--"}));
  EXPECT_EQ(FarFieldStore(FarModel::Transverse).Counts[0], 8);
}

// Oceans in Monte Carlo mode: one rOceans call per draw on the draw's sample.
TEST_F(FarFormTest, MonteCarloPerDraw) {
  const int terms = 20;
  frame::MonteCarloWorkingSet& set = frame::MonteCarlo();
  set.MonteCarloCounts = {2, 2};
  set.MonteCarloIterations = terms + 1;
  set.MonteCarloInputRows.ReDim(2, 1);
  set.MonteCarloStatisticsRows.ReDim(2, 1);
  set.MonteCarloSamples.ReDim(2, terms, 1);
  for (int t = 1; t <= terms; ++t) set.MonteCarloSamples(1, t, 1) = 0.1 + 0.01 * t;
  copyMCtoFarField(kOceans, true);
  auto form = Window(FarModel::Oceans, {"3", MonteCarloMarker("0.2", 1), "0", "0.2", "10", "50", "100:300:100:200", "5"});
  form->showMonteCarloMode();
  EXPECT_EQ(form->MonteCarloElastic->text(), QStringLiteral("Monte Carlo"));
  form->MenuCalculateClick();
  const FarFieldResultArray& r = FarField(FarModel::Oceans).Results;
  ASSERT_EQ(r.Upper1, terms);
  for (int t = 1; t <= terms; ++t) {
    OceanParams o{3, 0.1 + 0.01 * t, 0, 0.2, 10, 50, 200, 5};
    EXPECT_EQ(r(t), std::max(0.0, rOceans(&o))) << t;
  }
  EXPECT_EQ(form->ConcLabel->text(), QStringLiteral("Monte Carlo"));
  // View writes the Monte Carlo family with one value per draw.
  frame::App().TextEditorPath = (root / "editor").string();
  frame::WriteFileAtomically(frame::App().TextEditorPath, "");
  form->MenuResultsClick(20);
  const std::vector<std::string> lines = PlotLines();
  EXPECT_EQ(lines[0], "Monte Carlo");
  EXPECT_EQ(lines[2], "Number of Terms:  20");
  EXPECT_EQ(lines[3], "Far-Field Oceans and Great Lakes Model");
  EXPECT_EQ(lines[6], "Eddy Diffusivity (Dy): 0.2 m\xC2\xB2/s");
  ASSERT_GE(lines.size(), static_cast<size_t>(terms));
  EXPECT_EQ(lines.back(), frame::FormatByMagnitude(r(terms)));
}

// Draws of L from 13 to 16 m put the outfall above x = 12.5 m: the run ends with the one message
// that names the drawn row, its draw and the rule, as the user sees it, and nothing is stored.
TEST_F(FarFormTest, MonteCarloDrawOutsideTheDomainIsNamed) {
  const int terms = 4;
  frame::MonteCarloWorkingSet& set = frame::MonteCarlo();
  set.MonteCarloCounts = {2, 2};
  set.MonteCarloIterations = terms + 1;
  set.MonteCarloInputRows.ReDim(2, 1);
  set.MonteCarloStatisticsRows.ReDim(2, 1);
  set.MonteCarloSamples.ReDim(2, terms, 1);
  for (int t = 1; t <= terms; ++t) set.MonteCarloSamples(1, t, 1) = 12 + t;
  copyMCtoFarField(kEstuary, true);
  auto form = Window(FarModel::Estuary, {"2", "0.5", "1e-4", "0.1", "30", "12.5", "20", MonteCarloMarker("12", 1)});
  form->showMonteCarloMode();
  FarField(FarModel::Estuary).ResultKind = "kept";
  messages.Clear();
  ExpectBoxes(1);
  form->MenuCalculateClick();
  ASSERT_EQ(messages.Boxes().size(), 1u);
  EXPECT_EQ(messages.Last().title, "Input Data Error");
  EXPECT_EQ(messages.Last().prompt.rfind("The value of 'Upstream Distance (L)' 13 in Monte Carlo draw 1 is outside the "
                                         "model's domain: it cannot be larger than the X coordinate 12.5.",
                                         0),
            0u)
      << messages.Last().prompt;
  EXPECT_EQ(FarField(FarModel::Estuary).ResultKind, "kept");
  EXPECT_FALSE(FarField(FarModel::Estuary).Results.Exists);
  EXPECT_EQ(State().CurrentModelState, 1);
}

// Box model through the window: grids into the arrays, the run against BoxModel, the report.
TEST_F(FarFormTest, BoxModelRunAndPrintedReport) {
  auto form = Window(FarModel::Box, {"0", "0:10:5", "1000", "0", "1", "1", "1"}, 10);
  form->boxSolution[2]->click();
  form->InflowTDBData.Set(1, 2, "100");
  form->InflowTDBData.Set(1, 3, "2");
  form->OutflowTDBData.Set(1, 2, "100");
  form->ExternalTDBData.Set(1, 2, "0");
  form->MenuCalculateClick();
  const FarFieldResultArray& r = FarField(FarModel::Box).Results;
  ASSERT_EQ(r.Upper1, 3);
  EXPECT_NEAR(r(3), 2 * (1 - std::exp(-1.0)), 1e-12);
  EXPECT_EQ(BoxModelArrays().InflowRates, (std::vector<double>{0, 100}));

  const std::string pdf = (root / "report.pdf").string();
  platform::CurrentPrinter().SetOutputFile(pdf);
  form->MenuFileClick(50);
  platform::CurrentPrinter().SetOutputFile({});
  QProcess text;
  text.start("pdftotext", {"-layout", QString::fromStdString(pdf), "-"});
  ASSERT_TRUE(text.waitForFinished(20000));
  const std::string report = text.readAllStandardOutput().toStdString();
  EXPECT_NE(report.find("Far-Field Mixing (Small Lakes and Reservoirs - Box Model)"), std::string::npos) << report;
  EXPECT_NE(report.find("from tributaries"), std::string::npos) << report;
  EXPECT_NE(report.find("Volume of Lake or Reservoir (V):"), std::string::npos) << report;
  EXPECT_NE(report.find("Concentration : " + form->ConcLabel->text().toStdString()), std::string::npos) << report;
}

// Save As, a failed Open that keeps the model, and an Open whose model saves the same bytes again.
TEST_F(FarFormTest, SaveAndFailedOpenKeepTheModel) {
  auto form = Window(FarModel::Oceans, {"3", "0.5", "0", "0.2", "10", "50", "100:300:100", "-20:20:20:0"});
  form->MenuCalculateClick();
  const std::string path = (root / "sea.oce").string();
  dialogs.ChooseFile(path, 4);
  form->MenuFileClick(40);
  EXPECT_EQ(form->windowTitle().toStdString(), "Far-Field Mixing (Oceans and Great Lakes \xE2\x80\x94 sea.oce)");
  EXPECT_EQ(FarField(FarModel::Oceans).DataFilePath, path);
  EXPECT_EQ(State().CurrentModelState, 0);
  const std::string saved = frame::ReadFileBytes(path);

  const std::string bad = (root / "bad.oce").string();
  frame::WriteFileAtomically(bad, frame::ReplaceFirst("[End Regular Output]", "[End]", saved));
  dialogs.ChooseFile(bad, 4);
  messages.Answer(platform::vbOK);
  form->MenuFileClick(10);
  EXPECT_EQ(FarField(FarModel::Oceans).DataFilePath, path);
  EXPECT_EQ(FarField(FarModel::Oceans).Inputs[oc::XRange], "100:300:100");
  EXPECT_EQ(FarField(FarModel::Oceans).Results.Upper2, 3);

  FarField(FarModel::Oceans).Inputs[oc::Co] = "9";
  dialogs.ChooseFile(path, 4);
  form->MenuFileClick(10);
  EXPECT_EQ(FarField(FarModel::Oceans).Inputs[oc::Co], "3");
  EXPECT_EQ(form->riverDataTextBox[0]->text(), QStringLiteral("3"));
  EXPECT_EQ(form->windowTitle().toStdString(), "Far-Field Mixing (Oceans and Great Lakes \xE2\x80\x94 sea.oce)");
  form->MenuFileClick(30);
  EXPECT_EQ(frame::ReadFileBytes(path), saved);
}

// Open then Save with no edit writes the bytes read, whatever form a value's text takes; an edited
// row is written as typed.
TEST_F(FarFormTest, SaveAfterAnUneditedOpenKeepsEveryValueText) {
  const std::string sample = frame::ReadFileBytes(ORVANE_SOURCE_DIR "/samples/surface/estuary.est");
  const std::string line = "2,0.5,1E-05,0.1,30,1000:3000:1000,20,1000";
  ASSERT_NE(sample.find(line), std::string::npos);
  struct Case {
    const char* values;
    int row;
    const char* text;
  } cases[] = {
      {"2,0.5,1E-05,0.1,30,1000:3000:1000,20,1000", 2, "1E-05"},
      {"2,0.5,1e-5,0.1,30,1000:3000:1000,20,1000", 2, "1e-5"},
      {"2,.5,1E-05,0.1,30,1000:3000:1000,20,1000", 1, ".5"},
      {"2,0.50,1E-05,0.1,30,1000:3000:1000,20,1000", 1, "0.50"},
      {"2,0.5,1E-05,0.1,30,1000:3000:1000,20,1.0E+3", 7, "1.0E+3"},
  };
  auto form = Window(FarModel::Estuary, {});
  for (const Case& c : cases) {
    const std::string path = (root / "bytes.est").string();
    const std::string bytes = frame::ReplaceFirst(line, c.values, sample);
    frame::WriteFileAtomically(path, bytes);
    dialogs.ChooseFile(path, 2);
    form->MenuFileClick(10);
    ASSERT_EQ(FarField(FarModel::Estuary).DataFilePath, path) << c.text;
    EXPECT_EQ(form->Text(c.row), c.text);
    form->MenuFileClick(30);
    EXPECT_EQ(frame::ReadFileBytes(path), bytes) << c.text;
  }
  form->riverDataTextBox[2]->selectAll();
  form->riverDataTextBox[2]->insert(QStringLiteral("2.50E-06"));
  form->MenuCalculateClick();
  ASSERT_EQ(State().CurrentModelState, 2);
  form->MenuFileClick(30);
  EXPECT_NE(frame::ReadFileBytes((root / "bytes.est").string()).find("\r\n2,0.5,2.50E-06,0.1,30,1000:3000:1000,20,1.0E+3\r\n"),
            std::string::npos);
}

// Rows: Enter moves on without marking a change; a typed key marks it; a marked row is read only;
// leaving a changed row makes the shown result stale.
TEST_F(FarFormTest, InputRowsMarkChangesAndStaleResults) {
  auto form = Window(FarModel::SmallLakes, {"5", "100", "0.01", "80", "1e5", "0:30:10"});
  form->MenuCalculateClick();
  ASSERT_EQ(State().CurrentModelState, 0);
  form->riverDataTextBox[1]->setFocus();
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
  QCoreApplication::sendEvent(form->riverDataTextBox[1], &enter);
  EXPECT_EQ(State().CurrentModelState, 0);
  QKeyEvent digit(QEvent::KeyPress, Qt::Key_7, Qt::NoModifier, "7");
  QCoreApplication::sendEvent(form->riverDataTextBox[1], &digit);
  EXPECT_EQ(State().CurrentModelState, 1);
  EXPECT_FALSE(form->menuFile(30)->isEnabled());
  QFocusEvent in(QEvent::FocusIn), out(QEvent::FocusOut);
  QCoreApplication::sendEvent(form->riverDataTextBox[2], &in);
  form->riverDataTextBox[2]->setText(" 0.01 ");
  QCoreApplication::sendEvent(form->riverDataTextBox[2], &out);
  EXPECT_FALSE(FarField(FarModel::SmallLakes).ResultStale);
  QCoreApplication::sendEvent(form->riverDataTextBox[2], &in);
  form->riverDataTextBox[2]->setText("0.02");
  QCoreApplication::sendEvent(form->riverDataTextBox[2], &out);
  EXPECT_TRUE(FarField(FarModel::SmallLakes).ResultStale);
  EXPECT_EQ(form->ConcLabel->text(), QStringLiteral("  "));

  form->riverDataTextBox[3]->setText(QString::fromStdString(MonteCarloMarker("80", 1)));
  messages.Answer(platform::vbOK);
  QMouseEvent click(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(form->riverDataTextBox[3], &click);
  EXPECT_EQ(messages.Last().prompt, "Monte Carlo selected values for Net ThroughFlow (q) are read only.\r\r"
                                    "To unselect a monte carlo option please use Generate from the Monte Carlo menu.");
  EXPECT_EQ(messages.Last().title, "Read Only");
}

// File > Close refused at the save question keeps the pending results pending, so that leaving
// the window still asks about them.
TEST_F(FarFormTest, CloseRefusedKeepsThePendingResults) {
  auto form = Window(FarModel::Estuary, {"2", "0.5", "1e-6", "0.1", "30", "1000:1500:250", "20", "1000"});
  form->MenuCalculateClick();
  State().CurrentModelState = 2;
  messages.Answer(platform::vbCancel);
  form->MenuFileClick(45);
  EXPECT_EQ(messages.Last().title, "Data Not Saved");
  EXPECT_EQ(State().CurrentModelState, 2);
  EXPECT_EQ(FarField(FarModel::Estuary).Inputs[es::XRange], "1000:1500:250");
  EXPECT_EQ(form->riverDataTextBox[5]->text(), QStringLiteral("1000:1500:250"));
  messages.Answer(platform::vbNo);
  form->close();
  EXPECT_EQ(messages.Last().title, "Data Not Saved");
  EXPECT_FALSE(form->isVisible());
}

// The statistics put back after Generate reach the box model's inputs, never its count rows.
TEST_F(FarFormTest, GenerateLeavesTheBoxCountsAlone) {
  frame::MonteCarloWorkingSet& set = frame::MonteCarlo();
  set.MonteCarloCounts = {3, 3};
  set.MonteCarloIterations = 1;
  set.MonteCarloInputRows.ReDim(3, 1);
  set.MonteCarloStatisticsRows.ReDim(3, 1);
  set.MonteCarloSamples.ReDim(3, 0, 1);
  const char* names[] = {"Volume of Lake or Reservoir (V)", "Zeroth-Order Loss Rate (Ko)", "No. of Inflow Tributaries"};
  for (int i = 1; i <= 3; ++i) {
    frame::MonteCarloStatistics& row = set.MonteCarloStatisticsRows(i, 1);
    row.VariableName = names[i - 1];
    row.HasResults = true;
    row.Choice = "Maximum";
    row.Maximum = i == 1 ? "2000" : "9";
  }
  copyMCtoFarField(kBoxModel, true);
  auto form = Window(FarModel::Box, {"0", "0:10:5", "1000", "0", "1", "1", "1"}, 10);
  platform::testing::WhenModal([&](QWidget* w) {
    auto* mc = qobject_cast<frame::MonteCarloForm*>(w);
    ASSERT_NE(mc, nullptr);
    mc->Exit();
  });
  form->MenuMCClick(10);
  EXPECT_EQ(form->riverDataTextBox[12]->text(), QStringLiteral("2000"));
  EXPECT_EQ(frame::Trim(form->riverDataTextBox[14]->text().toStdString()), "1");
}


// Calculate! with a range the checks refuse shows the range message and keeps the window and its
// results; nothing escapes the handler.
TEST_F(FarFormTest, CalculateWithABadRangeKeepsTheProgram) {
  for (const char* x : {"0:", "0:1e9:1", "1000:60000:1", "2000:1000:250"}) {
    auto form = Window(FarModel::Estuary, {"2", "0.5", "1e-6", "0.1", "30", x, "20", "0"});
    ExpectBoxes(1);
    form->MenuCalculateClick();
    EXPECT_EQ(messages.Last().title, "Input Error") << x;
    EXPECT_FALSE(FarField(FarModel::Estuary).Results.Exists) << x;
    EXPECT_TRUE(form->menuCalculate->isEnabled());
  }
  // A box count that is no number fails inside the checks: reported, nothing computed.
  auto box = Window(FarModel::Box, {"0", "0:10:5", "1000", "0", "1", "1", "1"}, 10);
  box->boxSolution[2]->click();
  box->riverDataTextBox[14]->setText("1");
  box->riverDataTextBox[15]->setText("1");
  box->InflowTDBData.Set(1, 2, "abc");
  ExpectBoxes(1);
  box->MenuCalculateClick();
  EXPECT_EQ(messages.Last().title, "Type Mismatch Error");
  EXPECT_FALSE(FarField(FarModel::Box).Results.Exists);
}

// Typed box counts: "abc", 0, 0.5 and 100000000, each with its message; the list is resized only
// by a count it can hold.
// A count the rule refuses is named in one box when its row is left; the focus goes back to the
// row and the list keeps its rows and values. Calculate! refuses it by the same rule.
TEST_F(FarFormTest, BoxCountsTypedAgainstTheirLimits) {
  auto form = Window(FarModel::Box, {"0", "0:10:5", "1000", "0", "3", "1", "1"}, 10);
  QFocusEvent out(QEvent::FocusOut);
  QCoreApplication::sendEvent(form->riverDataTextBox[14], &out);
  ASSERT_EQ(form->InflowTDBData.RowCount(), 3);
  for (int i = 1; i <= 3; ++i) {
    form->InflowTDBData.Set(i, 2, std::to_string(10 * i));
    form->InflowTDBData.Set(i, 3, std::to_string(i));
  }
  const std::string notACount = "The value of 'No. of Inflow Tributaries' is not a count from 1 to 32767: ";
  const std::string tooLarge = "No. of Inflow Tributaries cannot be larger than 32767.";
  struct Case {
    const char* text;
    std::string prompt;
  } cases[] = {
      {"abc", notACount + "abc."},   {"0", notACount + "0."},         {"0.3", notACount + "0.3."},
      {"0.5", notACount + "0.5."},   {"-3", notACount + "-3."},       {"-1e400", notACount + "-1e400."},
      {"100000000", tooLarge},       {"1e400", tooLarge},             {"40000", tooLarge},
  };
  for (const Case& c : cases) {
    form->riverDataTextBox[14]->setText(c.text);
    messages.Clear();
    ExpectBoxes(1);
    QCoreApplication::sendEvent(form->riverDataTextBox[14], &out);
    ASSERT_EQ(messages.Boxes().size(), 1u) << c.text;
    EXPECT_EQ(messages.Last().prompt, c.prompt) << c.text;
    EXPECT_EQ(form->riverDataTextBox[14]->text().toStdString(), c.text);
    EXPECT_EQ(form->InflowTDBData.RowCount(), 3) << c.text;
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(form->InflowTDBData.Get(i, 2), std::to_string(10 * i)) << c.text;
    EXPECT_EQ(form->focusWidget(), form->riverDataTextBox[14]) << c.text;
    // Calculate! refuses it with the same message, before anything is sized by it.
    messages.Clear();
    ExpectBoxes(1);
    EXPECT_FALSE(form->dataisOK()) << c.text;
    EXPECT_EQ(messages.Last().prompt, c.prompt) << c.text;
    EXPECT_EQ(form->InflowTDBData.RowCount(), 3) << c.text;
  }
  form->riverDataTextBox[14]->setText("2");
  messages.Clear();
  QCoreApplication::sendEvent(form->riverDataTextBox[14], &out);
  EXPECT_TRUE(messages.Boxes().empty());
  EXPECT_EQ(form->InflowTDBData.RowCount(), 2);
}

// Exit and Close with a count row out of range ask the save question of the changed model, and the
// question's answer decides: nothing is sized by the count on the way.
TEST_F(FarFormTest, ClosingWithACountOutOfRangeAsksTheSaveQuestion) {
  for (int command : {kFileExit, kFileClose})
    for (const char* count : {"40000", "1e400", "-1e400"}) {
      SCOPED_TRACE(std::to_string(command) + " " + count);
      auto form = Window(FarModel::Box, {"0", "0:10:5", "1000", "0", "1", "1", "1"}, 10);
      form->MarkChanged();
      form->riverDataTextBox[14]->setText(count);
      messages.Clear();
      messages.Answer(platform::vbNo);  // "Data Changed": no Calculate first
      form->MenuFileClick(command);
      ASSERT_EQ(messages.Boxes().size(), 1u) << messages.Last().title;
      EXPECT_EQ(messages.Last().title, "Data Changed");
      EXPECT_LE(BoxModelArrays().InflowRates.size(), 2u);
      if (command == kFileExit) {
        EXPECT_FALSE(form->isVisible());
      }
      BoxModelArrays() = {};
    }
}

// A marker left in the other panel's rows (the box model's) does not make an estuary run Monte
// Carlo, and the indicator and the run agree.
TEST_F(FarFormTest, MarkersInTheOtherPanelDoNotCount) {
  auto form = Window(FarModel::Box, {"0", "0:10:5", MonteCarloMarker("1000", 1), "0", "1", "1", "1"}, 10);
  form->showMonteCarloMode();
  EXPECT_EQ(form->MonteCarloElastic->text(), QStringLiteral("Monte Carlo"));
  form->menuWB(20)->trigger();
  const std::vector<std::string> rows{"2", "0.5", "1e-6", "0.1", "30", "1000:2000:500", "20", "1000"};
  for (size_t k = 0; k < rows.size(); ++k) form->riverDataTextBox[k]->setText(QString::fromStdString(rows[k]));
  form->riverDataTextBox[12]->setText(QString::fromStdString(MonteCarloMarker("1000", 1)));
  form->showMonteCarloMode();
  EXPECT_EQ(form->MonteCarloElastic->text(), QStringLiteral("Regular"));
  form->MenuCalculateClick();
  EXPECT_NE(FarField(FarModel::Estuary).ResultKind, "Monte Carlo");
  EXPECT_EQ(FarField(FarModel::Estuary).Results.Upper1, 3);
  // And the other way round: rows 8-9 of the river panel hidden for the estuary hold no marker.
  form->riverDataTextBox[8]->setText(QString::fromStdString(MonteCarloMarker("40", 1)));
  form->showMonteCarloMode();
  EXPECT_EQ(form->MonteCarloElastic->text(), QStringLiteral("Regular"));
}

// A result that is not a number is never shown or plotted: a zero initial concentration is refused
// before a relative plot, and an outfall on the upstream boundary (L = 0) is refused, nothing stored.
TEST_F(FarFormTest, NotANumberIsNeverAResult) {
  frame::App().TextEditorPath = (root / "editor").string();
  frame::WriteFileAtomically(frame::App().TextEditorPath, "");
  auto form = Window(FarModel::Transverse, {"0", "0.5", "0", "0.4", "0.02", "100:300:100", "1.5", "1:5:2", "40", "30"});
  form->MenuCalculateClick();
  ASSERT_TRUE(FarField(FarModel::Transverse).Results.TwoDimensional());
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j) EXPECT_EQ(FarField(FarModel::Transverse).Results(i, j), 0.0);
  ExpectBoxes(1);
  form->MenuResultsClick(20);
  EXPECT_EQ(messages.Last().prompt, "The concentrations are plotted relative to 'Initial Concentration (Co)', which is "
                                    "zero.\r\rPlease give a value other than zero and select Calculate again.");
  EXPECT_FALSE(fs::exists(root / "surface.plt"));
  EXPECT_TRUE(processes.Starts().empty());

  auto estuary = Window(FarModel::Estuary, {"2", "0.5", "1e-6", "0.1", "30", "0:300:100", "20", "0"});
  ExpectBoxes(1);
  estuary->MenuCalculateClick();
  EXPECT_EQ(messages.Last().prompt, "The value of 'Upstream Distance (L)' cannot be less than or equal to zero.");
  EXPECT_FALSE(FarField(FarModel::Estuary).Results.Exists);
  EXPECT_EQ(FarField(FarModel::Estuary).ResultKind, "");
}

// A report that fails half-way is discarded: the next Print writes a document of its own.
TEST_F(FarFormTest, PrintErrorThenPrintAgain) {
  auto form = Window(FarModel::Box, {"0", "0:10:5", "1000", "0", "1", "1", "1"}, 10);
  form->boxSolution[2]->click();
  form->InflowTDBData.Set(1, 2, "abc");
  const std::string first = (root / "first.pdf").string(), second = (root / "second.pdf").string();
  platform::CurrentPrinter().SetOutputFile(first);
  ExpectBoxes(1);
  form->MenuFileClick(50);
  EXPECT_EQ(messages.Last().title, "Type Mismatch Error");
  form->InflowTDBData.Set(1, 2, "100");
  form->InflowTDBData.Set(1, 3, "2");
  form->OutflowTDBData.Set(1, 2, "100");
  platform::CurrentPrinter().SetOutputFile(second);
  form->MenuFileClick(50);
  platform::CurrentPrinter().SetOutputFile({});
  ASSERT_TRUE(fs::exists(second));
  QProcess text;
  text.start("pdftotext", {"-layout", QString::fromStdString(second), "-"});
  ASSERT_TRUE(text.waitForFinished(20000));
  const std::string report = text.readAllStandardOutput().toStdString();
  const std::string title = "Far-Field Mixing (Small Lakes and Reservoirs - Box Model)";
  ASSERT_NE(report.find(title), std::string::npos) << report;
  EXPECT_EQ(report.find(title, report.find(title) + 1), std::string::npos) << report;
  EXPECT_NE(report.find("Mass (g/day)"), std::string::npos) << report;
}

// A comma pasted into an input marks the model changed and is refused at Save, naming the row;
// without it Save, Close and Open give back every far-field model.
TEST_F(FarFormTest, CommaRefusedAndEveryModelRoundTrips) {
  struct Case {
    FarModel model;
    std::vector<std::string> rows;
    int first, option, filter;
    const char* file;
  } cases[] = {
      {FarModel::Transverse, {"2", "0.5", "0", "0.4", "0.02", "100:300:100", "1.5", "1:5:2", "40", "30"}, 0, 2, 1, "t.rvr"},
      {FarModel::Longitudinal, {"2", "0.3", "1e-5", "0.5", "20", "100:1000:450", "2", "30"}, 0, 1, 1, "l.rvr"},
      {FarModel::Estuary, {"2", "0.5", "1e-6", "0.1", "30", "1000:2000:500", "20", "1000"}, 0, -1, 2, "e.est"},
      {FarModel::SmallLakes, {"5", "100", "0.01", "80", "1e5", "0:30:10"}, 0, -1, 3, "s.lak"},
      {FarModel::Box, {"0", "0:10:5", "1000", "0", "1", "1", "1"}, 10, 2, 3, "b.lak"},
      {FarModel::Oceans, {"3", "0.5", "0", "0.2", "10", "50", "100:300:100", "-20:20:20:0"}, 0, -1, 4, "o.oce"},
  };
  for (const Case& c : cases) {
    auto form = Prepared(c.model, c.rows, c.first, c.option);
    form->markUnchanged();
    const size_t pasted = static_cast<size_t>(c.first) + 2;
    form->riverDataTextBox[pasted]->selectAll();
    form->riverDataTextBox[pasted]->insert(QStringLiteral("1,5"));
    EXPECT_EQ(State().CurrentModelState, 1) << c.file;
    const std::string path = (root / c.file).string();
    ExpectBoxes(1);
    form->MenuFileClick(40);
    EXPECT_EQ(messages.Last().title, "Input Data Error") << c.file;
    EXPECT_FALSE(fs::exists(path)) << c.file;

    form->riverDataTextBox[pasted]->setText(QString::fromStdString(c.rows[2]));
    form->MenuCalculateClick();
    ASSERT_EQ(State().CurrentModelState, 2) << c.file;
    const QString result = form->ConcLabel->text();
    dialogs.ChooseFile(path, c.filter);
    form->MenuFileClick(40);
    ASSERT_TRUE(fs::exists(path)) << c.file;
    form->MenuFileClick(45);
    dialogs.ChooseFile(path, c.filter);
    form->MenuFileClick(10);
    EXPECT_EQ(State().CurrentFarFieldModel, FarModelKey(c.model)) << c.file;
    for (size_t k = 0; k < c.rows.size(); ++k) {
      const std::string shown = form->Text(static_cast<int>(k) + c.first);
      if (c.rows[k].find(':') != std::string::npos) {
        EXPECT_EQ(shown, c.rows[k]) << c.file << " row " << k;
      }
      else EXPECT_EQ(frame::Val(shown), frame::Val(c.rows[k])) << c.file << " row " << k;
    }
    EXPECT_EQ(form->ConcLabel->text(), result) << c.file;
  }
}


// F1 and F2 from a focused input box, the Generate item with its shortcut, and the hints of the
// hint line over the rows, the range panels and the window.
TEST_F(FarFormTest, FunctionKeysAndHints) {
  platform::testing::ScriptedHelp help;
  auto form = Window(FarModel::Estuary, {"2", "0.5", "1e-6", "0.1", "30", "1000:2000:500", "20", "1000"});
  QLineEdit* box = form->riverDataTextBox[3];
  FocusBox(form.get(), box);
  QTest::keyClick(form->windowHandle(), Qt::Key_F1);
  ASSERT_EQ(help.Calls().size(), 1u);
  EXPECT_EQ(help.Calls()[0].contextId, 4220);

  EXPECT_EQ(form->menuMC(10)->text(), QStringLiteral("&Generate..."));
  EXPECT_EQ(form->menuMC(10)->shortcut(), QKeySequence(Qt::Key_F2));
  ASSERT_EQ(QApplication::focusWidget(), box);
  EXPECT_TRUE(KeyOpensMonteCarloWindow(form.get(), Qt::Key_F2));

  auto hover = [](QWidget* w) {
    QMouseEvent move(QEvent::MouseMove, QPointF(1, 1), QPointF(1, 1), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &move);
  };
  hover(form->RiverDataPanel[5]);
  EXPECT_EQ(form->HELPpANEL->text(), QStringLiteral(" Min:Max:Step:Constant is e.g. 0:10:1:3 or 0:10:1 or 3. Displayed "
                                                    "Concentration value is at Constant or Max value."));
  hover(form->riverDataTextBox[2]);
  EXPECT_EQ(form->HELPpANEL->text(), QStringLiteral(" Far-Field Mixing Model"));
  form->menuLakes(20)->trigger();
  hover(form->riverDataTextBox[14]);
  EXPECT_EQ(form->HELPpANEL->text(), QStringLiteral(" Number of inflow tributaries with larger than zero integer"));
  hover(form->riverDataTextBox[12]);
  EXPECT_EQ(form->HELPpANEL->text(), QStringLiteral(" Volume of the lake with larger than zero value"));
  hover(form->farElastic);
  EXPECT_EQ(form->HELPpANEL->text(), QStringLiteral(" Far-Field Mixing Model"));
  EXPECT_FALSE(form->MonteCarloElastic->toolTip().isEmpty());
}


// The window fits its layout: leaving the box model does not keep its height; the result boxes are
// read only but not greyed; the zeroth-order loss unit is "g/m³/day".
TEST_F(FarFormTest, HeightFollowsTheLayoutAndResultsStayLegible) {
  auto form = Window(FarModel::Box, {});
  EXPECT_EQ(form->riverDataLabel[13]->text().toStdString(), "g/m\xC2\xB3/day");
  form->menuWB(20)->trigger();
  const int estuary = form->height();
  form->menuLakes(20)->trigger();
  form->menuWB(20)->trigger();
  EXPECT_NEAR(form->height(), estuary, 4);  // not the box model's height kept
  const QScreen* screen = form->screen();
  ASSERT_NE(screen, nullptr);
  EXPECT_LE(form->height(), screen->availableGeometry().height());
  EXPECT_TRUE(form->ResultVSElastic->isEnabled());
  EXPECT_TRUE(form->ResultTextBox[0]->isReadOnly());
  EXPECT_EQ(form->ResultTextBox[0]->focusPolicy(), Qt::NoFocus);
}


// The plot file of each model and graph type, byte by byte: CRLF line ends only, the single byte
// 0xB3 for "³" (no UTF-8), and the last line ending as the writer's rule has it (grids and Monte
// Carlo lists end with CRLF, the other blocks without).
TEST_F(FarFormTest, PlotFileBytesPerModelAndGraphType) {
  frame::App().TextEditorPath = (root / "editor").string();
  frame::WriteFileAtomically(frame::App().TextEditorPath, "");
  struct Case {
    FarModel model;
    std::vector<std::string> rows;
    int first, option, type;
    bool endsWithLineEnd;
  } cases[] = {
      {FarModel::Transverse, {"2", "0.5", "0", "0.4", "0.02", "100:300:100", "1.5", "1:5:2", "40", "30"}, 0, 2, 1, true},
      {FarModel::Transverse, {"2", "0.5", "0", "0.4", "0.02", "100:300:100", "1.5", "3", "40", "30"}, 0, 2, 2, false},
      {FarModel::Transverse, {"2", "0.5", "0", "0.4", "0.02", "200", "1.5", "0:5:1", "40", "30"}, 0, 1, 3, false},
      {FarModel::Oceans, {"3", "0.5", "0", "0.2", "10", "50", "100:300:100", "-20:20:20:0"}, 0, -1, 1, true},
      {FarModel::Longitudinal, {"2", "0.3", "1e-5", "0.5", "20", "100:1000:450", "2", "30"}, 0, 1, 4, false},
      {FarModel::Longitudinal, {"2", "100:300:100", "1e-5", "0.5", "20", "100:1000:450", "1800"}, 0, 3, 6, false},
      {FarModel::Longitudinal, {"2", "100:300:100", "1e-5", "0.5", "20", "500", "1800"}, 0, 3, 8, false},
      {FarModel::Estuary, {"2", "0.5", "1e-6", "0.1", "30", "1000:2000:500", "20", "1000"}, 0, -1, 4, false},
      {FarModel::SmallLakes, {"5", "100", "0.01", "80", "1e5", "0:30:10"}, 0, -1, 9, false},
      {FarModel::Box, {"1", "0:10:5", "1000", "0", "1", "1", "1"}, 10, 2, 9, false},
  };
  for (const Case& c : cases) {
    auto form = Prepared(c.model, c.rows, c.first, c.option);
    form->MenuCalculateClick();
    fs::remove(root / "surface.plt");
    form->MenuResultsClick(20);
    EXPECT_EQ(State().PlotGraphType, c.type) << FarModelKey(c.model) << " " << c.type;
    const std::string bytes = frame::ReadFileBytes((root / "surface.plt").string());
    ASSERT_FALSE(bytes.empty()) << FarModelKey(c.model) << " " << c.type;
    for (size_t i = 0; i < bytes.size(); ++i) {
      if (bytes[i] == '\n') {
        ASSERT_TRUE(i > 0 && bytes[i - 1] == '\r') << FarModelKey(c.model) << " at " << i;
      }
    }
    EXPECT_EQ(bytes.find('\xC2'), std::string::npos) << FarModelKey(c.model) << " " << c.type;
    EXPECT_NE(bytes.find("/m\xB3"), std::string::npos) << FarModelKey(c.model) << " " << c.type;
    const bool crlf = bytes.size() >= 2 && bytes.compare(bytes.size() - 2, 2, "\r\n") == 0;
    EXPECT_EQ(crlf, c.endsWithLineEnd) << FarModelKey(c.model) << " " << c.type;
  }
}

}  // namespace
}  // namespace surface::ui::testing
