// models: the commands — choice of a chemical, store of the boxes, Calculate!, the File, Special,
// Help, Monte Carlo and Results menus, and the Stop button.
#include <QAction>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "air/core/airstate.h"
#include "air/core/files.h"
#include "air/core/helpers.h"
#include "air/core/registry.h"
#include "air/core/soil/carryover.h"
#include "air/core/soil/jury.h"
#include "air/core/soil/plots.h"
#include "air/core/soil/report.h"
#include "air/core/soil/soil.h"
#include "air/core/soil/validation.h"
#include "air/ui/soil/models.h"
#include "base/basic.h"
#include "frame/modelwindow/messages.h"
#include "frame/error_reporter.h"
#include "frame/progress.h"
#include "base/runtime_error.h"
#include "frame/state.h"
#include "base/textfile.h"
#include "base/text_utilities.h"
#include "frame/viewers.h"
#include "platform/dialogs.h"
#include "platform/msgbox.h"
#include "platform/printer.h"

namespace air::ui {
namespace {

std::string S(const QString& text) { return text.toStdString(); }
const std::string kBreak = std::string(frame::CRLF) + frame::CRLF;

void Hourglass() { frame::SetMousePointer(frame::MousePointer::Hourglass); }
void NormalPointer() { frame::SetMousePointer(frame::MousePointer::Default); }

}  // namespace

// ---- Chemical choice and store ----

void models::SelectCurrentChemicalRow() {
  const std::string& key = Air().CurrentEmissionModel;
  const QGroupBox* panel = key == "Cowherd" ? cowherdElastic : key == "Jury" ? juryElastic : FarmersElastic;
  const std::string caption = frame::LCase(frame::Trim(S(panel->title())));
  for (int r = 1; r <= Calculation->rowCount(); ++r) {
    const QTableWidgetItem* cell = Calculation->item(r - 1, 0);
    if (cell && frame::LCase(frame::Trim(S(cell->text()))) == caption) {
      SetGridRow(r);
      return;
    }
  }
}

void models::GridClick(int row) {
  if (row < 1 || row > Air().ChemicalCount) return;
  frame::GuardedStep(frame::SilentResume::Report, [&] {
    SetGridRow(row);
    if (row != CurrentChemicalRow) {
      StoreEmissionInputs(CurrentChemicalRow);
      const int from = CurrentChemicalRow;
      const bool carried =
          UseSameSoilData() &&
          CopyModelParameters([&] { CopyEmissionParameters(from, row); },
                              [&] { soil::ClearEmissionResults(Air().CurrentEmissionModel, row); });
      CurrentChemicalRow = row;
      DisplayEmissionChemical(row);
      if (carried) {
        ShowResultCells(row);
        MarkChangedKeepingResults();
      }
    }
    UpdateMonteCarloMode();
    SetGridRow(row);
    resultElastic->setFocus();
  });
}

void models::CopyEmissionParameters(int from, int to) {
  const std::string& key = Air().CurrentEmissionModel;
  if (key == "Farmers") soil::CopyFarmersParameters(from, to);
  if (key == "T_Wang") soil::CopyThibodeauxParameters(from, to);
  if (key == "Cowherd") soil::CopyCowherdParameters(from, to);
  if (key == "Jury") soil::CopyJuryParameters(from, to);
}

void models::StoreEmissionInputs(int row) {
  const int remembered = gridRow_;
  SetGridRow(row);
  const std::string& key = Air().CurrentEmissionModel;
  const QTableWidgetItem* nameCell = Calculation->item(row - 1, 0);
  const std::string name = nameCell ? S(nameCell->text()) : std::string();
  auto t1 = [this](int i) { return S(Text1(i)->text()); };
  auto t2 = [this](int i) { return S(Text2(i)->text()); };
  auto t3 = [this](int i) { return S(Text3(i)->text()); };
  if (key == "Farmers") {
    soil::FarmersRecord& r = soil::FarmersOf(row);
    r.ChemicalNameText = name;
    r.ContaminatedAreaText = t1(0);
    r.BackgroundConcentrationText = t1(2);
    r.CleanSoilThicknessText = t1(1);
    r.CarbonContentText = t1(7);
    r.SoilDensityText = t1(4);
    r.TotalSoilConcentrationText = t1(3);
    r.WaterContentText = t1(6);
    r.PorosityText = t1(5);
    r.AirDiffusionText = t1(8);
    r.AirTemperatureText = t1(9);
  } else if (key == "T_Wang") {
    soil::ThibodeauxRecord& r = soil::ThibodeauxOf(row);
    r.ChemicalNameText = name;
    r.ContaminatedAreaText = t1(0);
    r.SoilDensityText = t1(4);
    r.CleanSoilThicknessText = t1(1);
    r.BottomDepthText = t1(2);
    r.CarbonContentText = t1(7);
    r.TotalSoilConcentrationText = t1(3);
    r.EmissionTimeText = t1(11);
    r.WaterContentText = t1(6);
    r.PorosityText = t1(5);
    r.ExposurePeriodText = t1(10);
    r.AirDiffusionText = t1(8);
    r.AirTemperatureText = t1(9);
  } else if (key == "Cowherd") {
    soil::CowherdRecord& r = soil::CowherdOf(row);
    r.ChemicalNameText = name;
    r.ContaminatedAreaText = t2(0);
    r.DisturbanceFrequencyText = t2(1);
    r.FastestMileWindSpeedText = t2(2);
    r.ThresholdWindSpeedText = t2(3);
    r.VegetationCoverText = t2(4);
    r.EvaporationIndexText = t2(5);
    r.SurfaceConcentrationText = t2(6);
  } else if (key == "Jury") {
    soil::JuryRecord& r = soil::JuryOf(row);
    r.ChemicalNameText = name;
    r.InfiltrationRateText = t3(1);
    r.BulkDensityText = t3(5);
    r.CarbonContentText = t3(10);
    r.WaterContentText = t3(9);
    r.IncorporationDepthText = t3(3);
    r.CleanSoilThicknessText = t3(0);
    r.InitialConcentrationText = t3(2);
    r.DecayRateText = t3(4);
    r.ExposurePeriodText = t3(13);
    r.AirDiffusionText = t3(11);
    r.WaterDiffusionText = t3(12);
    r.BoundaryLayerText = t3(6);
    r.PorosityText = t3(8);
    r.SoilColumnLengthText = t3(7);
    r.SourceLengthText = t3(15);
    r.SourceWidthText = t3(14);
  }
  soil::CopyChemicalConstantsToModel(key);
  // The database's diffusion coefficients replace typed ones: the boxes show what is used.
  auto shown = [](QLineEdit* box, const std::string& used) {
    if (!IsMarked(box)) box->setText(QString::fromStdString(frame::FormatByMagnitude(used)));
  };
  if (key == "Farmers") shown(Text1(8), soil::FarmersOf(row).AirDiffusionText);
  if (key == "T_Wang") shown(Text1(8), soil::ThibodeauxOf(row).AirDiffusionText);
  if (key == "Jury") {
    shown(Text3(11), soil::JuryOf(row).AirDiffusionText);
    shown(Text3(12), soil::JuryOf(row).WaterDiffusionText);
  }
  SetGridRow(remembered);
}

bool models::ValidateEmissionInputs() {
  const std::optional<frame::InputRefusal> refusal = Validate();
  if (refusal) ShowRefusal(*refusal);
  return !refusal;
}

// ---- Calculate! ----

// The chemical whose name the panel shows is the one calculated.
void models::HoldData() {
  Hourglass();
  SelectCurrentChemicalRow();
  runRow_ = gridRow_;
}

// The non-finite check shows its own message: its refusal is marked shown.
std::optional<frame::InputRefusal> models::Validate() {
  if (RefuseNonFiniteInputs(this)) return frame::ShownRefusal(-1);
  const std::string family = Family();
  return soil::ValidateEmissionInputs(Air().CurrentEmissionModel, Air().JuryGroundwaterMode,
                                      [this, &family](int i) { return S(form.Text(family, i)->text()); });
}

void models::FocusInput(int focus) {
  const std::string family = Family();
  if (focus >= 0 && form.Has(family, focus)) form.Text(family, focus)->setFocus();
}

// The inputs reach the chemical's record once they pass validation.
void models::Setup() {
  Hourglass();
  StoreEmissionInputs(runRow_);
}

bool models::Run(const std::function<bool(int total, int done)>& progress) {
  const int n = runRow_;
  const std::string& key = Air().CurrentEmissionModel;
  // The models stop at the request the skeleton's progress takes up.
  const soil::StatusHook status = [&](int total, int done) {
    if (progress(total, done)) frame::App().StopRequested = true;
  };
  bool monteCarlo = false;
  for (int i = 0; i < BoxCount(); ++i)
    if (frame::Contains(S(form.Text(Family(), i)->text()), "Monte")) monteCarlo = true;
  soil::CalcOutcome outcome = soil::CalcOutcome::Done;
  if (key == "Farmers") outcome = soil::CalculateFarmers(n, monteCarlo, status);
  if (key == "T_Wang") outcome = soil::CalculateThibodeaux(n, monteCarlo, status);
  std::string note;
  if (key == "Cowherd") outcome = soil::CalculateCowherd(n, monteCarlo, status, &note);
  if (key == "Jury") {
    outcome = Air().JuryGroundwaterMode ? soil::ComputeJuryGrid(n, monteCarlo, status)
                                        : soil::ComputeJuryEmission(n, monteCarlo, status);
  }
  // A refused Monte Carlo draw of Farmers is told by the run's own message, naming the draw.
  if (outcome == soil::CalcOutcome::InvalidParameters && !(key == "Farmers" && monteCarlo))
    platform::MsgBox("Invalid input parameters. Please input valid parameters!", platform::vbQuestion,
                     "Invalid Parameters");
  if (outcome == soil::CalcOutcome::Done && !note.empty())
    platform::MsgBox(note, platform::vbInformation, "Cowherd Model");
  return outcome == soil::CalcOutcome::Done;
}

// A run that did not complete (stopped, invalid parameters, an error) leaves its chemical not
// calculated. The grid shows every chemical again: another one may have lost its Monte Carlo
// results to this run's term count.
void models::CalculationEnded(RunEnd end) {
  NormalPointer();
  if (end != RunEnd::Refused) {
    const std::string& key = Air().CurrentEmissionModel;
    const int n = runRow_;
    if (end == RunEnd::Ended)
      frame::GuardedStep(frame::SilentResume::Report, [&] { soil::ClearEmissionResults(key, n); });
    for (int c = 1; c <= Air().ChemicalCount; ++c) ShowResultCells(c);
    if (end == RunEnd::Complete && key == "Jury" && Air().JuryGroundwaterMode) {
      const bool monteRun = soil::JuryOf(n).SoilConcentrationText.find('M') != std::string::npos;
      menuResults(10)->setVisible(!monteRun);
      menuResults(14)->setVisible(monteRun);
    }
  }
  EnableResultsMenu();
}

std::string models::PlotPath() const { return PlotFilePath(frame::App().TemporaryDataPath); }

void models::PrintReport(platform::Printer& printer) { soil::PrintEmissionReport(printer, *this); }

void models::ShowData() {
  DisplayEmissionModel();
  CurrentChemicalRow = gridRow_;
  DisplayEmissionChemical(CurrentChemicalRow);
  SyncUseSameFromModel();
  UpdateMonteCarloMode();
}

// ---- File, Special and Help ----

void models::MenuFileClick(int index) {
  AirProgramState& s = Air();
  const std::string key = s.CurrentEmissionModel;
  frame::GuardedStep(frame::SilentResume::Leave, [&] {
    switch (index) {
      case 0: OpenModelFile(key, true); break;
      case 20:
      case 30:
        StoreEmissionInputs(CurrentChemicalRow);
        if (SaveModelFileOfWindow(key, index == 30)) SetSaveEnabled(true);
        break;
      case 50: Print(); break;
      case 60: platform::Dialogs().PrinterSetup(); break;
      case 80:
        if (QuerySaveChanges(key, platform::ShowMessage, platform::ChooseFile)) Leave();
        break;
      default: break;
    }
  });
  NormalPointer();
}

void models::MenuSpecialClick(int index) {
  const std::string& key = Air().CurrentEmissionModel;
  if (index == 10) {
    // The item has already toggled its check mark.
    if (menuSpecial(10)->isChecked())
      platform::MsgBox(
          "The selection of this option result in using the same soil and physical data for all the chemicals in "
          "the model. Whenever a different chemical is selected through the grid the data from the previous "
          "chemical automatically copies to the new chemical. The chemical properties are not changed.",
          platform::vbInformation, "Carryover Data");
    SetUseSameSoilData(menuSpecial(10)->isChecked());
    return;
  }
  std::string text;
  if (key == "Farmers")
    text = "Farmers model uses 'Air diffusion coefficient', 'KOC', 'KowLog' and 'Henry's Coefficient' from the "
           "chemical database.";
  if (key == "T_Wang")
    text = "Thibodeaux-Hwang model uses 'Air diffusion coefficient' , 'KOC', 'KowLog' and 'Henry's "
           "Coefficient'from the chemical database.";
  if (key == "Cowherd") text = "Cowherd model does not uses any value form the chemical database.";
  if (key == "Jury")
    text = "Jury's model uses 'KOC', 'Henry's Coefficient', Air and Water diffusion coefficients' from the "
           "chemical database.";
  platform::MsgBox(text + frame::CRLF +
                       "In order to change these values edit the chemical database, the change would be permanent "
                       "for any future use.",
                   platform::vbInformation, "Values used in Emission's model computations");
}

void models::MenuHelpClick() { ShowHelp(); }

// ---- Monte Carlo ----

void models::StripMonteCarloMarkers() { ui::StripMonteCarloMarkers(FamilyBoxes(BoxCount())); }

bool models::HasMonteCarloResults() const {
  const QTableWidgetItem* cell = Calculation->item(gridRow_ - 1, 1);
  return cell && cell->text().contains(QLatin1Char('M'));
}

void models::MonteCarloCommand(int index) {
  const std::string key = Air().CurrentEmissionModel;
  if (Family().empty()) return;
  SelectCurrentChemicalRow();
  const int row = gridRow_;
  frame::GuardedStep(frame::SilentResume::Report, [&] {
    if (index == 10) {
      if (!ValidateEmissionInputs()) return;
      Hourglass();
      StripMonteCarloMarkers();
      StoreEmissionInputs(row);
      const std::string before = ModeText(MonteCarloElastic);
      NormalPointer();
      air::GenerateMonteCarlo(key, row, *this, MonteCarloShow());
      UpdateMonteCarloMode();
      FinishGenerate(before, MonteCarloElastic, [this] { MarkInputsChanged(); });
    } else if (index == 20) {
      MonteCarloGraph();
    } else if (index == 30) {
      MonteCarloView();
    }
  });
  SetGridRow(row);
  NormalPointer();
}

void models::MonteCarloGraph() {
  if (!MonteCarloResultsReady({/*beforeChoosing=*/false, /*crBreaks=*/false})) return;
  Hourglass();
  StoreEmissionInputs(gridRow_);
  ShowPlot("Charvo");
}

void models::MonteCarloView() {
  if (!MonteCarloResultsReady({/*beforeChoosing=*/false, /*crBreaks=*/false})) return;
  ShowPlot("Numbers");
}

// The Monte Carlo results of the chemical on display: its plot file for the graph, or the table of
// its terms for the text editor.
void models::WritePlot(frame::TextFileWriter& file, const std::string& viewer) {
  const int r = gridRow_;
  const std::string& key = Air().CurrentEmissionModel;
  if (viewer != "Charvo") {
    std::vector<std::string> headings;
    for (int c = 1; c < Calculation->columnCount(); ++c)
      headings.push_back(S(Calculation->horizontalHeaderItem(c)->text()));
    soil::WriteMonteCarloEmissionsView(file, key, r, S(Calculation->item(r - 1, 0)->text()), headings);
    return;
  }
  if (key == "Farmers") soil::WriteFarmersMonteCarloPlot(file, r, S(FarmersElastic->title()));
  if (key == "T_Wang") soil::WriteThibodeauxMonteCarloPlot(file, r, S(FarmersElastic->title()), ThibodeauxGraphKind);
  if (key == "Jury") soil::WriteJuryMonteCarloPlot(file, r, S(juryElastic->title()), JuryGraphKind);
  if (key == "Cowherd") {
    std::array<std::string, 7> captions, boxes, units;
    for (int i = 0; i < 7; ++i) {
      captions[static_cast<size_t>(i)] = S(Panel("Text2", i)->title());
      boxes[static_cast<size_t>(i)] = S(Text2(i)->text());
      units[static_cast<size_t>(i)] = S(Units("Text2", i)->text());
    }
    soil::WriteCowherdMonteCarloPlot(file, r, S(cowherdElastic->title()), captions, boxes, units);
  }
}

// ---- Results ----

std::string models::JuryUnsaturatedPlot(int n) {
  Hourglass();
  std::string path;
  try {
    StoreEmissionInputs(n);
    path = PlotFilePath(frame::App().TemporaryDataPath);
    frame::TextFileWriter file(path);
    soil::WriteJuryUnsaturatedPlot(file, n);
    file.Commit();
  } catch (...) {
    const frame::ErrorRecord error = frame::CurrentError();
    NormalPointer();
    if (error.Number == frame::ErrSubscript)
      platform::MsgBox(std::string("Output Values have not been computed. ") + frame::CR + frame::CR +
                           "Please use calculate from the menu to update results before choosing graph option.",
                       platform::vbCritical, "Calculation Not Updated");
    else
      frame::ReportError(error);
    return {};
  }
  NormalPointer();
  return path;
}

void models::MenuResultsClick(int index) {
  AirProgramState& s = Air();
  const std::string key = s.CurrentEmissionModel;
  if (s.CurrentModelState == 1) {
    platform::MsgBox(key + " Model parameters have been changed." + kBreak + "Please select Calculation first!",
                     platform::vbInformation, "Error Information");
    return;
  }
  if (key == "Jury" && s.JuryGroundwaterMode) {
    SelectCurrentChemicalRow();
    const int r = gridRow_;
    if (index == 10) {
      const std::string path = JuryUnsaturatedPlot(r);
      if (!path.empty()) frame::ViewPlotFile(path, "Charvo");
    } else if (index == 20) {
      if (soil::JuryOf(r).SoilConcentrationText.find('M') == std::string::npos) {
        const std::string path = JuryUnsaturatedPlot(r);
        if (!path.empty()) frame::ViewPlotFile(path, "Numbers");
      } else {
        MonteCarloCommand(30);
      }
    }
    return;
  }
  if (index == 10 && (key == "Farmers" || key == "Cowherd")) MonteCarloCommand(20);
  if (index == 20) MonteCarloCommand(30);
}

void models::T_WangGraphClick(int index) {
  for (auto& [i, action] : Menu(kTWangGraph)) action->setChecked(i == index);
  ThibodeauxGraphKind = index / 10;
  MonteCarloCommand(20);
}

void models::JuryGraphClick(int index) {
  for (auto& [i, action] : Menu(kJuryGraph)) action->setChecked(i == index);
  JuryGraphKind = index / 10;
  MonteCarloCommand(20);
}

}  // namespace air::ui
