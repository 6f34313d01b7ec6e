#include "graphs/dialogs/FootnoteForm.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QVBoxLayout>

#include "graphs/dialogs/dialog_support.h"
#include "base/basic.h"

namespace charvo1 {

using namespace dialogs;

namespace {

// The model keeps CR LF; the boxes hold plain line feeds.
QString BoxForm(const std::string& text) {
  QString s = Q(frame::Trim(text));
  s.replace("\r\n", "\n");
  s.replace('\r', '\n');
  return s;
}

// Characters as the model counts them: a line break is two.
int ModelLength(const QString& boxText) { return static_cast<int>(boxText.size() + boxText.count('\n')); }

QPlainTextEdit* NoteBox(const char* name, QWidget* parent) {
  auto* box = new QPlainTextEdit(parent);
  box->setObjectName(name);
  box->setTabChangesFocus(true);
  box->setLineWrapMode(QPlainTextEdit::NoWrap);
  box->setFixedHeight(box->fontMetrics().lineSpacing() * 3 + 12);
  box->setMinimumWidth(300);
  return box;
}

}  // namespace

FootnoteForm::FootnoteForm(Charvo1State& state, QWidget* parent) : QDialog(parent), state_(state) {
  setObjectName("FootnoteForm");
  setWindowTitle("Foot Note Properties");
  setModal(true);

  auto* center = new QGroupBox("Center Foot Note", this);
  CenterNote = NoteBox("CenterNote", center);
  (new QVBoxLayout(center))->addWidget(CenterNote);
  auto* right = new QGroupBox("Right Foot Note", this);
  RightNote = NoteBox("RightNote", right);
  (new QVBoxLayout(right))->addWidget(RightNote);

  Foot_FontName = new QPushButton(this);
  Foot_FontName->setObjectName("Foot_FontName");
  Foot_FontSize = new QPushButton(this);
  Foot_FontSize->setObjectName("Foot_FontSize");
  auto* fontForm = new QFormLayout;
  fontForm->addRow("Font Name:", Foot_FontName);
  fontForm->addRow("Font Size:", Foot_FontSize);

  InfoText = new QLabel(this);
  InfoText->setObjectName("InfoText");
  MiscItems = new QComboBox(this);
  MiscItems->setObjectName("MiscItems");
  MiscItems->setEditable(true);
  MiscItems->setInsertPolicy(QComboBox::NoInsert);
  MiscItems->lineEdit()->setReadOnly(true);
  MiscItems->setMinimumContentsLength(40);
  InstructPanel = new QWidget(this);
  InstructPanel->setObjectName("InstructPanel");
  auto* instruct = new QGridLayout(InstructPanel);
  instruct->setContentsMargins(0, 0, 0, 0);
  instruct->addWidget(new QLabel("Copy:", InstructPanel), 0, 0);
  instruct->addWidget(new QLabel("Ctrl+C", InstructPanel), 0, 1);
  instruct->addWidget(new QLabel("Paste:", InstructPanel), 1, 0);
  instruct->addWidget(new QLabel("Ctrl+V", InstructPanel), 1, 1);
  InstructPanel->setVisible(false);

  Ok = new QPushButton("&OK", this);
  Ok->setObjectName("Ok");
  Cancel = new QPushButton("&Cancel", this);
  Cancel->setObjectName("Cancel");
  for (QPushButton* b : {Foot_FontName, Foot_FontSize, Ok, Cancel}) b->setAutoDefault(false);

  auto* notes = new QHBoxLayout;
  notes->addWidget(center);
  notes->addWidget(right);
  auto* misc = new QHBoxLayout;
  misc->addWidget(MiscItems, 1);
  misc->addWidget(InstructPanel);
  auto* bottom = new QHBoxLayout;
  bottom->addLayout(fontForm);
  bottom->addStretch();
  bottom->addWidget(Ok);
  bottom->addWidget(Cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(notes);
  layout->addWidget(InfoText);
  layout->addLayout(misc);
  layout->addLayout(bottom);

  connect(Foot_FontName, &QPushButton::clicked, this, &FootnoteForm::FontButtonClick);
  connect(Foot_FontSize, &QPushButton::clicked, this, &FootnoteForm::FontButtonClick);
  connect(Ok, &QPushButton::clicked, this, &FootnoteForm::OkClick);
  connect(Cancel, &QPushButton::clicked, this, &FootnoteForm::CancelClick);
  connect(MiscItems, qOverload<int>(&QComboBox::activated), this, [this](int) { InstructPanel->setVisible(true); });
  auto* enter = new EnterAsTab(this);
  enter->Watch(CenterNote);
  enter->Watch(RightNote);
  connect(CenterNote, &QPlainTextEdit::textChanged, this, [this] { LimitLength(CenterNote, centerGood_); });
  connect(RightNote, &QPlainTextEdit::textChanged, this, [this] { LimitLength(RightNote, rightGood_); });

  // Load.
  const GraphModel& g = state_.Graph;
  centerGood_ = BoxForm(g.Texts.CenterFootnote);
  rightGood_ = BoxForm(g.Texts.RightFootnote);
  CenterNote->setPlainText(centerGood_);
  RightNote->setPlainText(rightGood_);
  Foot_FontName->setText(Q(g.FootnoteFont.Name));
  Foot_FontSize->setText(SizeText(g.FootnoteFont.Size));
  italic_ = g.FootnoteFont.Italic;
  bold_ = g.FootnoteFont.Weight == 700;
  InfoText->setText("  To insert the File Name, Current Time, or Current Date type:\n"
                    "                   \\F, \\T, or \\D\n"
                    "   respectively.");
  for (int i = 1; i <= 15; ++i) {
    const std::string& line = state_.Plot.HeaderLines[static_cast<size_t>(i)];
    if (line.empty() || line[0] == '\0') break;
    MiscItems->addItem(Q(frame::Trim(line)));
  }
  MiscItems->setCurrentIndex(-1);
  MiscItems->setEditText("Miscellaneous File Information");
}

std::string FootnoteForm::NoteText(const QPlainTextEdit* box) {
  QString s = box->toPlainText();
  s.replace("\n", "\r\n");
  return S(s);
}

void FootnoteForm::LimitLength(QPlainTextEdit* box, QString& lastGood) {
  const QString now = box->toPlainText();
  // Typing stops at the limit; a longer stored text is shown whole and may only get shorter.
  if (ModelLength(now) <= kFootnoteMaxLength || ModelLength(now) <= ModelLength(lastGood)) {
    lastGood = now;
    return;
  }
  const int position = std::min(static_cast<int>(lastGood.size()), box->textCursor().position());
  QSignalBlocker block(box);
  box->setPlainText(lastGood);
  QTextCursor cursor = box->textCursor();
  cursor.setPosition(std::min(position, static_cast<int>(lastGood.size())));
  box->setTextCursor(cursor);
}

void FootnoteForm::showEvent(QShowEvent* event) {
  CentreDialog(this);
  QDialog::showEvent(event);
}

void FootnoteForm::FontButtonClick() {
  FontChoice choice{Foot_FontName->text(), ReadNumber(Foot_FontSize->text()), italic_, bold_};
  if (!ChooseGraphFont(choice)) return;
  Foot_FontName->setText(choice.Name);
  Foot_FontSize->setText(SizeText(choice.Size));
  italic_ = choice.Italic;
  bold_ = choice.Bold;
}

void FootnoteForm::OkClick() {
  GraphModel& g = state_.Graph;
  ChangeRecorder record;
  // A note is compared as typed and stored trimmed.
  const auto storeNote = [&record](std::string& field, const std::string& boxText) {
    if (field == boxText) return;
    field = frame::Trim(boxText);
    record.MarkChanged();
  };
  record.Store(g.FootnoteFont.Name, S(Foot_FontName->text()));
  record.Store(g.FootnoteFont.Size, ReadNumber(Foot_FontSize->text()));
  storeNote(g.Texts.CenterFootnote, NoteText(CenterNote));
  storeNote(g.Texts.RightFootnote, NoteText(RightNote));
  record.Store(g.FootnoteFont.Weight, bold_ ? 700 : 400);
  record.Store(g.FootnoteFont.Italic, italic_);
  g.FootnotePropertiesChanged = record.Changed();
  accept();
}

void FootnoteForm::CancelClick() {
  state_.Graph.FootnotePropertiesChanged = false;
  QDialog::reject();
}

void FootnoteForm::reject() { CancelClick(); }

}  // namespace charvo1
