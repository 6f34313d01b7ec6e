// The air program as air/main.cpp puts it together: each model's window reached through the main
// window's menus and saved from its own, the Jury model of the groundwater mode, and an emission
// carried from the Farmers model into the box model.
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <functional>
#include <fstream>

#include "air/core/boxgas/box.h"
#include "air/core/boxgas/install.h"
#include "air/core/gaussian/gaussian.h"
#include "air/core/indoor/indoor.h"
#include "air/core/montecarlo/montecarlo.h"
#include "air/core/soil/soil.h"
#include "air/ui/AirMain.h"
#include "air/ui/boxgas/BoxForm.h"
#include "air/ui/boxgas/LandGemForm.h"
#include "air/ui/boxgas/VolatilForm.h"
#include "air/ui/boxgas/install.h"
#include "air/ui/chemicalfrm.h"
#include "air/ui/emissionsource.h"
#include "air/ui/gaussian/DataForm.h"
#include "air/ui/gaussian/install.h"
#include "air/ui/indoor/IndoorModelForm.h"
#include "air/ui/indoor/install.h"
#include "air/ui/modelwindows.h"
#include "air/ui/soil/install.h"
#include "air/ui/soil/models.h"
#include "air/tests/every_model.h"
#include "air/ui/tests/ui_test.h"
#include "base/basic.h"
#include "base/text_utilities.h"

