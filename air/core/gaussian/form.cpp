#include "air/core/gaussian/form.h"

#include <optional>

#include "air/core/gaussian/files.h"
#include "air/core/gaussian/gaussian.h"
#include "base/basic.h"
#include "base/text_utilities.h"
#include "base/message.h"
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

namespace {

// The first refusal of one group of the window's inputs, or nothing.
using Refusal = std::optional<ValidationFailure>;

Refusal Refuse(const std::string& message, const char* title, int icon, int tab, const char* array, int index) {
  return ValidationFailure{{index, message, title, icon}, tab, array};
}

std::string Captioned(const char* prefix, const char* caption) { return prefix + frame::Trim(caption) + "."; }

Refusal CheckEmission(const GaussianForm& f) {
  if (Marked(f.Emission)) return std::nullopt;
  const std::string CR = frame::CR;
  const char* t = "Input Data Error";
  const int stop = frame::vbCritical;
  if (Empty(f.Emission))
    return Refuse("Missing input data! " + CR + CR + "Please type in all input data before choosing this option.", t, stop,
                  0, "Emission_TextBox", 0);
  if (NotNumeric(f.Emission))
    return Refuse("Error input data! " + CR + CR + "Please type in all input data before choosing this option.", t, stop,
                  0, "Emission_TextBox", 0);
  if (frame::Val(frame::Trim(f.Emission)) <= 0)
    return Refuse("Zero input data! " + CR + CR +
                      "Zeor input data will result in a singularity in the anayltical calculations. Please give "
                      "appropriate values.",
                  t, stop, 0, "Emission_TextBox", 0);
  return std::nullopt;
}

const char* const kCoordinateTitle = "Data Input Error";

std::string XBoundMessage(const char* which) {
  return std::string(which) + " value of X coordinates must be larger than 10 and less than 50,000 meter." + frame::LF +
         frame::CR + "Please input proper X coordinates!";
}

bool XOutOfRange(const std::string& t) { return frame::Val(t) <= 10 || frame::Val(t) >= 50000; }

// The constant point of a Monte Carlo run.
Refusal CheckConstantPoint(const GaussianForm& f) {
  const int exclamation = frame::vbExclamation;
  const bool puff = f.Source == kPuffSource;
  auto zero = [&](int k) { return frame::Trim(f.Text1[static_cast<std::size_t>(k)]) == "0"; };
  if (puff && zero(0) && zero(1) && zero(2) && zero(3))
    return Refuse("Please input proper coordinates and time value for Monte Carlo Analysis!", kCoordinateTitle,
                  exclamation, 0, "Text1", 0);
  if (!puff && zero(0) && zero(1) && zero(2))
    return Refuse("Please input proper coordinates for Monte Carlo analysis!", kCoordinateTitle, exclamation, 0, "Text1", 0);
  for (int k = 0; k <= 2; ++k)
    if (Empty(f.Text1[k]) || NotNumeric(f.Text1[k]))
      return Refuse("Please input proper coordinates Monte Carlo analysis!", kCoordinateTitle, exclamation, 0, "Text1", k);
  if (puff && Empty(f.Text1[3]))
    return Refuse("Please input proper time value Monte Carlo analysis!", kCoordinateTitle, exclamation, 0, "Text1", 3);
  if (puff && NotNumeric(f.Text1[3]))
    return Refuse("Please input proper time value for Monte Carlo analysis!", kCoordinateTitle, exclamation, 0, "Text1", 3);
  if (XOutOfRange(f.Text1[0])) return Refuse(XBoundMessage("Minimum"), kCoordinateTitle, exclamation, 0, "Text1", 0);
  return std::nullopt;
}

// The receptor grid of a regular run: every box a number, then the X bounds and each range.
Refusal CheckReceptorGrid(const GaussianForm& f) {
  const int exclamation = frame::vbExclamation;
  const bool puff = f.Source == kPuffSource;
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
      if (t.empty() || NotNumeric(t)) return Refuse(a.message, kCoordinateTitle, exclamation, 0, a.array, row);
    }
  if (XOutOfRange(f.X[0])) return Refuse(XBoundMessage("Minimum"), kCoordinateTitle, exclamation, 0, "Xcoor", 0);
  if (XOutOfRange(f.X[1])) return Refuse(XBoundMessage("Maximum"), kCoordinateTitle, exclamation, 0, "Xcoor", 1);
  auto v = [](const std::array<std::string, 3>& b, int i) { return frame::Val(b[static_cast<std::size_t>(i)]); };
  if (v(f.X, 1) < v(f.X, 0) || v(f.X, 2) == 0 || v(f.X, 1) == v(f.X, 0))
    return Refuse("Please input proper X coordinates!", kCoordinateTitle, exclamation, 0, "Xcoor", 1);
  auto badRange = [&](const std::array<std::string, 3>& b) {
    return v(b, 1) < v(b, 0) || (v(b, 2) == 0 && v(b, 1) != v(b, 0));
  };
  if (badRange(f.Y)) return Refuse("Please input proper Y coordinates!", kCoordinateTitle, exclamation, 0, "Ycoor", 0);
  if (badRange(f.Z)) return Refuse("Please input proper Z coordinates!", kCoordinateTitle, exclamation, 0, "Zcoor", 1);
  if (puff && badRange(f.Time))
    return Refuse("Please input proper Time values!", kCoordinateTitle, exclamation, 0, "TimeBox", 0);
  return std::nullopt;
}

