// The window's input checks, the display of a record and the printed report's lines.
#include "air/core/indoor/inputs.h"

#include <algorithm>
#include <functional>

#include "air/core/tests/air_test.h"
#include "base/basic.h"
#include "base/text_utilities.h"

namespace air::indoor {
namespace {

const std::string kCr2 = "\r\r";
const std::string kTypeIn = "Please type in all input data before choosing this option.";

class IndoorInputsTest : public air::testing::AirTest {
 protected:
  void SetUp() override {
    AirTest::SetUp();
    Indoor() = IndoorModelData{};
    BuildSoilTextureTable();
    ChemicalProperties a = air::testing::Chemical("Benzene"), b = air::testing::Chemical("Toluene", 5);
    air::testing::Select({a, b});
    IndoorRecords().resize(3);
  }
  void TearDown() override {
    Indoor() = IndoorModelData{};
    AirTest::TearDown();
  }
  // A soil source with cracks that passes every check.
  static IndoorInputValues Valid() {
    IndoorInputValues v;
    v.ChemicalCaption = "Benzene";
    v.Boxes = {"0.001", "293", "1", "40", "1.8e-4", "83", "37", "0.4", "", "1", "0.005", "500", "10", "4000", "15",
               "1000", "1000", "244", "0.25", "9e8", "50", "300", "1e6", "293"};
    v.SoilLayerRows = {{}, {"1", "Sand", "0.375", "0.054", "1.66", "9.9e-8", "0.002", "300"}};
    v.WallLayerRows = {{}, {"1", ".3", ".05", "2", "15"}};
    v.MixtureConcentrations = {"", "10", "20"};
    v.CapillaryTextureName = "Loam";
    return v;
  }
  // The checks show nothing; the refusal is shown here as the window shows it.
  IndoorValidation Run(const IndoorInputValues& v, int answers = 1) {
    const size_t shown = messages.Boxes().size();
    const IndoorValidation r = ValidateIndoorValues(v);
    EXPECT_EQ(messages.Boxes().size(), shown);
    for (int i = 0; i < answers; ++i) messages.Answer(platform::vbOK);
    if (r.refusal) platform::MsgBox(r.refusal->prompt, r.refusal->style, r.refusal->title);
    return r;
  }
};

TEST_F(IndoorInputsTest, BoxChecksRefuseWithOneMessageEach) {
  struct Case {
    std::string text;
    std::string message;  // empty: passes
  };
  const std::vector<Case> cases = {
      {"  ", "Missing input data! " + kCr2 + kTypeIn},
      {"1x", "Error input data! " + kCr2 + kTypeIn},
      {"-2", "Less than zero input data! " + kCr2 + kTypeIn},
      {"0", "Zero input data! " + kCr2 +
                "Zero input data will result in a singularity in the anayltical calculations. Please give appropriate "
                "values."},
      {"Monte Carlo          |-1:3", ""},
      {"Monte Carlo          |:3", ""},
      {" 2.5 ", ""},
  };
  for (const Case& c : cases) {
    const std::optional<frame::InputRefusal> refusal = InputBoxRefusal(c.text);
    ASSERT_EQ(refusal.has_value(), !c.message.empty()) << c.text;
    if (c.message.empty()) continue;
    EXPECT_EQ(refusal->prompt, c.message);
    EXPECT_EQ(refusal->title, "Input Data Error");
    EXPECT_EQ(refusal->style, platform::vbExclamation);
  }
  EXPECT_TRUE(messages.Boxes().empty());
}

TEST_F(IndoorInputsTest, PositiveInputMessages) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"", "Input data is empty!"},
      {"a", "Input data is not a numeric integer! "},
      {"0", "Input data is equal to zero! "},
      {"-1", "Input data is less than zero! "},
  };
  for (const auto& [text, message] : cases) {
    const std::optional<frame::InputRefusal> refusal = PositiveInputRefusal(text);
    ASSERT_TRUE(refusal) << text;
    EXPECT_EQ(refusal->prompt, message);
  }
  EXPECT_FALSE(PositiveInputRefusal("monte carlo |0:1"));
  EXPECT_FALSE(PositiveInputRefusal("3"));
  EXPECT_TRUE(messages.Boxes().empty());
}

