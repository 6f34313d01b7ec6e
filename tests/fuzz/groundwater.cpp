// Groundwater data files (.one .two .tri .u1d .var and the decay chains): ReadDataFile, then
// WriteDataFile of what it read, read back and written again; then the window of its kind.
#include <chrono>

#include "frame/montecarlo_workingset.h"
#include "frame/state.h"
#include "phrea/core/drivers/driver_state.h"
#include "phrea/core/drivers/sections.h"
#include "phrea/core/montecarlo/montecarlo.h"
#include "phrea/core/projectfile.h"
#include "phrea/core/timevarying/timevarying.h"
#include "phrea/core/unsat/unsat.h"
#include "phrea/ui/datafiles.h"
#include "tests/fuzz/fuzz_target.h"

namespace orvane::fuzz {
namespace {

struct Fresh {
  phrea::ProgramState state;
  phrea::DriverState drivers;
  frame::MonteCarloWorkingSet monteCarlo;
};

// The program's start-up: every section registered, as the groundwater program has them.
const Fresh& Start() {
  static const Fresh fresh = [] {
    InstallQuietMessages();
    phrea::RegisterDriverSections();
    phrea::RegisterUnsaturatedSections();
    phrea::RegisterTimeVaryingSections();
    phrea::montecarlo::InstallMonteCarloSupport(phrea::State());
    return Fresh{phrea::State(), phrea::Drivers(), frame::MonteCarlo()};
  }();
  return fresh;
}

// A saved file without its title and comments block.
std::string WithoutTexts(const std::string& bytes) {
  const size_t begin = bytes.find("\r\n[Begin Title]\r\n"), end = bytes.find("\r\n[End Comments]\r\n");
  if (begin == std::string::npos || end == std::string::npos || end < begin) return bytes;
  return bytes.substr(0, begin) + bytes.substr(end);
}

void Reset(const Fresh& fresh) {
  phrea::State() = fresh.state;
  phrea::Drivers() = fresh.drivers;
  frame::MonteCarlo() = fresh.monteCarlo;
}

}  // namespace

std::string GroundwaterExtension(const std::string& bytes) {
  const bool chain = bytes.find("Chemical Number:") != std::string::npos;
  if (bytes.find("Model: Unsaturated One Dimensional") != std::string::npos) return chain ? ".mcu" : ".u1d";
  if (bytes.find("Model: Time Varying") != std::string::npos) return ".var";
  if (bytes.find("Model: Two Dimensional") != std::string::npos) return chain ? ".mc2" : ".two";
  if (bytes.find("Model: Three Dimensional") != std::string::npos) return chain ? ".mc3" : ".tri";
  return chain ? ".mc1" : ".one";
}

bool ResaveGroundwater(const std::string& in, const std::string& out) {
  Reset(Start());
  return Guarded([&] {
           phrea::ReadDataFile(phrea::State(), in);
           phrea::WriteDataFile(phrea::State(), out);
         }).accepted;
}

namespace {

// The core read and save: the file read over an open model, what it takes saved and read again.
Outcome CoreRoundTrip(const std::string& bytes) {
  const Fresh& fresh = Start();
  Reset(fresh);
  const std::string ext = GroundwaterExtension(bytes);
  const std::string input = ScratchPath("input" + ext), first = ScratchPath("save1" + ext),
                    second = ScratchPath("save2" + ext);
  WriteBytes(input, bytes);
  // The file is opened over an open model, which a refusal leaves as it was.
  const std::string before = ScratchPath("before.one"), after = ScratchPath("after.one");
  phrea::ReadDataFile(phrea::State(), SamplePath("phrea/tce1d.one"));
  phrea::WriteDataFile(phrea::State(), before);
  Outcome out = Guarded([&] { phrea::ReadDataFile(phrea::State(), input); });
  if (!out.accepted) {
    if (!out.fault.empty()) return out;
    phrea::WriteDataFile(phrea::State(), after);
    if (ReadBytes(before) != ReadBytes(after)) return {false, out.error, "the refused file changed the open model"};
    // The main window's File > Open of the same file over the open model.
    const std::string openPath = phrea::State().ModelData.DataFilePath;
    std::string tag = phrea::ui::kNewModelSelected;
    bool opened = false;
    {
      const OpenDialogChooses chooses(input);
      if (phrea::ui::QuerySaveChanges(phrea::State(), tag))
        opened = phrea::ui::OpenDataFile(phrea::State(), tag, 0, phrea::State().ModelData.ModelName);
    }
    if (opened) return {false, out.error, "File > Open accepts the file the reader refuses"};
    if (tag != phrea::ui::kFileError) return {false, out.error, "File > Open did not read the file"};
    phrea::WriteDataFile(phrea::State(), after);
    if (ReadBytes(before) != ReadBytes(after) || phrea::State().ModelData.DataFilePath != openPath)
      return {false, out.error, "File > Open of the refused file changed the open model"};
    return out;
  }
  // A model the program refuses to save is told so before anything is written.
  if (const std::string refusal = phrea::DataFileSaveRefusal(phrea::State()); !refusal.empty())
    return {true, 0, "the accepted file's model cannot be saved: " + refusal};
  const Outcome saved = Guarded([&] { phrea::WriteDataFile(phrea::State(), first); });
  if (!saved.fault.empty()) return {true, 0, "saving what was read: " + saved.fault};
  if (!saved.accepted) return {true, 0, "saving what was read failed with error " + std::to_string(saved.error)};
  // An older-layout file is converted to the current layout: its values are not compared.
  if (bytes.compare(0, 7, "Version") == 0) {
    if (const std::string lost = NumbersLost(bytes, ReadBytes(first), "[End File]"); !lost.empty()) return {true, 0, lost};
    if (const std::string changed = LabelledValueChanged(bytes, ReadBytes(first)); !changed.empty())
      return {true, 0, changed};
  }
  Reset(fresh);
  const Outcome again = Guarded([&] { phrea::ReadDataFile(phrea::State(), first); });
  if (!again.accepted)
    return {true, 0, "the saved file is refused with error " + std::to_string(again.error) + again.fault};
  const Outcome resaved = Guarded([&] { phrea::WriteDataFile(phrea::State(), second); });
  if (!resaved.accepted) return {true, 0, "saving the reread model failed " + std::to_string(resaved.error)};
  // The title and the comments lose their line breaks and outer blanks at the first reading of
  // what was saved (the reader joins their lines): the rest is the same at once, all of it from
  // the second save on.
  const std::string firstBytes = ReadBytes(first), secondBytes = ReadBytes(second);
  if (WithoutTexts(firstBytes) != WithoutTexts(secondBytes)) return {true, 0, "the reread model saves differently"};
  // A blank at either end, where a line break stood, goes at the next reading: a few saves settle.
  std::string previous = secondBytes;
  for (int save = 3; previous != firstBytes && save <= 5; ++save) {
    Reset(fresh);
    const std::string next = ScratchPath("save" + std::to_string(save) + ext);
    const Outcome round = Guarded([&] {
      phrea::ReadDataFile(phrea::State(), ScratchPath("save" + std::to_string(save - 1) + ext));
      phrea::WriteDataFile(phrea::State(), next);
    });
    if (!round.accepted) return {true, 0, "a later save is refused with error " + std::to_string(round.error)};
    const std::string bytes = ReadBytes(next);
    if (WithoutTexts(bytes) != WithoutTexts(firstBytes)) return {true, 0, "a later save changes the model"};
    if (bytes == previous) return out;
    if (save == 5) return {true, 0, "the title or comments change at every save"};
    previous = bytes;
  }
  return out;
}

}  // namespace

Outcome RunGroundwater(const std::string& bytes) {
  Outcome out = CoreRoundTrip(bytes);
  if (!out.fault.empty()) return out;
  // The same file through the window of its kind, timed against the core read.
  const std::string ext = GroundwaterExtension(bytes), input = ScratchPath("window-input" + ext);
  WriteBytes(input, bytes);
  Reset(Start());
  const auto start = std::chrono::steady_clock::now();
  Guarded([&] { phrea::ReadDataFile(phrea::State(), input); });
  const double coreSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  Reset(Start());
  std::string fault;
  const Outcome windows = Guarded([&] { fault = GroundwaterWindowFault(input, ext, out.accepted, coreSeconds); });
  if (!windows.fault.empty()) return {out.accepted, out.error, "in the window: " + windows.fault};
  if (!windows.accepted) return {out.accepted, out.error, "in the window: an error escaped, " + std::to_string(windows.error)};
  if (!fault.empty()) return {out.accepted, out.error, fault};
  return out;
}

}  // namespace orvane::fuzz
