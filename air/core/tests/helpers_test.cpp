#include "air/core/helpers.h"

#include <cmath>

#include "air_test.h"

namespace air {
namespace {

using testing::AirTest;

class AirHelpers : public AirTest {};

TEST_F(AirHelpers, PlotFilePathInBothModes) {
  struct Case {
    const char* folder;
    bool jury;
    const char* expected;
  };
  for (const Case& c : {Case{"/tmp/t", false, "/tmp/t/air.plt"}, Case{"/tmp/t/", false, "/tmp/t/air.plt"},
                        Case{"  /tmp/t  ", false, "/tmp/t/air.plt"}, Case{"C:\\temp\\", false, "C:\\temp\\air.plt"},
                        Case{"/tmp/t", true, "/tmp/t/phrea.plt"}, Case{"/tmp/t/", true, "/tmp/t/phrea.plt"}}) {
    Air().JuryGroundwaterMode = c.jury;
    EXPECT_EQ(PlotFilePath(c.folder), c.expected) << c.folder;
  }
}

TEST_F(AirHelpers, PathFileNameAndFlattenLineBreaks) {
  EXPECT_EQ(PathFileName("C:\\a\\b.gas"), "b.gas");
  EXPECT_EQ(PathFileName("/a/b.gas"), "b.gas");
  EXPECT_EQ(PathFileName(" b.gas "), "b.gas");
  EXPECT_EQ(PathFileName("C:\\a\\"), "");
  EXPECT_EQ(PathFileName(""), "");

  EXPECT_EQ(FlattenLineBreaks("  Emission  "), "Emission");
  EXPECT_EQ(FlattenLineBreaks("Emission \r\n (kg/yr)"), "Emission   (kg/yr)");
  EXPECT_EQ(FlattenLineBreaks("Emission rate \n( g/yr )"), "Emission rate   ( g/yr )");
  EXPECT_EQ(FlattenLineBreaks("Particulate Emission\r(kg/yr)"), "Particulate Emission   (kg/yr)");
}

TEST_F(AirHelpers, CurrentChemicalNumber) {
  testing::Select({testing::Chemical("Benzene"), testing::Chemical("Toluene")});
  EXPECT_EQ(GetCurrentChemicalNumber(" Chemical Name "), 1);
  EXPECT_EQ(GetCurrentChemicalNumber("Chemical Mixture"), 1);
  EXPECT_EQ(GetCurrentChemicalNumber("  tOLUENE "), 2);
  // The fixed names are compared in exact case: in lower case they are sought among the chemicals.
  messages.Answer(platform::vbOK);
  EXPECT_EQ(GetCurrentChemicalNumber("chemical name"), std::nullopt);
  ASSERT_EQ(messages.Boxes().size(), 1u);
  EXPECT_EQ(messages.Last().prompt, "Error in Get Current Chemical Number");
  EXPECT_EQ(messages.Last().style, platform::vbOKOnly);
}

TEST_F(AirHelpers, AnyModelChangedIgnoresLandfillVolatilizationAndIndoor) {
  for (Model m : {Model::LandGem, Model::Volatilization, Model::Indoor}) SetModelChanged(ModelInfo(m).key, true);
  EXPECT_FALSE(AnyModelChanged());
  for (Model m : {Model::Farmers, Model::T_Wang, Model::Cowherd, Model::Jury, Model::Box, Model::Gaussian}) {
    SetModelChanged(ModelInfo(m).key, true);
    EXPECT_TRUE(AnyModelChanged()) << ModelInfo(m).key;
    SetModelChanged(ModelInfo(m).key, false);
  }
  SetModelChanged("gaussian model", true);  // not a key
  EXPECT_FALSE(AnyModelChanged());
}

TEST_F(AirHelpers, UnitLabelsAndEffectiveDiffusion) {
  Air().UnitSystem = 100;
  InitUnitLabels();
  EXPECT_EQ(Units().AreaUnitLabel, "m\u00B2");
  EXPECT_EQ(Units().VolumeFractionUnitLabel, "cm\u00B3/cm\u00B3");
  EXPECT_EQ(Units().DensityUnitLabel, "g/cm\u00B3");
  EXPECT_EQ(Units().SoilConcentrationUnitLabel, "mg/kg ");

  EmissionWorkingValues& w = EmissionWorking();
  w = {0.088, 0.4, 303, 293};
  const double corrected = 0.088 * std::pow(303.0 / 293.0, 1.75);
  EXPECT_DOUBLE_EQ(EffectiveDiffusionCoefficient(0.25), corrected * std::pow(0.25, 10.0 / 3.0) / 0.16);
  EXPECT_DOUBLE_EQ(w.AirDiffusionCoefficient, corrected);  // the correction stays in the variable
}

}  // namespace
}  // namespace air
