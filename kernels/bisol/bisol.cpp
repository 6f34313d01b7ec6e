// Two-dimensional saturated-zone solutions.
#include "bisol.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

#include "saturated_common.h"

namespace {

using namespace kernels::saturated;

constexpr double kFourPi = 12.56637061436;

// The strip between walls across the flow (planeSourceGridWhere): its share at each column y and release
// age τ, the strip reflected in both walls.
struct WalledAcross {
  static constexpr bool kLayered = false;
  const double* ys;
  int ny;
  const WalledStrip& strip;
  Edges edges;  // the source's edges on its plane

  int columns() const { return ny; }
  int layers() const { return 1; }
  double shareY(int j, double tau) const { return strip.share(ys[j], tau); }
  double shareZ(int, double) const { return 1.0; }
  double rhoBeside(int j, int) const { return strip.rhoBeside(ys[j]); }
  double profile(int j, int) const { return edgeWeight(ys[j], edges.lower, edges.upper); }
};

// The strip between walls. Its Fourier series Σ Sₙ·cos(Pₙy)·F(βₙ) converges like e^(−xβₙ/2Dx) once the
// front has passed and like e^(−βₙ²t/4Dx) before: fast away from the source plane and across a narrow
// aquifer, slowly near the plane (thousands of terms), and where the value is small against its terms
// (beside the plume) the terms cancel to rounding. A point takes the series where its remainder bound
// reaches the tolerance within kSeriesTerms terms and the total holds against that bound and its rounding
// (seriesHolds), unless the fixed rule resolves its time integral (fixedRuleResolves) and the series needs
// more than kShortSeries terms; the other points take the time integral of the strip reflected in both
// walls (planeSourceGridWhere: the fixed rule where it resolves the integrand, the following rule
// elsewhere). The flow pairs F(βₙ) and the remainder bounds depend on x alone and the factors Sₙ·cos(Pₙy)
// on y alone, so a grid takes them once per row and column; each point sums its own terms in batches as
// alone. The points left to the time integral are marked NaN (no total that holds is NaN) until it fills them.
void finiteStripGrid(const TwoDimParams& p, double t, const double* xs, int nx, const double* ys, int ny, double* out) {
  constexpr int kSeriesTerms = 400;
  constexpr int kShortSeries = 50;
  constexpr int kBatches = kSeriesTerms / kBatch;
  constexpr int kColumns = 64;
  if (nx <= 0 || ny <= 0) return;
  auto at = [&](int i, int j) -> double& { return out[i + static_cast<long>(nx) * j]; };
  const Edges strip = sourceEdges(p.SourceY, p.SourceWidth);
  // Off the source plane only the part of the strip inside the aquifer is a source.
  const double y1 = std::max(std::min(strip.lower, strip.upper), std::min(p.YMinimum, p.YMaximum));
  const double y2 = std::min(std::max(strip.lower, strip.upper), std::max(p.YMinimum, p.YMaximum));
  const double v = p.Velocity;
  const double dx = p.DispersionX;
  const double dy = p.DispersionY;
  const double lambda = lossRate(p);
  const double width = p.YMaximum - p.YMinimum;
  const double k = 2.0 * std::sqrt(dx * t);
  const WalledStrip walled(y1, y2, p.YMinimum, width, dy);
  // Cosines and sines are measured from the lower wall.
  const double ys1 = y1 - p.YMinimum;
  const double ys2 = y2 - p.YMinimum;
  const double a = v * v + 4.0 * dx * lambda, b = 4.0 * dx * dy * kPi * kPi / (width * width);
  const double share = std::fabs(y2 - y1) / width;  // |Sₙ| ≤ min(2/nπ, share)
  auto coefficient = [&](int n) { return std::min(2.0 / (n * kPi), share); };
  const double kPending = std::numeric_limits<double>::quiet_NaN();
  bool anyPending = false;

  double sines[kSeriesTerms];  // Sₙ, tabled as far as a row needs them
  int sinesReady = 0;
  double cosines[kColumns][kSeriesTerms];  // Sₙ·cos(Pₙy) of a block of columns
  double pairs[kSeriesTerms], rests[kBatches];
  for (int j0 = 0; j0 < ny; j0 += kColumns) {
    const int columns = std::min(kColumns, ny - j0);
    int cosinesReady = 0;
    for (int i = 0; i < nx; ++i) {
      const double x = xs[i];
      if (t == 0.0 || x == 0.0) {
        for (int j = j0; j < j0 + columns; ++j) at(i, j) = t == 0.0 ? 0.0 : edgeWeight(ys[j], strip.lower, strip.upper);
        continue;
      }
      if (!(y1 < y2)) {
        for (int j = j0; j < j0 + columns; ++j) at(i, j) = 0.0;
        continue;
      }
      // The row's flow pairs and remainder bounds, batch by batch as far as its points reach.
      const FlowPairBound bound{x, t, v, dx};
      const bool series =
          x > 0.0 && 3.0 * bound.remainder(a, b, kSeriesTerms - 1, coefficient(kSeriesTerms), 1.0) <= 5e-12;
      const bool shortSeries =
          series && 3.0 * bound.remainder(a, b, kShortSeries - 1, coefficient(kShortSeries), 1.0) <= 5e-12;
      const AlongFlow flow{x, v, dx, lambda};
      const bool ownPeak = x > 0.0 && fixedRuleResolvesPeak(flow.rho(), flow.h(), t);
      int batches = 0;
      auto nextBatch = [&] {
        int n = batches * kBatch;
        for (int j = 0; j < kBatch; ++j, ++n) {
          const double pn = n * kPi / width;
          pairs[n] = flowPair(x, t, v, 4.0 * dx * (dy * pn * pn + lambda), dx, k);
          if (n == sinesReady) {
            sines[n] = n == 0 ? (y2 - y1) / (2.0 * width) : (std::sin(pn * ys2) - std::sin(pn * ys1)) / (n * kPi);
            ++sinesReady;
          }
          if (n == cosinesReady) {
            for (int c = 0; c < columns; ++c) cosines[c][n] = sines[n] * std::cos(pn * (ys[j0 + c] - p.YMinimum));
            ++cosinesReady;
          }
        }
        rests[batches++] = 3.0 * bound.remainder(a, b, n - 1, coefficient(n), 1.0);
      };
      for (int c = 0; c < columns; ++c) {
        bool held = false;
        if (series && (shortSeries || !fixedRuleResolves(ownPeak, flow, walled.rhoBeside(ys[j0 + c]), t))) {
          double total = 0.0, magnitude = 0.0;
          for (int batch = 0, n = 0;; ++batch) {
            if (batch == batches) nextBatch();
            for (int j = 0; j < kBatch; ++j, ++n) {
              const double term = cosines[c][n] * pairs[n];
              total += term;
              magnitude += std::fabs(term);
            }
            const double rest = rests[batch];
            if (rest <= 1e-9 * std::fabs(total) || rest <= 1e-18 || n >= kSeriesTerms) {
              held = seriesHolds(total, rest + roundingBound(magnitude));
              if (held) at(i, j0 + c) = total;
              break;
            }
          }
        }
        if (!held) {
          at(i, j0 + c) = kPending;
          anyPending = true;
        }
      }
    }
  }
  if (!anyPending) return;
  const GaussLegendreRule& rule = builtInRule();
  const WalledAcross across{ys, ny, walled, strip};
  planeSourceGridWhere(v, dx, lambda, t, xs, nx, across, out, rule.weights, rule.nodes,
                       [&](int i, int j, int) { return std::isnan(at(i, j)); });
}

// The point source: the time integral ∫₀ᵗ exp(−ρ/τ − hτ)/τ dτ, ρ = x²/4Dx + y²/4Dy, h = v²/4Dx + λ, is taken
// in σ = ln τ, where its integrand exp(f(σ)), f = −ρe^−σ − he^σ, is bounded and concave in the exponent:
// near the well (small ρ) the τ-integrand's peak at τ ≈ ρ, which a rule in τ cannot resolve, becomes a
// smooth step. What matters lies in the σ-window where f is within kSpan = 46 of its maximum fMax on
// σ ≤ ln t (the rest adds below e^-46 of the value). The integrand is the product exp(−ρx/τ − hτ)·exp(−ρy/τ)
// of a factor along the flow (ρx = x²/4Dx) and one across it (ρy = y²/4Dy), so points that lay the rule on
// the same window share their factors: a grid takes them once per row and column and each point is their
// weighted product. At the source itself (ρ = 0) the integral diverges; there the rule is taken in τ as it
// stands.
struct PointWindow {
  double lower, upper, fMax;
};

PointWindow pointWindow(double rho, double h, double t) {
  constexpr double kSpan = 46.0;
  // f is largest at τ = √(ρ/h), or at t when that lies beyond; it is within kSpan of its maximum
  // for ρ/τ + hτ <= k, k = kSpan − fMax, between the roots of hτ² − kτ + ρ = 0.
  const double peak = h > 0.0 ? std::sqrt(rho / h) : t;
  const double top = std::min(peak, t);
  const double fMax = -rho / top - h * top;
  const double k = kSpan - fMax;
  const double root = std::sqrt(std::max(k * k - 4.0 * h * rho, 0.0));
  const double lower = std::log(2.0 * rho / (k + root));
  const double upper = h > 0.0 ? std::min(std::log(t), std::log((k + root) / (2.0 * h))) : std::log(t);
  return {lower, upper, fMax};
}

// The windows points share: of length 2^n, ending at ln t − m·2^n/8 (n, m integers, m ≥ 0). A point takes
// the shortest that holds its own window, which then covers more than 7/16 of it (half where it ends at ln t,
// as it does unless the decay cuts it off earlier): at least 73 of the rule's nodes (at cos θ, θ evenly
// spaced) fall in the point's own window, 128 where it ends at ln t. Next to the well the integrand rises
// from e^-46 to its plateau within a few units of σ at τ ≈ ρ while the window reaches on to t: a window longer
// than kLongest = 16 is not shared, its point keeps its own rule. The choice depends on the point's own window
// alone. Returns false for a window it does not place.
struct SharedWindow {
  int level = 0;
  long long shift = 0;
  double lower = 0.0, upper = 0.0;

