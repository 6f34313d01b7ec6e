#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "air/core/files.h"

#include "air/ui/AirMain.h"
#include "air/ui/chemicalfrm.h"
#include "air/ui/modelwindows.h"
#include "ui_test.h"
#include "platform/dialogs.h"

namespace air::ui {
namespace {

using platform::testing::WhenModal;
using testing::NameOf;
using testing::UiTest;
using testing::VisibleItems;

// A plain window in place of each model's own window (whose libraries this program's tests do not
// link), named and titled as the model's window is.
class AirMainWindow : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    const std::pair<Model, const char*> titles[] = {
        {Model::Farmers, "Emissions Data Entry"},   {Model::T_Wang, "Emissions Data Entry"},
        {Model::Cowherd, "Emissions Data Entry"},   {Model::Jury, "Emissions Data Entry"},
        {Model::LandGem, "Landfill Gas Emission Model"}, {Model::Volatilization, "Volatilization from Water"},
        {Model::Box, "Box Model"},                  {Model::Gaussian, "Gaussian Air Model"},
        {Model::Indoor, "Indoor Air Model"}};
    for (auto [model, title] : titles)
      RegisterModelWindow(model, [model = model, title = title](QWidget* parent) {
        auto window = std::make_unique<QDialog>(parent);
        window->setObjectName(ModelInfo(model).window);
        window->setWindowTitle(title);
        return window;
      });
  }
  void TearDown() override {
    for (Model m : kAllModels) RegisterModelWindow(m, {});
    UiTest::TearDown();
  }
};

QMenu* FileMenu(const AirMain& main) { return main.mnuMain(0)->menu(); }

TEST_F(AirMainWindow, AirModeTitleMenusAndStartValues) {
  AirMain main("", program.string());
  EXPECT_TRUE(messages.Boxes().empty());
  EXPECT_EQ(main.windowTitle(), "Air/Soil Contaminant Transport Models");
  EXPECT_EQ(VisibleItems(FileMenu(main)),
            (std::vector<std::string>{"&New", "&Open...", "-", "&Close", "-", "E&xit Air/Soil Model"}));
  EXPECT_EQ(main.mnuFile(140)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_X));
  EXPECT_EQ(VisibleItems(main.mnuFile(70)->menu()), (std::vector<std::string>{"&Emission Models", "-", "&Transport Models"}));
  std::vector<std::string> emissions;
  for (int i : {10, 20, 30, 40, 45, 48}) emissions.push_back(main.OpenEFileMenu(i)->text().toStdString());
  EXPECT_EQ(emissions, (std::vector<std::string>{"&Farmers", "&Thibodeaux - Hwang", "&Cowherd Particulate", "&Jury",
                                                 "&Landfill Gas Emission Model", "&Volatilization from Water"}));
  EXPECT_EQ(main.NewEFileMenu(20)->text(), "&Thibodeaux-Hwang");
  EXPECT_EQ(main.NewCFileMenu(60)->text(), "&Gaussian");
  for (int i : {10, 20, 30, 40, 45, 48}) EXPECT_FALSE(main.CloseEFileMenu(i)->isEnabled()) << i;
  for (int i : {50, 60, 70}) EXPECT_FALSE(main.CloseCFileMenu(i)->isEnabled()) << i;
  std::vector<std::string> top;
  for (const QAction* a : main.menuBar()->actions()) top.push_back(a->text().toStdString());
  EXPECT_EQ(top, (std::vector<std::string>{"&File", "Ch&emicals!", "&Options", "&Help"}));
  EXPECT_EQ(main.menuHelp(40)->text(), "&About Air Model...");
  EXPECT_FALSE(Air().JuryGroundwaterMode);
  EXPECT_EQ(Air().UnitSystem, 100);
  EXPECT_EQ(Air().ChemicalCount, 0);
  EXPECT_EQ(Air().CurrentEmissionModel, "");

  main.MenuHelpClick(10);
  ASSERT_EQ(help.Calls().size(), 1u);
  EXPECT_EQ(help.Calls()[0].contextId, 2000);
}