const char* const kParameterTitle = "Data Input Error";

// The wind at 10 m, then the measured fluctuations or the estimated turbulence's choices.
Refusal CheckWind(const GaussianForm& f) {
  const char* t = kParameterTitle;
  const int stop = frame::vbCritical;
  if (!Marked(f.Wind[0])) {
    if (Empty(f.Wind[0])) return Refuse("Please input the wind velocity at a height of 10 m!", t, stop, 1, "Wind_TextBox", 0);
    if (NotNumeric(f.Wind[0]))
      return Refuse("Please input a numeric value for the wind velocity at a height of 10 m!", t, stop, 1, "Wind_TextBox", 0);
    if (frame::Val(f.Wind[0]) <= 0)
      return Refuse("Please input a positive value for the wind velocity at a height of 10 m!", t, stop, 1,
                    "Wind_TextBox", 0);
    if (frame::Val(f.Wind[0]) < kLeastWindSpeed)
      return Refuse("Please input a wind velocity at a height of 10 m of at least 0.01 m/s!", t, stop, 1, "Wind_TextBox", 0);
  }
  if (f.Turbulence != 0) {
    if (f.Location < 0) return Refuse("Please select an appropriate locations.", t, stop, 1, "Loc_Opt", 0);
    if (f.Insolation < 0) return Refuse("Please select an appropriate insolation option.", t, stop, 1, "Day_Opt", 0);
    return std::nullopt;
  }
  for (int k = 1; k <= 2; ++k) {
    const std::string& w = f.Wind[static_cast<std::size_t>(k)];
    if (Marked(w)) continue;
    if (Empty(w))
      return Refuse("Please input a numeric value less then 90\xC2\xB0 for Wind Fluctuation Angle.", t, stop, 1,
                    "Wind_TextBox", k);
    // Zero or a negative angle spreads the plume by nothing or by a negative width.
    if (NotNumeric(w) || !(frame::Val(w) > 0))
      return Refuse(Captioned("Please input a value above 0\xC2\xB0 and below 90\xC2\xB0 for the ", kWindCaptions[k]), t,
                    stop, 1, "Wind_TextBox", k);
    if (frame::Val(w) >= 90)
      return Refuse("The maximum allowable value for Wind Fluctuation Angle is 90\xC2\xB0.  Please Use a Value less then "
                    "90\xC2\xB0.",
                    t, stop, 1, "Wind_TextBox", k);
  }
  return std::nullopt;
}

// The stack of a point or puff source, or the line of a line source.
Refusal CheckSource(const GaussianForm& f) {
  const char* t = kParameterTitle;
  const int stop = frame::vbCritical;
  const SourceLayout layout = LayoutFor(f.Source);
  if (PointOrPuff(f.Source)) {
    for (int l = 0; l <= 3; ++l) {
      const std::string& b = f.Stack[static_cast<std::size_t>(l)];
      if (Marked(b)) continue;
      if (Empty(b) || NotNumeric(b))
        return Refuse(Captioned("Please input a numeric value for ", kStackCaptions[l]), t, stop, 1, "Stack_TextBox", l);
      if (frame::Val(b) < 0)
        return Refuse(Captioned("Please input a non-negative value for ", kStackCaptions[l]), t, stop, 1, "Stack_TextBox", l);
    }
  }
  if (LineSource(f.Source)) {
    for (int k = 0; k <= 3; ++k) {
      const std::string& b = f.Line[static_cast<std::size_t>(k)];
      if (!layout.LinePanels[static_cast<std::size_t>(k)] || Marked(b)) continue;
      if (Empty(b) || NotNumeric(b))
        return Refuse(Captioned("Please input a numeric value for ", kLineCaptions[k]), t, stop, 1, "Line_TextBox", k);
      if (frame::Val(b) < 0)
        return Refuse(Captioned("Please input a non-negative value for ", kLineCaptions[k]), t, stop, 1, "Line_TextBox", k);
    }
    if (!Marked(f.Line[2]) && (frame::Val(f.Line[2]) < 45 || frame::Val(f.Line[2]) > 135))
      return Refuse("The valid range for the angle of the line source is from 45\xC2\xB0 to 135\xC2\xB0.  Please change the "
                    "value to accomodate this criteria.",
                    t, stop, 1, "Line_TextBox", 2);
  }
  return std::nullopt;
}

