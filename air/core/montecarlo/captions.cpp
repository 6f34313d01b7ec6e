#include <array>

#include "air/core/boxgas/landgem.h"
#include "air/core/montecarlo/internal.h"
#include "base/basic.h"

namespace air::montecarlo_detail {
namespace {

struct Group {
  Model model;
  const char* group;
  std::vector<const char*> captions;
};

const std::vector<Group>& Groups() {
  static const std::vector<Group> groups = {
      {Model::Box, "EmissionPanel", {" Emission Rate "}},
      {Model::Box,
       "ModelPanel",
       {" Mean Annual Wind Speed", " Width of Box Perpendicular to Wind Direction  ",
        " Height of Mixing Zone (Top of the Box)"}},
      {Model::Gaussian, "EmissionPanel", {" Emission Rate"}},
      {Model::Gaussian,
       "WindPanel",
       {" Wind Velocity at a Height of 10 m", " Measured Angular Horizontal Wind Fluctuation",
        " Measured Angular Vertical Wind Fluctuation"}},
      {Model::Gaussian,
       "StackPanel",
       {" Exhaust Stack Exit Velocity", " Exhaust Gas Temperature", " Exhaust Stack Height",
        " Exhaust Stack Inner Diameter"}},
      {Model::Gaussian,
       "AirPanel",
       {" Ambient Air Temperature", " Ambient Air Temp. Gradient", " Mixing Height", " First Order Decay Rate",
        " Instant. Emission Period"}},
      {Model::Gaussian,
       "LinePanel",
       {" Effective Release Height", " Length of Line Source", " Line Source - Wind Vector Angle ",
        " Center of Line Source"}},
      {Model::Volatilization,
       "panelParams",
       {" Concentration in Gas Phase at Outer Edge of the Film (Cg)",
        " Concentration in Liquid Phase at Outer Edge of the Film (Cl)", " Embient Air Temperature (T)",
        " Wind Speed in Embient Air (Vw)"}},
      {Model::LandGem,
       "Text3Panel",
       {" Methane Generation Potential (Lo):", " Methame Generation Rate Constant (k):",
        " Concentration of NMOC (CNMOC):", " Average Annual Acceptance Rate (R):", " Time Since Closure (c):",
        " Age of Landfill (t):", " Methane Generation Potential (Lo):", " Methame Generation Rate Constant (k):",
        " Concentration of NMOC (CNMOC):"}},
      {Model::Farmers,
       "Text1Panel",
       {"", "", "", " Total Soil Concentration (CT)", "", " Soil Porosity", " Soil Water Content",
        " Soil Carbon Content", " Air Diffusion Coef."}},
      {Model::Cowherd,
       "Text2Panel",
       {" Area of Contaminated Soil (A)", " Frequency of Disturbance per month (f)", " Fastest Mile Wind Speed (u+)",
        " Erosion Threshold Wind Speed (ut)", " Fraction of Vegetation Cover (V)",
        " Thornwaite's Precipitation Evaporation Index", " Surface Concentration"}},
      {Model::Jury,
       "Text3Panel",
       {"Clean Soil Thickness (D)", "Infiltration Rate", "Initial Concentration ", "Incorporation Depth (L)",
        "Lumped Chemical Decay Rate", "", "", "", "Soil Porosity ", "", "Soil Carbon Content ",
        "Diffusion Coefficient in Air", "Diffusion Coefficient in Water", "", "Source Width", "Source Length"}},
  };
  return groups;
}

}  // namespace

std::string CaptionOf(const MonteCarloAirWindow* window, const std::string& group, int k, const std::string& design) {
  if (window) {
    std::string caption = window->PanelCaption(group, k);
    if (!caption.empty()) return caption;
  }
  return design;
}

std::string DesignCaption(Model model, const std::string& group, int k) {
  if (model == Model::T_Wang) model = Model::Farmers;  // one window, the same panels
  for (const Group& g : Groups())
    if (g.model == model && group == g.group && k >= 0 && k < static_cast<int>(g.captions.size()))
      return g.captions[static_cast<size_t>(k)];
  return {};
}

const std::string& Element(const std::vector<std::string>& list, int i) {
  static const std::string empty;
  return i >= 0 && static_cast<size_t>(i) < list.size() ? list[static_cast<size_t>(i)] : empty;
}

std::string AcceptanceYear(int i) {
  const boxgas::LandGemInputs& d = boxgas::LandGem().LandGemData;
  if (frame::Trim(d.YearOpened).empty() || frame::Trim(d.CurrentYear).empty()) return {};
  return frame::ShortestText(frame::Val(d.YearOpened) + i - 1);
}

int AcceptanceYears() {
  const boxgas::LandGemInputs& d = boxgas::LandGem().LandGemData;
  return boxgas::AcceptanceYearCount(frame::Val(d.YearOpened), frame::Val(d.CurrentYear));
}

}  // namespace air::montecarlo_detail
