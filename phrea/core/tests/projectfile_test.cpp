#include "phrea/core/projectfile.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "fake_messages.h"
#include "base/basic.h"
#include "base/runtime_error.h"
#include "base/textfile.h"

namespace phrea {
namespace {

namespace fs = std::filesystem;

std::string Bytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void PutBytes(const fs::path& p, const std::string& bytes) {
  std::ofstream out(p, std::ios::binary);
  out << bytes;
}

std::string Fixture(const char* name) { return std::string(ORVANE_TEST_DATA) + "/tests/fixtures/" + name; }

// A stand-in for the model sections: a few lines between the section's own markers, and a log of
// which kind's reader, writer and Monte Carlo transfer ran.
class ProjectFile : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("phrea_core_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    for (int k = 0; k < kModelKindCount; ++k) {
      ModelKind kind = static_cast<ModelKind>(k);
      std::string tag = KindExtension(kind);
      RegisterModelSection(kind, SectionIO{
          [this, tag](frame::TextFileWriter& f, ProgramState& s) {
            log.push_back("write " + tag);
            f.WriteLine("Coor Data");
            f.WriteLine("X: " + s.ModelData.XRange);
            f.WriteLine("Velocity: " + s.ModelData.Velocity);
            f.WriteLine("[End Output Data]");
            f.WriteLine();
          },
          [this, tag](frame::TextFileReader& f, ProgramState& s) {
            log.push_back("read " + tag);
            if (f.ReadLine() != "Coor Data") throw frame::RuntimeError(frame::ErrInputPastEnd);
            s.ModelData.XRange = frame::Trim(f.ReadLine().substr(2));
            s.ModelData.Velocity = frame::Trim(f.ReadLine().substr(9));
            if (f.ReadLine() != "[End Output Data]") throw frame::RuntimeError(frame::ErrInputPastEnd);
            f.ReadLine();
          },
          [this, tag](ProgramState&, bool toWorkingSet) {
            log.push_back(std::string(toWorkingSet ? "to working set " : "from working set ") + tag);
          },
          {}});
    }
    RegisterMonteCarloSection(MonteCarloSectionIO{
        [](frame::TextFileWriter& f, ProgramState&) {
          f.WriteLine("[Begin Monte Carlo Data]");
          f.WriteLine("[End MonteCarlo Data]");
        },
        [](frame::TextFileReader& f, ProgramState&) {
          if (f.ReadLine() != "[Begin Monte Carlo Data]" || f.ReadLine() != "[End MonteCarlo Data]")
            throw frame::RuntimeError(frame::ErrInputPastEnd);
        }});
  }
  void TearDown() override {
    for (int k = 0; k < kModelKindCount; ++k) RegisterModelSection(static_cast<ModelKind>(k), {});
    RegisterMonteCarloSection({});
    fs::remove_all(dir_);
  }

  static ProgramState Model(const std::string& name, bool multi) {
    ProgramState s;
    ModelData& m = s.ModelData;
    m.ModelName = name;
    m.AquiferKind = "Infinite";
    m.SourceKind = "Gaussian";
    m.Author = "A. Analyst";
    m.Title = "North plume";
    m.Comments = "Second survey";
    m.LengthUnit = "&Meters";
    m.TimeUnit = "&Days";
    m.ConcentrationUnit = "mg/l";
    m.XRange = "0:100:10";
    m.Velocity = "0.3";
    s.IsMultiChemical = multi;
    return s;
  }

  std::string Path(const std::string& name) { return (dir_ / name).string(); }

  fs::path dir_;
  std::vector<std::string> log;
};

TEST_F(ProjectFile, WriteReadWriteIsByteIdentical) {
  ProgramState s = Model("Two Dimensional", false);
  WriteDataFile(s, Path("a.two"));
  const std::string first = Bytes(Path("a.two"));
  EXPECT_EQ(first,
            "Version 9.1\r\n[Begin Input Data]\r\nAuthor: A. Analyst\r\n\r\n[Begin Title]\r\nTitle: North plume\r\n"
            "[End Title]\r\n\r\n[Begin Comments]\r\nComments: Second survey\r\n[End Comments]\r\n\r\n"
            "Model: Two Dimensional\r\nAquifer: Infinite\r\nContaminant: Gaussian\r\n\r\nUnits\r\n"
            "Length: &Meters\r\nTime: &Days\r\nConcentration: mg/l\r\n\r\n"
            "Coor Data\r\nX: 0:100:10\r\nVelocity: 0.3\r\n[End Output Data]\r\n\r\n"
            "[Begin Monte Carlo Data]\r\n[End MonteCarlo Data]\r\n[End File]\r\n");

  ProgramState r;
  ReadDataFile(r, Path("a.two"));
  ModelData expected = s.ModelData;
  expected.DataFilePath = Path("a.two");
  EXPECT_EQ(r.ModelData, expected);
  EXPECT_FALSE(r.IsMultiChemical);
  WriteDataFile(r, Path("b.two"));
  EXPECT_EQ(Bytes(Path("b.two")), first);
  EXPECT_EQ(log, (std::vector<std::string>{"write .two", "to working set .two", "read .two", "from working set .two",
                                           "write .two", "to working set .two"}));
}