// The air and chemical boxes the source shows, then the averaging time.
Refusal CheckAirAndAveraging(const GaussianForm& f) {
  const char* t = kParameterTitle;
  const int stop = frame::vbCritical;
  const SourceLayout layout = LayoutFor(f.Source);
  for (int j = 0; j <= 4; ++j) {
    const std::string& b = f.AirBox[static_cast<std::size_t>(j)];
    if (!layout.AirPanels[static_cast<std::size_t>(j)] || Marked(b)) continue;
    if (Empty(b) || NotNumeric(b))
      return Refuse(Captioned("Please input a numeric value for ", kAirCaptions[j]), t, stop, 1, "Air_TextBox", j);
    if ((j == 1 || j == 4) && frame::Val(b) <= 0)
      return Refuse(Captioned("Please input a positive value for ", kAirCaptions[j]), t, stop, 1, "Air_TextBox", j);
    if ((j == 0 || j == 2 || j == 3) && frame::Val(b) < 0)
      return Refuse(Captioned("Please input a non-negative value for ", kAirCaptions[j]), t, stop, 1, "Air_TextBox", j);
    if (j == 2 && frame::Val(b) > 0 && frame::Val(b) < kLeastMixingHeight)
      return Refuse("Please input 0 (no lid) or a value of at least 1 m for Mixing Height.", t, stop, 1, "Air_TextBox", j);
  }
  if (Empty(f.AveragingTime) || NotNumeric(f.AveragingTime))
    return Refuse("Please input a numeric value for the Averaging Time.", t, stop, 1, "txtAvgTime", 0);
  if (frame::Val(f.AveragingTime) <= 0 || frame::Val(f.AveragingTime) > 1440)
    return Refuse("Please input a positive value of 1440 min (24 h) or less for the Averaging Time.", t, stop, 1,
                  "txtAvgTime", 0);
  return std::nullopt;
}

}  // namespace