TEST_F(AirMainWindow, JuryGroundwaterModeTitleAndFileMenu) {
  AirMain main("Unsaturated", program.string());
  EXPECT_EQ(main.windowTitle(), "Unsaturated Ground Water Contaminant Transport - Jury Model");
  EXPECT_EQ(VisibleItems(FileMenu(main)),
            (std::vector<std::string>{"&New", "&Open...", "-", "&Close", "-", "E&xit Ground Water Model"}));
  EXPECT_EQ(main.mnuFile(80)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));
  EXPECT_FALSE(main.mnuFile(70)->isVisible());
  EXPECT_TRUE(main.mnuFile(60)->isVisible());
  EXPECT_EQ(main.menuHelp(40)->text(), "A&bout Unsaturated Ground Water Model...");
  EXPECT_TRUE(Air().JuryGroundwaterMode);
  main.MenuHelpClick(10);
  EXPECT_EQ(help.Calls().back().contextId, 2000);
  for (const char* other : {"unsaturated", "Unsaturated One Dimensional"}) {
    AirMain air(other, program.string());
    EXPECT_EQ(air.windowTitle(), "Air/Soil Contaminant Transport Models") << other;
  }
}

TEST_F(AirMainWindow, ExitAsksOnlyWithUnsavedModels) {
  AirMain main("", program.string());
  main.show();
  SetModelChanged("Indoor Air Model", true);  // does not count
  SetModelChanged("Gaussian Model", true);
  messages.Answer(platform::vbNo);
  main.MnuFileClick(140);
  EXPECT_TRUE(main.isVisible());
  EXPECT_EQ(messages.Last().prompt,
            "Data has not been saved. \r\rData may be lost if you choose YES option. Do you want to exit air/soil "
            "model?");
  EXPECT_EQ(messages.Last().title, "Data Not Saved");
  SetModelChanged("Gaussian Model", false);
  main.MnuFileClick(140);
  EXPECT_FALSE(main.isVisible());
  EXPECT_EQ(messages.Boxes().size(), 1u);
}

TEST_F(AirMainWindow, NewFarmersAsksForChemicalsAndOpensNothingWithoutThem) {
  AirMain main("", program.string());
  std::string seen;
  WhenModal([&](QWidget* w) {
    seen = NameOf(w);
    static_cast<chemicalfrm*>(w)->Cancel();
  });
  main.NewEFileMenu(10)->trigger();
  EXPECT_EQ(seen, "chemicalfrm");
  EXPECT_EQ(Air().ChemicalCount, 0);
  EXPECT_EQ(Air().CurrentEmissionModel, "");
  EXPECT_FALSE(Air().ModelOpenFlags[Index(Model::Farmers)]);

  // With two chemicals picked the Farmers window opens.
  std::string window;
  WhenModal([&](QWidget* w) {
    auto* form = static_cast<chemicalfrm*>(w);
    form->RowSelectorClicked(0, true);
    form->RowSelectorClicked(2, true);
    WhenModal([&](QWidget* model) {
      window = NameOf(model) + " | " + model->windowTitle().toStdString();
      model->close();
    });
    form->OkAction();
  });
  main.NewEFileMenu(10)->trigger();
  EXPECT_EQ(window, "models | Emissions Data Entry");
  ASSERT_EQ(Air().ChemicalCount, 2);
  EXPECT_EQ(Air().SelectedChemicals[0].ChemicalName, "Acetone");
  EXPECT_EQ(Air().SelectedChemicals[1], testing::Chemical("Toluene", 30));
  EXPECT_EQ(Air().CurrentEmissionModel, "Farmers");
  EXPECT_TRUE(Air().ModelOpenFlags[Index(Model::Farmers)]);
}

TEST_F(AirMainWindow, LandfillAndTransportModelsWorkOnThePseudoChemical) {
  AirMain main("", program.string());
  Air().SelectedChemicals = {testing::Chemical("Benzene")};
  Air().ChemicalCount = 1;
  std::string window;
  WhenModal([&](QWidget* w) {
    window = NameOf(w);
    w->close();
  });
  main.NewEFileMenu(45)->trigger();
  EXPECT_EQ(window, "LandGemForm");
  ASSERT_EQ(Air().ChemicalCount, 1);
  EXPECT_EQ(Air().SelectedChemicals[0].ChemicalName, "Nonmethane Organic Compound");
  EXPECT_EQ(Air().SelectedChemicals[0].MolecularWeight, 0);
  EXPECT_EQ(Air().LandfillChemicalName, "Nonmethane Organic Compound");
  EXPECT_EQ(Air().ChemicalKind, 0);

  // New > Box, emission-source choice cancelled: nothing opens.
  WhenModal([&](QWidget* w) { static_cast<QDialog*>(w)->reject(); });
  main.NewCFileMenu(50)->trigger();
  EXPECT_EQ(Air().ChemicalKind, 0);
  EXPECT_EQ(Air().CurrentConcentrationModel, "");

  // New > Gaussian with landfill gas chosen.
  window.clear();
  WhenModal([&](QWidget* w) {
    auto* choice = static_cast<SelectEMs*>(w);
    choice->optEmissionModel[1]->setChecked(true);
    WhenModal([&](QWidget* model) {
      window = NameOf(model) + " | " + model->windowTitle().toStdString();
      model->close();
    });
    for (QPushButton* b : choice->findChildren<QPushButton*>())
      if (b->text() == "&OK" || b->text() == "OK") b->click();
  });
  main.NewCFileMenu(60)->trigger();
  EXPECT_EQ(window, "DataForm | Gaussian Air Model");
  EXPECT_EQ(Air().ChemicalKind, 2);
  EXPECT_EQ(Air().CurrentConcentrationModel, "Gaussian Model");
}

