// Air and soil data files (concentration files "Version 2.0" and the emission files of the soil,
// landfill and volatilization models, the Jury groundwater-mode results included): read, saved,
// reopened over the model as the program opens it, saved again.
#include "air/core/airstate.h"
#include "air/core/boxgas/install.h"
#include "air/core/files.h"
#include "air/core/gaussian/gaussian.h"
#include "air/core/indoor/indoor.h"
#include "air/core/montecarlo/montecarlo.h"
#include "air/core/registry.h"
#include "air/core/soil/soil.h"
#include "frame/montecarlo_workingset.h"
#include "frame/state.h"
#include "platform/msgbox.h"
#include "tests/fuzz/fuzz_target.h"

namespace orvane::fuzz {
namespace {

void Start() {
  static const bool started = [] {
    InstallQuietMessages();
    air::soil::InstallSoilModelBodies();
    air::boxgas::InstallBoxGasModels();
    air::gaussian::InstallGaussianModel();
    air::indoor::RegisterIndoorModelBody();
    air::InstallAirMonteCarloSupport();
    // No chemical database: the reader's comparison with it is not part of the file.
    frame::App().ChemicalDatabasePath = ScratchPath("no-database.mdb");
    return true;
  }();
  (void)started;
}

void Reset() {
  air::Air() = air::AirProgramState{};
  frame::MonteCarlo() = frame::MonteCarloWorkingSet{};
  for (air::Model m : air::kAllModels)
    if (const air::ModelBody& body = air::BodyOf(m); body.Clear) body.Clear();
}

std::string FirstLine(const std::string& bytes) {
  std::string line = bytes.substr(0, bytes.find('\n'));
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

}  // namespace

Outcome RunAir(const std::string& bytes) {
  Start();
  Reset();
  const bool concentration = FirstLine(bytes) == air::kVersionLine;
  // The program runs in the mode whose Jury files it opens.
  air::Air().JuryGroundwaterMode = FirstLine(bytes) == "Jury's Unsaturated Model";
  const std::string input = ScratchPath("input.air"), first = ScratchPath("first.air"),
                    second = ScratchPath("second.air");
  WriteBytes(input, bytes);
  std::string key;
  auto read = [&](const std::string& path) {
    key = concentration ? air::ReadConcentrationFile(path, platform::ShowMessage) : air::ReadEmissionFile(path, platform::ShowMessage);
  };
  auto write = [&](const std::string& path) {
    if (concentration)
      air::WriteConcentrationFile(path, key);
    else
      air::WriteEmissionFile(path, key);
  };
  Outcome out = Guarded([&] { read(input); });
  if (!out.accepted) return out;
  const std::string readKey = key;
  const Outcome saved = Guarded([&] { write(first); });
  if (!saved.fault.empty()) return {true, 0, "saving what was read: " + saved.fault};
  // A save the program refuses (a value it cannot write) is reported to the user, not written.
  if (!saved.accepted) return out;
  const Outcome again = Guarded([&] { read(first); });
  if (!again.accepted)
    return {true, 0, "the saved file is refused with error " + std::to_string(again.error) + again.fault};
  if (key != readKey) return {true, 0, "the saved file names the model " + key + " instead of " + readKey};
  const Outcome resaved = Guarded([&] { write(second); });
  if (!resaved.accepted) return {true, 0, "saving the reopened model failed " + std::to_string(resaved.error)};
  if (ReadBytes(first) != ReadBytes(second)) return {true, 0, "the reopened model saves differently"};
  return out;
}

}  // namespace orvane::fuzz