  bool place(const PointWindow& own, double lnT) {
    constexpr double kShifts = 8.0;
    constexpr double kLongest = 16.0;
    const double length = own.upper - own.lower;
    if (!(length > 1e-200 && length <= kLongest)) return false;
    int n;
    std::frexp(length, &n);  // length in [2^(n−1), 2^n)
    if (std::ldexp(1.0, n - 1) == length) --n;
    for (int tries = 0; tries < 3; ++tries, ++n) {
      const double whole = std::ldexp(1.0, n), step = whole / kShifts;
      const double m = std::floor((lnT - own.upper) / step);
      if (!(m >= 0.0 && m < 1e15)) return false;
      const double hi = lnT - m * step, lo = hi - whole;
      if (lo <= own.lower && hi >= own.upper) {
        level = n;
        shift = static_cast<long long>(m);
        lower = lo;
        upper = hi;
        return true;
      }
    }
    return false;
  }
  bool operator==(const SharedWindow& o) const { return level == o.level && shift == o.shift; }
};

// The caller's rule laid on a σ-window: its nodes τ_k and 1/τ_k.
struct WindowNodes {
  double lower, upper, half;
  double tau[kNodes], inverse[kNodes];

  void place(double from, double to, const double* nodes) {
    lower = from;
    upper = to;
    half = (to - from) / 2.0;
    for (int k = 0; k < kNodes; ++k) {
      tau[k] = std::exp(from + half * (nodes[k] + 1.0));
      inverse[k] = 1.0 / tau[k];
    }
  }
};

// The two factors of the integrand at the nodes, each scaled by its largest value on the window, e^a and
// e^b, so that neither overflows nor underflows; a point's value carries e^(a + b).
// Along the flow, with the rule's weights: returns a.
double alongFactors(const WindowNodes& w, double rhoX, double h, const double* weights, double* out) {
  const double first = std::exp(w.lower), last = std::exp(w.upper);
  const double top = h > 0.0 ? std::min(std::max(std::sqrt(rhoX / h), first), last) : last;
  const double a = -rhoX / top - h * top;
  for (int k = 0; k < kNodes; ++k) out[k] = weights[k] * std::exp(-rhoX * w.inverse[k] - h * w.tau[k] - a);
  return a;
}

// Across the flow, at out[k·stride]: returns b.
double acrossFactors(const WindowNodes& w, double rhoY, double* out, int stride) {
  const double b = -rhoY / std::exp(w.upper);
  for (int k = 0; k < kNodes; ++k) out[k * stride] = rhoY == 0.0 ? 1.0 : std::exp(-rhoY * w.inverse[k] - b);
  return b;
}

// The value of a point from the sum of its weighted factors.
struct PointScale {
  double drift;  // xv/2Dx
  double scale;  // InjectionRate/4π√(DxDy)

