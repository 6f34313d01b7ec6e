// The Monte Carlo working set that every modelling program shares between its Monte Carlo support,
// the Monte Carlo window and its data files, and what the window asks of the program. The row and
// draw types are header-only and free of Qt, so that headless cores can hold them.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/message.h"
#include "base/runtime_error.h"

namespace frame {

class TextFileWriter;

// The largest number of terms (draws kept per input): the data files count them in 16 bits.
inline constexpr std::int32_t kMaxMonteCarloTerms = 32766;

// One input row of the Monte Carlo window; an empty VariableName marks a free row.
struct MonteCarloInput {
  std::string VariableName;
  std::string Mean;
  std::string Minimum;
  std::string Maximum;
  std::string Variance;
  std::string NumberOfTerms;
  std::string DistributionName;
  bool Selected = false;  // VariableName is not empty
  // Every field in a fixed order: rows compare, and the row tables pack them, by it.
  template <typename Self>
  static auto Fields(Self& r) {
    return std::tie(r.VariableName, r.Mean, r.Minimum, r.Maximum, r.Variance, r.NumberOfTerms, r.DistributionName,
                    r.Selected);
  }
  bool operator==(const MonteCarloInput& o) const { return Fields(*this) == Fields(o); }
};

// One result row: the six statistics of the row's draws and what goes back into the model input
// ("Variants", "Arithematic Mean", "Geometric Mean", "Median", "Minimum", "Maximum", "Nothing", or
// empty after the row was removed).
struct MonteCarloStatistics {
  std::string VariableName;
  std::string Median;
  std::string Minimum;
  std::string Maximum;
  std::string ArithmeticMean;
  std::string GeometricMean;
  std::string StandardDeviation;
  bool HasResults = false;
  std::string Choice;
  template <typename Self>
  static auto Fields(Self& r) {
    return std::tie(r.VariableName, r.Median, r.Minimum, r.Maximum, r.ArithmeticMean, r.GeometricMean,
                    r.StandardDeviation, r.HasResults, r.Choice);
  }
  bool operator==(const MonteCarloStatistics& o) const { return Fields(*this) == Fields(o); }
};

// Rows 0..RowHigh() by chemical slots 0..SlotHigh(); an index outside throws RuntimeError(9).
//
// A file may bring tens of thousands of rows for each of many chemicals, while a window edits the
// few rows of one chemical. Cells are therefore kept packed (an empty cell costs an index, a filled
// one its texts and a few bytes), and unpacked only where a reference is asked for: the non-const
// operator() keeps that cell unpacked from then on, its reference valid until the table is sized
// or assigned again. Get and Set read and write a cell without keeping it unpacked; readers,
// writers and copies over whole tables use them. Copies are packed whole.
template <typename T>
class MonteCarloRowTable {
 public:
  MonteCarloRowTable() = default;
  MonteCarloRowTable(const MonteCarloRowTable& o) : rows_(o.rows_), slots_(o.slots_), at_(o.at_), packed_(o.packed_) {
    for (const auto& [cell, value] : o.open_) Pack(cell, value);
  }
  MonteCarloRowTable& operator=(const MonteCarloRowTable& o) {
    if (this != &o) *this = MonteCarloRowTable(o);
    return *this;
  }
  MonteCarloRowTable(MonteCarloRowTable&&) noexcept = default;
  MonteCarloRowTable& operator=(MonteCarloRowTable&&) noexcept = default;

