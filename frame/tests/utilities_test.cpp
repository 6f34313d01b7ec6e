#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/runtime_error.h"
#include "frame/state.h"
#include "frame/utilities.h"

namespace frame {
namespace {

namespace fs = std::filesystem;

TEST(FormatByMagnitude, EveryPatternAndEdge) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      // One example per range of the table.
      {"1234.5678", "1234.568"},
      {"123.4567", "123.457"},
      {"12.34567", "12.3457"},
      {"3.14159", "3.1416"},
      {"0.123456", "0.12346"},
      {"0.0123456", "0.01235"},
      {"0.00123456", "0.001235"},
      {"12345.6", "1.2346e+4"},
      // Edges.
      {"0", "0"},
      {"1000", "1000"},
      {"10000", "10000"},
      {"99999", "99999"},
      {"100000", "1.e+5"},
      {"0.001", "0.001"},
      {"0.0009", "9.e-4"},
      {"-0.5", "-0.5"},
      {"1000.5", "1000.5"},
      {"0.1", "0.1"},
      {"0.0001", "1.e-4"},
      {"20000.25", "2.e+4"},
      {"  Inf  ", "Inf"},
      {"", ""},
      // What the patterns produce.
      {"1234.0001", "1234."},
      {"9999.9996", "10000."},
      {"0.0000002", "2.e-7"},
      {"123456", "1.2346e+5"},
      {"42", "42"},
      {"0.5", "0.5"},
      {"-1234.5678", "-1234.568"},
      {"-123456", "-1.2346e+5"},
      {" 2.5 ", "2.5"},
      {"1E-7", "1.e-7"},
      // Texts that are no numbers pass through trimmed.
      {"Monte Carlo   |2.5:3", "Monte Carlo   |2.5:3"},
      {" 12abc ", "12abc"},
      // Numbers beyond the double range pass through too, and nothing is raised.
      {" 1e309 ", "1e309"},
      {"-1.5D400", "-1.5D400"},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(FormatByMagnitude(in), out) << "\"" << in << "\"";
}

TEST(FormatByMagnitude, OfDoubles) {
  EXPECT_EQ(FormatByMagnitude(0.123456), "0.12346");
  EXPECT_EQ(FormatByMagnitude(1e20), "1.e+20");
  EXPECT_EQ(FormatByMagnitude(-7.0), "-7");
}

TEST(FilterNumericKey, PassesNumericKeysOnly) {
  struct Case {
    int key;
    bool passes;
  };
  const std::vector<Case> cases = {
      {'5', true}, {'-', true}, {'.', true}, {':', true}, {'E', true}, {'e', true}, {'+', true}, {' ', true},
      {8, true},   {13, true},  {9, true},   {127, true}, {200, true}, {'0', true}, {'9', true},
      {'a', false}, {'F', false}, {',', false}, {'/', false}, {'!', false}, {'*', false}, {';', false},
      {'D', false}, {'A', false}, {'d', false}, {'f', false}, {'~', false},
  };
  App() = FrameState{};
  for (const Case& c : cases) {
    int key = c.key;
    FilterNumericKey(key);
    EXPECT_EQ(key, c.passes ? c.key : 0) << "key " << c.key;
  }
  App().ModifierKeyDown = true;
  int key = 'A';
  FilterNumericKey(key);
  EXPECT_EQ(key, 'A');
  App() = FrameState{};
}

TEST(TextRoutines, TextAfterFileNameOfPathReplaceFirst) {
  EXPECT_EQ(TextAfter("Velocity:  12.5 ", ":"), "12.5");
  EXPECT_EQ(TextAfter("no separator here", ":"), "");
  EXPECT_EQ(TextAfter("Graph=/a=b ", "="), "/a=b");
  EXPECT_EQ(TextAfter("Key=", "="), "");
  EXPECT_EQ(TextAfter("Dur\xC3\xA9" "e: 4 h", ":"), "4 h");

  const std::vector<std::pair<std::string, std::string>> names = {
      {"C:\\DATA\\RUN.ONE", "RUN.ONE"}, {"A:RUN", "RUN"},       {"C:\\DATA\\", "DATA\\"},
      {" /home/a/Run One.one ", "Run One.one"}, {"RUN.ONE", "RUN.ONE"}, {"", ""},
      {"/", "/"},
  };
  for (const auto& [in, out] : names) EXPECT_EQ(FileNameOfPath(in), out) << in;

  EXPECT_EQ(ReplaceFirst("&", "", "&Meters"), "Meters");
  EXPECT_EQ(ReplaceFirst("&", "", "A&B&C"), "AB&C");
  EXPECT_EQ(ReplaceFirst("x", "y", "abc"), "abc");
  EXPECT_EQ(ReplaceFirst("bc", "BCD", "abcbc"), "aBCDbc");
  EXPECT_EQ(ReplaceFirst("&", "", "M\xC3\xA8tres &Feet"), "M\xC3\xA8tres Feet");
}

TEST(MonteCarloBaseValue, PlainTextsAndMarkers) {
  const std::string marker = "Monte Carlo" + std::string(500, ' ') + "|0.3:7";
  EXPECT_EQ(MonteCarloBaseValue("12.5"), "12.5");
  EXPECT_EQ(MonteCarloBaseValue(marker), "0.3");
  EXPECT_EQ(MonteCarloBaseValue("Monte Carlo|2.5:3"), "2.5");
  EXPECT_EQ(MonteCarloBaseValue("monte carlo|2.5"), "monte carlo|2.5") << "no capital M";
  try {
    MonteCarloBaseValue("Monte Carlo|2.5");
    ADD_FAILURE() << "no error";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.number(), 5);
  }
  EXPECT_THROW(MonteCarloBaseValue("Mass"), RuntimeError);
}

