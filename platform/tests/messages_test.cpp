// Message boxes (scripted and real), common dialogs and help.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QPointer>
#include <QWindow>
#include <fstream>

#include "platform/dialogs.h"
#include "platform/help.h"
#include "platform/msgbox.h"
#include "platform/testing/modal.h"
#include "platform/testing/scripted.h"

using namespace platform;
using platform::testing::ScriptedMessages;
using platform::testing::WhenModal;
using platform::testing::WhenWindow;

TEST(ScriptedMessages, AnswersInOrderAndRecordsEveryBox) {
  MessageService* qtService = &Messages();
  {
    ScriptedMessages messages;
    messages.Answer(vbNo).Answer(vbYes).AnswerInput("typed");
    EXPECT_EQ(MsgBox("first\rline", vbYesNo + vbQuestion, "Save changes"), vbNo);
    EXPECT_EQ(MsgBox("second", vbYesNoCancel + vbExclamation), vbYes);
    EXPECT_EQ(InputBox("Name?", "Ask", "x"), "typed");
    ASSERT_EQ(messages.Boxes().size(), 3u);
    EXPECT_EQ(messages.Boxes()[0].prompt, "first\rline");
    EXPECT_EQ(messages.Boxes()[0].title, "Save changes");
    EXPECT_EQ(messages.Boxes()[0].Buttons(), vbYesNo);
    EXPECT_EQ(messages.Boxes()[0].Icon(), vbQuestion);
    EXPECT_EQ(messages.Boxes()[1].Icon(), vbExclamation);
    EXPECT_TRUE(messages.Boxes()[2].input);
    EXPECT_EQ(messages.Boxes()[2].defaultText, "x");
    EXPECT_EQ(messages.PendingAnswers(), 0);
  }
  EXPECT_EQ(&Messages(), qtService);
}

TEST(ScriptedMessages, UnexpectedBoxFailsTheTestAndCancels) {
  ScriptedMessages messages;
  int answer = 0;
  EXPECT_NONFATAL_FAILURE(answer = MsgBox("surprise", vbOKCancel, "T"), "unexpected message box");
  EXPECT_EQ(answer, vbCancel);
  std::string text = "not empty";
  EXPECT_NONFATAL_FAILURE(text = InputBox("surprise"), "unexpected input box");
  EXPECT_EQ(text, "");
}

// The real box: buttons, icon, default button, line breaks and the answer of the clicked button.
TEST(QtMessageBox, ShowsClassicStyles) {
  struct Case {
    int style;
    const char* prompt;
    QMessageBox::Icon icon;
    QMessageBox::StandardButton defaultButton;
    QMessageBox::StandardButton click;
    int answer;
  };
  const Case cases[] = {
      {vbYesNo + vbQuestion + vbDefaultButton2, "a\rb", QMessageBox::Question, QMessageBox::No, QMessageBox::Yes, vbYes},
      {vbYesNoCancel + vbCritical + vbDefaultButton3, "a\r\nb", QMessageBox::Critical, QMessageBox::Cancel,
       QMessageBox::No, vbNo},
      {vbAbortRetryIgnore + vbExclamation, "a\nb", QMessageBox::Warning, QMessageBox::Abort, QMessageBox::Ignore,
       vbIgnore},
      {vbOKOnly, "a\rb", QMessageBox::NoIcon, QMessageBox::Ok, QMessageBox::Ok, vbOK},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.style);
    bool seen = false;
    WhenModal([&](QWidget* w) {
      auto* box = qobject_cast<QMessageBox*>(w);
      ASSERT_NE(box, nullptr);
      seen = true;
      EXPECT_EQ(box->text(), "a\nb");
      EXPECT_EQ(box->windowTitle(), "Title");
      EXPECT_EQ(box->icon(), c.icon);
      EXPECT_EQ(box->standardButton(box->defaultButton()), c.defaultButton);
      box->button(c.click)->click();
    });
    EXPECT_EQ(MsgBox(c.prompt, c.style, "Title"), c.answer);
    EXPECT_TRUE(seen);
  }
}

