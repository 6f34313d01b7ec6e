// The air program as air/main.cpp puts it together: each model's window reached through the main
// window's menus, and an emission carried from the Farmers model into the box model.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <functional>

#include "air/core/boxgas/box.h"
#include "air/core/boxgas/install.h"
#include "air/core/gaussian/gaussian.h"
#include "air/core/indoor/indoor.h"
#include "air/core/montecarlo/montecarlo.h"
#include "air/core/soil/soil.h"
#include "air/ui/AirMain.h"
#include "air/ui/boxgas/BoxForm.h"
#include "air/ui/boxgas/install.h"
#include "air/ui/chemicalfrm.h"
#include "air/ui/emissionsource.h"
#include "air/ui/gaussian/install.h"
#include "air/ui/indoor/install.h"
#include "air/ui/modelwindows.h"
#include "air/ui/soil/install.h"
#include "air/ui/soil/models.h"
#include "air/ui/tests/ui_test.h"
#include "frame/basic.h"
#include "frame/utilities.h"

namespace air::ui {
namespace {

using platform::testing::WhenModal;
using testing::NameOf;

class AirEndToEnd : public testing::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    ::air::soil::InstallSoilModelBodies();
    ::air::boxgas::InstallBoxGasModels();
    ::air::gaussian::InstallGaussianModel();
    ::air::indoor::RegisterIndoorModelBody();
    InstallAirMonteCarloSupport();
    InstallSoilWindows();
    InstallIndoorWindows();
    InstallGaussianWindows();
    InstallBoxGasWindows();
    main = std::make_unique<AirMain>("", program.string());
  }
  void TearDown() override {
    main.reset();
    UiTest::TearDown();
  }

  // New > the model at a menu index: the emission-model choice answered with database chemicals,
  // the chemical database window with Acetone and Toluene, then work on the model's window.
  void New(int index, const std::function<void(QDialog&)>& work) {
    std::function<void(QWidget*)> answer = [&](QWidget* w) {
      if (auto* choice = dynamic_cast<SelectEMs*>(w)) {
        WhenModal(answer);
        choice->OKButton->click();
      } else if (auto* chemicals = dynamic_cast<chemicalfrm*>(w)) {
        chemicals->RowSelectorClicked(0, true);
        chemicals->RowSelectorClicked(2, true);
        WhenModal(answer);
        chemicals->OkAction();
      } else {
        work(*static_cast<QDialog*>(w));
        w->close();
      }
    };
    WhenModal(answer);
    (index < 50 ? main->NewEFileMenu(index) : main->NewCFileMenu(index))->trigger();
  }

  std::unique_ptr<AirMain> main;
};

TEST_F(AirEndToEnd, EveryModelOpensItsOwnWindowFromTheMenus) {
  struct Case {
    int index;
    const char* window;
    const char* title;
  };
  const Case cases[] = {{10, "models", "Farmer Volatile Emissions Model"},
                        {20, "models", "The Thibodeaux-Hwang Volatile Emissions Model"},
                        {30, "models", "Cowherd Particulate Emissions Model"},
                        {40, "models", "Jury's Unsaturated Zone Model"},
                        {45, "LandGemForm", "Landfill Gas Emission Model"},
                        {48, "VolatilForm", "Volatilization from Water"},
                        {50, "BoxForm", "Box Model"},
                        {60, "DataForm", "Gaussian Air Model"},
                        {70, "IndoorModelForm", "Indoor Air Model"}};
  for (const Case& c : cases) {
    std::string shown;
    New(c.index, [&](QDialog& window) {
      EXPECT_EQ(dynamic_cast<PlaceholderModelWindow*>(&window), nullptr) << c.window;
      shown = NameOf(&window) + " | " + frame::Trim(window.windowTitle().toStdString());
    });
    EXPECT_EQ(shown, std::string(c.window) + " | " + c.title);
  }
  EXPECT_TRUE(messages.Boxes().empty()) << messages.Last().prompt;
}

TEST_F(AirEndToEnd, AFarmersEmissionFeedsTheBoxModel) {
  const std::string farmersFile = (root / "site.frm").string();
  std::string emission;
  New(10, [&](QDialog& window) {
    auto& form = static_cast<models&>(window);
    const char* inputs[] = {"1000", ".5", "1E-07", "100", "1.5", ".4", ".1", "1", ".088", "293"};
    for (int i = 0; i < 10; ++i) form.Text1(i)->setText(inputs[i]);
    form.CalculateEmissions();
    emission = ::air::soil::FarmersOf(1).EmissionText;
    dialogs.ChooseFile(farmersFile);
    form.MenuFileClick(30);
  });
  ASSERT_TRUE(frame::IsNumeric(emission)) << emission;
  ASSERT_TRUE(testing::fs::exists(farmersFile));

  std::string concentration;
  New(50, [&](QDialog& window) {
    auto& box = static_cast<boxgas::BoxForm&>(window);
    box.Data_TextBox[0]->setText("2");
    box.Data_TextBox[1]->setText("100");
    box.Data_TextBox[2]->setText("10");
    WhenModal([&](QWidget* w) {
      auto& chooser = *static_cast<SelectAvailChem*>(w);
      chooser.chemicalList->setCurrentRow(0);
      ASSERT_TRUE(chooser.modelOption[0]->isEnabled());
      chooser.modelOption[0]->setChecked(true);
      chooser.useEmissionModel->setChecked(true);
      chooser.OkClick();
    });
    box.menuSelect(10)->trigger();
    EXPECT_EQ(box.emissionOptionPanel->text().toStdString(), "Farmers");
    box.CalculateClick();
    concentration = box.results_Label->text().toStdString();
  });
  const ::air::boxgas::BoxRecord& r = ::air::boxgas::BoxRecordOf(1);
  EXPECT_EQ(r.Source.EmissionModel, "Farmers");
  EXPECT_NE(r.Source.UseEmissionModel, 0);
  EXPECT_EQ(r.EmissionRate, frame::Trim(frame::FormatByMagnitude(emission)));  // as the chooser shows it
  // Box concentration: emission (kg/yr) over wind speed, box width and mixing height.
  const double expected = frame::Val(r.EmissionRate) * 1e6 / (365.25 * 24 * 3600) / (2.0 * 100 * 10);
  EXPECT_NEAR(frame::Val(concentration) / expected, 1, 1e-3) << concentration;
}

}  // namespace
}  // namespace air::ui
