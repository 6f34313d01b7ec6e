#include "air/core/datafile.h"

#include "air/core/files.h"
#include "air_test.h"
#include "body_fixture.h"
#include "base/runtime_error.h"
#include "base/textfile.h"

namespace air {
namespace {

using testing::AirTest;
using testing::Bytes;
using testing::Chemical;

class AirDataFile : public AirTest {
 protected:
  void SetUp() override {
    AirTest::SetUp();
    testing::RegisterTestBodies();
  }
  std::string Path(const std::string& name) const { return (data / name).string(); }
};

// Writes the model's file from the state, reads it into an empty program and writes it again.
void RoundTrip(const std::string& key, const std::string& first, const std::string& second) {
  const AirModelName* m = FindModelByKey(key);
  const bool emission = m->kind == ModelKind::Emission;
  (emission ? WriteEmissionFile : WriteConcentrationFile)(first, key);
  const std::vector<ChemicalProperties> written = Air().SelectedChemicals;
  Air().SelectedChemicals.clear();
  Air().ChemicalCount = 0;
  testing::BodyTexts()[Index(m->model)].clear();
  EXPECT_EQ((emission ? ReadEmissionFile : ReadConcentrationFile)(first, platform::ShowMessage), key);
  (emission ? WriteEmissionFile : WriteConcentrationFile)(second, key);
}

TEST_F(AirDataFile, EveryKindWritesReadsAndWritesTheSameBytes) {
  struct Case {
    const char* key;
    bool jury;
    const char* firstLines;
  };
  const Case cases[] = {
      {"Box Model", false, "Version 2.0\r\nBox Model\r\n 2 \r\n"},
      {"Gaussian Model", false, "Version 2.0\r\nGaussian Model\r\n 2 \r\n"},
      {"Indoor Air Model", false, "Version 2.0\r\nIndoor Air Model\r\n 2 \r\n"},
      {"Farmers", false, "Farmers Model\r\n 2 \r\n"},
      {"T_Wang", false, "Thibodeaux - Hwang Model\r\n 2 \r\n"},
      {"Cowherd", false, "Cowherd Model\r\n 2 \r\n"},
      {"Jury", false, "Jury's Model\r\n 2 \r\n"},
      {"Jury", true, "Jury's Unsaturated Model\r\n 2 \r\n"},
      {"LandGem", false, "Landfill Gas Emission Model\r\n 1 \r\n[Begin Model Chemicals]\r\nNonmethane Organic Compound\r\n"},
      {"Volatilization", false, "Volatilization from Water\r\n 2 \r\n"},
  };
  int k = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + (c.jury ? " (groundwater mode)" : ""));
    Air() = AirProgramState{};
    Air().JuryGroundwaterMode = c.jury;
    const Model model = FindModelByKey(c.key)->model;
    if (model == Model::LandGem) {
      ChemicalProperties nmoc;
      SetNmocChemical(nmoc);
      testing::Select({nmoc});
    } else {
      testing::Select({Chemical("1,1,2-Trichloroethane", 0.25), Chemical("Benzene", -3)});
    }
    testing::BodyTexts()[Index(model)] = "body, with a comma";
    const std::vector<ChemicalProperties> chemicals = Air().SelectedChemicals;
    const std::string first = Path("first" + std::to_string(k)), second = Path("second" + std::to_string(++k));
    RoundTrip(c.key, first, second);
    EXPECT_EQ(Bytes(first).substr(0, std::string(c.firstLines).size()), c.firstLines);
    EXPECT_EQ(Bytes(first), Bytes(second));
    EXPECT_EQ(Air().SelectedChemicals, chemicals);
    EXPECT_EQ(testing::BodyTexts()[Index(model)], "body, with a comma");
    EXPECT_EQ(Bytes(first).find("Jury results") != std::string::npos, c.jury);
  }
}

TEST_F(AirDataFile, ChemicalBlockLayout) {
  ChemicalProperties c = Chemical("1,1,2-Trichloroethane");
  c.MolecularWeight = 133.4;
  c.VaporPressure = 0.088;
  c.Solubility = -1;
  c.HenryCoefficient = 1e-20;
  testing::Select({c});
  frame::TextFileWriter w(Path("blocks"));
  WriteChemicalBlocks(w);
  const std::string expected = "[Begin Chemical]\r\n1,1,2-Trichloroethane\r\n 133.4 \r\n .088 \r\n-1 \r\n 1E-20 \r\n";
  EXPECT_EQ(w.Text().substr(0, expected.size()), expected);
  EXPECT_EQ(w.Text().substr(w.Text().size() - 18), "\r\n[End Chemical]\r\n");
}

TEST_F(AirDataFile, OlderTenPropertyBlockKeepsTheLastFiveAndTheNextBlockReadsNormally) {
  ChemicalProperties kept = Chemical("Old", 100);
  testing::Select({kept, Chemical("Next", 200)});
  std::string text = "[Begin Chemical]\nOld layout\n";
  for (int p = 0; p < 10; ++p) text += " " + std::to_string(p + 1) + " \n";
  text += "[End Chemical]\n[Begin Chemical]\nNew layout\n";
  for (int p = 0; p < 15; ++p) text += std::to_string(p + 7) + "\n";
  text += "[End Chemical]\n";
  frame::TextFileReader r = frame::TextFileReader::FromText(text);
  ReadChemicalBlocks(r);
  const ChemicalProperties& old = Air().SelectedChemicals[0];
  EXPECT_EQ(old.ChemicalName, "Old layout");
  EXPECT_EQ(old.Permeability, 9);
  EXPECT_EQ(old.MeasurementTemperature, 10);
  for (int p = 10; p < 15; ++p) EXPECT_EQ(old.Property(p), kept.Property(p));
  EXPECT_EQ(Air().SelectedChemicals[1].ChemicalName, "New layout");
  EXPECT_EQ(Air().SelectedChemicals[1].VaporizationEnthalpy, 21);
}

