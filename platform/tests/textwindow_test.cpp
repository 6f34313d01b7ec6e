// The suite's text window: opens a results file, finds text and saves a copy with CRLF line ends.
#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QTextCursor>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "platform/testing/scripted.h"
#include "platform/textwindow.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

std::string Bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(TextWindow, OpensFindsAndSavesTheText) {
  const fs::path folder = fs::temp_directory_path() / ("orvane_textwindow_" + std::to_string(::getpid()));
  fs::create_directories(folder);
  const fs::path file = folder / "Results Run.out";
  std::ofstream(file, std::ios::binary) << "Concentration\r\nx = 10, c = 0.5\r\nX = 20, c = 0.25\r\n";

  TextWindow window;
  ASSERT_TRUE(window.Open(file.string()));
  EXPECT_EQ(window.windowTitle().toStdString(), "Results Run.out");
  EXPECT_EQ(window.Text()->toPlainText().toStdString(), "Concentration\nx = 10, c = 0.5\nX = 20, c = 0.25\n");

  // Letter case is ignored; the search wraps around the end once.
  EXPECT_TRUE(window.FindNext("x = "));
  EXPECT_EQ(window.Text()->textCursor().blockNumber(), 1);
  EXPECT_TRUE(window.FindNext("x = "));
  EXPECT_EQ(window.Text()->textCursor().blockNumber(), 2);
  EXPECT_TRUE(window.FindNext("x = "));
  EXPECT_EQ(window.Text()->textCursor().blockNumber(), 1);
  EXPECT_FALSE(window.FindNext("absent"));

  const fs::path copy = folder / "copy.txt";
  ASSERT_TRUE(window.SaveTo(copy.string()));
  EXPECT_EQ(Bytes(copy), "Concentration\r\nx = 10, c = 0.5\r\nX = 20, c = 0.25\r\n");

  testing::ScriptedMessages messages;
  messages.Answer(vbOK);
  EXPECT_FALSE(window.Open((folder / "gone.out").string()));
  EXPECT_EQ(messages.Last().prompt, "Cannot open " + (folder / "gone.out").string() + ".");
  fs::remove_all(folder);
}

}  // namespace
}  // namespace platform
