// The surface water program's shipped sample models: each opens headless, calculates as its window
// does, and gives the result its worked example in the help quotes. With ORVANE_WRITE_SAMPLES set,
// the samples are first filled and saved by the program's own save code into that folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "base/basic.h"
#include "frame/montecarlo_workingset.h"
#include "help/tests/help_file.h"
#include "platform/library.h"
#include "platform/testing/scripted.h"
#include "surface/core/datafile.h"
#include "surface/core/farfield.h"
#include "surface/core/nearfield.h"
#include "surface/core/sediment.h"

namespace surface {
namespace {

// The window's result: the near-field concentration Co / dilution, the far-field and sediment
// value at the range constants.
double Calculate(const std::string& family, const std::string& key) {
  if (family == kNearFieldFamily) {
    const NearModel model = NearModelOf(key);
    double co = 0;
    const double dilution = NearFieldDilution(model, NearField(model), 1, co);
    return dilution == 0 ? 0.0 : co / dilution;
  }
  if (family == kFarFieldFamily) {
    const FarModel model = FarModelOf(key);
    EXPECT_TRUE(CalculateFarField(model, false));
    return frame::Val(FarField(model).ResultKind);
  }
  const SedimentModel model = SedimentModelOf(key);
  EXPECT_TRUE(CalculateSediment(model, false));
  return frame::Val(Sediment(model).ResultKind);
}

// A cooling-water outfall at the shore of a deep bay (buoyant surface jet).
void Outfall() {
  NearFieldData& d = NearField(NearModel::Surface);
  d.SolutionCode = 3.3f;
  d.Inputs[sp::Uo] = "1.5";
  d.Inputs[sp::Po] = "1025";
  d.Inputs[sp::dP] = "5";
  d.Inputs[sp::lo] = "2";
  d.Inputs[sp::Co] = "0.05";
}

// A treated effluent entering a river from its bank (small source against the river width).
void RiverDischarge() {
  FarFieldData& d = FarField(FarModel::Transverse);
  d.Option = 0;
  d.Inputs[tm::Co] = "0.01";
  d.Inputs[tm::Qo] = "0.5";
  d.Inputs[tm::Decay] = "1E-06";
  d.Inputs[tm::V] = "0.5";
  d.Inputs[tm::Dy] = "0.05";
  d.Inputs[tm::XRange] = "100:2000:100:1000";
  d.Inputs[tm::H] = "2";
  d.Inputs[tm::YRange] = "5:100:5:5";
  d.Inputs[tm::W] = "";
  d.Inputs[tm::y2] = "";
}

// One curie of a long-lived radionuclide released into a small lake.
void LakeRelease() {
  SedimentData& d = Sediment(SedimentModel::Lakes);
  d.Inputs[sk::M1] = "1";
  d.Inputs[sk::Vol] = "1E+07";
  d.Inputs[sk::q] = "5E+06";
  d.Inputs[sk::V] = "1";
  d.Inputs[sk::Decay] = "0.023";
  d.Inputs[sk::Kf] = "0.01";
  d.Inputs[sk::d1] = "10";
  d.Inputs[sk::d2] = "0.1";
  d.Inputs[sk::Kd] = "10";
  d.Inputs[sk::TimeRange] = "0:10:0.5:2";
}

struct Sample {
  const char* name;  // under samples/
  const char* family;
  const char* key;
  void (*fill)();
};

const Sample kSamples[] = {
    {"surface/outfall.spd", kNearFieldFamily, kSurfacePoint, Outfall},
    {"surface/river.rvr", kFarFieldFamily, kTransverse, RiverDischarge},
    {"surface/lake.lke", kSedimentFamily, kSedimentLakes, LakeRelease},
};

class SurfaceSamples : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::SetLibraryFolder(ORVANE_SUITE_DIR "/lib");
    RegisterFarFieldFamily();
    RegisterSedimentFamily();
  }
  static void Reset(const Sample& sample) {
    frame::MonteCarlo() = frame::MonteCarloWorkingSet{};
    if (std::string(sample.family) == kNearFieldFamily) ResetNearFieldModel(sample.key);
    else if (std::string(sample.family) == kFarFieldFamily) ResetFarFieldModel(sample.key);
    else ResetSedimentModel(sample.key);
  }
  platform::testing::ScriptedMessages messages_;
};

TEST_F(SurfaceSamples, EachOpensCalculatesAndGivesTheResultOfItsWorkedExample) {
  const std::string out = helptest::SampleOutputFolder();
  if (!out.empty()) {
    for (const Sample& sample : kSamples) {
      Reset(sample);
      sample.fill();
      const double value = Calculate(sample.family, sample.key);
      const std::filesystem::path path = std::filesystem::path(out) / sample.name;
      std::filesystem::create_directories(path.parent_path());
      saveSurfacefile(path.string(), sample.family, sample.key);
      std::printf("%s: %.10g\n", sample.name, value);
    }
  }
  const std::string help = helptest::HelpFileText();
  ASSERT_FALSE(help.empty()) << "no built help file";
  for (const Sample& sample : kSamples) {
    SCOPED_TRACE(sample.name);
    Reset(sample);
    std::string family, model;
    ASSERT_NO_THROW(readSurfacefile(helptest::SamplePath(sample.name), family, model));
    EXPECT_EQ(family, sample.family);
    EXPECT_EQ(model, sample.key);
    const double value = Calculate(family, model);
    const std::optional<std::string> quoted = helptest::QuotedResult(help, sample.name);
    ASSERT_TRUE(quoted.has_value()) << "the help quotes no result for it";
    EXPECT_TRUE(helptest::MatchesQuoted(value, *quoted)) << "computed " << value << ", help says " << *quoted;
    EXPECT_GT(value, 0.0);
  }
  EXPECT_TRUE(messages_.Boxes().empty()) << messages_.Boxes().front().prompt;
}

}  // namespace
}  // namespace surface
