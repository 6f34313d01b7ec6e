#include "air/core/indoor/indoor.h"
#include "base/basic.h"
#include "base/textfile.h"
#include "base/text_utilities.h"

namespace air::indoor {

namespace {

const char* const kCubed = "\u00b3";
const char* const kSquared = "\u00b2";
const char* const kDegree = "\u00b0";

std::string Fmt(const std::string& value) { return frame::FormatByMagnitude(value); }

const IndoorRecord& RecordOf(int chemical) { return IndoorRecords().at(static_cast<size_t>(chemical)); }

const std::string& Element(const std::vector<std::string>& array, int k) { return array.at(static_cast<size_t>(k)); }

// Blanks up to column (1-based) as the line writer's column item.
std::string ToColumn(const std::string& text, size_t column) {
  return text.size() + 1 < column ? text + std::string(column - 1 - text.size(), ' ') : text;
}

int Terms() { return IndoorStore().Iterations - 1; }

void WriteMonteCarloHead(frame::TextFileWriter& file, int terms) {
  file.WriteLine("Monte Carlo");
  file.WriteLine("Type: Concentrations");
  file.WriteLine("Number of Terms: " + frame::Str(terms));
}

template <typename Body>
bool Trapped(Body&& body) {
  try {
    body();
    return true;
  } catch (...) {
    return false;
  }
}

}  // namespace

void WriteIndoorInputReport(int chemical, frame::TextFileWriter& file, int member, bool wholeMixture) {
  const IndoorRecord& r = RecordOf(chemical);
  const int count = Air().ChemicalCount;
  file.WriteLine(std::string("Indoor Air Model - ") +
                 (r.IntrusionType != 0 ? "Foundation Wall Intrusion" : "Foundation Crack/Openning Intrusion"));
  switch (r.SourceType) {
    case 0: file.WriteLine("Source Type: Soil Contamination without Residual Phase"); break;
    case 1:
      file.WriteLine(std::string("Source Type: Groundwater Contamination") +
                     (r.HasCapillaryZone != 0 ? " with Capillary Zone" : ""));
      break;
    case 2: file.WriteLine("Source Type: Soil Contamination with Residual Phase"); break;
    default: file.WriteLine("Source Type: Soil Gas Contamination"); break;
  }
  file.WriteLine(r.SourceSolution != 0 ? "Source Solution Type: Finite Source Solution"
                                       : "Source Solution Type: Infinite Source Solution");
  if (r.SourceType == 2) {
    if (wholeMixture) {
      file.WriteLine("Initial Concentration of Chemicals in the Mixture");
      for (int k = 1; k <= count; ++k)
        file.WriteLine("    " + Element(r.MixtureNames, k) + ": " + Fmt(Element(r.MixtureInitialConcentrations, k)) +
                       " mg/kg");
      file.WriteLine("Volume of Contaminated Soil: " + Fmt(r.ContaminatedSoilVolume) + " cm" + kCubed);
    } else {
      file.WriteLine("Initial Concentration of " + Element(r.MixtureNames, member) +
                     "in the Mixture: " + Element(r.MixtureInitialConcentrations, member) + " mg/kg");
    }
  } else {
    if (wholeMixture) file.WriteLine("Chemical Name: " + r.ChemicalName);
    if (r.SourceType == 0)
      file.WriteLine("Initial Concentration in Soil: " + Fmt(r.InitialConcentration) + " g/cm" + kCubed + "-v");
    else
      file.WriteLine("Initial Concentration in Groundwater: " + Fmt(r.InitialConcentration) + " g/cm" + kCubed + "-w");
  }
  file.WriteLine("System Temperature: " + Fmt(r.SystemTemperature) + " " + kDegree + "K");
  file.WriteLine("Number of Soil Layers: " + frame::FormatByMagnitude(static_cast<double>(r.SoilLayerCount)));
  for (int n = 1; n <= r.SoilLayerCount; ++n) {
    const SoilLayer& l = r.SoilLayers.at(static_cast<size_t>(n));
    const std::string num = frame::Str(n) + ": ";
    file.WriteLine("Soil Texure in Layer " + num + l.Texture);
    file.WriteLine("Soil Porosity in Layer " + num + l.TotalPorosity);
    file.WriteLine("Water-Filled Porosity in Layer " + num + l.WaterFilledPorosity);
    file.WriteLine("Dry Bulk Density in Layer " + num + l.DryBulkDensity);
    file.WriteLine("Vapor Permeability in Layer " + num + l.VaporPermeability);
    file.WriteLine("Organic Carbon Fraction in Layer " + num + l.OrganicCarbonFraction);
    file.WriteLine("Thickness of Layer " + num + l.Thickness);
  }
  if (r.IntrusionType != 0) {
    file.WriteLine("Volumetric Flow Rate of Soil Gas Into Building: " + Fmt(r.SoilGasFlowRate) + " cm" + kCubed + "/s");
  } else {
    file.WriteLine("Pressure Differential between Soil Surface and ENclosed Space: " + Fmt(r.PressureDifferential) +
                   " g/cm-s" + kCubed);
    file.WriteLine("Viscosity of Air: " + Fmt(r.AirViscosity) + " g/cm-s");
  }
  if (r.SourceType == 1 && r.HasCapillaryZone != 0) {
    file.WriteLine("Soil Texture in Capillary Zone: " + r.CapillaryTexture.Name);
    file.WriteLine("Height of Capillary Zone: " + Fmt(r.CapillaryZoneHeight) + " cm");
    file.WriteLine("Soil Total Porosity: " + Fmt(r.CapillaryTotalPorosity));
  }
  if (r.IntrusionType != 0) {
    file.WriteLine("Number of Wall Layers: " + frame::FormatByMagnitude(static_cast<double>(r.WallLayerCount)));
    for (int n = 1; n <= r.WallLayerCount; ++n) {
      const WallLayer& l = r.WallLayers.at(static_cast<size_t>(n));
      const std::string num = frame::Str(n) + ": ";
      file.WriteLine("Soil Porosity in Layer " + num + l.Porosity);
      file.WriteLine("Moisture Content in Layer " + num + l.MoistureContent);
      file.WriteLine("Bulk Soil Density in Layer " + num + l.BulkDensity);
      file.WriteLine("Thickness of Layer " + num + l.Thickness);
    }
  } else {
    file.WriteLine("Effective Vapor-Pressure Diffusion Coefficient through Crack (Dc): " +
                   Fmt(r.CrackDiffusionCoefficient) + " cm" + kSquared + "/s");
    file.WriteLine("Area of Crack/Openning (Ac): " + Fmt(r.CrackArea) + " cm" + kSquared);
    file.WriteLine("Thickness of Foundation in Building (Lc): " + Fmt(r.FoundationThickness) + " cm");
    file.WriteLine("Floor-Wall Seam Perimeter (Xcrack): " + Fmt(r.CrackPerimeter) + " cm");
    file.WriteLine("Crack Depth below Grade (Zcrack): " + Fmt(r.CrackDepth) + " cm");
  }
  file.WriteLine("Length of the Building: " + Fmt(r.BuildingLength) + " cm");
  file.WriteLine("Width of the Building: " + Fmt(r.BuildingWidth) + " cm");
  file.WriteLine("Height of the Building: " + Fmt(r.BuildingHeight) + " cm");
  file.WriteLine("Air Exchange Rate (ER): " + Fmt(r.AirExchangeRate) + " 1/h");
  if (r.SourceSolution == 1) {
    file.WriteLine("Exposure Interval: " + Fmt(r.ExposureInterval) + " s");
    file.WriteLine("Initial Thickness of Contamination: " + Fmt(r.InitialContaminationThickness) + " cm");
    file.WriteLine("Source-Building Separation at Time = 0: " + Fmt(r.InitialSourceSeparation) + " cm");
  }
  file.WriteLine(std::string("Concentration Unit: g/cm") + kCubed);
  file.WriteLine(frame::DataFileLine(Air().ModelFileName[Index(Model::Indoor)]));
  file.WriteLine();
}

void WriteIndoorConcentrationReport(int chemical, frame::TextFileWriter& file) {
  const IndoorRecord& r = RecordOf(chemical);
  if (r.SourceType == 2) {
    file.WriteLine("Concentration of Chemicals in the Building");
    for (int k = 1; k <= Air().ChemicalCount; ++k)
      file.WriteLine("    " + Element(r.MixtureNames, k) + ": " + Fmt(Element(r.MixtureBuildingConcentrations, k)) +
                     " g/cm" + kCubed);
  } else if (!frame::Trim(r.BuildingConcentration).empty()) {
    file.WriteLine("Concentration in the Building: " + Fmt(r.BuildingConcentration) + " g/cm" + kCubed);
  }
  file.WriteLine();
}

bool WriteIndoorPlotFile(int chemical, frame::TextFileWriter& file, int member) {
  return Trapped([&] {
    const IndoorRecord& r = RecordOf(chemical);
    const int terms = Terms();
    WriteMonteCarloHead(file, terms);
    std::string title = "Indoor Air Model for ";
    if (r.SourceType == 2)
      title += "Soil Contamination with Residual Phase";
    else if (r.SourceType == 0)
      title += "Soil Contamination without Residual Phase";
    else
      title += std::string("Groundwater Contamination") + (r.HasCapillaryZone != 0 ? " with Capillary Zone" : "");
    file.WriteLine(title);
    file.WriteLine("Chemical Name: " + (r.SourceType == 2 ? Element(r.MixtureNames, member) : r.ChemicalName));
    WriteIndoorInputReport(chemical, file, member, false);
    for (int t = 1; t <= terms; ++t) file.WriteLine(frame::FormatByMagnitude(Indoor().IndoorTermResults(t, member)));
  });
}

bool WriteIndoorMonteCarloView(int chemical, frame::TextFileWriter& file) {
  return Trapped([&] {
    const IndoorRecord& r = RecordOf(chemical);
    const int terms = Terms();
    WriteMonteCarloHead(file, terms);
    WriteIndoorInputReport(chemical, file, chemical, true);
    auto column = [&](int k) {
      file.WriteLine(ToColumn("Index", 10) + "Concetration");
      for (int t = 1; t <= terms; ++t)
        file.WriteLine(ToColumn(frame::PrintForm(t), 10) + frame::FormatByMagnitude(Indoor().IndoorTermResults(t, k)));
    };
    if (r.SourceType == 2) {
      for (int k = 1; k <= Air().ChemicalCount; ++k) {
        file.WriteLine("Concentration of " + Element(r.MixtureNames, k) + " in the Building");
        column(k);
        file.WriteLine();
      }
    } else {
      file.WriteLine("Concentration of " + r.ChemicalName + " in the Building");
      column(chemical);
    }
  });
}

bool WriteIndoorRegularView(int chemical, frame::TextFileWriter& file) {
  return Trapped([&] {
    file.WriteLine("Regular Calculation");
    file.WriteLine("Type: Concentrations");
    WriteIndoorInputReport(chemical, file, chemical, true);
    WriteIndoorConcentrationReport(chemical, file);
  });
}

}  // namespace air::indoor
