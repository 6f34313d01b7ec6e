// Models and helpers shared by the driver tests.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <system_error>

#include <unistd.h>

#include "phrea/core/drivers/driver_state.h"
#include "phrea/core/modeldata.h"
#include "phrea/core/ranges.h"

namespace phrea::testing {

// The test program's scratch folder of that name (with its process id), made on first use and
// removed with everything in it when the program ends.
inline std::filesystem::path ScratchFolder(const std::string& name) {
  struct Removed {
    std::filesystem::path path;
    ~Removed() {
      std::error_code ignored;
      std::filesystem::remove_all(path, ignored);
    }
  };
  static std::map<std::string, Removed> folders;
  Removed& folder = folders[name];
  if (folder.path.empty()) folder.path = std::filesystem::temp_directory_path() / (name + "_" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder.path);
  return folder.path;
}

inline void SetRanges(ProgramState& s) {
  ModelData& m = s.ModelData;
  double a, b, c;
  ParseRange(m.XRange, a, b, c, m.XConstant);
  if (!m.YRange.empty()) ParseRange(m.YRange, a, b, c, m.YConstant);
  if (!m.ZRange.empty()) ParseRange(m.ZRange, a, b, c, m.ZConstant);
  ParseRange(m.TimeRange, a, b, c, m.TConstant);
}

inline void SetSource(ProgramState& s, std::initializer_list<std::pair<const char*, const char*>> rows) {
  s.SuperpositionTable.clear();
  for (const auto& [c, t] : rows) s.SuperpositionTable.push_back({c, t});
  s.ModelData.SuperpositionCount = static_cast<int16_t>(s.SuperpositionTable.size());
}

inline ProgramState OneDimensionalModel(const std::string& aquifer = "Semi-Infinite",
                                        const std::string& source = "Dirichlet") {
  ProgramState s;
  ModelData& m = s.ModelData;
  m.ModelName = "One Dimensional";
  m.AquiferKind = aquifer;
  m.SourceKind = source;
  m.XRange = "0:50:10";
  m.TimeRange = "5:20:5";
  m.MonteCarloX = "20";
  m.MonteCarloT = "10";
  m.Velocity = "0.6";
  m.Porosity = "0.3";
  m.DispersionX = "2.5";
  m.HalfLife = "30";
  m.Retardation = "1.25";
  m.LengthUnit = "&Meters";
  m.TimeUnit = "&Days";
  m.ConcentrationUnit = "mg/l";
  SetSource(s, {{"1", "0"}});
  SetRanges(s);
  return s;
}

inline ProgramState TwoDimensionalModel(const std::string& aquifer, const std::string& source) {
  ProgramState s;
  ModelData& m = s.ModelData;
  m.ModelName = "Two Dimensional";
  m.AquiferKind = aquifer;
  m.SourceKind = source;
  m.XRange = "10:50:20";
  m.YRange = "-20:20:10";
  m.TimeRange = "10:30:10";
  m.SourceX = "0";
  m.SourceY = "0";
  m.SourceWidth = "20";
  m.SourceStdDev = "5";
  m.InjectionRate = "0.5";
  m.MonteCarloX = "30";
  m.MonteCarloY = "0";
  m.MonteCarloT = "20";
  m.Velocity = "0.3";
  m.Porosity = "0.3";
  m.DispersionX = "5";
  m.DispersionY = "1";
  m.HalfLife = "50";
  m.NetRecharge = "0";
  m.AquiferThickness = "10";
  m.Retardation = "1";
  m.LengthUnit = "&Meters";
  m.TimeUnit = "&Days";
  m.ConcentrationUnit = "mg/l";
  SetSource(s, {{"1", "0"}});
  SetRanges(s);
  s.GaussLegendrePath = ORVANE_SUITE_DIR "/phrea/glq.pts";
  return s;
}

inline ProgramState ThreeDimensionalModel(const std::string& aquifer, const std::string& source) {
  ProgramState s = TwoDimensionalModel(aquifer, source);
  ModelData& m = s.ModelData;
  m.ModelName = "Three Dimensional";
  m.ZRange = "0:10:5";
  m.SourceZ = "5";
  m.SourceHeight = "4";
  m.MonteCarloZ = "5";
  m.DispersionZ = "0.5";
  SetRanges(s);
  return s;
}

}  // namespace phrea::testing