ValidationResult ValidateGaussianInputs(const GaussianForm& f) {
  ValidationResult result;
  result.MonteCarloCoordinates = GaussianInputsUseMonteCarlo(f);
  using Check = Refusal (*)(const GaussianForm&);
  const Check checks[] = {CheckEmission, result.MonteCarloCoordinates ? CheckConstantPoint : CheckReceptorGrid, CheckWind,
                          CheckSource, CheckAirAndAveraging};
  for (const Check check : checks)
    if (const Refusal refused = check(f)) {
      result.Failure = *refused;
      return result;
    }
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

namespace {

// The report's lines on the printer, in the forms its blocks share.
struct ReportLines {
  platform::Printer& p;
  static std::string Number(const std::string& t) { return frame::ShortestText(frame::Val(t)); }
  static std::string NumberValue(const std::string& t) { return Number(t) + " "; }
  static std::string RangeValue(const std::string& t) { return Number(t) + ", "; }
  void Labelled(const char* caption, const std::string& value, const char* unit) {
    p.Print(frame::Trim(caption) + ": " + value + frame::Trim(unit));
  }
  void Heading(const std::string& text) {
    p.SetFontBold(true);
    p.Print(text);
    p.SetFontBold(false);
  }
  void Centred(const std::string& text) {
    p.PrintCentred(text);
  }
  void Italic(const std::string& label, const std::string& value) {
    p.Print(label, false);
    p.SetFontItalic(true);
    p.Print(value);
    p.SetFontItalic(false);
  }
};

// The title, the source type, the chemical and the emission.
void PrintReportHead(ReportLines& out, const GaussianForm& f) {
  platform::Printer& p = out.p;
  const SourceLayout layout = LayoutFor(f.Source);
  p.SetFontSize(16);
  p.SetFontBold(true);
  p.SetFontItalic(true);
  p.Print();
  p.Print();
  out.Centred("Gaussian Air Transport Model");
  p.Print();
  p.SetFontSize(12);
  p.SetFontItalic(false);
  out.Centred(JoinAroundSeparator(SourceOptionCaption(f.Source), "&"));
  p.SetFontBold(false);
  p.Print();
  out.Italic("Chemical Being Modeled: ", frame::Trim(f.ChemicalCaption));
  p.Print(layout.EmissionCaption + ": " + frame::LTrim(f.Emission) + " " + layout.EmissionUnits);
  if (f.Source == kPuffSource)
    p.Print(std::string(kAirCaptions[4]) + ": " + ReportLines::NumberValue(f.AirBox[4]) + kAirUnits[4]);
  p.Print();
}

// The constant point of a run with any sampled input (the run's rule), else the grid's ranges.
void PrintReportCoordinates(ReportLines& out, const GaussianForm& f) {
  platform::Printer& p = out.p;
  const bool puff = f.Source == kPuffSource;
  auto value = ReportLines::NumberValue;
  auto range = ReportLines::RangeValue;
  out.Heading("Coordinates");
  if (GaussianInputsUseMonteCarlo(f)) {
    p.Print("X Coordinate: " + value(f.Text1[0]) + "m");
    p.Print("Y Coordinate: " + value(f.Text1[1]) + "m");
    p.Print("Z Coordinate: " + value(f.Text1[2]) + "m");
    if (puff) p.Print("Time Value: " + value(f.Text1[3]) + "sec");
  } else {
    p.Print("Xmin, Xmax, Interval: " + range(f.X[0]) + range(f.X[1]) + value(f.X[2]) + "m");
    p.Print("Ymin, Ymax, Interval: " + range(f.Y[0]) + range(f.Y[1]) + value(f.Y[2]) + "m");
    p.Print("Zmin, Zmax, Interval: " + range(f.Z[0]) + range(f.Z[1]) + value(f.Z[2]) + "m");
    if (puff) p.Print("Tmin, Tmax, Interval: " + range(f.Time[0]) + range(f.Time[1]) + value(f.Time[2]) + "sec");
  }
  p.Print();
}

// The wind and its turbulence; the estimated turbulence stores its insolation code and stability
// class into the record, as the window's store does.
void PrintReportWind(ReportLines& out, int n, const GaussianForm& f) {
  platform::Printer& p = out.p;
  out.Heading("Wind Properties");
  out.Labelled(kWindCaptions[0], ReportLines::NumberValue(f.Wind[0]), kWindUnits[0]);
  if (f.Turbulence == 0) {
    p.Print("Wind Turbulance: Measured");
    for (int j = 1; j <= 2; ++j) out.Labelled(kWindCaptions[j], ReportLines::Number(f.Wind[j]), kWindUnits[j]);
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
}

// The stack and air of a point or puff source, or the line of a line source, and the decay.
void PrintReportSource(ReportLines& out, const GaussianForm& f) {
  platform::Printer& p = out.p;
  const SourceLayout layout = LayoutFor(f.Source);
  auto value = ReportLines::NumberValue;
  if (PointOrPuff(f.Source)) {
    out.Heading("Exhaust Stack Properties");
    for (int j = 0; j <= 3; ++j) out.Labelled(kStackCaptions[j], value(f.Stack[j]), kStackUnits[j]);
    p.Print();
    out.Heading("Air Properties");
    for (int j = 0; j <= 2; ++j) out.Labelled(kAirCaptions[j], value(f.AirBox[j]), kAirUnits[j]);
    p.Print();
  } else if (LineSource(f.Source)) {
    out.Heading(f.Source == kInfiniteLineSource ? "Infinite Line Source Properties" : "Finite Line Source Properties");
    for (int j = 0; j <= 3; ++j)
      if (layout.LinePanels[static_cast<std::size_t>(j)]) out.Labelled(kLineCaptions[j], value(f.Line[j]), kLineUnits[j]);
    p.Print();
  }
  if (f.Source != kPuffSource) {
    out.Heading("Chemical Properties");
    out.Labelled(kAirCaptions[3], value(f.AirBox[3]), kAirUnits[3]);
  }
  p.Print();
  p.Print();
}

// The data and emission files, then the plume values of a run of the current inputs.
void PrintReportFilesAndResult(ReportLines& out, int n, const GaussianForm& f) {
  platform::Printer& p = out.p;
  out.Heading("Files");
  out.Italic("Gaussian Data File Name: ", Air().ModelFileName[Index(Model::Gaussian)]);
  out.Italic("Emissions File Name: ", f.EmissionFileLabel);
  const GaussianRecord& r = RecordOf(n);
  if (r.EffectiveHeight > 0) {
    p.Print();
    p.Print();
    out.Heading("Computed Result");
    p.Print("Effective Stack Height: " + F(r.EffectiveHeight) + " m");
  }
  if (frame::Val(r.FinalRiseDistance) > 0) p.Print("Distance to Final Plume Rise: " + F(r.FinalRiseDistance) + " m");
  if (frame::Val(r.EffectiveHeightWind) > 0) {
    p.Print("Velocity at Effective Stack Height: " + F(r.EffectiveHeightWind) + " m/s");
    p.Print();
  }
}

}  // namespace

void PrintGaussianReport(int n, const GaussianForm& f, platform::Printer& p) {
  ReportLines out{p};
  PrintReportHead(out, f);
  PrintReportCoordinates(out, f);
  PrintReportWind(out, n, f);
  PrintReportSource(out, f);
  PrintReportFilesAndResult(out, n, f);
  p.EndDoc();
}

}  // namespace air::gaussian
