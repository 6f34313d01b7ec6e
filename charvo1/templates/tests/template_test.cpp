#include "charvo1/templates/graph_template.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "graphs/core/graph_defaults.h"
#include "charvo1/templates/template_commands.h"
#include "base/runtime_error.h"
#include "platform/testing/scripted.h"

namespace charvo1 {
namespace {

namespace fs = std::filesystem;
using platform::testing::ScriptedDialogs;
using platform::testing::ScriptedMessages;

GraphModel LineGraph() {
  GraphModel m;
  m.GraphType = kGraphBreakthrough;
  SetDefaultGraphAttributes(m);
  return m;
}

std::string Slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

class TemplateFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("charvo1_templates_" + std::to_string(::getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path dir_;
};

TEST_F(TemplateFileTest, DefaultLineTemplateIs438BytesWithTheDocumentedPrefix) {
  GraphModel m = LineGraph();
  m.Texts.Title = "   ";
  GraphTemplate t;
  CaptureTemplate(m, t);
  const fs::path path = dir_ / "default.lin";
  WriteTemplateFile(path.string(), t);
  const std::string bytes = Slurp(path);
  ASSERT_EQ(bytes.size(), 438u);
  const std::string prefix("\x00\x00\x0A\x00LINE CHART\x10\x00Times New Roman\x00", 32);
  EXPECT_EQ(bytes.substr(0, prefix.size()), prefix);
  // Title font: size 16, upright, weight 700, then its base name.
  double size;
  std::memcpy(&size, bytes.data() + prefix.size(), 8);
  EXPECT_EQ(size, 16);
  EXPECT_EQ(bytes.substr(prefix.size() + 8, 4), std::string("\x00\x00\xBC\x02", 4));
}

TEST_F(TemplateFileTest, SavedTemplateGivesItsLookToAnotherGraph) {
  GraphModel source = LineGraph();
  source.Texts.Title = "  Site A  ";
  source.TitleFont.Name = "Arial";
  source.TitleFont.Size = 20;
  source.TitleFont.Italic = true;
  source.CurveAttributes[1].PenStyle = 2;
  source.CurveAttributes[1].PenWidth = 3;
  source.Axis.ShowXMajorGrid = true;
  source.Axis.ShowYMinorTicks = true;
  source.BarOptions.BarCount = 25;
  GraphTemplate t;
  CaptureTemplate(source, t);
  const fs::path path = dir_ / "look.lin";
  WriteTemplateFile(path.string(), t);

  GraphModel target = LineGraph();
  target.Axis.XEnd = 50;
  target.CurveAttributes[4].Colour = Rgb(1, 2, 3);
  target.TitleFont.BaseSize = 18;
  ASSERT_TRUE(ApplyTemplate(ReadTemplateFile(path.string()), target));
  EXPECT_EQ(target.Texts.Title, "Site A");
  EXPECT_EQ(target.TitleFont.Name, "Arial");
  EXPECT_EQ(target.TitleFont.Size, 20);
  EXPECT_TRUE(target.TitleFont.Italic);
  EXPECT_EQ(target.TitleFont.BaseSize, 18);  // never carried
  for (int i = 1; i <= 15; ++i) {
    EXPECT_EQ(target.CurveAttributes[i].PenStyle, 2);
    EXPECT_EQ(target.CurveAttributes[i].PenWidth, 3);
  }
  EXPECT_TRUE(target.Axis.ShowXMajorGrid);
  EXPECT_TRUE(target.Axis.ShowYMinorTicks);
  EXPECT_FALSE(target.Axis.ShowXMinorGrid);
  EXPECT_EQ(target.BarOptions.BarCount, 25);
  EXPECT_EQ(target.Axis.XEnd, 50);
  EXPECT_EQ(target.CurveAttributes[4].Colour, Rgb(1, 2, 3));
}

TEST_F(TemplateFileTest, ShorterRecordOverALongerFileKeepsTheFileLength) {
  GraphModel m = LineGraph();
  GraphTemplate t;
  m.Texts.Title = "A much longer title than the next one";
  CaptureTemplate(m, t);
  const fs::path path = dir_ / "over.lin";
  WriteTemplateFile(path.string(), t);
  const auto longSize = fs::file_size(path);
  m.Texts.Title = "Short";
  CaptureTemplate(m, t);
  WriteTemplateFile(path.string(), t);
  EXPECT_EQ(fs::file_size(path), longSize);
  EXPECT_EQ(ReadTemplateFile(path.string()).Title, "Short");
}

TEST(TemplateDecodeTest, ShortOrForeignRecordsAreRefused) {
  GraphModel m = LineGraph();
  GraphTemplate t;
  CaptureTemplate(m, t);
  const std::string bytes = EncodeTemplate(t);
  for (size_t cut : {size_t{0}, size_t{1}, size_t{20}, bytes.size() - 1}) {
    try {
      DecodeTemplate(bytes.substr(0, cut));
      ADD_FAILURE() << "accepted " << cut << " bytes";
    } catch (const frame::RuntimeError& e) {
      EXPECT_EQ(e.number(), frame::ErrInputPastEnd);
    }
  }
  std::string foreign = bytes;
  foreign[foreign.size() - 1] = 0x12;  // a flag that is neither -1 nor 0
  EXPECT_THROW(DecodeTemplate(foreign), frame::RuntimeError);
  EXPECT_NO_THROW(DecodeTemplate(bytes + "trailing"));
}

TEST_F(TemplateFileTest, OpenTemplateRefusesATruncatedFileAndChangesNothing) {
  GraphModel source = LineGraph();
  source.Texts.Title = "From template";
  source.TitleFont.Size = 30;
  GraphTemplate t;
  CaptureTemplate(source, t);
  const std::string bytes = EncodeTemplate(t);
  const fs::path path = dir_ / "cut.lin";
  std::ofstream(path, std::ios::binary) << bytes.substr(0, bytes.size() / 2);

  GraphModel target = LineGraph();
  target.Texts.Title = "Mine";
  const GraphFont before = target.TitleFont;
  ScriptedDialogs dialogs;
  ScriptedMessages messages;
  dialogs.ChooseFile(path.string());
  messages.Answer(platform::vbOK);
  TemplateInfo info;
  info.OpenTemplate(target);
  ASSERT_EQ(messages.Boxes().size(), 1u);
  EXPECT_EQ(messages.Last().title, "Improper File Name");
  EXPECT_NE(messages.Last().prompt.find("cut.lin is not in one of the recognized formats"), std::string::npos);
  EXPECT_EQ(target.Texts.Title, "Mine");
  EXPECT_EQ(target.TitleFont.Size, before.Size);
  EXPECT_TRUE(target.TemplateFilePath.empty());
}

TEST_F(TemplateFileTest, TemplateOfTheOtherKindIsRefusedTitleIncluded) {
  GraphModel bars = LineGraph();
  bars.GraphType = kGraphMonteCarlo;
  bars.Texts.Title = "Bars";
  GraphTemplate t;
  CaptureTemplate(bars, t);
  const fs::path path = dir_ / "chart.bar";
  WriteTemplateFile(path.string(), t);

  GraphModel line = LineGraph();
  line.Texts.Title = "Line";
  ScriptedDialogs dialogs;
  ScriptedMessages messages;
  dialogs.ChooseFile(path.string());
  messages.Answer(platform::vbOK);
  TemplateInfo info;
  info.OpenTemplate(line);
  EXPECT_EQ(messages.Last().title, "Incorrect Template File");
  EXPECT_EQ(messages.Last().prompt, "This template file is for BAR CHART.\r\rPlease select a correct template file.");
  EXPECT_EQ(line.Texts.Title, "Line");
  EXPECT_EQ(line.TemplateFilePath, path.string());
}

TEST_F(TemplateFileTest, SaveAsAsksBeforeReplacingAndSaveWritesTheCurrentFileDirectly) {
  const fs::path path = dir_ / "Folder" / "mine.lin";
  fs::create_directories(path.parent_path());
  std::ofstream(path) << "old";
  GraphModel m = LineGraph();
  m.TemplateFilePath = path.string();
  ScriptedDialogs dialogs;
  ScriptedMessages messages;
  TemplateInfo info;

  dialogs.ChooseFile(path.string());
  messages.Answer(platform::vbNo);
  info.SaveTemplate(m, true);
  EXPECT_EQ(messages.Last().title, "Overwrite File");
  EXPECT_EQ(Slurp(path), "old");
  // The dialog starts in the file's folder, its case kept.
  EXPECT_EQ(dialogs.Calls().back().request.initialFolder, path.parent_path().string());
  EXPECT_EQ(dialogs.Calls().back().request.filterIndex, 1);

  info.SaveTemplate(m, false);
  EXPECT_EQ(fs::file_size(path), 438u);
  EXPECT_EQ(dialogs.Calls().size(), 1u);
}

}  // namespace
}  // namespace charvo1