// Each showing starts on the database chemicals; OK answers the choice, every other way out 0.
TEST_F(AirMainWindow, EmissionModelSelectionAnswersTheKindOfChemical) {
  struct Case {
    int option;  // -1: leave the options as shown
    const char* how;
    int kind;
  };
  for (const Case& c : {Case{1, "ok", 2}, Case{-1, "ok", 1}, Case{1, "cancel", 0}, Case{0, "close", 0}}) {
    SelectEMs dialog;
    dialog.show();
    EXPECT_TRUE(dialog.optEmissionModel[0]->isChecked());
    if (c.option >= 0) dialog.optEmissionModel[static_cast<size_t>(c.option)]->setChecked(true);
    Air().ChemicalKind = 7;
    if (std::string(c.how) == "ok") dialog.OKButton->click();
    if (std::string(c.how) == "cancel") dialog.CancelButton->click();
    if (std::string(c.how) == "close") dialog.close();
    EXPECT_EQ(Air().ChemicalKind, c.kind) << c.how << " " << c.option;
    EXPECT_FALSE(dialog.isVisible());
  }
  SelectEMs dialog;
  const auto* frame = dialog.findChild<QGroupBox*>("EmissionModelsFrame");
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->title().toStdString(), "Emission Models");
  std::vector<std::string> labels;
  for (const QLabel* label : frame->findChildren<QLabel*>()) labels.push_back(label->text().toStdString());
  EXPECT_EQ(labels, (std::vector<std::string>{"Farmer\u2019s Model", "Thibodeaux-Hwang Model",
                                              "Cowherd Particulate Emission Model", "Jury Unsaturated Zone Model",
                                              "Volatilization from Water"}));
  EXPECT_FALSE(dialog.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
}

TEST_F(AirMainWindow, CloseOfAModelWithAFile) {
  AirMain main("", program.string());
  // No file: the item is only disabled.
  main.CloseCFileMenu(60)->setEnabled(true);
  main.CloseModel(60);
  EXPECT_FALSE(main.CloseCFileMenu(60)->isEnabled());
  EXPECT_TRUE(messages.Boxes().empty());

  Air().SelectedChemicals = {testing::Chemical("Benzene")};
  Air().ChemicalCount = 1;
  const std::string file = (root / "site.gas").string();
  dialogs.ChooseFile(file);
  ASSERT_TRUE(SaveModelDataFile("Gaussian Model", 1, platform::ChooseFile));
  EXPECT_TRUE(main.CloseCFileMenu(60)->isEnabled());
  Air().Stores[Index(Model::Gaussian)].Counts = {2, 2};
  messages.Answer(platform::vbNo);
  main.CloseModel(60);
  EXPECT_EQ(messages.Last().prompt,
            "Close Gaussian Model data file site.gas? \r\rThis would clear Gaussian model data from air/soil model.");
  EXPECT_EQ(messages.Last().title, "Close Model");
  EXPECT_TRUE(main.CloseCFileMenu(60)->isEnabled());
  messages.Answer(platform::vbYes);
  main.CloseModel(60);
  EXPECT_FALSE(main.CloseCFileMenu(60)->isEnabled());
  EXPECT_EQ(Air().ModelFileName[Index(Model::Gaussian)], "");
  EXPECT_EQ(Air().Stores[Index(Model::Gaussian)].Counts, (std::array<std::int32_t, 2>{0, 0}));
}

