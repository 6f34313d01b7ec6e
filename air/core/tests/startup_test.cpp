#include "air/core/startup.h"

#include "air_test.h"
#include "base/basic.h"
#include "base/runtime_error.h"
#include "frame/error_reporter.h"
#include "platform/help.h"

namespace air {
namespace {

using testing::AirTest;
namespace fs = std::filesystem;

class AirStartup : public AirTest {};

TEST_F(AirStartup, EmptySuiteWarnsInOrderAndGoesOn) {
  for (int i = 0; i < 5; ++i) messages.Answer(platform::vbOK);
  const std::string picture = StartupChecks(platform::ShowMessage, program.string());
  const std::string S = suite.string();  // paths in their own case
  // No editor is named in the preferences, so an absent default editor is no warning.
  struct Expected {
    const char* title;
    std::string text;
  };
  const Expected expected[] = {
      {"Missing Chemical Database",
       "Specified chemical database " + S + "/chemical/chemical.mdb was not found.\r\rPlease give select an "
       "appropriate chemical database. Such a selection can be made by using the Configuration menu in the initial "
       "window of Orvane software."},
      {"Missing Paths", "Selected temporary directory " + S + "/charvo  was not found.\r\rPlease select an apropriate "
                        "temporary directory. This directory is used to used for writing files before displaying "
                        "graphs. Such a selection can be made by using the Configuration menu in the initial window "
                        "of Orvane software."},
      {"Missing Paths", "Selected temporary directory " + S + "/charvo  was not found.\r\rPlease select an apropriate "
                        "temporary directory. Such a selection can be made by using the Configuration menu in the "
                        "initial window of Orvane software."},
      {"Missing Program Files", "Unable to find charvo utility: " + S +
                                    "/charvo/charvo.\r\rFor viewing graphs, CHARVO.EXE must be at the above location."},
      {"Missing Program Files", "Unable to locate air/soil model help file " + S +
                                    "/orvanehelp.hlp.\r\rFor viewing online help, AIR.HLP must be in the above "
                                    "directory."},
  };
  ASSERT_EQ(messages.Boxes().size(), 5u);
  for (size_t i = 0; i < 5; ++i) {
    SCOPED_TRACE(i + 1);
    const auto& box = messages.Boxes()[i];
    EXPECT_EQ(box.title, expected[i].title);
    EXPECT_EQ(box.prompt.substr(0, expected[i].text.size()), expected[i].text);
    EXPECT_EQ(box.style, platform::vbOKOnly + platform::vbCritical);
  }
  EXPECT_EQ(picture, program.string() + "/air.bmp");
  EXPECT_EQ(frame::App().AirDataPath, program.string() + "/sampldat");
  EXPECT_EQ(platform::HelpFile(), suite.string() + "/orvanehelp.hlp");
}

TEST_F(AirStartup, JuryModeHelpMessageAndPictureAndAnEmptyTemporaryFolder) {
  testing::Touch(suite / "orvane.ini",
                 "TEXTEDITOR=\r\nTEMPORARYDATAPATH=  \r\nCHEMICALDBNAME=\r\nAIRDATAPATH=" + data.string() + "\r\n");
  Air().JuryGroundwaterMode = true;
  for (int i = 0; i < 3; ++i) messages.Answer(platform::vbOK);
  const std::string picture = StartupChecks(platform::ShowMessage, program.string());
  // Database, graphing program, help file; no editor is named, so the absent default is no warning.
  ASSERT_EQ(messages.Boxes().size(), 3u);
  EXPECT_EQ(messages.Boxes()[2].prompt,
            "Unable to locate unsaturated ground water help file " + suite.string() +
                "/orvanehelp.hlp.\r\rFor viewing online help, AIRMODEL.HLP must be in the above directory.");
  EXPECT_EQ(frame::App().TemporaryDataPath, data.string());
  EXPECT_EQ(picture, suite.string() + "/phrea/brelin_gw.bmp");
}

// Forwards every box to the scripted service, except that the first `failures` boxes with the
// given title raise run-time error `number` instead of showing.
class FailingBoxes : public platform::MessageService {
 public:
  FailingBoxes(platform::MessageService& next, std::string title, int number, int failures)
      : next_(next), title_(std::move(title)), number_(number), failures_(failures) {
    platform::SetMessageService(this);
  }
  ~FailingBoxes() override { platform::SetMessageService(&next_); }
  int Show(const std::string& prompt, int style, const std::string& title) override {
    if (title == title_ && failures_ > 0) {
      --failures_;
      throw frame::RuntimeError(number_);
    }
    return next_.Show(prompt, style, title);
  }
  std::string Input(const std::string& prompt, const std::string& title, const std::string& defaultText) override {
    return next_.Input(prompt, title, defaultText);
  }

