// A stable text form of what the reader made of a plot file (the plotdump tool and its goldens).
#pragma once

#include <string>
#include <vector>

#include "graphs/core/plot_reader.h"

namespace charvo1 {

// A reader host without a window: answers faults as the frame's reporter does (without a box) and
// records every box and every call of the graph window's routines.
class RecordingHost : public ReaderHost {
 public:
  int ReportError(const frame::RuntimeError& error, const std::string& fileName) override;
  void ShowMessage(const std::string& prompt, int style, const std::string& title) override;
  // Records the call with the X axis range at that moment; BuildHistograms sets BarCount to 10
  // when it is 0, as the window's routine does.
  void BuildHistograms(Charvo1State& state) override;
  void SaveRawFrequencies(Charvo1State& state) override;
  void SetFrequencyAxis(Charvo1State& state) override;
  void ShowVariantChooser(Charvo1State& state) override;

  std::vector<std::string> Events;
};

// Reads the file with a RecordingHost (the window's start-up: colour table, statistics off) and
// returns the dump.
std::string DumpPlotFile(const std::string& path);
// The dump of a state already read, with the host's events.
std::string DumpState(const Charvo1State& state, const std::vector<std::string>& events);
// The graph as the window draws it: DumpState's graph and Monte Carlo parts with every curve's
// entry, the fonts, the bar options, the selection and the series arrays. Equal dumps draw the
// same page.
std::string DumpGraphState(const Charvo1State& state);

}  // namespace charvo1
