// Every near-field solution code and every far-field and sediment model at and past the edges of
// its domain (zero, negative, a constant outside its range, times before a release, values that
// are not numbers): each is refused at its row by the model's input check, or computed to within
// 1e-9 of a reference evaluated at 40 digits from the closed forms the help states
// (domain_edges_reference.py prints these rows). No computed case gives a negative concentration
// or a dilution below 1.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "base/basic.h"
#include "platform/library.h"
#include "platform/testing/scripted.h"
#include "surface/core/input_checks.h"
#include "surface/core/sediment.h"
#include "surface/core/sediment_inputs.h"

namespace surface {
namespace {

enum Family { kNear, kFar, kSediment };
constexpr const char* kHidden = nullptr;

constexpr int M(NearModel m) { return static_cast<int>(m); }
constexpr int M(FarModel m) { return static_cast<int>(m); }
constexpr int M(SedimentModel m) { return static_cast<int>(m); }

struct Expected {
  int row = -1;  // the row refused, -1: computed
  double value = 0;
};
Expected Refused(int row) { return {row, 0}; }
Expected Value(double value) { return {-1, value}; }

struct Case {
  Family family;
  int model;
  int option;  // near field: the case's option; far field: the option of the model
  std::vector<const char*> rows;
  Expected expected;
  const char* what;
};

// Rows of a window: texts from first on, hidden where the case has none.
class Rows : public InputRowAccess {
 public:
  Rows(const std::vector<const char*>& texts, int first) : texts_(20), shown_(20, false) {
    for (size_t k = 0; k < texts.size(); ++k) {
      if (!texts[k]) continue;
      texts_[first + k] = texts[k];
      shown_[first + k] = true;
    }
  }
  std::string Caption(int k) const override { return " row " + std::to_string(k); }
  std::string Text(int k) const override { return texts_[static_cast<size_t>(k)]; }
  void SetText(int k, const std::string& text) override { texts_[static_cast<size_t>(k)] = text; }
  bool Visible(int k) const override { return shown_[static_cast<size_t>(k)]; }

