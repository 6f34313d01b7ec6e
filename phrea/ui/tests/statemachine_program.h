// The groundwater program as the window state machines start it: a fresh program state, the
// kernels and quadrature points of the suite folder, a stand-in graphing program and the samples
// copied into the Sut's folder.
#pragma once

#include <fstream>
#include <string>
#include <vector>

#include "frame/state.h"
#include "phrea/core/drivers/driver_state.h"
#include "phrea/core/drivers/sections.h"
#include "phrea/core/montecarlo/montecarlo.h"
#include "phrea/core/unsat/unsat.h"
#include "phrea/ui/uistate.h"
#include "platform/library.h"
#include "tests/support/window_machine.h"

namespace phrea::ui::testing {

inline void StartGroundwaterProgram(orvane::machine::Sut& sut, const std::vector<std::string>& samples) {
  State() = ProgramState{};
  Drivers() = DriverState{};
  Unsat() = UnsatState{};
  State().GaussLegendrePath = ORVANE_SUITE_DIR "/phrea/glq.pts";
  platform::SetLibraryFolder(ORVANE_SUITE_DIR "/lib");
  Windows() = WindowState{};
  RegisterDriverSections();
  RegisterUnsaturatedSections();
  montecarlo::InstallMonteCarloSupport(State());
  frame::FrameState& app = frame::App();
  app.TemporaryDataPath = sut.temp.path().toStdString();
  app.GroundWaterDataPath = sut.temp.path().toStdString();
  app.StopRequested = false;
  const std::string graph = sut.Path("charvo");
  std::ofstream(graph) << "#!/bin/sh\n";
  app.GraphProgramCommand = graph;
  app.GraphProgramPath = graph;
  app.TextEditorPath = graph;
  for (const std::string& s : samples) sut.CopyIn(ORVANE_SOURCE_DIR "/samples/phrea/" + s, s);
}

}  // namespace phrea::ui::testing
