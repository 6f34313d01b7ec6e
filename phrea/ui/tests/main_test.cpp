#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <functional>

#include "base/basic.h"
#include "base/textfile.h"
#include "frame/statusForm.h"
#include "phrea/core/projectfile.h"
#include "phrea/ui/Main.h"
#include "phrea/ui/NewFile.h"
#include "phrea/ui/datafiles.h"
#include "phrea/ui/unsaturatedNewFile.h"
#include "platform/process.h"
#include "ui_test.h"

namespace phrea::ui {
namespace {

using platform::testing::WhenModal;
using testing::ActionsEnabled;
using testing::NameOf;
namespace fs = std::filesystem;

// Closes any modal window that opens while it lives, and remembers that one did.
class NoModalWindow {
 public:
  NoModalWindow() {
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      if (QWidget* w = QApplication::activeModalWidget()) {
        name_ = NameOf(w);
        w->close();
      }
    });
    timer_.start(20);
  }
  const std::string& Opened() const { return name_; }

 private:
  QTimer timer_;
  std::string name_;
};

void Click(QWidget* window, const char* button) {
  auto* b = window->findChild<QPushButton*>(button);
  ASSERT_NE(b, nullptr) << button;
  b->click();
}

class MainWindow : public testing::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    InstallSuite();
  }
  // Writes a project file of the model and empties the program state again.
  std::string WriteModel(const std::string& modelName, bool multi, const fs::path& path) {
    fs::create_directories(path.parent_path());
    ProgramState model;
    model.ModelData.ModelName = modelName;
    // Kinds a model window of each dimension accepts.
    model.ModelData.AquiferKind = modelName == "One Dimensional" ? "Finite" : "Infinite";
    model.ModelData.SourceKind = modelName == "One Dimensional" ? "Dirichlet" : "Continuous / Point";
    model.ModelData.XRange = "0:10:1";
    model.IsMultiChemical = multi;
    WriteDataFile(model, path.string());
    return path.string();
  }
};

// What a test saw while the model window was open.
struct Opened {
  std::string dialog, window;
  std::vector<bool> save, saveAs, open;
  ProgramState state;
};

TEST_F(MainWindow, NewOpensTheDialogOfTheFamilyAndTheWindowOfTheChoice) {
  struct Case {
    const char* family;
    std::function<void(QWidget*)> choose;
    const char* dialog;
    const char* window;
    const char* modelName;
    bool multi;
  };
  const Case cases[] = {
      {"Constant", [](QWidget*) {}, "NewFile", "inputForm", "One Dimensional", false},
      {"Constant",
       [](QWidget* d) {
         auto* f = static_cast<NewFile*>(d);
         f->optChemicals[1]->click();
         f->Model_Type[2]->click();
       },
       "NewFile", "MCInputForm", "Three Dimensional", true},
      {"Time Varying", [](QWidget*) {}, "timeVaryingNewForm", "tedisform", "Time Varying", false},
      {"Unsaturated", [](QWidget*) {}, "unsaturatedNewFile", "unsatForm", "Unsaturated One Dimensional", false},
      {"Unsaturated", [](QWidget* d) { static_cast<unsaturatedNewFile*>(d)->optChemicals[1]->click(); },
       "unsaturatedNewFile", "MCUnsatForm", "Unsaturated One Dimensional", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.family) + " -> " + c.window);
    State() = ProgramState{};
    Main main(c.family, program.string());
    State().ModelData.XRange = "left over";
    Opened seen;
    WhenModal([&](QWidget* dialog) {
      seen.dialog = NameOf(dialog);
      c.choose(dialog);
      WhenModal([&](QWidget* window) {
        seen.window = NameOf(window);
        seen.save = ActionsEnabled(window, "&Save");
        seen.saveAs = ActionsEnabled(window, "Save &As...");
        seen.open = ActionsEnabled(window, "&Open...");
        seen.state = State();
        window->close();
      });
      Click(dialog, "okCB");
    });
    main.MenuFileClick(10);
    EXPECT_EQ(seen.dialog, c.dialog);
    EXPECT_EQ(seen.window, c.window);
    EXPECT_EQ(seen.save, std::vector<bool>{false});
    EXPECT_EQ(seen.saveAs, std::vector<bool>{false});
    EXPECT_EQ(seen.open, std::vector<bool>{true});
    EXPECT_EQ(seen.state.ModelData.ModelName, c.modelName);
    EXPECT_EQ(seen.state.IsMultiChemical, c.multi);
    EXPECT_EQ(seen.state.ModelData.XRange, "");  // nothing of the last model leaks into the new one
    EXPECT_EQ(main.filenamePanel->title(), "Filename: ");
  }
}

