#include "air/core/soil/plots.h"

#include "air/core/helpers.h"
#include "air/core/soil/internal.h"
#include "air/core/soil/jury.h"
#include "air/core/soil/soil.h"
#include "base/basic.h"
#include "base/numbers.h"
#include "frame/montecarlo_workingset.h"
#include "base/runtime_error.h"
#include "base/textfile.h"
#include "base/text_utilities.h"

namespace air::soil {
namespace {

const std::string kCubic = " cm\u00B3/cm\u00B3";

std::string DataFileLine(Model model) {
  return frame::DataFileLine(Air().ModelFileName[Index(model)]);
}

// The header lines common to both Jury files, from source length to infiltration rate.
void JuryInputLines(frame::TextFileWriter& file, const JuryRecord& r, const std::string& exposure) {
  file.WriteLine("Source Length: " + frame::RTrim(r.SourceLengthText) + "m");
  file.WriteLine("Source Width: " + frame::RTrim(r.SourceWidthText) + " m");
  file.WriteLine("Depth to Top of Contaminated Region: " + frame::RTrim(r.CleanSoilThicknessText) + " m");
  file.WriteLine("Incorporation Depth: " + frame::RTrim(r.IncorporationDepthText) + " m");
  file.WriteLine("Clean Soil Thickness: " + frame::Trim(r.CleanSoilThicknessText) + " m");
  file.WriteLine("Length of Exposure Period: " + exposure + " yr");
  file.WriteLine("Time Since Contamination: " + exposure + " yr");
  file.WriteLine("Soil Density: " + frame::RTrim(r.BulkDensityText) + " g/cm\u00B3");
  file.WriteLine("Air Diffusion: " + frame::RTrim(r.AirDiffusionText) + " cm\u00B2/s");
  file.WriteLine("Carbon Content: " + frame::RTrim(r.CarbonContentText) + "%" + kCubic);
  file.WriteLine("Porosity: " + frame::RTrim(r.PorosityText) + kCubic);
  file.WriteLine("Soil Concentration: " + frame::RTrim(r.InitialConcentrationText) + " mg/kg");
  file.WriteLine("Water Content: " + frame::RTrim(r.WaterContentText) + kCubic);
  file.WriteLine("Infiltration Rate: " + frame::Trim(r.InfiltrationRateText) + "cm/day");
}

double InitialConcentration(const JuryRecord& r) {
  return frame::Val(frame::MonteCarloBaseValue(r.InitialConcentrationText));
}

}  // namespace

std::string EmissionModelTitle(const std::string& modelKey) {
  if (modelKey == "Farmers") return "Farmer Volatile Emissions Model";
  if (modelKey == "T_Wang") return "Thibodeaux-Hwang Volatile Emissions Model";
  if (modelKey == "Cowherd") return "Cowherd Particulate Emissions Model";
  if (modelKey == "Jury") return "Jury's Unsaturated Zone Model";
  return {};
}

double TermResultOf(const std::string& modelKey, int kind, int term, int chemical) {
  if (modelKey == "Farmers" && kind == 1) return Farmers().Results.At(term, chemical);
  if (modelKey == "Cowherd" && kind == 1) return Cowherd().Results.At(term, chemical);
  if (kind >= 1 && kind <= 3) {
    const size_t k = static_cast<size_t>(kind - 1);
    if (modelKey == "T_Wang") return Thibodeaux().Results[k].At(term, chemical);
    if (modelKey == "Jury") return Jury().Results[k].At(term, chemical);
  }
  throw frame::RuntimeError(frame::ErrSubscript);
}

int StoreIterations(const std::string& modelKey) {
  const AirModelName* m = FindModelByKey(modelKey);
  return m ? Air().Stores[Index(m->model)].Iterations : 0;
}

void WriteThibodeauxMonteCarloPlot(frame::TextFileWriter& file, int r, const std::string& caption, int kind) {
  const ThibodeauxRecord& rec = ThibodeauxOf(r);
  const int n = StoreIterations("T_Wang");
  file.WriteLine("Monte Carlo");
  file.WriteLine("Type: Emissions");
  file.WriteLine("Number of Terms: " + frame::PrintForm(n - 1));
  file.WriteLine("Thibodeaux Hwang Emissions Model");
  file.WriteLine("Chemical Name: " + frame::Trim(caption));
  file.WriteLine("Area: " + frame::RTrim(rec.ContaminatedAreaText) + " m\u00B2");
  file.WriteLine("Depth to Top of Contaminated Region: " + frame::RTrim(rec.CleanSoilThicknessText) + " m");
  file.WriteLine("Depth to Bottom of Contaminated Region: " + frame::RTrim(rec.BottomDepthText) + " m");
  file.WriteLine("Length of Exposure Period: " + frame::RTrim(rec.ExposurePeriodText) + " yr");
  file.WriteLine("Time Since Contaminatation: " + frame::RTrim(rec.EmissionTimeText) + " sec");
  file.WriteLine("Soil Density: " + frame::RTrim(rec.SoilDensityText) + " g/cm\u00B3");
  file.WriteLine("Air Diffusion: " + frame::RTrim(rec.AirDiffusionText) + " cm\u00B2/s");
  file.WriteLine("Carbon Content: " + frame::RTrim(rec.CarbonContentText) + "%" + kCubic);
  file.WriteLine("Porosity: " + frame::RTrim(rec.PorosityText) + kCubic);
  file.WriteLine("Soil Concentration: " + frame::RTrim(rec.TotalSoilConcentrationText) + " mg/kg");
  file.WriteLine("Water Content: " + frame::RTrim(rec.WaterContentText) + kCubic);
  const char* ending = kind == 1 ? " over Exposure Period" : kind == 2 ? " over Depletion Period" : " at Time (T)";
  file.WriteLine("TITLE: Average Emission Rate of " + frame::Trim(caption) + ending);
  file.WriteLine("Emission Unit: kg/yr");
  file.WriteLine(DataFileLine(Model::T_Wang));
  file.WriteLine();
  for (int t = 1; t <= n - 1; ++t) file.WriteLine(frame::FormatByMagnitude(TermResultOf("T_Wang", kind, t, r)));
}

void WriteJuryMonteCarloPlot(frame::TextFileWriter& file, int n, const std::string& caption, int kind) {
  const JuryRecord& r = JuryOf(n);
  // The header's term count and the value lines both follow the Jury store.
  const int terms = StoreIterations("Jury") - 1;
  file.WriteLine("Monte Carlo");
  file.WriteLine(kind == 1 ? "Type: Concentrations" : kind == 2 ? "Type: Cumulative Volatilization Flux"
                                                                : "Type: Emissions");
  file.WriteLine("Number of Terms: " + frame::PrintForm(terms));
  file.WriteLine("Jury Unsaturated Emissions Model");
  file.WriteLine("Chemical Name: " + frame::Trim(r.ChemicalNameText));
  // A groundwater-mode run evaluates its terms at the last time of the range.
  std::string exposure = frame::RTrim(r.ExposurePeriodText);
  if (frame::IsStepRange(exposure))
    exposure = frame::Trim(frame::Str(frame::ParseStepRange(exposure, frame::RangeNumbers::Lenient)->Final));
  JuryInputLines(file, r, exposure);
  const char* what = kind == 1 ? " Soil Concentration" : kind == 2 ? " Cumulative Volatilization Flux" : " Emission Rate";
  file.WriteLine("TITLE: " + frame::Trim(caption) + what);
  file.WriteLine(kind == 1 ? "Concentration Unit: mg/cm\u00B3" : kind == 2 ? "Emission Unit: g" : "Emission Unit: g/yr");
  file.WriteLine(DataFileLine(Model::Jury));
  file.WriteLine();
  const double c0 = kind == 1 ? InitialConcentration(r) : 1.0;
  for (int k = 1; k <= terms; ++k) {
    const double value = TermResultOf("Jury", kind == 1 || kind == 2 ? kind : 3, k, n);
    file.WriteLine(frame::FormatByMagnitude(kind == 1 ? value / c0 : value));
  }
}

void WriteJuryUnsaturatedPlot(frame::TextFileWriter& file, int n) {
  const JuryRecord& r = JuryOf(n);
  JuryResultGrid& g = Jury().Grid;
  file.WriteLine("Jury Unsaturated Model");
  file.WriteLine("Model: Jury Unsaturated Ground Water Model");
  file.WriteLine("Aquifer: Nil");
  file.WriteLine("Chemical: " + r.ChemicalNameText);
  file.WriteLine("Length Units: cm ");
  file.WriteLine("Time Units: years");
  file.WriteLine("Concentration Units: mg/cm\u00B3");
  file.WriteLine("Number of Z Terms: " + frame::PrintForm(g.DepthCount));
  file.WriteLine("Number of Time Terms: " + frame::PrintForm(g.TimeCount));
  file.WriteLine("Initial Concentration: " + frame::Trim(r.InitialConcentrationText));
  JuryInputLines(file, r, frame::RTrim(r.ExposurePeriodText));
  file.WriteLine(DataFileLine(Model::Jury));
  file.WriteLine();
  file.WriteLine();
  const double c0 = InitialConcentration(r);
  const size_t c = static_cast<size_t>(n);
  if ((g.TimeCount > 0 || g.DepthCount > 0) && (n < 0 || c >= g.Times.size() || c >= g.Depths.size()))
    throw frame::RuntimeError(frame::ErrSubscript);
  std::string text = "Time: ";
  for (int i = 1; i <= g.TimeCount; ++i) text += "," + frame::SinglePrintForm(g.Times[c].at(static_cast<size_t>(i)));
  for (int j = 1; j <= g.DepthCount; ++j) {
    text += frame::CRLF + frame::PrintForm(g.Depths[c].at(static_cast<size_t>(j))) + ",";
    for (int i = 1; i <= g.TimeCount; ++i) {
      if (i > 1) text += ",";
      text += frame::PrintForm(g.Value(n, j, i, 1) / c0);
    }
  }
  file.Write(text);
}

void WriteMonteCarloEmissionsView(frame::TextFileWriter& file, const std::string& modelKey, int r,
                                  const std::string& chemicalName, const std::vector<std::string>& headings) {
  file.WriteLine("Monte Carlo Emissions");
  file.WriteLine();
  file.WriteLine(EmissionModelTitle(modelKey));
  file.WriteLine();
  file.WriteLine("Chemical Name:  " + frame::UCase(chemicalName));
  file.WriteLine();
  for (size_t c = 1; c <= headings.size(); ++c) {
    file.WriteLine("Column :" + frame::PrintForm(static_cast<double>(c)));
    file.WriteLine(" " + FlattenLineBreaks(headings[c - 1]));
  }
  file.WriteLine();
  const int n = StoreIterations(modelKey);
  for (int t = 1; t <= n - 1; ++t) {
    std::string line;
    for (size_t c = 1; c <= headings.size(); ++c)
      line += frame::FormatByMagnitude(TermResultOf(modelKey, static_cast<int>(c), t, r)) + std::string(10, ' ');
    file.WriteLine(line);
  }
  file.WriteLine();
}

}  // namespace air::soil
