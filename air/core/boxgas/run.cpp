#include "air/core/boxgas/run.h"

#include <string>

#include "air/core/boxgas/box.h"
#include "base/basic.h"
#include "frame/state.h"

namespace air::boxgas {

namespace {

// Puts the four saved inputs back whatever way the run ends.
class SavedInputs {
 public:
  explicit SavedInputs(BoxRecord& r)
      : record_(r), emission(r.EmissionRate), wind(r.WindSpeed), width(r.BoxWidth), height(r.MixingHeight) {}
  ~SavedInputs() {
    record_.EmissionRate = emission;
    record_.WindSpeed = wind;
    record_.BoxWidth = width;
    record_.MixingHeight = height;
  }
  SavedInputs(const SavedInputs&) = delete;
  SavedInputs& operator=(const SavedInputs&) = delete;

 private:
  BoxRecord& record_;

 public:
  const std::string emission, wind, width, height;
};

}  // namespace

bool RunBoxChemical(int t, bool monteCarlo, const std::function<void(int total, int current)>& progress) {
  BoxModelData& box = Box();
  BoxRecord& r = BoxRecordOf(t);
  // Until the run is complete, the chemical has no result: a refused, failed or stopped run leaves
  // it not calculated.
  struct Uncalculated {
    int chemical;
    bool complete = false;
    ~Uncalculated() {
      try {
        if (!complete) ClearBoxResults(chemical);
      } catch (...) {
      }
    }
  } uncalculated{t};
  {
    SavedInputs saved(r);
    if (!frame::Contains(r.EmissionRate, "Monte") && r.Source.UseEmissionModel != 0) r.EmissionRate = r.Source.EmissionText;
    if (!monteCarlo) {
      r.Concentration = BoxConcentration(t);
    } else {
      const MonteCarloStore& store = BoxMonteCarloStore();
      const int n = store.Iterations;
      if (!MonteCarloTermsGenerated(store, t)) return false;
      SizeTermResults(box.BoxTermConcentrations, t, n - 1, Air().ChemicalCount, BoxHeldTermResults());
      frame::FrameState& app = frame::App();
      const bool modelEmission = UsesSampledModelEmission(r);
      for (int j = 1; j <= n - 1; ++j) {
        if (app.StopRequested) {
          app.StopRequested = false;
          return false;
        }
        if (modelEmission)
          r.EmissionRate = NumberText(box.BoxTermEmissions(j, t));
        else if (frame::Contains(saved.emission, "M"))
          r.EmissionRate = NumberText(store.Samples(MarkerVariable(saved.emission), j, t));
        const std::pair<std::string*, const std::string*> fields[] = {
            {&r.WindSpeed, &saved.wind}, {&r.BoxWidth, &saved.width}, {&r.MixingHeight, &saved.height}};
        for (const auto& [field, text] : fields)
          if (frame::Contains(*text, "M")) *field = NumberText(store.Samples(MarkerVariable(*text), j, t));
        box.BoxTermConcentrations(j, t) = frame::Val(BoxConcentration(t));
        if (progress) progress(n - 1, j);
      }
      r.Concentration = "Monte Carlo";
    }
  }
  box.BoxSamplesChanged = false;
  uncalculated.complete = true;
  return true;
}

}  // namespace air::boxgas