TEST_F(ProjectFile, MultiLineTitleAndCommentsReadBackJoined) {
  ProgramState s = Model("One Dimensional", false);
  s.ModelData.Title = "Line one\nLine two";
  s.ModelData.Comments = "First\r\nSecond\r\nThird";
  WriteDataFile(s, Path("t.one"));
  EXPECT_NE(Bytes(Path("t.one")).find("Title: Line one\r\nLine two\r\n[End Title]"), std::string::npos);
  ProgramState r;
  ReadDataFile(r, Path("t.one"));
  EXPECT_EQ(r.ModelData.Title, "Line one Line two");
  EXPECT_EQ(r.ModelData.Comments, "First Second Third");
  EXPECT_EQ(r.ModelData.ModelName, "One Dimensional");
}

// A title or comment that holds its end marker reads back whole: inside a line, or as a line of
// its own (written joined to the line before, as the reader joins lines), and the model after it
// stays.
TEST_F(ProjectFile, EndMarkersInsideTitleAndCommentsReadBackWhole) {
  const struct {
    const char* title;
    const char* comments;
    const char* titleRead;
    const char* commentsRead;
  } cases[] = {
      {"North plume", "see [End Comments] below", "North plume", "see [End Comments] below"},
      {"[End Title]", "[End Comments]", "[End Title]", "[End Comments]"},
      {"a\n[End Title]\nb", "x\r\n  [End Comments] \r\ny\n[End Comments]", "a [End Title] b",
       "x   [End Comments] y [End Comments]"},
      {"[End Title] [End Comments]", "First\r\n[End Title]", "[End Title] [End Comments]", "First [End Title]"},
      // A blank line before the marker line: the join reaches the line of text before it.
      {"t", "x\r\n\r\n[End Comments]\r\ny", "t", "x  [End Comments] y"},
      {"a\r\n  \r\n\r\n[End Title]", "x\r\n   \r\n[End Comments]", "a     [End Title]", "x     [End Comments]"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    ProgramState s = Model("One Dimensional", false);
    s.ModelData.Title = c.title;
    s.ModelData.Comments = c.comments;
    WriteDataFile(s, Path("m.one"));
    const std::string first = Bytes(Path("m.one"));
    ProgramState r;
    ReadDataFile(r, Path("m.one"));
    EXPECT_EQ(r.ModelData.Title, c.titleRead);
    EXPECT_EQ(r.ModelData.Comments, c.commentsRead);
    EXPECT_EQ(r.ModelData.ModelName, "One Dimensional");
    EXPECT_EQ(r.ModelData.XRange, "0:100:10");
    // What was read is written as it reads again.
    WriteDataFile(r, Path("again.one"));
    ProgramState again;
    ReadDataFile(again, Path("again.one"));
    EXPECT_EQ(again.ModelData.Comments, r.ModelData.Comments);
    EXPECT_EQ(again.ModelData.Title, r.ModelData.Title);
  }
  // A line that only holds the marker among blanks ends the value, as the writer's own line does.
  ProgramState s = Model("One Dimensional", false);
  WriteDataFile(s, Path("blank.one"));
  std::string bytes = Bytes(Path("blank.one"));
  bytes.replace(bytes.find("\r\n[End Comments]\r\n"), 18, "\r\nmore\r\n  [End Comments] \r\n");
  PutBytes(Path("blank.one"), bytes);
  ProgramState r;
  ReadDataFile(r, Path("blank.one"));
  EXPECT_EQ(r.ModelData.Comments, "Second survey more");
  EXPECT_EQ(r.ModelData.ModelName, "One Dimensional");
}

TEST_F(ProjectFile, KindFollowsTheExtensionOfTheFileName) {
  fs::create_directories(dir_ / "run.v2");
  fs::create_directories(dir_ / "old.mc2");
  struct { std::string path; bool multi; const char* reader; } cases[] = {
      {Path("x.mc2"), true, "read .mc2"},
      {Path("X.MC2"), true, "read .mc2"},
      {Path("x.two"), false, "read .two"},
      {Path("x.v1.mc2"), true, "read .mc2"},
      {Path("run.v2/x.mc2"), true, "read .mc2"},
      {Path("old.mc2/x.two"), false, "read .two"},
      {Path("old.mc2/noext"), false, "read .two"},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.path);
    ProgramState s = Model("Two Dimensional", c.multi);
    WriteDataFile(s, c.path);
    log.clear();
    ProgramState r;
    r.IsMultiChemical = !c.multi;
    ReadDataFile(r, c.path);
    EXPECT_EQ(r.IsMultiChemical, c.multi);
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log[0], c.reader);
  }
  EXPECT_EQ(DataFileExtension("C:\\DATA.V9\\RUN.mcu "), "MCU");
  EXPECT_EQ(DataFileExtension("/data.v9/run"), "");
}

