#include "air/core/startup.h"

#include "air_test.h"
#include "base/basic.h"
#include "platform/help.h"

namespace air {
namespace {

using testing::AirTest;

class AirStartup : public AirTest {};

TEST_F(AirStartup, EmptySuiteWarnsInOrderAndGoesOn) {
  for (int i = 0; i < 5; ++i) messages.Answer(platform::vbOK);
  const std::string picture = StartupChecks(program.string());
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
  const std::string picture = StartupChecks(program.string());
  // Database, graphing program, help file; no editor is named, so the absent default is no warning.
  ASSERT_EQ(messages.Boxes().size(), 3u);
  EXPECT_EQ(messages.Boxes()[2].prompt,
            "Unable to locate unsaturated ground water help file " + suite.string() +
                "/orvanehelp.hlp.\r\rFor viewing online help, AIRMODEL.HLP must be in the above directory.");
  EXPECT_EQ(frame::App().TemporaryDataPath, data.string());
  EXPECT_EQ(picture, suite.string() + "/phrea/brelin_gw.bmp");
}

TEST_F(AirStartup, ArgumentChoosesTheModeExactly) {
  EXPECT_TRUE(IsJuryGroundwaterArgument("Unsaturated"));
  for (const char* other : {"", "unsaturated", "Unsaturated One Dimensional", "UNSATURATED", "Constant"})
    EXPECT_FALSE(IsJuryGroundwaterArgument(other)) << other;
}

}  // namespace
}  // namespace air
