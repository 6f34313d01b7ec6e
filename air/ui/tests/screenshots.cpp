// Screenshots of the main window in both modes, of the chemical database window, of the emission
// model choice and of each model's window, for a look by eye. Run under an X server (tests/screenshots.sh uses Xvfb):
//   air_screenshots <output folder>
// The window manager's title bar is drawn above each picture from the window's title.
#include <QApplication>
#include <QDir>
#include <QFont>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <cstdio>
#include <filesystem>
#include <string>

#include "air/core/airstate.h"
#include "air/core/boxgas/install.h"
#include "air/core/chemicals.h"
#include "air/core/gaussian/gaussian.h"
#include "air/core/indoor/indoor.h"
#include "air/core/montecarlo/montecarlo.h"
#include "air/core/registry.h"
#include "air/core/soil/soil.h"
#include "air/ui/AirMain.h"
#include "air/ui/boxgas/install.h"
#include "air/ui/chemicalfrm.h"
#include "air/ui/gaussian/DataForm.h"
#include "air/ui/gaussian/install.h"
#include "air/ui/indoor/install.h"
#include "air/ui/modelwindows.h"
#include "air/ui/soil/install.h"
#include "frame/state.h"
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
  const QByteArray suite = qgetenv("ORVANE_SUITE");
  const std::string programFolder = suite.isEmpty() ? std::string() : suite.toStdString() + "/air";

  for (const auto& [argument, file] : {std::pair{"", "main-air.png"}, std::pair{"Unsaturated", "main-jury.png"}}) {
    air::Air() = air::AirProgramState{};
    air::ui::AirMain window(argument, programFolder);
    window.resize(900, 560);
    window.show();
    ok = Save(&window, folder + "/" + file) && ok;
    // The File menu opened, drawn on its own.
    QMenu* menu = window.mnuMain(0)->menu();
    menu->popup(window.mapToGlobal(QPoint(0, 24)));
    Settle();
    ok = Save(menu, folder + "/" + QString(file).replace(".png", "-file-menu.png")) && ok;
    menu->hide();
  }

  // The shipped database, then a layout check with placeholder rows and two picked.
  {
    air::ui::chemicalfrm window;
    window.show();
    ok = Save(&window, folder + "/chemicals-shipped.png") && ok;
  }
  const std::string sample = (folder + "/layout-check.mdb").toStdString();
  std::filesystem::remove(sample);
  air::CreateChemicalDatabase(sample);
  {
    air::ChemicalDatabase db(sample);
    for (int i = 1; i <= 6; ++i) {
      air::ChemicalProperties c;
      c.ChemicalName = "Layout row " + std::to_string(i);
      for (int p = 0; p < air::kPropertyCount; ++p) c.Property(p) = i * 100 + p;
      db.Add(c);
    }
  }
  frame::App().ChemicalDatabasePath = sample;
  {
    air::ui::chemicalfrm window;
    window.show();
    window.RowSelectorClicked(1, true);
    window.RowSelectorClicked(3, true);
    ok = Save(&window, folder + "/chemicals-picked.png") && ok;
  }
  std::filesystem::remove(sample);

  {
    air::ui::SelectEMs dialog;
    dialog.show();
    ok = Save(&dialog, folder + "/select-emission-models.png") && ok;
  }

  // Each model's window as a new model on two chemicals.
  air::soil::InstallSoilModelBodies();
  air::boxgas::InstallBoxGasModels();
  air::gaussian::InstallGaussianModel();
  air::indoor::RegisterIndoorModelBody();
  air::InstallAirMonteCarloSupport();
  air::ui::InstallSoilWindows();
  air::ui::InstallIndoorWindows();
  air::ui::InstallGaussianWindows();
  air::ui::InstallBoxGasWindows();
  for (air::Model model : air::kAllModels) {
    const air::AirModelName& info = air::ModelInfo(model);
    air::AirProgramState& s = air::Air();
    s = air::AirProgramState{};
    s.ChemicalKind = 1;
    for (const char* name : {"Benzene", "Toluene"}) {
      air::ChemicalProperties c;
      c.ChemicalName = name;
      s.SelectedChemicals.push_back(c);
    }
    s.ChemicalCount = 2;
    (info.kind == air::ModelKind::Emission ? s.CurrentEmissionModel : s.CurrentConcentrationModel) = info.key;
    s.NewModelFlag = 1;
    air::DimensionModelArrays(info.key, s.ChemicalCount);
    auto window = air::ui::CreateModelWindow(info.model, nullptr);
    window->show();
    // The Gaussian window as an analyst sees it: the first chemical chosen, the window active.
    if (auto* plume = dynamic_cast<air::ui::DataForm*>(window.get())) {
      air::gaussian::StoreChemicalNames();
      plume->DisplayGaussianRecord(1);
      plume->activateWindow();
      Settle();
    }
    QString file = QString::fromUtf8(info.key).toLower().replace(' ', '-');
    ok = Save(window.get(), folder + "/model-" + file + ".png") && ok;
    window->hide();
  }
  platform::SetMessageService(nullptr);
  return ok ? 0 : 1;
}
