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
  EXPECT_EQ(GetCurrentChemicalNumber(" Chemical Name ", platform::ShowMessage), 1);
  EXPECT_EQ(GetCurrentChemicalNumber("Chemical Mixture", platform::ShowMessage), 1);
  EXPECT_EQ(GetCurrentChemicalNumber("  tOLUENE ", platform::ShowMessage), 2);
  // The fixed names are compared in exact case: in lower case they are sought among the chemicals.
  messages.Answer(platform::vbOK);
  EXPECT_EQ(GetCurrentChemicalNumber("chemical name", platform::ShowMessage), std::nullopt);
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

// An engine's message is never shown by core: a run keeps it, once even when told again, for the
// window to show after the run; nested runs keep their own, and one told outside any run waits for
// the next.
TEST_F(AirHelpers, RunMessagesAreKeptOncePerRunForTheWindow) {
  ReportSampledValueRefused("Wind Speed", 0, "m/s", 3, "not above zero", "the wind speed");
  {
    RunMessages run;
    ASSERT_EQ(run.Kept().size(), 1u);
    EXPECT_EQ(run.Kept()[0].prompt,
              "The sampled Wind Speed 0 m/s of term 3 is not above zero.\r\rPlease generate the wind speed within "
              "this bound.");
    EXPECT_EQ(run.Kept()[0].title, "Error Information");
    EXPECT_EQ(run.Kept()[0].style, platform::vbCritical);
    run.Take();
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(MonteCarloTermsGenerated(1));
    ReportSampledValueRefused("Wind Speed", -1.5, "m/s", 2, "not above zero", "the wind speed");
    {
      RunMessages inner;
      ReportSampledValueRefused("Area of Cracks (Ac)", 0, "cm", 4, "not above zero", "the crack inputs");
      ASSERT_EQ(inner.Kept().size(), 1u);
      EXPECT_EQ(inner.Take()[0].prompt.substr(0, 34), "The sampled Area of Cracks (Ac) 0 ");
      EXPECT_TRUE(inner.Kept().empty());
    }
    ASSERT_EQ(run.Kept().size(), 2u);
    EXPECT_EQ(run.Kept()[0].kind, RunMessageKind::NoTerms);
    EXPECT_EQ(run.Kept()[0].title, "Monte Carlo");
    const RunMessage& refused = run.Kept()[1];
    EXPECT_EQ(refused.kind, RunMessageKind::SampledValueRefused);
    EXPECT_EQ(refused.sampled.input, "Wind Speed");
    EXPECT_EQ(refused.sampled.value, -1.5);
    EXPECT_EQ(refused.sampled.term, 2);
    EXPECT_EQ(refused.prompt.substr(0, 32), "The sampled Wind Speed -1.5 m/s ");
  }
  EXPECT_TRUE(messages.Boxes().empty());
}

// A run of chemical 1 over five terms, with its one row drawn for the terms of its last Generate.
TEST_F(AirHelpers, ARunNeedsTheChemicalsOwnDrawsForEveryTerm) {
  Air().SelectedChemicals.resize(2);
  Air().SelectedChemicals[0].ChemicalName = "Benzene";
  Air().ChemicalCount = 2;
  struct Case {
    const char* drawn;  // the row's number of terms ("" never generated)
    bool hasResults;
    const char* choice;
    bool runs;
  };
  for (const Case& c : {Case{"3", true, "Variants", false}, Case{"4", true, "variants", false},
                        Case{"5", true, "Variants", true}, Case{"8", true, "Variants", true},
                        Case{"3", true, "Arithematic Mean", true}, Case{"3", false, "Variants", true},
                        Case{"", true, "Variants", false}}) {
    frame::MonteCarloStore store;
    store.Counts = {1, 1};
    store.Iterations = 6;
    store.InputRows.ReDim(1, 2);
    store.StatisticsRows.ReDim(1, 2);
    store.Samples.ReDim(1, 5, 2);
    store.InputRows(1, 1) = {"Wind Speed", "4", "1", "9", "1", c.drawn, "Uniform", true};
    store.StatisticsRows(1, 1).VariableName = "Wind Speed";
    store.StatisticsRows(1, 1).HasResults = c.hasResults;
    store.StatisticsRows(1, 1).Choice = c.choice;
    RunMessages run;
    EXPECT_EQ(MonteCarloTermsGenerated(store, 1), c.runs) << c.drawn << " " << c.choice;
    if (c.runs) {
      EXPECT_TRUE(run.Kept().empty()) << c.drawn << " " << c.choice;
      continue;
    }
    ASSERT_EQ(run.Kept().size(), 1u);
    const RunMessage& m = run.Kept()[0];
    EXPECT_EQ(m.kind, RunMessageKind::SamplesNotDrawn);
    EXPECT_EQ(m.numbers, (std::vector<int>{1, 1}));
    EXPECT_EQ(m.prompt, std::string("The Monte Carlo samples of Wind Speed for Benzene were drawn for ") +
                            (*c.drawn ? c.drawn : "0") +
                            " terms; the run has 5 terms (another chemical was generated with another number of "
                            "terms).\r\rPlease generate the samples of Benzene again (Monte Carlo > Generate).");
  }
  frame::MonteCarloStore none;
  none.Iterations = 1;
  RunMessages run;
  EXPECT_FALSE(MonteCarloTermsGenerated(none, 1));
  ASSERT_EQ(run.Kept().size(), 1u);
  EXPECT_EQ(run.Kept()[0].kind, RunMessageKind::NoTerms);
}

}  // namespace
}  // namespace air