 private:
  platform::MessageService& next_;
  std::string title_;
  int number_;
  int failures_;
};

// Named preferences whose checks raise an error: the checks run again with the built-in defaults.
// An error in that second pass too is reported, and the program starts with the defaults in place.
TEST_F(AirStartup, AnErrorInTheChecksRunsThemAgainWithTheDefaultsAndAnErrorThereIsReported) {
  struct Case {
    const char* name;
    const char* failingTitle;
    int number;
    int failures;
    std::vector<std::string> titles;  // the boxes shown before the second pass's error, if any
    bool reported;                    // then the second pass's error, the last box
  };
  const Case cases[] = {
      // The named editor's box fails; the second pass names no editor, so it shows no editor box.
      {"first pass only", "Missing Text Editor", frame::ErrDeviceIO, 1,
       {"Missing Chemical Database", "Missing Chemical Database", "Missing Program Files", "Missing Program Files"},
       false},
      {"both passes", "Missing Chemical Database", frame::ErrDeviceIO, 2, {}, true},
      // An error the reporter's table passes over in silence is shown all the same.
      {"both passes, a silent number", "Missing Chemical Database", frame::ErrSubscript, 2, {}, true},
  };
  fs::create_directories(data / "tmp");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    messages.Clear();
    frame::App() = frame::FrameState{};
    testing::Touch(suite / "orvane.ini", "TEXTEDITOR=" + (root / "no-editor").string() + "\r\nCHEMICALDBNAME=" +
                                             (root / "no.mdb").string() + "\r\nAIRDATAPATH=" + data.string() +
                                             "\r\nTEMPORARYDATAPATH=" + (data / "tmp").string() + "\r\n");
    fs::create_directories(program / "sampldat");
    for (size_t i = 0; i < c.titles.size() + (c.reported ? 1 : 0); ++i) messages.Answer(platform::vbOK);
    std::string picture;
    {
      FailingBoxes failing(messages, c.failingTitle, c.number, c.failures);
      ASSERT_NO_THROW(picture = StartupChecks(platform::ShowMessage, program.string()));
    }
    std::vector<std::string> titles;
    for (const auto& box : messages.Boxes()) titles.push_back(box.title);
    std::vector<std::string> expectedTitles = c.titles;
    const frame::ErrorMessage report = frame::ErrorMessageOf(frame::ErrorRecord::FromNumber(c.number));
    if (c.reported) expectedTitles.push_back(report.Title);
    EXPECT_EQ(titles, expectedTitles);
    if (c.reported && !messages.Boxes().empty()) {
      EXPECT_EQ(messages.Last().prompt, report.Text);
    }
    // The built-in defaults, not the named preferences.
    EXPECT_EQ(frame::App().ChemicalDatabasePath, suite.string() + "/chemical/chemical.mdb");
    EXPECT_NE(frame::App().TextEditorPath, (root / "no-editor").string());
    EXPECT_EQ(frame::App().AirDataPath, program.string() + "/sampldat");
    EXPECT_EQ(frame::App().TemporaryDataPath, program.string() + "/sampldat");
    EXPECT_EQ(frame::App().GraphProgramCommand, frame::App().GraphProgramPath);
    EXPECT_EQ(platform::HelpFile(), suite.string() + "/orvanehelp.hlp");
    EXPECT_EQ(picture, program.string() + "/air.bmp");
  }
}

TEST_F(AirStartup, ArgumentChoosesTheModeExactly) {
  EXPECT_TRUE(IsJuryGroundwaterArgument("Unsaturated"));
  for (const char* other : {"", "unsaturated", "Unsaturated One Dimensional", "UNSATURATED", "Constant"})
    EXPECT_FALSE(IsJuryGroundwaterArgument(other)) << other;
}

}  // namespace
}  // namespace air