  double operator()(double fMax, double a, double b, double half, double sum) const {
    return std::exp(drift + fMax) * half * (std::exp(a + b - fMax) * sum) * scale;
  }
};

// Where a point's factors, each scaled on its own, leave its integrand below e^-kGapLimit of 1 (far off
// the axis at large ρ), the point lays the rule on its own window with the integrand as one factor.
constexpr double kGapLimit = 300.0;

double ownRule(const PointScale& value, const PointWindow& own, double rho, double h, const double* weights,
               const double* nodes) {
  WindowNodes w;
  w.place(own.lower, own.upper, nodes);
  double along[kNodes];
  const double a = alongFactors(w, rho, h, weights, along);
  double sum = 0.0;
  for (int k = 0; k < kNodes; ++k) sum += along[k];
  return value(own.fMax, a, 0.0, w.half, sum);
}

// At the well the rule in τ.
double wellValue(const PointScale& value, double h, double t, const double* weights, const double* nodes) {
  double sum = 0.0;
  for (int i = 0; i < kNodes; ++i) {
    const double tau = t * (nodes[i] + 1.0) / 2.0;
    sum += weights[i] * std::exp(-h * tau) / tau;
  }
  return std::exp(value.drift) * (t / 2.0) * sum * value.scale;
}

// A heap array of n values, not initialised (the standard containers' instances would be exported by the library).
template <typename T>
class Buffer {
 public:
  explicit Buffer(size_t n) : data_(new T[n > 0 ? n : 1]) {}
  ~Buffer() { delete[] data_; }
  Buffer(const Buffer&) = delete;
  Buffer& operator=(const Buffer&) = delete;
  T& operator[](size_t i) { return data_[i]; }
  const T& operator[](size_t i) const { return data_[i]; }
  T* data() { return data_; }

