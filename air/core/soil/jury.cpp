#include "air/core/soil/jury.h"

#include <cmath>
#include <limits>
#include <new>

#include "air/core/datafile.h"
#include "air/core/gaussian/arith.h"
#include "air/core/montecarlo_section.h"
#include "air/core/registry.h"
#include "air/core/soil/internal.h"
#include "base/basic.h"
#include "base/numbers.h"
#include "base/runtime_error.h"
#include "frame/state.h"
#include "base/textfile.h"
#include "kernels/common/exerfc.h"

namespace air::soil {

using gaussian::Div;
using gaussian::Pow;

namespace {

constexpr double kPi = 3.14159265359;

double Exp(double v) {
  const double e = std::exp(v);
  if (std::isinf(e)) throw frame::RuntimeError(frame::ErrOverflow);
  return e;
}

double N(const std::string& text) { return StrictNumber(text); }

MonteCarloStore& Store() { return Air().Stores[Index(Model::Jury)]; }

}  // namespace

bool JuryRecord::operator==(const JuryRecord& o) const {
  return ChemicalNameText == o.ChemicalNameText && InfiltrationRateText == o.InfiltrationRateText &&
         BulkDensityText == o.BulkDensityText && CarbonContentText == o.CarbonContentText && KocText == o.KocText &&
         WaterContentText == o.WaterContentText && AirContentText == o.AirContentText &&
         HenryCoefficientText == o.HenryCoefficientText && IncorporationDepthText == o.IncorporationDepthText &&
         CleanSoilThicknessText == o.CleanSoilThicknessText && InitialConcentrationText == o.InitialConcentrationText &&
         DecayRateText == o.DecayRateText && ExposurePeriodText == o.ExposurePeriodText &&
         AirDiffusionText == o.AirDiffusionText && WaterDiffusionText == o.WaterDiffusionText &&
         BoundaryLayerText == o.BoundaryLayerText && PorosityText == o.PorosityText &&
         SoilColumnLengthText == o.SoilColumnLengthText && SourceLengthText == o.SourceLengthText &&
         SourceWidthText == o.SourceWidthText && EmissionRateText == o.EmissionRateText &&
         CumulativeFluxText == o.CumulativeFluxText && SoilConcentrationText == o.SoilConcentrationText;
}

JuryData& Jury() {
  static JuryData data;
  return data;
}

JuryRecord& JuryOf(int n) {
  if (n < 1 || static_cast<size_t>(n) >= Jury().Records.size()) throw frame::RuntimeError(frame::ErrSubscript);
  return Jury().Records[static_cast<size_t>(n)];
}

// erf and erfc from the C library, and exp(a)·erfc(b) as exp(a − b²)·erfcx(b) in one step: the classic
// 151-term series loses its digits from |x| ≈ 4 and is cut to ±1 beyond 5, and exp(a/5)⁵·erfc(b) is 0
// wherever erfc(b) underflows, for 5 < b < 10 whatever a is. The overflow error stays where the product
// itself leaves the double range.
double SeriesErf(double x) { return std::erf(x); }

double SeriesErfc(double x) { return std::erfc(x); }

double ExpTimesErfc(double a, double b) {
  double product = 0;
  kernels::exerfc(a, b, &product);
  if (std::isinf(product) || std::isnan(product)) throw frame::RuntimeError(frame::ErrOverflow);
  return product;
}

namespace {

double Retardation(const JuryRecord& r) {
  return N(r.BulkDensityText) * N(r.CarbonContentText) * N(r.KocText) + N(r.WaterContentText) +
         N(r.AirContentText) * N(r.HenryCoefficientText);
}

}  // namespace

double JuryEffectiveDiffusion(const JuryRecord& r) {
  const double phi = N(r.PorosityText);
  return Div(Div(86400 * N(r.WaterDiffusionText) * Pow(N(r.WaterContentText), 10.0 / 3) +
                     86400 * N(r.HenryCoefficientText) * N(r.AirDiffusionText) * Pow(N(r.AirContentText), 10.0 / 3),
                 Pow(phi, 2)),
             Retardation(r));
}

double JuryBoundaryLayerCoefficient(const JuryRecord& r) {
  return Div(N(r.HenryCoefficientText) * Div(86400 * N(r.AirDiffusionText), N(r.BoundaryLayerText)), Retardation(r));
}

double JuryConvectionVelocity(const JuryRecord& r) { return Div(N(r.InfiltrationRateText), Retardation(r)); }

void JuryIncorporatedSolution(const JuryRecord& r, double& cumulative, double& concentration) {
  const double de = JuryEffectiveDiffusion(r);
  const double he = JuryBoundaryLayerCoefficient(r);
  const double ve = JuryConvectionVelocity(r);
  const double l = N(r.IncorporationDepthText);
  const double z = N(r.SoilColumnLengthText);
  const double c0 = N(r.InitialConcentrationText);
  const double mu = N(r.DecayRateText);
  const double t = 365 * N(r.ExposurePeriodText);
  const double s = Pow(4 * de * t, 0.5);
  const double b = 2 * he + ve;
  // The bracket's exponential terms e^a·erfc(w) have exponents a of up to 1e11 that their erfc all but
  // cancels: a and w² formed apart leave the difference a − w² off by 1e-5 and the term with it, where
  // C/C0 is small the whole of the result. Their exponents combined before any rounding are two:
  //   (h(h+V)t + (h+V)z)/D − ((z + bt)/s)²            = −((z − Vt)/s)²            = eA
  //   (h(h+V)t + (h+V)z + hl)/D − ((z + l + bt)/s)²   = −((z + l − Vt)/s)² − Vl/D = eB
  // and likewise Vz/D − ((z + Vt)/s)² = eA, Vz/D − ((z + l + Vt)/s)² = eB; each term is e^eA or e^eB
  // times erfcx(w) = e^w²·erfc(w) (for w < 0, where erfc is 1..2, e^(e + w²)·erfc(w)).
  const double eA = -Pow(Div(z - ve * t, s), 2);
  const double eB = -Pow(Div(z + l - ve * t, s), 2) - Div(ve * l, de);
  auto X = [](double exponent, double w) {
    return w < 0 ? Exp(exponent + w * w) * SeriesErfc(w) : std::exp(exponent) * kernels::erfcx(w);
  };
  // erfc(u1) − erfc(u2), u1 < u2: below 0 both are near 2, and the difference is that of their tails
  // erfc(−u2) − erfc(−u1); across 0 it is erf(u2) + erf(−u1), two positive parts.
  auto erfcDifference = [](double u1, double u2) {
    if (u2 <= 0) return SeriesErfc(-u2) - SeriesErfc(-u1);
    if (u1 < 0) return SeriesErf(u2) + SeriesErf(-u1);
    return SeriesErfc(u1) - SeriesErfc(u2);
  };
  // At the surface (z = 0) the erfc difference and the first exponential pair are erfc(p) − erfc(p1)
  // and erfc(p1) − erfc(p), p = Vt/s, p1 = (l + Vt)/s: they cancel exactly, and what is left of that
  // pair is its V/h share.
  const double first = erfcDifference(Div(z - l - ve * t, s), Div(z - ve * t, s));
  const double second = z == 0 ? -first : X(eB, Div(z + l + ve * t, s)) - X(eA, Div(z + ve * t, s));
  const double bracket = (z == 0 ? 0.0 : first + second) + Div(ve, he) * second +
                         (2 + Div(ve, he)) * (X(eA, Div(z + b * t, s)) - X(eB, Div(z + l + b * t, s)));
  // A layer with decay and a surface that lets vapour out holds no negative concentration: where the
  // bracket's terms cancel to rounding their remainder may fall below 0.
  const double c = std::fmax(0.5 * c0 * Exp(-mu * t) * bracket, 0.0);

  auto XF = ExpTimesErfc;
  const double alpha = Pow(ve * ve / 4 / de + mu, 0.5);
  const double g = Div(he * (he + ve), de);
  const double p = Div(ve, mu) * (1 - (SeriesErfc(Div(ve * t, s)) - SeriesErfc(Div(ve * t + l, s))) * Exp(-mu * t));
  const double q = Div(b, mu - g) *
                   (1 - (XF(g * t, Div(b * t, s)) - XF(Div(l * he, de) + g * t, Div(l + b * t, s))) * Exp(-mu * t));
  const double k = Div(Div(b, 2), mu - g) - Div(Div(ve, 2), mu);
  const double rootDe = Pow(de, 0.5);
  const double m = Div(Div(Div(b * b / 4, mu - g), alpha), rootDe) - Div(Div(Div(ve * ve / 4, mu), alpha), rootDe);
  // The exponentials E1, E2 with their erfc factors as one product each: exp(αl/√D_E)·erfc(l/s + α√t) does
  // not overflow where erfc is tiny, and is not dropped there either (it is up to e^−(V_E·t + l)²/4D_E·t).
  const double e1 = -Div(ve * l, de) / 2 - Div(alpha * l, rootDe);
  const double e2 = Div(alpha * l, rootDe) - Div(ve * l, de) / 2;
  const double f = -0.5 * c0 *
                   (Div(Div(b * b, mu - g) - Div(ve * ve, mu), 2 * alpha * rootDe) * SeriesErf(alpha * Pow(t, 0.5)) +
                    (k - m) * XF(e1, Div(l, s) - alpha * Pow(t, 0.5)) + (p - q) +
                    (k + m) * XF(e2, Div(l, s) + alpha * Pow(t, 0.5)));
  cumulative = f;
  concentration = c;
}

JuryResults JurySolution(JuryRecord& r) {
  const double l = N(r.IncorporationDepthText);
  const std::string original = r.IncorporationDepthText;
  JuryResults out;
  try {
    double f1 = 0, c1 = 0, f2 = 0, c2 = 0;
    r.IncorporationDepthText = r.CleanSoilThicknessText;
    JuryIncorporatedSolution(r, f1, c1);
    r.IncorporationDepthText = frame::Str(N(r.CleanSoilThicknessText) + l);
    JuryIncorporatedSolution(r, f2, c2);
    out.Concentration = c2 - c1;
    out.Cumulative = (f2 - f1) * 10 * (N(r.SourceWidthText) * (N(r.SourceLengthText) / 100) / 100);
    out.Rate = Div(out.Cumulative, N(r.ExposurePeriodText));
  } catch (...) {
    r.IncorporationDepthText = original;
    throw;
  }
  r.IncorporationDepthText = frame::Str(l);
  return out;
}

JuryRecord ApplyJuryDraws(const JuryRecord& source, const SoilEmissionInputs& draws) {
  JuryRecord w = source;
  w.EmissionRateText.clear();
  w.CumulativeFluxText.clear();
  w.SoilConcentrationText.clear();
  const std::pair<std::string JuryRecord::*, double> sampled[] = {
      {&JuryRecord::CarbonContentText, draws.OrganicCarbonFraction},
      {&JuryRecord::InitialConcentrationText, draws.SoilConcentration},
      {&JuryRecord::WaterContentText, draws.WaterContent},
      {&JuryRecord::PorosityText, draws.Porosity},
      {&JuryRecord::AirDiffusionText, draws.AirDiffusionCoefficient},
      {&JuryRecord::WaterDiffusionText, draws.WaterDiffusionCoefficient},
      {&JuryRecord::DecayRateText, draws.DecayRate},
      {&JuryRecord::IncorporationDepthText, draws.IncorporationDepth},
      {&JuryRecord::InfiltrationRateText, draws.InfiltrationRate},
      {&JuryRecord::CleanSoilThicknessText, draws.JuryCleanSoilThickness},
      {&JuryRecord::SourceLengthText, draws.SourceLength},
      {&JuryRecord::SourceWidthText, draws.SourceWidth}};
  for (const auto& [field, value] : sampled)
    if ((source.*field).find('M') != std::string::npos) w.*field = frame::Str(value);
  return w;
}

JuryResults JurySolutionForDraw(const JuryRecord& source, const SoilEmissionInputs& draws) {
  JuryRecord working = ApplyJuryDraws(source, draws);
  return JurySolution(working);
}

namespace {

// The Monte Carlo terms of chemical n from the Jury store.
CalcOutcome RunJuryTerms(int n, JuryRecord& r, const StatusHook& status) {
  const MonteCarloStore& store = Store();
  const int iterations = store.Iterations;
  if (!MonteCarloTermsGenerated(store, n)) {
    for (std::string* t : {&r.SoilConcentrationText, &r.CumulativeFluxText, &r.EmissionRateText}) t->clear();
    return CalcOutcome::Stopped;
  }
  std::array<frame::TermArray, 3>& kinds = Jury().Results;
  SizeTermResultsForRun("Jury", {&kinds[0], &kinds[1], &kinds[2]}, n, iterations);
  SoilEmissionInputs& in = Inputs();
  for (int t = 1; t <= iterations - 1; ++t) {
    if (frame::App().StopRequested) {
      frame::App().StopRequested = false;
      ClearEmissionResults("Jury", n);
      return CalcOutcome::Stopped;
    }
    in.AirDiffusionCoefficient = DrawOrValue(r.AirDiffusionText, store, t, n);
    in.OrganicCarbonFraction = DrawOrValue(r.CarbonContentText, store, t, n);
    in.Porosity = DrawOrValue(r.PorosityText, store, t, n);
    in.WaterContent = DrawOrValue(r.WaterContentText, store, t, n);
    in.SoilConcentration = DrawOrValue(r.InitialConcentrationText, store, t, n);
    in.WaterDiffusionCoefficient = DrawOrValue(r.WaterDiffusionText, store, t, n);
    in.DecayRate = DrawOrValue(r.DecayRateText, store, t, n);
    in.IncorporationDepth = DrawOrValue(r.IncorporationDepthText, store, t, n);
    in.SourceLength = DrawOrValue(r.SourceLengthText, store, t, n);
    in.SourceWidth = DrawOrValue(r.SourceWidthText, store, t, n);
    in.JuryCleanSoilThickness = DrawOrValue(r.CleanSoilThicknessText, store, t, n);
    in.InfiltrationRate = DrawOrValue(r.InfiltrationRateText, store, t, n);
    r.AirContentText = frame::Str(in.Porosity - in.WaterContent);
    const JuryResults res = JurySolutionForDraw(r, in);
    kinds[0].At(t, n) = res.Concentration;
    kinds[1].At(t, n) = res.Cumulative;
    kinds[2].At(t, n) = res.Rate;
    if (status) status(iterations - 1, t);
  }
  r.SoilConcentrationText = r.CumulativeFluxText = r.EmissionRateText = "Monte Carlo";
  return CalcOutcome::Done;
}

}  // namespace

CalcOutcome ComputeJuryEmission(int n, bool monteCarlo, const StatusHook& status) {
  JuryRecord& r = JuryOf(n);
  if (!monteCarlo) {
    r.AirContentText = frame::Str(N(r.PorosityText) - N(r.WaterContentText));
    const JuryResults res = JurySolution(r);
    if (status) status(1, 1);
    r.SoilConcentrationText = frame::Str(res.Concentration);
    r.CumulativeFluxText = frame::Str(res.Cumulative);
    r.EmissionRateText = frame::Str(res.Rate);
    return CalcOutcome::Done;
  }
  return RunJuryTerms(n, r, status);
}

namespace {

using JuryField = std::string JuryRecord::*;
// The body's order of the texts.
const JuryField kBodyFields[] = {
    &JuryRecord::EmissionRateText,       &JuryRecord::CumulativeFluxText,     &JuryRecord::SoilConcentrationText,
    &JuryRecord::ChemicalNameText,       &JuryRecord::InfiltrationRateText,   &JuryRecord::BulkDensityText,
    &JuryRecord::CarbonContentText,      &JuryRecord::WaterContentText,       &JuryRecord::PorosityText,
    &JuryRecord::HenryCoefficientText,   &JuryRecord::IncorporationDepthText, &JuryRecord::CleanSoilThicknessText,
    &JuryRecord::InitialConcentrationText, &JuryRecord::DecayRateText,        &JuryRecord::ExposurePeriodText,
    &JuryRecord::AirDiffusionText,       &JuryRecord::WaterDiffusionText,     &JuryRecord::BoundaryLayerText,
    &JuryRecord::SoilColumnLengthText,   &JuryRecord::SourceLengthText,       &JuryRecord::SourceWidthText};

// Comma-terminated items read across lines, quoted as the body lines are; blanks before an item are
// part of it. What follows a chemical's last item on its line (the Monte Carlo section, the frame's
// chemical blocks) is put back as a line of its own.
frame::ItemRules BodyItems() {
  frame::ItemRules rules;
  rules.quoting = kBodyQuoting;
  rules.textDropsLeadingBlanks = false;
  return rules;
}

}  // namespace

void WriteJurySection(frame::TextFileWriter& file) {
  JuryData& d = Jury();
  file.WriteLine(d.UseSameSoilData ? "True" : "False");
  for (int n = 1; n <= Air().ChemicalCount; ++n) {
    const JuryRecord& r = JuryOf(n);
    std::vector<std::string> fields;
    for (JuryField f : kBodyFields) fields.push_back(frame::Trim(r.*f));
    file.Write(JoinFields(fields) + ",");
    if (r.EmissionRateText.find("Monte") == std::string::npos) continue;
    detail::WriteMonteCarloResultsHead(file, Model::Jury, n);
    for (int t = 1; t <= Store().Iterations - 1; ++t)
      file.WriteLine(frame::PrintForm(d.Results[0].At(t, n)) + frame::PrintForm(d.Results[1].At(t, n)) +
                     frame::PrintForm(d.Results[2].At(t, n)));
  }
}

void ReadJurySection(frame::TextFileReader& file) {
  JuryData& d = Jury();
  if (file.AtEnd()) throw frame::RuntimeError(frame::ErrInputPastEnd);
  d.UseSameSoilData = TextToBoolean(file.ReadLine());
  frame::ItemReader items(file, BodyItems());
  for (int n = 1; n <= Air().ChemicalCount; ++n) {
    JuryRecord& r = JuryOf(n);
    for (JuryField f : kBodyFields) r.*f = frame::LTrim(items.ReadText());
    if (r.EmissionRateText.find("Monte") == std::string::npos) continue;
    items.PutBackRest();
    detail::ReadMonteCarloResultsHead(file, Model::Jury, n);
    const int iterations = Store().Iterations;
    SizeTermResultsForRead({&d.Results[0], &d.Results[1], &d.Results[2]}, iterations);
    for (int t = 1; t <= iterations - 1; ++t) {
      if (file.AtEnd()) throw frame::RuntimeError(frame::ErrInputPastEnd);
      const std::string line = file.ReadLine();
      size_t pos = 0;
      for (frame::TermArray& kind : d.Results) {
        while (pos < line.size() && line[pos] == ' ') ++pos;
        const size_t end = line.find(' ', pos + 1);
        kind.At(t, n) = StrictNumber(line.substr(pos, end == std::string::npos ? std::string::npos : end - pos));
        pos = end == std::string::npos ? line.size() : end;
      }
    }
  }
  items.PutBackRest();
}

double& JuryResultGrid::Value(int chemical, int depth, int time, int kind) {
  if (chemical < 0 || static_cast<size_t>(chemical) >= Values.size() || depth < 0 || depth > DepthCount ||
      time < 0 || time > TimeCount || kind < 0 || kind > 3)
    throw frame::RuntimeError(frame::ErrSubscript);
  std::vector<double>& row = Values[static_cast<size_t>(chemical)];
  const size_t cell = static_cast<size_t>(depth) * (static_cast<size_t>(TimeCount) + 1) + static_cast<size_t>(time);
  const size_t at = cell * 4 + static_cast<size_t>(kind);
  if (at >= row.size()) throw frame::RuntimeError(frame::ErrSubscript);
  return row[at];
}

CalcOutcome ComputeJuryGrid(int n, bool monteCarlo, const StatusHook& status) {
  JuryRecord& r = JuryOf(n);
  const std::string depthText = r.SoilColumnLengthText;
  const std::string timeText = r.ExposurePeriodText;
  struct PutBack {
    JuryRecord& r;
    const std::string& depth;
    const std::string& time;
    ~PutBack() {
      r.SoilColumnLengthText = depth;
      r.ExposurePeriodText = time;
    }
  } putBack{r, depthText, timeText};
  const StepRange depths = *frame::ParseStepRange(depthText, frame::RangeNumbers::Lenient);
  const StepRange times = *frame::ParseStepRange(timeText, frame::RangeNumbers::Lenient);
  const int depthCount = depths.Count();
  const int timeCount = times.Count();
  if (monteCarlo) {
    r.SoilColumnLengthText = frame::Str(depths.Initial);
    r.ExposurePeriodText = frame::Str(times.Final);
    return RunJuryTerms(n, r, status);
  }
  if (depthCount < 1 || timeCount < 1) throw frame::RuntimeError(frame::ErrInvalidArgument);
  JuryResultGrid& g = Jury().Grid;
  const size_t chemicals = static_cast<size_t>(Air().ChemicalCount + 1);
  const bool sameDepths = g.DepthCount == depthCount;
  const bool sameTimes = g.TimeCount == timeCount;
  g.DepthCount = depthCount;
  g.TimeCount = timeCount;
  const size_t depthSlots = static_cast<size_t>(depthCount + 1);
  const size_t timeSlots = static_cast<size_t>(timeCount + 1);
  if (static_cast<double>(depthSlots) * static_cast<double>(timeSlots) * 4 >
      static_cast<double>(std::vector<double>().max_size()))
    throw std::bad_alloc();
  const size_t valueSlots = depthSlots * timeSlots * 4;
  if (sameDepths) g.Depths.resize(chemicals, std::vector<double>(depthSlots, 0.0));
  else g.Depths.assign(chemicals, std::vector<double>(depthSlots, 0.0));
  if (sameTimes) g.Times.resize(chemicals, std::vector<float>(timeSlots, 0.0f));
  else g.Times.assign(chemicals, std::vector<float>(timeSlots, 0.0f));
  if (sameDepths && sameTimes) g.Values.resize(chemicals, std::vector<double>(valueSlots, 0.0));
  else g.Values.assign(chemicals, std::vector<double>(valueSlots, 0.0));

  double t = times.Initial;
  int point = 0;
  for (int i = 1; i <= timeCount; ++i) {
    g.Times[static_cast<size_t>(n)][static_cast<size_t>(i)] = static_cast<float>(t);
    r.ExposurePeriodText = frame::Str(t);
    t += times.Step;
    double z = depths.Initial;
    for (int j = 1; j <= depthCount; ++j) {
      if (frame::App().StopRequested) {
        frame::App().StopRequested = false;
        ClearEmissionResults("Jury", n);
        return CalcOutcome::Stopped;
      }
      ++point;
      g.Depths[static_cast<size_t>(n)][static_cast<size_t>(j)] = z;
      r.SoilColumnLengthText = frame::Str(z);
      z += depths.Step;
      r.AirContentText = frame::Str(N(r.PorosityText) - N(r.WaterContentText));
      const JuryResults res = JurySolution(r);
      if (status) status(depthCount * timeCount, point);
      g.Value(n, j, i, 1) = res.Concentration;
      g.Value(n, j, i, 2) = res.Cumulative;
      g.Value(n, j, i, 3) = res.Rate;
    }
  }
  r.SoilConcentrationText = frame::Str(g.Value(n, 1, timeCount, 1));
  r.CumulativeFluxText = frame::Str(g.Value(n, 1, timeCount, 2));
  r.EmissionRateText = frame::Str(g.Value(n, 1, timeCount, 3));
  return CalcOutcome::Done;
}

namespace {

std::vector<double> NumbersOfLine(frame::TextFileReader& file, size_t count) {
  if (file.AtEnd()) throw frame::RuntimeError(frame::ErrInputPastEnd);
  const std::string line = file.ReadLine();
  std::vector<double> values;
  size_t pos = 0;
  while (values.size() < count) {
    while (pos < line.size() && line[pos] == ' ') ++pos;
    if (pos >= line.size()) throw frame::RuntimeError(frame::ErrInputPastEnd);
    const size_t end = line.find(' ', pos + 1);
    values.push_back(StrictNumber(line.substr(pos, end == std::string::npos ? std::string::npos : end - pos)));
    pos = end == std::string::npos ? line.size() : end;
  }
  return values;
}

}  // namespace

void WriteJuryResults(frame::TextFileWriter& file) {
  JuryResultGrid& g = Jury().Grid;
  WriteNumber(file, g.TimeCount);
  WriteNumber(file, g.DepthCount);
  for (int c = 1; c <= Air().ChemicalCount; ++c) {
    file.WriteLine("[Begin Chemical " + frame::Str(c) + " ]");
    const bool has = static_cast<size_t>(c) < g.Values.size();
    for (int i = 1; i <= g.TimeCount; ++i) {
      const float time = has ? g.Times[static_cast<size_t>(c)][static_cast<size_t>(i)] : 0.0f;
      file.WriteLine(frame::SinglePrintForm(time));
      for (int j = 1; j <= g.DepthCount; ++j) {
        if (i == 1) WriteNumber(file, has ? g.Depths[static_cast<size_t>(c)][static_cast<size_t>(j)] : 0.0);
        file.WriteLine(frame::PrintForm(has ? g.Value(c, j, i, 1) : 0) + frame::PrintForm(has ? g.Value(c, j, i, 2) : 0) +
                       frame::PrintForm(has ? g.Value(c, j, i, 3) : 0));
      }
    }
    file.WriteLine("[End Chemical " + frame::Str(c) + " ]");
  }
}

void ReadJuryResults(frame::TextFileReader& file) {
  JuryResultGrid g;
  const double timeCount = ReadValueLine(file);
  const double depthCount = ReadValueLine(file);
  if (!(timeCount >= 0 && timeCount <= std::numeric_limits<int>::max() && depthCount >= 0 &&
        depthCount <= std::numeric_limits<int>::max()))
    throw frame::RuntimeError(frame::ErrInputPastEnd);
  g.TimeCount = static_cast<int>(timeCount);
  g.DepthCount = static_cast<int>(depthCount);
  // Each chemical's block holds its two markers, a line per time and per depth and a line per
  // depth and time: counts the rest of the file cannot hold are refused before anything is sized.
  const double times = g.TimeCount, depths = g.DepthCount;
  CheckNumberLinesLeft(file, Air().ChemicalCount * (2.0 + times + depths + times * depths));
  // Without a chemical the file holds no value: nothing is sized.
  const size_t chemicals = Air().ChemicalCount > 0 ? static_cast<size_t>(Air().ChemicalCount) + 1 : 0;
  const size_t depthSlots = static_cast<size_t>(g.DepthCount) + 1, timeSlots = static_cast<size_t>(g.TimeCount) + 1;
  g.Depths.assign(chemicals, std::vector<double>(depthSlots, 0.0));
  g.Times.assign(chemicals, std::vector<float>(timeSlots, 0.0f));
  // A chemical's values are sized when its block begins, so what is sized stays within what was read
  // and what the rest of the file holds.
  g.Values.assign(chemicals, {});
  for (int c = 1; c <= Air().ChemicalCount; ++c) {
    ExpectMarker(file, ("[Begin Chemical " + frame::Str(c) + " ]").c_str());
    g.Values[static_cast<size_t>(c)].assign(depthSlots * timeSlots * 4, 0.0);
    for (int i = 1; i <= g.TimeCount; ++i) {
      g.Times[static_cast<size_t>(c)][static_cast<size_t>(i)] = frame::CheckedSingle(ReadValueLine(file));
      for (int j = 1; j <= g.DepthCount; ++j) {
        if (i == 1) g.Depths[static_cast<size_t>(c)][static_cast<size_t>(j)] = ReadValueLine(file);
        const std::vector<double> v = NumbersOfLine(file, 3);
        for (int k = 1; k <= 3; ++k) g.Value(c, j, i, k) = v[static_cast<size_t>(k - 1)];
      }
    }
    ExpectMarker(file, ("[End Chemical " + frame::Str(c) + " ]").c_str());
  }
  Jury().Grid = std::move(g);
}

}  // namespace air::soil
