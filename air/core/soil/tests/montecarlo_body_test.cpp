// The Monte Carlo set inside the four soil bodies: written before each Monte Carlo chemical's result
// values, read back into the model's store through the installed transfers.
#include <functional>
#include <string>

#include "air/core/files.h"
#include "air/core/montecarlo/montecarlo.h"
#include "air/core/registry.h"
#include "air/core/soil/jury.h"
#include "air/core/soil/soil.h"
#include "air/core/tests/air_test.h"
#include "base/textfile.h"
#include "platform/dialogs.h"

namespace air::soil {
namespace {

using air::testing::Bytes;
using air::testing::Chemical;

constexpr const char* kMarker = "Monte Carlo            |.4:1";

// Chemical 2 holds Monte Carlo results, 1 and 3 regular ones.
struct Case {
  const char* key;
  const char* file;
  Model model;
  const char* beforeSection;  // what ends the chemical's texts in front of the section
  std::function<void()> fill;
  std::function<void()> clear;
};

void SetResults(std::array<frame::TermArray, 3>& kinds) {
  for (size_t k = 0; k < 3; ++k) {
    kinds[k].ReDim(2, 3);
    kinds[k].At(1, 2) = -0.25 * static_cast<double>(k + 1);
    kinds[k].At(2, 2) = 1.5 + static_cast<double>(k);
  }
}

const Case kCases[] = {
    {"Farmers", "site.frm", Model::Farmers, "\r\n",
     [] {
       for (int n = 1; n <= 3; ++n)
         FarmersOf(n) = FarmersRecord{"Chem" + std::to_string(n), "1000", "1E-07", ".5", "1", "1.5", "100",
                                      ".1", ".4", n == 2 ? kMarker : ".4", n == 2 ? "Monte Carlo" : " 12.5", "",
                                      "293"};
       Farmers().Results.ReDim(2, 3);
       Farmers().Results.At(1, 2) = -0.25;
       Farmers().Results.At(2, 2) = 1.5;
     },
     [] {
       Farmers().Records.assign(4, FarmersRecord{});
       Farmers().Results = frame::TermArray{};
     }},
    {"Cowherd", "site.cwh", Model::Cowherd, "\r\n",
     [] {
       for (int n = 1; n <= 3; ++n)
         CowherdOf(n) = CowherdRecord{"Chem" + std::to_string(n), "100", "10", "10", "5", n == 2 ? kMarker : "0",
                                      "50", "1", n == 2 ? "Monte Carlo" : " 7.5"};
       Cowherd().Results.ReDim(2, 3);
       Cowherd().Results.At(1, 2) = -0.25;
       Cowherd().Results.At(2, 2) = 1.5;
     },
     [] {
       Cowherd().Records.assign(4, CowherdRecord{});
       Cowherd().Results = frame::TermArray{};
     }},
    {"T_Wang", "site.tbx", Model::T_Wang, "\r\n",
     [] {
       for (int n = 1; n <= 3; ++n) {
         ThibodeauxRecord& r = ThibodeauxOf(n);
         r = ThibodeauxRecord{};
         r.ChemicalNameText = "Chem" + std::to_string(n);
         r.ContaminatedAreaText = "1000";
         r.PorosityText = n == 2 ? kMarker : ".4";
         r.AirTemperatureText = "293";
         r.ExposureAverageResult = r.DepletionAverageResult = r.RateAtTimeResult = n == 2 ? "Monte Carlo" : "2.5";
       }
       SetResults(Thibodeaux().Results);
     },
     [] {
       Thibodeaux().Records.assign(4, ThibodeauxRecord{});
       Thibodeaux().Results = {};
     }},
    {"Jury", "site.jry", Model::Jury, ",",
     [] {
       for (int n = 1; n <= 3; ++n) {
         JuryRecord& r = JuryOf(n);
         r = JuryRecord{};
         r.ChemicalNameText = "Chem" + std::to_string(n);
         r.InfiltrationRateText = "0";
         r.PorosityText = n == 2 ? kMarker : ".4";
         r.EmissionRateText = r.CumulativeFluxText = r.SoilConcentrationText = n == 2 ? "Monte Carlo" : "2.5";
       }
       SetResults(Jury().Results);
     },
     [] {
       Jury().Records.assign(4, JuryRecord{});
       Jury().Results = {};
     }},
};

class SoilMonteCarloBodies : public air::testing::AirTest {
 protected:
  void SetUp() override {
    AirTest::SetUp();
    InstallSoilModelBodies();
    InstallAirMonteCarloSupport();
    Reset();
    air::testing::Select({Chemical("Chem1"), Chemical("Chem2"), Chemical("Chem3")});
    for (const Case& c : kCases) ASSERT_TRUE(DimensionModelArrays(c.key, 3));
  }
  void TearDown() override {
    for (Model m : kAllModels) SetMonteCarloTransfer(m, {});
    Reset();
    AirTest::TearDown();
  }
  static void Reset() {
    Farmers() = FarmersData{};
    Cowherd() = CowherdData{};
    Thibodeaux() = ThibodeauxData{};
    Jury() = JuryData{};
    SetSoilEmissionWindowState({});
  }
  std::string Path(const std::string& name) const { return (data / name).string(); }

