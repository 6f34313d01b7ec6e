#include <utility>
#include "air/core/indoor/inputs.h"

#include "base/basic.h"
#include "base/text_utilities.h"
#include "base/message.h"

namespace air::indoor {

namespace {

const char* const kInputError = "Input Data Error";
const int kWarning = frame::vbExclamation;

using Refused = std::optional<frame::InputRefusal>;

frame::InputRefusal Warning(const std::string& text) { return {-1, text, kInputError, kWarning}; }

int RoundedCount(const std::string& text) { return static_cast<int>(frame::RoundHalfEven(frame::Val(text))); }

// Cell text of a row that the grid data may not hold (rows from 1).
template <size_t N>
const std::string& Cell(const std::vector<std::array<std::string, N>>& rows, int row, int column) {
  static const std::string kEmpty;
  if (row < 1 || row >= static_cast<int>(rows.size())) return kEmpty;
  return rows[static_cast<size_t>(row)][static_cast<size_t>(column - 1)];
}

const std::string& Entry(const std::vector<std::string>& list, int i) {
  static const std::string kEmpty;
  return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<size_t>(i)] : kEmpty;
}

Refused CheckSoilLayers(const IndoorInputValues& v) {
  const int n = RoundedCount(v.Boxes[2]);
  for (int r = 1; r <= n; ++r)
    for (int c = 3; c <= 8; ++c) {
      const std::string& text = Cell(v.SoilLayerRows, r, c);
      if (HoldsMarker(text)) continue;
      if (Refused r = PositiveInputRefusal(text)) return r;
      if (c == 3 && frame::Val(text) > 1) {
        return Warning(std::string("The soil porosity must be larger than zero") + frame::CRLF + "and less than or equal to one!");
      }
    }
  for (int r = 1; r <= n; ++r) {
    const std::string &porosity = Cell(v.SoilLayerRows, r, 3), &water = Cell(v.SoilLayerRows, r, 4);
    if (HoldsMarker(porosity) || HoldsMarker(water) || HoldsMarker(Cell(v.SoilLayerRows, r, 5))) continue;
    if (frame::Val(porosity) < frame::Val(water)) {
      return Warning(std::string("The water-filled porosity must be less than soil total porosity.") + frame::CRLF);
    }
  }
  return std::nullopt;
}

Refused CheckWallLayers(const IndoorInputValues& v) {
  const int n = RoundedCount(v.Boxes[9]);
  for (int r = 1; r <= n; ++r)
    for (int c = 2; c <= 5; ++c) {
      const std::string& text = Cell(v.WallLayerRows, r, c);
      if (HoldsMarker(text)) continue;
      if (Refused r = PositiveInputRefusal(text)) return r;
      if (c == 2 && frame::Val(text) > 1) {
        return Warning(std::string("The wall porosity must be larger than zero") + frame::CRLF + "and less than or equal to one!");
      }
    }
  for (int r = 1; r <= n; ++r) {
    const std::string &porosity = Cell(v.WallLayerRows, r, 2), &moisture = Cell(v.WallLayerRows, r, 3),
                      &density = Cell(v.WallLayerRows, r, 4);
    if (HoldsMarker(porosity) || HoldsMarker(moisture) || HoldsMarker(density)) continue;
    if (frame::Val(porosity) - frame::Val(density) * frame::Val(moisture) < 0) {
      return Warning(std::string("The wall porosity minus product of moisture content and bulk soil density") + frame::CRLF +
           "cannot be less than zero!");
    }
  }
  return std::nullopt;
}

Refused CheckMixtureConcentrations(const IndoorInputValues& v) {
  for (int i = 1; i <= Air().ChemicalCount; ++i) {
    const std::string& text = Entry(v.MixtureConcentrations, i);
    if (HoldsMarker(text)) continue;
    if (Refused r = PositiveInputRefusal(text)) return r;
  }
  return std::nullopt;
}

Refused CheckIndoorChemicalProperties(bool mixture) {
  const AirProgramState& s = Air();
  for (int i = 1; i <= s.ChemicalCount && i <= static_cast<int>(s.SelectedChemicals.size()); ++i) {
    const ChemicalProperties& c = s.SelectedChemicals[static_cast<size_t>(i - 1)];
    // The residual phase of a mixture divides by each member's vapour pressure, solubility and
    // molecular weight.
    if (mixture) {
      const std::pair<const char*, double> divisors[] = {
          {"Vapor Pressure", c.VaporPressure}, {"Solubility", c.Solubility}, {"Molecular Weight", c.MolecularWeight}};
      for (const auto& [name, value] : divisors) {
        if (value > 0) continue;
        return frame::InputRefusal{-1,
                                   std::string(name) + " of " + c.ChemicalName + " is equal to or less than zero." +
                                       frame::CRLF + "Please exit indoor air intrusion model to check chemical properties." +
                                       frame::CRLF,
                                   "Chemical Property Error", kWarning};
      }
    }
    if (c.HenryConstantRef > 0 && c.HenryReferenceTemperature > 0 && c.NormalBoilingPoint > 0 &&
        c.CriticalTemperature > 0 && c.VaporizationEnthalpy > 0)
      continue;
    return frame::InputRefusal{-1,
                               std::string("Some chemical properties are equal to or less than zero.") + frame::CRLF +
                                   "Please exit indoor air intrusion model to check chemical properties." + frame::CRLF,
                               "Chemical Property Error", kWarning};
  }
  return std::nullopt;
}

}  // namespace