 private:
  T* data_;
};

// index[0..n) in ascending order of key[index[·]] (Shell's sort; equal keys in any order).
void sortByKey(int* index, int n, const double* key) {
  for (int gap = n / 2; gap > 0; gap /= 2) {
    for (int i = gap; i < n; ++i) {
      const int moving = index[i];
      int j = i;
      for (; j >= gap && key[index[j - gap]] > key[moving]; j -= gap) index[j] = index[j - gap];
      index[j] = moving;
    }
  }
}

// The grid: columns with the same ρy (y and −y) are one slot, slots in ascending order; per block of slots
// and per row, each point's shared window, the row's factors along the flow once per window, the slots'
// factors across it once per window and block, and each point's sum over the nodes. A point alone is the
// grid of one point, so its value is the grid's to the last bit.
void pointSourceGrid(const TwoDimParams& p, double t, const double* xs, int nx, const double* ys, int ny,
                     double* out, const double* weights, const double* nodes) {
  constexpr int kSlotBlock = 64;  // slots whose factors are tabled together
  if (nx <= 0 || ny <= 0) return;
  auto at = [&](int i, int j) -> double& { return out[i + static_cast<long>(nx) * j]; };
  if (t == 0.0) {
    for (int j = 0; j < ny; ++j)
      for (int i = 0; i < nx; ++i) at(i, j) = 0.0;
    return;
  }
  const double v = p.Velocity;
  const double dx = p.DispersionX;
  const double dy = p.DispersionY;
  const double h = v * v / (4.0 * dx) + lossRate(p);
  const double scale = p.InjectionRate / (kFourPi * std::sqrt(dx * dy));
  const double lnT = std::log(t);

  // The slots: order[] holds the columns by ascending ρy, slot s their run start[s] .. start[s + 1].
  const size_t columns = static_cast<size_t>(ny);
  Buffer<double> rhoOf(columns), slotRho(columns);
  Buffer<int> order(columns), start(columns + 1);
  for (int j = 0; j < ny; ++j) {
    rhoOf[static_cast<size_t>(j)] = ys[j] * ys[j] / (4.0 * dy);
    order[static_cast<size_t>(j)] = j;
  }
  sortByKey(order.data(), ny, rhoOf.data());
  int slots = 0;
  for (int q = 0; q < ny; ++q) {
    const double r = rhoOf[static_cast<size_t>(order[static_cast<size_t>(q)])];
    if (slots == 0 || !(r == slotRho[static_cast<size_t>(slots - 1)])) {
      slotRho[static_cast<size_t>(slots)] = r;
      start[static_cast<size_t>(slots++)] = q;
    }
  }
  start[static_cast<size_t>(slots)] = ny;

  // A window of the block with its nodes, the factors of the row last met in it and those of its slots.
  struct Shared {
    explicit Shared(int width) : across(static_cast<size_t>(kNodes) * static_cast<size_t>(width)) {}
    SharedWindow key;
    WindowNodes nodes;
    double along[kNodes];
    double a;
    int row;
    Buffer<double> across;  // [k·width + c]
    double b[kSlotBlock];
    bool ready[kSlotBlock];
  };
  int capacity = 0, used = 0;
  Shared** shared = nullptr;
  double value[kSlotBlock], fMax[kSlotBlock], sum[kSlotBlock];
  int member[kSlotBlock];  // the point's window in shared[], or −1 once its value is set
  for (int b0 = 0; b0 < slots; b0 += kSlotBlock) {
    const int width = std::min(kSlotBlock, slots - b0);
    for (int g = 0; g < used; ++g) delete shared[g];
    used = 0;
    for (int i = 0; i < nx; ++i) {
      const double x = xs[i];
      const double rhoX = x * x / (4.0 * dx);
      const PointScale scaled{x * v / (2.0 * dx), scale};
      for (int c = 0; c < width; ++c) {
        const double rhoY = slotRho[static_cast<size_t>(b0 + c)];
        const double rho = rhoX + rhoY;
        member[c] = -1;
        if (rho == 0.0) {
          value[c] = wellValue(scaled, h, t, weights, nodes);
          continue;
        }
        const PointWindow own = pointWindow(rho, h, t);
        SharedWindow key;
        if (!key.place(own, lnT)) {
          value[c] = ownRule(scaled, own, rho, h, weights, nodes);
          continue;
        }
        int g = 0;
        while (g < used && !(shared[g]->key == key)) ++g;
        if (g == used) {
          if (used == capacity) {
            capacity = capacity == 0 ? 8 : 2 * capacity;
            Shared** grown = new Shared*[static_cast<size_t>(capacity)];
            for (int q = 0; q < used; ++q) grown[q] = shared[q];
            delete[] shared;
            shared = grown;
          }
          Shared* s = new Shared(width);
          s->key = key;
          s->nodes.place(key.lower, key.upper, nodes);
          s->row = -1;
          for (int q = 0; q < width; ++q) s->ready[q] = false;
          shared[used++] = s;
        }
        Shared& s = *shared[g];
        if (s.row != i) {
          s.a = alongFactors(s.nodes, rhoX, h, weights, s.along);
          s.row = i;
        }
        if (!s.ready[c]) {
          s.b[c] = acrossFactors(s.nodes, rhoY, s.across.data() + c, width);
          s.ready[c] = true;
        }
        if (s.a + s.b[c] - own.fMax > kGapLimit) {
          value[c] = ownRule(scaled, own, rho, h, weights, nodes);
          continue;
        }
        member[c] = g;
        fMax[c] = own.fMax;
      }
      // Each run of slots in one window.
      for (int c0 = 0; c0 < width;) {
        const int g = member[c0];
        int c1 = c0 + 1;
        while (c1 < width && member[c1] == g) ++c1;
        if (g >= 0) {
          Shared& s = *shared[g];
          const double* across = s.across.data();
          sumColumns(s.along, across, width, c0, c1, sum);
          for (int c = c0; c < c1; ++c) value[c] = scaled(fMax[c], s.a, s.b[c], s.nodes.half, sum[c]);
        }
        c0 = c1;
      }
      for (int c = 0; c < width; ++c)
        for (int q = start[static_cast<size_t>(b0 + c)]; q < start[static_cast<size_t>(b0 + c + 1)]; ++q)
          at(i, order[static_cast<size_t>(q)]) = value[c];
    }
  }
  for (int g = 0; g < used; ++g) delete shared[g];
  delete[] shared;
}

// The strip and the Gaussian source of an infinite aquifer across the flow (planeSourceGrid): the share
// of the source at each column y and release age τ.
struct StripAcross {
  static constexpr bool kLayered = false;
  const double* ys;
  int ny;
  double y1, y2, dy;

