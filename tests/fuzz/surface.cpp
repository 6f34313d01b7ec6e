// Surface-water data files ("Version 2.5": near field, far field, sediment): read, saved, read
// back and saved again.
#include <functional>
#include <vector>

#include "frame/montecarlo_workingset.h"
#include "surface/core/datafile.h"
#include "surface/core/farfield.h"
#include "surface/core/sediment.h"
#include "surface/core/surfacestate.h"
#include "surface/ui/family.h"
#include "tests/fuzz/fuzz_target.h"

namespace orvane::fuzz {
namespace {

struct Fresh {
  surface::SurfaceState state;
  frame::MonteCarloWorkingSet monteCarlo;
  std::vector<std::function<void()>> families;  // each family's data as at start
};

const Fresh& Start() {
  static const Fresh fresh = [] {
    InstallQuietMessages();
    surface::RegisterFarFieldFamily();
    surface::RegisterSedimentFamily();
    Fresh f{surface::State(), frame::MonteCarlo(), {}};
    for (const char* family : {surface::kNearFieldFamily, surface::kFarFieldFamily, surface::kSedimentFamily})
      if (const surface::FamilyProcedures* p = surface::FamilyOf(family); p && p->Snapshot)
        f.families.push_back(p->Snapshot());
    return f;
  }();
  return fresh;
}

void Reset(const Fresh& fresh) {
  surface::State() = fresh.state;
  frame::MonteCarlo() = fresh.monteCarlo;
  for (const auto& restore : fresh.families) restore();
}

}  // namespace

bool ResaveSurface(const std::string& in, const std::string& out) {
  Reset(Start());
  std::string family, model;
  return Guarded([&] {
           surface::readSurfacefile(in, family, model);
           surface::saveSurfacefile(out, family, model);
         }).accepted;
}

Outcome RunSurface(const std::string& bytes) {
  const Fresh& fresh = Start();
  Reset(fresh);
  const std::string input = ScratchPath("input.sur"), first = ScratchPath("first.sur"),
                    second = ScratchPath("second.sur");
  WriteBytes(input, bytes);
  // The file is opened over an open model, which a refusal leaves as it was.
  const std::string before = ScratchPath("before.sur"), after = ScratchPath("after.sur");
  std::string family, model;
  surface::readSurfacefile(SamplePath("surface/lake.lke"), family, model);
  const std::string openFamily = family, openModel = model;
  surface::saveSurfacefile(before, family, model);
  Outcome out = Guarded([&] { surface::readSurfacefile(input, family, model); });
  if (!out.accepted) {
    if (!out.fault.empty()) return out;
    if (family != openFamily || model != openModel) return {false, out.error, "the refused file changed the open model's name"};
    surface::saveSurfacefile(after, family, model);
    if (ReadBytes(before) != ReadBytes(after)) return {false, out.error, "the refused file changed the open model"};
    // The main window's File > Open of the same file over the open model.
    surface::ui::CommonDialog dialog;
    dialog.Tag = SamplePath("surface/lake.lke");
    bool opened = false;
    {
      const OpenDialogChooses chooses(input);
      opened = surface::ui::OpenDataFile(dialog, family, model);
    }
    if (opened) return {false, out.error, "File > Open accepts the file the reader refuses"};
    if (dialog.Tag != surface::ui::kFileError) return {false, out.error, "File > Open did not read the file"};
    if (family != openFamily || model != openModel) return {false, out.error, "File > Open of the refused file changed the open model's name"};
    surface::saveSurfacefile(after, family, model);
    if (ReadBytes(before) != ReadBytes(after) || dialog.Tag == input)
      return {false, out.error, "File > Open of the refused file changed the open model"};
    return out;
  }
  // A family the program does not know is told to the user and nothing of it is read.
  if (!surface::FamilyOf(family)) return out;
  const Outcome saved = Guarded([&] { surface::saveSurfacefile(first, family, model); });
  if (!saved.fault.empty()) return {true, 0, "saving what was read: " + saved.fault};
  if (!saved.accepted) return {true, 0, "the accepted file's model cannot be saved: error " + std::to_string(saved.error)};
  if (const std::string lost = NumbersLost(bytes, ReadBytes(first), "[End Surface Model Data File]"); !lost.empty()) return {true, 0, lost};
  Reset(fresh);
  std::string family2, model2;
  const Outcome again = Guarded([&] { surface::readSurfacefile(first, family2, model2); });
  if (!again.accepted)
    return {true, 0, "the saved file is refused with error " + std::to_string(again.error) + again.fault};
  if (family2 != family || model2 != model) return {true, 0, "the saved file names another model"};
  const Outcome resaved = Guarded([&] { surface::saveSurfacefile(second, family2, model2); });
  if (!resaved.accepted) return {true, 0, "saving the reread model failed " + std::to_string(resaved.error)};
  if (ReadBytes(first) != ReadBytes(second)) return {true, 0, "the reread model saves differently"};
  return out;
}

}  // namespace orvane::fuzz
