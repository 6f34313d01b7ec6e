// A new analyst with the chemical database the suite ships: Benzene and Trichloroethylene picked in the
// chemical window for the Gaussian, Farmers and indoor air models, each calculated with typical site
// inputs and saved; after a restart of the program the files give back the same chemicals and values.
// Names with commas go through every data file that carries chemical names.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <cmath>
#include <functional>
#include <map>

#include "air/core/boxgas/box.h"
#include "air/core/boxgas/install.h"
#include "air/core/boxgas/volatil.h"
#include "air/core/gaussian/gaussian.h"
#include "air/core/indoor/indoor.h"
#include "air/core/montecarlo/montecarlo.h"
#include "air/core/soil/jury.h"
#include "air/core/soil/soil.h"
#include "air/core/tests/shipped_database.h"
#include "air/ui/AirMain.h"
#include "air/ui/SelectChemicalForm.h"
#include "air/ui/boxgas/BoxForm.h"
#include "air/ui/boxgas/VolatilForm.h"
#include "air/ui/boxgas/install.h"
#include "air/ui/chemicalfrm.h"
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
#include "frame/montecarlo_workingset.h"
#include "platform/datagrid.h"
#include "platform/flexgrid.h"

namespace air::ui {
namespace {

using platform::testing::WhenModal;
using testing::NameOf;

// The window becomes the active one, as when the window system shows it.
void Activate(QWidget* window) {
  QEvent activate(QEvent::WindowActivate);
  QApplication::sendEvent(window, &activate);
  QApplication::processEvents();
}

class ShippedChemicalsEndToEnd : public testing::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    // The suite as the build lays it out: the shipped database in place of the fixture's.
    ASSERT_EQ(::air::testing::InstallShippedDatabase(database), "");
    testing::InstallEveryModel();
    Start();
  }
  void TearDown() override {
    main.reset();
    ClearModelBodies();
    UiTest::TearDown();
  }

  // The program started afresh: nothing selected, no model holds data.
  void Start() {
    main.reset();
    Air() = AirProgramState{};
    frame::MonteCarlo() = frame::MonteCarloWorkingSet{};
    for (Model model : kAllModels) ClearAirModelData(ModelInfo(model).key, platform::ShowMessage);
    main = std::make_unique<AirMain>("", program.string());
  }

  // File > New of the model at a menu index: database chemicals, the named ones picked in the
  // chemical window when it comes, then work on the model's window.
  void New(int index, const std::vector<std::string>& names, const std::function<void(QDialog&)>& work) {
    std::function<void(QWidget*)> answer = [&](QWidget* w) {
      if (auto* choice = dynamic_cast<SelectEMs*>(w)) {
        WhenModal(answer);
        choice->OKButton->click();
      } else if (auto* chemicals = dynamic_cast<chemicalfrm*>(w)) {
        for (const std::string& name : names) {
          const int row = RowOf(*chemicals, name);
          ASSERT_GE(row, 0) << name;
          chemicals->RowSelectorClicked(row, true);
        }
        WhenModal(answer);
        chemicals->OkAction();
      } else {
        Activate(w);
        work(*static_cast<QDialog*>(w));
        w->close();
      }
    };
    WhenModal(answer);
    (index < 50 ? main->NewEFileMenu(index) : main->NewCFileMenu(index))->trigger();
  }

  // File > Open of the model at a menu index from file, then work on its window.
  void Open(int index, const std::string& file, const std::function<void(QDialog&)>& work) {
    dialogs.ChooseFile(file);
    bool shown = false;
    WhenModal([&](QWidget* w) {
      shown = true;
      Activate(w);
      work(*static_cast<QDialog*>(w));
      w->close();
    });
    (index < 50 ? main->OpenEFileMenu(index) : main->OpenCFileMenu(index))->trigger();
    EXPECT_TRUE(shown) << file << ": " << messages.Last().prompt;
  }

  static int RowOf(const chemicalfrm& window, const std::string& name) {
    for (int r = 0; r < window.ChemicalTG->rowCount(); ++r)
      if (const QTableWidgetItem* item = window.ChemicalTG->item(r, 0); item && item->text().toStdString() == name)
        return r;
    return -1;
  }

  std::vector<std::string> SelectedNames() const {
    std::vector<std::string> names;
    for (int n = 1; n <= Air().ChemicalCount; ++n) names.push_back(Air().SelectedChemicals.at(n - 1).ChemicalName);
    return names;
  }

  std::unique_ptr<AirMain> main;
};

bool FiniteNonZero(double value) { return std::isfinite(value) && value != 0; }