bool HoldsMarker(const std::string& text) { return text.find("Monte") != std::string::npos; }

std::optional<frame::InputRefusal> InputBoxRefusal(const std::string& text) {
  if (HoldsMarker(text)) return std::nullopt;
  const std::string cr2 = std::string(frame::CR) + frame::CR;
  const std::string typeIn = "Please type in all input data before choosing this option.";
  const std::string trimmed = frame::Trim(text);
  if (trimmed.empty()) {
    return Warning("Missing input data! " + cr2 + typeIn);
  }
  if (!frame::IsNumeric(text)) {
    return Warning("Error input data! " + cr2 + typeIn);
  }
  const double value = frame::Val(trimmed);
  if (value < 0) {
    return Warning("Less than zero input data! " + cr2 + typeIn);
  }
  if (value == 0) {
    return Warning("Zero input data! " + cr2 +
         "Zero input data will result in a singularity in the anayltical calculations. Please give appropriate values.");
  }
  return std::nullopt;
}

std::optional<frame::InputRefusal> PositiveInputRefusal(const std::string& text) {
  if (frame::LCase(text).find("monte") != std::string::npos) return std::nullopt;
  const std::string trimmed = frame::Trim(text);
  if (trimmed.empty()) {
    return Warning("Input data is empty!");
  }
  if (!frame::IsNumeric(trimmed)) {
    return Warning("Input data is not a numeric integer! ");
  }
  const double value = frame::Val(trimmed);
  if (value == 0) {
    return Warning("Input data is equal to zero! ");
  }
  if (value < 0) {
    return Warning("Input data is less than zero! ");
  }
  return std::nullopt;
}

