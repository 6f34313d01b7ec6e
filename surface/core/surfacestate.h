// Program-wide state of the surface-water program: the family and model keys, the current model of
// each family, the change state, the unit texts, the near-field model data and every model's saved
// Monte Carlo set. One object per program, reached through State().
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "frame/montecarlo_workingset.h"

namespace surface {

inline constexpr const char* kNearFieldFamily = "Near-Field Mixing";
inline constexpr const char* kFarFieldFamily = "Far-Field Mixing";
inline constexpr const char* kSedimentFamily = "Sediment Model";

inline constexpr const char* kSurfacePoint = "Surface Point Discharges";
inline constexpr const char* kSubmergedPoint = "Submerged Point Discharges";
inline constexpr const char* kMultiport = "Submerged Multiport Diffusers";

inline constexpr const char* kMainTitle = "Surface Water Contaminant Transport Model";

// The saved Monte Carlo set of one model: its own copy of the working set (chemical slot 1 used).
using MonteCarloStore = frame::MonteCarloStore;

// Unit captions built from plain text and the Windows ANSI superscripts.
enum UnitText { cm2s, cm3s, m2s, m3s, m3day, m3, m3yr, kgm3, kgm2 };
// The superscripts of the unit texts, UTF-8 in memory (the file writers store bytes 0xB2/0xB3).
inline constexpr const char* kSquared = "\xC2\xB2";
inline constexpr const char* kCubed = "\xC2\xB3";

struct SurfaceState {
  std::string CurrentNearFieldModel;
  std::string CurrentFarFieldModel;
  std::string CurrentSedimentModel;
  // 0 nothing pending, 1 inputs changed since the last calculation or save, 2 calculated, unsaved.
  int CurrentModelState = 0;
  // Stored values are being put into a window: changes do not count.
  bool LoadingData = false;
  std::array<std::string, 9> UnitTexts;
  int PlotGraphType = 0;
  // One store per model key.
  std::map<std::string, MonteCarloStore> Stores;
};

SurfaceState& State();

// The nine unit texts (UTF-8 in memory).
std::array<std::string, 9> BuildUnitTexts();

}  // namespace surface
