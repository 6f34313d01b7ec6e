#include "frame/DirectoryForm.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QVBoxLayout>

#include "frame/aboutform.h"
#include "base/basic.h"
#include "frame/error_reporter.h"
#include "base/runtime_error.h"
#include "frame/state.h"
#include "base/text_utilities.h"
#include "platform/msgbox.h"
#include "platform/process.h"

namespace frame {

std::string DirectoryFormResult = kDirectoryFormCancelled;

namespace {

constexpr int kPathRole = Qt::UserRole;

QString Q(const std::string& text) { return QString::fromStdString(text); }

// The chooser's event handlers: a failure is reported and ends the handler.
template <typename Step>
void Handle(Step&& step, const std::string& fileName = {}) {
  if (!GuardedStep(SilentResume::Leave, std::forward<Step>(step), fileName))
    SetMousePointer(MousePointer::Default);
}

}  // namespace

DirectoryListBox::DirectoryListBox(QWidget* parent) : QListWidget(parent) {
  connect(this, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { emit EntryClicked(item->data(kPathRole).toString()); });
  connect(this, &QListWidget::itemActivated, this,
          [this](QListWidgetItem* item) { SetPath(item->data(kPathRole).toString()); });
}

void DirectoryListBox::SetPath(const QString& path) {
  QFileInfo info(path);
  QString folder = info.isDir() ? info.absoluteFilePath() : info.absolutePath();
  folder = QDir::cleanPath(folder);
  if (folder == path_) return;
  path_ = folder;
  Fill();
  emit PathChanged(path_);
}

QString DirectoryListBox::EntryPath(int row) const {
  const QListWidgetItem* entry = item(row);
  return entry ? entry->data(kPathRole).toString() : QString();
}

void DirectoryListBox::Fill() {
  clear();
  const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
  const QIcon closed = style()->standardIcon(QStyle::SP_DirClosedIcon);
  // Ancestors, root first, each indented one step more.
  QStringList chain;
  for (QDir dir(path_);; ) {
    chain.prepend(dir.absolutePath());
    if (dir.isRoot() || !dir.cdUp()) break;
  }
  int depth = 0;
  for (const QString& folder : chain) {
    const QString name = QDir(folder).isRoot() ? folder : QFileInfo(folder).fileName();
    auto* entry = new QListWidgetItem(open, QString(depth * 2, QLatin1Char(' ')) + name, this);
    entry->setData(kPathRole, folder);
    ++depth;
  }
  setCurrentRow(count() - 1);
  const QStringList children =
      QDir(path_).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name | QDir::IgnoreCase);
  for (const QString& child : children) {
    auto* entry = new QListWidgetItem(closed, QString(depth * 2, QLatin1Char(' ')) + child, this);
    entry->setData(kPathRole, QDir(path_).absoluteFilePath(child));
  }
}

FileListBox::FileListBox(QWidget* parent) : QListWidget(parent) {}

void FileListBox::SetPath(const QString& path) {
  path_ = path;
  Fill();
}

void FileListBox::SetPattern(const QString& pattern) {
  pattern_ = pattern;
  Fill();
}

QStringList FileListBox::Files() const {
  QStringList files;
  for (int i = 0; i < count(); ++i) files << item(i)->text();
  return files;
}

void FileListBox::Fill() {
  clear();
  if (path_.isEmpty()) return;
  QStringList globs = pattern_.split(QLatin1Char(';'), Qt::SkipEmptyParts);
  for (QString& glob : globs) {
    glob = glob.trimmed();
    if (glob == QLatin1String("*.*")) glob = QStringLiteral("*");  // every file, with or without a dot
  }
  QDir dir(path_);
  dir.setNameFilters(globs);
  addItems(dir.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name | QDir::IgnoreCase));
}

