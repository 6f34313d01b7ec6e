#include "phrea/core/drivers/sections.h"

#include <gtest/gtest.h>

#include "phrea/core/drivers/calculation.h"
#include "test_support.h"

namespace phrea {
namespace {

using Writer = void (*)(frame::TextFileWriter&, ProgramState&, const DriverState&);
using Reader = void (*)(frame::TextFileReader&, ProgramState&, DriverState&);

std::string Written(Writer write, ProgramState& s, const DriverState& ds) {
  frame::TextFileWriter f("/nonexistent/unused");
  write(f, s, ds);
  return f.Text();
}

// Reads text into a fresh model and checks that the whole text was consumed.
void ReadBack(Reader read, const std::string& text, ProgramState& s, DriverState& ds) {
  frame::TextFileReader file = frame::TextFileReader::FromText(text + "[Begin Monte Carlo Data]\r\n");
  read(file, s, ds);
  EXPECT_EQ(file.ReadLine(), "[Begin Monte Carlo Data]");
}

TEST(Sections, OneDimensionalSectionByteForByte) {
  ProgramState s = testing::OneDimensionalModel();
  s.ModelData.Retardation = "";
  s.ModelData.ResultKind = "0.25";
  testing::SetSource(s, {{"10", "0"}, {"4", "12.5"}});
  DriverState ds;
  ds.GridX.Redim(2);
  ds.GridX(1) = 0;
  ds.GridX(2) = 50;
  ds.GridT.Redim(2);
  ds.GridT(1) = 10;
  ds.GridT(2) = 20;
  ds.Results1D.Redim(2, 2);
  ds.Results1D(1, 1) = 1;
  ds.Results1D(1, 2) = 1;
  ds.Results1D(2, 1) = 0.25;
  ds.Results1D(2, 2) = 0.5;
  const std::string expected =
      "Coor Data\r\nX: 0:50:10\r\nTime: 5:20:5\r\nMonte Carlo simulation at x: 20\r\n"
      "Monte Carlo simulation at t: 10\r\n\r\nProperties:\r\nVelocity: 0.6\r\nHalfLife: 30\r\n"
      "Dispersion_X: 2.5\r\nAquifer Porosity: 0.3\r\nRetardation Coefficient (R): 1\r\n\r\n"
      "Superposition Index: 2\r\n\r\nT 1: 0\r\nConcentration: 10\r\n\r\nT 2: 12.5\r\nConcentration: 4\r\n\r\n"
      "[End Input Data]\r\n\r\n[Begin Output Data]\r\n0.25\r\n"
      "Number of x terms:  2\r\nNumber of t terms:  2\r\n,  10,  20\r\n 0,  1 ,  1 \r\n"
      " 50,  .25 ,  .5 [End Output Data]\r\n\r\n";
  EXPECT_EQ(Written(Write1DSection, s, ds), expected);
  EXPECT_EQ(s.ModelData.Retardation, "1");

  ProgramState back;
  DriverState read;
  ReadBack(Read1DSection, expected, back, read);
  EXPECT_EQ(back.ModelData.XRange, "0:50:10");
  EXPECT_EQ(back.SuperpositionTable, s.SuperpositionTable);
  EXPECT_EQ(read.Results1D, ds.Results1D);
  EXPECT_EQ(read.GridX, ds.GridX);
  EXPECT_EQ(back.ModelData.XCount, 2);
  EXPECT_EQ(Written(Write1DSection, back, read), expected);
}

TEST(Sections, TwoAndThreeDimensionalOutputExamples) {
  ProgramState s = testing::TwoDimensionalModel("Finite", "Finite / Line");
  s.ModelData.ResultKind = " .5";
  DriverState ds;
  ds.GridX.Redim(1);
  ds.GridX(1) = 100;
  ds.GridY.Redim(2);
  ds.GridY(2) = 5;
  ds.GridT.Redim(2);
  ds.GridT(1) = 10;
  ds.GridT(2) = 20;
  ds.Results2D.Redim(1, 2, 2);
  ds.Results2D(1, 1, 1) = 0.5;
  ds.Results2D(1, 1, 2) = 0.75;
  ds.Results2D(1, 2, 1) = 0.25;
  ds.Results2D(1, 2, 2) = 0.5;
  const std::string two = Written(Write2DSection, s, ds);
  const std::string twoOutput =
      "[Begin Output Data]\r\n .5\r\nNumber of x terms:  1\r\nNumber of y terms:  2\r\nNumber of t terms:  2\r\n\r\n"
      ",  10,  20\r\n 100,  0,  .5 .75\r\n 100,  5,  .25 .5\r\n[End Output Data]\r\n\r\n";
  ASSERT_GE(two.size(), twoOutput.size());
  EXPECT_EQ(two.substr(two.size() - twoOutput.size()), twoOutput);
  EXPECT_NE(two.find("Aquifer Porosity: 0.3\r\nNet Recharge: 0\r\nEffective Aquifer Thickness: 10\r\nWidth: 20\r\n"
                     "Standard Deviation: 5\r\nInjection Rate: 0.5\r\nRetardation Coefficient (R): 1\r\n"),
            std::string::npos);

  // A negative result gets a blank before its sign, so that the row reads back value by value.
  ds.Results2D(1, 1, 2) = -1E-20;
  ds.Results2D(1, 2, 1) = -0.25;
  const std::string negative = Written(Write2DSection, s, ds);
  EXPECT_NE(negative.find(",  10,  20\r\n 100,  0,  .5 -1E-20\r\n 100,  5,  -.25 .5\r\n"), std::string::npos);
  ProgramState back;
  back.ModelData.SourceKind = s.ModelData.SourceKind;
  DriverState read;
  ReadBack(Read2DSection, negative, back, read);
  EXPECT_EQ(read.Results2D, ds.Results2D);
  EXPECT_EQ(Written(Write2DSection, back, read), negative);

  ProgramState t = testing::ThreeDimensionalModel("Infinite", "Finite / Patch");
  t.ModelData.ResultKind = "Regular";
  t.ModelData.XCount = 1;
  t.ModelData.YCount = 1;
  t.ModelData.ZCount = 2;
  t.ModelData.TCount = 1;
  DriverState d3;
  d3.GridX.Redim(1);
  d3.GridX(1) = 100;
  d3.GridY.Redim(1);
  d3.GridZ.Redim(2);
  d3.GridZ(2) = 5;
  d3.GridT.Redim(1);
  d3.GridT(1) = 10;
  d3.Results3D.Redim(1, 1, 2, 1);
  d3.Results3D(1, 1, 1, 1) = 0.5;
  d3.Results3D(1, 1, 2, 1) = 0.25;
  const std::string three = Written(Write3DSection, t, d3);
  const std::string threeOutput =
      "Number of x terms:  1\r\nNumber of y terms:  1\r\nNumber of z terms:  2\r\nNumber of t terms:  1\r\n\r\n"
      "Time , 10 \r\nZCoordinate ,  0 ,  5 \r\n 100,  0,  .5,  .25\r\n\r\n\r\n[End Output Data]\r\n\r\n";
  EXPECT_EQ(three.substr(three.size() - threeOutput.size()), threeOutput);
  EXPECT_NE(three.find("Zc: 5\r\nMonte Carlo simulation at x: 30\r\nMonte Carlo simulation at y: 0\r\n"
                       "Monte Carlo simulation at z: 5\r\nMonte Carlo simulation at t: 20\r\n"),
            std::string::npos);
}

TEST(Sections, OlderLayoutsAndStochasticSource) {
  const std::string oneDim =
      "Coor Data\r\nX: 0:10:5\r\nTime: 1\r\nMonte Carlo simulation at x: 5\r\nMonte Carlo simulation at t: 1\r\n"
      "\r\nProperties:\r\nVelocity: 1\r\nHalfLife: 2\r\nDispersion_X: 3\r\nAquifer Porosity: 0.4\r\n\r\n"
      "Superposition Index: 1\r\n\r\nT 1: 0\r\nConcentration: Monte Carlo |1:3\r\n\r\n"
      "[End Input Data]\r\n\r\n[Begin Output Data]\r\nMonte Carlo\r\nNumber of Monte Carlo Iterations:  1\r\n"
      "[End Output Data]\r\n\r\n";
  ProgramState s;
  s.ModelData.Retardation = "7";
  DriverState ds;
  ReadBack(Read1DSection, oneDim, s, ds);
  EXPECT_EQ(s.ModelData.Porosity, "0.4");
  EXPECT_EQ(s.ModelData.Retardation, "1");
  EXPECT_TRUE(s.SourceIsStochastic);
  EXPECT_EQ(s.SuperpositionTable[0].Concentration, std::string(30, ' ') + "Monte Carlo |1:3");
  EXPECT_EQ(s.MonteCarloStoreOf(ModelKind::OneDimensional).Iterations, 1);

  const std::string twoDim =
      "Coor Data\r\nX: 1\r\nY: 2\r\nTime: 3\r\nXc: 4\r\nYc: 5\r\nMonte Carlo simulation at x: 6\r\n"
      "Monte Carlo simulation at y: 7\r\nMonte Carlo simulation at t: 8\r\n\r\nProperties:\r\nVelocity: 1\r\n"
      "HalfLife: 2\r\nDispersion_X: 3\r\nDispersion_y: 4\r\nAquifer Porosity: 5\r\nWidth: 6\r\n"
      "Standard Deviation: 7\r\nInjection Rate: 8\r\n\r\nSuperposition Index: 0\r\n\r\n"
      "[End Input Data]\r\n\r\n[Begin Output Data]\r\n\r\nNumber of x terms:  0\r\nNumber of y terms:  0\r\n"
      "Number of t terms:  0\r\n\r\n\r\n[End Output Data]\r\n\r\n";
  ProgramState t;
  t.ModelData.NetRecharge = "0.01";
  ReadBack(Read2DSection, twoDim, t, ds);
  EXPECT_EQ(t.ModelData.SourceWidth, "6");
  EXPECT_EQ(t.ModelData.InjectionRate, "8");
  EXPECT_EQ(t.ModelData.NetRecharge, "0.01");
  EXPECT_EQ(t.ModelData.Retardation, "1");
  EXPECT_FALSE(t.SourceIsStochastic);
  EXPECT_EQ(t.ModelData.ResultKind, "");
}

struct Kind {
  const char* name;
  Writer write;
  Reader read;
  int dimension;
  bool chain;
};

class SectionRoundTrip : public ::testing::TestWithParam<Kind> {};

ProgramState ModelOf(const Kind& k) {
  ProgramState s = k.dimension == 1   ? testing::OneDimensionalModel()
                   : k.dimension == 2 ? testing::TwoDimensionalModel("Infinite", "Gaussian")
                                      : testing::ThreeDimensionalModel("Infinite", "Finite / Patch");
  if (k.chain) {
    s.IsMultiChemical = true;
    s.ChemicalCount = 3;
    ChemicalArrays& c = s.ChemicalArrays;
    c.ChemicalNames = {"PCE", "T C E: tri", " DCE "};
    c.ChemicalDecayRates = {"0.02", "0.01", "0.005"};
    c.ChemicalYieldFactors = {"1", "0.8", "0.6"};
    c.ChemicalSourceTimes = {"0", "0", "0"};
    c.ChemicalSourceConcentrations = {"5", "1", "0"};
    c.ChemicalSuperpositionIndex = {1, 1, 1};
  }
  return s;
}

TEST_P(SectionRoundTrip, RegularResultsWriteReadWriteIdentically) {
  const Kind& k = GetParam();
  ProgramState s = ModelOf(k);
  DriverState ds;
  if (k.chain) {
    ASSERT_TRUE(CalculateChain(s, ds, false));
  } else {
    ASSERT_TRUE(CalculateSingleChemical(s, ds));
  }
  const std::string first = Written(k.write, s, ds);
  ProgramState back;
  back.ModelData.SourceKind = s.ModelData.SourceKind;
  DriverState read;
  ReadBack(k.read, first, back, read);
  EXPECT_EQ(back.IsMultiChemical, k.chain);
  EXPECT_EQ(Written(k.write, back, read), first);
  if (k.chain) {
    EXPECT_EQ(back.ChemicalArrays.ChemicalNames, s.ChemicalArrays.ChemicalNames);
    EXPECT_EQ(back.SuperpositionTable, std::vector<SuperpositionStep>(1));
    EXPECT_NE(first.find("Chemical Number:3\r\nChemical Name:\r\nPCE\r\nT C E: tri\r\n DCE \r\n"), std::string::npos);
  }
}

TEST_P(SectionRoundTrip, MonteCarloResultsWriteReadWriteIdentically) {
  const Kind& k = GetParam();
  for (int iterations : {4, 1}) {
    ProgramState s = ModelOf(k);
    s.ModelData.ResultKind = "Monte Carlo";
    DriverState ds;
    const ModelKind kind = KindOf(s.ModelData.ModelName, k.chain);
    s.MonteCarloStoreOf(kind).Iterations = iterations;
    std::vector<double>& single = k.dimension == 1 ? ds.MonteCarloResults1D
                                  : k.dimension == 2 ? ds.MonteCarloResults2D
                                                     : ds.MonteCarloResults3D;
    single = {0, 0.125, 2.5e-7, 0.75};
    DoubleArray2& chain = k.dimension == 1   ? ds.ChainMonteCarloResults1D
                          : k.dimension == 2 ? ds.ChainMonteCarloResults2D
                                             : ds.ChainMonteCarloResults3D;
    chain.Redim(3, 3);
    for (int c = 1; c <= 3; ++c)
      for (int d = 1; d <= 3; ++d) chain(c, d) = c * 0.1 + d * 0.01;
    const std::string first = Written(k.write, s, ds);
    ProgramState back;
    DriverState read;
    ReadBack(k.read, first, back, read);
    EXPECT_EQ(back.MonteCarloStoreOf(kind).Iterations, iterations);
    EXPECT_EQ(Written(k.write, back, read), first) << iterations;
  }
}

// Reads text and answers the run-time error number (0 when it read).
int ReadError(Reader read, const std::string& text) {
  ProgramState back;
  DriverState ds;
  try {
    ReadBack(read, text, back, ds);
  } catch (const frame::RuntimeError& e) {
    return e.number();
  }
  return 0;
}

// Replaces the number after "label" (up to the line end) by value.
std::string WithCount(std::string text, const std::string& label, const std::string& value) {
  const size_t at = text.find(label);
  if (at == std::string::npos) return text;
  const size_t from = at + label.size();
  return text.replace(from, text.find("\r\n", from) - from, value);
}

TEST_P(SectionRoundTrip, DamagedCountsAndFieldsAreRefusedBeforeAnythingIsAllocated) {
  const Kind& k = GetParam();
  ProgramState s = ModelOf(k);
  DriverState ds;
  ASSERT_TRUE(k.chain ? CalculateChain(s, ds, false) : CalculateSingleChemical(s, ds));
  const std::string good = Written(k.write, s, ds);
  ASSERT_EQ(ReadError(k.read, good), 0);
  // Counts the file cannot hold: every grid count at its largest.
  std::string huge = good;
  for (const char* label : {"Number of x terms:", "Number of y terms:", "Number of z terms:", "Number of t terms:"})
    huge = WithCount(huge, label, " 32767");
  EXPECT_EQ(ReadError(k.read, huge), frame::ErrInputPastEnd);
  // A count the model cannot hold, or not a number, is refused as a damaged line that names it.
  EXPECT_EQ(ReadError(k.read, WithCount(good, "Number of x terms:", " 40000")), frame::ErrInputPastEnd);
  EXPECT_EQ(ReadError(k.read, WithCount(good, "Number of x terms:", " 1e400")), frame::ErrInputPastEnd);
  EXPECT_EQ(ReadError(k.read, WithCount(good, "Number of x terms:", " many")), frame::ErrInputPastEnd);
  // A result value that is not wholly a number.
  std::string letters = good;
  const size_t end = letters.find("[End Output Data]");
  const size_t last = letters.find_last_of("0123456789", end);
  const size_t first = letters.find_last_of(" ,\n", last) + 1;
  letters.replace(first, last + 1 - first, "abc");
  EXPECT_EQ(ReadError(k.read, letters), frame::ErrTypeMismatch);

  // Monte Carlo: a draw count the file cannot hold, or one that overflows.
  ProgramState mc = ModelOf(k);
  mc.ModelData.ResultKind = "Monte Carlo";
  mc.MonteCarloStoreOf(KindOf(mc.ModelData.ModelName, k.chain)).Iterations = 2;
  DriverState draws;
  (k.dimension == 1 ? draws.MonteCarloResults1D : k.dimension == 2 ? draws.MonteCarloResults2D : draws.MonteCarloResults3D) = {0, 0.5};
  DoubleArray2& chain = k.dimension == 1   ? draws.ChainMonteCarloResults1D
                        : k.dimension == 2 ? draws.ChainMonteCarloResults2D
                                           : draws.ChainMonteCarloResults3D;
  chain.Redim(3, 1);
  const std::string drawn = Written(k.write, mc, draws);
  const std::string label = "Number of Monte Carlo Iterations:";
  ASSERT_NE(drawn.find(label), std::string::npos);
  EXPECT_EQ(ReadError(k.read, WithCount(drawn, label, " 2147483647")), frame::ErrInputPastEnd);
  EXPECT_EQ(ReadError(k.read, WithCount(drawn, label, " 1e400")), frame::ErrInputPastEnd);
}

INSTANTIATE_TEST_SUITE_P(
    AllKinds, SectionRoundTrip,
    ::testing::Values(Kind{"one", Write1DSection, Read1DSection, 1, false},
                      Kind{"two", Write2DSection, Read2DSection, 2, false},
                      Kind{"tri", Write3DSection, Read3DSection, 3, false},
                      Kind{"mc1", Write1DChainSection, Read1DChainSection, 1, true},
                      Kind{"mc2", Write2DChainSection, Read2DChainSection, 2, true},
                      Kind{"mc3", Write3DChainSection, Read3DChainSection, 3, true}),
    [](const ::testing::TestParamInfo<Kind>& info) { return std::string(info.param.name); });

TEST(Sections, ChainMonteCarloLayoutAndUnsaturatedProperties) {
  ProgramState s = ModelOf(Kind{"mc1", Write1DChainSection, Read1DChainSection, 1, true});
  s.ChemicalCount = 2;
  s.ModelData.ResultKind = "Monte Carlo";
  s.MonteCarloStoreOf(ModelKind::Multi1D).Iterations = 3;
  DriverState ds;
  ds.ChainMonteCarloResults1D.Redim(2, 2);
  ds.ChainMonteCarloResults1D(1, 1) = 0.5;
  ds.ChainMonteCarloResults1D(1, 2) = 1;
  ds.ChainMonteCarloResults1D(2, 1) = 2;
  ds.ChainMonteCarloResults1D(2, 2) = 0.25;
  const std::string text = Written(Write1DChainSection, s, ds);
  const std::string output = "[Begin Output Data]\r\nMonte Carlo\r\nNumber of Monte Carlo Iterations:  3\r\n"
                             "Chemical  1\r\n .5  1 \r\nChemical  2\r\n 2  .25 \r\n[End Output Data]\r\n\r\n";
  EXPECT_EQ(text.substr(text.size() - output.size()), output);
  EXPECT_NE(text.find("Superposition Index: 1\r\nSuposition Time:\r\n0\r\n0\r\nSuposition Concentration:\r\n"),
            std::string::npos);

  ProgramState u;
  u.ModelData.ModelName = "Unsaturated One Dimensional";
  u.ModelData.SourceKind = "Dirichlet";
  u.ModelData.Velocity = "0.1";
  u.ModelData.MolecularDiffusion = "0.7";
  u.ModelData.ResultKind = " .125";
  u.ChemicalCount = 1;
  u.ChemicalArrays.ChemicalNames = {"Benzene"};
  const std::string unsat = Written(WriteUnsatChainSection, u, DriverState{});
  EXPECT_NE(unsat.find("Properties:\r\nSteady-State Percolation Rate: 0.1\r\n"), std::string::npos);
  EXPECT_NE(unsat.find("Saturation: 0.7\r\nChemical Number:1\r\n"), std::string::npos);
  ProgramState back;
  back.ModelData.SourceKind = "Dirichlet";
  DriverState read;
  ReadBack(ReadUnsatChainSection, unsat, back, read);
  EXPECT_DOUBLE_EQ(back.ModelData.ValueAtPoint, 0.125);
  EXPECT_FALSE(back.IsMultiChemical);
  EXPECT_EQ(Written(WriteUnsatChainSection, back, read), unsat);
}

TEST(Sections, ChainCountThatIsNotANumberIsRefusedNamingItsLine) {
  ProgramState s = ModelOf(Kind{"mc1", Write1DChainSection, Read1DChainSection, 1, true});
  std::string text = Written(Write1DChainSection, s, DriverState{});
  text.replace(text.find("Chemical Number:3"), 17, "Chemical Number:x");
  ProgramState back;
  DriverState read;
  frame::TextFileReader file = frame::TextFileReader::FromText(text);
  try {
    Read1DChainSection(file, back, read);
    FAIL();
  } catch (const frame::RuntimeError& e) {
    EXPECT_EQ(e.number(), frame::ErrInputPastEnd);
    EXPECT_EQ(std::string(e.what()), "line 13: Chemical Number = x is not a number");
  }
}

}  // namespace
}  // namespace phrea
