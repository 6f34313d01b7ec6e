// The directory chooser "Select Default Data Directory": a folder typed or picked from the drive
// and directory lists, handed back through DirectoryFormResult.
#pragma once

#include <QDialog>
#include <QListWidget>
#include <QStringList>
#include <string>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace frame {

// The chooser's sentinel for "no folder chosen".
inline constexpr const char* kDirectoryFormCancelled = "Cancel Button is Clicked";

// The folder chosen in the last DirectoryForm, trimmed, or kDirectoryFormCancelled.
extern std::string DirectoryFormResult;

// The folders from the root down to the current one, then its sub-folders. A click picks an entry;
// a double click (or Enter) makes it the current folder.
class DirectoryListBox : public QListWidget {
  Q_OBJECT
 public:
  explicit DirectoryListBox(QWidget* parent = nullptr);
  QString Path() const { return path_; }
  // Shows path (a file: its folder); emits PathChanged when the path changes.
  void SetPath(const QString& path);
  // The folder of a list entry.
  QString EntryPath(int row) const;

 signals:
  void PathChanged(const QString& path);
  void EntryClicked(const QString& path);

 private:
  void Fill();
  QString path_;
};

// The files of a folder that match a pattern of globs separated by ";", case-insensitively.
class FileListBox : public QListWidget {
  Q_OBJECT
 public:
  explicit FileListBox(QWidget* parent = nullptr);
  void SetPath(const QString& path);
  void SetPattern(const QString& pattern);
  QString Path() const { return path_; }
  QString Pattern() const { return pattern_; }
  QStringList Files() const;

 private:
  void Fill();
  QString path_;
  QString pattern_ = QStringLiteral("*");
};

class DirectoryForm : public QDialog {
  Q_OBJECT
 public:
  explicit DirectoryForm(QWidget* parent = nullptr);

  // Readies the chooser for a folder variable: DirectoryFormResult is set to the sentinel, the box
  // shows the variable's value, the type list holds the family item and "All Files", and the lists
  // start in that folder when it exists, else in the current folder.
  void Prepare(const std::string& currentValue, const std::string& familyItem);

  QLineEdit* directoryTB;
  DirectoryListBox* Dir1;
  QComboBox* Drive1;
  FileListBox* File1;
  QComboBox* FileTypeCombo;
  QPushButton* OKButton;
  QPushButton* CancelButton;

  void ClickOK();
  void ClickCancel();
  // Escape is Cancel.
  void reject() override { ClickCancel(); }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void DriveChanged(int index);
  void FolderPicked(const QString& path);
};

}  // namespace frame
