// What a number typed into a saturated window's box becomes: the value the run reads, the text kept
// as typed (the model's data and the saved file print it so), and the bytes File > Save As writes.
#include <QFile>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/basic.h"
#include "base/text_utilities.h"
#include "base/textfile.h"
#include "phrea/core/drivers/driver_common.h"
#include "phrea/core/montecarlo/montecarlo.h"
#include "phrea/core/projectfile.h"
#include "phrea/ui/tests/inputform_support.h"

namespace phrea::ui::testing {
namespace {

struct TypedCase {
  const char* name;
  int dimension;
  int box;
  std::string ModelData::*field;
  std::string typed;
  // A number: the value; a range: minimum, maximum, interval; a marker: its variable and base value.
  enum class Read { Number, Range, Marker } read;
  std::vector<double> value;
};

const std::string kMarker = "Monte Carlo" + std::string(500, ' ') + "|0.3: 1";

const std::vector<TypedCase> kCases = {
    {"velocity_e", 1, 0, &ModelData::Velocity, "1e-3", TypedCase::Read::Number, {0.001}},
    {"velocity_plain", 1, 0, &ModelData::Velocity, "0.001", TypedCase::Read::Number, {0.001}},
    {"velocity_capital_e", 1, 0, &ModelData::Velocity, "1.0E-03", TypedCase::Read::Number, {0.001}},
    {"velocity_no_lead", 1, 0, &ModelData::Velocity, ".3", TypedCase::Read::Number, {0.3}},
    {"porosity_trailing_zero", 1, 8, &ModelData::Porosity, "0.30", TypedCase::Read::Number, {0.3}},
    {"dispersion_big", 1, 1, &ModelData::DispersionX, "2.5E+2", TypedCase::Read::Number, {250}},
    {"x_range", 1, 3, &ModelData::XRange, "0:10:1", TypedCase::Read::Range, {0, 10, 1}},
    {"x_range_point", 1, 3, &ModelData::XRange, "0:100:10:40", TypedCase::Read::Range, {0, 100, 10}},
    {"time_range_decimals", 1, 4, &ModelData::TimeRange, "0.5:50.5:10", TypedCase::Read::Range, {0.5, 50.5, 10}},
    {"velocity_marker", 1, 0, &ModelData::Velocity, kMarker, TypedCase::Read::Marker, {1, 0.3}},
    {"two_dim_velocity", 2, 4, &ModelData::Velocity, "1.0E-01", TypedCase::Read::Number, {0.1}},
    {"three_dim_porosity", 3, 14, &ModelData::Porosity, ".30", TypedCase::Read::Number, {0.3}},
};

const char* ModelOf(int d) { return d == 1 ? "One Dimensional" : d == 2 ? "Two Dimensional" : "Three Dimensional"; }
const char* AquiferOf(int d) { return d == 1 ? "Semi-Infinite" : "Infinite"; }
const char* SourceOf(int d) { return d == 1 ? "Dirichlet" : d == 2 ? "Gaussian" : "Continuous / Point"; }

// Each typed text × (value read, text kept, saved bytes): the bytes of every case against the file
// kept beside this test (ORVANE_WRITE_GOLDEN=1 writes it anew).
TEST_F(InputFormTest, TypedTextValueAndSavedBytes) {
  // The program's sections, the Monte Carlo one with them, as the program saves.
  struct Sections {
    ~Sections() {
      RegisterMonteCarloSection({});
      frame::SetMonteCarloProgram(nullptr);
      frame::MonteCarlo() = frame::MonteCarloWorkingSet{};
    }
  } sections;
  std::string saved;
  for (const TypedCase& c : kCases) {
    SCOPED_TRACE(c.name);
    State() = ProgramState{};
    State().GaussLegendrePath = ORVANE_SUITE_DIR "/phrea/glq.pts";
    frame::MonteCarlo() = frame::MonteCarloWorkingSet{};
    montecarlo::InstallMonteCarloSupport(State());
    const int d = c.dimension;
    Open(ModelOf(d), AquiferOf(d), SourceOf(d));
    d == 1 ? FillOneDim() : d == 2 ? FillTwoDim() : FillThreeDim();
    Set(d, c.box, c.typed);

    platform::testing::ScriptedDialogs dialogs;
    const std::string path = Temp(std::string(c.name) + ".sat");
    dialogs.ChooseFile(path);
    W().MenuFileClick(40);
    ASSERT_TRUE(messages_.Boxes().empty()) << messages_.Last().prompt;
    ASSERT_TRUE(QFile::exists(QString::fromStdString(path)));

    const std::string kept = State().ModelData.*c.field;
    EXPECT_EQ(kept, c.typed);
    switch (c.read) {
      case TypedCase::Read::Number:
        EXPECT_DOUBLE_EQ(drivers::InputValue(State(), kept, false, 0, KindOf(ModelOf(d), false)), c.value[0]);
        break;
      case TypedCase::Read::Range: {
        double minimum = -1, maximum = -1, interval = -1;
        drivers::ReadRange(kept, minimum, maximum, interval);
        EXPECT_DOUBLE_EQ(minimum, c.value[0]);
        EXPECT_DOUBLE_EQ(maximum, c.value[1]);
        EXPECT_DOUBLE_EQ(interval, c.value[2]);
        break;
      }
      case TypedCase::Read::Marker:
        EXPECT_EQ(frame::MarkerVariable(kept), static_cast<long long>(c.value[0]));
        EXPECT_DOUBLE_EQ(frame::Val(frame::MonteCarloBaseValue(kept)), c.value[1]);
        break;
    }
    const std::string bytes = frame::ReadFileBytes(path);
    saved += std::string("== ") + c.name + "\n" + bytes + "\n";
  }
  const std::string golden = std::string(PHREA_UI_GOLDEN_DIR) + "/saturated_typed_inputs_saved.txt";
  if (std::getenv("ORVANE_WRITE_GOLDEN")) {
    frame::WriteFileAtomically(golden, saved);
    return;
  }
  ASSERT_TRUE(frame::FileExists(golden)) << golden;
  EXPECT_EQ(frame::ReadFileBytes(golden), saved) << "the saved bytes differ from " << golden;
}

}  // namespace
}  // namespace phrea::ui::testing
