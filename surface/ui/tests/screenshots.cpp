// Screenshots of the main window and of the near-field window for each of its three models, for a
// look by eye. Run under an X server (tests/screenshots.sh uses Xvfb):
//   surface_screenshots <output folder>
// The window manager's title bar is drawn above each picture from the window's title.
#include <QApplication>
#include <QFont>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <cstdio>
#include <string>

#include "platform/msgbox.h"
#include "surface/core/surfacestate.h"
#include "surface/ui/NearForm.h"
#include "surface/ui/mainform.h"

namespace {

// Start-up messages go to the terminal instead of waiting for a click.
class PrintedMessages : public platform::MessageService {
 public:
  int Show(const std::string& prompt, int, const std::string& title) override {
    std::string text = prompt;
    for (char& c : text)
      if (c == '\r') c = ' ';
    std::fprintf(stderr, "[%s] %s\n", title.c_str(), text.c_str());
    return platform::vbNo;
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
  if (argc < 2) {
    std::fprintf(stderr, "usage: surface_screenshots <output folder>\n");
    return 2;
  }
  const QString out = QString::fromLocal8Bit(argv[1]);
  PrintedMessages messages;
  platform::SetMessageService(&messages);
  bool ok = true;
  surface::ui::mainform main;
  main.resize(1024, 720);
  main.show();
  ok &= Save(&main, out + "/mainform.png");

  struct Shot {
    const char* key;
    int option;
    std::vector<const char*> rows;
    const char* file;
  } shots[] = {
      {surface::kSurfacePoint, 1, {"1.5", "1025", "20", "0.5", "4", "2.5"}, "nearform_surface.png"},
      {surface::kSubmergedPoint, 0, {"2", "1025", "15", "0.3", "10", "3"}, "nearform_submerged.png"},
      {surface::kMultiport, 4, {"0.4", "100", "20", "2", "0.2", "3", "4"}, "nearform_multiport.png"},
  };
  for (const Shot& shot : shots) {
    surface::State().CurrentNearFieldModel = shot.key;
    surface::ui::NearForm form(&main);
    form.show();
    QRadioButton* button = shot.option < 0 ? nullptr
                           : std::string(shot.key) == surface::kSurfacePoint ? form.Solution[shot.option]
                           : std::string(shot.key) == surface::kSubmergedPoint ? form.subSolution[shot.option]
                                                                                : form.mulSolution[shot.option];
    if (button) button->click();
    for (size_t k = 0; k < shot.rows.size(); ++k) form.riverDataTextBox[k]->setText(shot.rows[k]);
    form.MenuCalculateClick();
    ok &= Save(&form, out + "/" + shot.file);
    form.hide();
  }
  platform::SetMessageService(nullptr);
  return ok ? 0 : 1;
}
