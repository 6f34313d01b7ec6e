#include "air/core/boxgas/results.h"

#include "air/core/boxgas/box.h"
#include "air/core/helpers.h"
#include "base/basic.h"
#include "frame/state.h"
#include "base/textfile.h"
#include "base/text_utilities.h"

namespace air::boxgas {

namespace {

void WriteHead(frame::TextFileWriter& file, const BoxRecord& r, int terms, const char* title) {
  file.WriteLine("Monte Carlo");
  file.WriteLine("Type: Concentrations");
  file.WriteLine("Number of Terms: " + frame::Str(terms));
  file.WriteLine(title);
  file.WriteLine("Chemical Name: " + r.ChemicalName);
  file.WriteLine("Mean Annual Wind Speed: " + r.WindSpeed + " " + kWindSpeedUnit);
  file.WriteLine("Width of Box Perpendicular to Wind Direction: " + r.BoxWidth + " " + kLengthUnit);
  file.WriteLine("Height of Mixing Zone (Top of Box): " + r.MixingHeight + " " + kLengthUnit);
}

// The soil emission model's name for the current emission model, empty for any other key.
std::string SoilModelName(const std::string& key) {
  if (key == "Farmers") return "Farmers Emission Model";
  if (key == "Cowherd") return "Cowherd Particulate Emission Model";
  if (key == "T_Wang") return "Thibodeaux - Hwang Emission Model";
  if (key == "Jury") return "Jury's unsaturated Emission Model";
  return {};
}

int Terms() { return BoxMonteCarloStore().Iterations - 1; }

}  // namespace

void WriteBoxPlotFile(frame::TextFileWriter& file, int n) {
  const BoxRecord& r = BoxRecordOf(n);
  const int terms = Terms();
  WriteHead(file, r, terms, "Air Box Model Concentrations");
  file.WriteLine(std::string("Concentration Unit: ") + kConcentrationUnit);
  if (!r.Source.EmissionFile.empty()) {
    file.WriteLine("Emissions File Name: " + r.Source.EmissionFile);
    const std::string model = SoilModelName(Air().CurrentEmissionModel);
    if (!model.empty()) file.WriteLine(model);
  }
  file.WriteLine(frame::DataFileLine(Air().ModelFileName[Index(Model::Box)]));
  file.WriteLine();
  for (int i = 1; i <= terms; ++i) file.WriteLine(frame::FormatByMagnitude(Box().BoxTermConcentrations(i, n)));
}

void WriteBoxViewFile(frame::TextFileWriter& file, int n, const std::string& fileNameCaption) {
  const BoxRecord& r = BoxRecordOf(n);
  const int terms = Terms();
  WriteHead(file, r, terms, "Box Model Concentrations");
  if (r.Source.UseEmissionModel != 0) {
    if (!fileNameCaption.empty()) {
      file.WriteLine("Emissions File Name: " + r.Source.EmissionFile);
      const std::string model = SoilModelName(Air().CurrentEmissionModel);
      if (!model.empty()) file.WriteLine("Emissions Model: " + model);
    }
  } else {
    file.WriteLine("Emission Rate: " + r.EmissionRate + " " + kEmissionUnit);
  }
  file.WriteLine();
  file.WriteLine(std::string("Concentration Values  (") + kConcentrationUnit + ") :");
  for (int i = 1; i <= terms; ++i) file.WriteLine(frame::PrintForm(Box().BoxTermConcentrations(i, n)));
}

std::string SaveBoxPlotFile(int n) {
  const std::string path = PlotFilePath(frame::App().TemporaryDataPath);
  frame::TextFileWriter file(path);
  WriteBoxPlotFile(file, n);
  file.Commit();
  return path;
}

std::string SaveBoxViewFile(int n, const std::string& fileNameCaption) {
  const std::string path = PlotFilePath(frame::App().TemporaryDataPath);
  frame::TextFileWriter file(path);
  WriteBoxViewFile(file, n, fileNameCaption);
  file.Commit();
  return path;
}

}  // namespace air::boxgas