  // New bounds, every element empty (a high bound below 0 gives none).
  void ReDim(int rowHigh, int slotHigh) {
    const int rowCount = rowHigh < 0 ? 0 : rowHigh + 1;
    const int slotCount = slotHigh < 0 ? 0 : slotHigh + 1;
    std::vector<std::uint32_t> at(static_cast<size_t>(rowCount) * static_cast<size_t>(slotCount), 0);
    rows_ = rowCount;
    slots_ = slotCount;
    at_ = std::move(at);
    packed_.assign(1, std::string());
    open_.clear();
  }
  // New bounds; while the row bound stays, every element both bounds hold keeps its value (another
  // chemical count keeps the common slots), else every element is empty.
  void ReDimKeepingRows(int rowHigh, int slotHigh) {
    MonteCarloRowTable sized;
    sized.ReDim(rowHigh, slotHigh);
    if (RowHigh() == sized.RowHigh())
      for (int r = 0; r <= sized.RowHigh(); ++r)
        for (int s = 0; s <= sized.SlotHigh() && s <= SlotHigh(); ++s) sized.Set(r, s, Get(r, s));
    *this = std::move(sized);
  }
  int RowHigh() const { return rows_ - 1; }
  int SlotHigh() const { return slots_ - 1; }
  bool Has(int row, int slot) const { return row >= 0 && row < rows_ && slot >= 0 && slot < slots_; }

  // The element, kept unpacked for the reference.
  T& operator()(int row, int slot) {
    const size_t cell = At(row, slot);
    auto found = open_.find(cell);
    if (found != open_.end()) return found->second;
    T& value = open_.emplace(cell, Unpack(cell)).first->second;
    if (at_[cell] != 0) std::string().swap(packed_[at_[cell]]);
    return value;
  }
  T operator()(int row, int slot) const { return Get(row, slot); }
  T Get(int row, int slot) const {
    const size_t cell = At(row, slot);
    const auto found = open_.find(cell);
    return found != open_.end() ? found->second : Unpack(cell);
  }
  void Set(int row, int slot, const T& value) {
    const size_t cell = At(row, slot);
    if (auto found = open_.find(cell); found != open_.end()) found->second = value;
    else Pack(cell, value);
  }

  bool operator==(const MonteCarloRowTable& o) const {
    if (rows_ != o.rows_ || slots_ != o.slots_) return false;
    for (int r = 0; r < rows_; ++r)
      for (int s = 0; s < slots_; ++s)
        if (!(Get(r, s) == o.Get(r, s))) return false;
    return true;
  }

 private:
  size_t At(int row, int slot) const {
    if (!Has(row, slot)) throw RuntimeError(ErrSubscript);
    return static_cast<size_t>(row) * static_cast<size_t>(slots_) + static_cast<size_t>(slot);
  }
  template <typename Row, typename F>
  static void EachField(Row& row, F&& f) {
    std::apply([&f](auto&... field) { (f(field), ...); }, T::Fields(row));
  }
  // A cell's texts, each after its length in 7-bit groups, and its flags as '0' or '1'; an empty
  // element packs to nothing.
  void Pack(size_t cell, const T& value) {
    std::string bytes;
    if (!(value == T{}))
      EachField(value, [&bytes](const auto& field) {
        if constexpr (std::is_same_v<std::decay_t<decltype(field)>, bool>) {
          bytes += field ? '1' : '0';
        } else {
          for (size_t n = field.size(); ; n >>= 7) {
            bytes += static_cast<char>((n & 0x7f) | (n >= 0x80 ? 0x80 : 0));
            if (n < 0x80) break;
          }
          bytes += field;
        }
      });
    if (at_[cell] == 0) {
      if (bytes.empty()) return;
      if (packed_.empty()) packed_.emplace_back();
      at_[cell] = static_cast<std::uint32_t>(packed_.size());
      packed_.push_back(std::move(bytes));
    } else {
      packed_[at_[cell]] = std::move(bytes);
    }
  }
  T Unpack(size_t cell) const {
    T value;
    if (at_[cell] == 0) return value;
    const std::string& bytes = packed_[at_[cell]];
    if (bytes.empty()) return value;
    size_t i = 0;
    EachField(value, [&bytes, &i](auto& field) {
      if constexpr (std::is_same_v<std::decay_t<decltype(field)>, bool>) {
        field = bytes[i++] == '1';
      } else {
        size_t n = 0;
        for (int shift = 0; ; shift += 7) {
          const unsigned char b = static_cast<unsigned char>(bytes[i++]);
          n |= static_cast<size_t>(b & 0x7f) << shift;
          if (!(b & 0x80)) break;
        }
        field.assign(bytes, i, n);
        i += n;
      }
    });
    return value;
  }

