// phrea: the groundwater program. The whole argument text chooses the family of models.
#include <QApplication>
#include <QString>
#include <string>

#include "frame/application.h"
#include "phrea/core/drivers/sections.h"
#include "phrea/core/modeldata.h"
#include "phrea/core/montecarlo/montecarlo.h"
#include "phrea/core/timevarying/timevarying.h"
#include "phrea/core/unsat/unsat.h"
#include "phrea/ui/Main.h"

int main(int argc, char** argv) {
  frame::Application app(argc, argv);
  std::string argumentText;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) argumentText += ' ';
    argumentText += QString::fromLocal8Bit(argv[i]).toStdString();
  }
  // The project data file's sections: the models', then the Monte Carlo section and transfers.
  phrea::RegisterDriverSections();
  phrea::RegisterUnsaturatedSections();
  phrea::RegisterTimeVaryingSections();
  phrea::montecarlo::InstallMonteCarloSupport(phrea::State());
  phrea::ui::Main window(argumentText);
  window.showMaximized();
  return app.exec();
}