class FileSystemTests : public ::testing::Test {
 protected:
  void SetUp() override {
    root = fs::temp_directory_path() / ("frame_fs_" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "Folder");
    fs::create_directories(root / "Empty Folder");
    std::ofstream(root / "Run One.one") << "x";
    std::ofstream(root / ".hidden") << "x";
  }
  void TearDown() override { fs::remove_all(root); }
  std::string P(const std::string& name) const { return (root / name).string(); }
  fs::path root;
};

TEST_F(FileSystemTests, FileExistsAndDirectoryExists) {
  struct Case {
    std::string path;
    bool file;
    bool directory;
  };
  const std::vector<Case> cases = {
      {P("Run One.one"), true, true},
      {"  " + P("Run One.one") + " ", true, true},
      {P("run one.one"), false, false},  // case-sensitive file system
      {P(".hidden"), true, true},
      {P("Folder"), false, true},
      {P("Folder") + "/", false, true},
      {P("Empty Folder") + "/", false, true},
      {P("missing.one"), false, false},
      {P("missing/deeper/x"), false, false},
      {P("Run One.one") + "/", false, false},
      {P("*.one"), true, true},
      {P("*.two"), false, false},
      {P("Fold?r"), false, true},
      {"", false, false},
      {"   ", false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FileExists(c.path), c.file) << "FileExists " << c.path;
    EXPECT_EQ(DirectoryExists(c.path), c.directory) << "DirectoryExists " << c.path;
  }
}

TEST_F(FileSystemTests, BackslashesAreFolderSeparators) {
  std::string path = P("Folder");
  for (char& c : path) {
    if (c == '/') c = '\\';
  }
  EXPECT_TRUE(DirectoryExists(path));
  EXPECT_EQ(NativePath("C:\\a\\b"), "C:/a/b");
}

TEST(SystemQueries, WindowsFolderEndsInSeparatorAndDiskSpaceIsKnown) {
  const std::string folder = WindowsDirectoryPath();
  ASSERT_FALSE(folder.empty());
  EXPECT_EQ(folder.back(), '/');
  EXPECT_GE(GetFreeDiskSpaceKB(), 0.0);
}

// A settings folder not made yet: the free space of the file system that would hold it.
TEST(SystemQueries, FreeSpaceOfAMissingSettingsFolderIsThatOfItsFileSystem) {
  const std::filesystem::path parent = std::filesystem::temp_directory_path();
  const std::string missing = (parent / "orvane_no_such_folder" / "config").string();
  const char* old = std::getenv("XDG_CONFIG_HOME");
  const std::string saved = old ? old : "";
  ::setenv("XDG_CONFIG_HOME", missing.c_str(), 1);
  const double kb = GetFreeDiskSpaceKB();
  if (old) ::setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
  else ::unsetenv("XDG_CONFIG_HOME");
  const double expected = static_cast<double>(std::filesystem::space(parent).available) / 1024.0;
  EXPECT_GT(kb, 0.0);
  EXPECT_NEAR(kb, expected, 0.01 * expected + 1024);
}

}  // namespace
}  // namespace frame
