#include "air/core/soil/carryover.h"

#include "air/core/soil/jury.h"
#include "base/basic.h"

namespace air::soil {
namespace {

void Constant(std::string& field, double value) {
  if (field.find('M') == std::string::npos) field = frame::Str(value);
}

}  // namespace

void CopyChemicalConstantsToModel(const std::string& modelKey) {
  AirProgramState& s = Air();
  for (int k = 1; k <= s.ChemicalCount && k <= static_cast<int>(s.SelectedChemicals.size()); ++k) {
    const ChemicalProperties& c = s.SelectedChemicals[static_cast<size_t>(k - 1)];
    if (modelKey == "Farmers" && k < static_cast<int>(Farmers().Records.size())) {
      FarmersOf(k).ChemicalNameText = c.ChemicalName;
      Constant(FarmersOf(k).AirDiffusionText, c.AirDiffusion);
    } else if (modelKey == "T_Wang" && k < static_cast<int>(Thibodeaux().Records.size())) {
      ThibodeauxOf(k).ChemicalNameText = c.ChemicalName;
      Constant(ThibodeauxOf(k).AirDiffusionText, c.AirDiffusion);
    } else if (modelKey == "Cowherd" && k < static_cast<int>(Cowherd().Records.size())) {
      CowherdOf(k).ChemicalNameText = c.ChemicalName;
    } else if (modelKey == "Jury" && k < static_cast<int>(Jury().Records.size())) {
      JuryRecord& r = JuryOf(k);
      r.ChemicalNameText = c.ChemicalName;
      r.KocText = frame::Str(c.Koc);
      r.HenryCoefficientText = frame::Str(c.HenryCoefficient);
      Constant(r.AirDiffusionText, c.AirDiffusion);
      Constant(r.WaterDiffusionText, c.WaterDiffusion);
    }
  }
}

void CopyJuryParameters(int source, int target) {
  const JuryRecord& s = JuryOf(source);
  JuryRecord& t = JuryOf(target);
  t.InfiltrationRateText = s.InfiltrationRateText;
  t.BulkDensityText = s.BulkDensityText;
  t.CarbonContentText = s.CarbonContentText;
  t.WaterContentText = s.WaterContentText;
  t.IncorporationDepthText = s.IncorporationDepthText;
  t.CleanSoilThicknessText = s.CleanSoilThicknessText;
  t.DecayRateText = s.DecayRateText;
  t.ExposurePeriodText = s.ExposurePeriodText;
  t.BoundaryLayerText = s.BoundaryLayerText;
  t.PorosityText = s.PorosityText;
  t.SoilColumnLengthText = s.SoilColumnLengthText;
  t.SourceLengthText = s.SourceLengthText;
  t.SourceWidthText = s.SourceWidthText;
  // The panel captions of the three chemical inputs hold these texts too.
  CopyStoreRows(Air().Stores[Index(Model::Jury)], source, target, {"Initial Concentration", "Diffusion Coefficient in"});
}

}  // namespace air::soil