 private:
  std::vector<std::string> texts_;
  std::vector<bool> shown_;
};

// The field of each far-field row where it is not the row's own number.
int FarField(FarModel model, int option, int row) {
  if (model == FarModel::Transverse) return row == 7 ? tm::YRange : row == 8 ? tm::W : row;
  if (model == FarModel::Longitudinal) return row == 0 ? (option == 1 ? la::Mo : la::Co) : row == 1 ? la::TimeRange : row + 2;
  if (model == FarModel::Box) {
    const int fields[] = {bx::Co, bx::TimeRange, bx::Volume, bx::LossRate, bx::InflowCount, bx::OutflowCount,
                          bx::ExternalSourceCount};
    return fields[row - 10];
  }
  return row;
}

class DomainEdges : public ::testing::Test {
 protected:
  void SetUp() override { platform::SetLibraryFolder(ORVANE_SUITE_DIR "/lib"); }
  platform::testing::ScriptedMessages messages_;
};

// The refusal of the case, or its value (computed as Calculate! computes it).
struct Outcome {
  std::optional<frame::InputRefusal> refusal;
  double value = 0;
  double bound = 0;  // the largest value the case may give: Co for a near-field dilution of 1
  std::vector<double> all;  // every value of the run's grid
};

Outcome Near(const Case& c) {
  const NearModel model = static_cast<NearModel>(c.model);
  ResetNearFieldModel(NearModelKey(model));
  NearFieldData& data = NearField(model);
  data.SolutionCode = SolutionCodes(model)[static_cast<size_t>(c.option)];
  const std::vector<RowSpec> specs = CaseRows(model, data.SolutionCode);
  EXPECT_EQ(specs.size(), c.rows.size()) << c.what;
  for (size_t k = 0; k < specs.size() && k < c.rows.size(); ++k)
    data.Inputs[static_cast<size_t>(specs[k].field)] = c.rows[k];
  Outcome o;
  o.refusal = CheckNearFieldInputs(Rows(c.rows, 0), model, data.SolutionCode);
  double co = 0;
  if (!o.refusal) o.refusal = DilutionRefusal(model, data.SolutionCode, NearFieldDilution(model, data, 1, co));
  if (o.refusal) return o;
  o.value = NearFieldConcentration(model, data, 1, false);
  o.bound = co;
  o.all = {o.value};
  return o;
}

Outcome Far(const Case& c) {
  const FarModel model = static_cast<FarModel>(c.model);
  ResetFarFieldModel(FarModelKey(model));
  FarFieldData& data = FarField(model);
  data.Results = {};
  data.Option = static_cast<std::int16_t>(c.option);
  const int first = model == FarModel::Box ? 10 : 0;
  const Rows rows(c.rows, first);
  FarFieldChoice choice;
  choice.significantSource = model == FarModel::Transverse && c.option == 1;
  choice.release = c.option;
  BoxModelArraySet& arrays = BoxModelArrays();
  arrays.InflowRates = {0, 1000};
  arrays.InflowConcentrations = {0, 2};
  arrays.OutflowRates = {0, 1000};
  arrays.ExternalLoads = {0, 0};
  Outcome o;
  o.refusal = CheckFarFieldInputs(rows, model, choice);
  if (!o.refusal && model == FarModel::Box) o.refusal = CheckBoxModelLists(rows, arrays);
  if (o.refusal) return o;
  for (size_t k = 0; k < c.rows.size(); ++k)
    data.Inputs[static_cast<size_t>(FarField(model, c.option, first + static_cast<int>(k)))] = c.rows[k] ? c.rows[k] : "";
  EXPECT_TRUE(CalculateFarField(model, false)) << c.what;
  o.value = frame::Val(data.ResultKind);
  o.bound = HUGE_VAL;
  o.all = data.Results.Values;
  return o;
}

Outcome Sediments(const Case& c) {
  const SedimentModel model = static_cast<SedimentModel>(c.model);
  ResetSedimentModel(SedimentModelKey(model));
  SedimentArraySet& arrays = SedimentArrays();
  arrays.TributaryFlows = arrays.TributaryConcentrations = {0, 1, 1};
  arrays.TankFlowDischarges = {0, 5, 3};
  arrays.TankWaterVolumes = {0, 100, 50};
  Outcome o;
  o.refusal = CheckSedimentInputs(model, Rows(c.rows, 0), arrays);
  if (o.refusal) return o;
  SedimentData& data = Sediment(model);
  for (size_t k = 0; k < c.rows.size(); ++k) data.Inputs[k] = c.rows[k];
  EXPECT_TRUE(CalculateSediment(model, false)) << c.what;
  o.value = frame::Val(data.ResultKind);
  o.bound = HUGE_VAL;
  o.all = data.Results.Values;
  return o;
}

TEST_F(DomainEdges, EachCaseIsRefusedAtItsRowOrComputedAsItsReference) {
  const Case cases[] = {
      // Near field
      {kNear, M(NearModel::Surface), 0, {"2", "1025", "25", "1", "0.5"}, Value(8.734831836249966e-2), "deep"},
      {kNear, M(NearModel::Surface), 0, {"0.1", "1000", "50", "1", "0.5"}, Refused(0), "valid rows, dilution 0.2"},
      {kNear, M(NearModel::Surface), 0, {"2", "1025", "25", "0", "0.5"}, Refused(3), "lo zero"},
      {kNear, M(NearModel::Surface), 0, {"2", "1025", "25", "1", "-0.5"}, Refused(4), "Co negative"},
      {kNear, M(NearModel::Surface), 1, {"1.5", "1025", "20", "0.5", "4", "2.5"}, Value(1.6376867337363715e-1), "shallow"},
      {kNear, M(NearModel::Surface), 1, {"1.5", "1025", "20", "0.5", "0", "2.5"}, Refused(4), "H zero"},
      {kNear, M(NearModel::Surface), 1, {"1.5", "1025", "20", "0.5", "-4", "2.5"}, Refused(4), "H negative"},
      {kNear, M(NearModel::Surface), 3, {"1.5", "1025", "20", "0.5", "40", "2.5"}, Value(5.8245291973945703e-2), "strong crossflow"},
      {kNear, M(NearModel::Surface), 3, {"1.5", "1025", "20", "0.5", "0.05", "2.5"}, Refused(0), "valid rows, dilution below 1"},
      {kNear, M(NearModel::Surface), 2, {"0.5", "30", "2.5"}, Value(1.3020833333333333e-1), "zero buoyancy"},
      {kNear, M(NearModel::Surface), 2, {"-0.5", "30", "2.5"}, Refused(0), "D negative"},
      {kNear, M(NearModel::Surface), 2, {"0.5", "-30", "2.5"}, Refused(1), "x negative"},
      {kNear, M(NearModel::Surface), 2, {"0.5", "0", "2.5"}, Refused(1), "x zero"},
      {kNear, M(NearModel::Surface), 2, {"0.5", "1", "2.5"}, Refused(0), "x within the jet, dilution 0.64"},
      {kNear, M(NearModel::Submerged), 0, {"2", "1025", "15", "0.3", "10", "3"}, Value(2.5552696514384481e-1), "deep"},
      {kNear, M(NearModel::Submerged), 0, {"2", "1025", "15", "0.3", "0", "3"}, Refused(4), "z zero"},
      {kNear, M(NearModel::Submerged), 0, {"2", "1025", "15", "0.3", "0.5", "3"}, Refused(0), "z near the nozzle, dilution below 1"},
      {kNear, M(NearModel::Submerged), 1, {"2", "1025", "15", "0.3", "12", "3"}, Value(3.2266079901056552e-2), "shallow"},
      {kNear, M(NearModel::Submerged), 1, {"2", "1025", "15", "0", "12", "3"}, Refused(3), "D zero"},
      {kNear, M(NearModel::Submerged), 1, {"2", "1025", "15", "0.3", "-12", "3"}, Refused(4), "H negative"},
      {kNear, M(NearModel::Multiport), 0, {"1", "1025", "20", "0.2", "1", "10", "2"}, Value(7.8526972670759629e-2), "deep stagnant"},
      {kNear, M(NearModel::Multiport), 0, {"1", "1025", "20", "0.2", "1", "-10", "2"}, Refused(5), "H negative"},
      {kNear, M(NearModel::Multiport), 0, {"1", "1025", "20", "-0.2", "1", "10", "2"}, Refused(3), "D negative"},
      {kNear, M(NearModel::Multiport), 1, {"1", "1025", "20", "0.2", "1", "10", "2"}, Value(1.2796988138938606e-1), "deep ambient crossflow"},
      {kNear, M(NearModel::Multiport), 1, {"1", "1025", "20", "0.2", "-1", "10", "2"}, Refused(4), "l negative"},
      {kNear, M(NearModel::Multiport), 3, {"1", "1025", "20", "0.2", "1", "10", "2"}, Value(6.2821578136607703e-2), "shallow stagnant"},
      {kNear, M(NearModel::Multiport), 3, {"1", "0", "20", "0.2", "1", "10", "2"}, Refused(1), "Po zero"},
      {kNear, M(NearModel::Multiport), 2, {"0.3", "100", "10", "5", "2"}, Value(5.7471264367816094e-2), "deep strong crossflow"},
      {kNear, M(NearModel::Multiport), 2, {"0.3", "100", "10", "-5", "2"}, Refused(3), "Qo negative"},
      {kNear, M(NearModel::Multiport), 2, {"-0.3", "100", "10", "5", "2"}, Refused(0), "Ua negative"},
      {kNear, M(NearModel::Multiport), 2, {"0.3", "0", "10", "5", "2"}, Refused(1), "Ld zero"},
      {kNear, M(NearModel::Multiport), 2, {"0.01", "10", "1", "5", "2"}, Refused(0), "valid rows, dilution below 1"},
      {kNear, M(NearModel::Multiport), 4, {"0.3", "100", "10", "5", "0.2", "1", "2"}, Value(3.1977150025843718e-2), "shallow ambient crossflow"},
      {kNear, M(NearModel::Multiport), 4, {"0.3", "100", "10", "-5", "0.2", "1", "2"}, Refused(3), "Qo negative"},
      {kNear, M(NearModel::Multiport), 4, {"0.3", "100", "-10", "5", "0.2", "1", "2"}, Refused(2), "H negative"},
      // Far field
      {kFar, M(FarModel::Transverse), 0, {"2", "0.5", "0", "0.4", "0.02", "100:300:100", "1.5", "0:40:10:0", kHidden, kHidden}, Value(1.2139427006578656e-1), "on the axis"},
      {kFar, M(FarModel::Transverse), 0, {"0", "0.5", "0", "0.4", "0.02", "100:300:100", "1.5", "0:40:10:0", kHidden, kHidden}, Value(0.0), "Co 0"},
      {kFar, M(FarModel::Transverse), 0, {"2", "0.5", "0", "0", "0.02", "100:300:100", "1.5", "0:40:10", kHidden, kHidden}, Refused(3), "V zero"},
      {kFar, M(FarModel::Transverse), 0, {"2", "0.5", "0", "0.4", "0.02", "100:300:100", "0", "0:40:10", kHidden, kHidden}, Refused(6), "H zero"},
      {kFar, M(FarModel::Transverse), 0, {"2", "0.5", "0", "0.4", "0.02", "0:300:100", "1.5", "0:40:10", kHidden, kHidden}, Refused(5), "x from 0"},
      {kFar, M(FarModel::Transverse), 0, {"2", "0.5", "0", "0.4", "0.02", "100:300:100", "1.5", "0:40:10:-5", kHidden, kHidden}, Refused(7), "y constant negative"},
      {kFar, M(FarModel::Transverse), 1, {"2", "0.5", "0", "0.4", "0.02", "100:300:100", "1.5", "0:40:10:40", "40", "10"}, Value(7.2007717630342711e-9), "far bank"},
      {kFar, M(FarModel::Transverse), 1, {"2", "0.5", "0", "0.4", "0.02", "100:300:100", "1.5", "0:40:10:30", "40", "10"}, Value(2.1727469404609719e-5), "beyond the band"},
      {kFar, M(FarModel::Transverse), 1, {"2", "0.5", "0", "0.4", "0.02", "100:300:100", "1.5", "0:40:10:50", "40", "10"}, Refused(7), "y constant beyond W"},
      {kFar, M(FarModel::Transverse), 1, {"2", "0.5", "0", "0.4", "0.02", "100:300:100", "1.5", "0:40:10:80", "40", "10"}, Refused(7), "y constant at 2W"},
      {kFar, M(FarModel::Transverse), 1, {"2", "0.5", "0", "0.4", "0.02", "100:300:100", "1.5", "0:40:10:-5", "40", "10"}, Refused(7), "y constant negative"},
      {kFar, M(FarModel::Transverse), 1, {"2", "0.5", "0", "0.4", "0.02", "100:300:100", "1.5", "0:40:10", "40", "50"}, Refused(9), "y2 beyond W"},
      {kFar, M(FarModel::Estuary), 0, {"2", "0.5", "1e-5", "0.1", "30", "1000:3000:1000", "20", "1000"}, Value(3.7758485222726533e-2), "downstream"},
      {kFar, M(FarModel::Estuary), 0, {"2", "0.5", "1e-5", "0.1", "30", "1000:3000:1000:1000", "20", "1000"}, Value(4.585780008155528e-2), "at the outfall"},
      {kFar, M(FarModel::Estuary), 0, {"2", "0.5", "0", "0.1", "30", "1000:3000:1000", "20", "1000"}, Value(4.821630033263738e-2), "no decay"},
      {kFar, M(FarModel::Estuary), 0, {"-2", "0.5", "1e-5", "0.1", "30", "1000:3000:1000", "20", "1000"}, Refused(0), "Co negative"},
      {kFar, M(FarModel::Estuary), 0, {"abc", "0.5", "1e-5", "0.1", "30", "1000:3000:1000", "20", "1000"}, Refused(0), "Co not a number"},
      {kFar, M(FarModel::Estuary), 0, {"2", "0.5", "1e-5", "0.1", "30", "1000:3000:1000:500", "20", "1000"}, Refused(5), "x constant above the outfall"},
      {kFar, M(FarModel::Estuary), 0, {"2", "0.5", "1e-5", "0.1", "30", "1000:3000:1000", "20", "0"}, Refused(7), "L zero"},
      {kFar, M(FarModel::Estuary), 0, {"2", "0.5", "1e-5", "-0.1", "30", "1000:3000:1000", "20", "1000"}, Refused(3), "Vf negative"},
      {kFar, M(FarModel::SmallLakes), 0, {"1", "1000", "0", "1e-3", "1e7", "0.001"}, Value(9.9999999999995002e-8), "early time, no cancellation"},
      {kFar, M(FarModel::SmallLakes), 0, {"30.66", "1.0656", "0", "1.383e-3", "6.965e6", "2.99e-3"}, Value(1.4025437909543577e-8), "early"},
      {kFar, M(FarModel::SmallLakes), 0, {"3", "200", "0", "500", "1e5", "0:0.01:0.001:0.001"}, Value(5.9999850000250001e-6), "early"},
      {kFar, M(FarModel::SmallLakes), 0, {"1", "1000", "0", "1e-3", "1e7", "0"}, Value(0.0), "at the release"},
      {kFar, M(FarModel::SmallLakes), 0, {"1", "1000", "0", "1e-3", "1e7", "-1"}, Refused(5), "before the release"},
      {kFar, M(FarModel::SmallLakes), 0, {"1", "1000", "0", "1e-3", "1e7", "0:10:1:-2"}, Refused(5), "constant before the release"},
      {kFar, M(FarModel::SmallLakes), 0, {"1", "1000", "0", "1e-3", "0", "0.001"}, Refused(4), "volume zero"},
      {kFar, M(FarModel::SmallLakes), 0, {"1", "1000", "0", "0", "1e7", "0.001"}, Refused(3), "no throughflow, no decay"},
      {kFar, M(FarModel::SmallLakes), 0, {"-1", "1000", "0", "1e-3", "1e7", "0.001"}, Refused(0), "Co negative"},
      {kFar, M(FarModel::Oceans), 0, {"1", "0.5", "0", "0.2", "10", "50", "100:1000:100", "-100:100:50:0"}, Value(2.7632639016823694e-1), "on the axis"},
      {kFar, M(FarModel::Oceans), 0, {"1", "0.5", "0", "0.2", "10", "50", "100:1000:100", "-100:100:50:500"}, Value(9.1859722944082079e-12), "far off the axis"},
      {kFar, M(FarModel::Oceans), 0, {"1", "0.5", "1e-4", "0.2", "10", "50", "100:1000:100", "-100:100:50:0"}, Value(2.6284979309409178e-1), "with decay"},
      {kFar, M(FarModel::Oceans), 0, {"1", "0.5", "0", "0", "10", "50", "100:1000:100", "-100:100:50:0"}, Refused(3), "V zero"},
      {kFar, M(FarModel::Oceans), 0, {"1", "0.5", "0", "-0.2", "10", "50", "100:1000:100", "-100:100:50:0"}, Refused(3), "V negative"},
      {kFar, M(FarModel::Oceans), 0, {"1", "0.5", "0", "0.2", "0", "50", "100:1000:100", "-100:100:50:0"}, Refused(4), "h zero"},
      {kFar, M(FarModel::Oceans), 0, {"1", "0.5", "0", "0.2", "10", "0", "100:1000:100", "-100:100:50:0"}, Refused(5), "b zero"},
      {kFar, M(FarModel::Oceans), 0, {"1", "0.5", "0", "0.2", "10", "50", "0:1000:100", "-100:100:50:0"}, Refused(6), "x from 0"},
      {kFar, M(FarModel::Longitudinal), 2, {"1", "0:2000:500:600", "0", "1", "1", "100:700:100", kHidden, kHidden}, Value(2.1109068801803465e-3), "the front"},
      {kFar, M(FarModel::Longitudinal), 2, {"1", "0", "0", "1", "1", "100:700:100", kHidden, kHidden}, Value(0.0), "at the release"},
      {kFar, M(FarModel::Longitudinal), 2, {"1", "-10:10:5", "0", "1", "1", "100:700:100", kHidden, kHidden}, Refused(1), "before the release"},
      {kFar, M(FarModel::Longitudinal), 2, {"1", "0:10:5:-5", "0", "1", "1", "100:700:100", kHidden, kHidden}, Refused(1), "constant before the release"},
      {kFar, M(FarModel::Longitudinal), 2, {"1", "0:2000:500:600", "0", "0", "1", "100:700:100", kHidden, kHidden}, Refused(3), "V zero"},
      // Box model (rows 10..16)
      {kFar, M(FarModel::Box), 2, {"0", "0:10:5", "10000", "0", "1", "1", "1"}, Value(1.2642411176571154), "from 0 with d = 0.1, at t = 10: 1.264"},
      {kFar, M(FarModel::Box), 2, {"1", "800:1000:100", "1000", "0", "1", "1", "1"}, Value(2.0), "a late start"},
      {kFar, M(FarModel::Box), 3, {"1", "400:450:50", "1000", "1", "1", "1", "1"}, Value(1.0), "a late start, first order"},
      {kFar, M(FarModel::Box), 2, {"1", "800:1000:100:800", "1000", "0", "1", "1", "1"}, Value(1.0), "at the start"},
      {kFar, M(FarModel::Box), 2, {"0", "800:1000:100:800.0000001", "1e14", "0", "1", "1", "1"}, Value(1.9999993128294591e-18), "just after the start, a huge lake"},
      {kFar, M(FarModel::Box), 2, {"1", "800:1000:100:700", "1000", "0", "1", "1", "1"}, Refused(11), "constant before the start"},
      {kFar, M(FarModel::Box), 2, {"-1", "0:10:1", "1000", "0", "1", "1", "1"}, Refused(10), "Co negative"},
      {kFar, M(FarModel::Box), 2, {"1", "0:10:1", "0", "0", "1", "1", "1"}, Refused(12), "volume zero"},
      // Sediment
      {kSediment, M(SedimentModel::Lakes), 0, {"1000", "1e6", "10", "0.01", "0.001", "0.1", "5", "0.1", "0.5", "0:10:2:5"}, Value(9.8069886241091676e-4), "lake"},
      {kSediment, M(SedimentModel::Lakes), 0, {"1000", "1e6", "10", "0.01", "0.001", "0.1", "5", "0.1", "0.5", "0"}, Value(1.0e-3), "at the release: M1/Vol"},
      {kSediment, M(SedimentModel::Lakes), 0, {"1000", "1e6", "10", "0.01", "0.001", "0.1", "5", "0.1", "0.5", "-10:10:5"}, Refused(9), "before the release"},
      {kSediment, M(SedimentModel::Lakes), 0, {"1000", "1e6", "10", "0.01", "0.001", "0.1", "5", "0.1", "0.5", "0:10:2:-5"}, Refused(9), "constant before the release"},
      {kSediment, M(SedimentModel::Lakes), 0, {"-1000", "1e6", "10", "0.01", "0.001", "0.1", "5", "0.1", "0.5", "0:10:2:5"}, Refused(0), "M1 negative"},
      {kSediment, M(SedimentModel::Lakes), 0, {"1000", "1e6", "10", "0.01", "0.001", "0.1", "5", "0.1", "0", "0:10:2:5"}, Refused(8), "Kd zero"},
      {kSediment, M(SedimentModel::Lakes), 0, {"1000", "1e6", "0", "0", "0.001", "0", "5", "0.1", "0.5", "0:10:2:5"}, Refused(2), "nothing leaves the water"},
      {kSediment, M(SedimentModel::Estuaries), 0, {"1", "5", "0.2", "0.01", "0.001", "0.01", "0.5", "10", "1", "2", "0.1", "-100:100:50:20", "1:100:10:50"}, Value(1.4843586170247968e-3), "estuary"},
      {kSediment, M(SedimentModel::Estuaries), 0, {"1", "5", "0.2", "0.01", "0.001", "0.01", "0.5", "10", "1", "2", "0.1", "-100:100:50:0", "1:100:10:0.001"}, Value(5.8439348657227843e-1), "just after the release"},
      {kSediment, M(SedimentModel::Estuaries), 0, {"1", "5", "0.2", "0.01", "0.001", "0.01", "0.5", "10", "1", "2", "0.1", "-100:100:50:20", "0:100:10"}, Refused(12), "at the release"},
      {kSediment, M(SedimentModel::Estuaries), 0, {"1", "5", "0.2", "0.01", "0.001", "0.01", "0.5", "10", "1", "2", "0.1", "-100:100:50:20", "1:100:10:-1"}, Refused(12), "constant before the release"},
      {kSediment, M(SedimentModel::Estuaries), 0, {"1", "0", "0.2", "0.01", "0.001", "0.01", "0.5", "10", "1", "2", "0.1", "-100:100:50:20", "1:100:10:50"}, Refused(1), "A zero"},
      {kSediment, M(SedimentModel::Estuaries), 0, {"1", "5", "0.2", "0.01", "0.001", "0.01", "0.5", "10", "1", "0", "0.1", "-100:100:50:20", "1:100:10:50"}, Refused(9), "d1 zero"},
      {kSediment, M(SedimentModel::Fletcher), 0, {"50", "0.2", "3", "1e-4", "0.5", "2000", "0.1", "2"}, Value(4.8043840552427672e-2), "two tributaries"},
      {kSediment, M(SedimentModel::Fletcher), 0, {"50", "0.2", "3", "1e-4", "0.5", "0", "0.1", "2"}, Value(5.2000000000000001e-2), "dx 0"},
      {kSediment, M(SedimentModel::Fletcher), 0, {"0", "0.2", "3", "1e-4", "0.5", "2000", "0.1", "2"}, Refused(0), "Qriver zero"},
      {kSediment, M(SedimentModel::Fletcher), 0, {"50", "0.2", "3", "1e-4", "-0.5", "2000", "0.1", "2"}, Refused(4), "V negative"},
      {kSediment, M(SedimentModel::Fletcher), 0, {"50", "-0.2", "3", "1e-4", "0.5", "2000", "0.1", "2"}, Refused(1), "Qx negative"},
      {kSediment, M(SedimentModel::Onishi), 0, {"1", "0.5", "0.01", "0:10:1:5", "1", "10", "2", "0.01"}, Value(1.0102066645659789e-3), "two tanks"},
      {kSediment, M(SedimentModel::Onishi), 0, {"1", "0.5", "0.01", "0", "1", "10", "2", "0.01"}, Value(1.3636363636363636e-3), "at the release"},
      {kSediment, M(SedimentModel::Onishi), 0, {"1", "0.5", "0.01", "-1:10:1", "1", "10", "2", "0.01"}, Refused(3), "before the release"},
      {kSediment, M(SedimentModel::Onishi), 0, {"1", "0.5", "0.01", "0:10:1:-1", "1", "10", "2", "0.01"}, Refused(3), "constant before the release"},
      {kSediment, M(SedimentModel::Onishi), 0, {"1", "0.5", "0.01", "0:10:1:5", "1", "10", "2", "-0.01"}, Refused(7), "decay negative"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Outcome o = c.family == kNear ? Near(c) : c.family == kFar ? Far(c) : Sediments(c);
    if (c.expected.row >= 0) {
      ASSERT_TRUE(o.refusal.has_value()) << "computed " << o.value;
      EXPECT_EQ(o.refusal->focus, c.expected.row) << o.refusal->prompt;
      EXPECT_FALSE(o.refusal->prompt.empty());
      continue;
    }
    ASSERT_FALSE(o.refusal.has_value()) << o.refusal->prompt;
    EXPECT_LE(std::fabs(o.value - c.expected.value), 1e-9 * std::fabs(c.expected.value))
        << o.value << " against " << c.expected.value;
    EXPECT_LE(o.value, o.bound);  // a near-field dilution of at least 1
    for (double v : o.all) {
      EXPECT_TRUE(std::isfinite(v));
      EXPECT_GE(v, 0.0);
    }
  }
  EXPECT_TRUE(messages_.Boxes().empty());
}

}  // namespace
}  // namespace surface