  int columns() const { return ny; }
  int layers() const { return 1; }
  double shareY(int j, double tau) const { return stripShare(ys[j], y1, y2, 2.0 * std::sqrt(dy * tau)); }
  double shareZ(int, double) const { return 1.0; }
  double rhoBeside(int j, int) const {
    const double beside = distanceFrom(ys[j], y1, y2);
    return beside * beside / (4.0 * dy);
  }
  double profile(int j, int) const { return edgeWeight(ys[j], y1, y2); }
};

// σ/√(σ² + 2Dyτ)·exp(−(y − SourceY)²/2(σ² + 2Dyτ)): the profile spread by the transverse dispersion.
struct GaussianAcross {
  static constexpr bool kLayered = false;
  const double* ys;
  int ny;
  double sigma, centre, dy;

  int columns() const { return ny; }
  int layers() const { return 1; }
  double shareY(int j, double tau) const {
    const double dyc = ys[j] - centre;
    const double variance = sigma * sigma + 2.0 * dy * tau;
    return sigma / std::sqrt(variance) * std::exp(-dyc * dyc / (2.0 * variance));
  }
  double shareZ(int, double) const { return 1.0; }
  double rhoBeside(int j, int) const {
    const double dyc = ys[j] - centre;
    return dyc * dyc / (4.0 * dy);
  }
  double profile(int j, int) const {
    const double dyc = ys[j] - centre;
    return std::exp(-dyc * dyc / (2.0 * sigma * sigma));
  }
};

void stripGrid(const TwoDimParams& p, double t, const double* xs, int nx, const double* ys, int ny, double* out,
               const double* weights, const double* nodes) {
  const Edges edges = sourceEdges(p.SourceY, p.SourceWidth);
  const StripAcross across{ys, ny, edges.lower, edges.upper, p.DispersionY};
  planeSourceGrid(p.Velocity, p.DispersionX, lossRate(p), t, xs, nx, across, out, weights, nodes);
}

void gaussianGrid(const TwoDimParams& p, double t, const double* xs, int nx, const double* ys, int ny, double* out,
                  const double* weights, const double* nodes) {
  const GaussianAcross across{ys, ny, p.SourceStdDev, p.SourceY, p.DispersionY};
  planeSourceGrid(p.Velocity, p.DispersionX, lossRate(p), t, xs, nx, across, out, weights, nodes);
}

// At the source itself the point source's time integral diverges (as 1/τ at τ → 0): its value there is
// unbounded, +infinity for a positive rate, which no rule's nodes would reach.
void markSource(const TwoDimParams& p, double t, const double* xs, int nx, const double* ys, int ny, double* out) {
  if (!(t > 0.0)) return;
  const double unbounded = p.InjectionRate == 0.0 ? 0.0 : std::copysign(HUGE_VAL, p.InjectionRate);
  for (int j = 0; j < ny; ++j)
    if (ys[j] == 0.0)
      for (int i = 0; i < nx; ++i)
        if (xs[i] == 0.0) out[i + static_cast<long>(nx) * j] = unbounded;
}

}  // namespace