// Which input the validation stops at, by the options and the bad input.
TEST_F(IndoorInputsTest, ValidationStopsAtTheFirstBadInputOfTheChosenOptions) {
  struct Case {
    const char* what;
    std::function<void(IndoorInputValues&)> change;
    bool ok;
    int tab;
    IndoorFocus focus;
    int box;
    std::string message;
  };
  const std::string zero = "Zero input data! ";
  const std::vector<Case> cases = {
      {"valid", [](IndoorInputValues&) {}, true, 0, IndoorFocus::None, -1, ""},
      {"box 0", [](IndoorInputValues& v) { v.Boxes[0] = "0"; }, false, 0, IndoorFocus::Box, 0, zero},
      {"finite boxes skipped on infinite", [](IndoorInputValues& v) { v.Boxes[20] = ""; }, true, 0, IndoorFocus::None,
       -1, ""},
      {"finite box 20",
       [](IndoorInputValues& v) {
         v.SourceSolution = 1;
         v.Boxes[20] = "";
       },
       false, 0, IndoorFocus::Box, 20, "Missing"},
      {"mixture skips boxes 0, 1 and 19-21",
       [](IndoorInputValues& v) {
         v.Contamination = 2;
         v.SourceSolution = 1;
         v.Boxes[0] = v.Boxes[1] = v.Boxes[19] = "";
       },
       true, 0, IndoorFocus::None, -1, ""},
      {"mixture concentration",
       [](IndoorInputValues& v) {
         v.Contamination = 2;
         v.MixtureConcentrations[2] = "-3";
       },
       false, 0, IndoorFocus::ChemicalGrid, -1, "Input data is less than zero! "},
      {"mixture box 23",
       [](IndoorInputValues& v) {
         v.Contamination = 2;
         v.Boxes[23] = "x";
       },
       false, 0, IndoorFocus::Box, 23, "Error input data! "},
      {"walls skip crack boxes",
       [](IndoorInputValues& v) {
         v.Intrusion = 1;
         v.Boxes[3] = v.Boxes[4] = v.Boxes[10] = v.Boxes[14] = "";
       },
       true, 0, IndoorFocus::None, -1, ""},
      {"cracks skip wall inputs",
       [](IndoorInputValues& v) {
         v.Boxes[5] = v.Boxes[9] = "";
         v.WallLayerRows[1][1] = "5";
       },
       true, 0, IndoorFocus::None, -1, ""},
      {"walls box 5",
       [](IndoorInputValues& v) {
         v.Intrusion = 1;
         v.Boxes[5] = "-1";
       },
       false, 1, IndoorFocus::Box, 5, "Less than zero"},
      {"soil porosity above one",
       [](IndoorInputValues& v) { v.SoilLayerRows[1][2] = "1.2"; },
       false, 1, IndoorFocus::SoilGrid, -1,
       "The soil porosity must be larger than zero\r\nand less than or equal to one!"},
      {"water-filled equal to porosity passes",
       [](IndoorInputValues& v) { v.SoilLayerRows[1][3] = "0.375"; }, true, 0, IndoorFocus::None, -1, ""},
      {"water-filled above porosity",
       [](IndoorInputValues& v) { v.SoilLayerRows[1][3] = "0.4"; },
       false, 1, IndoorFocus::SoilGrid, -1, "The water-filled porosity must be less than soil total porosity.\r\n"},
      {"marked porosity skips the pair check",
       [](IndoorInputValues& v) {
         v.SoilLayerRows[1][2] = "Monte Carlo          |.3:1";
         v.SoilLayerRows[1][3] = "0.4";
       },
       true, 0, IndoorFocus::None, -1, ""},
      {"second layer that the grid lacks",
       [](IndoorInputValues& v) { v.Boxes[2] = "2"; }, false, 1, IndoorFocus::SoilGrid, -1, "Input data is empty!"},
      {"capillary texture missing",
       [](IndoorInputValues& v) {
         v.Contamination = 1;
         v.CapillaryZone = true;
         v.CapillaryTextureName = " ";
       },
       false, 1, IndoorFocus::TextureCombo, -1, "Please select soil texture in capilaary zone."},
      {"capillary box 7",
       [](IndoorInputValues& v) {
         v.Contamination = 1;
         v.CapillaryZone = true;
         v.Boxes[7] = "0";
       },
       false, 1, IndoorFocus::Box, 7, zero},
      {"capillary inputs skipped for soil gas",
       [](IndoorInputValues& v) {
         v.Contamination = 3;
         v.CapillaryZone = true;
         v.Boxes[6] = "";
       },
       true, 0, IndoorFocus::None, -1, ""},
      {"crack box 12", [](IndoorInputValues& v) { v.Boxes[12] = ""; }, false, 2, IndoorFocus::Box, 12, "Missing"},
      {"wall count",
       [](IndoorInputValues& v) {
         v.Intrusion = 1;
         v.Boxes[9] = "0";
       },
       false, 2, IndoorFocus::Box, 9, zero},
      {"wall porosity minus water",
       [](IndoorInputValues& v) {
         v.Intrusion = 1;
         v.WallLayerRows[1] = {"1", ".3", ".2", "2", "15"};
       },
       false, 2, IndoorFocus::WallGrid, -1,
       "The wall porosity minus product of moisture content and bulk soil density\r\ncannot be less than zero!"},
      {"wall difference of zero passes",
       [](IndoorInputValues& v) {
         v.Intrusion = 1;
         v.WallLayerRows[1] = {"1", ".5", ".25", "2", "15"};
       },
       true, 0, IndoorFocus::None, -1, ""},
      {"building box 18", [](IndoorInputValues& v) { v.Boxes[18] = "-0"; }, false, 2, IndoorFocus::Box, 18, zero},
  };
  for (const Case& c : cases) {
    messages.Clear();
    IndoorInputValues v = Valid();
    c.change(v);
    const IndoorValidation r = Run(v, c.ok ? 0 : 1);
    EXPECT_EQ(r.ok(), c.ok) << c.what;
    EXPECT_EQ(r.tab, c.tab) << c.what;
    EXPECT_EQ(r.focus, c.focus) << c.what;
    EXPECT_EQ(r.box, c.box) << c.what;
    EXPECT_EQ(messages.Boxes().size(), c.ok ? 0u : 1u) << c.what;
    if (!c.ok && !messages.Boxes().empty()) {
      EXPECT_EQ(messages.Last().prompt.rfind(c.message, 0), 0u) << c.what;
    }
  }
}

