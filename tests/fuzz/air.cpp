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
#include "platform/dialogs.h"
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

// File > Open of a refused file over an open model (the sample of the same kind): the model saves
// as it did before. Empty when it does.
std::string RefusedOpenChanges(bool concentration, const std::string& input) {
  Reset();
  const std::string sample = SamplePath(concentration ? "air/stack.gas" : "air/station.frm");
  const std::string key = concentration ? air::ReadConcentrationFile(sample, platform::ShowMessage)
                                          : air::ReadEmissionFile(sample, platform::ShowMessage);
  auto write = [&](const std::string& path) {
    if (concentration)
      air::WriteConcentrationFile(path, key);
    else
      air::WriteEmissionFile(path, key);
    return ReadBytes(path);
  };
  const std::string before = write(ScratchPath("before.air"));
  bool opened = false;
  {
    const OpenDialogChooses chooses(input);
    opened = air::OpenModelDataFile(key, platform::ShowMessage, platform::ChooseFile);
  }
  if (opened) return "File > Open accepts the file the reader refuses";
  if (write(ScratchPath("after.air")) != before) return "the refused file changed the open model";
  return {};
}

std::string FirstLine(const std::string& bytes) {
  std::string line = bytes.substr(0, bytes.find('\n'));
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

// The program runs in the mode whose Jury files it opens.
void SetModeOf(const std::string& bytes) { air::Air().JuryGroundwaterMode = FirstLine(bytes) == "Jury's Unsaturated Model"; }

}  // namespace

bool ResaveAir(const std::string& in, const std::string& out) {
  Start();
  Reset();
  const std::string bytes = ReadBytes(in);
  const bool concentration = FirstLine(bytes) == air::kVersionLine;
  SetModeOf(bytes);
  return Guarded([&] {
           if (concentration)
             air::WriteConcentrationFile(out, air::ReadConcentrationFile(in, platform::ShowMessage));
           else
             air::WriteEmissionFile(out, air::ReadEmissionFile(in, platform::ShowMessage));
         }).accepted;
}

Outcome RunAir(const std::string& bytes) {
  Start();
  Reset();
  const bool concentration = FirstLine(bytes) == air::kVersionLine;
  SetModeOf(bytes);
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
  if (!out.accepted) {
    if (out.fault.empty())
      if (const std::string changed = RefusedOpenChanges(concentration, input); !changed.empty())
        return {false, out.error, changed};
    return out;
  }
  const std::string readKey = key;
  const Outcome saved = Guarded([&] { write(first); });
  if (!saved.fault.empty()) return {true, 0, "saving what was read: " + saved.fault};
  if (!saved.accepted) return {true, 0, "the accepted file's model cannot be saved: error " + std::to_string(saved.error)};
  if (const std::string lost = NumbersLost(bytes, ReadBytes(first)); !lost.empty()) return {true, 0, lost};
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
