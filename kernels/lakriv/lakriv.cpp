#include "lakriv.h"

#include <cmath>

#include "exerfc.h"

// Nothing here may call erf: this library exports a series of that name, which would bind here.

namespace {

constexpr double kPi = 3.141592654;
constexpr double kFourPi = 12.566370616;
constexpr double kExactPi = 3.14159265358979323846;
constexpr double kG = 9.81;

// Densimetric Froude number with length scale l, in the order sqrt(rho0/drho/g/l)·U0.
double froude(double ambientDensity, double densityDeficit, double lengthScale, double velocity) {
  return std::sqrt(ambientDensity / densityDeficit / kG / lengthScale) * velocity;
}

// erf(u) - erf(v) to full double precision. Arguments on one side of zero are differenced through
// erfc so that the tails keep their relative accuracy.
double erfDifference(double u, double v) {
  if (u >= 0.0 && v >= 0.0) return std::erfc(v) - std::erfc(u);
  if (u <= 0.0 && v <= 0.0) return std::erfc(-u) - std::erfc(-v);
  // Opposite signs: erf(u) - erf(v) = erf(|u|) + erf(|v|) with the sign of u.
  const double s = (2.0 - std::erfc(std::fabs(u))) - std::erfc(std::fabs(v));
  return u > 0.0 ? s : -s;
}

}  // namespace

// ---- near field ----------------------------------------------------------------------------------

double computeFo_sub(const SubmergedDischargeParams* p) noexcept {
  return froude(p->AmbientDensity, p->DensityDeficit, p->PortDiameter, p->DischargeVelocity);
}

double getSurfacePD(const SurfaceDischargeParams* p) noexcept {
  const float code = p->SolutionCode;
  if (code == 3.12f) return 0.32 * p->Distance / p->HalfJetDiameter;
  const double f0 =
      froude(p->AmbientDensity, p->DensityDeficit, p->PortLengthScale, p->DischargeVelocity);
  const double s1 = 1.4 * f0;
  if (code != 3.7f && code != 3.1f) return s1;
  const double shallow =
      s1 * std::pow(0.75 * p->PlumeDepth / (0.42 * f0 * p->PortLengthScale), 0.75);
  return code == 3.1f ? shallow / 2.0 : shallow;
}

double getSubmergedPD(const SubmergedDischargeParams* p) noexcept {
  const double f0 = computeFo_sub(p);
  const double f23 = std::pow(f0, -2.0 / 3.0);
  if (p->SolutionCode == 3.16f)
    return 0.154 * std::pow(p->HeightAboveNozzle / p->PortDiameter, 5.0 / 3.0) * f23;
  return 0.9 * std::pow(p->WaterDepth / p->PortDiameter, 5.0 / 3.0) * f23;
}

double getMultiportD(const MultiportDiffuserParams* p) noexcept {
  const float code = p->SolutionCode;
  const double h = p->WaterDepth;
  if (code == 3.23f)
    return h * p->DiffuserLength * p->CrossflowVelocity * p->CrossflowCoefficient /
           p->TotalDischarge;
  // Equivalent slot width of the port row.
  const double b = kPi * p->PortDiameter * p->PortDiameter / 4.0 / p->PortSpacing;
  if (code == 3.26f) {
    const double a = p->CrossflowVelocity * p->DiffuserLength * h / p->TotalDischarge;
    return std::sqrt(a * a + 2.0 * h / b) / 2.0 + a / 2.0;
  }
  const double f0 = froude(p->AmbientDensity, p->DensityDeficit, b, p->DischargeVelocity);
  const double c = std::pow(f0, -2.0 / 3.0) * h / b;
  if (code == 3.21f) return 0.44 * c;
  if (code == 3.22f) return 0.27 * c;
  if (code == 3.25f) return p->ShallowStagnantCoefficient * c;
  return 0.0;
}

// ---- far field -----------------------------------------------------------------------------------

