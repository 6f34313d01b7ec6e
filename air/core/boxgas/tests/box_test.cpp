#include <cmath>

#include "air/core/boxgas/tests/box_fixture.h"
#include "air/core/gaussian/files.h"
#include "air/core/soil/soil.h"
#include "base/basic.h"
#include "base/runtime_error.h"
#include "base/text_utilities.h"

namespace air::boxgas {
namespace {

using testing::BoxTest;

int ErrorOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const frame::RuntimeError& e) {
    return e.number();
  }
  return 0;
}

TEST_F(BoxTest, ConcentrationOfHandComputedCases) {
  Chemicals(1);
  BoxRecord& r = BoxRecordOf(1);
  r.EmissionRate = "31536";
  r.WindSpeed = "1";
  r.BoxWidth = "1";
  r.MixingHeight = " 1 ";
  EXPECT_EQ(BoxConcentration(1), " 1000");

  // 1000 kg/yr over a 2 m/s wind, 100 m wide, 10 m high box; E/31536 rounded to single precision.
  r.EmissionRate = "1000";
  r.WindSpeed = "2";
  r.BoxWidth = "100";
  r.MixingHeight = "10";
  const double c = frame::Val(BoxConcentration(1));
  EXPECT_NEAR(c, 0.0158548951149, 1e-14);
  EXPECT_GT(std::fabs(c - 0.0158548959919), 5e-12);  // the unrounded value

  // Doubling the width halves the concentration.
  r.BoxWidth = "200";
  EXPECT_NEAR(frame::Val(BoxConcentration(1)) * 2, c, 1e-16);
}

TEST_F(BoxTest, ConcentrationRaisesOnBadFields) {
  Chemicals(1);
  BoxRecordOf(1).WindSpeed = Marker("2", 1);
  EXPECT_EQ(ErrorOf([] { BoxConcentration(1); }), frame::ErrTypeMismatch);
  BoxRecordOf(1).WindSpeed = "0";
  EXPECT_EQ(ErrorOf([] { BoxConcentration(1); }), frame::ErrDivisionByZero);
  EXPECT_EQ(ErrorOf([] { BoxConcentration(2); }), frame::ErrSubscript);
  // Out of range: an emission beyond single precision, a box too thin for a finite result.
  BoxRecordOf(1).WindSpeed = "2";
  BoxRecordOf(1).EmissionRate = "1E45";
  EXPECT_EQ(ErrorOf([] { BoxConcentration(1); }), frame::ErrOverflow);
  BoxRecordOf(1).EmissionRate = "1000";
  BoxRecordOf(1).MixingHeight = "1E-310";
  EXPECT_EQ(ErrorOf([] { BoxConcentration(1); }), frame::ErrOverflow);
}

TEST_F(BoxTest, MarkerRewriteKeepsBaseValueAndHead) {
  const std::string head = "Monte Carlo" + std::string(12, ' ') + "|";
  ASSERT_EQ(head.size(), 24u);
  struct Case {
    std::string field;
    int n;
    std::string expected;
  } cases[] = {
      {"12", 2, head + "12: 2"},
      {head + "2.5: 3", 5, head + "2.5: 5"},
      {head + " 7 : 1", 0, head + "7: 0"},
  };
  for (const Case& c : cases) {
    std::string field = c.field;
    SetMonteCarloIndex(field, c.n);
    EXPECT_EQ(field, c.expected) << c.field;
    EXPECT_EQ(MarkerVariable(field), c.n);
  }
  EXPECT_EQ(MarkerVariable(head + "1: 2.5"), 2);  // halves to even
  EXPECT_EQ(MarkerVariable(head + "1: 3.5x"), 4);
}

TEST_F(BoxTest, DimBoxArraysKeepsDataOnlyWhenTermBoundsStay) {
  Chemicals(2, 4, 3, 3);
  Box().BoxTermConcentrations(3, 2) = 7;
  BoxMonteCarloStore().Samples(2, 3, 2) = 9;
  BoxMonteCarloStore().InputRows(1, 2).VariableName = "Wind";
  DimBoxArrays(3, 4, 3, 3);  // a chemical added
  EXPECT_EQ(Box().BoxTermConcentrations(3, 2), 7);
  EXPECT_EQ(BoxMonteCarloStore().Samples(2, 3, 2), 9);
  EXPECT_EQ(BoxMonteCarloStore().InputRows(1, 2).VariableName, "Wind");
  EXPECT_EQ(Box().BoxTermConcentrations.ChemicalHigh(), 3);

  DimBoxArrays(3, 5, 3, 3);  // new term bound clears
  EXPECT_EQ(Box().BoxTermConcentrations(3, 2), 0);
  EXPECT_EQ(BoxMonteCarloStore().Samples(2, 3, 2), 0);
  EXPECT_EQ(BoxMonteCarloStore().InputRows(1, 2).VariableName, "Wind");  // row bound unchanged

  DimBoxArrays(3, 0, 3, 3);
  EXPECT_EQ(Box().BoxTermEmissions.TermHigh(), 0);
  EXPECT_EQ(BoxMonteCarloStore().Samples.TermHigh(), 0);
}

