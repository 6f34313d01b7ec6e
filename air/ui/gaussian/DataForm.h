// DataForm: the Gaussian plume model window "Gaussian Air Model". One chemical at a time: the
// source type, the emission, the wind and turbulence, the stack or line source, the air and chemical
// properties, the averaging time and the receptor coordinates; Calculate!, results, Monte Carlo,
// file, chemical selection, printing and help. An air model window: it keeps its boxes and options,
// their display, its menu items and the phases of the Gaussian model.
#pragma once

#include <QDialog>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "air/core/gaussian/form.h"
#include "air/core/montecarlo/montecarlo.h"
#include "air/ui/modelwindow.h"
#include "platform/msgbox.h"

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace frame {
class PictureBox;
}

namespace air::ui {

class DataForm : public AirModelWindow, public MonteCarloAirWindow {
  Q_OBJECT
 public:
  explicit DataForm(QWidget* parent = nullptr);
  ~DataForm() override;

  QGroupBox* mainPanel = nullptr;
  QTabWidget* GaussianTab = nullptr;
  QGroupBox* ModelFrame = nullptr;
  std::array<QRadioButton*, 4> SourceOpt{};
  QGroupBox* EmissionFrame = nullptr;
  std::array<QGroupBox*, 1> EmissionPanel{};
  std::array<QLineEdit*, 1> Emission_TextBox{};
  std::array<QLabel*, 1> EmissionPanelLabel{};
  QGroupBox* Panel3D2 = nullptr;
  QLabel* File_Name = nullptr;
  QGroupBox* CoordinatesFrame = nullptr;
  QGroupBox* Time_Frame = nullptr;
  std::array<QLineEdit*, 3> Xcoor{}, Ycoor{}, Zcoor{}, TimeBox{};
  QGroupBox* MCCoordinatesFrame = nullptr;
  std::array<QGroupBox*, 4> Text1Panel{};
  std::array<QLineEdit*, 4> Text1{};
  std::array<QLabel*, 4> Text1Units{};
  QGroupBox* HtFrame = nullptr;
  QLabel* lblHt = nullptr;
  QLabel* lblXf = nullptr;
  QLabel* lblU = nullptr;

  QGroupBox* Wind_Frame = nullptr;
  std::array<QGroupBox*, 3> WindPanel{};
  std::array<QLineEdit*, 3> Wind_TextBox{};
  std::array<QLabel*, 3> WindPanelLabel{};
  std::array<QRadioButton*, 2> Turb_Opt{};
  QGroupBox* DayInsol_Frame = nullptr;
  std::array<QRadioButton*, 4> Day_Opt{};
  std::array<QRadioButton*, 2> Night_Opt{};
  QGroupBox* Location_Frame = nullptr;
  std::array<QRadioButton*, 2> Loc_Opt{};
  QGroupBox* Stack_Frame = nullptr;
  std::array<QGroupBox*, 4> StackPanel{};
  std::array<QLineEdit*, 4> Stack_TextBox{};
  std::array<QLabel*, 4> stackPanelLabel{};
  QGroupBox* LinePropsFrame = nullptr;
  std::array<QGroupBox*, 4> LinePanel{};
  std::array<QLineEdit*, 4> Line_TextBox{};
  std::array<QLabel*, 4> LinePanelLabel{};
  QGroupBox* Air_Frame = nullptr;
  std::array<QGroupBox*, 5> AirPanel{};
  std::array<QLineEdit*, 5> Air_TextBox{};
  std::array<QLabel*, 5> airpanelLabel{};
  QGroupBox* OtherFrame = nullptr;
  QGroupBox* AvgTimePanel = nullptr;
  QLineEdit* txtAvgTime = nullptr;
  QLabel* lblAvgTime = nullptr;

  QLabel* emissionOptionPanel = nullptr;

  QAction* mnuMain(int index) const;
  QAction* mnuFile(int index) const;
  QAction* menuResults(int index) const;
  QAction* menuMonte(int index) const;
  QAction* menuSelect(int index) const;
  QAction* menuSpecial(int index) const;
  QAction* menuHelp = nullptr;

  // The window's boxes and options as the headless procedures take them, and back.
  gaussian::GaussianForm ReadForm() const;
  void ShowForm(const gaussian::GaussianForm& form);

  // Window procedures.
  int CurrentChemical() const;
  void MarkGaussianInputsChanged();
  void ArrangeSourceTypePanels();
  void DisplayCoordinates();
  bool GaussianInputsUseMonteCarlo() const;
  void RefreshMonteCarloMode();
  void DisplayGaussianRecord(int n);
  void StoreGaussianRecord(int n);
  bool ValidateGaussianInputs();
  // True when chemical n has the results of a complete run; else says it has not been calculated.
  bool ResultsExist(int n);

  // Commands.
  void CalculateClick();
  void MenuFileClick(int index);
  void MenuResultsClick(int index);
  void MenuMonteClick(int index);
  void MenuSelectClick(int index);
  void MenuSpecialClick(int index);
  void MenuHelpClick();
  void SourceOptClick(int index);
  void TurbOptClick(int index);
  void DayOptClick(int index);
  void NightOptClick(int index);
  void LocOptClick(int index);

  // The chemical and emission chooser (tests replace it).
  std::function<void(DataForm&)> selectAvailChem;

  // MonteCarloAirWindow.
  std::string PanelCaption(const std::string& group, int k) const override;
  void SetBoxText(const std::string& group, int k, const std::string& text) override;
  bool UseSameModelParameters() const override;
  void Tell(const frame::Message& message) override { platform::ShowMessage(message); }

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

  // The model's phases.
  std::optional<frame::InputRefusal> Validate() override;
  void Setup() override;
  bool Run(const std::function<bool(int total, int done)>& progress) override;
  void ShowResults() override;
  void PrintReport(platform::Printer& printer) override;
  void ShowData() override;
  void WritePlot(frame::TextFileWriter& file, const std::string& viewer) override;
  std::string PlotPath() const override;
  void FocusInput(int focus) override;
  void InputsChanged() override;
  void CalculationEnded(RunEnd end) override;
  bool CloseAllowed() override;
  void ModeClicked() override { MenuMonteClick(10); }

 private:
  enum class Family { Air, Line, Emission, Stack, Wind, AveragingTime, Coordinate };
  struct BoxInfo {
    Family family;
    int index;
  };
  void BuildWindow();
  void BuildMenus();
  QWidget* BuildSourcePage();
  QWidget* BuildParameterPage();
  void RegisterBox(QLineEdit* box, Family family, int index, QGroupBox* panel, QLabel* unit);
  void SetSaveEnabled(bool enabled);
  void ApplyNightRule();
  void ShowReadOnly(Family family);
  void ShowResultsFile(int n, bool graph, bool monteCarlo);
  bool plotMonteCarlo_ = false;  // the plot ShowResultsFile asked for
  int OptionGroupIndex(QObject* option) const;

  // The box a refusal focuses: its array's name (as the checks name it) and index.
  std::string refusedArray_;
  std::vector<InputRow> builtRows_;
  std::vector<BoxInfo> rowInfo_;
  std::unique_ptr<InputRows> rows_;
  std::map<int, int> groupIndexAtFocus_;
};

}  // namespace air::ui
