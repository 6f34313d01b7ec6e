// Project files written before the version line: found by markers, single-chemical models only.
#include "base/basic.h"
#include "base/runtime_error.h"
#include "phrea/core/projectfile.h"
#include "phrea/core/ranges.h"
#include "base/text_utilities.h"

#include <string>
#include <vector>

namespace phrea {
namespace {

// Reads on from line until a line holds marker (line itself counts) and returns that line.
std::string FindMarker(frame::TextFileReader& file, std::string line, const char* marker) {
  while (!frame::Contains(line, marker)) line = file.ReadLine();
  return line;
}

// The line read last (the reader has read at least the model lines when this is asked).
std::string LastLine(const frame::TextFileReader& file) { return file.Line(file.Position() - 1); }

std::string Value(frame::TextFileReader& file) { return frame::TextAfter(file.ReadLine(), ":"); }

std::string Range(frame::TextFileReader& file) { return LegacyRangeText(file.ReadLine()); }

// The aquifer and source kinds of each model of this layout, with the older spellings the windows take.
struct ModelKinds {
  const char* model;
  std::vector<const char*> aquifers;
  std::vector<const char*> sources;
};
const ModelKinds kKinds[] = {
    {"One Dimensional", {"Finite", "Semi-Infinite"}, {"Dirichlet", "Cauchy"}},
    {"Two Dimensional",
     {"Finite", "Infinite"},
     {"Continuous / Point", "Continuous Point", "Finite / Line", "Finite Line", "Gaussian"}},
    {"Three Dimensional",
     {"Finite", "Infinite"},
     {"Continuous / Point", "Continuous Point", "Finite / Patch", "Finite Patch"}},
};

// Reads the value of the next line and refuses it, naming the line, when the model has no such kind.
std::string Kind(frame::TextFileReader& file, const std::string& model, const char* what,
                 std::vector<const char*> ModelKinds::*list) {
  const std::string line = file.ReadLine();
  const std::string value = frame::TextAfter(line, ":");
  for (const ModelKinds& kinds : kKinds) {
    if (model != kinds.model) continue;
    for (const char* known : kinds.*list)
      if (value == known) return value;
  }
  throw frame::RuntimeError(frame::ErrInputPastEnd, "line " + std::to_string(file.Position()) + ": " + what +
                                                        " = " + value + " is not a kind of the " + model + " model");
}

}  // namespace

void MarkStochasticSource(ProgramState& state, bool oneDimensional) {
  state.SourceIsStochastic = false;
  if (!state.SuperpositionTable.empty() && frame::Contains(state.SuperpositionTable[0].Concentration, "Monte")) {
    state.SourceIsStochastic = true;
    std::string& c = state.SuperpositionTable[0].Concentration;
    c = std::string(oneDimensional ? 30 : 20, ' ') + frame::Trim(c);
  }
}

void ReadDataFileOld(ProgramState& work, frame::TextFileReader& file) {
  ModelData& m = work.ModelData;
  work.SuperpositionTable.assign(1, SuperpositionStep{});
  m.SuperpositionCount = 1;
  work.IsMultiChemical = false;
  SuperpositionStep& source = work.SuperpositionTable[0];

  m.ModelName = Value(file);
  // The older layout holds the three saturated models only, named in any case: any other name is a
  // damaged file. The model takes the name the program knows, so that all of it is read and saved.
  const std::string name = frame::LCase(m.ModelName);
  if (name == "one dimensional") m.ModelName = "One Dimensional";
  else if (name == "two dimensional") m.ModelName = "Two Dimensional";
  else if (name == "three dimensional") m.ModelName = "Three Dimensional";
  else throw frame::RuntimeError(frame::ErrInputPastEnd);
  m.AquiferKind = Kind(file, m.ModelName, "Aquifer", &ModelKinds::aquifers);
  m.SourceKind = Kind(file, m.ModelName, "Contaminant", &ModelKinds::sources);
  std::string line = LastLine(file);

  line = FindMarker(file, line, "Description");
  m.Description = frame::TextAfter(line, ":");

  m.Title.clear();
  for (line = file.ReadLine(); !frame::Contains(line, "END"); line = file.ReadLine()) m.Title += line + " ";

  FindMarker(file, line, "Units");
  m.LengthUnit = Value(file);
  m.TimeUnit = Value(file);
  line = file.ReadLine();
  m.ConcentrationUnit = frame::TextAfter(line, ":");

  FindMarker(file, line, "Coor");
  const std::string model = frame::LCase(m.ModelName);
  const std::string& kind = m.SourceKind;
  bool ranges = true;
  if (model == "one dimensional") {
    m.XRange = Range(file);
    m.TimeRange = Range(file);
  } else if (model == "two dimensional") {
    m.XRange = Range(file);
    m.YRange = Range(file);
    m.TimeRange = Range(file);
    if (kind == "Finite Line" || kind == "Finite / Line") {
      m.SourceY = Value(file);
      m.SourceWidth = Value(file);
    } else if (kind == "Continuous Point" || kind == "Continuous / Point") {
      m.SourceX = Value(file);
      m.SourceY = Value(file);
    } else if (kind == "Gaussian") {
      m.SourceY = Value(file);
      m.SourceStdDev = Value(file);
    }
  } else if (model == "three dimensional") {
    m.XRange = Range(file);
    m.YRange = Range(file);
    m.ZRange = Range(file);
    m.TimeRange = Range(file);
    if (frame::Contains(kind, "Finite")) {
      m.SourceY = Value(file);
      m.SourceZ = Value(file);
      m.SourceWidth = Value(file);
      m.SourceHeight = Value(file);
    } else {
      m.SourceX = Value(file);
      m.SourceY = Value(file);
      m.SourceZ = Value(file);
    }
  } else {
    ranges = false;
  }
  if (ranges) source.Time = m.TimeRange.substr(0, m.TimeRange.find(':'));

  // The last line read counts for the next marker.
  FindMarker(file, LastLine(file), "Properties");
  const bool continuousPoint = kind == "Continuous Point" || kind == "Continuous / Point";
  if (m.ModelName == "One Dimensional" || m.ModelName == "Two Dimensional" || m.ModelName == "Three Dimensional") {
    source.Concentration = Value(file);
    m.Velocity = Value(file);
    m.HalfLife = Value(file);
    m.DispersionX = Value(file);
    if (m.ModelName == "Two Dimensional") {
      m.DispersionY = Value(file);
      if (continuousPoint) {
        m.InjectionRate = Value(file);
        m.Porosity = Value(file);
      }
    } else if (m.ModelName == "Three Dimensional") {
      m.DispersionY = Value(file);
      m.DispersionZ = Value(file);
      if (!frame::Contains(kind, "Finite")) {
        m.InjectionRate = Value(file);
        m.Porosity = Value(file);
      }
    }
  }

  MarkStochasticSource(work, m.ModelName == "One Dimensional");

  FindMarker(file, LastLine(file), "NOTES");
  m.Comments.clear();
  while (!file.AtEnd()) m.Comments += std::string(frame::CRLF) + file.ReadLine();
}

}  // namespace phrea