TEST_F(BoxTest, EmissionHandOverFromSampledModels) {
  Chemicals(3, 1);
  int calls = 0;
  RegisterEmissionModelAccess("Jury", {[](int, int) { return std::string("Monte Carlo"); },
                                       [&](int kind, int term, int chemical) {
                                         ++calls;
                                         EXPECT_EQ(kind, 3);
                                         EXPECT_EQ(chemical, 1);
                                         return 5000.0 * term;
                                       }});
  Air().Stores[Index(Model::Jury)].Iterations = 4;
  RegisterEmissionModelAccess("Volatilization",
                              {[](int c, int) { return c == 3 ? std::string("12") : std::string("Monte"); },
                               [](int, int term, int chemical) { return term + chemical / 10.0; }});
  Air().Stores[Index(Model::Volatilization)].Iterations = 101;
  BoxRecordOf(1).Source.EmissionModel = "Jury";
  BoxRecordOf(1).Source.EmissionRateKind = 3;
  EXPECT_EQ(CopyModelEmissionsToBox(1), 4);
  EXPECT_EQ(calls, 3);
  EXPECT_DOUBLE_EQ(Box().BoxTermEmissions(1, 1), 5);  // g/yr into kg/yr
  EXPECT_DOUBLE_EQ(Box().BoxTermEmissions(3, 1), 15);

  BoxRecordOf(2).Source.EmissionModel = "Volatilization";
  EXPECT_EQ(CopyModelEmissionsToBox(2), 101);
  EXPECT_EQ(Box().BoxTermEmissions.TermHigh(), 100);
  EXPECT_EQ(Box().BoxTermEmissions.ChemicalHigh(), 3);
  EXPECT_DOUBLE_EQ(Box().BoxTermEmissions(100, 2), 100.2);
  Box().BoxTermEmissions(50, 1) = 42;
  EXPECT_EQ(CopyModelEmissionsToBox(2), 101);  // same bound: chemical 1 keeps its values
  EXPECT_EQ(Box().BoxTermEmissions(50, 1), 42);

  // Not sampled, or no model: nothing changes.
  BoxRecordOf(3).Source.EmissionModel = "Volatilization";
  EXPECT_EQ(CopyModelEmissionsToBox(3), 0);
  BoxRecordOf(3).Source.EmissionModel = "";
  EXPECT_EQ(CopyModelEmissionsToBox(3), 0);
  EXPECT_EQ(Box().BoxTermEmissions(50, 1), 42);
  EXPECT_EQ(Box().BoxTermEmissions.TermHigh(), 100);
}

// The soil models' sampled emissions reach the box through the emission models' access, by rate kind.
TEST_F(BoxTest, EmissionHandOverFromSoilModels) {
  Chemicals(2, 1);
  gaussian::InstallEmissionModelAccess();
  soil::Farmers().Records.assign(3, soil::FarmersRecord{});
  soil::FarmersOf(2).EmissionText = "Monte Carlo";
  soil::Farmers().Results.ReDim(3, 2);
  soil::Thibodeaux().Records.assign(3, soil::ThibodeauxRecord{});
  soil::ThibodeauxOf(1).ExposureAverageResult = "Monte Carlo";
  for (std::size_t kind = 0; kind < 3; ++kind) soil::Thibodeaux().Results[kind].ReDim(5, 2);
  for (int term = 1; term <= 3; ++term) {
    soil::Farmers().Results.At(term, 2) = 10.0 * term;
    soil::Thibodeaux().Results[2].At(term, 1) = 100.0 * term;
  }
  Air().Stores[Index(Model::Farmers)].Iterations = 4;
  Air().Stores[Index(Model::T_Wang)].Iterations = 4;
  auto source = [](int c, const char* model, int kind) {
    BoxRecordOf(c).Source.UseEmissionModel = 1;
    BoxRecordOf(c).Source.EmissionModel = model;
    BoxRecordOf(c).Source.EmissionRateKind = kind;
  };
  source(2, "Farmers", 1);
  EXPECT_EQ(CopyModelEmissionsToBox(2), 4);
  source(1, "T_Wang", 3);
  EXPECT_EQ(CopyModelEmissionsToBox(1), 4);
  for (int term = 1; term <= 3; ++term) {
    EXPECT_DOUBLE_EQ(Box().BoxTermEmissions(term, 2), 10.0 * term);
    EXPECT_DOUBLE_EQ(Box().BoxTermEmissions(term, 1), 100.0 * term);
  }
  // A regular Farmers result hands nothing over.
  soil::FarmersOf(2).EmissionText = "12.5";
  EXPECT_EQ(CopyModelEmissionsToBox(2), 0);
}