IndoorValidation ValidateIndoorValues(const IndoorInputValues& v) {
  IndoorValidation result;
  auto fail = [&result](const frame::InputRefusal& refusal, int tab, IndoorFocus focus, int box = -1) {
    result.refusal = refusal;
    result.refusal->focus = box;
    result.tab = tab;
    result.focus = focus;
    result.box = box;
    return result;
  };
  // Boxes in increasing index; the first failure names its box.
  Refused refused;
  auto boxes = [&v, &refused](std::initializer_list<int> indexes) {
    for (int i : indexes)
      if ((refused = InputBoxRefusal(v.Boxes[static_cast<size_t>(i)]))) return i;
    return -1;
  };
  const bool mixture = v.Contamination == 2;
  const bool cracks = v.Intrusion == 0;
  int bad;
  if (mixture) {
    if ((refused = CheckMixtureConcentrations(v))) return fail(*refused, 0, IndoorFocus::ChemicalGrid);
    if ((bad = boxes({22, 23})) >= 0) return fail(*refused, 0, IndoorFocus::Box, bad);
  } else {
    if ((bad = boxes({0, 1})) >= 0) return fail(*refused, 0, IndoorFocus::Box, bad);
    if (v.SourceSolution != 0 && (bad = boxes({19, 20, 21})) >= 0) return fail(*refused, 0, IndoorFocus::Box, bad);
  }
  if ((bad = cracks ? boxes({2, 3, 4}) : boxes({2, 5})) >= 0) return fail(*refused, 1, IndoorFocus::Box, bad);
  if ((refused = CheckSoilLayers(v))) return fail(*refused, 1, IndoorFocus::SoilGrid);
  if (v.Contamination == 1 && v.CapillaryZone) {
    if (frame::Trim(v.CapillaryTextureName).empty())
      return fail(Warning("Please select soil texture in capilaary zone."), 1, IndoorFocus::TextureCombo);
    if ((bad = boxes({6, 7})) >= 0) return fail(*refused, 1, IndoorFocus::Box, bad);
  }
  if (cracks) {
    if ((bad = boxes({10, 11, 12, 13, 14})) >= 0) return fail(*refused, 2, IndoorFocus::Box, bad);
    // The soil-gas flow takes ln(2 Zcrack / rcrack), rcrack = Ac / Xcrack: it holds for a crack
    // radius below twice the crack depth only.
    const std::string &ac = v.Boxes[11], &xcrack = v.Boxes[13], &zcrack = v.Boxes[14];
    if (!HoldsMarker(ac) && !HoldsMarker(xcrack) && !HoldsMarker(zcrack) &&
        frame::Val(ac) / frame::Val(xcrack) >= 2 * frame::Val(zcrack))
      return fail(Warning("The crack radius Ac / Xcrack (Area of Cracks over Floor-Wall Seam Perimeter) must be less "
                          "than twice the Crack Depth below Grade (Zcrack)!" + std::string(frame::CRLF) +
                          "Please give appropriate values."),
                  2, IndoorFocus::Box, 14);
  } else {
    if ((bad = boxes({9})) >= 0) return fail(*refused, 2, IndoorFocus::Box, bad);
    if ((refused = CheckWallLayers(v))) return fail(*refused, 2, IndoorFocus::WallGrid);
  }
  if ((bad = boxes({15, 16, 17, 18})) >= 0) return fail(*refused, 2, IndoorFocus::Box, bad);
  if ((refused = CheckIndoorChemicalProperties(mixture))) return fail(*refused, 2, IndoorFocus::None);
  return result;
}

// ---- Display ------------------------------------------------------------------------------------

// A typed input shows as it was typed, so that a second save writes the same bytes.
std::string ShownText(const std::string& text) { return frame::Trim(text); }

IndoorDisplay PrepareIndoorDisplay(int chemical) {
  IndoorRecord& r = IndoorRecords().at(static_cast<size_t>(chemical));
  IndoorDisplay d;
  if (r.SourceType > 3 || r.SourceType < 0) r.SourceType = 0;
  d.Contamination = r.SourceType;
  d.Caption = r.SourceType == 2 ? "Chemical Mixture" : r.ChemicalName;
  d.CapillaryZone = r.HasCapillaryZone != 0;
  if (r.IntrusionType > 1 || r.IntrusionType < 0) r.IntrusionType = 0;
  if (r.SourceSolution > 1 || r.SourceSolution < 0) r.SourceSolution = 0;
  d.Intrusion = r.IntrusionType;
  d.SourceSolution = r.SourceSolution;
  auto show = [&d](int box, const std::string& text) { d.Boxes[static_cast<size_t>(box)] = ShownText(text); };
  if (r.SourceType == 2) {
    show(22, r.ContaminatedSoilVolume);
    show(23, r.SystemTemperature);
  } else {
    show(0, r.InitialConcentration);
    show(1, r.SystemTemperature);
  }
  if (r.SoilLayerCount < 1) {
    r.SoilLayerCount = 1;
    r.SoilLayers.assign(2, SoilLayer{});
  }
  d.Boxes[2] = frame::IntText(r.SoilLayerCount);
  if (r.IntrusionType != 0) {
    show(5, r.SoilGasFlowRate);
  } else {
    show(3, r.PressureDifferential);
    show(4, r.AirViscosity);
  }
  if (r.SourceType == 1 && r.HasCapillaryZone != 0) {
    d.CapillaryTexture = frame::Trim(r.CapillaryTexture.Name);
    show(6, r.CapillaryZoneHeight);
    show(7, r.CapillaryTotalPorosity);
  }
  if (r.IntrusionType == 0) {
    show(10, r.CrackDiffusionCoefficient);
    show(11, r.CrackArea);
    show(12, r.FoundationThickness);
    show(13, r.CrackPerimeter);
    show(14, r.CrackDepth);
  } else {
    if (r.WallLayerCount < 1) {
      r.WallLayerCount = 1;
      r.WallLayers.assign(2, WallLayer{});
    }
    d.Boxes[9] = frame::IntText(r.WallLayerCount);
  }
  show(15, r.BuildingLength);
  show(16, r.BuildingWidth);
  show(17, r.BuildingHeight);
  show(18, r.AirExchangeRate);
  if (r.SourceSolution == 1) {
    show(19, r.ExposureInterval);
    show(20, r.InitialContaminationThickness);
    show(21, r.InitialSourceSeparation);
  }
  if (r.SourceType != 2) d.Result = frame::FormatByMagnitude(frame::Trim(r.BuildingConcentration));
  return d;
}