TEST_F(IndoorInputsTest, ChemicalPropertyFailureLeavesTabTwoWithoutFocus) {
  Air().SelectedChemicals[1].CriticalTemperature = 0;
  const IndoorValidation r = Run(Valid());
  EXPECT_FALSE(r.ok());
  EXPECT_EQ(r.tab, 2);
  EXPECT_EQ(r.focus, IndoorFocus::None);
  EXPECT_EQ(messages.Last().title, "Chemical Property Error");
  EXPECT_EQ(messages.Last().prompt, "Some chemical properties are equal to or less than zero.\r\n"
                                    "Please exit indoor air intrusion model to check chemical properties.\r\n");
}

// ln(2 Zcrack / rcrack) with rcrack = Ac / Xcrack: a radius at or beyond twice the crack depth
// (Zcrack 15 cm, Xcrack 4000 cm) gives no flow or a negative one and is refused.
TEST_F(IndoorInputsTest, CrackRadiusMustStayBelowTwiceTheCrackDepth) {
  struct Case {
    const char* area;
    bool passes;
  } cases[] = {{"600000", false}, {"120000", false}, {"119000", true}, {"500", true}};
  for (const Case& c : cases) {
    IndoorInputValues v = Valid();
    v.Boxes[11] = c.area;
    const IndoorValidation r = Run(v, c.passes ? 0 : 1);
    EXPECT_EQ(r.ok(), c.passes) << c.area;
    if (c.passes) continue;
    EXPECT_EQ(r.tab, 2) << c.area;
    EXPECT_EQ(r.focus, IndoorFocus::Box) << c.area;
    EXPECT_NE(messages.Last().prompt.find("Crack Depth below Grade (Zcrack)"), std::string::npos) << c.area;
  }
}

// The residual phase divides by each member's vapour pressure, solubility and molecular weight.
TEST_F(IndoorInputsTest, MixtureMemberWithoutADivisorIsRefusedByName) {
  IndoorInputValues v = Valid();
  v.Contamination = 2;
  Air().SelectedChemicals[1].VaporPressure = 0;
  const IndoorValidation r = Run(v);
  EXPECT_FALSE(r.ok());
  EXPECT_EQ(messages.Last().title, "Chemical Property Error");
  EXPECT_EQ(messages.Last().prompt.rfind("Vapor Pressure of Toluene is equal to or less than zero.", 0), 0u);
}

