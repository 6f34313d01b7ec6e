#include "platform/dialogs.h"

#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QPrintDialog>
#include <QRegularExpression>
#include <QStringList>

#include <QLineEdit>

#include "platform/msgbox.h"
#include "platform/printer.h"

namespace platform {
namespace {

QStringList NameFilters(const std::string& classicFilter) {
  const QStringList parts = QString::fromStdString(classicFilter).split(QLatin1Char('|'));
  QStringList filters;
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    QString description = parts[i].trimmed();
    const QString patterns = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts).join(QLatin1Char(' '));
    // Qt reads the globs, separated by blanks, from the last parentheses of a filter. A description
    // that already shows these globs (joined by blanks, "," or ";") shows them once, joined by blanks.
    const int open = description.lastIndexOf(QLatin1Char('('));
    const QString shown = description.endsWith(QLatin1Char(')')) && open >= 0
                              ? description.mid(open + 1, description.size() - open - 2)
                                    .split(QRegularExpression(QStringLiteral("[;,\\s]+")), Qt::SkipEmptyParts)
                                    .join(QLatin1Char(' '))
                              : QString();
    if (open >= 0 && shown == patterns.trimmed())
      description = description.left(open).trimmed() + QStringLiteral(" (") + shown + QLatin1Char(')');
    else
      description += QStringLiteral(" (") + patterns.trimmed() + QLatin1Char(')');
    filters << description;
  }
  return filters;
}

// True when the file name part of path holds "*" or "?".
bool IsPattern(const QString& path) {
  const QString name = QFileInfo(path).fileName();
  return name.contains(QLatin1Char('*')) || name.contains(QLatin1Char('?'));
}

// Shows the entries that match the pattern of path (in its folder, when it names one), name box empty.
void ApplyPattern(QFileDialog& dialog, const QString& path) {
  const QFileInfo info(path);
  if (path.contains(QLatin1Char('/')) && QDir(info.path()).exists()) dialog.setDirectory(info.path());
  // A pattern of one of the dialog's filters selects that filter; any other pattern is the filter.
  // Globs joined by ";" ("*.one;*.two") are one pattern of several globs.
  const QString pattern = info.fileName();
  const QStringList wanted = pattern.split(QLatin1Char(';'), Qt::SkipEmptyParts);
  auto lower = [](QStringList list) {
    for (QString& glob : list) glob = glob.trimmed().toLower();
    list.sort();
    return list;
  };
  for (const QString& filter : dialog.nameFilters()) {
    const QStringList globs =
        filter.mid(filter.lastIndexOf(QLatin1Char('(')) + 1).chopped(1).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const bool match = wanted.size() == 1 ? globs.contains(pattern, Qt::CaseInsensitive) : lower(globs) == lower(wanted);
    if (match) {
      dialog.selectNameFilter(filter);
      dialog.selectFile(QString());
      return;
    }
  }
  dialog.setNameFilter(wanted.size() > 1 ? wanted.join(QLatin1Char(' ')) : pattern);
  dialog.selectFile(QString());
}

// The file dialog that refuses a typed name holding a double quote: Qt would read the quoted part as
// a list of names and save or open under it.
class FileDialog : public QFileDialog {
 public:
  FileDialog(QWidget* parent, const QString& caption) : QFileDialog(parent, caption) {}

 protected:
  void accept() override {
    if (Refused()) return;
    QFileDialog::accept();
  }
  // Every way the dialog can end with a choice (Enter in the name box among them) comes here.
  void done(int result) override {
    if (result == QDialog::Accepted && Refused()) return;
    QFileDialog::done(result);
  }

 private:
  bool Refused() {
    const auto* edit = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (!edit || !edit->text().contains(QLatin1Char('"'))) return false;
    MsgBox(edit->text().toStdString() + "\r\rA file name cannot hold a double quote (\").\r\rPlease give another name.",
           vbOKOnly + vbExclamation, windowTitle().toStdString());
    return true;
  }
};

FileDialogResult Run(const FileDialogRequest& request, QFileDialog::AcceptMode mode) {
  FileDialog dialog(QApplication::activeWindow(), QString::fromStdString(request.title));
  dialog.setAcceptMode(mode);
  dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.overwritePrompt);
  dialog.setOption(QFileDialog::DontUseNativeDialog, true);  // the same dialog (and pattern rule) everywhere
  const QStringList filters = NameFilters(request.filter);
  if (!filters.isEmpty()) {
    dialog.setNameFilters(filters);
    const int index = request.filterIndex >= 1 && request.filterIndex <= filters.size() ? request.filterIndex : 1;
    dialog.selectNameFilter(filters[index - 1]);
  }
  QString folder = QString::fromStdString(request.initialFolder);
  if (folder.isEmpty() || !QDir(folder).exists()) folder = QDir::currentPath();
  dialog.setDirectory(folder);
  // A proposed name with wildcards is a filter, never a name to accept.
  const QString proposed = QString::fromStdString(request.fileName);
  if (IsPattern(proposed))
    ApplyPattern(dialog, proposed);
  else if (!proposed.isEmpty())
    dialog.selectFile(proposed);

  FileDialogResult result;
  result.filterIndex = request.filterIndex;
  QString picked;
  for (;;) {
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return result;
    picked = dialog.selectedFiles().front();
    // A typed pattern filters the list, as the classic common dialog does, and the dialog stays.
    if (!IsPattern(picked)) break;
    ApplyPattern(dialog, picked);
  }
  result.cancelled = false;
  result.fileName = QDir::toNativeSeparators(picked).toStdString();
  const int chosen = filters.indexOf(dialog.selectedNameFilter());
  if (chosen >= 0) result.filterIndex = chosen + 1;
  return result;
}

class QtDialogService : public DialogService {
 public:
  FileDialogResult Open(const FileDialogRequest& request) override { return Run(request, QFileDialog::AcceptOpen); }
  FileDialogResult Save(const FileDialogRequest& request) override { return Run(request, QFileDialog::AcceptSave); }
  bool PrinterSetup() override {
    QPrintDialog dialog(&CurrentPrinter().Device(), QApplication::activeWindow());
    return dialog.exec() == QDialog::Accepted;
  }
  bool ChooseFont(QFont& font) override {
    bool ok = false;
    QFont chosen = QFontDialog::getFont(&ok, font, QApplication::activeWindow());
    if (ok) font = chosen;
    return ok;
  }
  bool ChooseColor(QColor& color) override {
    QColor chosen = QColorDialog::getColor(color, QApplication::activeWindow());
    if (!chosen.isValid()) return false;
    color = chosen;
    return true;
  }
};

DialogService* g_service = nullptr;

}  // namespace

DialogService& Dialogs() {
  static QtDialogService qtService;
  return g_service ? *g_service : qtService;
}

void SetDialogService(DialogService* service) { g_service = service; }

std::optional<std::string> ChooseFile(const frame::FileChoice& choice) {
  FileDialogRequest request;
  request.title = choice.title;
  request.filter = choice.filter;
  request.filterIndex = choice.filterIndex;
  request.initialFolder = choice.initialFolder;
  request.fileName = choice.fileName;
  const FileDialogResult chosen = choice.save ? Dialogs().Save(request) : Dialogs().Open(request);
  if (chosen.cancelled) return std::nullopt;
  return chosen.fileName;
}

std::string QtNameFilters(const std::string& classicFilter) {
  return NameFilters(classicFilter).join(QStringLiteral(";;")).toStdString();
}

}  // namespace platform
