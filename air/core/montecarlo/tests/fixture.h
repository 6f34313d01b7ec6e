// Fresh air, model and Monte Carlo state with the support installed, and a model window stand-in.
#pragma once

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "air/core/boxgas/box.h"
#include "air/core/boxgas/landgem.h"
#include "air/core/boxgas/volatil.h"
#include "air/core/gaussian/gaussian.h"
#include "air/core/indoor/indoor.h"
#include "air/core/montecarlo/montecarlo.h"
#include "air/core/soil/jury.h"
#include "air/core/soil/soil.h"
#include "air/core/tests/air_test.h"
#include "base/basic.h"

namespace air::mctest {

// Panel captions by (group, index); boxes written by the put-back.
class FakeWindow : public MonteCarloAirWindow {
 public:
  std::map<std::pair<std::string, int>, std::string> captions;
  std::map<std::pair<std::string, int>, std::string> boxes;
  std::vector<std::string> refreshed;
  bool useSame = false;
  int yearBoxes = -1;  // -1 untouched, 0 disabled, 1 enabled

  std::string PanelCaption(const std::string& group, int k) const override {
    auto it = captions.find({group, k});
    return it == captions.end() ? std::string() : it->second;
  }
  void SetBoxText(const std::string& group, int k, const std::string& text) override { boxes[{group, k}] = text; }
  bool UseSameModelParameters() const override { return useSame; }
  void RefreshGrid(const std::string& grid) override { refreshed.push_back(grid); }
  void SetYearBoxesEnabled(bool enabled) override { yearBoxes = enabled ? 1 : 0; }
  std::string Box(const std::string& group, int k) const {
    auto it = boxes.find({group, k});
    return it == boxes.end() ? "<untouched>" : it->second;
  }
};

class MonteCarloTest : public air::testing::AirTest {
 protected:
  void SetUp() override {
    AirTest::SetUp();
    ResetModels();
    InstallAirMonteCarloSupport();
  }
  void TearDown() override {
    ResetModels();
    AirTest::TearDown();
  }
  static void ResetModels() {
    boxgas::Box() = boxgas::BoxModelData{};
    boxgas::LandGem() = boxgas::LandGemModelData{};
    boxgas::Volatil() = boxgas::VolatilModelData{};
    gaussian::Gaussian() = gaussian::GaussianModelData{};
    indoor::Indoor() = indoor::IndoorModelData{};
    soil::Farmers() = soil::FarmersData{};
    soil::Thibodeaux() = soil::ThibodeauxData{};
    soil::Cowherd() = soil::CowherdData{};
    soil::Jury() = soil::JuryData{};
    SetSoilEmissionWindowState({});
    SetLandfillTimeSinceClosureSource({});
    UnloadMonteCarloWindow();
  }
  // n chemicals "Chem1".. with a record each in every model.
  static void Chemicals(int n) {
    std::vector<ChemicalProperties> list;
    for (int c = 1; c <= n; ++c) list.push_back(air::testing::Chemical("Chem" + std::to_string(c)));
    air::testing::Select(list);
    const size_t size = static_cast<size_t>(n) + 1;
    boxgas::Box().BoxRecords.resize(size);
    boxgas::Volatil().VolatilRecords.resize(size);
    gaussian::Gaussian().GaussianRecords.resize(size);
    indoor::IndoorRecords().resize(size);
    soil::Farmers().Records.resize(size);
    soil::Thibodeaux().Records.resize(size);
    soil::Cowherd().Records.resize(size);
    soil::Jury().Records.resize(size);
  }
  static MonteCarloStore& StoreOf(Model m) { return Air().Stores[Index(m)]; }
  // A store of `rows` rows named names[c-1][r-1] for each chemical, `terms` draws (value 100c+10r+t).
  static void FillStore(Model m, const std::vector<std::vector<std::string>>& names, int terms) {
    MonteCarloStore& s = StoreOf(m);
    const int rows = static_cast<int>(names.front().size());
    const int chemicals = static_cast<int>(names.size());
    s.Counts = {rows, rows};
    s.Iterations = terms + 1;
    s.InputRows.ReDim(rows, chemicals);
    s.StatisticsRows.ReDim(rows, chemicals);
    s.Samples.ReDim(rows, terms, chemicals);
    for (int c = 1; c <= chemicals; ++c)
      for (int r = 1; r <= rows; ++r) {
        const std::string& name = names[static_cast<size_t>(c - 1)][static_cast<size_t>(r - 1)];
        s.InputRows(r, c) = {name, std::to_string(c * 10 + r), "1", "9", "1", std::to_string(terms), "Normal", !name.empty()};
        s.StatisticsRows(r, c).VariableName = name;
        s.StatisticsRows(r, c).HasResults = !name.empty();
        s.StatisticsRows(r, c).Choice = "Median";
        for (int t = 1; t <= terms; ++t) s.Samples(r, t, c) = 100 * c + 10 * r + t;
      }
  }
  // Row r of chemical c of a store gets results with the given choice and statistics.
  static void Result(Model m, int r, int c, const std::string& name, const std::string& choice,
                     const std::string& mean = "2.5") {
    MonteCarloStore& s = StoreOf(m);
    s.InputRows(r, c).VariableName = name;
    s.InputRows(r, c).Mean = mean;
    frame::MonteCarloStatistics& st = s.StatisticsRows(r, c);
    st = {name, "5.123456", "1.5", "9.5", "4.25", "3.75", "0.5", true, choice};
  }
  // Sizes a store for put-back tests: rows x chemicals, no draws; the working set the same.
  static void EmptyStore(Model m, int rows, int chemicals) {
    MonteCarloStore& s = StoreOf(m);
    s.Counts = {rows, rows};
    s.Iterations = 0;
    s.InputRows.ReDim(rows, chemicals);
    s.StatisticsRows.ReDim(rows, chemicals);
    s.Samples.ReDim(rows, -1, chemicals);
  }
  // The put-back after a window that changed nothing: the store into the working set first.
  static void PutBack(const std::string& key, int chemical, MonteCarloAirWindow& window) {
    LoadMonteCarloStore(key);
    ApplyMonteCarloStatistics(key, chemical, window);
  }
};

}  // namespace air::mctest
