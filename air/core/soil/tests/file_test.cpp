// The Farmers and Cowherd bodies inside the air frame's emission data files.
#include "air/core/files.h"
#include "air/core/soil/jury.h"
#include "air/core/soil/soil.h"
#include "air/core/tests/air_test.h"
#include "base/basic.h"
#include "base/textfile.h"
#include "platform/dialogs.h"

#include <algorithm>

namespace air::soil {
namespace {

using air::testing::Bytes;
using air::testing::Chemical;

class SoilFiles : public air::testing::AirTest {
 protected:
  void SetUp() override {
    AirTest::SetUp();
    InstallSoilModelBodies();
    Farmers() = FarmersData{};
    Cowherd() = CowherdData{};
    air::testing::Select({Chemical("Benzene"), Chemical("Toluene")});
    ASSERT_TRUE(DimensionModelArrays("Farmers", 2));
    ASSERT_TRUE(DimensionModelArrays("Cowherd", 2));
    for (int n = 1; n <= 2; ++n) {
      FarmersOf(n) = FarmersRecord{n == 1 ? "Benzene" : "Toluene", "1000", "1E-07", ".5", "1", "1.5", "100", ".1",
                                   ".4", ".1", " 12.5", "", "293"};
      CowherdOf(n) = CowherdRecord{n == 1 ? "Benzene" : "Toluene", "100", "10", "10", "5", "0", "50", "1", ""};
    }
  }
  std::string Path(const std::string& name) const { return (data / name).string(); }
};

TEST_F(SoilFiles, WriteReadWriteIsByteIdentical) {
  for (const char* key : {"Farmers", "Cowherd"}) {
    const std::string path = Path(std::string(key) + ".dat");
    WriteEmissionFile(path, key);
    const std::string first = Bytes(path);
    if (std::string(key) == "Farmers")
      Farmers().Records.assign(3, FarmersRecord{});
    else
      Cowherd().Records.assign(3, CowherdRecord{});
    EXPECT_EQ(ReadEmissionFile(path, platform::ShowMessage), key);
    WriteEmissionFile(path, key);
    EXPECT_EQ(Bytes(path), first) << key;
  }
  EXPECT_EQ(FarmersOf(2).EmissionText, "12.5");
  EXPECT_EQ(CowherdOf(2).ThresholdWindSpeedText, "5");
}

TEST_F(SoilFiles, JuryBodyKeepsAllChemicalsOnOneLineAndRoundTrips) {
  ASSERT_TRUE(DimensionModelArrays("Jury", 2));
  for (int n = 1; n <= 2; ++n) {
    JuryRecord& r = JuryOf(n);
    r.ChemicalNameText = n == 1 ? "Benzene" : "Toluene";
    r.InfiltrationRateText = "0";
    r.EmissionRateText = " 1.5";
    r.KocText = "59";
  }
  const std::string path = Path("site.jry");
  WriteEmissionFile(path, "Jury");
  const std::string first = Bytes(path);
  const size_t body = first.find("False\r\n");
  ASSERT_NE(body, std::string::npos);
  const std::string line = first.substr(body + 7, first.find("\r\n", body + 7) - body - 7);
  EXPECT_EQ(std::count(line.begin(), line.end(), ','), 42);
  EXPECT_EQ(line.substr(0, 24), "1.5,,,Benzene,0,,,,,,,,,");

  Jury().Records.assign(3, JuryRecord{});
  EXPECT_EQ(ReadEmissionFile(path, platform::ShowMessage), "Jury");
  EXPECT_EQ(JuryOf(2).ChemicalNameText, "Toluene");
  EXPECT_EQ(JuryOf(2).KocText, "");  // Koc comes from the database, not the body
  WriteEmissionFile(path, "Jury");
  EXPECT_EQ(Bytes(path), first);

  // The Monte Carlo section of the first chemical continues its line; its result values follow.
  MonteCarloStore& s = Air().Stores[Index(Model::Jury)];
  s.Iterations = 2;
  for (frame::TermArray& kind : Jury().Results) kind.ReDim(1, 2);
  Jury().Results[2].At(1, 1) = -0.25;
  JuryOf(1).EmissionRateText = "Monte Carlo";
  WriteEmissionFile(path, "Jury");
  const std::string second = Bytes(path);
  EXPECT_NE(second.find(",Benzene,0,,,,,,,,,,,,,,,,,[Begin Monte Carlo Data]\r\n 0 \r\n"), std::string::npos);
  EXPECT_NE(second.find("[End MonteCarlo Data]\r\n[Begin Monte Carlo Result Values : 1 ]\r\n 0  0 -.25 \r\n"
                        "1.5,,,Toluene,"),
            std::string::npos);

  // The body alone reads back with the store's iteration count.
  frame::TextFileWriter bodyOnly("unused");
  WriteJurySection(bodyOnly);
  Jury().Results = {};
  auto in = frame::TextFileReader::FromText(bodyOnly.Text());
  ReadJurySection(in);
  EXPECT_EQ(Jury().Results[2].At(1, 1), -0.25);
  EXPECT_EQ(JuryOf(1).EmissionRateText, "Monte Carlo");
}

TEST_F(SoilFiles, AFailedReadKeepsTheModel) {
  WriteEmissionFile(Path("good.frm"), "Farmers");
  dialogs.ChooseFile(Path("good.frm"));
  ASSERT_TRUE(OpenModelDataFile("Farmers", platform::ShowMessage, platform::ChooseFile));

  FarmersOf(1).PorosityText = ".3";
  WriteEmissionFile(Path("cut.frm"), "Farmers");
  std::string whole = Bytes(Path("cut.frm"));
  whole.replace(whole.find(",.3,"), 4, ",");  // one field short
  air::testing::Touch(Path("cut.frm"), whole);
  FarmersOf(1).PorosityText = ".4";
  const std::vector<FarmersRecord> before = Farmers().Records;

  dialogs.ChooseFile(Path("cut.frm"));
  messages.Answer(platform::vbOK);
  EXPECT_FALSE(OpenModelDataFile("Farmers", platform::ShowMessage, platform::ChooseFile));
  EXPECT_EQ(Farmers().Records, before);
  EXPECT_EQ(Air().ModelFileName[Index(Model::Farmers)], Path("good.frm"));
}

}  // namespace
}  // namespace air::soil