// A name whose extension would read another kind than the model's is refused before anything is
// written, naming both kinds and the extension to use: every file written reads back its model.
TEST_F(ProjectFile, NameThatWouldReadAnotherKindIsRefusedBeforeWriting) {
  const struct {
    const char* file;
    const char* model;
    bool multi;
    std::string message;  // "": written
  } cases[] = {
      {"single.mc2", "Two Dimensional", false,
       " would be read as a Two Dimensional decay chain model, and the model is a Two Dimensional single-chemical "
       "model.\r\rPlease save it as a .two file."},
      {"chain.two", "Two Dimensional", true,
       " would be read as a Two Dimensional model, and the model is a Two Dimensional decay chain model.\r\r"
       "Please save it as a .mc2 file."},
      {"chain.dat", "One Dimensional", true,
       " would be read as a One Dimensional model, and the model is a One Dimensional decay chain model.\r\r"
       "Please save it as a .mc1 file."},
      {"chain.mc1", "Three Dimensional", true,
       " would be read as a Three Dimensional model, and the model is a Three Dimensional decay chain model.\r\r"
       "Please save it as a .mc3 file."},
      {"single.mcu", "Unsaturated One Dimensional", false,
       " would be read as an Unsaturated One Dimensional decay chain model, and the model is an Unsaturated One "
       "Dimensional single-chemical model.\r\rPlease save it as a .u1d file."},
      {"single.dat", "Three Dimensional", false, ""},
      {"chain.MC3", "Three Dimensional", true, ""},
      {"any.txt", "Time Varying", false, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    ProgramState s = Model(c.model, c.multi);
    const std::string path = Path(c.file);
    EXPECT_EQ(DataFileNameRefusal(s, path), c.message.empty() ? "" : path + c.message);
    if (c.message.empty()) {
      WriteDataFile(s, path);
      ProgramState r;
      ReadDataFile(r, path);
      EXPECT_EQ(KindOf(r.ModelData.ModelName, r.IsMultiChemical), KindOf(c.model, c.multi));
      continue;
    }
    try {
      WriteDataFile(s, path);
      ADD_FAILURE() << "written";
    } catch (const frame::RuntimeError& e) {
      EXPECT_EQ(e.number(), frame::ErrBadFileName);
      EXPECT_EQ(std::string(e.what()), path + c.message);
    }
    EXPECT_FALSE(fs::exists(path));
  }
}

TEST_F(ProjectFile, TimeVaryingAndUnknownModels) {
  ProgramState tv = Model("Time Varying", true);
  WriteDataFile(tv, Path("t.var"));
  ProgramState r;
  ReadDataFile(r, Path("t.var"));
  EXPECT_FALSE(r.IsMultiChemical);
  EXPECT_EQ(log.at(0), "write .var");
  EXPECT_EQ(log.at(2), "read .var");

  // A model of no kind is not written: no reader would read it back.
  log.clear();
  ProgramState none = Model("", false);
  EXPECT_FALSE(DataFileSaveRefusal(none).empty());
  EXPECT_THROW(WriteDataFile(none, Path("n.one")), frame::RuntimeError);
  EXPECT_FALSE(fs::exists(Path("n.one")));
  EXPECT_TRUE(log.empty());

  // A file naming no kind is refused, and the model read before stays.
  std::string bytes = Bytes(Path("t.var"));
  bytes.replace(bytes.find("Model: Time Varying"), 19, "Model: ");
  PutBytes(Path("n.one"), bytes);
  ProgramState back = Model("Three Dimensional", false);
  const ProgramState before = back;
  try {
    ReadDataFile(back, Path("n.one"));
    ADD_FAILURE() << "no error";
  } catch (const frame::RuntimeError& e) {
    EXPECT_EQ(e.number(), frame::ErrInputPastEnd);
  }
  EXPECT_EQ(back.ModelData, before.ModelData);
}

// A damaged, missing or shifted Model line would open an empty model that a Save writes over the
// file: such a file is refused with 62, as is one whose end marker is not where the reading stops.
TEST_F(ProjectFile, FileWhoseModelNoKindKnowsIsRefusedAndTheModelStays) {
  ProgramState s = Model("One Dimensional", false);
  WriteDataFile(s, Path("good.one"));
  const std::string good = Bytes(Path("good.one"));
  auto replaced = [&](const std::string& from, const std::string& to) {
    std::string bytes = good;
    bytes.replace(bytes.find(from), from.size(), to);
    return bytes;
  };
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"Model line deleted", replaced("Model: One Dimensional\r\n", "")},
      {"blank line above the Model line", replaced("Model: One Dimensional", "\r\nModel: One Dimensional")},
      {"name damaged", replaced("Model: One Dimensional", "Model: One,Dimensional")},
      {"name misspelt", replaced("Model: One Dimensional", "Model: Une Dimensional")},
      {"end marker damaged", replaced("[End File]", "[End Fil]")},
      {"lines after the section instead of the end marker", replaced("[End File]", "Coor Data")},
      {"a line added above the header", replaced("[Begin Input Data]", "0\r\n[Begin Input Data]")},
      {"the Author line deleted", replaced(good.substr(good.find("Author:"), good.find("\r\n", good.find("Author:")) + 2 - good.find("Author:")), "")},
      {"a blank line lost above the comments", replaced("[End Title]\r\n\r\n", "[End Title]\r\n")},
  };
  ProgramState before = Model("Two Dimensional", true);
  before.ModelData.DataFilePath = "/previous.mc2";
  before.DataState = 2;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PutBytes(Path("damaged.one"), c.bytes);
    ProgramState state = before;
    try {
      ReadDataFile(state, Path("damaged.one"));
      ADD_FAILURE() << "no error";
    } catch (const frame::RuntimeError& e) {
      EXPECT_EQ(e.number(), frame::ErrInputPastEnd);
    }
    EXPECT_EQ(state.ModelData, before.ModelData);
    EXPECT_TRUE(state.IsMultiChemical);
    EXPECT_EQ(state.DataState, 2);
  }
  // The file as written reads.
  ProgramState state = before;
  ReadDataFile(state, Path("good.one"));
  EXPECT_EQ(state.ModelData.ModelName, "One Dimensional");
}