void FillGaussian(DataForm& w) {
  w.Emission_TextBox[0]->setText("10");
  w.Wind_TextBox[0]->setText("4");
  w.Day_Opt[1]->click();
  const char* stack[] = {"5", "400", "20", "1"};
  for (int i = 0; i < 4; ++i) w.Stack_TextBox[i]->setText(stack[i]);
  const char* air[] = {"293", ".01", "800", "0"};
  for (int i = 0; i < 4; ++i) w.Air_TextBox[i]->setText(air[i]);
  w.txtAvgTime->setText("60");
  const char* x[] = {"100", "1000", "100"};
  for (int i = 0; i < 3; ++i) w.Xcoor[i]->setText(x[i]);
}

std::vector<double> GaussianCenterline(int chemical) {
  std::vector<double> values;
  for (int i = 1; i <= ::air::gaussian::RecordOf(chemical).XCount; ++i)
    values.push_back(::air::gaussian::Gaussian().GaussianResults.At(i, 1, 1, 1, chemical));
  return values;
}

void FillIndoor(IndoorModelForm& w) {
  const std::map<int, const char*> values = {{0, "10"},     {1, "293.15"}, {3, "40"},   {4, "1.81e-4"},
                                             {10, "0.005"}, {11, "500"},   {12, "10"},  {13, "4000"},
                                             {14, "15"},    {15, "1000"},  {16, "1000"}, {17, "244"},
                                             {18, "0.25"}};
  for (const auto& [i, text] : values) w.txtParams(i)->setText(text);
  const char* layer[8] = {"1", "Sand", "0.375", "0.054", "1.66", "9.9e-8", "0.002", "300"};
  for (int c = 1; c <= 8; ++c) w.SoilLayerData.Set(1, c, layer[c - 1]);
  w.grdSoilLayers()->Refresh();
}

