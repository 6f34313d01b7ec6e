#include "air/core/gaussian/form.h"

#include "air/core/gaussian/files.h"
#include "air/core/gaussian/gaussian.h"
#include "base/basic.h"
#include "base/text_utilities.h"
#include "platform/msgbox.h"
#include "platform/printer.h"

namespace air::gaussian {

const std::array<const char*, 3> kWindCaptions = {" Wind Velocity at a Height of 10 m",
                                                  " Measured Angular Horizontal Wind Fluctuation",
                                                  " Measured Angular Vertical Wind Fluctuation"};
const std::array<const char*, 3> kWindUnits = {"m/s", " \xC2\xB0", " \xC2\xB0"};
const std::array<const char*, 4> kStackCaptions = {" Exhaust Stack Exit Velocity", " Exhaust Gas Temperature",
                                                   " Exhaust Stack Height", " Exhaust Stack Inner Diameter"};
const std::array<const char*, 4> kStackUnits = {"m/s", "\xC2\xB0K", "m", "m"};
const std::array<const char*, 4> kLineCaptions = {" Effective Release Height", " Length of Line Source",
                                                  " Line Source - Wind Vector Angle ", " Center of Line Source"};
const std::array<const char*, 4> kLineUnits = {"m", "m", "\xC2\xB0", "m"};
const std::array<const char*, 5> kAirCaptions = {" Ambient Air Temperature", " Ambient Air Temp. Gradient",
                                                 " Mixing Height", " First Order Decay Rate",
                                                 " Instant. Emission Period"};
const std::array<const char*, 5> kAirUnits = {"\xC2\xB0K", "\xC2\xB0K/m", "m", "1/s", "sec"};
const std::array<const char*, 4> kText1Captions = {" Constant X Coordinate ", " Constant Y Coordinate",
                                                   " Constant Z Coordinate", " Time Since Release"};
const std::array<const char*, 4> kText1Units = {"m", "m", "m", "sec"};

namespace {

bool Marked(const std::string& text) { return frame::Contains(text, "Monte"); }
bool HoldsMarker(const std::string& text) { return frame::Contains(frame::Trim(text), "Monte"); }
bool Empty(const std::string& text) { return frame::Trim(text).empty(); }
bool NotNumeric(const std::string& text) { return !frame::IsNumeric(text); }
std::string F(const std::string& text) { return frame::FormatByMagnitude(frame::Trim(text)); }
std::string F(double value) { return frame::FormatByMagnitude(value); }
// A typed input shows as it was typed (and so is saved again byte for byte).
std::string Typed(const std::string& text) { return frame::Trim(text); }
bool PointOrPuff(int source) { return source == kPointSource || source == kPuffSource; }
bool LineSource(int source) { return source == kInfiniteLineSource || source == kFiniteLineSource; }

bool EmissionModelSampled(const GaussianRecord& r) {
  return frame::Contains(r.Source.EmissionText, "M") && r.Source.UseEmissionModel != 0;
}

// Stability class of the record's wind speed (its base value); unchanged when that is no number.
void StoreStabilityClass(int n) {
  GaussianRecord& r = RecordOf(n);
  if (r.WindSpeed.empty()) return;
  try {
    const std::string base = frame::MonteCarloBaseValue(r.WindSpeed);
    if (!frame::IsNumeric(base)) return;
    r.StabilityClass = StabilityClassFromInsolation(n, frame::Val(base));
  } catch (...) {
    // The previous class stays.
  }
}

std::string CalculatedLabel(bool shown, const std::string& value, const char* unit) {
  return shown ? value + unit : "Not calculated";
}

}  // namespace

SourceLayout LayoutFor(int source) {
  SourceLayout l;
  switch (source) {
    case kPuffSource:
      l.AirPanels = {true, true, true, false, true};
      l.AirFrameCaption = " Air Properties / Emission Period ";
      l.ForceEstimated = true;
      l.TimeColumn = true;
      break;
    case kInfiniteLineSource:
      l.StackFrame = false;
      l.LineFrame = true;
      l.LinePanels = {true, false, true, false};
      l.LineFirstRowTop = 560;
      l.AirPanels = {false, false, false, true, false};
      l.AirFrameCaption = " Chemical Properties ";
      l.DecayLeft = 1980;
      l.DecayTop = 500;
      l.EmissionCaption = " Emission Rate/Length";
      l.EmissionUnits = "kg/yr/m";
      break;
    case kFiniteLineSource:
      l.StackFrame = false;
      l.LineFrame = true;
      l.AirPanels = {false, false, false, true, false};
      l.AirFrameCaption = " Chemical Properties ";
      l.DecayLeft = 1980;
      l.DecayTop = 500;
      break;
    default:
      break;
  }
  return l;
}

bool GaussianInputsUseMonteCarlo(const GaussianForm& f) {
  if (HoldsMarker(f.Emission) || HoldsMarker(f.Wind[0])) return true;
  if (f.Turbulence == 0 && (HoldsMarker(f.Wind[1]) || HoldsMarker(f.Wind[2]))) return true;
  if (PointOrPuff(f.Source)) {
    for (const auto& t : f.Stack)
      if (HoldsMarker(t)) return true;
    for (int j = 0; j <= 2; ++j)
      if (HoldsMarker(f.AirBox[j])) return true;
    return HoldsMarker(f.AirBox[f.Source == kPointSource ? 3 : 4]);
  }
  if (LineSource(f.Source)) {
    if (HoldsMarker(f.Line[0]) || HoldsMarker(f.Line[2])) return true;
    if (f.Source == kFiniteLineSource && (HoldsMarker(f.Line[1]) || HoldsMarker(f.Line[3]))) return true;
    return HoldsMarker(f.AirBox[3]);
  }
  return false;
}

bool GaussianRecordUsesMonteCarlo(int n) { return AnySampledGaussianInput(n); }

void StoreInsolationCode(int n, const GaussianForm& f) {
  if (f.Insolation >= 0 && f.Insolation <= 5) RecordOf(n).InsolationCategory = f.Insolation;
}

void StoreCoordinateRanges(int n, const GaussianForm& f) {
  GaussianRecord& r = RecordOf(n);
  auto v = [](const std::string& t) { return static_cast<float>(frame::Val(t)); };
  if (GaussianInputsUseMonteCarlo(f)) {
    r.XMin = r.XMax = v(f.Text1[0]);
    r.YMin = r.YMax = v(f.Text1[1]);
    r.ZMin = r.ZMax = v(f.Text1[2]);
    r.TMin = r.TMax = v(f.Text1[3]);
    r.XInterval = r.YInterval = r.ZInterval = r.TInterval = 0;
  } else {
    r.XMin = v(f.X[0]), r.XMax = v(f.X[1]), r.XInterval = v(f.X[2]);
    r.YMin = v(f.Y[0]), r.YMax = v(f.Y[1]), r.YInterval = v(f.Y[2]);
    r.ZMin = v(f.Z[0]), r.ZMax = v(f.Z[1]), r.ZInterval = v(f.Z[2]);
    r.TMin = v(f.Time[0]), r.TMax = v(f.Time[1]), r.TInterval = v(f.Time[2]);
  }
}

void StoreGaussianRecord(int n, const GaussianForm& f) {
  GaussianRecord& r = RecordOf(n);
  auto t = [](const std::string& s) { return frame::Trim(s); };
  r.ChemicalName = t(f.ChemicalCaption);
  r.WindSpeed = t(f.Wind[0]);
  if (r.Source.UseEmissionModel == 0) r.EmissionRate = t(f.Emission);
  if (f.Source >= 0 && f.Source <= 3) r.SourceType = f.Source;
  if (f.Turbulence == 0) {
    r.TurbulenceMode = 100;
    r.SigmaTheta = t(f.Wind[1]);
    r.SigmaPhi = t(f.Wind[2]);
  } else if (f.Turbulence == 1) {
    r.TurbulenceMode = kEstimatedTurbulence;
    r.Location = f.Location == 0 ? kUrban : kRural;
    if (f.Insolation >= 0 && f.Insolation <= 5) r.InsolationCaption = kInsolationCaptions[f.Insolation];
    StoreInsolationCode(n, f);
    StoreStabilityClass(n);
  }
  r.ExitVelocity = t(f.Stack[0]);
  r.GasTemperature = t(f.Stack[1]);
  r.StackHeight = t(f.Stack[2]);
  r.StackDiameter = t(f.Stack[3]);
  r.AirTemperature = t(f.AirBox[0]);
  r.AirTemperatureGradient = t(f.AirBox[1]);
  r.MixingHeight = t(f.AirBox[2]);
  r.EmissionPeriod = t(f.AirBox[4]);
  r.DecayRate = t(f.AirBox[3]);
  r.ReleaseTime.clear();
  r.ReleaseHeight = t(f.Line[0]);
  r.LineAngle = t(f.Line[2]);
  r.LineLength = t(f.Line[1]);
  r.LineCenter = t(f.Line[3]);
  r.AveragingTime = t(f.AveragingTime);
  StoreCoordinateRanges(n, f);
}

void StoreChemicalNames() {
  const AirProgramState& s = Air();
  for (int n = 1; n <= s.ChemicalCount; ++n)
    RecordOf(n).ChemicalName = frame::Trim(s.SelectedChemicals.at(static_cast<std::size_t>(n - 1)).ChemicalName);
}

void DisplayCoordinates(int n, GaussianForm& f) {
  const GaussianRecord& r = RecordOf(n);
  f.MonteCarloCoordinates = GaussianRecordUsesMonteCarlo(n);
  if (f.MonteCarloCoordinates) {
    f.Text1 = {F(r.XMin), F(r.YMin), F(r.ZMin), F(r.TMin)};
  } else {
    f.X = {F(r.XMin), F(r.XMax), F(r.XInterval)};
    f.Y = {F(r.YMin), F(r.YMax), F(r.YInterval)};
    f.Z = {F(r.ZMin), F(r.ZMax), F(r.ZInterval)};
    f.Time = {F(r.TMin), F(r.TMax), F(r.TInterval)};
  }
}

void DisplayCalculatedResults(int n, GaussianForm& f) {
  const GaussianRecord& r = RecordOf(n);
  f.HeightLabel = F(r.EffectiveHeight) + " m";
  f.RiseLabel = F(r.FinalRiseDistance) + " m";
  f.WindLabel = F(r.EffectiveHeightWind) + " m/s";
}

void DisplayGaussianRecord(int n, GaussianForm& f) {
  const GaussianRecord& r = RecordOf(n);
  const std::string file = Air().ModelFileName[Index(Model::Gaussian)];
  f.WindowCaption = file.empty() ? "Gaussian Air Model " : "Gaussian Air Model -- Filename: " + frame::FileNameOfPath(file);
  f.ChemicalCaption = r.ChemicalName;
  f.Wind[0] = Typed(r.WindSpeed);
  f.Source = r.SourceType;
  if (r.Source.UseEmissionModel != 0) {
    f.EmissionSourceCaption = r.Source.EmissionModel;
    f.EmissionFileLabel = r.Source.EmissionFile;
    f.Emission = Marked(r.EmissionRate) ? frame::Trim(r.EmissionRate) : F(r.Source.EmissionText);
  } else {
    f.EmissionSourceCaption = " User Defined";
    f.Emission = Typed(r.EmissionRate);
    f.EmissionFileLabel = "Not Defined";
  }
  if (r.TurbulenceMode == 100) {
    f.Turbulence = 0;
    f.Wind[1] = Typed(r.SigmaTheta);
    f.Wind[2] = Typed(r.SigmaPhi);
  } else {
    f.Turbulence = 1;
    f.Location = r.Location == kUrban ? 0 : 1;
    for (int code : {0, 4, 1, 5, 2, 3})
      if (r.InsolationCaption == kInsolationCaptions[static_cast<std::size_t>(code)]) {
        f.Insolation = code;
        break;
      }
  }
  f.Stack = {Typed(r.ExitVelocity), Typed(r.GasTemperature), Typed(r.StackHeight), Typed(r.StackDiameter)};
  f.AirBox = {Typed(r.AirTemperature), Typed(r.AirTemperatureGradient), Typed(r.MixingHeight), Typed(r.DecayRate),
              Typed(r.EmissionPeriod)};
  f.Line = {Typed(r.ReleaseHeight), Typed(r.LineLength), Typed(r.LineAngle), Typed(r.LineCenter)};
  f.AveragingTime = Typed(r.AveragingTime);
  f.HeightLabel = CalculatedLabel(r.EffectiveHeight > 0, F(r.EffectiveHeight), " m");
  f.RiseLabel = CalculatedLabel(!frame::Trim(r.FinalRiseDistance).empty() && frame::Val(r.FinalRiseDistance) >= 0,
                               F(r.FinalRiseDistance), " m");
  f.WindLabel = CalculatedLabel(frame::Val(r.EffectiveHeightWind) > 0, F(r.EffectiveHeightWind), " m/s");
  DisplayCoordinates(n, f);
  Air().LoadingData = false;
}

void ResetMonteCarloInputs(GaussianForm& f, int n) {
  auto reset = [](std::string& t) { t = frame::MonteCarloBaseValue(t); };
  if (!EmissionModelSampled(RecordOf(n))) reset(f.Emission);
  reset(f.Wind[0]);
  if (f.Turbulence == 0) reset(f.Wind[1]), reset(f.Wind[2]);
  if (PointOrPuff(f.Source)) {
    for (auto& t : f.Stack) reset(t);
    for (int j = 0; j <= 2; ++j) reset(f.AirBox[j]);
    reset(f.AirBox[f.Source == kPuffSource ? 4 : 3]);
  } else if (LineSource(f.Source)) {
    reset(f.Line[0]);
    reset(f.Line[2]);
    if (f.Source == kFiniteLineSource) reset(f.Line[1]), reset(f.Line[3]);
    reset(f.AirBox[3]);
  }
}

ValidationResult ValidateGaussianInputs(const GaussianForm& f) {
  ValidationResult result;
  const std::string CR = frame::CR;
  auto fail = [&](const std::string& message, const char* title, int icon, int tab, const char* array, int index) {
    result.Failure = {{index, message, title, icon}, tab, array};
    return result;
  };
  const int stop = platform::vbCritical;
  const int exclamation = platform::vbExclamation;

  // Emission.
  if (!Marked(f.Emission)) {
    const char* t = "Input Data Error";
    if (Empty(f.Emission))
      return fail("Missing input data! " + CR + CR + "Please type in all input data before choosing this option.", t, stop,
                  0, "Emission_TextBox", 0);
    if (NotNumeric(f.Emission))
      return fail("Error input data! " + CR + CR + "Please type in all input data before choosing this option.", t, stop,
                  0, "Emission_TextBox", 0);
    if (frame::Val(frame::Trim(f.Emission)) <= 0)
      return fail("Zero input data! " + CR + CR +
                      "Zeor input data will result in a singularity in the anayltical calculations. Please give "
                      "appropriate values.",
                  t, stop, 0, "Emission_TextBox", 0);
  }

  // Coordinates.
  const char* coordTitle = "Data Input Error";
  const bool puff = f.Source == kPuffSource;
  const std::string xRange = std::string(frame::LF) + CR + "Please input proper X coordinates!";
  const std::string x1 = "Minimum value of X coordinates must be larger than 10 and less than 50,000 meter." + xRange;
  const std::string x2 = "Maximum value of X coordinates must be larger than 10 and less than 50,000 meter." + xRange;
  auto xOut = [](const std::string& t) { return frame::Val(t) <= 10 || frame::Val(t) >= 50000; };
  result.MonteCarloCoordinates = GaussianInputsUseMonteCarlo(f);
  if (result.MonteCarloCoordinates) {
    auto zero = [&](int k) { return frame::Trim(f.Text1[static_cast<std::size_t>(k)]) == "0"; };
    if (puff && zero(0) && zero(1) && zero(2) && zero(3))
      return fail("Please input proper coordinates and time value for Monte Carlo Analysis!", coordTitle, exclamation, 0,
                  "Text1", 0);
    if (!puff && zero(0) && zero(1) && zero(2))
      return fail("Please input proper coordinates for Monte Carlo analysis!", coordTitle, exclamation, 0, "Text1", 0);
    for (int k = 0; k <= 2; ++k)
      if (Empty(f.Text1[k]) || NotNumeric(f.Text1[k]))
        return fail("Please input proper coordinates Monte Carlo analysis!", coordTitle, exclamation, 0, "Text1", k);
    if (puff && Empty(f.Text1[3]))
      return fail("Please input proper time value Monte Carlo analysis!", coordTitle, exclamation, 0, "Text1", 3);
    if (puff && NotNumeric(f.Text1[3]))
      return fail("Please input proper time value for Monte Carlo analysis!", coordTitle, exclamation, 0, "Text1", 3);
    if (xOut(f.Text1[0])) return fail(x1, coordTitle, exclamation, 0, "Text1", 0);
  } else {
    struct Axis {
      const std::array<std::string, 3>* boxes;
      const char* array;
      const char* message;
    };
    std::vector<Axis> axes = {{&f.X, "Xcoor", "Please input proper X coordinates!"},
                              {&f.Y, "Ycoor", "Please input proper Y coordinates!"},
                              {&f.Z, "Zcoor", "Please input proper Z coordinates!"}};
    if (puff) axes.push_back({&f.Time, "TimeBox", "Please input proper Time values!"});
    for (int row = 0; row <= 2; ++row)
      for (const Axis& a : axes) {
        const std::string& t = (*a.boxes)[static_cast<std::size_t>(row)];
        if (t.empty() || NotNumeric(t)) return fail(a.message, coordTitle, exclamation, 0, a.array, row);
      }
    if (xOut(f.X[0])) return fail(x1, coordTitle, exclamation, 0, "Xcoor", 0);
    if (xOut(f.X[1])) return fail(x2, coordTitle, exclamation, 0, "Xcoor", 1);
    auto v = [](const std::array<std::string, 3>& b, int i) { return frame::Val(b[static_cast<std::size_t>(i)]); };
    if (v(f.X, 1) < v(f.X, 0) || v(f.X, 2) == 0 || v(f.X, 1) == v(f.X, 0))
      return fail("Please input proper X coordinates!", coordTitle, exclamation, 0, "Xcoor", 1);
    auto badRange = [&](const std::array<std::string, 3>& b) {
      return v(b, 1) < v(b, 0) || (v(b, 2) == 0 && v(b, 1) != v(b, 0));
    };
    if (badRange(f.Y)) return fail("Please input proper Y coordinates!", coordTitle, exclamation, 0, "Ycoor", 0);
    if (badRange(f.Z)) return fail("Please input proper Z coordinates!", coordTitle, exclamation, 0, "Zcoor", 1);
    if (puff && badRange(f.Time)) return fail("Please input proper Time values!", coordTitle, exclamation, 0, "TimeBox", 0);
  }

  // Parameters.
  const char* t = "Data Input Error";
  auto captioned = [](const char* prefix, const char* caption) { return prefix + frame::Trim(caption) + "."; };
  if (!Marked(f.Wind[0])) {
    if (Empty(f.Wind[0])) return fail("Please input the wind velocity at a height of 10 m!", t, stop, 1, "Wind_TextBox", 0);
    if (NotNumeric(f.Wind[0]))
      return fail("Please input a numeric value for the wind velocity at a height of 10 m!", t, stop, 1, "Wind_TextBox", 0);
    if (frame::Val(f.Wind[0]) <= 0)
      return fail("Please input a positive value for the wind velocity at a height of 10 m!", t, stop, 1,
                  "Wind_TextBox", 0);
    if (frame::Val(f.Wind[0]) < kLeastWindSpeed)
      return fail("Please input a wind velocity at a height of 10 m of at least 0.01 m/s!", t, stop, 1, "Wind_TextBox", 0);
  }
  if (f.Turbulence == 0) {
    for (int k = 1; k <= 2; ++k) {
      const std::string& w = f.Wind[static_cast<std::size_t>(k)];
      if (Marked(w)) continue;
      if (Empty(w))
        return fail("Please input a numeric value less then 90\xC2\xB0 for Wind Fluctuation Angle.", t, stop, 1,
                    "Wind_TextBox", k);
      if (NotNumeric(w))
        return fail("Please input a numeric value for meausred Wind Fluctuation Angle.", t, stop, 1, "Wind_TextBox", k);
      if (frame::Val(w) >= 90)
        return fail("The maximum allowable value for Wind Fluctuation Angle is 90\xC2\xB0.  Please Use a Value less then "
                    "90\xC2\xB0.",
                    t, stop, 1, "Wind_TextBox", k);
    }
  } else {
    if (f.Location < 0) return fail("Please select an appropriate locations.", t, stop, 1, "Loc_Opt", 0);
    if (f.Insolation < 0) return fail("Please select an appropriate insolation option.", t, stop, 1, "Day_Opt", 0);
  }
  const SourceLayout layout = LayoutFor(f.Source);
  if (PointOrPuff(f.Source)) {
    for (int l = 0; l <= 3; ++l) {
      const std::string& b = f.Stack[static_cast<std::size_t>(l)];
      if (Marked(b)) continue;
      if (Empty(b) || NotNumeric(b))
        return fail(captioned("Please input a numeric value for ", kStackCaptions[l]), t, stop, 1, "Stack_TextBox", l);
      if (frame::Val(b) < 0)
        return fail(captioned("Please input a non-negative value for ", kStackCaptions[l]), t, stop, 1, "Stack_TextBox", l);
    }
  }
  if (LineSource(f.Source)) {
    for (int k = 0; k <= 3; ++k) {
      const std::string& b = f.Line[static_cast<std::size_t>(k)];
      if (!layout.LinePanels[static_cast<std::size_t>(k)] || Marked(b)) continue;
      if (Empty(b) || NotNumeric(b))
        return fail(captioned("Please input a numeric value for ", kLineCaptions[k]), t, stop, 1, "Line_TextBox", k);
      if (frame::Val(b) < 0)
        return fail(captioned("Please input a non-negative value for ", kLineCaptions[k]), t, stop, 1, "Line_TextBox", k);
    }
    if (!Marked(f.Line[2]) && (frame::Val(f.Line[2]) < 45 || frame::Val(f.Line[2]) > 135))
      return fail("The valid range for the angle of the line source is from 45\xC2\xB0 to 135\xC2\xB0.  Please change the "
                  "value to accomodate this criteria.",
                  t, stop, 1, "Line_TextBox", 2);
  }
  for (int j = 0; j <= 4; ++j) {
    const std::string& b = f.AirBox[static_cast<std::size_t>(j)];
    if (!layout.AirPanels[static_cast<std::size_t>(j)] || Marked(b)) continue;
    if (Empty(b) || NotNumeric(b))
      return fail(captioned("Please input a numeric value for ", kAirCaptions[j]), t, stop, 1, "Air_TextBox", j);
    if ((j == 1 || j == 4) && frame::Val(b) <= 0)
      return fail(captioned("Please input a positive value for ", kAirCaptions[j]), t, stop, 1, "Air_TextBox", j);
    if ((j == 0 || j == 2 || j == 3) && frame::Val(b) < 0)
      return fail(captioned("Please input a non-negative value for ", kAirCaptions[j]), t, stop, 1, "Air_TextBox", j);
    if (j == 2 && frame::Val(b) > 0 && frame::Val(b) < kLeastMixingHeight)
      return fail("Please input 0 (no lid) or a value of at least 1 m for Mixing Height.", t, stop, 1, "Air_TextBox", j);
  }
  if (Empty(f.AveragingTime) || NotNumeric(f.AveragingTime))
    return fail("Please input a numeric value for the Averaging Time.", t, stop, 1, "txtAvgTime", 0);
  if (frame::Val(f.AveragingTime) <= 0 || frame::Val(f.AveragingTime) > 1440)
    return fail("Please input a positive value of 1440 min (24 h) or less for the Averaging Time.", t, stop, 1,
                "txtAvgTime", 0);
  result.Passed = true;
  return result;
}

std::string JoinAroundSeparator(const std::string& text, const std::string& separator) {
  const std::size_t at = text.find(separator);
  if (separator.empty() || at == std::string::npos) return frame::Trim(text);
  return frame::Trim(text.substr(0, at)) + frame::Trim(text.substr(at + separator.size()));
}

std::string StabilityClassLetter(int code) {
  switch (code) {
    case 1: return "A";
    case 2: return "B";
    case 3: return "C";
    case 4: return "D";
    case 5: return "E";
    case 6: return "F";
    case 12: return "A-B";
    case 23: return "B-C";
    case 34: return "C-D";
    default: return "Error";
  }
}

void PrintGaussianReport(int n, const GaussianForm& f, platform::Printer& p) {
  auto number = [](const std::string& t) { return frame::ShortestText(frame::Val(t)); };
  auto numberValue = [&](const std::string& t) { return number(t) + " "; };
  auto rangeValue = [&](const std::string& t) { return number(t) + ", "; };
  auto labelled = [&](const char* caption, const std::string& value, const char* unit) {
    p.Print(frame::Trim(caption) + ": " + value + frame::Trim(unit));
  };
  auto heading = [&](const std::string& text) {
    p.SetFontBold(true);
    p.Print(text);
    p.SetFontBold(false);
  };
  auto centred = [&](const std::string& text) {
    p.SetCurrentX(p.ScaleWidth() / 2 - p.TextWidth(text) / 2);
    p.Print(text);
  };
  const SourceLayout layout = LayoutFor(f.Source);
  const bool puff = f.Source == kPuffSource;

  p.SetFontSize(16);
  p.SetFontBold(true);
  p.SetFontItalic(true);
  p.Print();
  p.Print();
  centred("Gaussian Air Transport Model");
  p.Print();
  p.SetFontSize(12);
  p.SetFontItalic(false);
  centred(JoinAroundSeparator(SourceOptionCaption(f.Source), "&"));
  p.SetFontBold(false);
  p.Print();
  p.Print("Chemical Being Modeled: ", false);
  p.SetFontItalic(true);
  p.Print(frame::Trim(f.ChemicalCaption));
  p.SetFontItalic(false);
  p.Print(layout.EmissionCaption + ": " + frame::LTrim(f.Emission) + " " + layout.EmissionUnits);
  if (puff) p.Print(std::string(kAirCaptions[4]) + ": " + numberValue(f.AirBox[4]) + kAirUnits[4]);
  p.Print();
  heading("Coordinates");
  if (GaussianInputsUseMonteCarlo(f)) {  // the run's rule: any sampled input computes the constant point
    p.Print("X Coordinate: " + numberValue(f.Text1[0]) + "m");
    p.Print("Y Coordinate: " + numberValue(f.Text1[1]) + "m");
    p.Print("Z Coordinate: " + numberValue(f.Text1[2]) + "m");
    if (puff) p.Print("Time Value: " + numberValue(f.Text1[3]) + "sec");
  } else {
    p.Print("Xmin, Xmax, Interval: " + rangeValue(f.X[0]) + rangeValue(f.X[1]) + numberValue(f.X[2]) + "m");
    p.Print("Ymin, Ymax, Interval: " + rangeValue(f.Y[0]) + rangeValue(f.Y[1]) + numberValue(f.Y[2]) + "m");
    p.Print("Zmin, Zmax, Interval: " + rangeValue(f.Z[0]) + rangeValue(f.Z[1]) + numberValue(f.Z[2]) + "m");
    if (puff)
      p.Print("Tmin, Tmax, Interval: " + rangeValue(f.Time[0]) + rangeValue(f.Time[1]) + numberValue(f.Time[2]) + "sec");
  }
  p.Print();
  heading("Wind Properties");
  labelled(kWindCaptions[0], numberValue(f.Wind[0]), kWindUnits[0]);
  if (f.Turbulence == 0) {
    p.Print("Wind Turbulance: Measured");
    for (int j = 1; j <= 2; ++j) labelled(kWindCaptions[j], number(f.Wind[j]), kWindUnits[j]);
  } else {
    p.Print("Wind Turbulance: Estimated");
    if (f.Insolation >= 0 && f.Insolation <= 3)
      p.Print("Insolation - Day Time: " + JoinAroundSeparator(kInsolationCaptions[f.Insolation], "&"));
    if (f.Insolation >= 4 && f.Insolation <= 5)
      p.Print("Insolation - Night Time: " + JoinAroundSeparator(kInsolationCaptions[f.Insolation], "&"));
    if (f.Location >= 0) p.Print(std::string("Location: ") + (f.Location == 0 ? "Urban" : "Rural"));
    StoreInsolationCode(n, f);
    GaussianRecord& r = RecordOf(n);
    r.StabilityClass = StabilityClassFromInsolation(n, frame::Val(frame::MonteCarloBaseValue(r.WindSpeed)));
    p.Print("Corresponding Pasquill-Gifford Stability Class: " + StabilityClassLetter(r.StabilityClass));
  }
  p.Print();
  if (PointOrPuff(f.Source)) {
    heading("Exhaust Stack Properties");
    for (int j = 0; j <= 3; ++j) labelled(kStackCaptions[j], numberValue(f.Stack[j]), kStackUnits[j]);
    p.Print();
    heading("Air Properties");
    for (int j = 0; j <= 2; ++j) labelled(kAirCaptions[j], numberValue(f.AirBox[j]), kAirUnits[j]);
    p.Print();
  } else if (LineSource(f.Source)) {
    heading(f.Source == kInfiniteLineSource ? "Infinite Line Source Properties" : "Finite Line Source Properties");
    for (int j = 0; j <= 3; ++j)
      if (layout.LinePanels[static_cast<std::size_t>(j)]) labelled(kLineCaptions[j], numberValue(f.Line[j]), kLineUnits[j]);
    p.Print();
  }
  if (!puff) {
    heading("Chemical Properties");
    labelled(kAirCaptions[3], numberValue(f.AirBox[3]), kAirUnits[3]);
  }
  p.Print();
  p.Print();
  heading("Files");
  p.Print("Gaussian Data File Name: ", false);
  p.SetFontItalic(true);
  p.Print(Air().ModelFileName[Index(Model::Gaussian)]);
  p.SetFontItalic(false);
  p.Print("Emissions File Name: ", false);
  p.SetFontItalic(true);
  p.Print(f.EmissionFileLabel);
  p.SetFontItalic(false);
  const GaussianRecord& r = RecordOf(n);
  if (r.EffectiveHeight > 0) {
    p.Print();
    p.Print();
    heading("Computed Result");
    p.Print("Effective Stack Height: " + F(r.EffectiveHeight) + " m");
  }
  if (frame::Val(r.FinalRiseDistance) > 0) p.Print("Distance to Final Plume Rise: " + F(r.FinalRiseDistance) + " m");
  if (frame::Val(r.EffectiveHeightWind) > 0) {
    p.Print("Velocity at Effective Stack Height: " + F(r.EffectiveHeightWind) + " m/s");
    p.Print();
  }
  p.EndDoc();
}

}  // namespace air::gaussian