DirectoryForm::DirectoryForm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName("DirectoryForm");
  setWindowTitle("Select Default Data Directory");
  setModal(true);

  directoryTB = new QLineEdit(this);
  directoryTB->setObjectName("directoryTB");
  Dir1 = new DirectoryListBox(this);
  Dir1->setObjectName("Dir1");
  Drive1 = new QComboBox(this);
  Drive1->setObjectName("Drive1");
  for (const QFileInfo& drive : QDir::drives()) Drive1->addItem(drive.absoluteFilePath());
  File1 = new FileListBox(this);
  File1->setObjectName("File1");
  FileTypeCombo = new QComboBox(this);
  FileTypeCombo->setObjectName("FileTypeCombo");
  // The type items carry their pattern after a run of blanks, out of the visible width: the box
  // is sized by the layout, never by its items.
  FileTypeCombo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  FileTypeCombo->setMinimumContentsLength(16);
  File1->setMinimumWidth(160);
  OKButton = new QPushButton("&OK", this);
  OKButton->setObjectName("OKButton");
  OKButton->setDefault(true);
  CancelButton = new QPushButton("&Cancel", this);
  CancelButton->setObjectName("CancelButton");

  // The directory box spans the dialog, so that a whole path can be read.
  auto* left = new QVBoxLayout;
  left->addWidget(Dir1, 1);
  left->addWidget(new QLabel("Drive:", this));
  left->addWidget(Drive1);
  auto* right = new QVBoxLayout;
  right->addWidget(new QLabel("Files:", this));
  right->addWidget(File1, 1);
  right->addWidget(new QLabel("List Files of Type:", this));
  right->addWidget(FileTypeCombo);
  auto* buttons = new QVBoxLayout;
  buttons->addWidget(OKButton);
  buttons->addWidget(CancelButton);
  buttons->addStretch();
  auto* lists = new QHBoxLayout;
  lists->addLayout(left, 3);
  lists->addLayout(right, 2);
  lists->addLayout(buttons);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel("Directory:", this));
  layout->addWidget(directoryTB);
  layout->addLayout(lists, 1);
  Dir1->setMinimumWidth(240);
  resize(680, 380);

  connect(Drive1, &QComboBox::activated, this, &DirectoryForm::DriveChanged);
  connect(Dir1, &DirectoryListBox::PathChanged, this, &DirectoryForm::FolderPicked);
  connect(Dir1, &DirectoryListBox::EntryClicked, this, &DirectoryForm::FolderPicked);
  connect(FileTypeCombo, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (index >= 0) File1->SetPattern(Q(TextAfter(FileTypeCombo->itemText(index).toStdString(), ":")));
  });
  connect(OKButton, &QPushButton::clicked, this, &DirectoryForm::ClickOK);
  connect(CancelButton, &QPushButton::clicked, this, &DirectoryForm::ClickCancel);
}

void DirectoryForm::Prepare(const std::string& currentValue, const std::string& familyItem) {
  {
    const QSignalBlocker block(FileTypeCombo);
    FileTypeCombo->clear();
  }
  DirectoryFormResult = kDirectoryFormCancelled;
  directoryTB->setText(Q(Trim(currentValue)));
  const std::string pad(49, ' ');
  FileTypeCombo->addItem(Q(familyItem));
  FileTypeCombo->addItem(Q("All Files" + pad + ":*.*"));
  FileTypeCombo->setCurrentIndex(0);
  File1->SetPattern(Q(TextAfter(familyItem, ":")));
  const std::string folder = DirectoryExists(directoryTB->text().toStdString())
                                 ? NativePath(Trim(directoryTB->text().toStdString()))
                                 : platform::CurrentFolder();
  File1->SetPath(Q(folder));
  Dir1->SetPath(Q(folder));
}

void DirectoryForm::FolderPicked(const QString& path) {
  directoryTB->setText(path);
  File1->SetPath(path);
}

void DirectoryForm::DriveChanged(int index) {
  Handle([&] {
    const QString drive = Drive1->itemText(index);
    if (!QDir(drive).exists() || !QDir(drive).isReadable()) throw RuntimeError(ErrDiskNotReady);
    Dir1->SetPath(drive);
  });
}

void DirectoryForm::ClickOK() {
  Handle([&] {
    const std::string text = Trim(directoryTB->text().toStdString());
    if (text.empty()) return;
    if (DirectoryExists(text)) {
      DirectoryFormResult = text;
      accept();
      return;
    }
    platform::MsgBox("Directory selected:   " + text + " does not exists." + CR + CR +
                         "Please select an appropriated directory.",
                     platform::vbOKOnly, App().ProgramName);
  });
}

void DirectoryForm::ClickCancel() {
  DirectoryFormResult = kDirectoryFormCancelled;
  done(QDialog::Rejected);
}

void DirectoryForm::showEvent(QShowEvent* event) {
  CentreOnScreen(this);
  QDialog::showEvent(event);
}

}  // namespace frame
