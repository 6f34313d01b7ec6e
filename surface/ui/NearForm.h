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
#include "surface/ui/modelwindow.h"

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

class NearForm : public QDialog, public PanelRows<7>, public ModelWindowParts {
  Q_OBJECT
 public:
  // The window's load on CurrentNearFieldModel.
  explicit NearForm(QWidget* parent = nullptr);
  ~NearForm() override;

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

  QAction* menuDM(int index) const { return Find(menuDM_, index); }
  QMenu* mnuDM = nullptr;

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
  void BuildWindow();
  void BuildMenus(QMenuBar* bar);
  void SetRunning(bool running);
  NearModel Current() const;
  void SetResultText(const std::string& text);
  bool CheckRow(int k, const std::string& message, bool zero, bool negative);

  std::map<int, QAction*> menuDM_;
  std::array<std::string, 3> focusText_{};
};

}  // namespace surface::ui