TEST_F(ProjectFile, WindowsFamiliesAndTheMessageOfAnotherFamilysFile) {
  for (ModelKind kind : {ModelKind::OneDimensional, ModelKind::Multi2D, ModelKind::Unsaturated,
                         ModelKind::MultiUnsaturated, ModelKind::TimeVarying}) {
    const bool multi = kind == ModelKind::Multi2D || kind == ModelKind::MultiUnsaturated;
    const std::string name = kind == ModelKind::OneDimensional   ? "One Dimensional"
                             : kind == ModelKind::Multi2D        ? "Two Dimensional"
                             : kind == ModelKind::TimeVarying    ? "Time Varying"
                                                                 : "Unsaturated One Dimensional";
    ProgramState s = Model(name, multi);
    WriteDataFile(s, Path(std::string("m") + KindExtension(kind)));
  }
  const struct {
    const char* file;
    ModelFamily family;
    std::string message;  // "": opens
  } cases[] = {
      {"m.one", ModelFamily::Saturated, ""},
      {"m.mc2", ModelFamily::SaturatedChain, ""},
      {"m.u1d", ModelFamily::Unsaturated, ""},
      {"m.mcu", ModelFamily::UnsaturatedChain, ""},
      {"m.var", ModelFamily::TimeVarying, ""},
      {"m.u1d", ModelFamily::Saturated,
       " holds an Unsaturated One Dimensional model.\r\rPlease open a One, Two or Three Dimensional data file."},
      {"m.one", ModelFamily::SaturatedChain,
       " holds a One Dimensional model.\r\rPlease open a One, Two or Three Dimensional decay chain data file."},
      {"m.mc2", ModelFamily::Saturated,
       " holds a Two Dimensional decay chain model.\r\rPlease open a One, Two or Three Dimensional data file."},
      {"m.one", ModelFamily::Unsaturated,
       " holds a One Dimensional model.\r\rPlease open an Unsaturated One Dimensional data file."},
      {"m.u1d", ModelFamily::UnsaturatedChain,
       " holds an Unsaturated One Dimensional model.\r\rPlease open an Unsaturated One Dimensional decay chain data "
       "file."},
      {"m.one", ModelFamily::TimeVarying, " holds a One Dimensional model.\r\rPlease open a Time Varying data file."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " " + std::to_string(static_cast<int>(c.family)));
    const std::string message = OtherFamilyMessage(Path(c.file), c.family);
    EXPECT_EQ(message, c.message.empty() ? "" : Path(c.file) + c.message);
  }
  EXPECT_THROW(OtherFamilyMessage(Path("absent.one"), ModelFamily::Saturated), frame::RuntimeError);
}

