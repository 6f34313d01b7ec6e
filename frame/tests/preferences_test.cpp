#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "frame_test.h"
#include "frame/preferences.h"
#include "frame/utilities.h"
#include "platform/system.h"

namespace frame {
namespace {

namespace fs = std::filesystem;

std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void WriteBytes(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

class Preferences : public testing::FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    root = fs::temp_directory_path() / ("frame_prefs_" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "My Suite");
    ini = (root / "My Suite" / "orvane.ini").string();
  }
  void TearDown() override {
    fs::remove_all(root);
    FrameTest::TearDown();
  }
  void SetKnownValues() {
    FrameState& s = App();
    s.TextEditorPath = "/usr/bin/Editor";
    s.TemporaryDataPath = "/Suite/charvo";
    s.ChemicalDatabasePath = "/Suite/chemical/chemical.mdb";
    s.SurfaceDataPath = "/Suite/surface/sampldat";
    s.PlantDataPath = "/Suite/plant/sampldat";
    s.AirDataPath = "/Suite/air/sampldat";
    s.GroundWaterDataPath = "/Suite/phrea/Sample Data";
    s.GraphProgramPath = "/Suite/charvo/charvo";
  }
  fs::path root;
  std::string ini;
};

const std::string kKnownFile =
    "[General]\r\n"
    "TextEditor=/usr/bin/Editor\r\n"
    "TemporaryDataPath=/Suite/charvo\r\n"
    "ChemicalDBName=/Suite/chemical/chemical.mdb\r\n"
    "[Surface Model]\r\n"
    "SurfacePath=/Suite/surface/sampldat\r\n"
    "[Plant and Animal Model]\r\n"
    "plantPath=/Suite/plant/sampldat\r\n"
    "[Air Model]\r\n"
    "AirDataPath=/Suite/air/sampldat\r\n"
    "[Ground Water Model]\r\n"
    "GroundWaterDataPath=/Suite/phrea/Sample Data\r\n"
    "[Graphics]\r\n"
    "Graph=/Suite/charvo/charvo\r\n";

TEST_F(Preferences, WriteGivesTheFourteenLineLayoutAndLoadingRestoresIt) {
  SetKnownValues();
  const FrameState written = App();
  ASSERT_TRUE(WriteIniFile(ini));
  EXPECT_EQ(ReadBytes(ini), kKnownFile);
  EXPECT_EQ(App().Pointer, MousePointer::Default);

  App() = FrameState{};
  LoadConfiguration(ini);
  const FrameState& s = App();
  EXPECT_EQ(s.TextEditorPath, written.TextEditorPath);
  EXPECT_EQ(s.TemporaryDataPath, written.TemporaryDataPath);
  EXPECT_EQ(s.ChemicalDatabasePath, written.ChemicalDatabasePath);
  EXPECT_EQ(s.SurfaceDataPath, written.SurfaceDataPath);
  EXPECT_EQ(s.PlantDataPath, written.PlantDataPath);
  EXPECT_EQ(s.AirDataPath, written.AirDataPath);
  EXPECT_EQ(s.GroundWaterDataPath, written.GroundWaterDataPath);
  EXPECT_EQ(s.GraphProgramPath, written.GraphProgramPath);
}

// A Threads= line typed into the file survives a save of the preferences; none is written unless set.
TEST_F(Preferences, ThreadsLineIsKeptThroughASave) {
  SetKnownValues();
  App().ThreadsSetting = "3";
  ASSERT_TRUE(WriteIniFile(ini));
  std::string expected = kKnownFile;
  expected.insert(expected.find("[Surface Model]"), "Threads=3\r\n");
  EXPECT_EQ(ReadBytes(ini), expected);
  App() = FrameState{};
  LoadConfiguration(ini);
  EXPECT_EQ(App().ThreadsSetting, "3");
}

TEST_F(Preferences, WriteReplacesTheOldFileThroughARename) {
  WriteBytes(ini, "old preferences\r\n");
  struct stat before {};
  ASSERT_EQ(::stat(ini.c_str(), &before), 0);
  SetKnownValues();
  ASSERT_TRUE(WriteIniFile(ini));
  struct stat after {};
  ASSERT_EQ(::stat(ini.c_str(), &after), 0);
  EXPECT_NE(before.st_ino, after.st_ino) << "written in place, not through a temporary file";
  EXPECT_EQ(ReadBytes(ini), kKnownFile);
  EXPECT_EQ(std::distance(fs::directory_iterator(root / "My Suite"), fs::directory_iterator()), 1)
      << "a temporary file was left behind";
}

TEST_F(Preferences, FailedWriteIsReportedAndAnswersFalse) {
  SetKnownValues();
  const std::string missing = (root / "no such folder" / "orvane.ini").string();
  messages.Answer(platform::vbOK);
  EXPECT_FALSE(WriteIniFile(missing));
  ASSERT_EQ(messages.Boxes().size(), 1u);
  EXPECT_EQ(messages.Boxes()[0].title, "Error");
  EXPECT_FALSE(fs::exists(missing));
}

TEST_F(Preferences, NoFileGivesTheDefaults) {
  App().SuiteFolder = "/opt/My Suite/";
  App().WindowsFolder = "/home/Ann/.config/";
  LoadConfiguration(ini);
  const FrameState& s = App();
  EXPECT_EQ(s.TextEditorPath, platform::DefaultTextEditor("/home/Ann/.config/", "/opt/My Suite"));
  EXPECT_EQ(s.TemporaryDataPath, "/opt/My Suite/charvo");
  EXPECT_EQ(s.ChemicalDatabasePath, "/opt/My Suite/chemical/chemical.mdb");
  EXPECT_EQ(s.SurfaceDataPath, "/opt/My Suite/surface/sampldat");
  EXPECT_EQ(s.PlantDataPath, "/opt/My Suite/plant/sampldat");
  EXPECT_EQ(s.AirDataPath, "/opt/My Suite/air/sampldat");
  EXPECT_EQ(s.GroundWaterDataPath, "/opt/My Suite/phrea/sampldat");
  EXPECT_EQ(s.GraphProgramPath, "/opt/My Suite/charvo/charvo");
  EXPECT_TRUE(messages.Boxes().empty());
}

// A key the file lacks takes its default, as when there is no file, so a partial file changes only
// what it names.
TEST_F(Preferences, KeysAreMatchedBeforeTheEqualsSign) {
  App().SuiteFolder = "/opt/My Suite/";
  App().TextEditorPath = "not in the file";
  App().PlantDataPath = "not in the file either";
  WriteBytes(ini,
             "[General]\n"
             "SurfacePath=/data/TextEditor/graph\r\n"           // key words in the value stay in it
             "  airdatapath = /Data/Air Files  \r\n"           // any case, blanks around
             "GroundWaterDataPath=/gw=odd\r\n"                // text after the first "="
             "TEMPORARYDATAPATH\r\n"                          // no "=": an empty value
             "MyGraph=/not/the/graph\r\n"                     // text before the key word matters
             "ChemicalDBName=/db/Chem.mdb\r\n"
             "[Graphics]\r\n"
             "Graph=/bin/charvo1");                           // last line without a line end
  App().TemporaryDataPath = "replaced";
  LoadConfiguration(ini);
  const FrameState& s = App();
  EXPECT_EQ(s.SurfaceDataPath, "/data/TextEditor/graph");
  EXPECT_EQ(s.TextEditorPath, platform::DefaultTextEditor(s.WindowsFolder, "/opt/My Suite"));
  EXPECT_EQ(s.PlantDataPath, "/opt/My Suite/plant/sampldat");
  EXPECT_EQ(s.AirDataPath, "/Data/Air Files");
  EXPECT_EQ(s.GroundWaterDataPath, "/gw=odd");
  EXPECT_EQ(s.TemporaryDataPath, "");
  EXPECT_EQ(s.ChemicalDatabasePath, "/db/Chem.mdb");
  EXPECT_EQ(s.GraphProgramPath, "/bin/charvo1");
}

TEST_F(Preferences, GraphicsHeadingAsLastLineLeavesTheGraphProgramItsDefault) {
  App().SuiteFolder = "/opt/My Suite/";
  App().GraphProgramPath = "/bin/charvo";
  WriteBytes(ini, "[General]\r\n[Graphics]\r\n");
  LoadConfiguration(ini);
  EXPECT_EQ(App().GraphProgramPath, "/opt/My Suite/charvo/charvo");
  EXPECT_EQ(App().TextEditorPath, platform::DefaultTextEditor(App().WindowsFolder, "/opt/My Suite"));
}

TEST_F(Preferences, ValuesKeepWindows1252Characters) {
  WriteBytes(ini, "AirDataPath=/data/caf\xE9\r\n");
  LoadConfiguration(ini);
  EXPECT_EQ(App().AirDataPath, "/data/caf\xC3\xA9");
}

TEST_F(Preferences, IniFileLiesInTheSuiteFolder) {
  App().SuiteFolder = "/opt/Orvane Suite";
  EXPECT_EQ(IniFilePath(), "/opt/Orvane Suite/orvane.ini");
  App().SuiteFolder = "/opt/Orvane Suite/";
  EXPECT_EQ(IniFilePath(), "/opt/Orvane Suite/orvane.ini");
}

TEST_F(Preferences, StartUpTakesTheParentOfTheProgramFolderAndKeepsCase) {
  const char* saved = std::getenv("ORVANE_SUITE");
  const std::string savedValue = saved ? saved : "";
  ::unsetenv("ORVANE_SUITE");
  InitializeFrame("phrea", ProgramKind::Modelling);
  if (saved) ::setenv("ORVANE_SUITE", savedValue.c_str(), 1);

  const FrameState& s = App();
  EXPECT_EQ(s.ProgramName, "phrea");
  EXPECT_EQ(s.ProgramFolder, platform::ProgramFolder());
  EXPECT_EQ(s.SuiteFolder, fs::path(platform::ProgramFolder()).parent_path().string());
  EXPECT_EQ(s.SuiteIniPath, s.SuiteFolder + "/orvane.ini");
  EXPECT_EQ(s.WindowsFolder, WindowsDirectoryPath());
  EXPECT_FALSE(s.GraphProgramPath.empty());
  EXPECT_EQ(s.GraphProgramCommand, s.GraphProgramPath);
  EXPECT_EQ(s.ErrorTableKind, ErrorTable::Modelling);
}

TEST_F(Preferences, TheLauncherUsesItsOwnFolder) {
  const char* saved = std::getenv("ORVANE_SUITE");
  const std::string savedValue = saved ? saved : "";
  ::unsetenv("ORVANE_SUITE");
  InitializeFrame("orvane", ProgramKind::Launcher);
  if (saved) ::setenv("ORVANE_SUITE", savedValue.c_str(), 1);
  EXPECT_EQ(App().SuiteFolder, platform::ProgramFolder());
  EXPECT_EQ(App().ErrorTableKind, ErrorTable::Launcher);
}

TEST(DefaultTextEditor, NotepadThenDesktopEditorsThenTheSuitesTextWindow) {
  const fs::path folder = fs::temp_directory_path() / ("orvane-editor-" + std::to_string(::getpid()));
  const fs::path suite = folder / "Suite";
  fs::create_directories(suite / "support");
  const std::string windows = folder.string() + "/";
  const std::string savedPath = std::getenv("PATH") ? std::getenv("PATH") : "";
  ::setenv("PATH", (folder / "bin").string().c_str(), 1);  // no desktop editor
  EXPECT_EQ(platform::DefaultTextEditor(windows, suite.string()), "") << "nothing that cannot exist";
  const fs::path own = suite / "support" / "textview";
  std::ofstream(own) << "";
  fs::permissions(own, fs::perms::owner_all);
  EXPECT_EQ(platform::DefaultTextEditor(windows, suite.string()), own.string());
  fs::create_directories(folder / "bin");
  std::ofstream(folder / "bin" / "mousepad") << "";
  fs::permissions(folder / "bin" / "mousepad", fs::perms::owner_all);
  EXPECT_EQ(platform::DefaultTextEditor(windows, suite.string()), (folder / "bin" / "mousepad").string());
  std::ofstream(folder / "notepad") << "";
  EXPECT_EQ(platform::DefaultTextEditor(windows, suite.string()), windows + "notepad");
  ::setenv("PATH", savedPath.c_str(), 1);
  fs::remove_all(folder);
}

TEST(DefaultTextEditor, TheBuiltSuiteCarriesItsTextWindow) {
  const std::string own = std::string(ORVANE_SUITE_DIR) + "/support/textview";
  EXPECT_TRUE(fs::exists(own)) << own;
}

}  // namespace
}  // namespace frame
