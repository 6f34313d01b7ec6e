// The surface water program's shipped sample models: each opens headless, calculates as its window
// does, and gives the result its worked example in the help quotes. With ORVANE_WRITE_SAMPLES set,
// the samples are first filled and saved by the program's own save code into that folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <functional>
#include <string>

#include "base/basic.h"
#include "base/ranges.h"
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

// A submerged outfall pipe in a deep harbour, the plume looked at 10 m above the nozzle.
void SubmergedOutfall() {
  NearFieldData& d = NearField(NearModel::Submerged);
  d.SolutionCode = 3.16f;
  d.Inputs[bp::Uo] = "2";
  d.Inputs[bp::Po] = "1025";
  d.Inputs[bp::dP] = "15";
  d.Inputs[bp::D] = "0.3";
  d.Inputs[bp::z] = "10";
  d.Inputs[bp::Co] = "3";
}

// A multiport diffuser on the floor of a deep, stagnant bay.
void Diffuser() {
  NearFieldData& d = NearField(NearModel::Multiport);
  d.SolutionCode = 3.21f;
  d.Inputs[mp::Uo] = "1";
  d.Inputs[mp::Po] = "1025";
  d.Inputs[mp::dP] = "20";
  d.Inputs[mp::D] = "0.2";
  d.Inputs[mp::l] = "1";
  d.Inputs[mp::H] = "10";
  d.Inputs[mp::Co] = "2";
}

// An outfall 1 km below the head of a tidal estuary.
void EstuaryOutfall() {
  FarFieldData& d = FarField(FarModel::Estuary);
  d.Inputs[es::Co] = "2";
  d.Inputs[es::Qo] = "0.5";
  d.Inputs[es::Decay] = "1E-05";
  d.Inputs[es::Vf] = "0.1";
  d.Inputs[es::DT] = "30";
  d.Inputs[es::XRange] = "1000:3000:1000";
  d.Inputs[es::QR] = "20";
  d.Inputs[es::L] = "1000";
}

// A release into a small, well-mixed impoundment, looked at after 30 days.
void Impoundment() {
  FarFieldData& d = FarField(FarModel::SmallLakes);
  d.Inputs[sl::Co] = "1";
  d.Inputs[sl::qo] = "1000";
  d.Inputs[sl::Decay] = "0.01";
  d.Inputs[sl::q] = "500";
  d.Inputs[sl::Volume] = "1E+05";
  d.Inputs[sl::TimeRange] = "0:100:10:30";
}

// A coastal outfall 50 m wide in a longshore current, 1 km downstream on the plume's axis.
void CoastalOutfall() {
  FarFieldData& d = FarField(FarModel::Oceans);
  d.Inputs[oc::Co] = "1";
  d.Inputs[oc::Dy] = "0.5";
  d.Inputs[oc::Decay] = "1E-05";
  d.Inputs[oc::V] = "0.2";
  d.Inputs[oc::h] = "10";
  d.Inputs[oc::b] = "50";
  d.Inputs[oc::XRange] = "100:1000:100:1000";
  d.Inputs[oc::YRange] = "-100:100:50:0";
}

// A river reach 2 km long below a release, with two tributaries.
void SedimentRiver() {
  SedimentData& d = Sediment(SedimentModel::Fletcher);
  d.Inputs[fd::Qriver] = "50";
  d.Inputs[fd::Qx] = "0.2";
  d.Inputs[fd::Cx] = "3";
  d.Inputs[fd::Decay] = "1E-04";
  d.Inputs[fd::V] = "0.5";
  d.Inputs[fd::dx] = "2000";
  d.Inputs[fd::Kd] = "0.1";
  d.Inputs[fd::n] = "2";
  SedimentArrays().TributaryFlows = {0, 5, 2};
  SedimentArrays().TributaryConcentrations = {0, 0.01, 0.02};
}