TEST_F(ProjectFile, FailedReadKeepsThePreviousModel) {
  ProgramState s = Model("Two Dimensional", false);
  WriteDataFile(s, Path("good.two"));
  const std::string good = Bytes(Path("good.two"));

  ProgramState before = Model("Three Dimensional", true);
  before.ModelData.DataFilePath = "/previous.mc3";
  before.SuperpositionTable = {{"1", "0"}};
  before.DataState = 2;
  const std::vector<size_t> cuts = {good.find("[End File]"), good.find("[End Output Data]"),
                                    good.find("Model: "), good.find("[End Title]"), 0};
  for (size_t cut : cuts) {
    SCOPED_TRACE(cut);
    PutBytes(Path("cut.two"), good.substr(0, cut));
    ProgramState state = before;
    try {
      ReadDataFile(state, Path("cut.two"));
      ADD_FAILURE() << "no error";
    } catch (const frame::RuntimeError& e) {
      EXPECT_EQ(e.number(), frame::ErrInputPastEnd);
    }
    EXPECT_EQ(state.ModelData, before.ModelData);
    EXPECT_EQ(state.SuperpositionTable, before.SuperpositionTable);
    EXPECT_TRUE(state.IsMultiChemical);
    EXPECT_EQ(state.DataState, 2);
  }
  ProgramState state = before;
  try {
    LoadDataFile(state, Path("absent.two"));
    ADD_FAILURE() << "no error";
  } catch (const frame::RuntimeError& e) {
    EXPECT_EQ(e.number(), frame::ErrFileNotFound);
  }
  EXPECT_EQ(state.ModelData, before.ModelData);
}

TEST_F(ProjectFile, SectionWithoutOwnerIsAnError) {
  RegisterModelSection(ModelKind::ThreeDimensional, {});
  ProgramState s = Model("Three Dimensional", false);
  EXPECT_THROW(WriteDataFile(s, Path("x.tri")), frame::RuntimeError);
  EXPECT_FALSE(fs::exists(Path("x.tri")));
}

TEST_F(ProjectFile, OlderLayoutFixture) {
  ProgramState s = Model("Two Dimensional", true);
  s.ModelData.NetRecharge = "0.01";
  ReadDataFile(s, Fixture("older3d.one"));
  ModelData m;
  m.ModelName = "Three Dimensional";
  m.AquiferKind = "Infinite";
  m.SourceKind = "Finite / Patch";
  m.Description = "Plume below the former tank farm";
  m.Title = "Tank farm, north cell second title line ";
  m.LengthUnit = "&Meters";
  m.TimeUnit = "&Days";
  m.ConcentrationUnit = "mg/l";
  m.XRange = "0:500:50";
  m.YRange = "-100:100:20";
  m.ZRange = "0:10:2";
  m.TimeRange = "30:360:30";
  m.SourceY = "0";
  m.SourceZ = "2.5";
  m.SourceWidth = "40";
  m.SourceHeight = "5";
  m.Velocity = "0.3";
  m.HalfLife = "700";
  m.DispersionX = "3";
  m.DispersionY = "0.3";
  m.DispersionZ = "0.03";
  m.Comments = "\r\nSampled in spring.\r\nWells MW-1 to MW-4.";
  m.SuperpositionCount = 1;
  m.DataFilePath = Fixture("older3d.one");
  EXPECT_EQ(s.ModelData, m);
  EXPECT_EQ(s.SuperpositionTable, (std::vector<SuperpositionStep>{{"12.5", "30"}}));
  EXPECT_FALSE(s.IsMultiChemical);
  EXPECT_TRUE(log.empty());
}

TEST_F(ProjectFile, LegacyDatFixture) {
  ProgramState s;
  LoadDataFile(s, Fixture("legacy2d.dat"));
  ModelData m;
  m.ModelName = "Two Dimensional";
  m.AquiferKind = "Infinite";
  m.SourceKind = "Continuous / Point";
  m.Description = "Injection well test";
  m.Title = "Well W-2 ";
  m.LengthUnit = "&Feet";
  m.TimeUnit = "&Years";
  m.ConcentrationUnit = "ppm";
  m.XRange = "0:1000:100";
  m.YRange = "-200:200:50";
  m.TimeRange = "1:20:1";
  m.SourceX = "0";
  m.SourceY = "10";
  m.Velocity = "1.2";
  m.HalfLife = "10";
  m.DispersionX = "30";
  m.DispersionY = "3";
  m.InjectionRate = "0.5";
  m.Porosity = "0.25";
  m.SuperpositionCount = 1;
  m.DataFilePath = Fixture("legacy2d.dat");
  EXPECT_EQ(s.ModelData, m);
  EXPECT_EQ(s.SuperpositionTable, (std::vector<SuperpositionStep>{{"100", "1"}}));
  EXPECT_TRUE(s.ModelLoaded);
  EXPECT_EQ(s.DataState, 0);
}