TEST_F(AirDataFile, MarkersOutOfPlaceAndEarlyEndsAreFormatErrors) {
  const char* texts[] = {
      "1\n[Begin Model Chemical]\nBenzene\n[End Model Chemicals]\n",  // misspelt
      "1\nBenzene\n[End Model Chemicals]\n",                         // missing
      "2\n[Begin Model Chemicals]\nBenzene\n",                       // ends early
  };
  for (const char* text : texts) {
    frame::TextFileReader r = frame::TextFileReader::FromText(text);
    try {
      ReadModelChemicals(r, platform::ShowMessage);
      ADD_FAILURE() << text;
    } catch (const frame::RuntimeError& e) {
      EXPECT_EQ(e.number(), frame::ErrInputPastEnd) << text;
    }
  }
}

// The chemical list and the blocks name the same chemicals one to one, or the file is refused
// before any block replaces a chemical.
TEST_F(AirDataFile, ChemicalListAndBlocksMustAgree) {
  auto block = [](const std::string& name) {
    std::string text = "[Begin Chemical]\n" + name + "\n";
    for (int p = 0; p < 15; ++p) text += std::to_string(p + 1) + "\n";
    return text + "[End Chemical]\n";
  };
  auto list = [](const std::vector<std::string>& names) {
    std::string text = std::to_string(names.size()) + "\n[Begin Model Chemicals]\n";
    for (const std::string& n : names) text += n + "\n";
    return text + "[End Model Chemicals]\n";
  };
  const struct {
    const char* what;
    std::string text;
    bool accepted;
  } cases[] = {
      {"same names", list({"Chem1", "Chem2", "Chem3"}) + block("Chem1") + block("Chem2") + block("Chem3"), true},
      {"case and blanks aside", list({"Chem1", " chem2"}) + block("CHEM1 ") + block("Chem2"), true},
      {"third block names the first", list({"Chem1", "Chem2", "Chem3"}) + block("Chem1") + block("Chem2") + block("Chem1"),
       false},
      {"blocks in another order", list({"Chem1", "Chem2"}) + block("Chem2") + block("Chem1"), false},
      {"a name listed twice", list({"Chem1", "CHEM1 "}) + block("Chem1") + block("Chem1"), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    testing::Select({});
    frame::TextFileReader r = frame::TextFileReader::FromText(c.text);
    try {
      std::vector<std::string> names;
      const int n = ReadModelChemicals(r, platform::ShowMessage, &names);
      Air().ChemicalCount = n;
      Air().SelectedChemicals.resize(static_cast<size_t>(n));
      ReadChemicalBlocks(r, &names);
      EXPECT_TRUE(c.accepted);
    } catch (const frame::RuntimeError& e) {
      EXPECT_FALSE(c.accepted);
      EXPECT_EQ(e.number(), frame::ErrInputPastEnd);
    }
  }
}

TEST_F(AirDataFile, ModelChemicalsAreCheckedAgainstTheSelection) {
  testing::Select({Chemical("Benzene"), Chemical("Toluene")});
  frame::TextFileReader same = frame::TextFileReader::FromText(
      "2\n[Begin Model Chemicals]\n  TOLUENE \nbenzene\n[End Model Chemicals]\n");
  EXPECT_EQ(ReadModelChemicals(same, platform::ShowMessage), 2);
  frame::TextFileReader landfill = frame::TextFileReader::FromText(
      "1\n[Begin Model Chemicals]\nNonmethane Organic Compound\n[End Model Chemicals]\n");
  EXPECT_EQ(ReadModelChemicals(landfill, platform::ShowMessage), 1);
  messages.Answer(platform::vbOK);
  frame::TextFileReader other = frame::TextFileReader::FromText(
      "1\n[Begin Model Chemicals]\nBenzene\n[End Model Chemicals]\n");
  EXPECT_EQ(ReadModelChemicals(other, platform::ShowMessage), 0);
  EXPECT_EQ(Air().ChemicalCount, 2);
  EXPECT_EQ(messages.Last().title, "Chemical Set Do Not Match");
  EXPECT_EQ(messages.Last().prompt,
            "The selected file cannot be opened. \r\rChemicals currently selected: \r   Benzene\r   Toluene\r\r"
            "Chemicals in the selected file:\r   Benzene\r\rPlease select a file with the same set of chemicals. "
            "You can also Close Project from the main menu before trying to open this file or select the same set "
            "of chemicals from the Chemical database. ");
  EXPECT_EQ(messages.Last().Icon(), platform::vbCritical);
}

TEST_F(AirDataFile, EmissionSourceBlockRoundTrip) {
  EmissionSource source{-1, "Monte Carlo     |12:3", 100, 2, "/data/a,b/farm.frm", "T_Wang"};
  frame::TextFileWriter w(Path("source"));
  WriteEmissionSourceSection(w, source);
  EXPECT_EQ(w.Text(),
            "[Begin --- from emission model]\r\n-1 \r\nMonte Carlo     |12:3\r\n 100 \r\n 2 \r\n/data/a,b/farm.frm\r\n"
            "T_Wang\r\n[End --- from emission model]\r\n");
  frame::TextFileReader r = frame::TextFileReader::FromText(w.Text());
  EmissionSource back;
  ReadEmissionSourceSection(r, back);
  EXPECT_EQ(back, source);
}

}  // namespace
}  // namespace air
