// phrea-calc: runs the calculation of a saved groundwater model headless and writes its plot file.
//
//   phrea-calc DATAFILE PLOTFILE [CHEMICAL]
//
// DATAFILE is a project data file of a saturated-zone model (.one .two .tri .mc1 .mc2 .mc3); the
// plot file is what Results > Graph writes ("Ground Water"), or the "Monte Carlo" file for a model
// with Monte Carlo inputs. CHEMICAL chooses the chemical of a decay chain (default 1).
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "base/basic.h"
#include "frame/error_reporter.h"
#include "frame/preferences.h"
#include "frame/state.h"
#include "base/text_utilities.h"
#include "base/runtime_error.h"
#include "base/textfile.h"
#include "phrea/core/drivers/calculation.h"
#include "phrea/core/drivers/chain.h"
#include "phrea/core/drivers/driver_common.h"
#include "phrea/core/drivers/plotfiles.h"
#include "phrea/core/drivers/sections.h"
#include "phrea/core/montecarlo/montecarlo.h"
#include "phrea/core/projectfile.h"
#include "phrea/core/validation.h"
#include "platform/system.h"

namespace {

int Usage() {
  std::fprintf(stderr, "usage: phrea-calc DATAFILE PLOTFILE [CHEMICAL]\n");
  return 2;
}

// The reporter's message for the error being handled, on stderr: its title and text, then where
// reading of the data file stopped (line 0: the error came after reading).
// A message box's text as lines: each CR one line break; collapsed, a run of breaks is one.
std::string Lines(const std::string& text, bool collapsed = false) {
  std::string printed;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r') {
      printed += text[i];
    } else if (!collapsed || printed.empty() || printed.back() != '\n') {
      printed += '\n';
    }
  }
  return printed;
}

void PrintError(const std::string& dataFile, size_t line) {
  const frame::ErrorRecord error = frame::CurrentError();
  const frame::ErrorMessage message = frame::ErrorMessageOf(error, dataFile);
  const std::string printed = Lines(message.Text, true);
  std::fprintf(stderr, "phrea-calc: error %d: %s\n%s\n", static_cast<int>(error.Number), message.Title.c_str(),
               printed.c_str());
  if (line > 0) std::fprintf(stderr, "phrea-calc: reading of %s stopped at line %zu\n", dataFile.c_str(), line);
}

// True when both names reach one file, whatever the path texts say (links included).
bool SameFile(const std::string& a, const std::string& b) {
  std::error_code error;
  return std::filesystem::equivalent(a, b, error) && !error;
}

