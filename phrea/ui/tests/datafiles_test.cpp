#include <gtest/gtest.h>

#include "base/textfile.h"
#include "phrea/ui/datafiles.h"
#include "ui_test.h"

namespace phrea::ui {
namespace {

namespace fs = std::filesystem;

class DataFiles : public testing::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    State().ModelData.ModelName = "Three Dimensional";
    State().ModelData.XRange = "0:3:1";
  }
};

TEST_F(DataFiles, SaveAsOverAnExistingFileAsksAndNoWritesNothing) {
  const fs::path target = root / "model.tri";
  testing::Touch(target, "old");
  struct Case {
    int answer;
    bool saved;
    const char* tag;
  };
  for (const Case c : {Case{platform::vbNo, false, kFileError}, Case{platform::vbYes, true, ""}}) {
    SCOPED_TRACE(c.answer);
    std::string tag;
    dialogs.ChooseFile(target.string());
    messages.Answer(c.answer);
    EXPECT_EQ(SaveDataFile(State(), tag, "Save As", "Three Dimensional"), c.saved);
    EXPECT_EQ(messages.Last().title, "Overwrite File");
    EXPECT_EQ(tag, c.tag);
    EXPECT_EQ(frame::ReadFileBytes(target.string()) == "old", !c.saved);
  }
  EXPECT_EQ(State().ModelData.DataFilePath, target.string());
  ASSERT_EQ(dialogs.Calls().size(), 2u);
  EXPECT_EQ(dialogs.Calls()[0].request.title, "Save Data File As");
}

TEST_F(DataFiles, SaveAsNamesDecideByTheExactNameInItsOwnCase) {
  testing::Touch(root / "Existing.tri", "old");
  struct Case {
    const char* chosen;
    const char* question;  // the box shown, "" for none
    bool saved;
  };
  const Case cases[] = {
      {"*.tri", "Error", false},                 // the pattern names no file
      {"Existing.tri", "Overwrite File", true},  // answered Yes
      {"existing.tri", "", true},                // another name on this file system
      {"New.tri", "", true},                     // a new name beside other models
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chosen);
    messages.Clear();
    const std::string path = (root / c.chosen).string();
    dialogs.ChooseFile(path);
    if (*c.question) messages.Answer(std::string(c.question) == "Error" ? platform::vbOK : platform::vbYes);
    std::string tag;
    EXPECT_EQ(SaveDataFile(State(), tag, "Save As", "Three Dimensional"), c.saved);
    if (*c.question) {
      ASSERT_EQ(messages.Boxes().size(), 1u);
      EXPECT_EQ(messages.Last().title, c.question);
      if (std::string(c.question) == "Overwrite File") {
        EXPECT_EQ(messages.Last().prompt, path + " already exists. \r\r Replace existing file?");
      }
    } else {
      EXPECT_TRUE(messages.Boxes().empty());
    }
    EXPECT_EQ(fs::exists(path), c.saved);
  }
  EXPECT_FALSE(fs::exists(root / "*.tri"));
}

TEST_F(DataFiles, SaveWritesTheCurrentFileWithoutADialog) {
  const fs::path target = root / "model.tri";
  testing::Touch(target, "old");
  State().ModelData.DataFilePath = target.string();
  std::string tag;
  EXPECT_TRUE(SaveDataFile(State(), tag, "Save", "Three Dimensional"));
  EXPECT_TRUE(dialogs.Calls().empty());
  EXPECT_EQ(frame::ReadFileBytes(target.string()).substr(0, 13), "Version 9.1\r\n");
}

TEST_F(DataFiles, OpeningAFileThatIsNotThereIsReportedAndReadsNothing) {
  std::string tag = kNewModelSelected;
  const std::string missing = (root / "gone.two").string();
  dialogs.ChooseFile(missing);
  messages.Answer(platform::vbOK);
  EXPECT_FALSE(OpenDataFile(State(), tag, 0, ""));
  EXPECT_EQ(messages.Last().title, "File not found.");
  EXPECT_EQ(tag, kFileError);
  EXPECT_EQ(State().ModelData.XRange, "0:3:1");
}

}  // namespace
}  // namespace phrea::ui