// One curie released into a tidal estuary with a movable bed layer.
void SedimentEstuary() {
  SedimentData& d = Sediment(SedimentModel::Estuaries);
  d.Inputs = {"1", "500", "0.2", "0.01", "0.001", "0.01", "0.5", "10", "1", "2", "0.1", "-100:100:50:10", "1:100:10:50"};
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
    {"surface/harbour.bpd", kNearFieldFamily, kSubmergedPoint, SubmergedOutfall},
    {"surface/diffuser.mpd", kNearFieldFamily, kMultiport, Diffuser},
    {"surface/estuary.est", kFarFieldFamily, kEstuary, EstuaryOutfall},
    {"surface/pond.lak", kFarFieldFamily, kSmallLakes, Impoundment},
    {"surface/coast.oce", kFarFieldFamily, kOceans, CoastalOutfall},
    {"surface/reach.riv", kSedimentFamily, kFletcher, SedimentRiver},
    {"surface/tidal.etr", kSedimentFamily, kSedimentEstuaries, SedimentEstuary},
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

// The formulas as the help prints them, written here from its text, at the worked examples' inputs
// (read from the samples) give the numbers the examples show.
TEST_F(SurfaceSamples, TheStatedFormulasGiveTheWorkedExamples) {
  const std::string help = helptest::HelpFileText();
  ASSERT_FALSE(help.empty()) << "no built help file";
  const std::map<std::string, std::string> topics = helptest::TopicTexts(help);
  // Blanks aside: the topic text has a blank where a tag (a subscript, a superscript) stood.
  auto withoutBlanks = [](std::string text) {
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
    return text;
  };
  auto expectStated = [&](const char* topic, const std::string& text) {
    EXPECT_NE(withoutBlanks(topics.at(topic)).find(withoutBlanks(text)), std::string::npos)
        << topic << " does not state: " << text;
  };
  auto read = [](const Sample& sample) {
    Reset(sample);
    std::string family, model;
    readSurfacefile(helptest::SamplePath(sample.name), family, model);
  };
  auto expectQuoted = [&](const char* sample, double value) {
    const auto quoted = helptest::QuotedResult(help, sample);
    ASSERT_TRUE(quoted.has_value()) << sample;
    EXPECT_TRUE(helptest::MatchesQuoted(value, *quoted)) << sample << ": stated form gives " << value << ", help shows "
                                                         << *quoted;
  };
  auto constant = [](const std::string& range) { return frame::Val(range.substr(range.rfind(':') + 1)); };
  const double pi = std::acos(-1.0);

  // Near field, deep surface discharge (topics 4100, 4110): S = 1.4 F, F = Uo sqrt(rho/(g drho lo)).
  expectStated("4100", "F = Uo &radic;(&rho;o/(g &Delta;&rho; l)) (g = 9.81 m/s&sup2;");
  expectStated("4110", "deep water S = 1.4 F;");
  {
    read(kSamples[0]);
    const auto& in = NearField(NearModel::Surface).Inputs;
    const double f = frame::Val(in[sp::Uo]) * std::sqrt(frame::Val(in[sp::Po]) / (9.81 * frame::Val(in[sp::dP]) *
                                                                                  frame::Val(in[sp::lo])));
    expectQuoted("surface/outfall.spd", frame::Val(in[sp::Co]) / (1.4 * f));
    expectStated("4110", "F = " + frame::Format(f, "0.000") + ", so S = 1.4 F = " + frame::Format(1.4 * f, "0.000"));
  }

  // Transverse mixing, insignificant source (topic 4212).
  expectStated("4212", "C = Co Qo /(H &radic;(4&pi; Dy V x)) exp(&minus;y&sup2;V/(4 Dy x) &minus; &lambda;x/V)");
  {
    read(kSamples[1]);
    const auto& in = FarField(FarModel::Transverse).Inputs;
    const double co = frame::Val(in[tm::Co]), qo = frame::Val(in[tm::Qo]), lambda = frame::Val(in[tm::Decay]);
    const double v = frame::Val(in[tm::V]), dy = frame::Val(in[tm::Dy]), h = frame::Val(in[tm::H]);
    const double x = constant(in[tm::XRange]), y = constant(in[tm::YRange]);
    expectQuoted("surface/river.rvr", co * qo / (h * std::sqrt(4 * pi * dy * v * x)) *
                                          std::exp(-y * y * v / (4 * dy * x) - lambda * x / v));
  }

  // Transverse mixing, significant source (topic 4212): the band's series as the help prints it.
  expectStated("4212", "C = e&minus;&lambda;x/V Co Qo/(V H W) [1 + 2 &Sigma;n (W/(n&pi; y2)) sin(n&pi; y2/W) "
                       "cos(n&pi; y/W) e&minus;n&sup2;&pi;&sup2;Dy x/(V W&sup2;)]");

  // Estuary (topic 4220): both branches, the load carried downstream, and the worked example.
  expectStated("4220", "C = Co Qo/(QR b) (1 &minus; e&minus;2cbL) e&minus;c(b&minus;1)(x&minus;L) downstream of the "
                       "outfall (x &ge; L)");
  expectStated("4220", "C = Co Qo/(QR b) (ec(1+b)(x&minus;L) &minus; ec(1&minus;b)x &minus; c(1+b)L) upstream of it");
  expectStated("4220", "QR C = (1 &minus; e&minus;Vf L/DT) Co Qo");
  {
    read(kSamples[5]);
    const auto& in = FarField(FarModel::Estuary).Inputs;
    const double co = frame::Val(in[es::Co]), qo = frame::Val(in[es::Qo]), lambda = frame::Val(in[es::Decay]);
    const double vf = frame::Val(in[es::Vf]), dt = frame::Val(in[es::DT]), qr = frame::Val(in[es::QR]);
    const double l = frame::Val(in[es::L]), x = frame::RangeValue(in[es::XRange]);
    const double c = vf / (2 * dt), b = std::sqrt(1 + 4 * lambda * dt / (vf * vf));
    expectQuoted("surface/estuary.est",
                 co * qo / (qr * b) * (1 - std::exp(-2 * c * b * l)) * std::exp(-c * (b - 1) * (x - l)));
  }

  // Lake with a sediment layer (topic 4340).
  expectStated("4340", "C(t) = M1/((r1 &minus; r2)Vol) [(b1 + r1)er1 t &minus; (b1 + r2)er2 t]");
  expectStated("4340", "a1 = q/Vol + &lambda; + V Kd/d1 + Kf/d1, b1 = &lambda; + V/d2 + Kf/(d2 Kd), a2 = (V Kd + Kf)/d2, "
                       "b2 = Kf/(d1 Kd) and r1, r2 = [&minus;(a1 + b1) &plusmn; &radic;((a1 + b1)&sup2; &minus; 4(a1 b1 &minus; a2 b2))]/2 "
                       "(r1 with +)");
  {
    read(kSamples[2]);
    const auto& in = Sediment(SedimentModel::Lakes).Inputs;
    const double m1 = frame::Val(in[sk::M1]), vol = frame::Val(in[sk::Vol]), q = frame::Val(in[sk::q]);
    const double v = frame::Val(in[sk::V]), lambda = frame::Val(in[sk::Decay]), kf = frame::Val(in[sk::Kf]);
    const double d1 = frame::Val(in[sk::d1]), d2 = frame::Val(in[sk::d2]), kd = frame::Val(in[sk::Kd]);
    const double t = constant(in[sk::TimeRange]);
    const double a1 = q / vol + lambda + v * kd / d1 + kf / d1, b1 = lambda + v / d2 + kf / (d2 * kd);
    const double a2 = (v * kd + kf) / d2, b2 = kf / (d1 * kd);
    const double root = std::sqrt((a1 + b1) * (a1 + b1) - 4 * (a1 * b1 - a2 * b2));
    const double r1 = (-(a1 + b1) + root) / 2, r2 = (-(a1 + b1) - root) / 2;
    expectQuoted("surface/lake.lke",
                 m1 / ((r1 - r2) * vol) * ((b1 + r1) * std::exp(r1 * t) - (b1 + r2) * std::exp(r2 * t)));
  }
}

}  // namespace
}  // namespace surface
