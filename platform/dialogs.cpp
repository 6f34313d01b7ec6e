#include "platform/dialogs.h"

#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFontDialog>
#include <QPrintDialog>
#include <QStringList>

#include "platform/printer.h"

namespace platform {
namespace {

QStringList NameFilters(const std::string& classicFilter) {
  const QStringList parts = QString::fromStdString(classicFilter).split(QLatin1Char('|'));
  QStringList filters;
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    QString description = parts[i].trimmed();
    const QString patterns = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts).join(QLatin1Char(' '));
    // Qt reads the globs from the last parentheses of a filter; a description that already shows
    // exactly these globs is kept as it is.
    if (!description.endsWith(QLatin1Char(')')) ||
        !description.contains(QLatin1Char('(') + patterns.trimmed() + QLatin1Char(')')))
      description += QStringLiteral(" (") + patterns.trimmed() + QLatin1Char(')');
    filters << description;
  }
  return filters;
}

FileDialogResult Run(const FileDialogRequest& request, QFileDialog::AcceptMode mode) {
  QFileDialog dialog(QApplication::activeWindow(), QString::fromStdString(request.title));
  dialog.setAcceptMode(mode);
  dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.overwritePrompt);
  const QStringList filters = NameFilters(request.filter);
  if (!filters.isEmpty()) {
    dialog.setNameFilters(filters);
    const int index = request.filterIndex >= 1 && request.filterIndex <= filters.size() ? request.filterIndex : 1;
    dialog.selectNameFilter(filters[index - 1]);
  }
  QString folder = QString::fromStdString(request.initialFolder);
  if (folder.isEmpty() || !QDir(folder).exists()) folder = QDir::currentPath();
  dialog.setDirectory(folder);
  if (!request.fileName.empty()) dialog.selectFile(QString::fromStdString(request.fileName));

  FileDialogResult result;
  result.filterIndex = request.filterIndex;
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return result;
  result.cancelled = false;
  result.fileName = QDir::toNativeSeparators(dialog.selectedFiles().front()).toStdString();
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

std::string QtNameFilters(const std::string& classicFilter) {
  return NameFilters(classicFilter).join(QStringLiteral(";;")).toStdString();
}

}  // namespace platform
