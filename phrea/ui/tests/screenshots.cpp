// Screenshots of the main window in its three families, of the new-model dialog in one, two and
// three dimensions, and of every model window as during a run (Stop shown), for a look by eye. Run
// under an X server (tests/screenshots.sh uses Xvfb):
//   phrea_screenshots <output folder>
// A model window that does not fit the screen, or whose status line or Stop button is out of view,
// is reported and makes the exit status 1.
// The window manager's title bar is drawn above each picture from the window's title.
#include <QAbstractButton>
#include <QPushButton>
#include <QApplication>
#include <QDir>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRadioButton>
#include <QTimer>
#include <cstdio>
#include <string>

#include <QLabel>
#include <QScreen>
#include <QToolButton>
#include <functional>
#include <memory>

#include "phrea/core/modeldata.h"
#include "phrea/ui/MCInputForm.h"
#include "phrea/ui/MCUnsatForm.h"
#include "phrea/ui/Main.h"
#include "phrea/ui/NewFile.h"
#include "phrea/ui/inputForm.h"
#include "phrea/ui/tedisform.h"
#include "phrea/ui/unsatForm.h"
#include "platform/msgbox.h"

namespace {

// Start-up messages go to the terminal instead of waiting for a click.
class PrintedMessages : public platform::MessageService {
 public:
  int Show(const std::string& prompt, int, const std::string& title) override {
    std::string text = prompt;
    for (char& c : text)
      if (c == '\r') c = ' ';
    std::fprintf(stderr, "[%s] %s\n", title.c_str(), text.c_str());
    return platform::vbOK;
  }
  std::string Input(const std::string&, const std::string&, const std::string& defaultText) override {
    return defaultText;
  }
};

void Settle() {
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
}

bool Save(QWidget* window, const QString& file) {
  Settle();
  const QPixmap body = window->grab();
  const int bar = 26;
  QImage image(body.width(), body.height() + bar, QImage::Format_RGB32);
  image.fill(QColor(0, 84, 147));
  QPainter painter(&image);
  painter.setPen(Qt::white);
  QFont font = painter.font();
  font.setBold(true);
  painter.setFont(font);
  painter.drawText(QRect(8, 0, image.width() - 16, bar), Qt::AlignVCenter | Qt::AlignLeft, window->windowTitle());
  painter.drawPixmap(0, bar, body);
  painter.end();
  const bool saved = image.save(file);
  std::fprintf(stderr, "%s %s\n", saved ? "wrote" : "could not write", file.toLocal8Bit().constData());
  return saved;
}

// True when widget lies wholly inside the screen's available area.
bool OnScreen(const QWidget* widget) {
  const QRect shown(widget->mapToGlobal(QPoint(0, 0)), widget->size());
  const QScreen* screen = widget->screen();
  return widget->isVisible() && screen && screen->availableGeometry().contains(shown);
}

struct ModelShot {
  const char* model;
  const char* aquifer;
  const char* source;
  bool multi;
  const char* file;
};

// Shows the window of the model as during a run and saves it; false when it does not fit.
bool ShootModelWindow(const ModelShot& shot, const QString& folder) {
  phrea::ProgramState& state = phrea::State();
  state = phrea::ProgramState{};
  state.ModelData.ModelName = shot.model;
  state.ModelData.AquiferKind = shot.aquifer;
  state.ModelData.SourceKind = shot.source;
  state.IsMultiChemical = shot.multi;
  state.ModelLoaded = true;
  const std::string model = shot.model;
  std::unique_ptr<QDialog> window;
  QAbstractButton* stop = nullptr;
  QLabel* status = nullptr;
  if (model == "Time Varying") {
    auto* w = new phrea::ui::tedisform;
    stop = w->stopCB, status = w->HelpPanel, window.reset(w);
  } else if (model == "Unsaturated One Dimensional") {
    phrea::ui::UnsatWindow* w = shot.multi ? static_cast<phrea::ui::UnsatWindow*>(new phrea::ui::MCUnsatForm)
                                           : static_cast<phrea::ui::UnsatWindow*>(new phrea::ui::unsatForm);
    stop = w->stopCB, status = w->HelpPanel, window.reset(w);
  } else if (shot.multi) {
    auto* w = new phrea::ui::MCInputForm;
    stop = w->stopCB, status = w->HelpPanel, window.reset(w);
  } else {
    auto* w = new phrea::ui::inputForm;
    stop = w->stopCB, status = w->HelpPanel, window.reset(w);
  }
  window->show();
  stop->show();
  status->setText(" Computation Status:");
  Settle();
  const bool fits = OnScreen(window.get()) && OnScreen(stop) && OnScreen(status);
  std::fprintf(stderr, "%s: %dx%d at (%d,%d)%s\n", shot.file, window->width(), window->height(), window->x(),
               window->y(), fits ? "" : " -- does not fit the screen with its status line and Stop button");
  const bool saved = Save(window.get(), folder + "/" + shot.file);
  stop->hide();
  state.DataState = 0;
  window->close();
  return saved && fits;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screenshots");
  QDir().mkpath(folder);
  PrintedMessages messages;
  platform::SetMessageService(&messages);
  bool ok = true;
  // The windows start as the program would in the suite folder.
  const QByteArray suite = qgetenv("ORVANE_SUITE");
  const std::string programFolder = suite.isEmpty() ? std::string() : suite.toStdString() + "/phrea";

  const std::pair<const char*, const char*> families[] = {
      {"Constant", "main-constant.png"}, {"Time Varying", "main-time-varying.png"}, {"Unsaturated", "main-unsaturated.png"}};
  for (const auto& [argument, file] : families) {
    phrea::State() = phrea::ProgramState{};
    phrea::ui::Main window(argument, programFolder);
    window.resize(900, 560);
    window.show();
    ok = Save(&window, folder + "/" + file) && ok;
  }

  const char* dimensions[] = {"newfile-1d.png", "newfile-2d.png", "newfile-3d.png"};
  for (int m = 0; m < 3; ++m) {
    phrea::State() = phrea::ProgramState{};
    phrea::ui::NewFile dialog;
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    // As the user would: focus (the blue highlight) and click.
    auto choose = [](QRadioButton* option) {
      option->setFocus();
      Settle();
      option->click();
    };
    choose(dialog.Model_Type[m]);
    if (m == 1) choose(dialog.Aquifer_Type[1]);  // two dimensions: all three sources open
    ok = Save(&dialog, folder + "/" + dimensions[m]) && ok;
  }
  const ModelShot windows[] = {
      {"One Dimensional", "Semi-Infinite", "Dirichlet", false, "window-1d.png"},
      {"Two Dimensional", "Infinite", "Gaussian", false, "window-2d.png"},
      {"Three Dimensional", "Infinite", "Continuous / Point", false, "window-3d.png"},
      {"One Dimensional", "Semi-Infinite", "Dirichlet", true, "window-chain-1d.png"},
      {"Two Dimensional", "Infinite", "Gaussian", true, "window-chain-2d.png"},
      {"Three Dimensional", "Infinite", "Finite / Patch", true, "window-chain-3d.png"},
      {"Unsaturated One Dimensional", "Semi-Infinite", "Dirichlet", false, "window-unsaturated.png"},
      {"Unsaturated One Dimensional", "Semi-Infinite", "Dirichlet", true, "window-unsaturated-chain.png"},
      {"Time Varying", "Constant", "Point (instantaneous)", false, "window-time-varying.png"},
  };
  for (const ModelShot& shot : windows) ok = ShootModelWindow(shot, folder) && ok;
  platform::SetMessageService(nullptr);
  return ok ? 0 : 1;
}