TEST_F(ShippedChemicalsEndToEnd, ANewAnalystCalculatesSavesAndReopensWithTheShippedChemicals) {
  const std::vector<std::string> picked = {"Benzene", "Trichloroethylene"};
  const std::string gaussianFile = (root / "plant.gas").string();
  const std::string farmersFile = (root / "site.frm").string();
  const std::string indoorFile = (root / "house.ind").string();

  // Gaussian plume of a stack: the chemical window comes with this first model.
  std::vector<double> plume;
  New(60, picked, [&](QDialog& window) {
    auto& w = static_cast<DataForm&>(window);
    EXPECT_EQ(w.mainPanel->title().toStdString(), "Benzene");
    FillGaussian(w);
    w.CalculateClick();
    plume = GaussianCenterline(1);
    dialogs.ChooseFile(gaussianFile);
    w.MenuFileClick(30);
  });
  ASSERT_EQ(SelectedNames(), picked);
  const std::vector<ChemicalProperties> shipped(Air().SelectedChemicals.begin(),
                                                Air().SelectedChemicals.begin() + 2);
  EXPECT_DOUBLE_EQ(shipped[0].HenryConstantRef, 0.00555);
  EXPECT_DOUBLE_EQ(shipped[1].MolecularWeight, 131.39);
  ASSERT_EQ(plume.size(), 10u);
  for (double c : plume) EXPECT_TRUE(FiniteNonZero(c)) << c;

  // Farmers emission from the soil, both chemicals, the air diffusion coefficients from the database.
  std::vector<std::string> emissions;
  New(10, picked, [&](QDialog& window) {
    auto& w = static_cast<models&>(window);
    const char* inputs[] = {"1000", ".5", "1E-07", "100", "1.5", ".4", ".1", "1"};
    for (int i = 0; i < 8; ++i) w.Text1(i)->setText(inputs[i]);
    EXPECT_NEAR(frame::Val(w.Text1(8)->text().toStdString()), 0.089534, 1e-5);
    w.Text1(9)->setText("293");
    w.CalculateEmissions();
    // The second chemical: the soil carried over, its own soil concentration and diffusion coefficient.
    w.GridClick(2);
    EXPECT_EQ(w.Text1(0)->text().toStdString(), "1000");
    EXPECT_NEAR(frame::Val(w.Text1(8)->text().toStdString()), 0.0686618, 1e-5);
    w.Text1(3)->setText("100");
    w.CalculateEmissions();
    for (int n = 1; n <= 2; ++n) emissions.push_back(::air::soil::FarmersOf(n).EmissionText);
    dialogs.ChooseFile(farmersFile);
    w.MenuFileClick(30);
  });
  ASSERT_EQ(emissions.size(), 2u);
  for (const std::string& e : emissions) EXPECT_TRUE(FiniteNonZero(frame::Val(e))) << e;
  EXPECT_NE(emissions[0], emissions[1]);

  // Indoor air over a contaminated sand: Benzene, then Trichloroethylene with the same parameters.
  std::vector<std::string> indoor;
  New(70, picked, [&](QDialog& window) {
    auto& w = static_cast<IndoorModelForm&>(window);
    EXPECT_EQ(w.MainCaption(), "Benzene");
    FillIndoor(w);
    w.CalculateClick();
    WhenModal([](QWidget* d) {
      auto* dialog = static_cast<SelectChemicalForm*>(d);
      dialog->chemicalList()->setCurrentRow(1);
      dialog->OkCB()->click();
    });
    w.MenuSelectClick();
    EXPECT_EQ(w.MainCaption(), "Trichloroethylene");
    w.txtParams(0)->setText("10");
    w.CalculateClick();
    for (int n = 1; n <= 2; ++n)
      indoor.push_back(::air::indoor::IndoorRecords()[static_cast<size_t>(n)].BuildingConcentration);
    dialogs.ChooseFile(indoorFile);
    w.MenuFileClick(30);
  });
  ASSERT_EQ(indoor.size(), 2u);
  for (const std::string& c : indoor) EXPECT_TRUE(FiniteNonZero(frame::Val(c))) << c;
  EXPECT_NE(indoor[0], indoor[1]);
  EXPECT_TRUE(messages.Boxes().empty()) << messages.Last().title << ": " << messages.Last().prompt;

  // The program again, the three files opened: same chemicals, same inputs and results, no question.
  Start();
  std::vector<double> plumeAgain;
  Open(60, gaussianFile, [&](QDialog& window) {
    auto& w = static_cast<DataForm&>(window);
    EXPECT_EQ(w.Xcoor[1]->text().toStdString(), "1000");
    w.CalculateClick();
    plumeAgain = GaussianCenterline(1);
  });
  EXPECT_EQ(plumeAgain, plume);
  EXPECT_EQ(std::vector<ChemicalProperties>(Air().SelectedChemicals.begin(), Air().SelectedChemicals.begin() + 2),
            shipped);
  Open(10, farmersFile, [&](QDialog&) {});
  EXPECT_EQ(SelectedNames(), picked);
  for (int n = 1; n <= 2; ++n) 
    EXPECT_EQ(frame::Trim(::air::soil::FarmersOf(n).EmissionText), frame::Trim(emissions[static_cast<size_t>(n - 1)]));
  Open(70, indoorFile, [&](QDialog&) {});
  for (int n = 1; n <= 2; ++n)
    EXPECT_EQ(frame::Trim(::air::indoor::IndoorRecords()[static_cast<size_t>(n)].BuildingConcentration),
              frame::Trim(indoor[static_cast<size_t>(n - 1)]));
  EXPECT_EQ(std::vector<ChemicalProperties>(Air().SelectedChemicals.begin(), Air().SelectedChemicals.begin() + 2),
            shipped);

  // The chemical window finds both picked chemicals in the database.
  std::vector<std::string> listed;
  WhenModal([&](QWidget* w) {
    auto* chemicals = static_cast<chemicalfrm*>(w);
    for (int i = 0; i < chemicals->selectedChemicalsLB->count(); ++i)
      listed.push_back(chemicals->selectedChemicalsLB->item(i)->text().toStdString());
    chemicals->Cancel();
  });
  main->ChemicalsClick();
  EXPECT_EQ(listed, picked);
  EXPECT_TRUE(messages.Boxes().empty()) << messages.Last().title << ": " << messages.Last().prompt;
}

// The chemical names each model's record keeps of chemical n ("" for a model that keeps none).
std::string RecordName(Model model, int n) {
  switch (model) {
    case Model::Farmers: return ::air::soil::FarmersOf(n).ChemicalNameText;
    case Model::T_Wang: return ::air::soil::ThibodeauxOf(n).ChemicalNameText;
    case Model::Cowherd: return ::air::soil::CowherdOf(n).ChemicalNameText;
    case Model::Jury: return ::air::soil::JuryOf(n).ChemicalNameText;
    case Model::Volatilization: return ::air::boxgas::VolatilRecordOf(n).ChemicalName;
    case Model::Box: return ::air::boxgas::BoxRecordOf(n).ChemicalName;
    case Model::Gaussian: return ::air::gaussian::RecordOf(n).ChemicalName;
    case Model::Indoor: return ::air::indoor::IndoorRecords().at(static_cast<size_t>(n)).ChemicalName;
    default: return "";
  }
}

