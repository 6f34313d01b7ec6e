#include "graphs/dialogs/TextForms.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "graphs/dialogs/dialog_support.h"
#include "base/basic.h"

namespace charvo1 {

using namespace dialogs;

TextAttributesForm::TextAttributesForm(const Kind& kind, std::string& text, GraphFont& font, bool& changed,
                                       QWidget* parent)
    : QDialog(parent), text_(text), font_(font), changed_(changed) {
  setObjectName(kind.ObjectName);
  setWindowTitle(kind.Caption);
  setModal(true);

  auto* textGroup = new QGroupBox(kind.TextGroup, this);
  TextBox = new QLineEdit(textGroup);
  TextBox->setObjectName(kind.TextBoxName);
  TextBox->setMinimumWidth(360);
  (new QVBoxLayout(textGroup))->addWidget(TextBox);

  auto* fontGroup = new QGroupBox(kind.FontGroup, this);
  FontButton = new QPushButton(fontGroup);
  FontButton->setObjectName(kind.NameButton);
  SizeButton = new QPushButton(fontGroup);
  SizeButton->setObjectName(kind.SizeButton);
  for (QPushButton* b : {FontButton, SizeButton}) b->setAutoDefault(false);
  auto* fontLayout = new QFormLayout(fontGroup);
  fontLayout->addRow(kind.NameLabel, FontButton);
  fontLayout->addRow(kind.SizeLabel, SizeButton);

  Ok = new QPushButton("&OK", this);
  Ok->setObjectName("Ok");
  Cancel = new QPushButton("&Cancel", this);
  Cancel->setObjectName("Cancel");
  for (QPushButton* b : {Ok, Cancel}) b->setAutoDefault(false);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(Ok);
  buttons->addWidget(Cancel);
  buttons->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(textGroup);
  layout->addWidget(fontGroup);
  layout->addLayout(buttons);

  connect(FontButton, &QPushButton::clicked, this, &TextAttributesForm::NameButtonClick);
  connect(SizeButton, &QPushButton::clicked, this, &TextAttributesForm::SizeButtonClick);
  connect(Ok, &QPushButton::clicked, this, &TextAttributesForm::OkClick);
  connect(Cancel, &QPushButton::clicked, this, &TextAttributesForm::CancelClick);

  TextBox->setText(Q(frame::Trim(text_)));
  FontButton->setText(Q(font_.Name));
  SizeButton->setText(SizeText(font_.Size));
  italic_ = font_.Italic;
  bold_ = font_.Weight == 700;
}

void TextAttributesForm::showEvent(QShowEvent* event) {
  CentreDialog(this);
  QDialog::showEvent(event);
}

void TextAttributesForm::NameButtonClick() {
  FontChoice choice{FontButton->text(), ReadNumber(SizeButton->text()), italic_, bold_};
  if (!ChooseGraphFont(choice)) return;
  FontButton->setText(choice.Name);
  SizeButton->setText(SizeText(choice.Size));
  italic_ = choice.Italic;
  bold_ = choice.Bold;
}

void TextAttributesForm::SizeButtonClick() {
  FontChoice choice{FontButton->text(), ReadNumber(SizeButton->text()), sizeDialogItalic_, bold_};
  if (!ChooseGraphFont(choice)) return;
  FontButton->setText(choice.Name);
  SizeButton->setText(SizeText(choice.Size));
  sizeDialogItalic_ = choice.Italic;  // shown again next time, never taken
  bold_ = choice.Bold;
}

void TextAttributesForm::OkClick() {
  ChangeRecorder record;
  record.Store(text_, S(TextBox->text()));
  record.Store(font_.Name, S(FontButton->text()));
  record.Store(font_.Size, ReadNumber(SizeButton->text()));
  record.Store(font_.Weight, bold_ ? 700 : 400);
  record.Store(font_.Italic, italic_);
  changed_ = record.Changed();
  accept();
}

void TextAttributesForm::CancelClick() {
  changed_ = false;
  QDialog::reject();
}

void TextAttributesForm::reject() { CancelClick(); }

TitleForm::TitleForm(Charvo1State& state, QWidget* parent)
    : TextAttributesForm({"TitleForm", "Title Attributes", "Graph Title", "TitleText", "Title Font Attributes",
                          "Title Font:", "Title Font Size:", "TitleFont", "TitleFontSize"},
                         state.Graph.Texts.Title, state.Graph.TitleFont, state.Graph.TitleAttributesChanged, parent) {
  // Enter in the title box moves on as Tab; Esc anywhere cancels (the dialog's reject).
  (new EnterAsTab(this))->Watch(TextBox);
}

LegendFrm::LegendFrm(Charvo1State& state, QWidget* parent)
    : TextAttributesForm({"LegendFrm", "Legend Attributes", "Legend Title", "LegendTitle", "Legend Font Attributes",
                          "Font Name:", "Font Size:", "LegendFont", "LegendFontSize"},
                         state.Graph.Texts.LegendTitle, state.Graph.LegendFont, state.Graph.LegendAttributesChanged,
                         parent) {}

}  // namespace charvo1
