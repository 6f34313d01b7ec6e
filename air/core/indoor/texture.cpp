#include <cmath>

#include "air/core/indoor/indoor.h"
#include "base/basic.h"

namespace air::indoor {

std::array<SoilTextureRow, 13>& SoilTextureTable() {
  static std::array<SoilTextureRow, 13> table;
  return table;
}

void BuildSoilTextureTable() {
  struct Values {
    const char* name;
    double ts, tw, tr, alpha, n, m, d, rho, ksPerHour, hcz, twcz;
  };
  static const Values kRows[12] = {
      {"Clay", 0.459, 0.215, 0.098, 0.01496, 1.253, 0.2019, 0.0092, 1.43, 0.61, 81.5, 0.412},
      {"Clay Loam", 0.442, 0.168, 0.079, 0.01581, 1.416, 0.2938, 0.016, 1.48, 0.34, 46.9, 0.375},
      {"Loam", 0.399, 0.148, 0.061, 0.01112, 1.472, 0.3207, 0.02, 1.59, 0.5, 37.5, 0.332},
      {"Loamy Sand", 0.39, 0.076, 0.049, 0.03475, 1.746, 0.4273, 0.04, 1.62, 4.38, 18.8, 0.303},
      {"Silt", 0.489, 0.167, 0.05, 0.00658, 1.679, 0.4044, 0.0046, 1.35, 1.82, 163, 0.382},
      {"Silty Loam", 0.439, 0.18, 0.065, 0.00506, 1.663, 0.3987, 0.011, 1.49, 0.76, 68.2, 0.349},
      {"Silty Clay", 0.481, 0.216, 0.111, 0.01622, 1.321, 0.243, 0.0039, 1.38, 0.4, 192, 0.424},
      {"Silty Clay Loam", 0.482, 0.198, 0.09, 0.00839, 1.521, 0.3425, 0.0056, 1.37, 0.46, 133.9, 0.399},
      {"Sand", 0.375, 0.054, 0.053, 0.03524, 3.177, 0.6852, 0.044, 1.66, 26.78, 17, 0.253},
      {"Sandy Clay", 0.385, 0.197, 0.117, 0.03342, 1.208, 0.1722, 0.025, 1.63, 0.47, 30, 0.355},
      {"Sandy Clay Loam", 0.384, 0.146, 0.063, 0.02109, 1.33, 0.2481, 0.029, 1.63, 0.55, 25.9, 0.333},
      {"Sandy Loam", 0.387, 0.103, 0.039, 0.02667, 1.449, 0.3099, 0.03, 1.62, 1.6, 25, 0.32},
  };
  auto& table = SoilTextureTable();
  for (int i = 0; i < 12; ++i) {
    const Values& v = kRows[i];
    SoilTextureRow& row = table[static_cast<size_t>(i) + 1];
    row = {v.name,
           static_cast<float>(v.ts),
           static_cast<float>(v.tw),
           static_cast<float>(v.tr),
           static_cast<float>(v.alpha),
           static_cast<float>(v.n),
           static_cast<float>(v.m),
           static_cast<float>(v.d),
           static_cast<float>(v.rho),
           static_cast<float>(v.ksPerHour / 3600.0),
           static_cast<float>(v.hcz),
           static_cast<float>(v.twcz)};
  }
}

void LookupSoilTexture(const std::string& name, SoilTextureRow& row) {
  const auto& table = SoilTextureTable();
  const std::string wanted = frame::LCase(name);
  for (size_t i = 1; i < table.size(); ++i) {
    if (frame::LCase(table[i].Name) == wanted) {
      row = table[i];
      return;
    }
  }
  row = table[0];
}

float VaporPermeabilityFromTexture(const SoilTextureRow& row) {
  const float ki = static_cast<float>(static_cast<double>(row.SaturatedConductivity) * 0.01307 / 979.6843);
  float se = static_cast<float>(static_cast<double>(row.WaterFilledPorosity - row.ResidualWaterContent) /
                                (row.SaturatedWaterContent - row.ResidualWaterContent));
  if (se < 0) se = 0;
  const double m = row.M;
  const float krg = static_cast<float>(std::pow(1.0 - se, 0.5) * std::pow(1.0 - std::pow(se, 1.0 / m), 2.0 * m));
  return krg * ki;
}

}  // namespace air::indoor