int Run(const std::string& dataFile, const std::string& plotFile, int chemical) {
  using namespace phrea;
  RegisterDriverSections();
  ProgramState& state = State();
  // The section, the per-kind transfers into the saved sets and the drivers' sample lookup.
  montecarlo::InstallMonteCarloSupport(state);
  state.GaussLegendrePath = platform::ProgramFolder() + "/glq.pts";
  // The suite preferences (the calculation's Threads=) when the suite has them.
  frame::App().SuiteFolder = platform::SuiteFolderOf(platform::ProgramFolder());
  if (frame::FileExists(frame::IniFilePath())) frame::ReadIniFile(frame::IniFilePath());
  // A model of another family is named before its file is read with the saturated-zone reader.
  std::string modelName;
  try {
    modelName = frame::Trim(DataFileModelName(dataFile));
  } catch (...) {
    PrintError(dataFile, 0);
    return 1;
  }
  if (!modelName.empty() && ModelDimension(modelName) == 0) {
    std::fprintf(stderr,
                 "phrea-calc calculates saved saturated-zone models (.one .two .tri .mc1 .mc2 .mc3); %s holds %s\n",
                 dataFile.c_str(), modelName.c_str());
    return 1;
  }
  size_t line = 0;
  try {
    ReadDataFile(state, dataFile, &line);
  } catch (...) {
    PrintError(dataFile, line);
    return 1;
  }
  const int dimension = ModelDimension(state.ModelData.ModelName);
  if (dimension == 0) {
    std::fprintf(stderr, "phrea-calc: %s holds no saturated-zone model\n", dataFile.c_str());
    return 1;
  }
  // The model is refused as the window's Calculate! refuses it.
  const SaturatedCheck check = ValidateSaturatedModel(state, SaturatedInputsOf(state));
  if (check.Refusal) {
    std::fprintf(stderr, "phrea-calc: %s\n%s\n", check.Refusal->title.c_str(), Lines(check.Refusal->prompt).c_str());
    return 1;
  }
  SetRangeCounts(state);
  // The run's messages are printed as refusals are, after the run.
  frame::RunMessages messages;
  const auto printMessages = [&] {
    for (const frame::Message& m : messages.Take())
      std::fprintf(stderr, "phrea-calc: %s\n%s\n", m.title.c_str(), Lines(m.prompt).c_str());
  };
  DriverState& ds = Drivers();
  if (state.IsMultiChemical && (chemical < 1 || chemical > state.ChemicalCount)) {
    std::fprintf(stderr, "phrea-calc: the chain has %d chemicals\n", state.ChemicalCount);
    return 2;
  }
  // The windows' rule: a marker in any input makes the run a Monte Carlo one, over the saved draws.
  const bool monteCarlo = SaturatedUsesMonteCarlo(state);
  if (monteCarlo && drivers::StoredIterations(state, KindOf(state.ModelData.ModelName, state.IsMultiChemical)) < 2) {
    const std::string marked = MonteCarloMarkedInput(state);
    std::fprintf(stderr, "phrea-calc: %s holds a Monte Carlo marker, and %s holds no Monte Carlo draws for it\n",
                 marked.empty() ? "an input of the model" : marked.c_str(), dataFile.c_str());
    return 1;
  }
  bool completed = false;
  if (state.IsMultiChemical) {
    completed = CalculateChain(state, ds, monteCarlo);
    if (completed) CopyChemicalResults(state, ds, chemical, monteCarlo);
  } else {
    completed = CalculateSingleChemical(state, ds);
  }
  printMessages();
  if (!completed) {
    std::fprintf(stderr, "phrea-calc: the calculation did not complete\n");
    return 1;
  }
  PlotOptions options;
  options.SelectedChemical = chemical;
  if (monteCarlo) {
    frame::TextFileWriter file(plotFile);
    if (dimension == 1) Write1DMonteCarloPlot(file, state, ds, options);
    if (dimension == 2) Write2DMonteCarloPlot(file, state, ds, options);
    if (dimension == 3) Write3DMonteCarloPlot(file, state, ds, options);
    file.Commit(frame::FileSync::Transient);
  } else if (dimension == 1) {
    Write1DPlot(plotFile, state, ds, options);
  } else if (dimension == 2) {
    Write2DPlot(plotFile, state, ds, options);
  } else {
    Write3DPlot(plotFile, state, ds, options);
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3 || argc > 4) return Usage();
  int chemical = 1;
  if (argc == 4) {
    // A chemical number: digits only, so that no text overflows its conversion.
    const std::string number = frame::Trim(argv[3]);
    if (number.empty() || number.size() > 5 || number.find_first_not_of("0123456789") != std::string::npos)
      return Usage();
    chemical = static_cast<int>(frame::Val(number));
  }
  frame::App().ProgramName = "phrea-calc";
  // The plot file must never replace the model it is made from.
  for (int a : {1, 2})
    if (frame::Trim(argv[a]).empty()) {
      std::fprintf(stderr, "phrea-calc: %s is empty\n", a == 1 ? "DATAFILE" : "PLOTFILE");
      return 1;
    }
  if (SameFile(argv[1], argv[2])) {
    std::fprintf(stderr, "phrea-calc: PLOTFILE %s is the data file\n", argv[2]);
    return 1;
  }
  try {
    return Run(argv[1], argv[2], chemical);
  } catch (...) {
    PrintError(argv[1], 0);
  }
  return 1;
}