// ---- Printed report -----------------------------------------------------------------------------

namespace {

const char* const kCubed = "\u00b3";
const char* const kSquared = "\u00b2";

class Lines {
 public:
  explicit Lines(std::vector<ReportLine>& out) : out_(out) {}
  void Empty(double size = 12) { out_.push_back(ReportLine{{}, size, false}); }
  void Text(const std::string& text) { out_.push_back(ReportLine{{ReportItem{text}}, 12, false}); }
  void Heading(const std::string& text) {
    Empty();
    out_.push_back(ReportLine{{ReportItem{text, true, false}}, 12, false});
  }
  void Push(ReportLine line) { out_.push_back(std::move(line)); }
  // Input box i of the window: its caption, text and unit; Count without the unit.
  void Input(const IndoorReportInputs& in, int i) {
    const size_t k = static_cast<size_t>(i);
    Text("    " + frame::Trim(in.Panels[k]) + " " + frame::Trim(in.Boxes[k]) + " " + frame::Trim(in.Units[k]));
  }
  void Count(const IndoorReportInputs& in, int i) {
    const size_t k = static_cast<size_t>(i);
    Text("    " + frame::Trim(in.Panels[k]) + " " + frame::Trim(in.Boxes[k]));
  }

 private:
  std::vector<ReportLine>& out_;
};

std::string SelectedName(int i) {
  const auto& chemicals = Air().SelectedChemicals;
  return i >= 1 && i <= static_cast<int>(chemicals.size()) ? chemicals[static_cast<size_t>(i - 1)].ChemicalName
                                                             : std::string();
}

// The title, then the source: the chemical, the kind of source and intrusion, the solution and
// the source's inputs.
void ReportSource(Lines& lines, const IndoorReportInputs& in) {
  const bool mixture = in.Contamination == 2;
  lines.Empty(16);
  lines.Empty(16);
  lines.Push(ReportLine{{ReportItem{"Indoor Air Model", true, false}}, 16, true});
  lines.Empty(16);
  lines.Empty();
  lines.Push(ReportLine{{ReportItem{"Source Properties", true, false}}, 12, false});
  lines.Push(ReportLine{{ReportItem{"    Chemical Modeled: "}, ReportItem{frame::Trim(in.ChemicalCaption), false, true}},
                        12, false});
  std::string source;
  switch (in.Contamination) {
    case 0: source = "Soil contamination without a residual phase"; break;
    case 2: source = "Soil contamination with a residual phase"; break;
    case 1:
      source = std::string("Groundwater contamination") + (in.CapillaryZone ? " with Capillary zone" : " without Capillary zone");
      break;
    default: source = "Soil gas contamination"; break;
  }
  lines.Text("    Contaminant Source: " + source);
  lines.Text(std::string("    Source Intrusion: ") +
             (in.Intrusion == 0 ? "Foundation crack/opening intrusion" : "Foundation wall intrusion"));
  lines.Text(std::string("    Source Solutions: ") +
             (in.SourceSolution == 0 ? "Infinite source solutions" : "Finite source solutions at time-average"));
  if (mixture) {
    for (int i = 1; i <= Air().ChemicalCount; ++i)
      lines.Text("    Iinitial Concentration of " + SelectedName(i) + ": " +
                 frame::Trim(Entry(in.MixtureConcentrations, i)) + " mg/kg");
    lines.Empty();
    lines.Input(in, 22);
    lines.Input(in, 23);
  } else {
    lines.Input(in, 0);
    lines.Input(in, 1);
  }
  if (in.SourceSolution != 0) {
    lines.Empty();
    lines.Text("  Finite Source Solution Conditions");
    for (int i = 19; i <= 21; ++i) lines.Input(in, i);
  }
}

// The soil layers, the soil-gas flow's inputs and the capillary zone.
void ReportSoil(Lines& lines, const IndoorReportInputs& in) {
  lines.Heading("Soil Properties");
  if (frame::IsNumeric(in.Boxes[2])) {
    const int n = RoundedCount(in.Boxes[2]);
    lines.Count(in, 2);
    for (int i = 1; i <= n; ++i) {
      lines.Empty();
      lines.Text("    Soil Layer " + frame::Str(i));
      for (int k = 1; k <= 7; ++k)
        lines.Text("        " + frame::Trim(in.SoilColumns[static_cast<size_t>(k)]) + ": " + Cell(in.SoilRows, i, k + 1));
    }
  }
  lines.Empty();
  if (in.Intrusion == 0) {
    lines.Input(in, 3);
    lines.Input(in, 4);
  } else {
    lines.Input(in, 5);
  }
  if (in.CapillaryZone && in.Contamination == 1) {
    lines.Heading("Capillary Zone Properties");
    lines.Text("    Soil Texture: " + frame::Trim(in.TextureText));
    lines.Input(in, 6);
    lines.Input(in, 7);
  }
}

// The cracks, or the layers of the permeable foundation walls, and the building.
void ReportFoundationAndBuilding(Lines& lines, const IndoorReportInputs& in) {
  if (in.Intrusion == 0) {
    lines.Heading("Crack Properties");
    for (int i = 10; i <= 14; ++i) lines.Input(in, i);
  } else {
    lines.Heading("Foundation Wall Properties");
    if (frame::IsNumeric(in.Boxes[9])) {
      const int n = RoundedCount(in.Boxes[9]);
      lines.Count(in, 9);
      for (int i = 1; i <= n; ++i) {
        lines.Empty();
        lines.Text("    Wall Layer " + frame::Str(i));
        for (int k = 1; k <= 4; ++k)
          lines.Text("          " + frame::Trim(in.WallColumns[static_cast<size_t>(k)]) + ": " +
                     Cell(in.WallRows, i, k + 1));
      }
    }
  }
  lines.Heading("Building Properties");
  for (int i = 15; i <= 18; ++i) lines.Input(in, i);
}

// The intermediate values of a single chemical's run.
void ReportIntermediates(Lines& lines, const IndoorRecord& r) {
  lines.Heading("Intermediate Calculations");
  auto item = [&](const std::string& label, const std::string& field, const std::string& unit) {
    lines.Text("    " + label + frame::Trim(field) + unit);
  };
  item("Henry's Law Constant at System Temperature: ", r.HenryAtSystemTemperature, "");  // dimensionless H'
  item("Vapor Concentration at Contaminant Source: ", r.SourceVaporConcentration, std::string(" g/cm") + kCubed + "-v");
  item("Soil Dry Bulk Density at Average: ", r.AverageBulkDensity, std::string(" g/cm") + kCubed);
  item("Total Effective Diffusion Coefficient: ", r.SoilEffectiveDiffusivity, std::string(" cm") + kSquared + "/s");
  item("Distance between Source and Bottom of Enclosed Space Floor: ", r.SourceDepth, " cm");
  if (r.IntrusionType == 0)
    item("Volumeric Flow Rate of Soil Gas Entering the Building: ", r.SoilGasFlowRate, std::string(" cm") + kCubed + "/s");
  item("Area of the Building: ", r.FloorArea, std::string(" cm") + kSquared);
  item("Building Ventilation Rate: ", r.BuildingVentilationRate, std::string(" cm") + kCubed + "/s");
}

// The concentration in the building, of each chemical of a mixture.
void ReportResult(Lines& lines, const IndoorReportInputs& in) {
  lines.Heading("Result");
  if (in.Contamination == 2) {
    for (int i = 1; i <= Air().ChemicalCount; ++i)
      lines.Text("    Concentration of " + SelectedName(i) + " in the building: " +
                 frame::Trim(Entry(in.ResultColumn, i)) + " g/cm" + kCubed);
  } else {
    lines.Text("    " + frame::Trim(in.ResultPanel) + " " + frame::Trim(in.ResultText) + " " + frame::Trim(in.ResultUnit));
  }
}

}  // namespace

std::vector<ReportLine> IndoorReportLines(const IndoorReportInputs& in, int chemical) {
  std::vector<ReportLine> out;
  Lines lines(out);
  ReportSource(lines, in);
  ReportSoil(lines, in);
  ReportFoundationAndBuilding(lines, in);
  if (in.Contamination != 2) ReportIntermediates(lines, IndoorRecords().at(static_cast<size_t>(chemical)));
  ReportResult(lines, in);
  return out;
}

}  // namespace air::indoor
