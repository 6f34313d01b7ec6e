// The groundwater plot files for the graphing program: "Ground Water" (x/y/z by time tables of the
// last calculation) and "Monte Carlo" with "Type: Concentrations" (the value at the point per draw).
#pragma once

#include <string>

#include "base/textfile.h"
#include "phrea/core/drivers/driver_state.h"
#include "phrea/core/modeldata.h"

namespace phrea {

struct PlotOptions {
  // The chosen chemical of a decay chain (1..ChemicalCount), read when IsMultiChemical is set.
  int SelectedChemical = 1;
  // Caption of the two-dimensional window's source-size panel; empty: the caption the input window
  // shows for the model's aquifer and source kinds (SourceSizeCaption).
  std::string SourcePanelCaption;
};

// The caption the input windows give their source-size panel for the model's kinds.
std::string SourceSizeCaption(const ModelData& model);

// Regular writers: write the whole file into a writer the caller has opened (and commits). The 1-D
// file ends without a final line break.
void Write1DPlot(frame::TextFileWriter& file, const ProgramState& state, const DriverState& ds,
                 const PlotOptions& options = {});
void Write2DPlot(frame::TextFileWriter& file, const ProgramState& state, const DriverState& ds,
                 const PlotOptions& options = {});
void Write3DPlot(frame::TextFileWriter& file, const ProgramState& state, const DriverState& ds,
                 const PlotOptions& options = {});
// The same written at path (replacing it, a transient file), for the tools.
void Write1DPlot(const std::string& path, const ProgramState& state, const DriverState& ds, const PlotOptions& options = {});
void Write2DPlot(const std::string& path, const ProgramState& state, const DriverState& ds, const PlotOptions& options = {});
void Write3DPlot(const std::string& path, const ProgramState& state, const DriverState& ds, const PlotOptions& options = {});

// Monte Carlo writers: append to a file the caller has opened (and commits). The number of draws is
// the iteration count of the single-chemical set of the dimension minus 1; more than 32767 draws end
// the writer with error 6 after the head.
void Write1DMonteCarloPlot(frame::TextFileWriter& file, const ProgramState& state, const DriverState& ds,
                           const PlotOptions& options = {});
void Write2DMonteCarloPlot(frame::TextFileWriter& file, const ProgramState& state, const DriverState& ds,
                           const PlotOptions& options = {});
void Write3DMonteCarloPlot(frame::TextFileWriter& file, const ProgramState& state, const DriverState& ds,
                           const PlotOptions& options = {});

}  // namespace phrea
