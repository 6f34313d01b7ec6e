#include <gtest/gtest.h>

#include <QDir>
#include <QFileDialog>
#include <QLocalSocket>

#include "base/basic.h"
#include "base/text_utilities.h"
#include "phrea/ui/Main.h"
#include "platform/help.h"
#include "platform/dialogs.h"
#include "platform/process.h"
#include "platform/testing/modal.h"
#include "ui_test.h"

namespace phrea::ui {
namespace {

namespace fs = std::filesystem;
using testing::UiTest;
using platform::testing::ScriptedMessages;

class Startup : public UiTest {};

TEST_F(Startup, EmptySuiteWarnsForEveryMissingFileInOrderAndGoesOn) {
  for (int i = 0; i < 7; ++i) messages.Answer(platform::vbOK);
  Main main("Constant", program.string());

  const std::string P = program.string(), S = suite.string();  // paths in their own case
  struct Expected {
    const char* title;
    std::string firstLine;
  };
  const Expected expected[] = {
      {"Missing Text Editor", "Specified text editor   was not found."},  // none on the machine
      {"Missing Paths", "Selected sample data directory " + S + "/phrea/sampldat  was not found."},
      {"Missing Paths", "Selected temporary directory " + S + "/charvo  was not found."},
      {"Missing Program Files", "Unable to find charvo utility: " + S + "/charvo/charvo."},
      {"Missing Program Files", "Unable to data file: " + P + "/glq.pts."},
      {"Missing Program Files", "Unable to locate ground water model help file " + S + "/orvanehelp.hlp."},
      {"Missing Program Files", "Unable to locate ground water model file " + P + "/glq.pts."},
  };
  ASSERT_EQ(messages.Boxes().size(), 7u);
  for (size_t i = 0; i < 7; ++i) {
    const ScriptedMessages::Box& box = messages.Boxes()[i];
    SCOPED_TRACE(i + 1);
    EXPECT_EQ(box.title, expected[i].title);
    EXPECT_EQ(box.prompt.substr(0, box.prompt.find('\r')), expected[i].firstLine);
    EXPECT_EQ(box.prompt.substr(expected[i].firstLine.size(), 2), "\r\r");
    EXPECT_EQ(box.Icon(), platform::vbCritical);
    EXPECT_EQ(box.Buttons(), platform::vbOKOnly);
  }
  EXPECT_EQ(messages.Boxes()[3].prompt.substr(messages.Boxes()[3].prompt.find("\r\r") + 2),
            "For viewing graphs, charvo.EXE must be present at the above location.");

  // The program runs with what is missing: File > Close works.
  main.MenuFileClick(40);
  EXPECT_EQ(main.filenamePanel->title(), "Filename: ");
}

TEST_F(Startup, CompleteSuiteStartsSilentlyWithItsFolders) {
  InstallSuite();
  Main main("", program.string());
  EXPECT_TRUE(messages.Boxes().empty());
  const frame::FrameState& app = frame::App();
  EXPECT_EQ(app.SuiteFolder, suite.string());
  EXPECT_EQ(app.SuiteIniPath, (suite / "orvane.ini").string());
  EXPECT_EQ(State().GaussLegendrePath, (program / "glq.pts").string());
  EXPECT_EQ(platform::HelpFile(), (suite / "orvanehelp.hlp").string());
  EXPECT_EQ(app.GraphProgramCommand, app.GraphProgramPath);
  EXPECT_EQ(app.GroundWaterDataPath, (suite / "phrea" / "sampldat").string());
  EXPECT_TRUE(main.vsElastic1->pixmap().isNull());  // no splash picture, no message
}

TEST_F(Startup, TheBuiltSuiteStartsEveryFamilyWithoutAWord) {
  UseCopyOfBuiltSuite();
  for (const char* family : {"", "Time Varying", "Unsaturated"}) {
    SCOPED_TRACE(family);
    State() = ProgramState{};
    Main main(family, program.string());
    EXPECT_TRUE(messages.Boxes().empty()) << (messages.Boxes().empty() ? "" : messages.Boxes()[0].prompt);
    EXPECT_EQ(frame::App().GroundWaterDataPath, (suite / "phrea" / "sampldat").string());
    EXPECT_TRUE(fs::is_directory(frame::App().GroundWaterDataPath));
    EXPECT_TRUE(frame::FileExists(frame::App().TextEditorPath)) << frame::App().TextEditorPath;
    EXPECT_FALSE(main.vsElastic1->pixmap().isNull()) << "the start picture";
  }
}

// File > Open of a fresh suite, in the real dialog: it opens in the suite's sample folder and lists
// the family's sample models.
TEST_F(Startup, OpenOnTheBuiltSuiteListsItsSampleModels) {
  UseCopyOfBuiltSuite();
  platform::SetDialogService(nullptr);
  const struct {
    const char* family;
    const char* listed;
  } cases[] = {
      {"", "tankfarm3d.mc3,tankfarm3d.tri,tce1d.one,tcedce1d.mc1,trench2d.mc2,trench2d.two"},
      {"Unsaturated", "lagoon.u1d"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.family);
    State() = ProgramState{};
    Main main(c.family, program.string());
    ASSERT_TRUE(messages.Boxes().empty()) << messages.Boxes()[0].prompt;
    QString folder;
    QStringList listed;
    platform::testing::WhenModal([&](QWidget* modal) {
      auto* dialog = qobject_cast<QFileDialog*>(modal);
      ASSERT_NE(dialog, nullptr);
      folder = dialog->directory().canonicalPath();
      listed = platform::testing::ListedFiles(dialog);
      dialog->reject();
    });
    main.MenuFileClick(20);
    EXPECT_EQ(folder.toStdString(), fs::canonical(suite / "phrea" / "sampldat").string());
    EXPECT_EQ(listed.join(',').toStdString(), c.listed);
  }
  platform::SetDialogService(&dialogs);
}

TEST_F(Startup, BlankPreferencesTakeTheProgramsDefaults) {
  InstallSuite();
  // Editor and temporary folder blank; the data folder names one that is not there.
  const std::string missing = (root / "nowhere").string();
  testing::Touch(suite / "orvane.ini",
                 "[General]\r\nTextEditor=  \r\nTemporaryDataPath=\r\nChemicalDBName=x\r\n[Ground Water Model]\r\n"
                 "GroundWaterDataPath=" + missing + "\r\n[Graphics]\r\nGraph=" + (suite / "charvo" / "charvo").string() +
                 "\r\n");
  messages.Answer(platform::vbOK).Answer(platform::vbOK);
  Main main("", program.string());
  const frame::FrameState& app = frame::App();
  EXPECT_EQ(app.TextEditorPath, app.WindowsFolder + "notepad");
  EXPECT_EQ(app.TemporaryDataPath, missing);
  ASSERT_EQ(messages.Boxes().size(), 2u);
  const std::string& shown = missing;
  EXPECT_EQ(messages.Boxes()[0].prompt.substr(0, messages.Boxes()[0].prompt.find('\r')),
            "Selected sample data directory " + shown + "  was not found.");
  EXPECT_EQ(messages.Boxes()[1].prompt.substr(0, messages.Boxes()[1].prompt.find('\r')),
            "Selected temporary directory " + shown + "  was not found.");
}

TEST_F(Startup, TitleModelNameAndHelpContextByFamily) {
  InstallSuite();
  struct Case {
    const char* argument;
    const char* title;
    const char* modelName;
    int helpContext;
  };
  const Case cases[] = {
      {"Time Varying", "Ground Water Contaminant Transport Model with Variable Dispersion Coefficients",
       "Time Varying", 3200},
      {"Unsaturated", "Unsaturated Ground Water Contaminant Transport - Marino Model", "Unsaturated One Dimensional",
       3300},
      {"Constant", "Ground Water Contaminant Transport Model with Constant Dispersion Coefficients", "", 3100},
      {"", "Ground Water Contaminant Transport Model with Constant Dispersion Coefficients", "", 3100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.argument);
    State() = ProgramState{};
    State().DataState = 2;
    State().SourceIsStochastic = true;
    Main main(c.argument, program.string());
    EXPECT_EQ(main.windowTitle().toStdString(), c.title);
    EXPECT_EQ(State().ModelData.ModelName, c.modelName);
    EXPECT_EQ(main.HelpContextId(), c.helpContext);
    EXPECT_EQ(State().DataState, 0);
    EXPECT_FALSE(State().SourceIsStochastic);
  }
}

TEST_F(Startup, F1AndKeyReleaseUseTheSuiteFolderAndTheWindowsHelpContext) {
  InstallSuite();
  Main main("Time Varying", program.string());
  main.show();
  const std::string previous = platform::CurrentFolder();
  QKeyEvent press(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_F1, Qt::NoModifier);
  QApplication::sendEvent(main.vsElastic1, &press);
  QApplication::sendEvent(main.vsElastic1, &release);
  EXPECT_EQ(platform::CurrentFolder(), suite.string());
  platform::ChangeFolder(previous);
  ASSERT_EQ(help.Calls().size(), 1u);
  EXPECT_EQ(help.Calls()[0].contextId, 3200);
}

TEST_F(Startup, MainWindowAnswersActivationRequestsUnderItsTitle) {
  InstallSuite();
  Main main("Unsaturated", program.string());
  QLocalSocket socket;
  socket.connectToServer(QString::fromStdString(
      platform::ActivationServerName("Unsaturated Ground Water Contaminant Transport - Marino Model")));
  EXPECT_TRUE(socket.waitForConnected(2000));
}

}  // namespace
}  // namespace phrea::ui