  int rows_ = 0;
  int slots_ = 0;
  std::vector<std::uint32_t> at_;         // per cell: its packed text, or 0 for an empty element
  std::vector<std::string> packed_{1};    // [0] unused
  std::unordered_map<size_t, T> open_;    // cells handed out by reference: these hold the value
};

// Draws (variable 0..VariableHigh(), term 0..TermHigh(), slot 0..SlotHigh()), all zero after ReDim.
class MonteCarloSampleArray {
 public:
  void ReDim(int variableHigh, int termHigh, int slotHigh) {
    variables_ = variableHigh < 0 ? 0 : variableHigh + 1;
    terms_ = termHigh < 0 ? 0 : termHigh + 1;
    slots_ = slotHigh < 0 ? 0 : slotHigh + 1;
    values_.assign(static_cast<size_t>(variables_) * static_cast<size_t>(terms_) * static_cast<size_t>(slots_), 0.0);
  }
  // New bounds; while the variable and term bounds stay, every draw the bounds hold keeps its value
  // (another chemical count keeps the common slots), else every draw is zero.
  void ReDimKeepingDraws(int variableHigh, int termHigh, int slotHigh) {
    MonteCarloSampleArray sized;
    sized.ReDim(variableHigh, termHigh, slotHigh);
    if (VariableHigh() == sized.VariableHigh() && TermHigh() == sized.TermHigh())
      for (int v = 0; v <= sized.VariableHigh(); ++v)
        for (int t = 0; t <= sized.TermHigh(); ++t)
          for (int s = 0; s <= sized.SlotHigh() && s <= SlotHigh(); ++s) sized(v, t, s) = (*this)(v, t, s);
    *this = std::move(sized);
  }
  // New bounds for a Generate of one slot: its draws start at zero (earlier draws are not kept),
  // every other slot keeps each draw the new bounds hold, whatever the bounds were.
  void ReDimForSlot(int variableHigh, int termHigh, int slotHigh, int slot) {
    MonteCarloSampleArray sized;
    sized.ReDim(variableHigh, termHigh, slotHigh);
    for (int v = 0; v <= sized.VariableHigh() && v <= VariableHigh(); ++v)
      for (int t = 0; t <= sized.TermHigh() && t <= TermHigh(); ++t)
        for (int s = 0; s <= sized.SlotHigh() && s <= SlotHigh(); ++s)
          if (s != slot) sized(v, t, s) = (*this)(v, t, s);
    *this = std::move(sized);
  }
  int VariableHigh() const { return variables_ - 1; }
  int TermHigh() const { return terms_ - 1; }
  int SlotHigh() const { return slots_ - 1; }
  double& operator()(int variable, int term, int slot) { return values_[At(variable, term, slot)]; }
  double operator()(int variable, int term, int slot) const { return values_[At(variable, term, slot)]; }
  bool Has(int variable, int term, int slot) const {
    return variable >= 0 && variable < variables_ && term >= 0 && term < terms_ && slot >= 0 && slot < slots_;
  }

