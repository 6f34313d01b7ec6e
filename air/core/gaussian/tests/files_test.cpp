#include <string>
#include <vector>

#include "air/core/airstate.h"
#include "air/core/boxgas/landgem.h"
#include "air/core/gaussian/files.h"
#include "air/core/gaussian/form.h"
#include "air/core/gaussian/tests/gaussian_fixture.h"
#include "air/core/tests/memory_limit.h"
#include "air/core/registry.h"
#include "air/core/soil/jury.h"
#include "base/basic.h"
#include "frame/montecarlo_workingset.h"
#include "base/runtime_error.h"
#include "frame/state.h"
#include "base/textfile.h"
#include "platform/testing/scripted.h"

namespace air::gaussian::testing {
namespace {

class GaussianFilesTest : public GaussianTest {
 protected:
  void SetUp() override {
    GaussianTest::SetUp();
    Air() = AirProgramState{};
    frame::MonteCarlo() = frame::MonteCarloWorkingSet{};
    Air().SelectedChemicals.resize(2);
    Air().SelectedChemicals[0].ChemicalName = "Benzene";
    Air().SelectedChemicals[1].ChemicalName = "Toluene";
    Air().ChemicalCount = 2;
    ClearModelBodies();
    InstallGaussianModel();
  }
  void TearDown() override {
    ClearModelBodies();
    Air() = AirProgramState{};
  }

  // Chemical 1 computed on a 2 x 1 x 1 grid, chemical 2 a Monte Carlo chemical of 3 terms whose
  // emission came from an emission model.
  void FillModel() {
    Gaussian().UseSameParameters = true;
    GaussianRecord& a = R(1);
    a.SourceType = kPuffSource;
    a.XMin = 100, a.XMax = 200, a.XInterval = 100, a.YMin = -2.5f, a.TMin = 1.25f;
    a.InsolationCaption = "Mo&derate";
    a.EmissionRate = "12.5";
    a.WindSpeed = "3", a.SigmaTheta = "", a.SigmaPhi = "";
    a.TurbulenceMode = 200, a.StabilityClass = 23, a.Location = 100;
    a.GasTemperature = "400", a.StackHeight = "20", a.ExitVelocity = "5", a.StackDiameter = "1.5";
    a.AirTemperature = "293", a.AirTemperatureGradient = ".01", a.MixingHeight = "800", a.EmissionPeriod = "30";
    a.EffectiveHeight = 31.25, a.FinalRiseDistance = "120", a.EffectiveHeightWind = "4.5", a.AveragingTime = "30";
    a.DecayRate = "0";
    a.XCount = 2, a.YCount = 1, a.ZCount = 1, a.TimeCount = 1;
    GaussianRecord& b = R(2);
    b.SourceType = kFiniteLineSource;
    b.EmissionRate = "Monte Carlo";
    b.Source = {-1, "Monte Carlo", 4, 1, "c:\\site.frm", "Farmers"};
    b.WindSpeed = "Monte Carlo            | 2:1";
    b.ReleaseHeight = "2", b.LineAngle = "90", b.LineLength = "50", b.LineCenter = "0", b.DecayRate = "1E-05";
    b.AveragingTime = "60";
    Gaussian().GaussianResults.ReDim(2, 1, 1, 1, 2);
    Gaussian().GaussianResults.At(1, 1, 1, 1, 1) = 0.25;
    Gaussian().GaussianResults.At(2, 1, 1, 1, 1) = 1.5e-7;
    Gaussian().GaussianTermResults.ReDim(3, 2);
    Gaussian().GaussianTermEmissions.ReDim(3, 2);
    for (int k = 1; k <= 3; ++k) {
      Gaussian().GaussianTermResults.At(k, 2) = k * 0.5;
      Gaussian().GaussianTermEmissions.At(k, 2) = k * 10.0;
    }
    Gaussian().ResultsComplete = {0, 1, 1};  // both calculated
    MonteCarloStore& store = Air().Stores[Index(Model::Gaussian)];
    store.Iterations = 4;
  }

