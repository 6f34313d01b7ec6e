#include "air/core/boxgas/results.h"

#include <filesystem>
#include <unistd.h>

#include "air/core/boxgas/tests/box_fixture.h"
#include "graphs/core/plot_dump.h"
#include "base/basic.h"
#include "base/textfile.h"

namespace air::boxgas {
namespace {

namespace fs = std::filesystem;

class BoxResultsTest : public testing::BoxTest {
 protected:
  void SetUp() override {
    BoxTest::SetUp();
    folder = fs::temp_directory_path() / ("air_boxgas_" + std::to_string(::getpid()));
    fs::create_directories(folder);
    frame::App().TemporaryDataPath = folder.string();
    Chemicals(1, 4, 1, 1);
    BoxRecord& r = BoxRecordOf(1);
    r.WindSpeed = Marker("2", 1);
    for (int j = 1; j <= 3; ++j) Box().BoxTermConcentrations(j, 1) = 0.01 * j;
  }
  void TearDown() override {
    fs::remove_all(folder);
    BoxTest::TearDown();
  }
  static std::vector<std::string> Lines(const std::string& path) { return frame::TextFileReader(path).Lines(); }
  fs::path folder;
};

TEST_F(BoxResultsTest, PlotFileReadsBackInTheGraphingProgram) {
  const std::string path = SaveBoxPlotFile(1);
  EXPECT_EQ(path, (folder / "air.plt").string());
  const std::vector<std::string> lines = Lines(path);
  ASSERT_EQ(lines.size(), 14u);
  EXPECT_EQ(lines[2], "Number of Terms:  3");
  EXPECT_EQ(lines[5], "Mean Annual Wind Speed: " + BoxRecordOf(1).WindSpeed + " m/s");
  EXPECT_EQ(lines[8], "Concentration Unit: mg/m\u00b3");
  EXPECT_NE(frame::ReadFileBytes(path).find("mg/m\xb3\r\n"), std::string::npos);  // one byte
  EXPECT_EQ(lines[9], "Data File Name: Input Data Not Saved");

  charvo1::Charvo1State state;
  state.Plot.PlotFileArgument = path;
  charvo1::RecordingHost host;
  charvo1::ReadPlotFile(state, host);
  EXPECT_EQ(state.MonteCarlo.MonteCarloTermCount, 3);
  EXPECT_NEAR(state.MonteCarlo.MonteCarloValues(1, 3), 0.03, 1e-12);
  for (const std::string& e : host.Events) EXPECT_EQ(e.find("ReportError"), std::string::npos) << e;
}

TEST_F(BoxResultsTest, EmissionLinesFollowFileAndModel) {
  BoxRecord& r = BoxRecordOf(1);
  r.Source.EmissionFile = "site.far";
  Air().CurrentEmissionModel = "Box Model";
  Air().ModelFileName[Index(Model::Box)] = " /d/run.box ";
  std::vector<std::string> lines = Lines(SaveBoxPlotFile(1));
  EXPECT_EQ(lines[9], "Emissions File Name: site.far");
  EXPECT_EQ(lines[10], "Data File Name: /d/run.box");

  Air().CurrentEmissionModel = "T_Wang";
  lines = Lines(SaveBoxPlotFile(1));
  EXPECT_EQ(lines[10], "Thibodeaux - Hwang Emission Model");

  r.Source.UseEmissionModel = -1;
  lines = Lines(SaveBoxViewFile(1, "site.far"));
  EXPECT_EQ(lines[3], "Box Model Concentrations");
  EXPECT_EQ(lines[9], "Emissions Model: Thibodeaux - Hwang Emission Model");
  EXPECT_EQ(lines[11], "Concentration Values  (mg/m\u00b3) :");
  EXPECT_EQ(lines[12], " .01 ");

  r.Source.UseEmissionModel = 0;
  lines = Lines(SaveBoxViewFile(1, ""));
  EXPECT_EQ(lines[8], "Emission Rate: 1000 kg/yr");
  EXPECT_EQ(lines.size(), 14u);
}

}  // namespace
}  // namespace air::boxgas
