#include <cstdint>

#include "air/core/boxgas/landgem.h"
#include "air/core/boxgas/volatil.h"
#include "air/core/datafile.h"
#include "air/core/emission.h"
#include "air/core/gaussian/files.h"
#include "air/core/gaussian/gaussian.h"
#include "air/core/soil/jury.h"
#include "air/core/soil/soil.h"
#include "base/basic.h"
#include "frame/error_reporter.h"
#include "frame/state.h"

namespace air::gaussian {

void InstallEmissionModelAccess() {
  auto kindOf = [](std::array<frame::TermArray, 3>& results, int kind) -> frame::TermArray& {
    if (kind < 1 || kind > 3) throw frame::RuntimeError(frame::ErrSubscript);
    return results[static_cast<std::size_t>(kind - 1)];
  };
  air::RegisterEmissionModelAccess("Farmers", {[](int c, int) { return soil::FarmersOf(c).EmissionText; },
                                          [](int, int term, int c) { return soil::Farmers().Results.At(term, c); }});
  air::RegisterEmissionModelAccess(
      "T_Wang", {[](int c, int kind) {
                   const soil::ThibodeauxRecord& r = soil::ThibodeauxOf(c);
                   return kind == 2 ? r.DepletionAverageResult : kind == 3 ? r.RateAtTimeResult : r.ExposureAverageResult;
                 },
                 [kindOf](int kind, int term, int c) { return kindOf(soil::Thibodeaux().Results, kind).At(term, c); }});
  air::RegisterEmissionModelAccess("Cowherd", {[](int c, int) { return soil::CowherdOf(c).EmissionText; },
                                          [](int, int term, int c) { return soil::Cowherd().Results.At(term, c); }});
  air::RegisterEmissionModelAccess("Jury", {[](int c, int) { return soil::JuryOf(c).EmissionRateText; },
                                       [kindOf](int kind, int term, int c) { return kindOf(soil::Jury().Results, kind).At(term, c); }});
  air::RegisterEmissionModelAccess("LandGem", {[](int, int) { return boxgas::LandGem().LandGemData.EmissionText; },
                                          [](int kind, int term, int) {
                                            return kind == 1 ? boxgas::LandGem().LandGemTermResults(term, 1) : 0.0;
                                          }});
  air::RegisterEmissionModelAccess("Volatilization",
                              {[](int c, int) { return boxgas::VolatilRecordOf(c).VolatilizationRate; },
                               [](int, int term, int c) { return boxgas::Volatil().VolatilTermResults(term, c); }});
}

int SetEmissionFromModel(int c) {
  int result = 0;
  // An error ends the hand-off with a message (an index error too): the chemical gets no terms.
  frame::GuardedStep(frame::SilentResume::Report,
      [&] {
        const GaussianRecord& r = RecordOf(c);
        const EmissionModelAccess* access = FindEmissionModelAccess(r.Source.EmissionModel);
        const AirModelName* model = FindModelByKey(r.Source.EmissionModel);
        const int kind = r.Source.EmissionRateKind;
        const double factor = r.Source.EmissionModel == "Jury" ? 1.0 / 1000.0 : 1.0;
        if (!access || !model || !frame::Contains(access->Emission(c, 1), "M")) return;
        const int n = CheckedInteger(Air().Stores[Index(model->model)].Iterations);
        GaussianTermArray& a = Gaussian().GaussianTermEmissions;
        const int chemicals = Air().ChemicalCount;
        if (!a.Empty() && a.TermHigh() == n - 1) {
          GaussianTermArray sized;
          sized.ReDim(n - 1, chemicals);
          for (int k = 0; k <= n - 1; ++k)
            for (int m = 0; m <= chemicals && m <= a.ChemicalHigh(); ++m) sized.At(k, m) = a.At(k, m);
          a = std::move(sized);
        } else {
          a.ReDim(n - 1, chemicals);
        }
        for (int k = 1; k <= n - 1; ++k) a.At(k, c) = access->TermValue(kind, k, c) * factor;
        result = n;
      });
  frame::SetMousePointer(frame::MousePointer::Default);
  return result;
}

}  // namespace air::gaussian
