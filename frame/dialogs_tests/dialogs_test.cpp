// The frame's preferences dialog, directory chooser and small boxes, driven offscreen.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QtTest/QTest>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "frame/DirectoryForm.h"
#include "frame/OTSForm.h"
#include "frame/aboutform.h"
#include "base/basic.h"
#include "frame/frmDeclaimer.h"
#include "frame/statusForm.h"
#include "frame/tests/frame_test.h"
#include "platform/keyboard.h"
#include "platform/process.h"
#include "platform/testing/modal.h"

namespace frame {
namespace {

namespace fs = std::filesystem;
using platform::testing::WhenModal;

std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class Dialogs : public testing::FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    root = fs::temp_directory_path() / ("frame_dialogs_" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "Suite" / "phrea" / "Sample Data");
    fs::create_directories(root / "Suite" / "charvo");
    savedFolder = fs::current_path();
    FrameState& s = App();
    s.ProgramName = "phrea";
    s.ProgramFolder = (root / "Suite" / "phrea").string();
    s.SuiteFolder = (root / "Suite").string();
    s.SuiteIniPath = (root / "Suite" / "orvane.ini").string();
    s.TextEditorPath = "/usr/bin/Editor";
    s.ChemicalDatabasePath = s.SuiteFolder + "/chemical/chemical.mdb";
    s.TemporaryDataPath = s.SuiteFolder + "/charvo";
    s.GroundWaterDataPath = s.SuiteFolder + "/phrea/Sample Data";
    s.AirDataPath = s.SuiteFolder + "/air/sampldat";
    s.SurfaceDataPath = s.SuiteFolder + "/surface/sampldat";
    s.PlantDataPath = s.SuiteFolder + "/plant/sampldat";
    s.GraphProgramPath = s.SuiteFolder + "/charvo/charvo";
  }
  void TearDown() override {
    fs::current_path(savedFolder);
    fs::remove_all(root);
    DirectoryFormResult = kDirectoryFormCancelled;
    FrameTest::TearDown();
  }
  // Focus in and out of a box, as the user's Tab would.
  static void Edit(QLineEdit* box, const QString& text) {
    QFocusEvent in(QEvent::FocusIn);
    QApplication::sendEvent(box, &in);
    box->setText(text);
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(box, &out);
  }

  fs::path root;
  fs::path savedFolder;
  platform::testing::ScriptedDialogs dialogs;
};

TEST_F(Dialogs, PreferencesShowTheVariablesInTheirBoxes) {
  statusForm form;
  EXPECT_EQ(form.windowTitle(), "Orvane Preferences");
  const char* expected[] = {"/usr/bin/Editor", "/chemical/chemical.mdb", "/charvo", "/phrea/Sample Data",
                            "/air/sampldat", "/surface/sampldat", "/plant/sampldat"};
  for (int i = 0; i < 7; ++i) {
    const std::string want = i == 0 ? expected[0] : App().SuiteFolder + expected[i];
    EXPECT_EQ(form.Text1[i]->text().toStdString(), want) << "Text1 " << i;
  }
  EXPECT_EQ(form.InitializationFilePanel->text().toStdString(), App().SuiteIniPath);
  EXPECT_TRUE(form.freespacePanel->text().endsWith(" KBytes"));
  EXPECT_TRUE(form.optGraph[0]->isChecked());
  EXPECT_TRUE(form.Text1[6]->isHidden());
  EXPECT_TRUE(form.BrowseDirCB[6]->isHidden());
  EXPECT_EQ(form.Hint(), "Orvane Preferences...");

  App().GraphProgramPath = "/opt/Suite/charvo/Charvo1";
  statusForm original;
  EXPECT_TRUE(original.optGraph[1]->isChecked());
}

