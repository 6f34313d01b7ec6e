// Fixture of the saturated-zone window tests: a fresh program state, scripted message boxes and the
// window loaded on a new model of the given kind.
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <memory>
#include <string>

#include "frame/state.h"
#include "phrea/core/drivers/driver_state.h"
#include "phrea/core/drivers/sections.h"
#include "phrea/core/modeldata.h"
#include "phrea/ui/inputForm.h"
#include "platform/formbuilder.h"
#include "platform/testing/scripted.h"

namespace phrea::ui::testing {

class InputFormTest : public ::testing::Test {
 public:
  void SetUp() override {
    ASSERT_TRUE(temp_.isValid());
    State() = ProgramState{};
    Drivers() = DriverState{};
    State().GaussLegendrePath = ORVANE_SUITE_DIR "/phrea/glq.pts";
    RegisterDriverSections();
    frame::FrameState& app = frame::App();
    app.TemporaryDataPath = Temp("");
    app.GroundWaterDataPath = Temp("");
    app.StopRequested = false;
    SetMonteCarloSampleLookup({});
  }
  void TearDown() override {
    window_.reset();
    SetMonteCarloSampleLookup({});
  }

  std::string Temp(const std::string& name) const { return QDir(temp_.path()).filePath(QString::fromStdString(name)).toStdString(); }

  // A new model as the new-model dialog leaves it, shown in a fresh window.
  inputForm& Open(const std::string& model, const std::string& aquifer, const std::string& source) {
    ProgramState& s = State();
    s.ModelData.ModelName = model;
    s.ModelData.AquiferKind = aquifer;
    s.ModelData.SourceKind = source;
    s.ModelLoaded = true;
    return Reload();
  }
  inputForm& Reload() {
    window_.reset();
    window_ = std::make_unique<inputForm>();
    return *window_;
  }
  inputForm& W() { return *window_; }

  void Set(int d, int index, const std::string& text) { W().Text(d, index)->setText(QString::fromStdString(text)); }
  std::string Get(int d, int index) { return W().Text(d, index)->text().toStdString(); }
  std::string Caption(int d, int index) { return W().Panel(d, index)->title().toStdString(); }
  std::string UnitsOf(int d, int index) {
    QLabel* units = W().Units(d, index);
    return units ? units->text().toStdString() : std::string("-");
  }
  bool Visible(int d, int index) { return Shown(d, index); }
  bool Shown(int d, int index) {
    QWidget* panel = W().Panel(d, index);
    return panel->isVisibleTo(panel->parentWidget());
  }
  // Inflow row i (from 1) of the window's grid store.
  void SetRow(int row, const std::string& time, const std::string& concentration) {
    SourceTDBData().Set(row, 1, time);
    SourceTDBData().Set(row, 2, concentration);
  }

  // Valid inputs of each dimension.
  void FillOneDim(const std::string& x = "0:100:10", const std::string& t = "0:50:10") {
    Set(1, 3, x);
    Set(1, 4, t);
    Set(1, 5, "1");
    Set(1, 0, "0.3");
    Set(1, 1, "2.5");
    Set(1, 2, "1E+20");
    Set(1, 8, "0.3");
    Set(1, 10, "1");
    SetRow(1, "0", "1");
  }
  void FillTwoDim() {
    Set(2, 0, "0:100:50:50");
    Set(2, 1, "-20:20:20:0");
    Set(2, 3, "0:100:50");
    Set(2, 10, "0");
    Set(2, 11, "0");
    Set(2, 2, "5");
    Set(2, 7, "1");
    Set(2, 4, "0.1");
    Set(2, 5, "1");
    Set(2, 8, "0.1");
    Set(2, 6, "1000");
    Set(2, 9, "0.3");
    Set(2, 15, "0");
    Set(2, 16, "10");
    Set(2, 18, "1");
    SetRow(1, "0", "1");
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
    Set(3, 9, "1");
    Set(3, 10, "1");
    Set(3, 11, "0.1");
    Set(3, 12, "0.01");
    Set(3, 13, "1000");
    Set(3, 14, "0.3");
    Set(3, 19, "0");
    Set(3, 20, "10");
    Set(3, 22, "1");
    SetRow(1, "0", "1");
  }

  platform::testing::ScriptedMessages messages_;
  QTemporaryDir temp_;
  std::unique_ptr<inputForm> window_;
};

}  // namespace phrea::ui::testing