// Save As of a new model's window, through its own File menu.
void SaveAs(QDialog& window) {
  if (auto* w = dynamic_cast<models*>(&window)) w->MenuFileClick(30);
  else if (auto* w = dynamic_cast<boxgas::VolatilForm*>(&window)) w->MnuFileClick(30);
  else if (auto* w = dynamic_cast<boxgas::BoxForm*>(&window)) w->MnuFileClick(4);
  else if (auto* w = dynamic_cast<DataForm*>(&window)) w->MenuFileClick(30);
  else if (auto* w = dynamic_cast<IndoorModelForm*>(&window)) w->MenuFileClick(30);
  else ADD_FAILURE() << NameOf(&window);
}

TEST_F(ShippedChemicalsEndToEnd, NamesWithCommasComeBackWholeFromEveryModelFile) {
  // The landfill gas file carries only its pseudo-chemical.
  const std::vector<std::string> picked = {"Butadiene, 1,3-", "Trichloroethane, 1,1,1-"};
  std::vector<ChemicalProperties> shipped(2);
  for (size_t i = 0; i < 2; ++i) ASSERT_EQ(GetChemicalProperties(picked[i], shipped[i]), picked[i]);
  struct Case {
    int index;
    const char* file;
  };
  const Case cases[] = {{10, "a.frm"}, {20, "b.tbx"}, {30, "c.cwh"}, {40, "d.jry"},
                        {48, "f.vol"}, {50, "g.box"}, {60, "h.gas"}, {70, "i.ind"}};
  for (const Case& c : cases) {
    const Model model = FindModelByIndex(c.index)->model;
    const std::string file = (root / c.file).string();
    Start();
    New(c.index, picked, [&](QDialog& window) {
      dialogs.ChooseFile(file);
      SaveAs(window);
    });
    ASSERT_TRUE(testing::fs::exists(file)) << c.file;
    for (int n = 1; n <= 2; ++n)
      EXPECT_EQ(frame::Trim(RecordName(model, n)), picked[static_cast<size_t>(n - 1)]) << c.file;

    Start();
    std::vector<std::string> names;
    Open(c.index, file, [&](QDialog&) {
      for (int n = 1; n <= 2; ++n) names.push_back(frame::Trim(RecordName(model, n)));
    });
    EXPECT_EQ(SelectedNames(), picked) << c.file;
    EXPECT_EQ(names, picked) << c.file;
    ASSERT_GE(Air().SelectedChemicals.size(), 2u);
    EXPECT_EQ(std::vector<ChemicalProperties>(Air().SelectedChemicals.begin(), Air().SelectedChemicals.begin() + 2),
              shipped)
        << c.file;
  }
  EXPECT_TRUE(messages.Boxes().empty()) << messages.Last().title << ": " << messages.Last().prompt;
}

TEST_F(ShippedChemicalsEndToEnd, NamesWithCommasComeBackWholeFromTheUnsaturatedJuryFile) {
  const std::vector<std::string> picked = {"Butadiene, 1,3-", "Trichloroethane, 1,1,1-"};
  const std::string file = (root / "column.jur").string();
  main = std::make_unique<AirMain>("Unsaturated", program.string());
  std::function<void(QWidget*)> answer = [&](QWidget* w) {
    if (auto* chemicals = dynamic_cast<chemicalfrm*>(w)) {
      for (const std::string& name : picked) chemicals->RowSelectorClicked(RowOf(*chemicals, name), true);
      WhenModal(answer);
      chemicals->OkAction();
      return;
    }
    dialogs.ChooseFile(file);
    SaveAs(*static_cast<QDialog*>(w));
    w->close();
  };
  WhenModal(answer);
  main->mnuFile(60)->trigger();  // File > New: the Jury model
  ASSERT_TRUE(testing::fs::exists(file));

  main.reset();
  Air() = AirProgramState{};
  ClearAirModelData("Jury", platform::ShowMessage);
  main = std::make_unique<AirMain>("Unsaturated", program.string());
  dialogs.ChooseFile(file);
  std::vector<std::string> names;
  WhenModal([&](QWidget* w) {
    for (int n = 1; n <= 2; ++n) names.push_back(frame::Trim(::air::soil::JuryOf(n).ChemicalNameText));
    w->close();
  });
  main->mnuFile(80)->trigger();  // File > Open
  EXPECT_EQ(SelectedNames(), picked);
  EXPECT_EQ(names, picked);
  EXPECT_TRUE(messages.Boxes().empty()) << messages.Last().title << ": " << messages.Last().prompt;
}

}  // namespace
}  // namespace air::ui