TEST_F(MainWindow, NewCancelledInTheDialogOpensNoWindowAndLeavesTheModelEmptied) {
  Main main("Constant", program.string());
  State().ModelData.ModelName = "Two Dimensional";
  State().ModelData.XRange = "0:5:1";
  NoModalWindow guard;
  WhenModal([&](QWidget* dialog) { Click(dialog, "cancelCB"); });
  main.MenuFileClick(10);
  EXPECT_EQ(guard.Opened(), "");
  EXPECT_FALSE(State().NewModelAccepted);
  EXPECT_EQ(State().ModelData.ModelName, "");
  EXPECT_EQ(State().ModelData.XRange, "");
}

TEST_F(MainWindow, NewWithUnsavedWorkAsksFirstAndCancelKeepsTheModel) {
  Main main("Constant", program.string());
  State().ModelData.ModelName = "One Dimensional";
  State().ModelData.XRange = "0:5:1";
  State().DataState = 2;
  messages.Answer(platform::vbCancel);
  NoModalWindow guard;
  main.MenuFileClick(10);
  EXPECT_EQ(guard.Opened(), "");
  EXPECT_EQ(messages.Last().title, "Data Not Saved");
  EXPECT_EQ(State().ModelData.XRange, "0:5:1");
}

TEST_F(MainWindow, OpenShowsTheWindowThatTheFilesModelCallsFor) {
  struct Case {
    const char* modelName;
    bool multi;
    std::string file;  // relative to the data folder
    const char* window;
    bool readAsMulti;
  };
  const Case cases[] = {
      {"One Dimensional", false, "a.one", "inputForm", false},
      {"Two Dimensional", false, "a.two", "inputForm", false},
      {"Three Dimensional", false, "a.tri", "inputForm", false},
      {"One Dimensional", true, "a.mc1", "MCInputForm", true},
      {"Two Dimensional", true, "a.mc2", "MCInputForm", true},
      {"Three Dimensional", true, "a.MC3", "MCInputForm", true},
      {"Two Dimensional", true, "data.v2/chain.mc2", "MCInputForm", true},  // a dot in the folder's name
      {"Two Dimensional", false, "a.mc2.two", "inputForm", false},          // the last extension counts
      {"Unsaturated One Dimensional", false, "a.u1d", "unsatForm", false},
      {"Unsaturated One Dimensional", true, "a.mcu", "MCUnsatForm", true},
      {"Time Varying", false, "a.var", "tedisform", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    State() = ProgramState{};
    const std::string path = WriteModel(c.modelName, c.multi, program / "sampldat" / c.file);
    Main main("Constant", program.string());
    dialogs.ChooseFile(path);
    Opened seen;
    WhenModal([&](QWidget* window) {
      seen.window = NameOf(window);
      seen.save = ActionsEnabled(window, "&Save");
      seen.state = State();
      window->close();
    });
    main.MenuFileClick(20);
    EXPECT_EQ(seen.window, c.window);
    EXPECT_EQ(seen.save, std::vector<bool>{true});
    EXPECT_EQ(seen.state.ModelData.ModelName, c.modelName);
    EXPECT_EQ(seen.state.IsMultiChemical, c.readAsMulti);
    EXPECT_EQ(seen.state.ModelData.XRange, "0:10:1");
    EXPECT_EQ(seen.state.ModelData.DataFilePath, path);
    EXPECT_EQ(main.Tag(), kNewModelSelected);
    EXPECT_EQ(main.filenamePanel->title().toStdString(), "Filename: " + path);
  }
}

// A model saved with a range still being typed opens in its window through the main window: the
// range as typed in its box, no message, Save on.
TEST_F(MainWindow, OpenShowsAnUnfinishedRangeAsTypedInEveryKindOfWindow) {
  struct Case {
    const char* modelName;
    bool multi;
    const char* file;
    const char* window;
  };
  const Case cases[] = {
      {"One Dimensional", false, "a.one", "inputForm"},
      {"Three Dimensional", false, "a.tri", "inputForm"},
      {"One Dimensional", true, "a.mc1", "MCInputForm"},
      {"Two Dimensional", true, "a.mc2", "MCInputForm"},
      {"Unsaturated One Dimensional", false, "a.u1d", "unsatForm"},
      {"Unsaturated One Dimensional", true, "a.mcu", "MCUnsatForm"},
      {"Time Varying", false, "a.var", "tedisform"},
  };
  for (const Case& c : cases) {
    for (const char* range : {"0:100", "0:100000:1", "0:1e400:1"}) {
      SCOPED_TRACE(std::string(c.file) + " " + range);
      State() = ProgramState{};
      const std::string path = WriteModel(c.modelName, c.multi, program / "sampldat" / c.file);
      {
        std::string text = frame::ReadFileBytes(path);
        const size_t at = text.find("X: 0:10:1");
        ASSERT_NE(at, std::string::npos);
        frame::WriteFileAtomically(path, text.replace(at, 9, std::string("X: ") + range));
      }
      Main main("Constant", program.string());
      dialogs.ChooseFile(path);
      Opened seen;
      bool shown = false;
      WhenModal([&](QWidget* window) {
        seen.window = NameOf(window);
        seen.save = ActionsEnabled(window, "&Save");
        for (const QLineEdit* box : window->findChildren<QLineEdit*>()) shown = shown || box->text() == range;
        window->close();
      });
      main.MenuFileClick(20);
      EXPECT_TRUE(messages.Boxes().empty()) << messages.Last().prompt;
      EXPECT_EQ(seen.window, c.window);
      EXPECT_EQ(seen.save, std::vector<bool>{true});
      EXPECT_TRUE(shown);
      messages.Clear();
    }
  }
}

TEST_F(MainWindow, OpenOffersTheFamilysFilesInTheDataFolder) {
  Main main("Unsaturated", program.string());
  dialogs.Cancel();
  main.MenuFileClick(20);
  ASSERT_EQ(dialogs.Calls().size(), 1u);
  const platform::FileDialogRequest& request = dialogs.Calls()[0].request;
  EXPECT_EQ(request.title, "Open Data File");
  EXPECT_EQ(request.filter.substr(0, 33), "Unsaturated One Dim (*.u1d)|*.u1d");
  EXPECT_EQ(request.initialFolder, (program / "sampldat").string());
  EXPECT_EQ(request.fileName, "*.u1d");
}

TEST_F(MainWindow, CancelledOpenChangesNothing) {
  Main main("Constant", program.string());
  ProgramState& state = State();
  state.ModelData.ModelName = "Two Dimensional";
  state.ModelData.XRange = "1:2:1";
  state.ModelLoaded = true;
  const ModelData before = state.ModelData;
  dialogs.Cancel();
  NoModalWindow guard;
  main.MenuFileClick(20);
  EXPECT_EQ(guard.Opened(), "");
  EXPECT_TRUE(messages.Boxes().empty());
  EXPECT_EQ(state.ModelData, before);
  EXPECT_EQ(main.Tag(), kFileError);
}

TEST_F(MainWindow, FailedReadKeepsTheModelAndReportsTheFileError) {
  const std::string path = WriteModel("One Dimensional", false, program / "sampldat" / "cut.one");
  {
    std::string text = frame::ReadFileBytes(path);
    text = text.substr(0, text.find("[End Output Data]"));  // cut short inside the model section
    frame::WriteFileAtomically(path, text);
  }
  Main main("Constant", program.string());
  ProgramState& state = State();
  state.ModelData.ModelName = "Three Dimensional";
  state.ModelData.XRange = "7:8:1";
  const ModelData before = state.ModelData;
  dialogs.ChooseFile(path);
  messages.Answer(platform::vbOK);
  NoModalWindow guard;
  main.MenuFileClick(20);
  EXPECT_EQ(guard.Opened(), "");
  EXPECT_EQ(messages.Last().title, "Improper File Name");
  EXPECT_NE(messages.Last().prompt.find(path), std::string::npos);
  EXPECT_EQ(state.ModelData, before);
  EXPECT_EQ(main.Tag(), kFileError);
}

TEST_F(MainWindow, CloseAsksAndEmptiesTheModel) {
  Main main("Unsaturated", program.string());
  ProgramState& state = State();
  state.ModelData.XRange = "0:1:1";
  state.DataState = 2;
  main.SetFilenameCaption("/x/a.u1d");
  messages.Answer(platform::vbCancel).Answer(platform::vbNo);
  main.MenuFileClick(40);
  EXPECT_EQ(state.ModelData.XRange, "0:1:1");
  main.MenuFileClick(40);
  EXPECT_EQ(state.ModelData.XRange, "");
  EXPECT_EQ(state.ModelData.ModelName, "Unsaturated One Dimensional");  // the family stays
  EXPECT_EQ(main.filenamePanel->title(), "Filename: ");
}

TEST_F(MainWindow, ExitWithUnsavedChangesAsksAndCancelKeepsTheProgramOpen) {
  Main main("Constant", program.string());
  main.show();
  State().ModelData.ModelName = "One Dimensional";
  State().DataState = 2;
  messages.Answer(platform::vbCancel);
  main.MenuFileClick(60);
  EXPECT_EQ(messages.Last().title, "Data Not Saved");
  EXPECT_EQ(messages.Last().prompt.rfind("One Dimensional Model parameters and results has been changed.", 0), 0u);
  EXPECT_TRUE(main.isVisible());

  messages.Answer(platform::vbNo);
  main.MenuFileClick(60);
  EXPECT_FALSE(main.isVisible());
}

TEST_F(MainWindow, ExitWithYesSavesFirst) {
  Main main("Constant", program.string());
  main.show();
  State().ModelData.ModelName = "Three Dimensional";
  State().DataState = 2;
  const fs::path target = program / "sampldat" / "saved";
  messages.Answer(platform::vbYes);
  dialogs.ChooseFile(target.string());
  main.MenuFileClick(60);
  EXPECT_TRUE(fs::exists(target.string() + ".tri"));  // the model's extension is added
  EXPECT_FALSE(main.isVisible());
}

TEST_F(MainWindow, PreferencesSaveWritesTheFourteenLineIniFile) {
  Main main("Constant", program.string());
  WhenModal([&](QWidget* w) {
    auto* form = qobject_cast<frame::statusForm*>(w);
    ASSERT_NE(form, nullptr);
    form->saveCB->click();
    form->close();
  });
  main.menuStatus->trigger();
  const std::string text = frame::ReadFileBytes((suite / "orvane.ini").string());
  int lines = 0;
  for (size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at + 2)) ++lines;
  EXPECT_EQ(lines, 14);
  EXPECT_EQ(text.substr(0, 11), "[General]\r\n");
}

