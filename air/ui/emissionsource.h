// "Select Chemical / Emission Model": the chooser in which a concentration model (Gaussian or box)
// gets one of its chemicals and that chemical's emission source: the typed rate, or an emission
// model's result for the chemical (the landfill gas model's for the landfill pseudo-chemical).
#pragma once

#include <QDialog>
#include <array>
#include <string>

#include "air/core/datafile.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QStatusBar;

namespace air::ui {

// What the chooser reads from and writes to the calling model and its window.
class EmissionSourceClient {
 public:
  virtual ~EmissionSourceClient() = default;
  virtual EmissionSource Source(int chemical) const = 0;
  virtual std::string EmissionRate(int chemical) const = 0;
  virtual void SetSource(int chemical, const EmissionSource& source) = 0;
  virtual void SetEmissionRate(int chemical, const std::string& rate) = 0;
  // Hands the emission model's per-term emissions of the chemical to the model; its term count.
  virtual int HandOffTerms(int chemical) = 0;
  // The window's chemical caption (mainPanel) and emission box.
  virtual void SetChemicalCaption(const std::string& name) = 0;
  virtual void SetEmissionBox(const std::string& text) = 0;
};

// The emission text an option shows for a chemical: "Jury" numeric texts are g/yr shown in kg/yr,
// its other texts trimmed; every other model's text through FormatByMagnitude. Empty when the
// model offers no result for the chemical.
std::string EmissionShown(const std::string& modelKey, int chemical, int rateKind);
// True when a Monte Carlo emission's term count fits the concentration model's own set; otherwise
// the "Selection Error" message and false.
bool CheckEmissionTerms(const std::string& concentrationModel, const std::string& emissionCaption,
                        const std::string& fileCaption, int termCount);

class SelectAvailChem : public QDialog {
  Q_OBJECT
 public:
  // CurrentConcentrationModel names the calling model, CurrentChemicalNumber its chemical.
  SelectAvailChem(EmissionSourceClient& client, QWidget* parent = nullptr);

  QGroupBox* selectChemicalElastic = nullptr;
  QStatusBar* stbHelp = nullptr;
  QLabel* stbModel = nullptr;
  QLabel* stbStatus = nullptr;
  std::array<QGroupBox*, 4> modelLabelElastic{};
  QLabel* emissionLabel = nullptr;
  QLabel* EmissionFileNameLabel = nullptr;
  QListWidget* chemicalList = nullptr;
  QCheckBox* useEmissionModel = nullptr;
  QGroupBox* SoilEmissionModelElasticOne = nullptr;
  QGroupBox* Thib_optFrame = nullptr;
  QGroupBox* LandGemElasticOne = nullptr;
  std::array<QRadioButton*, 6> modelOption{};
  std::array<QRadioButton*, 3> Thib_Opt{};
  QPushButton* SelectEmissionFile = nullptr;
  QPushButton* OkCB = nullptr;
  QPushButton* cancelCB = nullptr;

  void ShowEmissionSource(const EmissionSource& source);
  void ModelOptionClick(int index, bool value);
  void ThibOptClick(int index);
  void SelectEmissionFileClick();
  void ChemicalListClick();
  void OkClick();
  bool CanSelectEmissionFile() const;

  std::string ChosenEmissionModel;
  int ChosenRateKind = 0;
  int ChosenTermCount = 0;
  std::string ChosenEmissionFile;  // the chosen emission model's file, as its path is written

 private:
  int HighlightedChemical() const;
  void SetEmissionLabel(const std::string& text);
  void FillLabels(int option, int chemical);
  void ShowEmissionFile(const std::string& path);
  void StoreEmissionSource(int n);
  bool eventFilter(QObject* watched, QEvent* event) override;
  EmissionSourceClient& client_;
};

}  // namespace air::ui