class BoxCopyTest : public BoxTest {
 protected:
  void SetUp() override {
    BoxTest::SetUp();
    Chemicals(2, 3, 3, 3);
    MonteCarloStore& s = BoxMonteCarloStore();
    for (int v = 1; v <= 3; ++v)
      for (int c = 1; c <= 2; ++c) {
        s.InputRows(v, c).VariableName = "in" + std::to_string(v) + "/" + std::to_string(c);
        s.StatisticsRows(v, c).VariableName = "st" + std::to_string(v) + "/" + std::to_string(c);
        for (int j = 1; j <= 2; ++j) s.Samples(v, j, c) = 100 * c + 10 * v + j;
      }
    BoxRecordOf(1).WindSpeed = Marker("2", 1);
    BoxRecordOf(1).BoxWidth = Marker("100", 2);
    BoxRecordOf(1).MixingHeight = "15";
  }
};

TEST_F(BoxCopyTest, CollidingTargetEmissionMovesToFreeNumber) {
  BoxRecordOf(2).EmissionRate = Marker("500", 1);
  CopyBoxParameters(1, 2);
  const MonteCarloStore& s = BoxMonteCarloStore();
  const BoxRecord& q = BoxRecordOf(2);
  EXPECT_EQ(MarkerVariable(q.EmissionRate), 3);
  EXPECT_EQ(frame::MonteCarloBaseValue(q.EmissionRate), "500");
  EXPECT_EQ(s.InputRows(3, 2).VariableName, "in1/2");
  EXPECT_EQ(s.StatisticsRows(3, 2).VariableName, "st1/2");
  EXPECT_EQ(s.Samples(3, 2, 2), 212);
  EXPECT_EQ(s.InputRows(1, 2).VariableName, "in1/1");
  EXPECT_EQ(s.InputRows(2, 2).VariableName, "in2/1");
  EXPECT_EQ(s.Samples(1, 1, 2), 111);
  EXPECT_EQ(s.Samples(2, 2, 2), 122);
  EXPECT_EQ(q.WindSpeed, BoxRecordOf(1).WindSpeed);
  EXPECT_EQ(q.MixingHeight, "15");
}

TEST_F(BoxCopyTest, SampledModelEmissionOfTargetIsLeftAlone) {
  BoxRecord& q = BoxRecordOf(2);
  q.EmissionRate = "Monte Carlo";
  q.Source.EmissionText = "Monte Carlo";
  q.Source.UseEmissionModel = -1;
  BoxRecordOf(1).EmissionRate = Marker("9", 3);  // the source's own emission variable stays out
  CopyBoxParameters(1, 2);
  const MonteCarloStore& s = BoxMonteCarloStore();
  EXPECT_EQ(q.EmissionRate, "Monte Carlo");
  EXPECT_EQ(s.InputRows(1, 2).VariableName, "in1/1");
  EXPECT_EQ(s.Samples(2, 1, 2), 121);
  EXPECT_EQ(s.InputRows(3, 2).VariableName, "in3/2");
  EXPECT_EQ(s.Samples(3, 1, 2), 231);
}

// Both refusals of a copy are subscript errors, but only the one without a free number is the
// carry-over refusal the window explains; a marker beyond the store is reported as the error it is.
TEST_F(BoxCopyTest, NoFreeNumberIsToldApartFromAMarkerBeyondTheStore) {
  struct Case {
    const char* name;
    void (*arrange)();
    bool noFreeNumber;
  } cases[] = {{"every number taken",
                [] {
                  BoxRecordOf(1).MixingHeight = Marker("15", 3);
                  BoxRecordOf(2).EmissionRate = Marker("500", 1);
                },
                true},
               {"source marker names variable 5 of 3", [] { BoxRecordOf(1).MixingHeight = Marker("15", 5); }, false}};
  for (const Case& c : cases) {
    SetUp();
    c.arrange();
    const BoxRecord before = BoxRecordOf(2);
    bool noFree = false;
    int number = 0;
    try {
      CopyBoxParameters(1, 2);
    } catch (const NoFreeMonteCarloVariable& e) {
      noFree = true;
      number = e.number();
    } catch (const frame::RuntimeError& e) {
      number = e.number();
    }
    EXPECT_EQ(number, frame::ErrSubscript) << c.name;
    EXPECT_EQ(noFree, c.noFreeNumber) << c.name;
    EXPECT_EQ(BoxRecordOf(2).EmissionRate, before.EmissionRate) << c.name;
    EXPECT_EQ(BoxRecordOf(2).WindSpeed, before.WindSpeed) << c.name;
    EXPECT_EQ(BoxMonteCarloStore().InputRows(1, 2).VariableName, "in1/2") << c.name;
  }
}

}  // namespace
}  // namespace air::boxgas