TEST_F(MainWindow, HelpMenuCallsTheHelpInTheSuiteFolderAndRestoresTheCurrentFolder) {
  Main main("Unsaturated", program.string());
  const std::string before = platform::CurrentFolder();
  main.MnuHelpClick(10);
  State().ModelData.ModelName = "";
  main.MnuHelpClick(10);
  main.MnuHelpClick(20);
  EXPECT_EQ(platform::CurrentFolder(), before);
  ASSERT_EQ(help.Calls().size(), 3u);
  EXPECT_EQ(help.Calls()[0].contextId, 3300);
  EXPECT_EQ(help.Calls()[1].contextId, 3100);
  EXPECT_EQ(help.Calls()[2].contextId, -1);
  EXPECT_EQ(help.Calls()[0].helpFile, (suite / "orvanehelp.hlp").string());

  std::vector<std::string> boxes;
  for (int index : {30, 40}) {
    WhenModal([&](QWidget* w) {
      boxes.push_back(w->windowTitle().toStdString());
      w->close();
    });
    main.MnuHelpClick(index);
  }
  EXPECT_EQ(boxes.size(), 2u);
}

TEST_F(MainWindow, MenusHoldTheirCaptionsAndShortcuts) {
  Main main("Constant", program.string());
  const std::pair<int, const char*> file[] = {
      {10, "&New"}, {20, "&Open..."}, {40, "&Close"}, {60, "E&xit Ground Water Model"}};
  for (auto [index, caption] : file) EXPECT_EQ(main.menuFile(index)->text().toStdString(), caption);
  EXPECT_TRUE(main.menuFile(25)->isSeparator());
  EXPECT_EQ(main.menuFile(20)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));
  EXPECT_EQ(main.menuFile(60)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_X));
  EXPECT_EQ(main.menuStatus->text(), "&Preferences...");
  EXPECT_EQ(main.mnuHelp(30)->text(), "&Obtaining Technical Support..");
  EXPECT_EQ(main.mnuHelp(40)->text(), "&About Ground Water Model...");
  EXPECT_FALSE(main.filenamePanel->isVisibleTo(&main));
}

}  // namespace
}  // namespace phrea::ui