TEST_F(IndoorInputsTest, DisplayRepairsTheRecordAndShowsTypedTextsAsTyped) {
  IndoorRecord& r = IndoorRecords()[2];
  r.ChemicalName = "Toluene";
  r.SourceType = 7;
  r.IntrusionType = 1;
  r.SoilLayerCount = 0;
  r.WallLayerCount = -2;
  r.InitialConcentration = "Monte Carlo          |.001:4";
  r.SystemTemperature = " 293.15 ";
  r.AirExchangeRate = "1e6";  // not "1.e+6": a second save writes what the first did
  r.CrackArea = "kept";
  r.BuildingLength = "m12";
  r.BuildingConcentration = "Monte Carlo";
  const IndoorDisplay d = PrepareIndoorDisplay(2);
  EXPECT_EQ(r.SourceType, 0);
  EXPECT_EQ(d.Contamination, 0);
  EXPECT_EQ(d.Caption, "Toluene");
  EXPECT_EQ(*d.Boxes[0], "Monte Carlo          |.001:4");
  EXPECT_EQ(*d.Boxes[1], "293.15");
  EXPECT_EQ(*d.Boxes[18], "1e6");
  EXPECT_EQ(*d.Boxes[15], "m12");
  EXPECT_EQ(*d.Boxes[2], "1");
  EXPECT_EQ(r.SoilLayerCount, 1);
  EXPECT_EQ(r.SoilLayers.size(), 2u);
  EXPECT_EQ(*d.Boxes[9], "1");
  EXPECT_EQ(r.WallLayerCount, 1);
  EXPECT_FALSE(d.Boxes[10].has_value());  // permeable walls: crack boxes not reached
  EXPECT_FALSE(d.Boxes[22].has_value());
  EXPECT_FALSE(d.Boxes[19].has_value());
  EXPECT_EQ(*d.Result, "Monte Carlo");

  r.SourceType = 2;
  EXPECT_EQ(PrepareIndoorDisplay(2).Caption, "Chemical Mixture");
}

TEST_F(IndoorInputsTest, StoreRefusesALayerCountThatIsNoNumber) {
  IndoorInputValues v = Valid();
  v.Boxes[2] = "";
  EXPECT_THROW(StoreIndoorInputs(v, 1), frame::RuntimeError);
  v.Boxes[2] = "2.5";  // halves to even: two layers
  v.SoilLayerRows.push_back(v.SoilLayerRows[1]);
  StoreIndoorInputs(v, 1);
  EXPECT_EQ(IndoorRecords()[1].SoilLayerCount, 2);
}

std::vector<std::string> Texts(const std::vector<ReportLine>& lines) {
  std::vector<std::string> out;
  for (const ReportLine& l : lines) {
    std::string t;
    for (const ReportItem& i : l.items) t += i.text;
    out.push_back(t);
  }
  return out;
}