double rLongitudinalAdvection(const RiverMixingParams* p) noexcept {
  const double co = p->InitialConcentration;
  const double t = p->Time;
  const double lambda = p->Decay;
  const double u = p->AmbientVelocity;
  const double dx = p->LongitudinalDispersion;
  const double x = p->XCoordinate;
  const int32_t type = p->ReleaseType;
  if (type != 0 && t <= 1e-20) return 0.0;

  // Γ = √(1 + g) with g = 4·λ·Dx/U², and 1 - Γ = -g/(1 + Γ) without cancellation.
  const double g = 4.0 * lambda * dx / (u * u);
  const double gamma = std::sqrt(1.0 + g);
  const double oneMinusGamma = -g / (1.0 + gamma);
  if (type == 0) {
    return co * p->EffluentDischarge / (p->RiverWidth * p->DepthOrDuration * u) / gamma *
           std::exp(u * x * oneMinusGamma / (2.0 * dx));
  }
  if (type == 1) {
    const double spread = x - u * t;
    return p->ReleasedMass / (std::sqrt(kFourPi * dx * t) * p->RiverWidth * p->DepthOrDuration) *
           std::exp(-(spread * spread) / (4.0 * dx * t) - lambda * t);
  }
  // The continuous source: ½·Co·(exp(up)·erfc(…) + exp(down)·erfc(…)), each product formed in one
  // step, so that exp(down) (beyond x·U/Dx ≈ 709 larger than a double) never meets its erfc alone.
  const double up = x * u * oneMinusGamma / (2.0 * dx);
  const double down = x * u * (1.0 + gamma) / (2.0 * dx);
  auto front = [&](double s) {
    const double spread = 2.0 * std::sqrt(dx * s);
    double upstream = 0.0;
    double downstream = 0.0;
    kernels::exerfc(up, (x - gamma * u * s) / spread, &upstream);
    kernels::exerfc(down, (x + gamma * u * s) / spread, &downstream);
    return upstream + downstream;
  };
  const double duration = p->DepthOrDuration;
  if (type != 2 && t > duration) {
    // front(t) - front(t - T). Behind the pulse both upstream erfc are near 2 and their difference
    // would cancel: it is taken as erfc(-a0) - erfc(-a1) there, where the tails keep their digits. Where
    // the pulse's two fronts cancel entirely (at the outfall without decay) rounding may leave a few
    // 1e-17 below 0: a concentration, it is held at 0.
    const double s0 = t - duration;
    const double a1 = (x - gamma * u * t) / (2.0 * std::sqrt(dx * t));
    const double a0 = (x - gamma * u * s0) / (2.0 * std::sqrt(dx * s0));
    if (a0 <= 0.0) {
      double downstream1 = 0.0;
      double downstream0 = 0.0;
      kernels::exerfc(down, (x + gamma * u * t) / (2.0 * std::sqrt(dx * t)), &downstream1);
      kernels::exerfc(down, (x + gamma * u * s0) / (2.0 * std::sqrt(dx * s0)), &downstream0);
      const double upstream = std::exp(up) * (std::erfc(-a0) - std::erfc(-a1));
      return std::fmax(0.5 * co * (upstream + (downstream1 - downstream0)), 0.0);
    }
    return std::fmax(0.5 * co * (front(t) - front(s0)), 0.0);
  }
  return 0.5 * co * front(t);
}

