// Fixture of the multi-chemical saturated-zone window tests: a fresh program state, scripted
// message boxes, and the window loaded on a new decay-chain model of the given kind.
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <memory>
#include <string>
#include <vector>

#include "frame/state.h"
#include "phrea/core/drivers/driver_state.h"
#include "phrea/core/drivers/sections.h"
#include "phrea/core/modeldata.h"
#include "phrea/ui/MCInputForm.h"
#include "platform/testing/scripted.h"

namespace phrea::ui::testing {

struct ChainRow {
  std::string name, rate, yield, time, concentration;
};

class MCInputFormTest : public ::testing::Test {
 public:
  void SetUp() override {
    ASSERT_TRUE(temp_.isValid());
    State() = ProgramState{};
    Drivers() = DriverState{};
    State().GaussLegendrePath = ORVANE_SUITE_DIR "/phrea/glq.pts";
    RegisterDriverSections();
    frame::FrameState& app = frame::App();
    app.TemporaryDataPath = temp_.path().toStdString();
    app.GroundWaterDataPath = temp_.path().toStdString();
    app.StopRequested = false;
  }
  void TearDown() override { window_.reset(); }

  std::string Temp(const std::string& name) const {
    return QDir(temp_.path()).filePath(QString::fromStdString(name)).toStdString();
  }

  // A new chain model as the new-model dialog leaves it, shown in a fresh window.
  MCInputForm& Open(const std::string& model, const std::string& aquifer, const std::string& source) {
    ProgramState& s = State();
    s.ModelData.ModelName = model;
    s.ModelData.AquiferKind = aquifer;
    s.ModelData.SourceKind = source;
    s.IsMultiChemical = true;
    s.NewModelAccepted = true;
    s.ModelLoaded = true;
    window_.reset();
    window_ = std::make_unique<MCInputForm>();
    return *window_;
  }
  MCInputForm& W() { return *window_; }

  void Set(int d, int index, const std::string& text) { W().Text(d, index)->setText(QString::fromStdString(text)); }
  std::string Get(int d, int index) { return W().Text(d, index)->text().toStdString(); }

  // The chain typed into the count box and both grids.
  void SetChain(int d, const std::vector<ChainRow>& rows) {
    const int countBox = d == 1 ? 11 : d == 2 ? 19 : 23;
    Set(d, countBox, std::to_string(rows.size()));
    W().CommitChemicalCount(d);
    for (size_t k = 0; k < rows.size(); ++k) {
      const int i = static_cast<int>(k) + 1;
      ChemicalTDBData().Set(i, 2, rows[k].name);
      ChemicalTDBData().Set(i, 3, rows[k].rate);
      ChemicalTDBData().Set(i, 4, rows[k].yield);
      MCSourceTDBData().Set(i, 2, rows[k].time);
      MCSourceTDBData().Set(i, 3, rows[k].concentration);
    }
  }

  const std::vector<ChainRow> kTwoChemicals = {{"TCE", "0.02", "1", "0", "10"}, {"DCE", "0.005", "0.8", "0", "2"}};

  // Valid inputs of each dimension (chain of two).
  void FillOneDim(const std::string& x = "0:100:10:40", const std::string& t = "0:50:10") {
    Set(1, 3, x);
    Set(1, 4, t);
    Set(1, 0, "0.3");
    Set(1, 1, "2.5");
    Set(1, 8, "0.3");
    Set(1, 10, "1");
    SetChain(1, kTwoChemicals);
  }
  void FillTwoDim() {
    Set(2, 0, "0:100:50:50");
    Set(2, 1, "-20:20:20:0");
    Set(2, 3, "0:100:50");
    Set(2, 11, "0");
    Set(2, 2, "5");
    Set(2, 4, "0.1");
    Set(2, 5, "1");
    Set(2, 8, "0.1");
    Set(2, 9, "0.3");
    Set(2, 15, "0");
    Set(2, 16, "10");
    Set(2, 18, "1");
    SetChain(2, kTwoChemicals);
  }
  void FillThreeDim() {
    Set(3, 0, "0:100:50:50");
    Set(3, 1, "-10:10:10:0");
    Set(3, 2, "0:10:5:0");
    Set(3, 3, "0:100:50");
    Set(3, 4, "10");
    Set(3, 5, "0");
    Set(3, 6, "0");
    Set(3, 7, "5");
    Set(3, 8, "0.1");
    Set(3, 10, "1");
    Set(3, 11, "0.1");
    Set(3, 12, "0.01");
    Set(3, 14, "0.3");
    Set(3, 19, "0");
    Set(3, 20, "10");
    Set(3, 22, "1");
    SetChain(3, kTwoChemicals);
  }

  platform::testing::ScriptedMessages messages_;
  QTemporaryDir temp_;
  std::unique_ptr<MCInputForm> window_;
};

}  // namespace phrea::ui::testing
