#include <optional>
#include <string>

#include "base/basic.h"
#include "base/runtime_error.h"
#include "base/text_utilities.h"
#include "phrea/core/ranges.h"
#include "phrea/core/unsat/unsat.h"

namespace phrea {
namespace {

const std::string kCR = "\r";
const char* const kImproper = "Improper input data";

bool Marked(const std::string& text) { return frame::Contains(text, "Monte"); }

// Chemical i (from 1) of a chain array; a chemical past the array's end (a count typed but not yet
// committed) has no value given.
const std::string& At(const std::vector<std::string>& table, long long i) {
  static const std::string none;
  if (i < 1 || static_cast<size_t>(i) > table.size()) return none;
  return table[static_cast<size_t>(i - 1)];
}

UnsatChainProblem Improper(const std::string& message) { return {message, kImproper}; }

std::optional<UnsatChainProblem> GridProblem(const ChemicalArrays& c, long long n) {
  const std::string proper = kCR + kCR + "Please give a proper value for it.";
  for (long long i = 1; i <= n; ++i) {
    if (frame::Trim(At(c.ChemicalNames, i)).empty())
      return UnsatChainProblem{"Not all values have been given for chemical names." + kCR + kCR +
                                   "Please give proper chemical names.",
                               "No input data"};
    const std::string rate = frame::Trim(At(c.ChemicalDecayRates, i));
    if (!Marked(rate)) {
      if (!frame::IsNumeric(rate)) return Improper("The destruction rates must be numeric values." + proper);
      if (frame::Val(rate) <= 0)
        return Improper("The value of destruction rates must be greater than zero." + kCR + kCR +
                        "Please give a proper values for destruction rates.");
    }
    const std::string yield = frame::Trim(At(c.ChemicalYieldFactors, i));
    if (!Marked(yield)) {
      if (!frame::IsNumeric(yield)) return Improper("The yield facotrs must be numeric values." + proper);
      if (frame::Val(yield) < 0)
        return Improper("The value of yield facotrs must be greater than zero." + kCR + kCR +
                        "Please give a proper values for destruction rates.");
    }
  }
  // Rates equal in single precision would give the chain matrix a repeated eigenvalue.
  auto rate = [&](long long i) {
    return static_cast<float>(frame::Val(frame::MonteCarloBaseValue(frame::Trim(At(c.ChemicalDecayRates, i)))));
  };
  for (long long i = 1; i <= n - 1; ++i)
    for (long long j = i + 1; j <= n; ++j)
      if (rate(i) == rate(j))
        return Improper("The decay rate of chemical " + frame::Str(static_cast<double>(i)) +
                        " is the same as that of chemical " + frame::Str(static_cast<double>(j)) + "." + kCR +
                        "This will result in incorrect solution. Please give the proper values" + kCR +
                        "for the decay rates." + kCR + kCR);
  return std::nullopt;
}

std::optional<UnsatChainProblem> SourceProblem(const ChemicalArrays& c, long long n, const std::string& timeRange) {
  double tMin = 0, tMax = 0, interval = 0, constant = 0;
  ParseRange(timeRange, tMin, tMax, interval, constant);
  for (long long i = 1; i <= n; ++i) {
    const std::string time = frame::Trim(At(c.ChemicalSourceTimes, i));
    if (!Marked(time)) {
      if (!frame::IsNumeric(time))
        return Improper("The times must be numeric values." + kCR + kCR + "Please give a proper value for it.");
      const double t = frame::Val(time);
      if (t < 0)
        return Improper("The values of time must be greater than zero." + kCR + kCR + "Please give a proper values for time.");
      if (t < tMin || t > tMax)
        return Improper("Input value given for the time must be between  " + frame::FormatByMagnitude(tMin) + " and " +
                        frame::FormatByMagnitude(tMax) + kCR + kCR + "Please give a proper input value for it.");
    }
    const std::string conc = frame::Trim(At(c.ChemicalSourceConcentrations, i));
    if (!Marked(conc)) {
      if (!frame::IsNumeric(conc))
        return Improper("The concentration must be numeric values." + kCR + kCR + "Please give a proper value for it.");
      if (frame::Val(conc) < 0)
        return Improper("The value of concetration must be greater than zero." + kCR + kCR +
                        "Please give a proper values for it.");
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<UnsatChainProblem> CheckUnsatChemicalGrid(const ChemicalArrays& chain, long long count) {
  return GridProblem(chain, count);
}

std::optional<UnsatChainProblem> CheckUnsatSourceTable(const ChemicalArrays& chain, long long count,
                                                       const std::string& timeRange) {
  return SourceProblem(chain, count, timeRange);
}

}  // namespace phrea