double rTransverseMixing(const TransverseMixingParams* p) noexcept {
  const double co = p->InitialConcentration;
  const double qo = p->EffluentDischarge;
  const double lambda = p->Decay;
  const double u = p->AmbientVelocity;
  const double dy = p->TransverseDiffusion;
  const double x = p->XCoordinate;
  const double depth = p->RiverDepth;
  const double y = p->YCoordinate;
  if (p->SignificantSource == 0) {
    return co * qo / depth / std::sqrt(kFourPi * dy * u * x) *
           std::exp(-y * y * u / (4.0 * dy * x) - x * lambda / u);
  }
  // The source spread evenly across the band 0 <= y <= y2 from the near bank, both banks
  // reflecting. Two exact forms of the same profile, with φ = π²·Dy·x/(U·W²):
  //  - the cosine series of the band, whose n-th term is damped by exp(-n²·φ), and
  //  - the band and its mirror images in both banks, [2kW - y2, 2kW + y2] for every k, each spread
  //    by erf with the width s = √(4·Dy·x/U); the k-th image is down by about exp(-k²·π²/φ).
  // For φ >= 1 the series is done within a few terms, for φ < 1 the images are (three or four
  // pairs at φ = 1, one as φ -> 0), so each form is summed only where it converges fast and no
  // cap on the number of terms is ever reached.
  const double w = p->RiverWidth;
  const double y2 = p->YCoordinate2;
  const double phi = kExactPi * kExactPi * dy * x / (u * w * w);
  const double decay = std::exp(-lambda * x / u);
  if (phi < 1.0) {
    // Concentration inside the band at the outfall, Co·Qo/(U·H·y2), times the share of the
    // band's images that has spread to y. The profile is even and 2W-periodic in y.
    double fold = std::fmod(std::fabs(y), 2.0 * w);
    if (fold > w) fold = 2.0 * w - fold;
    const double s = std::sqrt(4.0 * dy * x / u);
    auto image = [&](double k) {
      const double centre = 2.0 * k * w - fold;
      return erfDifference((centre + y2) / s, (centre - y2) / s);
    };
    double sum = image(0.0);
    // With y in [0, W] the images on either side shrink as k grows: stop at the first pair that
    // no longer changes the sum (the rest are smaller still by a factor exp(-π²/φ) and more).
    for (double k = 1.0;; k += 1.0) {
      const double pair = image(k) + image(-k);
      sum += pair;
      if (!(pair > 1e-17 * std::fabs(sum))) break;
    }
    return decay * (qo * co / (u * depth * y2)) * 0.5 * sum;
  }
  // The series: ten terms at least, then on until the rest of it cannot change the sum.
  const double amplitude = w / (kExactPi * y2);
  double sum = 0.0;
  for (int n = 1;; ++n) {
    const double damping = std::exp(-double(n) * n * phi);
    sum += amplitude / n * std::sin(n * kExactPi * y2 / w) * std::cos(n * kExactPi * y / w) * damping;
    // Terms beyond n are below amplitude/n·exp(-m²·phi) each; their sum below that /(2·n·phi).
    const double rest = amplitude / n * damping / (2.0 * n * phi);
    if (n >= 10 && !(2.0 * rest > 1e-17 * std::fabs(1.0 + 2.0 * sum))) break;
  }
  return decay * (qo * co / (u * depth * w)) * (1.0 + 2.0 * sum);
}

double rEstuary(const EstuaryParams* p) noexcept {
  // Tidally averaged estuary with x measured from its upstream boundary (concentration 0 there)
  // and the outfall at x = L. With c = Vf/(2·DT), b = √(1 + 4·λ·DT/Vf²) and the concentration
  // Co·Qo/(QR·b) of the open estuary at its outfall:
  //   x >= L:     C = Co·Qo/(QR·b) · (1 - exp(-2·c·b·L)) · exp(-c·(b - 1)·(x - L)),
  //   0 <= x < L: C = Co·Qo/(QR·b) · (exp(c·(1 + b)·(x - L)) - exp(c·(1 - b)·x - c·(1 + b)·L)).
  // Downstream it never exceeds Co·Qo/QR, and without decay it stays at its outfall value.
  const double vf = p->FreshWaterVelocity;
  const double dt = p->TidalDispersion;
  const double x = p->XCoordinate;
  const double l = p->UpstreamDistance;
  const double g = 4.0 * p->Decay * dt / (vf * vf);
  const double b = std::sqrt(g + 1.0);
  const double bMinus1 = g / (b + 1.0);  // b - 1 without cancellation
  const double c = vf / (2.0 * dt);
  const double outfall = p->InitialConcentration * p->EffluentDischarge / p->FreshWaterFlow / b;
  if (x < 0.0) return 0.0;
  if (x >= l) return outfall * -std::expm1(-2.0 * c * b * l) * std::exp(-c * bMinus1 * (x - l));
  return outfall * (std::exp(c * (1.0 + b) * (x - l)) - std::exp(-c * bMinus1 * x - c * (1.0 + b) * l));
}