// The coordinate and property lines of the older layout, chosen by the model name and source kind.
TEST_F(ProjectFile, OlderLayoutLinesByModelAndSource) {
  struct Case {
    const char* model;
    const char* source;
    std::vector<const char*> lines;  // coordinate lines after "Coor", then property lines after "Properties"
    std::vector<std::pair<std::string ModelData::*, const char*>> expected;
  };
  const Case cases[] = {
      // A name in another case is the model of that name: its ranges and properties are read.
      {"one dimensional", "Dirichlet", {"X: 0 50 5", "Time: 2 20 2", "Properties", "Conc: 9", "V: 1", "T: 8", "Dx: 2"},
       {{&ModelData::XRange, "0:50:5"}, {&ModelData::TimeRange, "2:20:2"}, {&ModelData::Velocity, "1"},
        {&ModelData::DispersionX, "2"}}},
      {"Two Dimensional", "Gaussian",
       {"X: 0 50 5", "Y: -5 5 1", "Time: 2 20 2", "Yc: 1", "Sigma: 3", "Properties", "Conc: 9", "V: 1", "T: 8",
        "Dx: 2", "Dy: 0.5", "Rate: 4", "Porosity: 0.2"},
       {{&ModelData::SourceY, "1"}, {&ModelData::SourceStdDev, "3"}, {&ModelData::DispersionY, "0.5"},
        {&ModelData::InjectionRate, ""}, {&ModelData::Porosity, ""}}},
      {"Two Dimensional", "Finite Line",
       {"X: 0 50 5", "Y: -5 5 1", "Time: 2 20 2", "Yc: 1", "W: 6", "Properties", "Conc: 9", "V: 1", "T: 8",
        "Dx: 2", "Dy: 0.5"},
       {{&ModelData::SourceY, "1"}, {&ModelData::SourceWidth, "6"}, {&ModelData::HalfLife, "8"}}},
      {"Three Dimensional", "Continuous / Point",
       {"X: 0 50 5", "Y: -5 5 1", "Z: 0 4 1", "Time: 2 20 2", "Xc: 3", "Yc: 1", "Zc: 2", "Properties", "Conc: 9",
        "V: 1", "T: 8", "Dx: 2", "Dy: 0.5", "Dz: 0.1", "Rate: 4", "Porosity: 0.2"},
       {{&ModelData::SourceX, "3"}, {&ModelData::SourceZ, "2"}, {&ModelData::DispersionZ, "0.1"},
        {&ModelData::InjectionRate, "4"}, {&ModelData::Porosity, "0.2"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.model) + " / " + c.source);
    const char* aquifer = c.model[0] == 'o' ? "Semi-Infinite" : "Infinite";
    std::string text = std::string("Model: ") + c.model + "\r\nAquifer: " + aquifer + "\r\nContaminant: " + c.source +
                       "\r\nDescription: d\r\nTitle\r\nEND\r\nUnits\r\nLength: &Feet\r\nTime: &Days\r\n"
                       "Concentration: ppm\r\nCoor\r\n";
    for (const char* line : c.lines) text += std::string(line) + "\r\n";
    text += "NOTES\r\nn\r\n";
    PutBytes(Path("old.one"), text);
    ProgramState s;
    ReadDataFile(s, Path("old.one"));
    for (const auto& [field, value] : c.expected) EXPECT_EQ(s.ModelData.*field, value);
    EXPECT_EQ(s.SuperpositionTable[0].Time, "2");
    EXPECT_EQ(s.SuperpositionTable[0].Concentration, "9");
    EXPECT_EQ(s.ModelData.Comments, "\r\nn");
  }
}

// An aquifer or contaminant line the model has no kind of is refused naming the line; the older
// spellings of the kinds read.
TEST_F(ProjectFile, OlderLayoutKindTheModelDoesNotHaveIsRefusedNamingItsLine) {
  const std::string legacy = Bytes(Fixture("legacy2d.dat"));
  auto with = [&](const std::string& from, const std::string& to) {
    std::string text = legacy;
    text.replace(text.find(from), from.size(), to);
    return text;
  };
  const struct {
    std::string text;
    const char* refusal;  // empty: read
  } cases[] = {
      {with("Aquifer: Infinite", "Aquifer: 3.4028236E+38"),
       "line 2: Aquifer = 3.4028236E+38 is not a kind of the Two Dimensional model"},
      {with("Contaminant: Continuous / Point", "Contaminant: 3.4028236E+38"),
       "line 3: Contaminant = 3.4028236E+38 is not a kind of the Two Dimensional model"},
      {with("Aquifer: Infinite", "Aquifer: Semi-Infinite"),
       "line 2: Aquifer = Semi-Infinite is not a kind of the Two Dimensional model"},
      {with("Contaminant: Continuous / Point", "Contaminant: Finite / Patch"),
       "line 3: Contaminant = Finite / Patch is not a kind of the Two Dimensional model"},
      {with("Contaminant: Continuous / Point", "Contaminant:"),
       "line 3: Contaminant =  is not a kind of the Two Dimensional model"},
      {with("Model: Two Dimensional", "Model: One Dimensional"),
       "line 2: Aquifer = Infinite is not a kind of the One Dimensional model"},
      {with("Model: Two Dimensional", "Model: two dimensional"), ""},
      {with("Contaminant: Continuous / Point", "Contaminant: Continuous Point"), ""},
      {with("Aquifer: Infinite", "Aquifer: Finite"), ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text.substr(0, c.text.find("Description")));
    PutBytes(Path("kind.dat"), c.text);
    ProgramState s;
    s.ModelData.ModelName = "Three Dimensional";
    const ModelData before = s.ModelData;
    size_t line = 0;
    try {
      ReadDataFile(s, Path("kind.dat"), &line);
      EXPECT_STREQ(c.refusal, "") << "read";
    } catch (const frame::RuntimeError& e) {
      EXPECT_EQ(e.number(), frame::ErrInputPastEnd);
      EXPECT_STREQ(e.what(), c.refusal);
      EXPECT_EQ(s.ModelData, before);
    }
  }
}

TEST_F(ProjectFile, OlderLayoutWithoutAMarkerIsAFileError) {
  std::string text = Bytes(Fixture("legacy2d.dat"));
  PutBytes(Path("nonotes.dat"), text.substr(0, text.find("NOTES")));
  ProgramState s;
  try {
    ReadDataFile(s, Path("nonotes.dat"));
    ADD_FAILURE() << "no error";
  } catch (const frame::RuntimeError& e) {
    EXPECT_EQ(e.number(), frame::ErrInputPastEnd);
  }
  EXPECT_EQ(s.ModelData, ModelData{});
}

TEST(QuerySaveChanges, AsksByDataState) {
  struct Case {
    int state;
    std::vector<int> answers;
    bool saved;
    bool result;
    int stateAfter;
    int saves;
  } cases[] = {
      {2, {platform::vbYes}, true, true, 0, 1},   {2, {platform::vbYes}, false, false, 2, 1},
      {2, {platform::vbNo}, true, true, 2, 0},    {2, {platform::vbCancel}, true, false, 2, 0},
      {1, {platform::vbYes}, true, false, 1, 0},  {1, {platform::vbNo}, true, true, 1, 0},
      {0, {}, true, true, 0, 0},
  };
  for (const Case& c : cases) {
    testing::FakeMessages boxes;  // the questions are put through ask, never as a box of core
    std::vector<frame::Message> asked;
    size_t next = 0;
    const frame::Ask ask = [&](const frame::Message& m) {
      asked.push_back(m);
      return next < c.answers.size() ? c.answers[next++] : frame::vbCancel;
    };
    ProgramState s;
    s.ModelData.ModelName = "Two Dimensional";
    s.DataState = static_cast<int16_t>(c.state);
    int saves = 0;
    EXPECT_EQ(QuerySaveChanges(s, ask, [&] { ++saves; return c.saved; }), c.result) << c.state;
    EXPECT_EQ(s.DataState, c.stateAfter);
    EXPECT_EQ(saves, c.saves);
    EXPECT_TRUE(boxes.shown.empty());
    ASSERT_EQ(asked.size(), c.answers.size());
    if (c.state == 2) {
      EXPECT_EQ(asked[0].title, "Data Not Saved");
      EXPECT_EQ(asked[0].style, platform::vbYesNoCancel + platform::vbCritical);
      EXPECT_EQ(asked[0].prompt,
                "Two Dimensional Model parameters and results has been changed. \r\rWould you like to save changes now?");
    } else if (c.state == 1) {
      EXPECT_EQ(asked[0].title, "Data Changed");
      EXPECT_EQ(asked[0].style, platform::vbYesNo + platform::vbCritical);
      EXPECT_EQ(asked[0].prompt,
                "Two Dimensional Model parameters has been changed, but you don't do Calculation.\r\r"
                "Would you like to select Calculate first?");
    }
  }
}

TEST(DataFileDialog, TablesByChooserAndModel) {
  struct {
    DataFileChooser chooser;
    const char* model;
    bool multi, file, folder;
    int index;
    const char* ext;
    const char* pattern;
  } cases[] = {
      {DataFileChooser::AllKinds, "Two Dimensional", true, true, true, 6, ".mc2", ""},
      {DataFileChooser::AllKinds, "Two Dimensional", true, false, true, 6, ".mc2", "*.mc2"},
      {DataFileChooser::AllKinds, "", false, false, true, 9, ".u1d", "*.one;*.two;*.tri;*.mc1;*.mc2;*.mc3"},
      {DataFileChooser::AllKinds, "Unsaturated", false, false, true, 3, ".u1d", "*.u1d"},
      {DataFileChooser::SingleChemical, "Three Dimensional", true, false, false, 4, ".tri", "*.one;*.two;*.tri"},
      {DataFileChooser::MultiChemical, "One Dimensional", true, true, false, 1, ".mc1", ""},
      {DataFileChooser::MultiChemical, "Unsaturated One Dimensional", false, false, true, 1, ".mcu", "*.mcu"},
      {DataFileChooser::MultiChemical, "Time Varying", false, false, true, 1, ".var", "*.var"},
  };
  for (auto& c : cases) {
    DataFileDialogSetup d = DataFileDialog(c.chooser, c.model, c.multi, c.file, c.folder);
    EXPECT_EQ(d.FilterIndex, c.index) << c.model;
    EXPECT_EQ(d.DefaultExtension, c.ext) << c.model;
    EXPECT_EQ(d.Pattern, c.pattern) << c.model;
  }
  EXPECT_EQ(DataFileDialog(DataFileChooser::SingleChemical, "Unsaturated", false, true, true).Filter,
            "Unsaturated One Dim (*.u1d)|*.u1d|Unsatured Ground Water (*.u1d)|*.u1d|All Files (*.*)|*.*");
  EXPECT_EQ(DataFileDialog(DataFileChooser::AllKinds, "Time Varying", false, true, true).Filter,
            "Time Varying (*.var)|*.var|All Files (*.*)|*.*");
  // The saved file reads back as its kind: another kind's extension is replaced, a chain kind (told
  // by extension) gets its own after any other one; a single-chemical file keeps another extension.
  const std::vector<std::array<const char*, 3>> names = {
      {"/data/run", ".tri", "/data/run.tri"},
      {"/data/run.v2", ".tri", "/data/run.v2"},
      {"/data.v9/run", ".tri", "/data.v9/run.tri"},
      {"/data/run.TRI", ".tri", "/data/run.TRI"},
      {"/data/ch3_as.one", ".mc1", "/data/ch3_as.mc1"},
      {"/data/td_as.mc2", ".two", "/data/td_as.two"},
      {"/data/u.MCU", ".u1d", "/data/u.u1d"},
      {"/data/run.v2", ".mc3", "/data/run.v2.mc3"},
  };
  for (const auto& [typed, extension, saved] : names) EXPECT_EQ(WithDefaultExtension(typed, extension), saved) << typed;
}

TEST_F(ProjectFile, MultiLineAuthorIsWrittenOnOneLineAndTheHeaderReadsBack) {
  EXPECT_EQ(AuthorLine("Jane Doe\r\nHydro Dept."), "Jane Doe Hydro Dept.");
  EXPECT_EQ(AuthorLine("Jane Doe\nHydro Dept.\n\n"), "Jane Doe Hydro Dept.");
  EXPECT_EQ(AuthorLine(" A. Analyst "), "A. Analyst");
  ProgramState s;
  s.ModelData.ModelName = "Time Varying";
  s.ModelData.Author = "Jane Doe\nHydro Dept.";
  s.ModelData.Title = "North plume";
  const std::string path = (std::filesystem::temp_directory_path() / "projectfile_author_test.var").string();
  WriteDataFile(s, path);
  EXPECT_NE(frame::ReadFileBytes(path).find("Author: Jane Doe Hydro Dept.\r\n\r\n[Begin Title]"), std::string::npos);
  EXPECT_EQ(DataFileModelName(path), "Time Varying");
  ProgramState back;
  ReadDataFile(back, path);
  EXPECT_EQ(back.ModelData.Author, "Jane Doe Hydro Dept.");
  EXPECT_EQ(back.ModelData.Title, "North plume");
  std::filesystem::remove(path);
}

// The model line is found wherever it stands: in the file's first block, beyond it (after a long comment),
// split across the block's end, in the first line of an older layout; none in a file that has no such line.
TEST_F(ProjectFile, ModelNameIsFoundBeforeAndBeyondTheHeadOfTheFile) {
  const std::string padding(70000, 'x');
  struct Case {
    std::string text, name;
  } cases[] = {
      {"Version 9.1\r\nModel: Two Dimensional\r\n" + padding + "\r\n", "Two Dimensional"},
      {"Version 9.1\r\nComments: " + padding + "\r\nModel: Three Dimensional\r\n", "Three Dimensional"},
      {"Version 9.1\r\n" + std::string(65530, 'c') + "\r\nModel: One Dimensional\r\n", "One Dimensional"},
      {"Version 9.1\r\n" + std::string(65536 - 20, 'c') + "\r\nModel: Time Varying\r\n", "Time Varying"},
      {"Version 9.1\r\n" + std::string(8192 - 20, 'c') + "\r\nModel: Time Varying\r\n", "Time Varying"},
      {"Version 9.1\r\n" + std::string(8192 - 40, 'c') + "\r\nModel: Time Varying\r\n", "Time Varying"},
      {"Version 9.1\r\n" + std::string(8192 - 14, 'c') + "\r\nModel: One Dimensional\r\n", "One Dimensional"},
      {"Model Name: Unsaturated\r\n" + padding, "Unsaturated"},
      {"Version 9.1\r\n" + padding + "\r\n[End File]\r\nModel: After The End\r\n", ""},
      {"Version 9.1\r\n" + padding, ""},
  };
  const std::string path = (dir_ / "model_name.two").string();
  for (const Case& c : cases) {
    frame::WriteFileAtomically(path, c.text);
    EXPECT_EQ(DataFileModelName(path), c.name) << c.text.substr(0, 40) << " (" << c.text.size() << " bytes)";
  }
  // An empty file has no first line: reading past its end, as before.
  frame::WriteFileAtomically(path, "");
  EXPECT_THROW(DataFileModelName(path), frame::RuntimeError);
  std::filesystem::remove(path);
}

}  // namespace
}  // namespace phrea