extern "C" {

int32_t cnrml_FL(const TwoDimParams* p, double t, double x, double y, double* c) noexcept {
  finiteStripGrid(*p, t, &x, 1, &y, 1, c);
  return 1;
}

int32_t cnrml_IC(const TwoDimParams* p, double t, double x, double y, double* c, const double* weights,
                 const double* nodes) noexcept {
  pointSourceGrid(*p, t, &x, 1, &y, 1, c, weights, nodes);
  markSource(*p, t, &x, 1, &y, 1, c);
  return 1;
}

int32_t cnrml_IL(const TwoDimParams* p, double t, double x, double y, double* c, const double* weights,
                 const double* nodes) noexcept {
  stripGrid(*p, t, &x, 1, &y, 1, c, weights, nodes);
  return 1;
}

int32_t cnrml_IG(const TwoDimParams* p, double t, double x, double y, double* c, const double* weights,
                 const double* nodes) noexcept {
  gaussianGrid(*p, t, &x, 1, &y, 1, c, weights, nodes);
  return 1;
}

int32_t cnrml_FL_grid(const TwoDimParams* p, double t, const double* xs, int32_t nx, const double* ys, int32_t ny,
                      double* c) noexcept {
  finiteStripGrid(*p, t, xs, nx, ys, ny, c);
  return 1;
}

int32_t cnrml_IC_grid(const TwoDimParams* p, double t, const double* xs, int32_t nx, const double* ys, int32_t ny,
                      double* c, const double* weights, const double* nodes) noexcept {
  pointSourceGrid(*p, t, xs, nx, ys, ny, c, weights, nodes);
  markSource(*p, t, xs, nx, ys, ny, c);
  return 1;
}

int32_t cnrml_IL_grid(const TwoDimParams* p, double t, const double* xs, int32_t nx, const double* ys, int32_t ny,
                      double* c, const double* weights, const double* nodes) noexcept {
  stripGrid(*p, t, xs, nx, ys, ny, c, weights, nodes);
  return 1;
}

int32_t cnrml_IG_grid(const TwoDimParams* p, double t, const double* xs, int32_t nx, const double* ys, int32_t ny,
                      double* c, const double* weights, const double* nodes) noexcept {
  gaussianGrid(*p, t, xs, nx, ys, ny, c, weights, nodes);
  return 1;
}

}  // extern "C"
