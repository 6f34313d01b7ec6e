// Screenshots of the main window in its three families and of the new-model dialog in one, two and
// three dimensions, for a look by eye. Run under an X server (tests/screenshots.sh uses Xvfb):
//   phrea_screenshots <output folder>
// The window manager's title bar is drawn above each picture from the window's title.
#include <QApplication>
#include <QDir>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRadioButton>
#include <QTimer>
#include <cstdio>
#include <string>

#include "phrea/core/modeldata.h"
#include "phrea/ui/Main.h"
#include "phrea/ui/NewFile.h"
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
  platform::SetMessageService(nullptr);
  return ok ? 0 : 1;
}