  std::string Written() {
    frame::TextFileWriter file("unused");
    WriteGaussianSection(file);
    return file.Text();
  }
};

TEST_F(GaussianFilesTest, BodyReadsBackWhatItWroteAndWritesTheSameBytesAgain) {
  FillModel();
  const std::string first = Written();
  const GaussianModelData written = Gaussian();
  Gaussian() = GaussianModelData{};
  Gaussian().GaussianRecords.resize(3);
  frame::TextFileReader in = frame::TextFileReader::FromText(first);
  ReadGaussianSection(in);
  EXPECT_TRUE(in.AtEnd());
  EXPECT_TRUE(Gaussian().UseSameParameters);
  const GaussianRecord& a = R(1);
  EXPECT_EQ(a.SourceType, kPuffSource);
  EXPECT_FLOAT_EQ(a.YMin, -2.5f);
  EXPECT_EQ(a.InsolationCaption, "Mo&derate");
  EXPECT_EQ(a.StabilityClass, 23);
  EXPECT_EQ(a.EmissionPeriod, "30");
  EXPECT_DOUBLE_EQ(a.EffectiveHeight, 31.25);
  EXPECT_EQ(a.AveragingTime, "30");
  EXPECT_DOUBLE_EQ(Gaussian().GaussianResults.At(2, 1, 1, 1, 1), 1.5e-7);
  EXPECT_EQ(R(2).WindSpeed, written.GaussianRecords[2].WindSpeed);
  EXPECT_TRUE(R(2).Source == written.GaussianRecords[2].Source);
  EXPECT_DOUBLE_EQ(Gaussian().GaussianTermResults.At(3, 2), 1.5);
  EXPECT_DOUBLE_EQ(Gaussian().GaussianTermEmissions.At(2, 2), 20.0);
  EXPECT_EQ(Written(), first);
}

TEST_F(GaussianFilesTest, BodyLayoutOfMarkersAndResultSections) {
  FillModel();
  R(2).XCount = 5;  // the grid maximum is taken over every chemical
  const std::string text = Written();
  EXPECT_EQ(text.rfind("True\r\n 0 \r\n 0 \r\n 4 \r\n 5 \r\n 1 \r\n 1 \r\n 1 \r\n[Begin Chemical  1 ]\r\n", 0), 0u);
  EXPECT_NE(text.find("\r\n 100 , 200 , 100 \r\n"), std::string::npos);
  EXPECT_NE(text.find("[Begin Gauss Calculation Output : 1 ]\r\n 1 \r\n 2 \r\n 1 \r\n 1 \r\n .25 \r\n"), std::string::npos);
  EXPECT_NE(text.find("[Begin Monte Carlo Result Values : 2 ]\r\n .5 \r\n 1 \r\n 1.5 \r\n[End Chemical  2 ]"),
            std::string::npos);
  EXPECT_NE(text.find("Ht: 31.25\r\nXf: 120\r\nU: 4.5\r\nAverage Time: 30\r\n0\r\n"), std::string::npos);
  EXPECT_NE(text.find("[Begin Emission values from Emission model]\r\n 10 \r\n 20 \r\n 30 \r\n[End"), std::string::npos);
}

TEST_F(GaussianFilesTest, OlderInputSectionsAndPuffPeriodAreCompleted) {
  FillModel();
  R(1).EmissionPeriod = "";
  std::string text = Written();
  // Files written before the plume lines existed end the inputs with the decay rate.
  const std::size_t ht = text.find("Ht: 31.25");
  text.erase(ht, text.find("\r\n0\r\n", ht) + 2 - ht);
  Gaussian().GaussianRecords.assign(3, GaussianRecord{});
  frame::TextFileReader in = frame::TextFileReader::FromText(text);
  ReadGaussianSection(in);
  EXPECT_EQ(R(1).EmissionPeriod, "1");
  EXPECT_DOUBLE_EQ(R(1).EffectiveHeight, 0);
  EXPECT_EQ(R(1).FinalRiseDistance, "0");
  EXPECT_EQ(R(1).EffectiveHeightWind, "0");
  EXPECT_EQ(R(1).AveragingTime, "60");
  EXPECT_EQ(R(1).DecayRate, "0");
}

TEST_F(GaussianFilesTest, MisplacedMarkerFailsAndTheSnapshotPutsTheModelBack) {
  FillModel();
  std::string text = Written();
  const std::string second = "[Begin Chemical  2 ]";
  text.replace(text.find(second), second.size(), "[Begin Chemical  3 ]");
  const auto restore = BodyOf(Model::Gaussian).Snapshot();
  const GaussianModelData before = Gaussian();
  Gaussian().GaussianRecords.assign(3, GaussianRecord{});
  frame::TextFileReader in = frame::TextFileReader::FromText(text);
  try {
    ReadGaussianSection(in);
    FAIL() << "no error";
  } catch (const frame::RuntimeError& e) {
    EXPECT_EQ(e.number(), frame::ErrInputPastEnd);
  }
  restore();
  EXPECT_EQ(Gaussian().GaussianRecords[2].WindSpeed, before.GaussianRecords[2].WindSpeed);
  EXPECT_DOUBLE_EQ(Gaussian().GaussianResults.At(1, 1, 1, 1, 1), 0.25);
}

TEST_F(GaussianFilesTest, GridPlotNormalisesByTheLargestValueAndDescribesTheSource) {
  FillModel();
  GaussianRecord& a = R(1);
  a.SourceType = kPointSource;
  frame::TextFileWriter file("unused");
  ASSERT_TRUE(WriteGaussianResults(1, file, platform::ShowMessage));
  const std::string text = file.Text();
  EXPECT_EQ(text.rfind("Gaussian Air Model\r\nNum of X terms:  2 \r\nNum of Y terms:  1 \r\n", 0), 0u);
  EXPECT_NE(text.find("Gaussian Model-Continuous Point Source\r\nEmission Value: 12.5\r\nWind Velocity: 3 m/s\r\n"
                      "Wind Turbulance: Estimated\r\nPasquill - Gifford Stability Class:  23 \r\n"
                      "Stack Exit Velocity: "),
            std::string::npos);
  EXPECT_NE(text.find("First-order decay rate: 0 1/s \r\nData File Name: Input Data Not Saved\r\n\r\nTime is "),
            std::string::npos);
  EXPECT_NE(text.find("Z Coordinate =>, 0\r\n"), std::string::npos);
  EXPECT_NE(text.find("100, -2.5, 1\r\n"), std::string::npos);
}

TEST_F(GaussianFilesTest, GridPlotRefusesAnAllZeroField) {
  FillModel();
  Gaussian().GaussianResults.ReDim(2, 1, 1, 1, 2);
  platform::testing::ScriptedMessages messages;
  messages.Answer(platform::vbOK);
  frame::TextFileWriter file("unused");
  EXPECT_FALSE(WriteGaussianPlot(1, file, platform::ShowMessage));
  EXPECT_TRUE(file.Text().empty());
  EXPECT_EQ(messages.Last().title, "Error Information");
}

TEST_F(GaussianFilesTest, MonteCarloPlotOfAModelEmission) {
  FillModel();
  Air().ModelFileName[Index(Model::Gaussian)] = "/data/site.gas";
  frame::TextFileWriter file("unused");
  ASSERT_TRUE(WriteGaussianResults(2, file, platform::ShowMessage));
  const std::string text = file.Text();
  EXPECT_EQ(text.rfind("Monte Carlo\r\nType: Concentrations\r\nNumber of Terms:  3\r\n"
                       "Gaussian Concentration Model-Finite Line Source\r\nChemical Name: ",
                       0),
            0u);
  EXPECT_NE(text.find("Length of Line Source: 50 m\r\nCenter of Line Source: 0 m\r\nFirst-order decay rate: 1E-05 1/s \r\n"
                      "Emissions File Name: c:\\site.frm\r\nConcentration Unit: mg/m3\r\n"
                      "Data File Name: /data/site.gas\r\n\r\n"),
            std::string::npos);
  EXPECT_EQ(text.find("Stack Exit"), std::string::npos);
}

TEST_F(GaussianFilesTest, HandOffCopiesTheTermsOfASampledEmissionModel) {
  FillModel();
  soil::Jury().Records.resize(3);
  soil::Jury().Records[2].EmissionRateText = "Monte Carlo";
  soil::Jury().Results[2].ReDim(3, 2);
  soil::Jury().Results[2].At(3, 2) = 2500;
  Air().Stores[Index(Model::Jury)].Iterations = 4;
  R(2).Source = {-1, "Monte Carlo", 4, 3, "", "Jury"};
  Gaussian().GaussianTermEmissions.At(1, 1) = 7;  // same term bound: other chemicals keep theirs
  EXPECT_EQ(SetEmissionFromModel(2), 4);
  EXPECT_DOUBLE_EQ(Gaussian().GaussianTermEmissions.At(3, 2), 2.5);
  EXPECT_DOUBLE_EQ(Gaussian().GaussianTermEmissions.At(1, 1), 7);

  soil::Jury().Records[2].EmissionRateText = "2500";
  EXPECT_EQ(SetEmissionFromModel(2), 0);
  R(2).Source.EmissionModel = "jury";
  soil::Jury().Records[2].EmissionRateText = "Monte Carlo";
  EXPECT_EQ(SetEmissionFromModel(2), 0);
}

}  // namespace
}  // namespace air::gaussian::testing

