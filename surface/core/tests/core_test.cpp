// The surface core: range texts, Monte Carlo values and put-back, record fills against lakriv,
// the data file round trip and a failed read.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>

#include "base/basic.h"
#include "base/runtime_error.h"
#include "base/testing/thrown.h"
#include "base/textfile.h"
#include "base/text_utilities.h"
#include "kernels/lakriv/lakriv.h"
#include "platform/library.h"
#include "platform/testing/scripted.h"
#include "surface/core/datafile.h"
#include "surface/core/input_checks.h"
#include "surface/core/montecarlo.h"
#include "surface/core/nearfield.h"
#include "surface/core/ranges.h"

namespace surface {
namespace {

namespace fs = std::filesystem;

class SurfaceCore : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::SetLibraryFolder(ORVANE_SUITE_DIR "/lib");
    dir_ = fs::temp_directory_path() / ("surface_core_" + std::to_string(::getpid()));
    fs::create_directories(dir_);
    for (NearModel m : {NearModel::Surface, NearModel::Submerged, NearModel::Multiport}) {
      ResetNearFieldModel(NearModelKey(m));
      NearField(m).Results.clear();
      NearField(m).SolutionCode = 0;
    }
    frame::MonteCarlo() = frame::MonteCarloWorkingSet{};
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string Path(const std::string& name) const { return (dir_ / name).string(); }
  fs::path dir_;
  platform::testing::ScriptedMessages messages_;
};

// A working set of two variables and three terms, with the samples 10*v + t.
void FillWorkingSet(int variables, int terms) {
  frame::MonteCarloWorkingSet& set = frame::MonteCarlo();
  set.MonteCarloCounts = {variables, variables};
  set.MonteCarloIterations = terms + 1;
  set.MonteCarloInputRows.ReDim(variables, 1);
  set.MonteCarloStatisticsRows.ReDim(variables, 1);
  set.MonteCarloSamples.ReDim(variables, terms, 1);
  for (int v = 1; v <= variables; ++v) {
    set.MonteCarloInputRows(v, 1) = {"Var " + std::to_string(v), "2.5", "1", "4", "", std::to_string(terms), "Uniform", true};
    set.MonteCarloStatisticsRows(v, 1) = {"Var " + std::to_string(v), "2.4", "1.1", "3.9", "2.5", "2.3", ".8", true, "Variants"};
    for (int t = 1; t <= terms; ++t) set.MonteCarloSamples(v, t, 1) = 10.0 * v + t + 0.125;
  }
}

TEST(SurfaceRanges, ParseRangeExamples) {
  struct Case {
    const char* text;
    int points;
    double minimum, maximum, interval, constant;
  } cases[] = {
      {"5", 1, 5, 5, 0, 5},        {"0:10:1", 11, 0, 10, 1, 10}, {"0:10:1:3", 11, 0, 10, 1, 3},
      {"0:10:3", 4, 0, 10, 3, 10}, {"0:10:4", 4, 0, 10, 4, 10},  {"0:14:4", 4, 0, 14, 4, 14},
      {"0:10:0", 1, 0, 10, 0, 10}, {"10:0:1", -9, 10, 0, 1, 0},
  };
  for (const Case& c : cases) {
    double mn, mx, iv, cs;
    EXPECT_EQ(ParseRange(c.text, mn, mx, iv, cs), c.points) << c.text;
    EXPECT_EQ(mn, c.minimum) << c.text;
    EXPECT_EQ(mx, c.maximum) << c.text;
    EXPECT_EQ(iv, c.interval) << c.text;
    EXPECT_EQ(cs, c.constant) << c.text;
  }
  double mn, mx, iv, cs;
  EXPECT_THROW(ParseRange("0:10", mn, mx, iv, cs), frame::RuntimeError);
  EXPECT_EQ(PlotFilePath("/tmp/x"), "/tmp/x/surface.plt");
}

TEST_F(SurfaceCore, MonteCarloValuesAndMarkers) {
  FillWorkingSet(3, 7);
  const std::string marker = MonteCarloMarker("2.5", 3);
  EXPECT_EQ(marker, "Monte Carlo            |2.5: 3");
  EXPECT_EQ(GetMCValue(marker, frame::MonteCarlo().MonteCarloSamples, 7), 37.125);
  // The variable number written without its blank reads the same.
  EXPECT_EQ(GetMCValue("Monte Carlo            |2.5:3", frame::MonteCarlo().MonteCarloSamples, 7), 37.125);
  EXPECT_EQ(GetMCValue("12.5", frame::MonteCarlo().MonteCarloSamples, 7), 12.5);
  EXPECT_EQ(GetMCValue("", frame::MonteCarlo().MonteCarloSamples, 7), 0);
  EXPECT_EQ(GetMCValue("0:10:1:5", frame::MonteCarlo().MonteCarloSamples, 7), 0);
  EXPECT_EQ(GetMCValue("monte carlo |2: 1", frame::MonteCarlo().MonteCarloSamples, 7), 0);
}

// The working set is kept for a window only when it holds that window's variables: another case
// with as many variables rebuilds it.
TEST_F(SurfaceCore, WorkingSetKeptOnlyForTheSameVariables) {
  auto fill = [] {
    FillWorkingSet(2, 3);  // variables "Var 1", "Var 2", and the count with "--REMOVE--"
    frame::MonteCarlo().MonteCarloCounts = {3, 3};
  };
  fill();
  MatchWorkingSet({"Var 1", "Var 2"});
  EXPECT_TRUE(frame::MonteCarlo().MonteCarloDataLoaded);
  EXPECT_EQ(frame::MonteCarlo().MonteCarloCounts[0], 3);
  fill();
  MatchWorkingSet({"Crossflow Velocity (Ua)", "Var 2"});
  EXPECT_FALSE(frame::MonteCarlo().MonteCarloDataLoaded);
  fill();
  MatchWorkingSet({"Var 1", "Var 2", "Var 3"});
  EXPECT_FALSE(frame::MonteCarlo().MonteCarloDataLoaded);
  EXPECT_EQ(frame::MonteCarlo().MonteCarloCounts[0], 4);
}

// Rows in a plain table for the put-back and the marker test.
struct Rows : InputRowAccess {
  std::vector<std::string> captions, texts;
  std::vector<bool> visible;
  std::string Caption(int k) const override { return captions[static_cast<size_t>(k)]; }
  std::string Text(int k) const override { return texts[static_cast<size_t>(k)]; }
  void SetText(int k, const std::string& t) override { texts[static_cast<size_t>(k)] = t; }
  bool Visible(int k) const override { return visible[static_cast<size_t>(k)]; }
};

TEST_F(SurfaceCore, ApplyStatisticsByChoice) {
  FillWorkingSet(4, 2);
  frame::MonteCarloWorkingSet& set = frame::MonteCarlo();
  set.MonteCarloStatisticsRows(1, 1).Choice = "Nothing";
  set.MonteCarloStatisticsRows(2, 1).Choice = "";
  set.MonteCarloStatisticsRows(3, 1).Choice = "Variants";
  set.MonteCarloStatisticsRows(4, 1).Choice = "Median";
  set.MonteCarloStatisticsRows(4, 1).HasResults = false;
  Rows rows;
  rows.captions = {" Var 1", " Var 2", " Var 3", " Var 4", " Var 3"};
  rows.texts = {"1", "2", "3", "4", "5"};
  rows.visible = {true, true, true, true, false};
  ApplyMonteCarloStatistics(rows, 4);
  EXPECT_EQ(rows.texts, (std::vector<std::string>{"2.5", "2", MonteCarloMarker("2.5", 3), "4", MonteCarloMarker("2.5", 3)}));
  // The hidden marked row does not count; the visible one does.
  EXPECT_TRUE(AnyMonteCarloInput(rows, 4));
  rows.texts[2] = "3";
  EXPECT_FALSE(AnyMonteCarloInput(rows, 4));
  rows.texts[0] = "monte carlo";
  EXPECT_FALSE(AnyMonteCarloInput(rows, 4));
}

TEST_F(SurfaceCore, ResetAndStoreCopies) {
  NearField(NearModel::Submerged).SolutionCode = 3.17f;
  NearField(NearModel::Surface).Inputs[sp::Co] = "1";
  NearField(NearModel::Surface).DataFilePath = "/x.spd";
  NearField(NearModel::Surface).ResultStale = true;
  NearField(NearModel::Submerged).ResultStale = true;
  FillWorkingSet(2, 3);
  copyMCtoNearField(kSubmergedPoint, true);
  EXPECT_EQ(NearFieldStore(NearModel::Submerged).Iterations, 4);
  ResetNearFieldModel(kSubmergedPoint);
  EXPECT_EQ(NearField(NearModel::Surface).Inputs[sp::Co], "");
  EXPECT_EQ(NearField(NearModel::Surface).DataFilePath, "");
  EXPECT_TRUE(NearField(NearModel::Surface).ResultStale);
  EXPECT_FALSE(NearField(NearModel::Submerged).ResultStale);
  EXPECT_EQ(NearField(NearModel::Submerged).SolutionCode, 3.17f);
  EXPECT_EQ(NearFieldStore(NearModel::Submerged).Counts[0], 0);
  // An empty store copied out gives one iteration and a single term 0.
  copyMCtoNearField(kSubmergedPoint, false);
  EXPECT_EQ(frame::MonteCarlo().MonteCarloIterations, 1);
  EXPECT_EQ(frame::MonteCarlo().MonteCarloSamples.TermHigh(), 0);
  // An unknown model is an internal error, thrown for the window to report.
  EXPECT_EQ(frame::testing::ThrownText([&] { copyMCtoNearField("Nothing", true); }),
      "There is an error due to Nothing.(Inside copyMCtoNearField)");
  EXPECT_TRUE(messages_.Boxes().empty());
}

// Every case: the fill + the program's binding give what lakriv gives on the same record.
// A draw whose dilution is below 1 stops the run with a message naming the rows that set it and the
// draw; the draws beside it compute.
TEST_F(SurfaceCore, ADrawWithADilutionBelowOneIsNamed) {
  FillWorkingSet(1, 3);
  frame::MonteCarlo().MonteCarloSamples(1, 2, 1) = 0.05;  // Uo of draw 2
  copyMCtoNearField(kSurfacePoint, true);
  NearFieldData& s = NearField(NearModel::Surface);
  s.Inputs = {"0.5", "1025", "20", MonteCarloMarker("1.5", 1), "4", "30", "0.8", "2.5"};
  s.SolutionCode = 3.3f;
  EXPECT_GT(NearFieldConcentration(NearModel::Surface, s, 1, true), 0.0);
  EXPECT_LT(NearFieldConcentration(NearModel::Surface, s, 3, true), 2.5);
  try {
    NearFieldConcentration(NearModel::Surface, s, 2, true);
    ADD_FAILURE() << "a dilution below 1 gave a concentration";
  } catch (const frame::RuntimeError& e) {
    EXPECT_EQ(e.number(), frame::ErrInvalidArgument);
    const std::string message = e.what();
    EXPECT_NE(message.find("'(Mean) Effluent Discharge Velocity (Uo)'"), std::string::npos) << message;
    EXPECT_NE(message.find("'Characteristic Length Scale of Discharge Port (lo)'"), std::string::npos) << message;
    EXPECT_NE(message.find("in Monte Carlo draw 2 is 0.2"), std::string::npos) << message;
  }
}

TEST_F(SurfaceCore, DilutionsEqualDirectLakrivCalls) {
  NearFieldData& s = NearField(NearModel::Surface);
  s.Inputs = {"0.5", "1025", "20", "1.5", "4", "30", "0.8", "2.5"};
  for (float code : SolutionCodes(NearModel::Surface)) {
    s.SolutionCode = code;
    SurfaceDischargeParams r{};
    const double co = FillSurfaceRecord(s, r, {}, 1);
    double concentration = 0;
    EXPECT_EQ(NearFieldDilution(NearModel::Surface, s, 1, concentration), getSurfacePD(&r)) << code;
    EXPECT_EQ(concentration, 2.5);
    EXPECT_EQ(co, 2.5);
    EXPECT_EQ(r.PortLengthScale, 0.5);
    EXPECT_EQ(r.HalfJetDiameter, 0.8);
  }
  NearFieldData& b = NearField(NearModel::Submerged);
  b.Inputs = {"0.3", "1025", "15", "2", "10", "12", "3"};
  for (float code : SolutionCodes(NearModel::Submerged)) {
    b.SolutionCode = code;
    SubmergedDischargeParams r{};
    FillSubmergedRecord(b, r, {}, 1);
    double concentration = 0;
    EXPECT_EQ(NearFieldDilution(NearModel::Submerged, b, 1, concentration), getSubmergedPD(&r)) << code;
    EXPECT_EQ(r.HeightAboveNozzle, 10);
    EXPECT_EQ(r.WaterDepth, 12);
  }
  NearFieldData& m = NearField(NearModel::Multiport);
  m.Inputs = {"0.2", "3", "1025", "18", "3", "4", "20", "0.4", "100", "2"};
  for (float code : SolutionCodes(NearModel::Multiport)) {
    m.SolutionCode = code;
    MultiportDiffuserParams r{};
    EXPECT_EQ(FillMultiportRecord(m, r, {}, 1), 4);
    double concentration = 0;
    EXPECT_EQ(NearFieldDilution(NearModel::Multiport, m, 1, concentration), getMultiportD(&r)) << code;
    EXPECT_EQ(r.CrossflowCoefficient, 0.58);
    EXPECT_EQ(r.ShallowStagnantCoefficient, 0.55);
    EXPECT_EQ(r.SolutionCode, code);
  }
  // A marked diffuser length takes the variable's sample of the term.
  FillWorkingSet(3, 2);
  copyMCtoNearField(kMultiport, true);
  m.Inputs[mp::Ld] = MonteCarloMarker("2.5", 3);
  MultiportDiffuserParams r{};
  FillMultiportRecord(m, r, NearFieldStore(NearModel::Multiport).Samples, 2);
  EXPECT_EQ(r.DiffuserLength, 32.125);
}

// Writes the model's file, reads it back and writes it again: the two files are byte-identical.
TEST_F(SurfaceCore, DataFilesRoundTripByteIdentical) {
  struct Case {
    NearModel model;
    const char* ext;
    float code;
    bool monte;
  } cases[] = {{NearModel::Surface, "spd", 3.12f, false}, {NearModel::Submerged, "bpd", 3.17f, true},
               {NearModel::Multiport, "mpd", 3.26f, true}, {NearModel::Surface, "spd", 0.0f, false}};
  for (const Case& c : cases) {
    SetUp();
    const std::string key = NearModelKey(c.model);
    NearFieldData& data = NearField(c.model);
    for (size_t f = 0; f < data.Inputs.size(); ++f) data.Inputs[f] = f == 1 ? "" : frame::ShortestText(0.1 * (f + 1));
    data.Inputs[0] = MonteCarloMarker("2.5", 1);
    data.SolutionCode = c.code;
    if (c.monte) {
      FillWorkingSet(2, 3);
      copyMCtoNearField(key, true);
      data.ResultKind = "Monte Carlo";
      data.Results = {0, 1.0 / 3, 2e-7, 12345.678};
    } else {
      data.ResultKind = c.code == 0 ? "" : "0.123456789012345";
    }
    const std::string first = Path(std::string("a.") + c.ext), second = Path(std::string("b.") + c.ext);
    saveSurfacefile(first, kNearFieldFamily, key);
    const NearFieldData before = data;
    ResetNearFieldModel(key);
    data.Results.clear();
    std::string family, model;
    readSurfacefile(first, family, model);
    EXPECT_EQ(family, kNearFieldFamily);
    EXPECT_EQ(model, key);
    EXPECT_EQ(data.Inputs, before.Inputs);
    EXPECT_EQ(data.SolutionCode, c.code);
    saveSurfacefile(second, kNearFieldFamily, key);
    EXPECT_EQ(frame::ReadFileBytes(first), frame::ReadFileBytes(second)) << c.ext;
    if (c.monte) {
      ASSERT_EQ(data.Results.size(), 4u);
      EXPECT_EQ(data.Results[1], frame::Val(".333333333333333"));
      EXPECT_EQ(data.Results[3], 12345.678);
      EXPECT_EQ(frame::MonteCarlo().MonteCarloSamples(2, 3, 1), 23.125);
    }
  }
  // The layout of one file, line by line.
  const std::string text = frame::ReadFileBytes(Path("a.spd"));
  EXPECT_EQ(text.substr(0, text.find("[Begin Monte Carlo Data]")),
            "Version 2.5\r\n[Begin Surface Model Data File]\r\nNear-Field Mixing\r\nSurface Point Discharges\r\n"
            "Concentration,.8,Monte Carlo            |2.5: 1,,.3,.4,.5,.6,.7, 0 \r\n\r\n");
  EXPECT_NE(text.find("[Begin Chemical  1 ]\r\n[End Chemical  1 ]\r\n[End MonteCarlo Data]\r\n"
                      "[End Surface Model Data File]\r\n"),
            std::string::npos);
}

// The two-blank "no result" and statistics in Str form come back without their leading blanks.
TEST_F(SurfaceCore, TextItemsLoseLeadingBlanks) {
  FillWorkingSet(1, 1);
  frame::MonteCarlo().MonteCarloStatisticsRows(1, 1).Median = " 2.4";
  copyMCtoNearField(kSurfacePoint, true);
  NearField(NearModel::Surface).ResultKind = "  ";
  saveSurfacefile(Path("x.spd"), kNearFieldFamily, kSurfacePoint);
  EXPECT_NE(frame::ReadFileBytes(Path("x.spd")).find(" 0 \r\n  \r\n[Begin Monte Carlo Data]"), std::string::npos);
  std::string family, model;
  readSurfacefile(Path("x.spd"), family, model);
  EXPECT_EQ(NearField(NearModel::Surface).ResultKind, "");
  EXPECT_EQ(NearFieldStore(NearModel::Surface).StatisticsRows(1, 1).Median, "2.4");
}

TEST_F(SurfaceCore, MonteCarloSectionLineCount) {
  FillWorkingSet(2, 100);
  frame::TextFileWriter file(Path("mc.txt"));
  WriteMonteCarloSection(file);
  size_t lines = 0;
  for (char ch : file.Text()) lines += ch == '\n';
  EXPECT_EQ(lines, 211u);
}

// A file that fails anywhere leaves the model, the store and the keys as they were.
TEST_F(SurfaceCore, FailedReadKeepsThePreviousModel) {
  NearFieldData& data = NearField(NearModel::Submerged);
  data.Inputs = {"1", "2", "3", "4", "5", "6", "7"};
  data.SolutionCode = 3.16f;
  data.ResultKind = "Monte Carlo";
  data.Results = {0, 9, 8};
  FillWorkingSet(1, 2);
  copyMCtoNearField(kSubmergedPoint, true);
  saveSurfacefile(Path("good.bpd"), kNearFieldFamily, kSubmergedPoint);
  const std::string good = frame::ReadFileBytes(Path("good.bpd"));

  data.Inputs = {"11", "12", "13", "14", "15", "16", "17"};
  data.Results = {0, 1, 2};
  std::vector<std::string> broken = {
      good.substr(0, good.size() - 10),                                         // end marker cut
      frame::ReplaceFirst("[End Monte Carlo Output]", "[End Output]", good),    // output marker misspelt
      frame::ReplaceFirst("[Begin Chemical  1 ]", "[Begin Chemical 1]", good),  // section marker
      frame::ReplaceFirst("[Begin Surface", "[Start Surface", good),
  };
  // Counts of the Monte Carlo section far beyond what the file holds: refused before the samples are
  // sized (8 bytes x 30000 x 32000 would be 7.7 GB), quickly.
  std::string counts = good;
  const size_t section = counts.find("[Begin Monte Carlo Data]\r\n");
  ASSERT_NE(section, std::string::npos);
  const size_t start = section + std::string("[Begin Monte Carlo Data]\r\n").size();
  const size_t chemical = counts.find("[Begin Chemical  1 ]", start);
  counts = counts.substr(0, start) + " 30000\r\n 30000\r\n 32000\r\n" + counts.substr(chemical, 24);
  broken.push_back(counts);
  for (const std::string& bytes : broken) {
    frame::WriteFileAtomically(Path("bad.bpd"), bytes);
    std::string family = "F", model = "M";
    try {
      readSurfacefile(Path("bad.bpd"), family, model);
      ADD_FAILURE() << "read succeeded";
    } catch (const frame::RuntimeError& e) {
      EXPECT_EQ(e.number(), 62);
    }
    EXPECT_EQ(family, "F");
    EXPECT_EQ(model, "M");
    EXPECT_EQ(data.Inputs[0], "11");
    EXPECT_EQ(data.Results, (std::vector<double>{0, 1, 2}));
    EXPECT_EQ(NearFieldStore(NearModel::Submerged).Iterations, 3);
  }
  // Result rows whose iteration count holds no draw would read the draws as rows; anything but the
  // end marker after the rows is damage too.
  const size_t countsAt = good.find("[Begin Monte Carlo Data]\r\n") + std::string("[Begin Monte Carlo Data]\r\n").size();
  const size_t iterationsAt = good.find("\r\n", good.find("\r\n", countsAt) + 2) + 2;
  const size_t iterationsEnd = good.find("\r\n", iterationsAt);
  ASSERT_EQ(good.substr(iterationsAt, iterationsEnd - iterationsAt), " 3 ");
  for (const char* iterations : {" 0 ", "nan", "0.4", "-0"}) {
    std::string bytes = good;
    bytes.replace(iterationsAt, iterationsEnd - iterationsAt, iterations);
    broken.push_back(bytes);
  }
  for (size_t b = broken.size() - 4; b < broken.size(); ++b) {
    frame::WriteFileAtomically(Path("bad.bpd"), broken[b]);
    std::string family = "F", model = "M";
    try {
      readSurfacefile(Path("bad.bpd"), family, model);
      ADD_FAILURE() << "read succeeded: case " << b;
    } catch (const frame::RuntimeError& e) {
      // A count that is not a number is the type mismatch.
      EXPECT_EQ(e.number(), b == broken.size() - 3 ? 13 : 62) << b;
    }
    EXPECT_EQ(data.Inputs[0], "11") << b;
    EXPECT_EQ(NearFieldStore(NearModel::Submerged).Iterations, 3) << b;
  }
  // Lines between the last sample and the end marker are skipped: the file reads the set it was
  // written with. A row there is one the counts leave out, and is refused.
  {
    const std::string extra = frame::ReplaceFirst("[End Chemical  1 ]", " .0875\r\n\r\n 9 \r\n[End Chemical  1 ]", good);
    const std::string row =
        frame::ReplaceFirst("[End Chemical  1 ]", "Concentration,1,0,1,1,1,0,-1,\r\n[End Chemical  1 ]", good);
    frame::WriteFileAtomically(Path("extra.bpd"), extra);
    frame::WriteFileAtomically(Path("row.bpd"), row);
    std::string family, model;
    EXPECT_THROW(readSurfacefile(Path("row.bpd"), family, model), frame::RuntimeError);
    EXPECT_EQ(data.Inputs[0], "11");
    readSurfacefile(Path("good.bpd"), family, model);
    const frame::MonteCarloWorkingSet unedited = frame::MonteCarlo();
    const NearFieldData uneditedData = data;
    data.Inputs[0] = "11";
    ASSERT_NO_THROW(readSurfacefile(Path("extra.bpd"), family, model));
    EXPECT_EQ(family, kNearFieldFamily);
    EXPECT_EQ(data.Inputs, uneditedData.Inputs);
    EXPECT_EQ(data.Results, uneditedData.Results);
    EXPECT_EQ(frame::MonteCarlo().MonteCarloIterations, unedited.MonteCarloIterations);
    const frame::MonteCarloSampleArray& read = frame::MonteCarlo().MonteCarloSamples;
    const frame::MonteCarloSampleArray& written = unedited.MonteCarloSamples;
    ASSERT_EQ(read.VariableHigh(), written.VariableHigh());
    ASSERT_EQ(read.TermHigh(), written.TermHigh());
    for (int v = 0; v <= read.VariableHigh(); ++v)
      for (int t = 0; t <= read.TermHigh(); ++t) EXPECT_EQ(read(v, t, 1), written(v, t, 1)) << v << " " << t;
    saveSurfacefile(Path("resaved.bpd"), kNearFieldFamily, kSubmergedPoint);
    EXPECT_EQ(frame::ReadFileBytes(Path("resaved.bpd")), good);
    data.Inputs = {"11", "12", "13", "14", "15", "16", "17"};
  }
  // An older block without the concentration entry keeps the concentration.
  std::string older = frame::ReplaceFirst("Concentration,7,", "", good);
  frame::WriteFileAtomically(Path("old.bpd"), older);
  std::string family, model;
  readSurfacefile(Path("old.bpd"), family, model);
  EXPECT_EQ(data.Inputs[bp::Co], "17");
  EXPECT_EQ(data.Inputs[bp::D], "1");
}

// A model's record and each Monte Carlo row are read from their own line: an empty last item (a
// result row without a choice) reads back, while a line split, joined with the next or holding more
// items is refused with the model kept.
TEST_F(SurfaceCore, RecordsAndRowsReadFromOneLineEach) {
  NearFieldData& data = NearField(NearModel::Submerged);
  data.Inputs = {"1", "2", "3", "4", "5", "6", "7"};
  data.SolutionCode = 3.16f;
  data.ResultKind = "Monte Carlo";
  data.Results = {0, 9, 8};
  FillWorkingSet(1, 2);
  frame::MonteCarlo().MonteCarloStatisticsRows(1, 1).Choice.clear();
  copyMCtoNearField(kSubmergedPoint, true);
  saveSurfacefile(Path("good.bpd"), kNearFieldFamily, kSubmergedPoint);
  const std::string good = frame::ReadFileBytes(Path("good.bpd"));
  std::string family, model;
  readSurfacefile(Path("good.bpd"), family, model);
  EXPECT_EQ(NearFieldStore(NearModel::Submerged).StatisticsRows(1, 1).Choice, "");
  EXPECT_EQ(NearFieldStore(NearModel::Submerged).Samples(1, 2, 1), 12.125);
  saveSurfacefile(Path("again.bpd"), kNearFieldFamily, kSubmergedPoint);
  EXPECT_EQ(frame::ReadFileBytes(Path("again.bpd")), good);

  auto lineAt = [&](const std::string& start) {
    const size_t at = good.find(start);
    EXPECT_NE(at, std::string::npos) << start;
    return good.substr(at, good.find("\r\n", at) - at);
  };
  const std::string record = lineAt("Concentration,"), input = lineAt("Var 1,2.5,"), result = lineAt("Var 1,2.4,");
  ASSERT_EQ(result, "Var 1,2.4,1.1,3.9,2.5,2.3,.8,-1 ,");
  const std::string swapped = frame::ReplaceFirst(
      "\x01", result, frame::ReplaceFirst(result, input, frame::ReplaceFirst(input, "\x01", good)));
  const std::string broken[] = {
      frame::ReplaceFirst("Concentration,7,1,2,", "Concentration,7,1,2,\r\n", good),  // record split
      frame::ReplaceFirst(record, record + ",9", good),                               // an item more
      frame::ReplaceFirst("Var 1,2.5,", "Var 1,\r\n2.5,", good),                      // input row split
      frame::ReplaceFirst(input, input + ",x", good),
      frame::ReplaceFirst(result + "\r\n", result, good),                              // joined with a draw
      swapped,
  };
  data.Inputs = {"11", "12", "13", "14", "15", "16", "17"};
  for (size_t b = 0; b < std::size(broken); ++b) {
    frame::WriteFileAtomically(Path("bad.bpd"), broken[b]);
    std::string f = "F", m = "M";
    try {
      readSurfacefile(Path("bad.bpd"), f, m);
      ADD_FAILURE() << "read succeeded: case " << b;
    } catch (const frame::RuntimeError& e) {
      EXPECT_EQ(e.number(), 62) << b;
    }
    EXPECT_EQ(f, "F") << b;
    EXPECT_EQ(data.Inputs[0], "11") << b;
    EXPECT_EQ(NearFieldStore(NearModel::Submerged).StatisticsRows(1, 1).VariableName, "Var 1") << b;
  }
}


// A registered family's block is written and read between the frame and the Monte Carlo section.
TEST_F(SurfaceCore, RegisteredFamilyBlocksAreDispatched) {
  std::string readBack;
  FamilyProcedures far;
  far.SaveBlock = [](frame::TextFileWriter& file, const std::string& model) { file.WriteLine("block of " + model); };
  far.ReadBlock = [&](ItemReader& file, const std::string&) { readBack = file.ReadLine(); };
  far.CopyMonteCarlo = [](const std::string&, bool) {};
  RegisterFamily(kFarFieldFamily, far);
  saveSurfacefile(Path("r.rvr"), kFarFieldFamily, "Estuary");
  std::string family, model;
  readSurfacefile(Path("r.rvr"), family, model);
  EXPECT_EQ(readBack, "block of Estuary");
  EXPECT_EQ(model, "Estuary");
  // An unknown family is an error: nothing is written, and a read fails with the model as it was.
  EXPECT_EQ(frame::testing::ThrownText([&] { saveSurfacefile(Path("u.x"), "Unknown", "M"); }),
      "Error in saveSurface file");
  EXPECT_FALSE(frame::FileExists(Path("u.x")));
  frame::WriteFileAtomically(Path("u.x"), frame::ReplaceFirst("Estuary", "Estuary", frame::ReplaceFirst(
                                                                  kFarFieldFamily, "Unknown", frame::ReadFileBytes(Path("r.rvr")))));
  EXPECT_EQ(frame::testing::ThrownText([&] { readSurfacefile(Path("u.x"), family, model); }),
      "Error in readSurfacefile");
  EXPECT_TRUE(messages_.Boxes().empty());
  EXPECT_EQ(family, kFarFieldFamily);
}

}  // namespace
}  // namespace surface
