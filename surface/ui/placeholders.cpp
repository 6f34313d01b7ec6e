#include "surface/ui/placeholders.h"

#include <QLabel>
#include <QMenuBar>
#include <QVBoxLayout>

namespace surface::ui {
namespace {

void Build(QDialog* window, const char* name, const char* caption) {
  window->setObjectName(name);
  window->setWindowTitle(caption);
  auto* layout = new QVBoxLayout(window);
  auto* bar = new QMenuBar(window);
  QMenu* file = bar->addMenu(QStringLiteral("&File"));
  for (const char* item : {"&Open...", "&Save", "Save &As...", "&Close"}) file->addAction(item)->setEnabled(false);
  file->addSeparator();
  QObject::connect(file->addAction(QStringLiteral("E&xit")), &QAction::triggered, window, &QDialog::accept);
  layout->setMenuBar(bar);
  layout->addWidget(new QLabel(QStringLiteral("This model is not available yet."), window));
  window->resize(480, 200);
}

}  // namespace

sedimentForm::sedimentForm(QWidget* parent) : QDialog(parent) { Build(this, "sedimentForm", "Sediment Model"); }

}  // namespace surface::ui