TEST(Dialogs, ClassicFiltersBecomeQtFilters) {
  EXPECT_EQ(QtNameFilters("Text Editor (*.exe)|*.exe|All Files (*.*)|*.*"), "Text Editor (*.exe);;All Files (*.*)");
  EXPECT_EQ(QtNameFilters("Ground Water Files|*.one;*.two"), "Ground Water Files (*.one *.two)");
  EXPECT_EQ(QtNameFilters(""), "");
  // A description that shows its globs, joined by ";" or by blanks, shows them once.
  EXPECT_EQ(QtNameFilters("Ground Water (*.one;*.two;*.tri)|*.one;*.two;*.tri"), "Ground Water (*.one *.two *.tri)");
  EXPECT_EQ(QtNameFilters("Ground Water (*.one *.two)|*.one;*.two"), "Ground Water (*.one *.two)");
  // Commas separate the shown globs too, with or without a blank after them.
  EXPECT_EQ(QtNameFilters("Near-Field (*.spd, *.bpd,*.mpd)|*.spd;*.bpd;*.mpd"), "Near-Field (*.spd *.bpd *.mpd)");
  // Other globs in the parentheses are the description's own: the filter's globs follow them.
  EXPECT_EQ(QtNameFilters("Chains (*.mc1)|*.mc1;*.mc2"), "Chains (*.mc1) (*.mc1 *.mc2)");
}

TEST(Dialogs, SaveDialogReportsChoiceAndCancel) {
  QTemporaryDir dir;
  const QString target = dir.filePath("out.one");
  FileDialogRequest request;
  request.title = "Save As";
  request.filter = "Text (*.txt)|*.txt|Ground Water (*.one)|*.one";
  request.filterIndex = 2;
  request.initialFolder = dir.path().toStdString();

  WhenModal([&](QWidget* w) {
    auto* dialog = qobject_cast<QFileDialog*>(w);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->selectedNameFilter(), "Ground Water (*.one)");
    EXPECT_TRUE(dialog->testOption(QFileDialog::DontConfirmOverwrite));
    dialog->selectFile(target);
    static_cast<QDialog*>(dialog)->accept();
  });
  FileDialogResult chosen = Dialogs().Save(request);
  EXPECT_FALSE(chosen.cancelled);
  EXPECT_EQ(chosen.fileName, target.toStdString());
  EXPECT_EQ(chosen.filterIndex, 2);

  WhenModal([](QWidget* w) { static_cast<QDialog*>(w)->reject(); });
  FileDialogResult cancelled = Dialogs().Save(request);
  EXPECT_TRUE(cancelled.cancelled);
  EXPECT_EQ(cancelled.fileName, "");
}

TEST(Help, MissingFileIsAMessageAndAFileOpensAtTheContextAnchor) {
  {
    ScriptedMessages messages;
    messages.Answer(vbOK);
    EXPECT_FALSE(Help().Show("/nonexistent/orvanehelp.hlp", 3100));
    EXPECT_NE(messages.Last().prompt.find("/nonexistent/orvanehelp.hlp"), std::string::npos);
  }
  QTemporaryDir dir;
  const std::string file = dir.filePath("orvanehelp.hlp").toStdString();
  std::ofstream(file) << "<html><body><h1>Contents</h1><a name=\"3100\"></a><p>Constant dispersion</p></body></html>";
  SetHelpFile(file);
  EXPECT_TRUE(ShowHelp(3100));
  bool shown = false;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->windowTitle() == "Help" && w->isVisible()) {
      shown = true;
      w->close();
    }
  EXPECT_TRUE(shown);
}

TEST(Help, TheHelpOfABoxShowsTheTopicAboveTheBoxAndKeepsItOpenAfterTheAnswer) {
  QTemporaryDir dir;
  const std::string file = dir.filePath("orvanehelp.hlp").toStdString();
  std::ofstream(file) << "<html><body><a name=\"3100\"></a><p>Constant dispersion</p></body></html>";
  QPointer<QWidget> help;
  bool aboveTheBox = false, usable = false;
  WhenModal([&](QWidget* w) {
    auto* box = qobject_cast<QMessageBox*>(w);
    ASSERT_NE(box, nullptr);
    ASSERT_NE(box->button(QMessageBox::Help), nullptr);
    box->button(QMessageBox::Help)->click();
    WhenWindow("Help", [&, box](QWidget* h) {
      help = h;
      // The window system stacks a window above the one it is transient for.
      aboveTheBox = h->windowHandle() && h->windowHandle()->transientParent() == box->windowHandle();
      // The box's modality lets it be used.
      usable = QTest::qWaitFor([h] { return QApplication::activeWindow() == h; }, 2000);
      box->button(QMessageBox::Ok)->click();
    });
  });
  EXPECT_EQ(MsgBox("Overflow text", vbExclamation, "Overflow", file, 3100), vbOK);
  ASSERT_FALSE(help.isNull()) << "the topic is gone with the box";
  EXPECT_TRUE(aboveTheBox);
  EXPECT_TRUE(usable);
  EXPECT_TRUE(help->isVisible()) << "the topic stays open after the answer";
  EXPECT_EQ(help->parentWidget(), nullptr);
  help->close();
}