TEST_F(Dialogs, SaveWritesTheTypedValuesAndTheGraphProgramOfTheSuiteFolder) {
  statusForm form;
  Edit(form.Text1[4], "  /data/Air Files  ");
  form.optGraph[1]->setChecked(true);
  EXPECT_TRUE(form.Changed());
  form.saveCB->click();
  EXPECT_FALSE(form.Changed());
  EXPECT_EQ(App().AirDataPath, "/data/Air Files");
  const std::string graph = App().SuiteFolder + "/charvo/charvo1";
  EXPECT_EQ(App().GraphProgramPath, graph);
  EXPECT_EQ(App().GraphProgramCommand, graph);
  const std::string file = ReadBytes(App().SuiteIniPath);
  EXPECT_NE(file.find("AirDataPath=/data/Air Files\r\n"), std::string::npos);
  EXPECT_NE(file.find("Graph=" + graph + "\r\n"), std::string::npos);
}

TEST_F(Dialogs, LeavingABoxWithTheSameTrimmedTextIsNoChange) {
  statusForm form;
  Edit(form.Text1[0], " /usr/bin/Editor ");
  EXPECT_FALSE(form.Changed());
  form.TryClose();  // closes without asking
  EXPECT_TRUE(messages.Boxes().empty());
}

TEST_F(Dialogs, ClosingAfterAnEditAsksAndEachAnswerDoesItsPart) {
  statusForm form;
  form.show();
  Edit(form.Text1[5], "/data/surface");
  const std::string prompt = "Path settings have been changed.\r\rDo you want to save changes?";

  messages.Answer(platform::vbCancel);
  form.TryClose();
  EXPECT_TRUE(form.isVisible());
  EXPECT_FALSE(fs::exists(App().SuiteIniPath));

  messages.Answer(platform::vbYes);
  form.TryClose();
  EXPECT_TRUE(form.isVisible()) << "Yes saves and keeps the dialog open";
  EXPECT_TRUE(fs::exists(App().SuiteIniPath));
  form.TryClose();
  EXPECT_FALSE(form.isVisible()) << "after a save the next close does not ask";

  ASSERT_EQ(messages.Boxes().size(), 2u);
  for (const auto& box : messages.Boxes()) {
    EXPECT_EQ(box.title, "Save changes");
    EXPECT_EQ(box.prompt, prompt);
    EXPECT_EQ(box.style, platform::vbQuestion + platform::vbYesNoCancel);
  }

  statusForm other;
  other.show();
  Edit(other.Text1[5], "/elsewhere");
  messages.Answer(platform::vbNo);
  other.TryClose();
  EXPECT_FALSE(other.isVisible());
  EXPECT_EQ(App().SurfaceDataPath, "/data/surface") << "No closes without taking the typed text";
}

// Ctrl+X is Exit wherever the focus is, a text box included; where a window has no Exit on it, a
// text box still cuts.
TEST_F(Dialogs, CtrlXRunsExitFromATextBox) {
  statusForm form;
  form.show();
  QApplication::setActiveWindow(&form);
  form.Text1[0]->setFocus();
  form.Text1[0]->selectAll();
  const QString text = form.Text1[0]->text();
  QTest::keyClick(form.Text1[0], Qt::Key_X, Qt::ControlModifier);
  EXPECT_FALSE(form.isVisible()) << "Exit closed the dialog";
  EXPECT_EQ(form.Text1[0]->text(), text) << "nothing was cut";
  EXPECT_TRUE(messages.Boxes().empty()) << "nothing was changed, nothing is asked";

  QWidget plain;
  auto* box = new QLineEdit("cut me", &plain);
  plain.show();
  QApplication::setActiveWindow(&plain);
  box->setFocus();
  box->selectAll();
  QTest::keyClick(box, Qt::Key_X, Qt::ControlModifier);
  EXPECT_EQ(box->text(), "") << "no Exit in the window: the box cuts";
}

TEST_F(Dialogs, FailedSaveKeepsTheChangedFlag) {
  App().SuiteIniPath = (root / "no such folder" / "orvane.ini").string();
  statusForm form;
  Edit(form.Text1[2], "/tmp/elsewhere");
  messages.Answer(platform::vbOK);
  EXPECT_FALSE(form.SavePreferences());
  EXPECT_TRUE(form.Changed());
  EXPECT_EQ(messages.Boxes().size(), 1u);
}

