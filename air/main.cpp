// air: the air and soil program. The argument "Unsaturated" starts it as the Jury model of the
// groundwater family.
#include <QApplication>
#include <QString>
#include <algorithm>
#include <string>

#include "air/core/boxgas/install.h"
#include "air/core/gaussian/gaussian.h"
#include "air/core/indoor/indoor.h"
#include "air/core/montecarlo/montecarlo.h"
#include "air/core/soil/soil.h"
#include "air/ui/AirMain.h"
#include "air/ui/boxgas/install.h"
#include "air/ui/gaussian/install.h"
#include "air/ui/indoor/install.h"
#include "air/ui/soil/install.h"
#include "frame/application.h"

int main(int argc, char** argv) {
  frame::Application app(argc, argv);
  std::string argumentText;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) argumentText += ' ';
    argumentText += QString::fromLocal8Bit(argv[i]).toStdString();
  }
  // The blanks that separate the argument from the program name are not part of it.
  argumentText = argumentText.substr(std::min(argumentText.find_first_not_of(' '), argumentText.size()));
  // The models' data-file bodies, records and emission hand-overs.
  air::soil::InstallSoilModelBodies();
  air::boxgas::InstallBoxGasModels();
  air::gaussian::InstallGaussianModel();
  air::indoor::RegisterIndoorModelBody();
  air::InstallAirMonteCarloSupport();
  // The models' windows.
  air::ui::InstallSoilWindows();
  air::ui::InstallIndoorWindows();
  air::ui::InstallGaussianWindows();
  air::ui::InstallBoxGasWindows();
  air::ui::AirMain window(argumentText);
  window.showMaximized();
  return app.exec();
}
