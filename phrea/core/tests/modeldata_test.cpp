#include "phrea/core/modeldata.h"

#include <map>
#include <utility>

#include <gtest/gtest.h>

namespace phrea {
namespace {

// A state holding a filled two-dimensional model.
ProgramState FilledState(const std::string& modelName) {
  ProgramState s;
  ModelData& m = s.ModelData;
  m.ModelName = modelName;
  m.AquiferKind = "Infinite";
  m.SourceKind = "Gaussian";
  m.ResultKind = "Regular";
  m.Author = "A. Analyst";
  m.Title = "Site";
  m.XRange = "0:100:10";
  m.TimeRange = "1:10:1";
  m.LengthUnit = "&Meters";
  m.ConcentrationUnit = "mg/l";
  m.Velocity = "0.3";
  m.NetRecharge = "0.01";
  m.AquiferThickness = "12";
  m.SuperpositionCount = 2;
  m.XCount = 11;
  m.TCount = 10;
  m.XConstant = 100;
  m.ValueAtPoint = 0.25;
  s.SuperpositionTable = {{"1", "0"}, {"0", "5"}};
  s.ChemicalCount = 2;
  s.ChemicalArrays.ChemicalNames = {"A", "B"};
  s.ChemicalArrays.ChemicalSuperpositionIndex = {1, 1};
  s.ModelChangedFlags.fill(true);
  s.MonteCarloStoreOf(ModelKind::TwoDimensional).Counts = {3, 3};
  s.MonteCarloStoreOf(ModelKind::TwoDimensional).Iterations = 101;
  s.MonteCarloStoreOf(ModelKind::Multi2D).Counts = {4, 4};
  s.MonteCarloStoreOf(ModelKind::Multi2D).Iterations = 51;
  return s;
}

TEST(ClearModelData, EmptiesEveryInputAndKeepsTheModelKinds) {
  ProgramState s = FilledState("Two Dimensional");
  ClearModelData(s);
  ModelData expected;
  expected.ModelName = "Two Dimensional";
  expected.AquiferKind = "Infinite";
  expected.SourceKind = "Gaussian";
  expected.XConstant = 100;
  expected.ValueAtPoint = 0.25;
  EXPECT_EQ(s.ModelData, expected);  // NetRecharge and AquiferThickness emptied too
  EXPECT_TRUE(s.SuperpositionTable.empty());
  EXPECT_EQ(s.ChemicalCount, 0);
  EXPECT_TRUE(s.ChemicalArrays.ChemicalNames.empty());
  EXPECT_TRUE(s.ChemicalArrays.ChemicalSuperpositionIndex.empty());
  for (bool f : s.ModelChangedFlags) EXPECT_FALSE(f);
}

TEST(ResetModel, CompleteKeepsOnlyTheFamilyName) {
  for (const char* family : {"Time Varying", "Unsaturated One Dimensional", "Unsaturated"}) {
    ProgramState s = FilledState(family);
    EXPECT_TRUE(ResetModel(s, "Complete"));
    EXPECT_EQ(s.ModelData.ModelName, family);
    EXPECT_EQ(s.ModelData.AquiferKind, "");
    EXPECT_EQ(s.ModelData.SourceKind, "");
    EXPECT_EQ(s.ModelData.XRange, "");
  }
  ProgramState s = FilledState("Two Dimensional");
  s.IsMultiChemical = true;
  EXPECT_TRUE(ResetModel(s, "Complete"));
  EXPECT_EQ(s.ModelData.ModelName, "");
  EXPECT_FALSE(s.IsMultiChemical);
  EXPECT_EQ(s.MonteCarloStoreOf(ModelKind::Multi2D).Iterations, 0);
  EXPECT_EQ(s.MonteCarloStoreOf(ModelKind::TwoDimensional).Iterations, 101);
}

TEST(ResetModel, PartialKeepsTheModelAndOtherModesOnlyTheChangedFlag) {
  ProgramState s = FilledState("Two Dimensional");
  EXPECT_TRUE(ResetModel(s, "Partial"));
  EXPECT_EQ(s.ModelData.ModelName, "Two Dimensional");
  EXPECT_EQ(s.ModelData.AquiferKind, "Infinite");
  EXPECT_EQ(s.ModelData.SourceKind, "Gaussian");
  EXPECT_EQ(s.ModelData.Velocity, "");
  EXPECT_TRUE(s.SuperpositionTable.empty());
  EXPECT_EQ(s.MonteCarloStoreOf(ModelKind::TwoDimensional).Counts[0], 0);

  ProgramState t = FilledState("Two Dimensional");
  EXPECT_FALSE(ResetModel(t, "partial"));
  EXPECT_FALSE(t.ModelChangedFlags[ChangedTwoDimensional]);
  EXPECT_TRUE(t.ModelChangedFlags[ChangedThreeDimensional]);
  EXPECT_EQ(t.ModelData.Velocity, "0.3");
}

TEST(ClearMonteCarloCounts, ChoosesTheSetByNameAndChemistry) {
  ProgramState s = FilledState("Two Dimensional");
  s.IsMultiChemical = true;
  ClearMonteCarloCounts(s, "Unsaturated Two Dimensional");
  EXPECT_FALSE(s.IsMultiChemical);
  EXPECT_EQ(s.MonteCarloStoreOf(ModelKind::Multi2D).Counts[0], 4);
  ClearMonteCarloCounts(s, "Two Dimensional");
  EXPECT_EQ(s.MonteCarloStoreOf(ModelKind::TwoDimensional).Counts[0], 0);
  EXPECT_EQ(s.MonteCarloStoreOf(ModelKind::Multi2D).Counts[0], 4);
}

TEST(SetModelChanged, FlagByNameAndChemistry) {
  struct { const char* name; bool multi; int flag; } cases[] = {
      {"One Dimensional", false, ChangedOneDimensional},
      {"One Dimensional", true, ChangedMulti1D},
      {"Three Dimensional", true, ChangedMulti3D},
      {"Time Varying", true, ChangedTimeVarying},
      {"Unsaturated One Dimensional", true, ChangedMultiUnsaturated1D},
      {"Unsaturated Three Dimensional", true, ChangedUnsaturated3D},
  };
  for (auto& c : cases) {
    ProgramState s;
    s.IsMultiChemical = c.multi;
    SetModelChanged(s, c.name, true);
    for (int f = 0; f < kModelChangedFlagCount; ++f) EXPECT_EQ(s.ModelChangedFlags[f], f == c.flag) << c.name;
  }
  ProgramState s;
  SetModelChanged(s, "Unsaturated", true);
  for (bool f : s.ModelChangedFlags) EXPECT_FALSE(f);
}

TEST(ModelKinds, KindsAndExtensions) {
  EXPECT_STREQ(KindExtension(KindOf("One Dimensional", true)), ".mc1");
  EXPECT_STREQ(KindExtension(KindOf("Three Dimensional", false)), ".tri");
  EXPECT_STREQ(KindExtension(KindOf("Time Varying", true)), ".var");
  EXPECT_STREQ(KindExtension(KindOf("Unsaturated One Dimensional", true)), ".mcu");
  EXPECT_EQ(KindOf("Unsaturated", false), ModelKind::None);
}

// Unit labels of a window held as texts.
struct Labels : UnitLabels {
  std::string UnitCaption(int array, int position) const override {
    auto it = captions.find({array, position});
    return it == captions.end() ? std::string() : it->second;
  }
  void SetUnitCaption(int array, int position, const std::string& caption) override {
    captions[{array, position}] = caption;
    ++writes;
  }
  std::string At(int array, int position) const { return UnitCaption(array, position); }
  std::map<std::pair<int, int>, std::string> captions;
  int writes = 0;
};

TEST(RelabelUnits, CaptionRewrite) {
  struct { const char* caption; const char* from; const char* to; bool mg; const char* result; } cases[] = {
      {"inch", "inch", "ft", false, "ft"},
      {"inch²/hr", "inch", "ft", false, "ft²/hr"},
      {"inch²/hr", "hr", "day", false, "inch²/day"},
      {"m/m", "m", "cm", false, "cm/m"},
      {"Inch", "inch", "ft", false, "Inch"},
      {"mg/m", "m", "ft", true, "mg/ft"},
      {"mg", "m", "ft", true, "mg"},
      {"m²/hr", "m", "ft", true, "ft²/hr"},
  };
  for (auto& c : cases) EXPECT_EQ(RelabelCaption(c.caption, c.from, c.to, c.mg), c.result) << c.caption;
}

TEST(RelabelUnits, LabelArrayAndPositionsByModel) {
  auto fill = [](Labels& l, int array) {
    for (int p = 0; p <= 21; ++p) l.captions[{array, p}] = "m";
  };
  {
    Labels l;
    fill(l, 2);
    l.captions[{2, 11}] = "mg";
    l.captions[{2, 15}] = "mg/m";
    l.captions[{2, 3}] = "m²/hr";
    RelabelUnits("Time Varying", "m", "ft", l);
    EXPECT_EQ(l.At(2, 11), "mg");
    EXPECT_EQ(l.At(2, 15), "mg/ft");
    EXPECT_EQ(l.At(2, 3), "ft²/hr");
    EXPECT_EQ(l.At(2, 0), "ft");
    EXPECT_EQ(l.At(2, 16), "m");  // beyond the window's positions
  }
  {
    Labels l;
    fill(l, 1);
    RelabelUnits("Unsaturated One Dimensional", "m", "cm", l);
    EXPECT_EQ(l.At(1, 8), "cm");
    EXPECT_EQ(l.At(1, 9), "m");  // not a unit label
    EXPECT_EQ(l.At(1, 12), "cm");
    EXPECT_EQ(l.At(1, 13), "m");
  }
  {
    Labels l;
    fill(l, 3);
    RelabelUnits("Three Dimensional", "m", "ft", l);
    EXPECT_EQ(l.At(3, 20), "ft");
    EXPECT_EQ(l.At(3, 21), "m");
  }
  {
    Labels l;
    fill(l, 1);
    fill(l, 2);
    fill(l, 3);
    RelabelUnits("", "m", "ft", l);
    EXPECT_EQ(l.writes, 0);
  }
}

}  // namespace
}  // namespace phrea