double rOceans(const OceanParams* p) noexcept {
  const double v = p->WaterVelocity;
  const double x = p->XCoordinate;
  const double y = p->YCoordinate;
  const double halfWidth = p->OutfallWidth / 2.0;
  const double a = std::sqrt(v / p->EddyDiffusivity / x) / 2.0;
  return (p->InitialConcentration / 2.0) * std::exp(-p->Decay * x / p->OceanDepth / v) *
         erfDifference(a * (y + halfWidth), a * (y - halfWidth));
}

double rSmallLakes(const SmallLakeParams* p) noexcept {
  const double q = p->NetThroughflow;
  const double v = p->WaterBodyVolume;
  const double lambda = p->Decay;
  // 1 - exp(-r·t) through expm1, so that no digit cancels at early times.
  return p->CirculationRate * p->ReleaseConcentration / (q + v * lambda) *
         -std::expm1((-q / v - lambda) * p->Time);
}

// ---- sediment ------------------------------------------------------------------------------------

double s_Fletcher(const FletcherParams* p, const double* flows,
                  const double* concentrations) noexcept {
  double tributaries = 0.0;
  for (int32_t i = 0; i < p->TributaryCount; ++i) tributaries += flows[i] * concentrations[i];
  return (std::exp(-p->Decay * (p->DownstreamDistance / p->RiverVelocity)) *
              p->RadionuclideConcentration * p->RadionuclideFlow +
          tributaries) /
         p->RiverFlow;
}

double s_Estuaries(const SedimentEstuaryParams* p) noexcept {
  const double kappa = p->DistributionCoefficient;
  const double d1 = p->WaterLayerThickness;
  const double d2 = p->SedimentLayerThickness;
  const double t = p->Time;
  const double water = d1 / (d1 + d2);
  const double sediment = 1.0 - water;
  const double m = water + sediment * kappa;
  const double d = (water * p->WaterDiffusion + sediment * p->SedimentDiffusion * kappa) / m;
  const double u = (water * p->DownstreamVelocity + kappa * sediment * p->BedVelocity) / m;
  const double k = sediment * (kappa * p->VerticalVelocity / d2) / m + p->Decay;
  const double spread = p->XCoordinate - u * t;
  return p->ReleasedActivity / (std::sqrt(kFourPi * d * t) * m * p->CrossSectionArea) *
         std::exp(-(spread * spread / (4.0 * d * t) + t * k));
}

double s_Lakes(const SedimentLakeParams* p) noexcept {
  const double d1 = p->WaterLayerThickness;
  const double d2 = p->SedimentLayerThickness;
  const double kf = p->DirectTransferCoefficient;
  const double v = p->SedimentationVelocity;
  const double kd = p->DistributionCoefficient;
  const double lambda = p->Decay;
  const double vol = p->LakeVolume;
  const double t = p->Time;
  const double a1 = p->FreshWaterFlow / vol + lambda + v * kd / d1 + kf / d1;
  const double b1 = lambda + v / d2 + kf / d2 / kd;
  const double s = a1 + b1;
  const double l = std::sqrt(s * s - 4.0 * (a1 * b1 - (v * kd / d2 + kf / d2) * (kf / d1 / kd)));
  const double r1 = (l - s) / 2.0;
  const double r2 = (-s - l) / 2.0;
  return p->ReleasedActivity / ((r1 - r2) * vol) *
         ((b1 + r1) * std::exp(r1 * t) - (b1 + r2) * std::exp(r2 * t));
}

// ---- series erf ----------------------------------------------------------------------------------

double erf(double x) noexcept {
  double sum = 0.0;
  double factorial = 1.0;
  for (int n = 0; n <= 150; ++n) {
    if (n > 0) factorial *= n;
    const double sign = n % 2 == 0 ? 1.0 : -1.0;
    sum += sign * std::pow(x, 2 * n + 1) / (factorial * (2 * n + 1));
  }
  return 2.0 / std::sqrt(kPi) * sum;
}