TEST_F(Dialogs, BrowsingForAFileTakesAnExistingChoiceOnly) {
  const std::string editor = (root / "Suite" / "myeditor").string();
  std::ofstream(editor) << "x";
  statusForm form;

  dialogs.ChooseFile(editor);
  form.BrowseFileCB[0]->click();
  EXPECT_EQ(App().TextEditorPath, editor);
  EXPECT_EQ(form.Text1[0]->text().toStdString(), editor);
  ASSERT_EQ(dialogs.Calls().size(), 1u);
  EXPECT_EQ(dialogs.Calls()[0].request.title, "Select Default Editor");

  // The stored editor exists now: the dialog starts in its folder with its name.
  dialogs.Cancel();
  form.BrowseFileCB[0]->click();
  EXPECT_EQ(dialogs.Calls()[1].request.initialFolder, (root / "Suite").string());
  EXPECT_EQ(dialogs.Calls()[1].request.fileName, "myeditor");
  EXPECT_TRUE(messages.Boxes().empty()) << "cancel is silent";
  EXPECT_EQ(App().TextEditorPath, editor);

  const std::string missing = (root / "gone.mdb").string();
  dialogs.ChooseFile(missing);
  messages.Answer(platform::vbOK);
  form.BrowseFileCB[1]->click();
  EXPECT_EQ(dialogs.Calls()[2].request.title, "Select Default Chemical Database");
  ASSERT_EQ(messages.Boxes().size(), 1u);
  EXPECT_EQ(messages.Last().title, "File not found.");
  EXPECT_NE(messages.Last().prompt.find(missing), std::string::npos);
  EXPECT_EQ(App().ChemicalDatabasePath, App().SuiteFolder + "/chemical/chemical.mdb");
}

TEST_F(Dialogs, BrowsingForAFolderRunsTheChooserWithTheFamilyItems) {
  statusForm form;
  const std::string chosen = (root / "Suite" / "charvo").string();
  WhenModal([&](QWidget* modal) {
    auto* chooser = qobject_cast<DirectoryForm*>(modal);
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(chooser->windowTitle(), "Select Default Data Directory");
    ASSERT_EQ(chooser->FileTypeCombo->count(), 2);
    EXPECT_EQ(chooser->FileTypeCombo->itemText(0).toStdString(),
              "Ground Water Files" + std::string(49, ' ') + ":*.one;*.two;*.tri;*.var;*.jur");
    EXPECT_EQ(chooser->FileTypeCombo->itemText(1).toStdString(), "All Files" + std::string(49, ' ') + ":*.*");
    EXPECT_EQ(chooser->Dir1->Path().toStdString(), App().GroundWaterDataPath);
    chooser->directoryTB->setText(QString::fromStdString("  " + chosen + " "));
    chooser->OKButton->click();
  });
  form.BrowseDirCB[4]->click();
  EXPECT_EQ(App().GroundWaterDataPath, chosen);
  EXPECT_EQ(form.Text1[3]->text().toStdString(), chosen);
  EXPECT_FALSE(form.Changed()) << "a browse result does not set the changed flag";

  WhenModal([](QWidget* modal) { qobject_cast<DirectoryForm*>(modal)->CancelButton->click(); });
  form.EditMenu.at("&Air Model")->trigger();
  EXPECT_EQ(App().AirDataPath, App().SuiteFolder + "/air/sampldat");
}

TEST_F(Dialogs, FamilyItemsOfEveryFolder) {
  const std::pair<int, std::string> rows[] = {
      {2, "Temporary Files" + std::string(52, ' ') + ":*.air;*.gnd;*.sur"},
      {3, "Air Files" + std::string(58, ' ') + ":*.frm;*.tbx;*.cwh;*.jry;*.box;*.gas"},
      {4, "Ground Water Files" + std::string(49, ' ') + ":*.one;*.two;*.tri;*.var;*.jur"},
      {5, "Surface Files" + std::string(56, ' ') + ":*.spd;*.bpd;*.mpd;*.rvr;*.est;*.lak;*.oce;*.riv;*.etr;*.lke"},
      {6, "Plant Files" + std::string(56, ' ') + ":*.pnt"},
  };
  for (const auto& [index, item] : rows) EXPECT_EQ(statusForm::FamilyItem(index), item) << index;
}

