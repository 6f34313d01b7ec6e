#include "graphs/core/plot_reader.h"

#include <cmath>
#include <new>

#include "graphs/core/graph_utils.h"
#include "graphs/core/reader_internal.h"
#include "base/basic.h"
#include "base/textfile.h"

namespace charvo1 {

using frame::Contains;
using frame::Trim;

namespace detail {

std::string HeaderValue(std::string_view line) { return TextAfter(line, ":"); }

double LeadingNumber(std::string_view text) {
  const double v = frame::Val(text);
  if (!std::isfinite(v)) throw frame::RuntimeError(frame::ErrOverflow);
  return v;
}

int CountOf(std::string_view text) {
  const double v = frame::Val(text);
  if (!(v > -32768.5 && v < 32767.5)) throw frame::RuntimeError(frame::ErrOverflow);
  const long long n = frame::RoundHalfEven(v);
  if (n < -32768 || n > 32767) throw frame::RuntimeError(frame::ErrOverflow);
  // No count of a plot file is negative: the file is damaged.
  if (n < 0) throw frame::RuntimeError(frame::ErrInputPastEnd);
  return static_cast<int>(n);
}

std::string Fixed(std::string_view text, int length) { return frame::Left(text, length); }

void StoreHeaderLine(PlotData& plot, int slot, std::string_view text) {
  if (slot >= 0 && slot <= kHeaderSlots) plot.HeaderLines[static_cast<size_t>(slot)] = Fixed(text, kHeaderLineLength);
}

void StoreHeaderValue(PlotData& plot, int slot, std::string_view value) {
  StoreHeaderLine(plot, slot, value.empty() ? std::string_view(kBlankHeaderLine) : value);
}

void CheckFits(const PlotInput& in, size_t cells) {
  const size_t room = in.RemainingCharacters();
  if (cells > (room < 1 ? 1 : room)) throw frame::RuntimeError(frame::ErrInputPastEnd);
}

}  // namespace detail

using namespace detail;

namespace {

void ShowGridMenus(GraphModel& graph) {
  graph.Menus.PlotTypeVisible = true;
  graph.Menus.MonteCarloPlotTypeVisible = false;
}

std::string Unit(std::string_view line) { return Trim(Fixed(HeaderValue(line), kUnitLength)); }

void ReadGroundWaterHeader(Charvo1State& s, PlotInput& in) {
  PlotData& p = s.Plot;
  const std::string k = HeaderValue(in.ReadLine());
  p.ModelKind = k;
  const long long chem = frame::InStr(k, "- Chemical");
  const std::string kind = chem > 0 ? Trim(frame::Left(k, chem - 1)) : Trim(k);
  if (Contains(k, "Source")) {
    p.TimeVaryingMarker = "Time Varying";
    s.Graph.Texts.Title = "Ground Water Model with Time Varying Dispersion Coefficients";
  } else {
    p.TimeVaryingMarker = " ";
    s.Graph.Texts.Title = Contains(k, "Unsaturated") ? "Unsaturated Marino Ground Water Model"
                                                     : k + " Ground Water Model";
  }
  if (kind == "One Dimensional" || kind == "Line Source" || kind == "Unsaturated One Dimensional")
    p.DataDimension = 1;
  else if (kind == "Two Dimensional" || kind == "Point Source" || kind == "Unsaturated Two Dimensional")
    p.DataDimension = 2;
  else if (kind == "Three Dimensional" || kind == "Unsaturated Three Dimensional")
    p.DataDimension = 3;

  StoreHeaderValue(p, 1, HeaderValue(in.ReadLine()));
  StoreHeaderValue(p, 2, HeaderValue(in.ReadLine()));
  p.LengthUnit = Unit(in.ReadLine());
  p.TimeUnit = Unit(in.ReadLine());
  p.ConcentrationUnit = Unit(in.ReadLine());

  p.XTermCount = CountOf(HeaderValue(in.ReadLine()));
  p.YTermCount = p.DataDimension < 2 ? 1 : CountOf(HeaderValue(in.ReadLine()));
  p.ZTermCount = p.DataDimension < 3 ? 1 : CountOf(HeaderValue(in.ReadLine()));
  p.TimeTermCount = CountOf(HeaderValue(in.ReadLine()));

  for (int b = 3;;) {
    const std::string line = in.ReadLine();
    if (line.empty()) break;
    if (Contains(line, "Initial Concentration")) {
      p.InitialConcentration = LeadingNumber(HeaderValue(line));
    } else if (Contains(line, "mass") || Contains(line, "Mass")) {
      p.SourceMassLine = Trim(line);
    } else {
      StoreHeaderLine(p, b++, line);
      if (Contains(line, "Data File Name")) p.DataFileName = HeaderValue(line);
    }
  }
}

void ReadJuryHeader(Charvo1State& s, PlotInput& in) {
  PlotData& p = s.Plot;
  s.Graph.Texts.Title = HeaderValue(in.ReadLine());
  p.DataDimension = 1;
  StoreHeaderValue(p, 1, HeaderValue(in.ReadLine()));
  StoreHeaderValue(p, 2, HeaderValue(in.ReadLine()));
  s.Graph.Texts.RightFootnote.clear();
  p.LengthUnit = Unit(in.ReadLine());
  p.TimeUnit = Unit(in.ReadLine());
  p.ConcentrationUnit = Unit(in.ReadLine());
  p.XTermCount = CountOf(HeaderValue(in.ReadLine()));
  p.YTermCount = 1;
  p.ZTermCount = 1;
  p.TimeTermCount = CountOf(HeaderValue(in.ReadLine()));
  for (int b = 3;;) {
    const std::string line = in.ReadLine();
    if (line.empty()) break;
    if (Contains(line, "Initial Concentration")) {
      p.InitialConcentration = LeadingNumber(HeaderValue(line));
    } else {
      StoreHeaderLine(p, b++, line);
      if (Contains(line, "Data File Name")) p.DataFileName = HeaderValue(line);
    }
  }
}

// Gaussian count lines: the value starts at the second character after the first colon.
std::string GaussianValue(std::string_view line) { return frame::Mid(line, frame::InStr(line, ":") + 2); }

void ReadGaussianAirHeader(Charvo1State& s, PlotInput& in) {
  PlotData& p = s.Plot;
  p.DataDimension = 3;
  p.LengthUnit = "meter";
  p.TimeUnit = "sec";
  p.XTermCount = CountOf(GaussianValue(in.ReadLine()));
  p.YTermCount = CountOf(GaussianValue(in.ReadLine()));
  p.ZTermCount = CountOf(GaussianValue(in.ReadLine()));
  p.TimeTermCount = CountOf(GaussianValue(in.ReadLine()));
  p.MaximumConcentrationText = Trim(GaussianValue(in.ReadLine()));
  std::string line = in.ReadLine();
  s.Graph.Texts.LeftFootnote = line + frame::CRLF;
  for (int b = 1; !line.empty(); line = in.ReadLine()) {
    StoreHeaderLine(p, b++, line);
    if (Contains(line, "Data File Name")) p.DataFileName = HeaderValue(line);
  }
}

void ReadSurfaceWaterHeader(Charvo1State& s, PlotInput& in) {
  PlotData& p = s.Plot;
  GraphTexts& t = s.Graph.Texts;
  p.SurfaceSystemName = HeaderValue(in.ReadLine());
  t.Title = " Surface Water Model -- " + p.SurfaceSystemName;
  p.SurfaceGraphKind = CountOf(HeaderValue(in.ReadLine()));
  p.XTermCount = p.YTermCount = p.ZTermCount = p.TimeTermCount = 1;
  p.DataDimension = p.SurfaceGraphKind == 1 ? 2 : 1;

  std::string line = in.ReadLine();
  if (Contains(line, "System Model")) {
    p.SurfaceSystemModel = HeaderValue(line);
    line = in.ReadLine();
  }
  for (int slot = 1; slot <= 6; ++slot) {
    StoreHeaderValue(p, slot, HeaderValue(line));
    if (slot < 6) line = in.ReadLine();
  }
  t.XAxisLabel = Trim(p.HeaderLines[1]);
  t.YAxisLabel = Trim(p.HeaderLines[2]);
  t.LegendTitle = Trim(p.HeaderLines[3]);
  p.SurfaceLeftFootnote = Trim(p.HeaderLines[4]);
  t.LeftFootnote = p.SurfaceLeftFootnote;
  t.CenterFootnote = Trim(p.HeaderLines[5]);
  t.RightFootnote = Trim(p.HeaderLines[6]);

  p.LengthUnit = Unit(in.ReadLine());
  p.TimeUnit = Unit(in.ReadLine());
  p.ConcentrationUnit = Unit(in.ReadLine());
  p.XTermCount = CountOf(HeaderValue(in.ReadLine()));
  p.YTermCount = CountOf(HeaderValue(in.ReadLine()));
  p.TimeTermCount = CountOf(HeaderValue(in.ReadLine()));
  if (p.SurfaceGraphKind == 3 || p.SurfaceGraphKind == 5) {
    p.XTermCount = p.YTermCount;
    p.YTermCount = 1;
  }

  bool haveCo = false;
  for (int b = 3;;) {
    line = in.ReadLine();
    if (line.empty()) break;
    if (Contains(line, "Mo") || Contains(line, "Concentr") || Contains(line, "M1")) {
      if (!haveCo) p.InitialConcentration = LeadingNumber(HeaderValue(line));
      haveCo = true;
    } else {
      StoreHeaderLine(p, b++, line);
      if (Contains(line, "Data File Name")) p.DataFileName = HeaderValue(line);
    }
  }
}

void CreateArrays(PlotData& p, const PlotInput& in) {
  // A grid with no cells along one axis but some along another holds no value: the file is damaged.
  const int counts[] = {p.XTermCount, p.YTermCount, p.ZTermCount, p.TimeTermCount};
  bool someZero = false, someCells = false;
  for (int c : counts) (c > 0 ? someCells : someZero) = true;
  if (someZero && someCells) throw frame::RuntimeError(frame::ErrInputPastEnd);
  CheckFits(in, Array4::CellCount(p.XTermCount, p.YTermCount, p.ZTermCount, p.TimeTermCount));
  p.XCoordinates.Resize(p.XTermCount);
  p.YCoordinates.Resize(p.YTermCount);
  p.ZCoordinates.Resize(p.ZTermCount);
  p.TimeValues.Resize(p.TimeTermCount);
  p.Concentrations.Resize(p.XTermCount, p.YTermCount, p.ZTermCount, p.TimeTermCount);
}

void ReadConcentration(PlotData& p, PlotInput& in, int x, int y, int z, int t) {
  const double c = in.ReadNumber();
  p.Concentrations(x, y, z, t) = c;
  if (!p.ConcentrationsRead) {
    p.MaxConcentration = p.MinConcentration = c;
    p.ConcentrationsRead = true;
  } else {
    if (c > p.MaxConcentration) p.MaxConcentration = c;
    if (c < p.MinConcentration) p.MinConcentration = c;
  }
}

void ReadTimesLine(PlotData& p, PlotInput& in) {
  while (in.ReadTextItem().empty()) {
  }
  for (int t = 1; t <= p.TimeTermCount; ++t) p.TimeValues(t) = in.ReadNumber();
}

void ReadBlock1(PlotData& p, PlotInput& in) {
  const PlotInput::Mark mark = in.Position();
  ReadTimesLine(p, in);
  in.Seek(mark);
  while (Trim(in.ReadLine()).empty()) {
  }
  for (int x = 1; x <= p.XTermCount; ++x) {
    p.XCoordinates(x) = in.ReadNumber();
    for (int t = 1; t <= p.TimeTermCount; ++t) ReadConcentration(p, in, x, 1, 1, t);
  }
}

void ReadBlock2(PlotData& p, PlotInput& in) {
  ReadTimesLine(p, in);
  for (int x = 1; x <= p.XTermCount; ++x) {
    for (int y = 1; y <= p.YTermCount; ++y) {
      p.XCoordinates(x) = in.ReadNumber();
      p.YCoordinates(y) = in.ReadNumber();
      for (int t = 1; t <= p.TimeTermCount; ++t) ReadConcentration(p, in, x, y, 1, t);
    }
  }
}

void ReadBlock3(PlotData& p, PlotInput& in) {
  for (int t = 1; t <= p.TimeTermCount; ++t) {
    std::string item;
    do {
      item = in.ReadTextItem();
    } while (!Contains(frame::LCase(item), "time is "));
    std::string time = frame::LTrim(frame::Mid(item, 8));
    const long long blank = frame::InStr(time, " ");
    if (blank > 0) time = frame::Left(time, blank);
    p.TimeValues(t) = LeadingNumber(time);
    in.ReadTextItem();  // "Z Coordinate =>"
    for (int z = 1; z <= p.ZTermCount; ++z) p.ZCoordinates(z) = in.ReadNumber();
    for (int x = 1; x <= p.XTermCount; ++x) {
      for (int y = 1; y <= p.YTermCount; ++y) {
        p.XCoordinates(x) = in.ReadNumber();
        p.YCoordinates(y) = in.ReadNumber();
        for (int z = 1; z <= p.ZTermCount; ++z) ReadConcentration(p, in, x, y, z, t);
      }
    }
  }
}

void ReadSurfaceWaterData(PlotData& p, PlotInput& in) {
  CreateArrays(p, in);
  if (p.SurfaceGraphKind == 1)
    ReadBlock2(p, in);
  else if (p.SurfaceGraphKind >= 2 && p.SurfaceGraphKind <= 9)
    ReadBlock1(p, in);
}

}  // namespace

static std::string ScanHeaderLines(const PlotData& plot, std::string_view key) {
  for (const std::string& slot : plot.HeaderLines) {
    if (!Contains(frame::LCase(slot), key)) continue;
    return frame::InStr(slot, ":") > 0 ? TextAfter(slot, ":") : Trim(slot);
  }
  return {};
}

std::string GetConcentrationUnit(const PlotData& plot) { return ScanHeaderLines(plot, "concentration unit"); }
std::string GetTitleText(const PlotData& plot) { return ScanHeaderLines(plot, "title"); }
std::string GetEmissionUnit(const PlotData& plot) { return ScanHeaderLines(plot, "emission unit"); }

void AbbreviateLengthUnit(PlotData& plot) {
  const std::string& u = plot.LengthUnit;
  if (Contains(u, "feet") || Contains(u, "Feet"))
    plot.LengthUnit = "ft";
  else if (Contains(u, "meter") || Contains(u, "Meter"))
    plot.LengthUnit = "m";
}

bool ReadPlotFile(Charvo1State& state, ReaderHost& host) {
  PlotData& p = state.Plot;
  {
    PlotData fresh;
    fresh.PlotFileArgument = p.PlotFileArgument;
    p = std::move(fresh);
    state.MonteCarlo = MonteCarloData();
  }
  state.Graph.SelectedGraphStyle = 0;
  state.Graph.Pointer = MousePointer::Hourglass;
  try {
    // The file the start-up test found: the trimmed path, "\\" read as "/" where only that names a file.
    const std::string existing = ExistingFilePath(p.PlotFileArgument);
    PlotInput in(frame::TextFileReader(existing.empty() ? Trim(p.PlotFileArgument) : existing));
    const std::string first = Fixed(in.ReadLine(), kModelFamilyLength);
    size_t characters = 0;
    for (unsigned char c : first) characters += (c & 0xC0) != 0x80;
    p.ModelFamily = first + std::string(static_cast<size_t>(kModelFamilyLength) - characters, ' ');
    state.Graph.Texts.Title = p.ModelFamily;
    const std::string family = Trim(p.ModelFamily);
    if (family == "Ground Water") {
      ShowGridMenus(state.Graph);
      ReadGroundWaterHeader(state, in);
    } else if (family == "Jury Unsaturated Model") {
      ShowGridMenus(state.Graph);
      ReadJuryHeader(state, in);
    } else if (family == "Monte Carlo") {
      ReadMonteCarlo(state, in, host);
      state.Graph.Pointer = MousePointer::Normal;
      return true;
    } else if (family == "Gaussian Air Model") {
      ShowGridMenus(state.Graph);
      ReadGaussianAirHeader(state, in);
    } else if (family == "Surface Water") {
      ShowGridMenus(state.Graph);
      ReadSurfaceWaterHeader(state, in);
      ReadSurfaceWaterData(p, in);
      state.Graph.Pointer = MousePointer::Normal;
      return true;
    } else {
      throw frame::RuntimeError(frame::ErrInputPastEnd);
    }
    CreateArrays(p, in);
    if (p.DataDimension == 1)
      ReadBlock1(p, in);
    else if (p.DataDimension == 2)
      ReadBlock2(p, in);
    else if (p.DataDimension == 3)
      ReadBlock3(p, in);
    state.Graph.Pointer = MousePointer::Normal;
    AbbreviateLengthUnit(p);
    return true;
  } catch (const frame::RuntimeError& e) {
    state.Graph.Pointer = MousePointer::Normal;
    host.ReportError(e, Trim(p.PlotFileArgument));
  } catch (const std::bad_alloc&) {
    state.Graph.Pointer = MousePointer::Normal;
    host.ReportError(frame::RuntimeError(7), Trim(p.PlotFileArgument));
  }
  state.Graph.Pointer = MousePointer::Normal;
  return false;
}

}  // namespace charvo1
