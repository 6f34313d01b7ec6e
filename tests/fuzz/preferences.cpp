// The suite preferences (orvane.ini): read, written, read back into fresh preferences and written
// again.
#include "frame/preferences.h"
#include "frame/state.h"
#include "tests/fuzz/fuzz_target.h"

namespace orvane::fuzz {

Outcome RunPreferences(const std::string& bytes) {
  InstallQuietMessages();
  static const frame::FrameState fresh = frame::App();
  const std::string input = ScratchPath("input.ini"), first = ScratchPath("first.ini"),
                    second = ScratchPath("second.ini");
  WriteBytes(input, bytes);
  frame::App() = fresh;
  Outcome out = Guarded([&] { frame::ReadIniFile(input); });
  if (!out.accepted) return out;
  if (!frame::WriteIniFile(first)) return {true, 0, "writing what was read failed"};
  frame::App() = fresh;
  frame::ReadIniFile(first);
  if (!frame::WriteIniFile(second)) return {true, 0, "writing the reread preferences failed"};
  if (ReadBytes(first) != ReadBytes(second)) return {true, 0, "the reread preferences write differently"};
  return out;
}

}  // namespace orvane::fuzz