TEST_F(Dialogs, ChooserAcceptsExistingFoldersOnlyAndCancelKeepsTheSentinel) {
  DirectoryForm chooser;
  chooser.Prepare(App().GroundWaterDataPath, statusForm::FamilyItem(4));
  EXPECT_EQ(DirectoryFormResult, kDirectoryFormCancelled);

  chooser.directoryTB->setText("   ");
  chooser.ClickOK();  // nothing happens
  EXPECT_TRUE(messages.Boxes().empty());

  const std::string missing = (root / "Suite" / "no such").string();
  chooser.directoryTB->setText(QString::fromStdString(missing));
  messages.Answer(platform::vbOK);
  chooser.ClickOK();
  ASSERT_EQ(messages.Boxes().size(), 1u);
  EXPECT_EQ(messages.Last().prompt,
            "Directory selected:   " + missing + " does not exists.\r\rPlease select an appropriated directory.");
  EXPECT_EQ(messages.Last().style, platform::vbOKOnly);
  EXPECT_EQ(messages.Last().title, "phrea");
  EXPECT_EQ(DirectoryFormResult, kDirectoryFormCancelled);

  chooser.ClickCancel();
  EXPECT_EQ(DirectoryFormResult, kDirectoryFormCancelled);
}

TEST_F(Dialogs, ChooserStartsInTheCurrentFolderWhenTheStoredOneIsGone) {
  fs::current_path(root / "Suite" / "charvo");
  DirectoryForm chooser;
  chooser.Prepare((root / "vanished").string(), statusForm::FamilyItem(2));
  EXPECT_EQ(chooser.Dir1->Path().toStdString(), (root / "Suite" / "charvo").string());
  EXPECT_EQ(chooser.File1->Path().toStdString(), (root / "Suite" / "charvo").string());
  EXPECT_EQ(chooser.directoryTB->text().toStdString(), (root / "Suite" / "charvo").string());
}

TEST_F(Dialogs, FileListShowsTheFamilyPatternCaseInsensitivelyAndAllFilesOnRequest) {
  const fs::path folder = root / "Suite" / "phrea" / "Sample Data";
  for (const char* name : {"a.one", "B.TWO", "notes.txt", "README"}) std::ofstream(folder / name) << "x";
  DirectoryForm chooser;
  chooser.Prepare(folder.string(), statusForm::FamilyItem(4));
  EXPECT_EQ(chooser.File1->Files(), QStringList({"a.one", "B.TWO"}));
  chooser.FileTypeCombo->setCurrentIndex(1);
  EXPECT_EQ(chooser.File1->Files(), QStringList({"a.one", "B.TWO", "notes.txt", "README"}));

  // Picking a folder in the directory list shows it in the box and lists its files.
  chooser.Dir1->SetPath(QString::fromStdString((root / "Suite" / "charvo").string()));
  EXPECT_EQ(chooser.directoryTB->text().toStdString(), (root / "Suite" / "charvo").string());
  EXPECT_TRUE(chooser.File1->Files().isEmpty());
}

TEST_F(Dialogs, ChooserShowsFolderNamesAndTheDirectoryWholeAndThePatternOutOfSight) {
  const fs::path folder = root / "Suite" / "phrea" / "sampldat";
  fs::create_directories(folder / "Worked Examples of Every Model");
  for (int index : {2, 3, 4, 5, 6}) {
    SCOPED_TRACE(index);
    DirectoryForm chooser;
    chooser.Prepare(folder.string(), statusForm::FamilyItem(index));
    chooser.show();
    QApplication::processEvents();
    // Every folder entry fits the list's width.
    const QFontMetrics listFont(chooser.Dir1->font());
    for (int row = 0; row < chooser.Dir1->count(); ++row) {
      const QListWidgetItem* entry = chooser.Dir1->item(row);
      const int needed = listFont.horizontalAdvance(entry->text()) + chooser.Dir1->iconSize().width() + 12;
      EXPECT_LE(needed, chooser.Dir1->viewport()->width()) << entry->text().toStdString();
    }
    // The directory box shows the whole path.
    const QFontMetrics boxFont(chooser.directoryTB->font());
    EXPECT_LE(boxFont.horizontalAdvance(chooser.directoryTB->text()), chooser.directoryTB->width() - 8)
        << chooser.directoryTB->text().toStdString();
    // The type box shows the family's name; its pattern lies beyond the box's width.
    const QString item = chooser.FileTypeCombo->itemText(0);
    const QString name = item.left(item.indexOf(QLatin1Char(' ')));
    const QFontMetrics comboFont(chooser.FileTypeCombo->font());
    EXPECT_LT(comboFont.horizontalAdvance(name), chooser.FileTypeCombo->width() - 30);
    EXPECT_GT(comboFont.horizontalAdvance(item.left(item.indexOf(QLatin1Char(':')) + 1)),
              chooser.FileTypeCombo->width());
    // The folder list is not squeezed by the padded items.
    EXPECT_GE(chooser.Dir1->width(), chooser.File1->width());
  }
}

