// NearForm: the near-field window "Near-Field Mixing" for surface point discharges, submerged
// point discharges and submerged multiport diffusers.
#pragma once

#include <QDialog>
#include <array>
#include <map>
#include <string>

#include "surface/core/montecarlo.h"
#include "surface/core/nearfield.h"
#include "surface/ui/family.h"

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class QRadioButton;

namespace frame {
class PictureBox;
}

namespace surface::ui {

class NearForm : public QDialog, public InputRowAccess {
  Q_OBJECT
 public:
  // The window's load on CurrentNearFieldModel.
  explicit NearForm(QWidget* parent = nullptr);
  ~NearForm() override;

  static constexpr int kRows = 7;
  std::array<QGroupBox*, kRows> RiverDataPanel{};
  std::array<QLineEdit*, kRows> riverDataTextBox{};
  std::array<QLabel*, kRows> riverDataLabel{};
  QGroupBox* nearfieldElastic = nullptr;
  QGroupBox* SurfacePDPanel = nullptr;
  QGroupBox* submergedPDPanel = nullptr;
  QGroupBox* multiportDPanel = nullptr;
  std::array<QRadioButton*, 4> Solution{};
  std::array<QRadioButton*, 2> subSolution{};
  std::array<QRadioButton*, 5> mulSolution{};
  std::array<QLabel*, 4> Label2{};
  QLabel* RESULTLABEL = nullptr;
  QLabel* concentrationLabel = nullptr;
  QPushButton* MonteCarloElastic = nullptr;
  QPushButton* stopCB = nullptr;
  QLabel* HELPpANEL = nullptr;
  frame::PictureBox* pictureDest = nullptr;
  CommonDialog CMDialog1;

  QAction* menuFile(int index) const { return Find(menuFile_, index); }
  QAction* menuDM(int index) const { return Find(menuDM_, index); }
  QAction* menuResults(int index) const { return Find(menuResults_, index); }
  QAction* menuMC(int index) const { return Find(menuMC_, index); }
  QAction* menuCalculate = nullptr;
  QMenu* mnuFile = nullptr;
  QMenu* mnuDM = nullptr;
  QMenu* mnuResults = nullptr;
  QMenu* mnuMC = nullptr;
  int HelpContextId() const { return helpContextId_; }

  // InputRowAccess.
  std::string Caption(int k) const override;
  std::string Text(int k) const override;
  void SetText(int k, const std::string& text) override;
  bool Visible(int k) const override;

  // Window procedures.
  void SetHelpContextID(const std::string& model);
  int GetHelpContextID(const std::string& model);
  void markChanged();
  void markUnchanged();
  void markCalculated();
  void showMonteCarloMode();
  void setResultsMenu();
  void readOption();  // the case of the current model into its SolutionCode
  std::string solutionDescription() const;
  void selectModelMenu(const std::string& model);
  void showInputRows(int count, int last);
  void layoutModel(NearModel model);
  bool dataIsOk();
  void displayData();
  void holdDataset();
  void initMCForm(frame::MonteCarloWindowSetup& setup);
  void restoreBaseValues();
  void printRoutine();
  void ShowResults(const std::string& model, const std::string& graphMode);
  std::string PlotTitle() const;

  // Commands.
  void OptionClick(NearModel model, int option);
  void MenuDMClick(int index);
  void MenuFileClick(int index);
  void MenuCalculateClick();
  void StopClick();
  void MenuResultsClick(int index);
  void MenuMCClick(int index);
  void MenuHelpClick();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  static QAction* Find(const std::map<int, QAction*>& menu, int index) {
    auto it = menu.find(index);
    return it == menu.end() ? nullptr : it->second;
  }
  void BuildWindow();
  void BuildMenus(QMenuBar* bar);
  void SetRunning(bool running);
  void ShowReadOnly(int k, bool trimmedCaption);
  int RowOf(QObject* object) const;
  NearModel Current() const;
  void SetResultText(const std::string& text);
  bool CheckRow(int k, const std::string& message, bool zero, bool negative);

  std::map<int, QAction*> menuFile_, menuDM_, menuResults_, menuMC_;
  std::array<std::string, 3> focusText_{};
  std::string savedHelpCaption_;
  int helpContextId_ = 4100;
  bool exiting_ = false;
  bool running_ = false;
};

}  // namespace surface::ui
