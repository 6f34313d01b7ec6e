// The Qt file dialogs driven offscreen: a name with wildcards is a filter, never a chosen file.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QtTest/QTest>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>
#include <unistd.h>

#include "platform/dialogs.h"
#include "platform/msgbox.h"
#include "platform/testing/modal.h"
#include "platform/testing/scripted.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

class SaveDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = fs::temp_directory_path() / ("orvane_save_dialog_" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    std::ofstream(folder / "existing.two") << "x";
  }
  void TearDown() override { fs::remove_all(folder); }

  // Types each name into the dialog's name box and presses Enter; records what the dialog showed.
  FileDialogResult SaveTyping(const std::vector<std::string>& names, const std::string& proposed) {
    FileDialogRequest request;
    request.title = "Save Data File As";
    request.filter = "2D Model (*.two)|*.two|All Files (*.*)|*.*";
    request.initialFolder = folder.string();
    request.fileName = proposed;
    Type(names, 0);
    return Dialogs().Save(request);
  }

  void Type(const std::vector<std::string>& names, size_t index) {
    if (index >= names.size()) return;
    testing::WhenModal([this, names, index](QWidget* modal) {
      auto* dialog = qobject_cast<QFileDialog*>(modal);
      ASSERT_NE(dialog, nullptr);
      auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit");
      ASSERT_NE(edit, nullptr);
      shownNames.push_back(edit->text().toStdString());
      shownFilters.push_back(dialog->nameFilters().join(";;").toStdString());
      edit->setText(QString::fromStdString(names[index]));
      Type(names, index + 1);  // the dialog comes back when the name was a pattern
      QTest::keyClick(edit, Qt::Key_Return);
    });
  }

  fs::path folder;
  std::vector<std::string> shownNames, shownFilters;
};

TEST_F(SaveDialog, PatternsFilterAndExactNamesAreChosen) {
  const struct {
    const char* name;
    std::string proposed;
    std::vector<std::string> typed;
    std::string chosen;
    std::vector<std::string> shown;
  } cases[] = {
      {"proposed pattern, new name", "*.two", {"run.two"}, "run.two", {""}},
      {"typed pattern, then a name", "", {"*.two", "next.two"}, "next.two", {"", "*.two"}},
      {"exact existing name", "", {"existing.two"}, "existing.two", {""}},
      {"proposed name kept", "mine.two", {"mine.two"}, "mine.two", {"mine.two"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    shownNames.clear();
    shownFilters.clear();
    const FileDialogResult result = SaveTyping(c.typed, c.proposed);
    ASSERT_FALSE(result.cancelled);
    EXPECT_EQ(result.fileName, (folder / c.chosen).string());
    EXPECT_EQ(shownNames, c.shown);
  }
  EXPECT_FALSE(fs::exists(folder / "*.two"));
}

// A proposed pattern of several globs joined by ";" selects the filter of those globs, with the
// other filters kept, so that every data file of the folder is listed.
TEST_F(SaveDialog, AProposedPatternOfSeveralGlobsSelectsTheirFilter) {
  for (const char* name : {"a.one", "b.two", "c.tri"}) std::ofstream(folder / name) << "x";
  FileDialogRequest request;
  request.title = "Open Data File";
  request.filter = "One Dim (*.one)|*.one|Two Dim (*.two)|*.two|Single Chemical (*.one;*.two;*.tri)|*.one;*.two;*.tri|"
                   "All Files (*.*)|*.*";
  request.initialFolder = folder.string();
  request.fileName = "*.one;*.TWO;*.tri";
  QString selected;
  int filterCount = 0;
  QStringList listed;
  testing::WhenModal([&](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    ASSERT_NE(dialog, nullptr);
    selected = dialog->selectedNameFilter();
    filterCount = static_cast<int>(dialog->nameFilters().size());
    listed = testing::ListedFiles(dialog);
    dialog->reject();
  });
  const FileDialogResult result = Dialogs().Open(request);
  EXPECT_TRUE(result.cancelled);
  EXPECT_EQ(selected.toStdString(), "Single Chemical (*.one *.two *.tri)");  // each glob once
  EXPECT_EQ(filterCount, 4);
  EXPECT_EQ(listed.join(',').toStdString(), "a.one,b.two,c.tri,existing.two");
}

// A typed name holding a double quote is refused whole, and the dialog stays for another name, in
// the Save and the Open dialog alike (the quoted part would otherwise be read as a list of names).
TEST_F(SaveDialog, ANameWithADoubleQuoteIsRefusedNotCut) {
  struct Case {
    bool save;
    std::string title, typed, then;
  };
  const std::vector<Case> cases = {
      {true, "Save Data File As", "it's \"q\" new", "new.one"},
      {false, "Open Data File", "nosuch \"existing.two\" other", "existing.two"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    testing::ScriptedMessages messages;
    FileDialogRequest request;
    request.title = c.title;
    request.filter = "Models (*.one;*.two)|*.one;*.two";
    request.initialFolder = folder.string();
    bool stayed = false;
    testing::WhenModal([&](QWidget* modal) {
      auto* dialog = qobject_cast<QFileDialog*>(modal);
      ASSERT_NE(dialog, nullptr);
      auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit");
      ASSERT_NE(edit, nullptr);
      // The name box has the focus, as while a user types in it (the dialog leaves its text alone then).
      QApplication::setActiveWindow(dialog);
      edit->setFocus();
      edit->setText(QString::fromStdString(c.typed));
      messages.Answer(vbOK);
      QTest::keyClick(edit, Qt::Key_Return);
      stayed = dialog->isVisible();
      edit->setText(QString::fromStdString(c.then));
      QTest::keyClick(edit, Qt::Key_Return);
    });
    const FileDialogResult result = c.save ? Dialogs().Save(request) : Dialogs().Open(request);
    EXPECT_TRUE(stayed);
    ASSERT_EQ(messages.Boxes().size(), 1u);
    EXPECT_EQ(messages.Last().prompt,
              c.typed + "\r\rA file name cannot hold a double quote (\").\r\rPlease give another name.");
    EXPECT_EQ(messages.Last().title, c.title);
    ASSERT_FALSE(result.cancelled);
    EXPECT_EQ(result.fileName, (folder / c.then).string()) << "the file typed, never a quoted part";
  }
  EXPECT_FALSE(fs::exists(folder / "q.one"));
}

TEST_F(SaveDialog, ATypedPatternBecomesTheFilter) {
  SaveTyping({"*.one", "a.one"}, "");
  ASSERT_EQ(shownFilters.size(), 2u);
  EXPECT_EQ(shownFilters[1], "*.one");
  // The pattern of one of the dialog's filters selects it and keeps the list.
  shownFilters.clear();
  SaveTyping({"b.two"}, "*.two");
  ASSERT_EQ(shownFilters.size(), 1u);
  EXPECT_EQ(shownFilters[0], "2D Model (*.two);;All Files (*.*)");
}

}  // namespace
}  // namespace platform
