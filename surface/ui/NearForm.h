// NearForm: the near-field window "Near-Field Mixing" for surface point discharges, submerged
// point discharges and submerged multiport diffusers.
#pragma once

#include <QDialog>
#include <array>
#include <functional>
#include <optional>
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

class NearForm : public SurfaceWindow, public PanelRows<7> {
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

  // The Discharge Models menu by index.
  enum DischargeItem : int { kSurfaceDischarges = 10, kSubmergedDischarges = 20, kMultiportDiffusers = 30 };
  QAction* menuDM(int index) const { return Item(kDischargeMenu, index); }
  QMenu* mnuDM = nullptr;

  // Window procedures.
  void SetHelpContextID(const std::string& model);
  int GetHelpContextID(const std::string& model);
  void markChanged();
  void markUnchanged();
  void showMonteCarloMode();
  void setResultsMenu();
  void readOption();  // the case of the current model into its SolutionCode
  std::string solutionDescription() const;
  void selectModelMenu(const std::string& model);
  void showInputRows(int count, int last);
  void layoutModel(NearModel model);
  // The input check with its message (Generate asks it too).
  bool dataIsOk();
  void displayData();
  void holdDataset();
  void initMCForm(frame::MonteCarloWindowSetup& setup);
  void restoreBaseValues();
  std::string PlotTitle() const;

  // Commands.
  void OptionClick(NearModel model, int option);
  void MenuDMClick(int index);
  void MenuFileClick(int index);
  void MenuResultsClick(int index);
  void MenuMCClick(int index);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;

  // The skeleton's phases.
  std::optional<frame::InputRefusal> Validate() override;
  // The model's data with the case's rows as typed.
  NearFieldData TypedData(NearModel model) const;
  void Setup() override;
  bool Run(const std::function<bool(int total, int done)>& progress) override;
  void ShowResults() override;
  void WritePlot(frame::TextFileWriter& file, const std::string& viewer) override;
  void PrintReport(platform::Printer& printer) override;
  // The model of a file opened: laid out, shown, its mode; then its help.
  void ShowData() override;
  void Opened() override { SetHelpContextID(State().CurrentNearFieldModel); }
  void FocusInput(int focus) override;
  std::optional<ModelResult> CurrentResult() const override;
  bool HasMonteCarloResults() const override;
  void CalculationEnded(frame::RunEnd end) override;
  bool CloseAllowed() override;
  // Monte Carlo > Generate: the rows checked, their markers back to base values and held, the
  // window set up; after it the statistics into rows 0..6 and the working set into the store.
  std::optional<frame::MonteCarloWindowSetup> MonteCarloSetup() override;
  void PutBackStatistics() override;
  void MonteCarloEnded() override { showMonteCarloMode(); }
  std::string MonteCarloInputTexts() const override { return RowTexts(*this, kGenerateRowsLast); }

 private:
  enum : int { kDischargeMenu = kOwnMenu };
  static constexpr int kGenerateRowsLast = 6;
  void BuildWindow();
  void BuildMenus(QMenuBar* bar);
  NearModel Current() const;
  void SetResultText(const std::string& text);
  // The title of the model shown, with its data file's name.
  void ShowTitle();

  // The rows' event handling: the surface windows' one (RowEvent), with this window's look.
  RowEventHooks RowHooks();

  std::array<std::string, 3> focusText_{};
  RowEventHooks rowHooks_ = RowHooks();
  bool monteCarloRun_ = false;  // the run under way draws Monte Carlo terms
};

}  // namespace surface::ui
