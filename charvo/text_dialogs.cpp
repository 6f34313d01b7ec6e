#include "charvo/text_dialogs.h"

#include <QComboBox>
#include <QDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "graphs/dialogs/dialog_support.h"
#include "base/basic.h"
#include "platform/dialogs.h"

namespace charvo {

QComboBox* TableBorderList(QWidget* parent, int border) {
  auto* list = new QComboBox(parent);
  list->setObjectName("cmbLegendBorder");
  int index = 3;
  for (int i = 0; i < 4; ++i) {
    list->addItem(kTableBorders[i].first, kTableBorders[i].second);
    if (kTableBorders[i].second == border) index = i;
  }
  list->setCurrentIndex(index);
  return list;
}

FontFrame::FontFrame(QWidget* parent, QFormLayout* form, const char* nameName, const char* sizeName,
                     const char* sampleText, const std::string& font, int points, bool bold, bool italic,
                     const char* nameLabel, const char* sizeLabel) {
  name_ = new QPushButton(QString::fromStdString(font), parent);
  name_->setObjectName(nameName);
  size_ = new QPushButton(QString::number(points), parent);
  size_->setObjectName(sizeName);
  sample_ = new QLabel(sampleText, parent);
  sample_->setObjectName("lblSample");
  sample_->setFrameShape(QFrame::Box);
  sample_->setAlignment(Qt::AlignCenter);
  QFont f(QString::fromStdString(font));
  f.setPointSize(points);
  f.setBold(bold);
  f.setItalic(italic);
  sample_->setFont(f);
  form->addRow(nameLabel, name_);
  form->addRow(sizeLabel, size_);
  form->addRow("Sample:", sample_);
  for (QPushButton* b : {name_, size_}) QObject::connect(b, &QPushButton::clicked, parent, [this] { Choose(); });
}

bool FontFrame::Choose() {
  QFont f = sample_->font();
  if (!platform::Dialogs().ChooseFont(f)) return false;
  name_->setText(f.family());
  size_->setText(QString::number(f.pointSize()));
  sample_->setFont(f);
  return true;
}

std::string FontFrame::Name() const { return sample_->font().family().toStdString(); }
int FontFrame::Points() const { return sample_->font().pointSize(); }
bool FontFrame::Bold() const { return sample_->font().bold(); }
bool FontFrame::Italic() const { return sample_->font().italic(); }

QPushButton* OkCancelRow(QDialog& d, QVBoxLayout* layout, const char* okName, bool acceptOnOk) {
  auto* row = new QHBoxLayout;
  auto* ok = new QPushButton("&OK", &d);
  ok->setObjectName(okName);
  auto* cancel = new QPushButton("&Cancel", &d);
  cancel->setObjectName("Cancel");
  row->addStretch(1);
  row->addWidget(ok);
  row->addWidget(cancel);
  layout->addLayout(row);
  if (acceptOnOk) QObject::connect(ok, &QPushButton::clicked, &d, &QDialog::accept);
  QObject::connect(cancel, &QPushButton::clicked, &d, &QDialog::reject);
  return ok;
}

int ShowTitleForm(QWidget* parent, CharvoState& s) {
  ChartAttributes& c = s.Chart;
  QDialog d(parent);
  d.setObjectName("TitleForm");
  d.setWindowTitle("Title Attributes");
  auto* layout = new QVBoxLayout(&d);
  auto* titleFrame = new QGroupBox("Graph Title", &d);
  auto* text = new QLineEdit(QString::fromStdString(s.Base.Graph.Texts.Title), titleFrame);
  text->setObjectName("TitleText");
  (new QVBoxLayout(titleFrame))->addWidget(text);
  layout->addWidget(titleFrame);
  auto* fontFrame = new QGroupBox("Title Font Attributes", &d);
  auto* form = new QFormLayout(fontFrame);
  FontFrame font(&d, form, "TitleFont", "TitleFontSize", "AaBbCcDdEeFfXxYyZz", c.MainTitleFont,
                 FontScaleToPoints(c.FontSizeTitleCntl), c.MainTitleBold != 0, c.MainTitleItalic != 0,
                 "Title Font:", "Title Font Size:");
  (new charvo1::dialogs::EnterAsTab(&d))->Watch(text);
  layout->addWidget(fontFrame);
  OkCancelRow(d, layout, "Ok");
  if (d.exec() != QDialog::Accepted) return 0;
  s.Base.Graph.Texts.Title = frame::Trim(text->text().toStdString());
  c.MainTitleFont = font.Name();
  c.FontSizeTitleCntl = FontPointsToScale(font.Points());
  c.MainTitleBold = Flag(font.Bold());
  c.MainTitleItalic = Flag(font.Italic());
  return -1;
}

int ShowFootnoteForm(QWidget* parent, CharvoState& s) {
  ChartAttributes& c = s.Chart;
  charvo1::GraphTexts& t = s.Base.Graph.Texts;
  QDialog d(parent);
  d.setObjectName("FootnoteForm");
  d.setWindowTitle("Foot Note Properties");
  auto* layout = new QVBoxLayout(&d);
  auto* info = new QLabel(
      "  To insert the File Name, Current Time, or Current Date type:\r\n                   \\F, \\T, or \\D\r\n   respectively.", &d);
  info->setObjectName("InfoText");
  layout->addWidget(info);
  auto note = [&](const char* caption, const char* name, const std::string& value) {
    auto* frame = new QGroupBox(caption, &d);
    auto* edit = new QPlainTextEdit(QString::fromStdString(frame::Trim(value)), frame);
    edit->setObjectName(name);
    edit->setMaximumHeight(60);
    (new QVBoxLayout(frame))->addWidget(edit);
    layout->addWidget(frame);
    return edit;
  };
  QPlainTextEdit* centre = note("Center Foot Note", "CenterNote", t.CenterFootnote);
  QPlainTextEdit* right = note("Right Foot Note", "RightNote", t.RightFootnote);
  auto* misc = new QListWidget(&d);
  misc->setObjectName("MiscItems");
  for (int i = 1; i <= 15 && i <= charvo1::kHeaderSlots && !s.Base.Plot.HeaderLines[static_cast<std::size_t>(i)].empty(); ++i)
    misc->addItem(QString::fromStdString(frame::Trim(s.Base.Plot.HeaderLines[static_cast<std::size_t>(i)])));
  misc->setMaximumHeight(90);
  layout->addWidget(new QLabel("Miscellaneous File Information", &d));
  auto* miscRow = new QHBoxLayout;
  miscRow->addWidget(misc, 1);
  auto* instruct = new QWidget(&d);
  instruct->setObjectName("InstructPanel");
  auto* keys = new QFormLayout(instruct);
  keys->setContentsMargins(0, 0, 0, 0);
  keys->addRow("Copy:", new QLabel("Ctrl+C", instruct));
  keys->addRow("Paste:", new QLabel("Ctrl+V", instruct));
  instruct->hide();
  miscRow->addWidget(instruct);
  layout->addLayout(miscRow);
  QObject::connect(misc, &QListWidget::itemClicked, instruct, [instruct] { instruct->show(); });
  auto* enter = new charvo1::dialogs::EnterAsTab(&d);
  enter->Watch(centre);
  enter->Watch(right);
  auto* fontFrame = new QGroupBox("Footnote Font Attributes", &d);
  auto* form = new QFormLayout(fontFrame);
  FontFrame font(&d, form, "Foot_FontName", "Foot_FontSize", "AaBbCcDdEeFfXxYyZz", c.SubTitleFont,
                 FontScaleToPoints(c.FontSizeMBCntl), c.SubTitleBold != 0, c.SubTitleItalic != 0);
  layout->addWidget(fontFrame);
  OkCancelRow(d, layout, "Ok");
  // Notes hold at most 96 characters; line breaks are kept as CR LF.
  auto noteText = [](QPlainTextEdit* e) {
    std::string text = e->toPlainText().left(96).toStdString();
    std::string out;
    for (char ch : text) out += ch == '\n' ? std::string("\r\n") : std::string(1, ch);
    return frame::Trim(out);
  };
  if (d.exec() != QDialog::Accepted) return 0;
  c.SubTitleFont = font.NameButton()->text().toStdString();
  c.FontSizeMBCntl = FontPointsToScale(font.Points());
  c.SubTitleBold = Flag(font.Bold());
  c.SubTitleItalic = Flag(font.Italic());
  t.RightFootnote = noteText(right);
  t.CenterFootnote = noteText(centre);
  return -1;
}

int ShowLegendForm(QWidget* parent, CharvoState& s) {
  ChartAttributes& c = s.Chart;
  QDialog d(parent);
  d.setObjectName("LegendFrm");
  d.setWindowTitle("Legend Attributes");
  auto* layout = new QVBoxLayout(&d);
  auto* titleFrame = new QGroupBox("Legend Title", &d);
  auto* text = new QLineEdit(QString::fromStdString(frame::Trim(s.Base.Graph.Texts.LegendTitle)), titleFrame);
  text->setObjectName("LegendTitle");
  (new QVBoxLayout(titleFrame))->addWidget(text);
  layout->addWidget(titleFrame);
  auto* fontFrame = new QGroupBox("Legend Attributes", &d);
  auto* form = new QFormLayout(fontFrame);
  FontFrame font(&d, form, "LegendFont", "LegendFontSize", "AaBbCcDdEeFfXxYyZz", c.TableFont,
                 TableTextSizeToPoints(c.TableTextSize), c.TableBold != 0, c.TableItalic != 0);
  QComboBox* border = TableBorderList(&d, c.StatisticsBorder);
  form->addRow("Border:", border);
  layout->addWidget(fontFrame);
  OkCancelRow(d, layout, "OK");
  if (d.exec() != QDialog::Accepted) return 0;
  s.Base.Graph.Texts.LegendTitle = text->text().toStdString();
  c.TableFont = font.Name();
  c.TableBold = Flag(font.Bold());
  c.TableItalic = Flag(font.Italic());
  c.TableTextSize = PointsToTableTextSize(font.Points());
  c.StatisticsBorder = static_cast<std::int16_t>(border->currentData().toInt());
  return -1;
}

}  // namespace charvo