bool Has(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

class IndoorReportTest : public IndoorInputsTest {
 protected:
  IndoorReportInputs Window() {
    IndoorReportInputs in;
    in.ChemicalCaption = "Benzene";
    for (int i = 0; i < 24; ++i) {
      in.Panels[static_cast<size_t>(i)] = " Panel " + std::to_string(i) + ":";
      in.Boxes[static_cast<size_t>(i)] = " " + std::to_string(i + 100) + " ";
      in.Units[static_cast<size_t>(i)] = "u" + std::to_string(i);
    }
    in.Boxes[2] = "2.5";
    in.Boxes[9] = "1";
    in.SoilColumns = {"Layer No.", "Soil Texture", "Soil Property", "Water", "Dry", "Vapor", "Organic", "Thick"};
    in.WallColumns = {"No.", "Wall Property", "Moisture", "Bulk", "Thick"};
    in.SoilRows = {{}, {"1", "Sand", ".3", ".1", "1.6", "1e-8", ".002", "100"}, {"2", "Clay", "", "", "", "", "", ""}};
    in.WallRows = {{}, {"1", ".3", ".05", "2", "15"}};
    in.MixtureConcentrations = {"", "10", "20"};
    in.ResultColumn = {"", "1.5E-09", "Monte Carlo"};
    in.ResultPanel = " Contaminant Vapor Concentration in the Building:";
    in.ResultText = "2.5E-10";
    in.ResultUnit = "g/cm\u00b3";
    IndoorRecord& r = IndoorRecords()[1];
    r.HenryAtSystemTemperature = " .0041";
    r.IntrusionType = 1;
    return in;
  }
};

TEST_F(IndoorReportTest, SingleSourceWithWalls) {
  IndoorReportInputs in = Window();
  in.Intrusion = 1;
  in.Contamination = 1;
  in.Boxes[0] = "Monte Carlo          |.001:1";
  const std::vector<ReportLine> lines = IndoorReportLines(in, 1);
  const std::vector<std::string> t = Texts(lines);
  EXPECT_TRUE(lines[2].centred);
  EXPECT_EQ(lines[2].size, 16);
  EXPECT_EQ(t[2], "Indoor Air Model");
  EXPECT_TRUE(Has(t, "    Chemical Modeled: Benzene"));
  EXPECT_TRUE(Has(t, "    Contaminant Source: Groundwater contamination without Capillary zone"));
  EXPECT_TRUE(Has(t, "    Source Intrusion: Foundation wall intrusion"));
  EXPECT_TRUE(Has(t, "    Panel 0: Monte Carlo          |.001:1 u0"));
  EXPECT_TRUE(Has(t, "    Panel 2: 2.5"));
  EXPECT_TRUE(Has(t, "    Soil Layer  1"));
  EXPECT_TRUE(Has(t, "        Soil Texture: Sand"));
  EXPECT_TRUE(Has(t, "        Thick: 100"));
  EXPECT_TRUE(Has(t, "    Soil Layer  2"));
  EXPECT_FALSE(Has(t, "    Soil Layer  3"));
  EXPECT_TRUE(Has(t, "    Panel 5: 105 u5"));
  EXPECT_FALSE(Has(t, "    Panel 3: 103 u3"));
  EXPECT_FALSE(Has(t, "Capillary Zone Properties"));
  EXPECT_FALSE(Has(t, "  Finite Source Solution Conditions"));
  EXPECT_TRUE(Has(t, "Foundation Wall Properties"));
  EXPECT_TRUE(Has(t, "    Wall Layer  1"));
  EXPECT_TRUE(Has(t, "          Bulk: 2"));
  EXPECT_TRUE(Has(t, "    Henry's Law Constant at System Temperature: .0041"));
  EXPECT_FALSE(Has(t, "    Volumeric Flow Rate of Soil Gas Entering the Building:  cm\u00b3/s"));
  EXPECT_EQ(t.back(), "    Contaminant Vapor Concentration in the Building: 2.5E-10 g/cm\u00b3");
  for (const ReportLine& l : lines)
    if (Texts({l})[0] == "Foundation Wall Properties") {
      EXPECT_TRUE(l.items[0].bold);
    }
}

TEST_F(IndoorReportTest, MixtureFiniteAndCountThatIsNoNumber) {
  IndoorReportInputs in = Window();
  in.Contamination = 2;
  in.SourceSolution = 1;
  in.Boxes[2] = "two";
  const std::vector<std::string> t = Texts(IndoorReportLines(in, 1));
  EXPECT_TRUE(Has(t, "    Iinitial Concentration of Toluene: 20 mg/kg"));
  EXPECT_TRUE(Has(t, "    Panel 22: 122 u22"));
  EXPECT_FALSE(Has(t, "    Panel 0: 100 u0"));
  EXPECT_TRUE(Has(t, "  Finite Source Solution Conditions"));
  EXPECT_FALSE(Has(t, "    Panel 2: two"));
  EXPECT_FALSE(Has(t, "Intermediate Calculations"));
  EXPECT_TRUE(Has(t, "Crack Properties"));
  EXPECT_TRUE(Has(t, "    Concentration of Benzene in the building: 1.5E-09 g/cm\u00b3"));
  EXPECT_EQ(t.back(), "    Concentration of Toluene in the building: Monte Carlo g/cm\u00b3");
}

}  // namespace
}  // namespace air::indoor