namespace air::gaussian::testing {
namespace {

// Damaged bodies with vast counts in a few hundred bytes: refused with "input past end" (62) or
// overflow (6) before anything is sized by them, the model put back, all within 100 MB.
TEST_F(GaussianFilesTest, DamagedCountsAreRefusedWithoutSizingByThem) {
  FillModel();
  const std::vector<std::string> good = frame::TextFileReader::FromText(Written()).Lines();
  auto joined = [](const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& l : lines) text += l + "\r\n";
    return text;
  };
  auto edited = [&](std::size_t from, std::initializer_list<const char*> lines) {
    std::vector<std::string> l = good;
    std::size_t k = from;
    for (const char* t : lines) l[k++] = t;
    return joined(l);
  };
  std::size_t grid = 0;
  while (good[grid] != "[Begin Gauss Calculation Output : 1 ]") ++grid;
  struct Case {
    const char* what;
    std::string text;
    int error;
  } cases[] = {
      {"seven lines, grid maxima 700", "False\r\n 0 \r\n 0 \r\n 1 \r\n 700 \r\n 700 \r\n 700 \r\n", frame::ErrInputPastEnd},
      {"a chemical's grid of 700 x 700 x 700", edited(grid + 1, {" 1 ", " 700 ", " 700 ", " 700 "}), frame::ErrInputPastEnd},
      {"two billion terms", edited(1, {" 2 ", " 2 ", " 2000000000 "}), frame::ErrInputPastEnd},
      {"32767 sampled variables", edited(1, {" 32767 ", " 32767 ", " 4 "}), frame::ErrInputPastEnd},
      {"a count beyond 16 bits", edited(1, {" 1E9 "}), frame::ErrOverflow},
  };
  for (const Case& c : cases) {
    const air::testing::LimitedRun run = air::testing::RunUnderMemoryLimit([&] {
      // What File > Open puts back after a failed read: the body and the model stores.
      const auto restore = BodyOf(Model::Gaussian).Snapshot();
      const auto stores = Air().Stores;
      frame::TextFileReader in = frame::TextFileReader::FromText(c.text);
      int code = 1;
      try {
        ReadGaussianSection(in);
      } catch (const frame::RuntimeError& e) {
        code = e.number() == c.error ? 0 : 2;
      }
      restore();
      Air().Stores = stores;
      if (code == 0 && Written() != joined(good)) code = 3;  // the model is not what it was
      return code;
    });
    EXPECT_EQ(run.exitCode, 0) << c.what << " (1: read, 2: other error, 3: model changed, 99: out of memory)";
    EXPECT_GE(run.grownKiB, 0) << c.what;
    EXPECT_LT(run.grownKiB, 100 * 1024) << c.what;
  }
}

}  // namespace
}  // namespace air::gaussian::testing
