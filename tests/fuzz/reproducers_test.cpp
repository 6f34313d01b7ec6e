// The reproducers of faults the fuzz targets found: each file with the outcome it must have, a
// refusal with its error or an accepted file that saves into a form read back to the same model.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "air/core/chemicals.h"
#include "base/basic.h"
#include "base/runtime_error.h"
#include "phrea/core/modeldata.h"
#include "phrea/core/projectfile.h"
#include "tests/fuzz/fuzz_target.h"

namespace orvane::fuzz {
namespace {

const std::string kReproducers = std::string(ORVANE_FUZZ_DIR) + "/reproducers/";

struct Case {
  const char* target;
  const char* file;
  int error;  // 0: accepted
};

class Reproducer : public ::testing::TestWithParam<Case> {};

TEST_P(Reproducer, HasItsOutcome) {
  const Case& c = GetParam();
  const std::string bytes = ReadBytes(kReproducers + c.target + "/" + c.file);
  ASSERT_FALSE(bytes.empty()) << c.file;
  const Outcome out = FindTarget(c.target)->run(bytes);
  EXPECT_EQ(out.fault, "");
  EXPECT_EQ(out.accepted, c.error == 0);
  EXPECT_EQ(out.error, c.error);
}

INSTANTIATE_TEST_SUITE_P(
    Files, Reproducer,
    ::testing::Values(Case{"groundwater", "negative-2d-result.two", 0}, Case{"groundwater", "end-marker-in-comments.one", 0},
                      Case{"groundwater", "end-marker-line-in-title.one", 0}, Case{"groundwater", "hex-retardation.one", 0},
                      Case{"plot", "zero-time-count-3d.plt", frame::ErrInputPastEnd},
                      Case{"plot", "generated-variants-without-terms.plt", frame::ErrInputPastEnd},
                      Case{"air", "stack-xmin-1e300.gas", frame::ErrOverflow},
                      Case{"air", "stack-xmin-1d300.gas", frame::ErrOverflow},
                      Case{"air", "stack-iterations-32767.gas", frame::ErrInputPastEnd},
                      Case{"air", "third-block-names-the-first.frm", frame::ErrInputPastEnd},
                      Case{"air", "three-chemicals.frm", 0},
                      Case{"surface", "iterations-0-with-rows.spd", frame::ErrInputPastEnd},
                      Case{"surface", "iterations-4.spd", 0},
                      Case{"surface", "solution-code-beyond-single.spd", frame::ErrOverflow},
                      Case{"surface", "nearfield-rows-out-of-order.spd", frame::ErrInputPastEnd},
                      Case{"surface", "nearfield-rows-out-of-order-limits.spd", frame::ErrInputPastEnd},
                      Case{"surface", "farfield-record-after-result-kind.rvr", frame::ErrInputPastEnd},
                      Case{"surface", "nearfield-result-row-without-choice.spd", 0},
                      Case{"surface", "farfield-empty-last-input.rvr", 0},
                      Case{"air", "jury-time-beyond-single.jur", frame::ErrOverflow},
                      Case{"groundwater", "model-line-missing.one", frame::ErrInputPastEnd},
                      Case{"groundwater", "model-name-unknown.one", frame::ErrInputPastEnd},
                      Case{"groundwater", "blank-line-above-model.one", frame::ErrInputPastEnd},
                      Case{"groundwater", "legacy-monte-carlo-concentration.dat", 0},
                      Case{"groundwater", "timevarying-count-line-swapped.var", frame::ErrInputPastEnd},
                      Case{"surface", "lake-sample-line-missing.lke", frame::ErrInputPastEnd},
                      Case{"surface", "river-minus-inf.rvr", frame::ErrTypeMismatch},
                      Case{"surface", "lines-after-end-marker.spd", 0},
                      Case{"air", "stack-comma-before-number.gas", frame::ErrTypeMismatch},
                      Case{"air", "station-letter-before-number.frm", frame::ErrTypeMismatch},
                      Case{"air", "station-octal-2-63.frm", frame::ErrTypeMismatch},
                      Case{"air", "monte-carlo-count-3-5e38.gas", frame::ErrOverflow},
                      Case{"groundwater", "header-lines-replaced.one", frame::ErrInputPastEnd},
                      Case{"groundwater", "timevarying-count-0-over-values.var", frame::ErrInputPastEnd},
                      Case{"groundwater", "timevarying-count-line-from-properties.var", frame::ErrInputPastEnd},
                      Case{"groundwater", "timevarying-count-lines-swapped-with-a-property.var", frame::ErrInputPastEnd},
                      Case{"surface", "version-line-replaced.spd", frame::ErrInputPastEnd},
                      Case{"groundwater", "older-layout-at-chain-name.dat", frame::ErrInputPastEnd},
                      Case{"air", "indoor-section-iterations-not-the-body-count.ind", frame::ErrInputPastEnd},
                      Case{"air", "landfill-quote-in-blank-run.gem", frame::ErrInputPastEnd},
                      Case{"air", "landfill-unclosed-quote.gem", frame::ErrInputPastEnd},
                      Case{"air", "volatilization-chemical-count-3-4e38.vol", frame::ErrOverflow},
                      Case{"groundwater", "older-layout-notes-end-marker-after-blank-line.dat", 0},
                      Case{"groundwater", "unsaturated-property-line-added.u1d", frame::ErrInputPastEnd},
                      Case{"groundwater", "older-layout-notes-of-39000-lines.dat", 0},
                      Case{"database", "index-missing-rows.db", air::kErrDatabase},
                      Case{"database", "name-stored-as-number.db", air::kErrDatabase}),
    [](const ::testing::TestParamInfo<Case>& info) {
      std::string name = std::string(info.param.target) + "_" + info.param.file;
      for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return name;
    });

// What the groundwater files read as, beyond their round trip.
TEST(GroundwaterReproducers, ReadAsWritten) {
  FindTarget("groundwater")->run(std::string());  // the sections registered as the program has them
  phrea::ProgramState& s = phrea::State();
  // A comment that holds its end marker keeps the model after it.
  phrea::ReadDataFile(s, kReproducers + "groundwater/end-marker-in-comments.one");
  EXPECT_EQ(s.ModelData.ModelName, "One Dimensional");
  EXPECT_EQ(frame::Left(s.ModelData.Comments, 25), "see [End Comments] below.");
  phrea::ReadDataFile(s, kReproducers + "groundwater/end-marker-line-in-title.one");
  EXPECT_EQ(s.ModelData.ModelName, "One Dimensional");
  EXPECT_EQ(frame::Left(s.ModelData.Title, 12), "[End Title] ");
  // The retardation is kept as typed; its number overflows instead of wrapping.
  phrea::ReadDataFile(s, kReproducers + "groundwater/hex-retardation.one");
  try {
    frame::Val(s.ModelData.Retardation);
    ADD_FAILURE() << s.ModelData.Retardation;
  } catch (const frame::RuntimeError& e) {
    EXPECT_EQ(e.number(), frame::ErrOverflow);
  }
  // The negative value stays its own value.
  phrea::ReadDataFile(s, kReproducers + "groundwater/negative-2d-result.two");
  EXPECT_EQ(s.ModelData.ModelName, "Two Dimensional");
}

// The Jury groundwater-mode file written by the program, with grid counts the rest of the file
// cannot hold: refused before anything is sized (the target's allocation limit would end the test).
TEST(AirReproducers, JuryGridCountsBeyondTheFile) {
  const std::string good = ReadBytes(std::string(ORVANE_FUZZ_SEEDS) + "/air/jury-groundwater.jur");
  ASSERT_FALSE(good.empty());
  const Outcome read = FindTarget("air")->run(good);
  ASSERT_TRUE(read.accepted) << read.error << read.fault;
  const size_t counts = good.find(" 2 \r\n 2 \r\n[Begin Chemical  1 ]");
  ASSERT_NE(counts, std::string::npos);
  for (const char* damaged : {" 40000 \r\n 40000 \r\n", " 2 \r\n 2147483647 \r\n", " 99999999 \r\n 0 \r\n"}) {
    std::string bytes = good;
    bytes.replace(counts, 10, damaged);
    const Outcome out = FindTarget("air")->run(bytes);
    EXPECT_EQ(out.fault, "") << damaged;
    EXPECT_EQ(out.error, frame::ErrInputPastEnd) << damaged;
  }
}

}  // namespace
}  // namespace orvane::fuzz