namespace air::ui {
namespace {

using platform::testing::WhenModal;
using testing::NameOf;

class AirEndToEnd : public testing::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    testing::InstallEveryModel();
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


// File > Save As of a model window, through its own File menu.
void SaveAs(QDialog& window) {
  if (auto* w = dynamic_cast<models*>(&window)) w->MenuFileClick(30);
  else if (auto* w = dynamic_cast<boxgas::LandGemForm*>(&window)) w->MnuFileClick(30);
  else if (auto* w = dynamic_cast<boxgas::VolatilForm*>(&window)) w->MnuFileClick(30);
  else if (auto* w = dynamic_cast<boxgas::BoxForm*>(&window)) w->MnuFileClick(4);
  else if (auto* w = dynamic_cast<DataForm*>(&window)) w->MenuFileClick(30);
  else if (auto* w = dynamic_cast<IndoorModelForm*>(&window)) w->MenuFileClick(30);
  else ADD_FAILURE() << NameOf(&window);
}

TEST_F(AirEndToEnd, ASaveFromAModelWindowCaptionsItAndEnablesItsCloseItem) {
  struct Case {
    int index;
    const char* file;
    const char* caption;
  };
  const Case cases[] = {{10, "a.frm", "Farmer Volatile Emissions Model -- Filename: A.FRM"},
                        {20, "b.tbx", "Thibodeaux-Hwang Volatile Emissions Model -- Filename: B.TBX"},
                        {30, "c.cwh", "Cowherd Particulate Emissions Model -- Filename: C.CWH"},
                        {40, "d.jry", "Jury's Unsaturated Zone Model -- Filename: D.JRY"},
                        {45, "e.gem", "Landfill Gas Emissions Model -- Filename: E.GEM"},
                        {48, "f.vol", "Volatilization from Water -- Filename: F.VOL"},
                        {50, "g.box", "Box Model  -- Filename: G.BOX"},
                        {60, "h.gas", "Gaussian Air Model -- Filename: H.GAS"},
                        {70, "i.ind", "Indoor Air Model -- Filename: I.IND"}};
  for (const Case& c : cases) {
    std::string caption;
    New(c.index, [&](QDialog& window) {
      dialogs.ChooseFile((root / c.file).string());
      SaveAs(window);
      caption = window.windowTitle().toStdString();
    });
    EXPECT_EQ(caption, c.caption);
    const Model model = FindModelByIndex(c.index)->model;
    EXPECT_EQ(Air().ModelFileName[Index(model)], (root / c.file).string()) << c.index;
    EXPECT_TRUE((c.index < 50 ? main->CloseEFileMenu(c.index) : main->CloseCFileMenu(c.index))->isEnabled())
        << c.index;
  }
  EXPECT_TRUE(messages.Boxes().empty()) << messages.Last().prompt;
}

TEST_F(AirEndToEnd, JuryGroundwaterModeNewSaveCloseAndOpenOfTheJuryWindow) {
  main.reset();
  main = std::make_unique<AirMain>("Unsaturated", program.string());
  std::string caption;
  std::function<void(QWidget*)> answer = [&](QWidget* w) {
    if (auto* chemicals = dynamic_cast<chemicalfrm*>(w)) {
      chemicals->RowSelectorClicked(1, true);
      WhenModal(answer);
      chemicals->OkAction();
      return;
    }
    EXPECT_EQ(NameOf(w), "models");
    dialogs.ChooseFile((root / "column").string());
    SaveAs(*static_cast<QDialog*>(w));
    caption = w->windowTitle().toStdString();
    w->close();
  };
  WhenModal(answer);
  main->mnuFile(60)->trigger();  // File > New: the Jury model
  const platform::FileDialogRequest& save = dialogs.Calls().back().request;
  EXPECT_EQ(save.title, "Save Emission File As");
  EXPECT_EQ(save.filter, "Jury Unsaturated Model (*.jur)|*.jur|All Files (*.*)|*.*");
  EXPECT_EQ(save.fileName, "*.jur");
  const std::string file = (root / "column.jur").string();
  EXPECT_EQ(caption, "Jury's Unsaturated Zone Model -- Filename: COLUMN.JUR");
  std::ifstream in(file, std::ios::binary);
  std::string title;
  std::getline(in, title);
  EXPECT_EQ(title, "Jury's Unsaturated Model\r");
  EXPECT_TRUE(main->CloseEFileMenu(40)->isEnabled());

  // File > Close asks with the groundwater wording; No keeps the model.
  messages.Answer(platform::vbNo);
  main->mnuFile(120)->trigger();
  EXPECT_EQ(messages.Last().prompt,
            "Close Jury Model data file column.jur? \r\rThis would clear Jury model  data from unsaturated ground water "
            "model.");
  EXPECT_EQ(Air().ModelFileName[Index(Model::Jury)], file);

  // File > Open reads the file back into the Jury window.
  dialogs.ChooseFile(file);
  int chemicals = -1, newModelFlag = -1;
  WhenModal([&](QWidget* w) {
    EXPECT_EQ(NameOf(w), "models");
    chemicals = Air().ChemicalCount;
    newModelFlag = Air().NewModelFlag;
    w->close();
  });
  main->mnuFile(80)->trigger();
  EXPECT_EQ(chemicals, 1);
  EXPECT_EQ(newModelFlag, 0);
  EXPECT_EQ(Air().SelectedChemicals[0].ChemicalName, "Benzene");

  messages.Answer(platform::vbYes);
  main->mnuFile(120)->trigger();
  EXPECT_EQ(Air().ModelFileName[Index(Model::Jury)], "");
  EXPECT_FALSE(main->CloseEFileMenu(40)->isEnabled());
  EXPECT_FALSE(Air().ModelOpenFlags[Index(Model::Jury)]);
}

// Every model window: the keys work from a focused input box (F1 help, F7 Calculate!, F2 Monte
// Carlo > Generate), and a Calculate! or Generate refused by validation leaves the changed model
// uncalculated with its Save items off.
TEST_F(AirEndToEnd, KeysFromAnInputBoxAndRefusedCommandsInEveryModelWindow) {
  struct Case {
    int index;
    const char* window;
  };
  const Case cases[] = {{10, "models"},   {45, "LandGemForm"}, {48, "VolatilForm"},
                        {50, "BoxForm"},  {60, "DataForm"},    {70, "IndoorModelForm"}};
  for (const Case& c : cases) {
    bool worked = false;
    New(c.index, [&](QDialog& window) {
      worked = true;
      // The window's activation ends the loading of the new model; typing counts only after it.
      (void)QTest::qWaitForWindowActive(&window, 2000);
      QApplication::processEvents();
      ASSERT_FALSE(Air().LoadingData) << c.window;
      QLineEdit* box = nullptr;
      for (QLineEdit* b : window.findChildren<QLineEdit*>())
        if (!box && b->isVisible() && b->isEnabled() && !b->isReadOnly()) box = b;
      ASSERT_NE(box, nullptr) << c.window;
      box->setFocus();
      QTest::keyClick(box, Qt::Key_5, Qt::NoModifier);
      EXPECT_EQ(Air().CurrentModelState, 1) << c.window << ": typing marks the model changed";
      std::vector<QAction*> saves;
      for (QAction* a : window.findChildren<QAction*>())
        if (a->text().startsWith(QStringLiteral("&Save")) || a->text().startsWith(QStringLiteral("Save"))) saves.push_back(a);
      EXPECT_FALSE(saves.empty()) << c.window;
      auto saveOff = [&] {
        for (QAction* a : saves)
          if (a->isEnabled()) return false;
        return true;
      };
      EXPECT_TRUE(saveOff()) << c.window;

      const std::size_t helps = help.Calls().size();
      QTest::keyClick(box, Qt::Key_F1);
      EXPECT_EQ(help.Calls().size(), helps + 1) << c.window << ": F1 from the box";

      const std::size_t boxes = messages.Boxes().size();
      messages.Answer(platform::vbOK);
      QTest::keyClick(box, Qt::Key_F7);
      EXPECT_EQ(messages.Boxes().size(), boxes + 1) << c.window << ": F7 from the box is refused by validation";
      EXPECT_EQ(messages.PendingAnswers(), 0) << c.window;
      messages.Clear();
      EXPECT_EQ(Air().CurrentModelState, 1) << c.window << ": a refused Calculate! is no calculation";
      EXPECT_TRUE(saveOff()) << c.window;

      const std::size_t before = messages.Boxes().size();
      messages.Answer(platform::vbOK);
      QTest::keyClick(box, Qt::Key_F2);
      EXPECT_EQ(messages.Boxes().size(), before + 1) << c.window << ": F2 from the box is refused by validation";
      messages.Clear();
      EXPECT_EQ(Air().CurrentModelState, 1) << c.window;
      EXPECT_TRUE(saveOff()) << c.window;
      Air().CurrentModelState = 0;  // closing asks nothing
    });
    EXPECT_TRUE(worked) << c.window;
  }
}

}  // namespace
}  // namespace air::ui
