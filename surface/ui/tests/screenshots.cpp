// Screenshots of the main window and of the near-field, far-field and sediment windows for each of
// their models, with inputs typed and calculated, for a look by eye. Run under an X server (tests/screenshots.sh uses Xvfb):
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
#include <tuple>
#include <utility>
#include <vector>

#include "platform/msgbox.h"
#include "surface/core/surfacestate.h"
#include "platform/datagrid.h"
#include "surface/core/farfield.h"
#include "surface/core/sediment.h"
#include "surface/ui/NearForm.h"
#include "surface/ui/farForm.h"
#include "surface/ui/mainform.h"
#include "surface/ui/sedimentForm.h"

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

  using surface::FarModel;
  struct FarShot {
    FarModel model;
    int option;
    int first;
    std::vector<const char*> rows;
    const char* file;
  } farShots[] = {
      {FarModel::Transverse, 1, 0, {"2", "0.5", "0", "0.4", "0.02", "100:300:100", "1.5", "1:5:2", "40", "10"},
       "farform_transverse.png"},
      {FarModel::Longitudinal, 0, 0, {"2", "0.5", "1e-5", "0.4", "30", "100:1000:100", "1.5", "40"},
       "farform_longitudinal.png"},
      {FarModel::Estuary, 0, 0, {"2", "0.5", "1e-6", "0.1", "30", "1000:2000:250:1500", "20", "1000"}, "farform_estuary.png"},
      {FarModel::SmallLakes, 0, 0, {"5", "100", "0.01", "80", "1e5", "0:30:10"}, "farform_smalllakes.png"},
      {FarModel::Box, 2, 10, {"0", "0:10:5", "1000", "0", "2", "1", "1"}, "farform_box.png"},
      {FarModel::Oceans, 0, 0, {"3", "0.5", "0", "0.2", "10", "50", "100:300:100", "-20:20:20:0"}, "farform_oceans.png"},
  };
  for (const FarShot& shot : farShots) {
    surface::State().CurrentFarFieldModel = surface::FarModelKey(shot.model);
    surface::FarField(shot.model).Option = static_cast<std::int16_t>(shot.option);
    surface::ui::farForm form(&main);
    form.show();
    for (size_t k = 0; k < shot.rows.size(); ++k)
      form.riverDataTextBox[k + static_cast<size_t>(shot.first)]->setText(shot.rows[k]);
    if (shot.model == FarModel::Box) {
      form.resizeBoxList(14);
      for (auto [row, flow, conc] : {std::tuple{1, "60", "2"}, {2, "40", "1"}}) {
        form.InflowTDBData.Set(row, 2, flow);
        form.InflowTDBData.Set(row, 3, conc);
      }
      form.OutflowTDBData.Set(1, 2, "100");
      form.ExternalTDBData.Set(1, 2, "0");
      for (platform::DataGrid* grid : {form.inflowTG, form.OutflowTG, form.ExternalTG}) grid->Refresh();
    }
    form.MenuCalculateClick();
    ok &= Save(&form, out + "/" + shot.file);
    form.hide();
  }

  using surface::SedimentModel;
  struct SedimentShot {
    SedimentModel model;
    std::vector<const char*> rows;
    std::vector<std::pair<const char*, const char*>> grid;
    const char* file;
  } sedimentShots[] = {
      {SedimentModel::Fletcher, {"50", "0.2", "3", "1e-4", "0.5", "2000", "0.1", "2"}, {{"5", "0.1"}, {"3", "0.2"}},
       "sedimentform_fletcher.png"},
      {SedimentModel::Onishi, {"2", "1", "0.5", "0:10:2:5", "3", "0.2", "3", "0.01"},
       {{"10", "100"}, {"8", "200"}, {"6", "300"}}, "sedimentform_onishi.png"},
      {SedimentModel::Estuaries, {"1000", "500", "0.3", "0.01", "1e-4", "1e-3", "0.5", "20", "0.1", "5", "0.2", "50", "1:5:1:2"},
       {}, "sedimentform_estuaries.png"},
      {SedimentModel::Lakes, {"1000", "1e6", "100", "1e-6", "0.01", "0.1", "5", "0.2", "0.5", "0:10:1:5"}, {},
       "sedimentform_lakes.png"},
  };
  for (const SedimentShot& shot : sedimentShots) {
    surface::State().CurrentSedimentModel = surface::SedimentModelKey(shot.model);
    surface::ui::sedimentForm form(&main);
    form.show();
    for (size_t k = 0; k < shot.rows.size(); ++k) form.riverDataTextBox[k]->setText(shot.rows[k]);
    if (!shot.grid.empty()) {
      form.ResizeGridToCount(shot.model == SedimentModel::Fletcher ? int{surface::fd::n} : int{surface::on::n});
      for (size_t i = 0; i < shot.grid.size(); ++i) {
        form.GridStore.Set(static_cast<int>(i) + 1, 2, shot.grid[i].first);
        form.GridStore.Set(static_cast<int>(i) + 1, 3, shot.grid[i].second);
      }
      form.TG->Refresh();
    }
    form.MenuCalculateClick();
    ok &= Save(&form, out + "/" + shot.file);
    form.hide();
  }
  platform::SetMessageService(nullptr);
  return ok ? 0 : 1;
}