 private:
  size_t At(int variable, int term, int slot) const {
    if (!Has(variable, term, slot)) throw RuntimeError(ErrSubscript);
    return (static_cast<size_t>(variable) * static_cast<size_t>(terms_) + static_cast<size_t>(term)) *
               static_cast<size_t>(slots_) +
           static_cast<size_t>(slot);
  }
  int variables_ = 0;
  int terms_ = 0;
  int slots_ = 0;
  std::vector<double> values_;
};

// A model's saved copy of the working set (chemical slots as the program uses them). The counts
// count in 16 bits on file: each reader checks them there before it sizes anything by them.
struct MonteCarloStore {
  std::array<std::int32_t, 2> Counts{};  // (0) input rows, (1) result rows
  std::int32_t Iterations = 0;           // number of draws + 1
  MonteCarloRowTable<MonteCarloInput> InputRows;            // rows 0..Counts[0]
  MonteCarloRowTable<MonteCarloStatistics> StatisticsRows;  // rows 0..Counts[0] or Counts[1]
  MonteCarloSampleArray Samples;  // variables 0..Counts[1], terms 0..Iterations-1
  bool HasInputRows = false;      // the row tables were sized at least once
};

// The program-wide working set. Row i of the window is row (i, slot) of both row tables; row 0 and
// term 0 stay empty. The counts are kept equal by the window.
struct MonteCarloWorkingSet {
  std::array<std::int32_t, 2> MonteCarloCounts{};  // (0) input rows, (1) result rows
  MonteCarloRowTable<MonteCarloInput> MonteCarloInputRows;
  MonteCarloRowTable<MonteCarloStatistics> MonteCarloStatisticsRows;
  MonteCarloSampleArray MonteCarloSamples;
  std::int32_t MonteCarloIterations = 0;  // terms + 1 after a generation
  int MonteCarloChemicalSlot = 0;         // the window makes 0 into 1
  int LastChemicalSlot = 1;               // S: 1, or the air program's number of chemicals
  bool MonteCarloDataLoaded = false;      // the rows already hold this model's set
  bool MonteCarloGenerated = false;
  std::int32_t PresetTermCount = 0;       // > 0: the program imposes PresetTermCount - 1 terms
  std::string MonteCarloModeText;         // "monte carlo" or "regular" of the calling window
};

// The program's working set.
MonteCarloWorkingSet& MonteCarlo();

// What the Monte Carlo window asks of the program it runs in. The groundwater and surface-water
// programs answer CheckMonteCarloModel true; the air program checks its landfill age and tells why
// it refuses through tell.
class MonteCarloProgram {
 public:
  virtual ~MonteCarloProgram() = default;
  virtual bool CheckMonteCarloModel(const Ask& /*tell*/) { return true; }
  // The program's plot-file path in folder ("phrea.plt", "air.plt", "surface.plt").
  virtual std::string PlotFilePath(const std::string& folder) = 0;
  // DataState (groundwater) or CurrentModelState (air, surface-water); the window sets 1.
  virtual void SetDataState(int state) = 0;
};

// The program in use. Until one is installed PlotFilePath throws RuntimeError(52) and SetDataState
// does nothing. The caller keeps ownership; nullptr restores the default.
MonteCarloProgram& MonteCarloProgramInterface();
void SetMonteCarloProgram(MonteCarloProgram* program);

// What a program's Monte Carlo support gives the window before it is shown: the window caption,
// the header line, and the drawable inputs with their current values (the default means).
// ShowMonteCarloWindow adds "--REMOVE--" to both lists.
struct MonteCarloWindowSetup {
  std::string Caption = "Monte Carlo Simulation";
  std::string Header = "Chemical Name";
  std::vector<std::string> Variables;
  std::vector<std::string> Means;
};

inline constexpr const char* kRemoveItem = "--REMOVE--";

// The sampler's code of a distribution name (case and outer blanks ignored); 0 for none.
int DistributionCode(const std::string& name);

// Statistics of simulationOutput[1..n] (32-bit arithmetic; the powers of the geometric mean in
// 64 bits). The median is the true median. Throws RuntimeError(5) for a negative draw under a
// fractional power, 6 when n < 2 (the variance divides by n - 1) or a result overflows.
void ComputeStatistics(std::int32_t numberOfElements, const float* simulationOutput, float& maximum,
                       float& minimum, float& median, float& arithematicMean, float& geometricMean,
                       float& variance, float& standardDeviation);

// A statistic as the result rows keep it: rounded to the digits FormatByMagnitude shows, in Str form.
std::string StatisticText(double value);

// The number of terms shared by the input rows: the first non-empty NumberOfTerms, or "".
std::string SharedNumberOfTerms(const MonteCarloWorkingSet& set);

// Rows i with results: Selected input row and HasResults result row, at the current slot.
std::vector<int> RowsWithResults(const MonteCarloWorkingSet& set);

// The "Monte Carlo" / "Type: Generated" results file of the rows with results.
void WriteMonteCarloFile(TextFileWriter& file, const MonteCarloWorkingSet& set);

}  // namespace frame
