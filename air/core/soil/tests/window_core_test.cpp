// The emission window's headless parts: validation, range parsing, the Jury and Thibodeaux-Hwang
// plot files (read back by the graphing program), the Monte Carlo text view, the Jury carry-over.
#include <unistd.h>

#include <filesystem>
#include <map>

#include "air/core/soil/carryover.h"
#include "air/core/soil/jury.h"
#include "air/core/soil/plots.h"
#include "air/core/soil/tests/soil_fixture.h"
#include "air/core/soil/validation.h"
#include "platform/msgbox.h"
#include "graphs/core/plot_dump.h"
#include "graphs/core/plot_reader.h"
#include "base/runtime_error.h"
#include "base/textfile.h"
#include "base/text_utilities.h"

namespace air::soil::testing {
namespace {

const std::string kBreak = "\r\n\r\n";

struct ValidationCase {
  const char* model;
  bool groundwater;
  std::map<int, std::string> changes;  // box texts over the model's valid set
  int box;                             // -1: accepted
  std::string messageStart;
};

std::string ValidBox(const std::string& model, int i) {
  if (model == "Cowherd") return i == 2 ? "10" : i == 3 ? "5" : "1";
  if (model == "Jury") return i == 13 ? "10:5:100" : i == 7 ? "0:10:50" : "1";
  return i == 5 ? ".4" : i == 6 ? ".1" : i == 2 ? "3" : "1";
}

TEST(EmissionRefusal, FirstRefusalByModel) {
  const std::string marker = "Monte Carlo            |.4:2";
  const std::vector<ValidationCase> cases = {
      {"Farmers", false, {}, -1, ""},
      {"Farmers", false, {{9, "  "}}, 9, "No input data has been given."},
      {"Farmers", false, {{10, ""}, {11, ""}}, -1, ""},
      {"Farmers", false, {{5, "1"}}, 5, "The value of Porosity must be less than 1.  Please"},
      {"Farmers", false, {{6, "1.5"}}, 6, "The value of Water Content must be less than 1."},
      {"Farmers", false, {{5, ".4"}, {6, ".4"}}, 5, "The Value of Water Content must be less than the Value"},
      {"Farmers", false, {{5, marker}, {6, ".3"}}, -1, ""},
      {"Farmers", false, {{5, "0.3 cm3/cm3"}, {6, ".3"}}, 5, "The Value of Water Content"},
      {"T_Wang", false, {{11, ""}}, 11, "No input data"},
      {"T_Wang", false, {{1, "3"}}, 1,
       "Depth to the bottom of Contaminant (d2) must be greater than the Clean Soil Thickness (d1). " + kBreak +
           "Please make"},
      {"T_Wang", false, {{1, "2"}}, -1, ""},
      {"Cowherd", false, {{3, "10"}}, 2, "Fastest Mile Wind Speed (u+) must be greater than Erosion"},
      {"Cowherd", false, {{3, "Monte Carlo            |12:4"}}, -1, ""},
      {"Cowherd", false, {{0, ""}}, 0, "No input data"},
      {"Jury", false, {{13, "abc"}, {7, "x"}}, -1, ""},
      {"Jury", false, {{15, ""}}, 15, "No input data"},
      {"Jury", true, {}, -1, ""},
      {"Jury", true, {{13, "0:5:100"}}, 13, "Time  = 0:5:100 is not a valid input range. " + kBreak + "Initial"},
      {"Jury", true, {{13, "-5:5:100"}}, 13, "Time  = -5:5:100 is not a valid input range."},
      {"Jury", true, {{13, " 10:5 "}}, 13, "Time  = 10:5 is not a valid input format. " + kBreak + "Use 'initialTime"},
      {"Jury", true, {{13, "10:5:100:2"}}, 13, "Time  = 10:5:100:2 is not a valid input format."},
      {"Jury", true, {{7, "10"}}, 7, "Depth = 10 is not a valid input format. " + kBreak + "Use 'initialZ"},
      {"Jury", true, {{13, "100:5:10"}}, 13, "Time  = 100:5:10 is not a valid input range. " + kBreak + "The range"},
      {"Jury", true, {{7, "50:10:0"}}, 7, "Depth = 50:10:0 is not a valid input range."},
      {"Jury", false, {{4, "0"}}, 4, "Lumped Chemical Decay Rate must be larger than zero."},
      {"Jury", false, {{4, "Monte Carlo            |.1:3"}}, -1, ""},
      {"Landfill", false, {}, -1, ""},
  };
  for (const ValidationCase& c : cases) {
    auto box = [&](int i) {
      auto it = c.changes.find(i);
      return it != c.changes.end() ? it->second : ValidBox(c.model, i);
    };
    const std::optional<frame::InputRefusal> v = ValidateEmissionInputs(c.model, c.groundwater, box);
    SCOPED_TRACE(std::string(c.model) + " box " + std::to_string(c.box));
    ASSERT_EQ(v.has_value(), c.box >= 0);
    if (!v) continue;
    EXPECT_EQ(v->focus, c.box);
    EXPECT_EQ(v->prompt.substr(0, c.messageStart.size()), c.messageStart);
    EXPECT_EQ(v->title, kImproperDataTitle);
    EXPECT_EQ(v->style, platform::vbCritical);
  }
}

TEST(EmissionValidation, StepRangeIsStrictAndOrdersItsOutputs) {
  const auto strict = frame::RangeNumbers::Strict;
  std::optional<frame::StepRange> r = frame::ParseStepRange("10:5:100", strict);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->Initial, 10);
  EXPECT_EQ(r->Step, 5);
  EXPECT_EQ(r->Final, 100);
  r = frame::ParseStepRange("1e-2:1:10", strict);
  ASSERT_TRUE(r);
  EXPECT_DOUBLE_EQ(r->Initial, 0.01);
  EXPECT_FALSE(frame::ParseStepRange("3:4", strict));
  for (const char* text : {"10::100", ":5:100"}) {
    try {
      frame::ParseStepRange(text, strict);
      ADD_FAILURE() << text;
    } catch (const frame::RuntimeError& e) {
      EXPECT_EQ(e.number(), frame::ErrTypeMismatch) << text;
    }
  }
  // The refusal of a non-numeric range reaches the caller as the same error.
  auto box = [](int i) { return i == 13 ? std::string("a:b:c") : std::string("1"); };
  EXPECT_THROW(ValidateEmissionInputs("Jury", true, box), frame::RuntimeError);
}

class JuryFiles : public SoilTest {
 protected:
  void SetUp() override {
    SoilTest::SetUp();
    Jury() = JuryData{};
    Jury().Records.resize(3);
    for (int n = 1; n <= 2; ++n) {
      JuryRecord& r = JuryOf(n);
      r.ChemicalNameText = n == 1 ? "Benzene" : "Toluene";
      r.InfiltrationRateText = "1";
      r.InitialConcentrationText = "2";
      r.SourceLengthText = "100";
      r.SourceWidthText = "50";
      r.CleanSoilThicknessText = "10";
      r.IncorporationDepthText = "20";
      r.ExposurePeriodText = "1:1:3";
      r.SoilColumnLengthText = "0:10:10";
      r.PorosityText = ".4";
      r.AirDiffusionText = ".08";
      r.WaterDiffusionText = "1E-05";
    }
  }
  static charvo1::Charvo1State ReadBack(const std::string& text) {
    const auto path = std::filesystem::temp_directory_path() / ("soil_window_" + std::to_string(::getpid()) + ".plt");
    frame::TextFileWriter out(path.string());
    out.Write(text);
    out.Commit();
    charvo1::Charvo1State state;
    charvo1::RecordingHost host;
    state.Plot.PlotFileArgument = path.string();
    charvo1::ReadPlotFile(state, host);
    std::filesystem::remove(path);
    for (const auto& e : host.Events) EXPECT_EQ(e.find("Error"), std::string::npos) << e;
    return state;
  }
};

TEST_F(JuryFiles, UnsaturatedPlotReadsBackAsRelativeConcentrations) {
  JuryResultGrid& g = Jury().Grid;
  g.TimeCount = 3;
  g.DepthCount = 2;
  g.Times.assign(3, std::vector<float>(4, 0));
  g.Depths.assign(3, std::vector<double>(3, 0));
  g.Values.assign(3, std::vector<double>(3 * 4 * 4, 0));
  for (int i = 1; i <= 3; ++i) g.Times[1][static_cast<size_t>(i)] = 0.1f * static_cast<float>(i);
  for (int j = 1; j <= 2; ++j) {
    g.Depths[1][static_cast<size_t>(j)] = 10.0 * j;
    for (int i = 1; i <= 3; ++i) g.Value(1, j, i, 1) = 2.0 * (j + i);  // C0 = 2
  }
  frame::TextFileWriter file("unused");
  WriteJuryUnsaturatedPlot(file, 1);
  const std::string& text = file.Text();
  EXPECT_EQ(text.substr(0, text.find("Initial")),
            "Jury Unsaturated Model\r\nModel: Jury Unsaturated Ground Water Model\r\nAquifer: Nil\r\n"
            "Chemical: Benzene\r\nLength Units: cm \r\nTime Units: years\r\nConcentration Units: mg/cm\u00B3\r\n"
            "Number of Z Terms:  2 \r\nNumber of Time Terms:  3 \r\n");
  EXPECT_NE(text.find("Data File Name: Input Data Not Saved\r\n\r\n\r\nTime: , .1 , .2 , .3 \r\n 10 , 2 , 3 , 4 \r\n"
                      " 20 , 3 , 4 , 5 "),
            std::string::npos);
  EXPECT_NE(text.back(), '\n');
  const charvo1::Charvo1State state = ReadBack(text);
  EXPECT_EQ(state.Plot.XTermCount, 2);
  EXPECT_EQ(state.Plot.TimeTermCount, 3);
  EXPECT_DOUBLE_EQ(state.Plot.InitialConcentration, 2);
  EXPECT_DOUBLE_EQ(state.Plot.XCoordinates(2), 20);
  EXPECT_NEAR(state.Plot.TimeValues(3), 0.3, 1e-6);
  EXPECT_DOUBLE_EQ(state.Plot.Concentrations(2, 1, 1, 3), 5);
}

TEST_F(JuryFiles, UnsaturatedPlotBeforeAnyGridAndForAChemicalOutsideIt) {
  frame::TextFileWriter empty("unused");
  WriteJuryUnsaturatedPlot(empty, 1);
  EXPECT_EQ(empty.Text().substr(empty.Text().size() - 10), "\r\n\r\nTime: ");
  JuryResultGrid& g = Jury().Grid;
  g.TimeCount = 1;
  g.DepthCount = 1;
  g.Times.assign(2, std::vector<float>(2, 1));  // chemical 1 only: chemical 2 came later
  g.Depths.assign(2, std::vector<double>(2, 1));
  g.Values.assign(2, std::vector<double>(16, 1));
  frame::TextFileWriter file("unused");
  try {
    WriteJuryUnsaturatedPlot(file, 2);
    ADD_FAILURE() << "no error";
  } catch (const frame::RuntimeError& e) {
    EXPECT_EQ(e.number(), frame::ErrSubscript);
  }
}

TEST_F(JuryFiles, MonteCarloPlotByKind) {
  FillStore(Model::Jury, 4, 11, 0);
  for (frame::TermArray& k : Jury().Results) k.ReDim(3, 2);
  for (int t = 1; t <= 3; ++t)
    for (int k = 0; k < 3; ++k) Jury().Results[static_cast<size_t>(k)].At(t, 1) = 10.0 * (k + 1) + t;
  JuryOf(1).InitialConcentrationText = "Monte Carlo            |2:2";
  struct Case {
    int kind;
    const char* type;
    const char* title;
    const char* unit;
    double first;
  };
  for (const Case& c : {Case{1, "Type: Concentrations", "TITLE: Benzene Soil Concentration",
                             "Concentration Unit: mg/cm\u00B3", 5.5},
                        Case{2, "Type: Cumulative Volatilization Flux", "TITLE: Benzene Cumulative Volatilization Flux",
                             "Emission Unit: g", 21},
                        Case{3, "Type: Emissions", "TITLE: Benzene Emission Rate", "Emission Unit: g/yr", 31}}) {
    frame::TextFileWriter file("unused");
    WriteJuryMonteCarloPlot(file, 1, " Benzene ", c.kind);
    const std::string& text = file.Text();
    EXPECT_EQ(text.substr(0, text.find("Jury Unsaturated")),
              std::string("Monte Carlo\r\n") + c.type + "\r\nNumber of Terms:  3 \r\n");
    EXPECT_NE(text.find(std::string(c.title) + "\r\n" + c.unit + "\r\n"), std::string::npos);
    EXPECT_NE(text.find("Length of Exposure Period: 3 yr\r\n"), std::string::npos);
    const charvo1::Charvo1State state = ReadBack(text);
    EXPECT_EQ(state.MonteCarlo.MonteCarloTermCount, 3);
    EXPECT_NE(text.find("\r\n\r\n" + frame::FormatByMagnitude(c.first) + "\r\n"), std::string::npos) << c.kind;
  }
}

TEST_F(JuryFiles, ThibodeauxPlotAndEmissionsViewOfAChemical) {
  Thibodeaux() = ThibodeauxData{};
  Thibodeaux().Records.resize(3);
  ThibodeauxOf(1).ContaminatedAreaText = "1000  ";
  FillStore(Model::T_Wang, 3, 5, 0);
  for (size_t k = 0; k < 3; ++k) {
    Thibodeaux().Results[k].ReDim(2, 2);
    for (int t = 1; t <= 2; ++t) Thibodeaux().Results[k].At(t, 1) = 100.0 * static_cast<double>(k + 1) + t;
  }
  frame::TextFileWriter plot("unused");
  WriteThibodeauxMonteCarloPlot(plot, 1, "Benzene", 3);
  EXPECT_NE(plot.Text().find("Area: 1000 m\u00B2\r\n"), std::string::npos);
  EXPECT_NE(plot.Text().find("TITLE: Average Emission Rate of Benzene at Time (T)\r\nEmission Unit: kg/yr\r\n"),
            std::string::npos);
  EXPECT_EQ(ReadBack(plot.Text()).MonteCarlo.MonteCarloTermCount, 2);
  EXPECT_NE(plot.Text().find("\r\n\r\n" + frame::FormatByMagnitude(301.0) + "\r\n"), std::string::npos);

  frame::TextFileWriter view("unused");
  WriteMonteCarloEmissionsView(view, "T_Wang", 1, "Benzene", {"Exposure\nAverage", "Depletion", "At T"});
  const std::string& text = view.Text();
  EXPECT_EQ(text.substr(0, text.find("Column")),
            "Monte Carlo Emissions\r\n\r\nThibodeaux-Hwang Volatile Emissions Model\r\n\r\n"
            "Chemical Name:  BENZENE\r\n\r\n");
  EXPECT_NE(text.find("Column : 1 \r\n Exposure   Average\r\nColumn : 2 \r\n Depletion\r\n"), std::string::npos);
  const std::string ten(10, ' ');
  EXPECT_NE(text.find("\r\n\r\n" + frame::FormatByMagnitude(101.0) + ten + frame::FormatByMagnitude(201.0) + ten +
                      frame::FormatByMagnitude(301.0) + ten + "\r\n"),
            std::string::npos);
}

TEST_F(JuryFiles, CarryOverKeepsTheChemicalsOwnInputsAndRows) {
  JuryOf(1).PorosityText = ".35";
  JuryOf(1).InitialConcentrationText = "7";
  JuryOf(1).AirDiffusionText = ".5";
  MonteCarloStore& s = Air().Stores[Index(Model::Jury)];
  FillStore(Model::Jury, 3, 2, 0);
  s.Counts = {2, 2};
  s.InputRows.ReDim(2, 2);
  s.StatisticsRows.ReDim(2, 2);
  s.InputRows(1, 1).VariableName = "Soil Porosity ";
  s.InputRows(2, 1).VariableName = "Initial Concentration ";
  s.StatisticsRows(1, 1).VariableName = "Soil Porosity ";
  s.StatisticsRows(2, 1).VariableName = "Diffusion Coefficient in Air";
  s.Samples(1, 2, 1) = 42;
  s.Samples(2, 2, 1) = 43;
  CopyJuryParameters(1, 2);
  EXPECT_EQ(JuryOf(2).PorosityText, ".35");
  EXPECT_EQ(JuryOf(2).InitialConcentrationText, "2");
  EXPECT_EQ(JuryOf(2).AirDiffusionText, ".08");
  EXPECT_EQ(s.InputRows(1, 2).VariableName, "Soil Porosity ");
  EXPECT_EQ(s.InputRows(2, 2).VariableName, "");
  EXPECT_EQ(s.Samples(1, 2, 2), 42);
  EXPECT_NE(s.Samples(2, 2, 2), 43);
}

}  // namespace
}  // namespace air::soil::testing