TEST_F(Dialogs, StatusBarPanelsFollowTheLockKeys) {
  platform::LockKeys locks;
  platform::SetKeyboardLockSource([&] { return locks; });
  statusForm form;
  for (const auto& state : {platform::LockKeys{true, false}, platform::LockKeys{false, true},
                            platform::LockKeys{true, true}, platform::LockKeys{false, false}}) {
    locks = state;
    form.UpdateLockPanels();
    EXPECT_EQ(form.capsPanel->isEnabled(), state.capsLock);
    EXPECT_EQ(form.numPanel->isEnabled(), state.numLock);
  }
  locks = {true, true};
  // The panels follow without a call.
  EXPECT_TRUE(QTest::qWaitFor([&] { return form.capsPanel->isEnabled() && form.numPanel->isEnabled(); }, 5000));
  EXPECT_EQ(form.capsPanel->text(), "CAPS");
  EXPECT_EQ(form.numPanel->text(), "NUM");
  platform::SetKeyboardLockSource({});
}

TEST_F(Dialogs, AboutBoxShowsTheVersionTheTeamAndTheDisclaimer) {
  aboutform about;
  bool disclaimerShown = false;
  WhenModal([&](QWidget* modal) {
    EXPECT_EQ(modal, &about);
    EXPECT_EQ(about.Label1->text(), "Orvane Version 9.1 for Linux");
    const QRect screen = about.screen()->geometry();
    EXPECT_NEAR(about.frameGeometry().center().x(), screen.center().x(), 2);
    EXPECT_NEAR(about.frameGeometry().center().y(), screen.center().y(), 2);

    messages.Answer(platform::vbOK);
    about.Command3D1->click();
    WhenModal([&](QWidget* inner) {
      auto* box = qobject_cast<frmDeclaimer*>(inner);
      ASSERT_NE(box, nullptr);
      EXPECT_EQ(box->windowTitle(), "Declaimer");
      EXPECT_FALSE(box->windowFlags() & Qt::WindowCloseButtonHint);
      box->reject();  // Escape does not close it
      EXPECT_TRUE(box->isVisible());
      disclaimerShown = true;
      box->cmdOK->click();
    });
    about.Command3D2->click();
    about.okCB->click();
  });
  about.exec();
  EXPECT_TRUE(disclaimerShown);
  EXPECT_EQ(about.windowTitle(), "About Orvane");
  ASSERT_EQ(messages.Boxes().size(), 1u);
  EXPECT_EQ(messages.Last().title, "Development Team");
  EXPECT_EQ(messages.Last().style, platform::vbInformation);
  EXPECT_NE(messages.Last().prompt.find("SOFTWARE DEVELOPMENT"), std::string::npos);
  EXPECT_NE(messages.Last().prompt.find("TECHNICAL SUPPORT"), std::string::npos);
}

TEST_F(Dialogs, SupportBoxResetsThePointerAndClosesWithOK) {
  OTSForm box;
  SetMousePointer(MousePointer::Hourglass);
  WhenModal([&](QWidget*) {
    EXPECT_EQ(App().Pointer, MousePointer::Default);
    box.okCB->click();
  });
  EXPECT_EQ(box.exec(), QDialog::Accepted);
  EXPECT_EQ(box.windowTitle(), "Obtaining Technical Support");
}

}  // namespace
}  // namespace frame