TEST_F(AirMainWindow, CloseAfterANewOfAModelWhoseFileWasOpenOnlyDisablesTheItem) {
  AirMain main("", program.string());
  Air().SelectedChemicals = {testing::Chemical("Benzene")};
  Air().ChemicalCount = 1;
  dialogs.ChooseFile((root / "house.ind").string());
  ASSERT_TRUE(SaveModelDataFile("Indoor Air Model", 1, platform::ChooseFile));
  ASSERT_TRUE(main.CloseCFileMenu(70)->isEnabled());
  std::string shown;
  WhenModal([&](QWidget* w) {
    shown = NameOf(w);
    w->close();
  });
  main.NewCFileMenu(70)->trigger();
  EXPECT_EQ(shown, "IndoorModelForm");
  EXPECT_EQ(Air().ModelFileName[Index(Model::Indoor)], "");
  EXPECT_TRUE(main.CloseCFileMenu(70)->isEnabled());
  main.CloseModel(70);
  EXPECT_TRUE(messages.Boxes().empty()) << messages.Last().prompt;
  EXPECT_FALSE(main.CloseCFileMenu(70)->isEnabled());
}

TEST_F(AirMainWindow, OpenShowsTheWindowOfTheFileAndAFailedOpenShowsNone) {
  AirMain main("Unsaturated", program.string());
  Air().SelectedChemicals = {testing::Chemical("Benzene", 20)};
  Air().ChemicalCount = 1;
  const std::string file = (root / "column.jur").string();
  dialogs.ChooseFile(file);
  ASSERT_TRUE(SaveModelDataFile("Jury", 1, platform::ChooseFile));
  EXPECT_EQ(dialogs.Calls().back().request.filter, "Jury Unsaturated Model (*.jur)|*.jur|All Files (*.*)|*.*");

  // File > Open (Jury): the selection is emptied first, then the file's chemicals are taken.
  dialogs.ChooseFile(file);
  struct Seen {
    std::string window;
    int newModelFlag = -1;
    bool loading = false;
    int chemicals = 0;
  } seen;
  WhenModal([&](QWidget* w) {
    seen = {NameOf(w), Air().NewModelFlag, Air().LoadingData, Air().ChemicalCount};
    w->close();
  });
  main.MnuFileClick(80);
  EXPECT_EQ(seen.window, "models");
  EXPECT_EQ(seen.newModelFlag, 0);
  EXPECT_TRUE(seen.loading);
  EXPECT_EQ(seen.chemicals, 1);
  EXPECT_EQ(Air().CurrentEmissionModel, "Jury");
  EXPECT_TRUE(main.CloseEFileMenu(40)->isEnabled());

  // A file that is not a Jury file: the format message and no window.
  testing::Touch(root / "notes.jur", "Some other text\r\n");
  dialogs.ChooseFile((root / "notes.jur").string());
  messages.Answer(platform::vbOK);
  main.MnuFileClick(80);
  EXPECT_EQ(messages.Last().title, "Improper File Name");
  EXPECT_EQ(Air().ModelFileName[Index(Model::Jury)], file);
}

TEST_F(AirMainWindow, ACancelledOpenLeavesTheModelsRecordsAlone) {
  AirMain main("", program.string());
  std::vector<int> sized;
  ModelBody farmers;
  farmers.Dimension = [&](int n) { sized.push_back(n); };
  RegisterModelBody(Model::Farmers, farmers);
  Air().SelectedChemicals = {testing::Chemical("Benzene"), testing::Chemical("Toluene")};
  Air().ChemicalCount = 2;
  Air().ModelOpenFlags[Index(Model::Farmers)] = false;
  bool shown = false;
  RegisterModelWindow(Model::Farmers, [&](QWidget* parent) {
    shown = true;
    auto window = std::make_unique<QDialog>(parent);
    QTimer::singleShot(0, window.get(), &QDialog::reject);
    return window;
  });
  dialogs.Cancel();
  main.OpenEFileMenu(10)->trigger();
  EXPECT_FALSE(shown);
  // The selection was emptied for the file, but nothing was sized to it and no window opened.
  EXPECT_EQ(Air().ChemicalCount, 0);
  EXPECT_TRUE(sized.empty());
  EXPECT_FALSE(Air().ModelOpenFlags[Index(Model::Farmers)]);
  EXPECT_EQ(Air().SelectedChemicals.size(), 2u);
  RegisterModelWindow(Model::Farmers, {});
}

}  // namespace
}  // namespace air::ui