  // Two variables of every chemical, two draws each: sample(r, t, c) = base + r + t / 4 + c.
  static void FillStore(Model model, double base) {
    MonteCarloStore& s = Air().Stores[Index(model)];
    s = MonteCarloStore{};
    s.Counts = {2, 2};
    s.Iterations = 3;
    s.InputRows.ReDim(2, 3);
    s.StatisticsRows.ReDim(2, 3);
    s.Samples.ReDim(2, 2, 3);
    const char* names[] = {"", "Soil Porosity", "Water Content"};
    for (int c = 1; c <= 3; ++c)
      for (int r = 1; r <= 2; ++r) {
        s.InputRows(r, c) = frame::MonteCarloInput{names[r], ".4", ".3", ".5", ".01", "2", "Normal", true};
        s.StatisticsRows(r, c) = frame::MonteCarloStatistics{names[r], ".41", ".3", ".5", ".4", ".39", ".05", true,
                                                             "Mean"};
        for (int t = 1; t <= 2; ++t) s.Samples(r, t, c) = base + r + t / 4.0 + c;
      }
  }

  static void ExpectStore(const MonteCarloStore& got, const MonteCarloStore& want, const char* key) {
    ASSERT_EQ(got.Counts, want.Counts) << key;
    ASSERT_EQ(got.Iterations, want.Iterations) << key;
    for (int c = 1; c <= 3; ++c)
      for (int r = 1; r <= want.Counts[0]; ++r) {
        EXPECT_EQ(got.InputRows(r, c), want.InputRows(r, c)) << key << r << c;
        EXPECT_EQ(got.StatisticsRows(r, c), want.StatisticsRows(r, c)) << key << r << c;
        for (int t = 1; t < want.Iterations; ++t) EXPECT_EQ(got.Samples(r, t, c), want.Samples(r, t, c)) << key;
      }
  }
};

TEST_F(SoilMonteCarloBodies, SectionBeforeTheResultValuesRoundTrips) {
  for (const Case& c : kCases) {
    c.fill();
    FillStore(c.model, 0);
    const MonteCarloStore written = Air().Stores[Index(c.model)];
    const std::string path = Path(c.file);
    WriteEmissionFile(path, c.key);
    const std::string first = Bytes(path);
    const size_t section = first.find("[Begin Monte Carlo Data]");
    ASSERT_NE(section, std::string::npos) << c.key;
    EXPECT_EQ(first.find("[Begin Monte Carlo Data]", section + 1), std::string::npos) << c.key;  // chemical 2 only
    const std::string before = c.beforeSection;
    EXPECT_EQ(first.substr(section - before.size(), before.size()), before) << c.key;
    EXPECT_NE(first.find("[End MonteCarlo Data]\r\n[Begin Monte Carlo Result Values : 2 ]\r\n", section),
              std::string::npos)
        << c.key;

    c.clear();
    Air().Stores[Index(c.model)] = MonteCarloStore{};
    frame::MonteCarlo() = frame::MonteCarloWorkingSet{};
    EXPECT_EQ(ReadEmissionFile(path, platform::ShowMessage), c.key);
    ExpectStore(Air().Stores[Index(c.model)], written, c.key);
    WriteEmissionFile(path, c.key);
    EXPECT_EQ(Bytes(path), first) << c.key;
  }
  EXPECT_EQ(FarmersOf(2).AirDiffusionText, kMarker);
  EXPECT_EQ(Farmers().Results.At(1, 2), -0.25);
  EXPECT_EQ(Cowherd().Results.At(2, 2), 1.5);
  EXPECT_EQ(Thibodeaux().Results[2].At(1, 2), -0.75);
  EXPECT_EQ(Jury().Results[1].At(2, 2), 2.5);
  EXPECT_EQ(JuryOf(3).ChemicalNameText, "Chem3");
}

TEST_F(SoilMonteCarloBodies, JurySectionAndChemicalBlocksContinueTheTextLine) {
  kCases[3].fill();  // Jury
  FillStore(Model::Jury, 0);
  const std::string path = Path("site.jry");
  WriteEmissionFile(path, "Jury");
  const std::string text = Bytes(path);
  EXPECT_NE(text.find(std::string("Monte Carlo,Monte Carlo,Monte Carlo,Chem2,0,,,,") + kMarker +
                      ",,,,,,,,,,,,,[Begin Monte Carlo Data]\r\n 2 \r\n"),
            std::string::npos);
  EXPECT_NE(text.find("[Begin Monte Carlo Result Values : 2 ]\r\n-.25 -.5 -.75 \r\n 1.5  2.5  3.5 \r\n2.5,2.5,2.5,Chem3,"),
            std::string::npos);
  EXPECT_NE(text.find("2.5,2.5,2.5,Chem3,0,,,,.4,,,,,,,,,,,,,[Begin Chemical]\r\nChem1\r\n"), std::string::npos);
}

TEST_F(SoilMonteCarloBodies, WrongResultMarkerKeepsTheModel) {
  for (const Case& c : kCases) {
    // The refused file carries another store, so a read that went past the section changed it.
    c.fill();
    FillStore(c.model, 100);
    const std::string bad = Path(std::string("bad_") + c.file);
    WriteEmissionFile(bad, c.key);
    std::string text = Bytes(bad);
    const std::string marker = "[Begin Monte Carlo Result Values : 2 ]";
    text.replace(text.find(marker), marker.size(), "[Begin Monte Carlo Result Values : 3 ]");
    air::testing::Touch(bad, text);

    FillStore(c.model, 0);
    const std::string good = Path(c.file);
    WriteEmissionFile(good, c.key);
    dialogs.ChooseFile(good);
    ASSERT_TRUE(OpenModelDataFile(c.key, platform::ShowMessage, platform::ChooseFile)) << c.key;
    const std::string before = Bytes(good);
    const MonteCarloStore store = Air().Stores[Index(c.model)];

    dialogs.ChooseFile(bad);
    messages.Answer(platform::vbOK);
    EXPECT_FALSE(OpenModelDataFile(c.key, platform::ShowMessage, platform::ChooseFile)) << c.key;
    EXPECT_EQ(messages.Last().title, "Improper File Name") << c.key;  // error 62
    ExpectStore(Air().Stores[Index(c.model)], store, c.key);
    const std::string check = Path("check.dat");
    WriteEmissionFile(check, c.key);
    EXPECT_EQ(Bytes(check), before) << c.key;
    EXPECT_EQ(Air().ModelFileName[Index(c.model)], good) << c.key;
  }
}

}  // namespace
}  // namespace air::soil
