// The indoor window's commands: validation and calculation with the computing status, File,
// Results, Monte Carlo, Select, Special and Help, and the printed report.
#include <algorithm>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "air/core/files.h"
#include "air/core/helpers.h"
#include "air/core/registry.h"
#include "air/ui/indoor/IndoorModelForm.h"
#include "air/ui/SelectChemicalForm.h"
#include "air/ui/indoor/SoilTextureForm.h"
#include "frame/MonteCarloForm.h"
#include "base/basic.h"
#include "frame/error_reporter.h"
#include "frame/progress.h"
#include "base/runtime_error.h"
#include "frame/state.h"
#include "base/textfile.h"
#include "base/text_utilities.h"
#include "platform/datagrid.h"
#include "platform/dialogs.h"
#include "platform/flexgrid.h"
#include "platform/help.h"
#include "platform/msgbox.h"
#include "platform/printer.h"

namespace air::ui {

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }
std::string S(const QString& text) { return text.toStdString(); }

void Pointer(frame::MousePointer pointer) { frame::SetMousePointer(pointer); }

}  // namespace

// ---------------------------------------------------------------------------------------------
// Validation and calculation

void IndoorModelForm::ApplyValidationFocus(const indoor::IndoorValidation& v) {
  indoorTab_->setCurrentIndex(v.tab);
  switch (v.focus) {
    case indoor::IndoorFocus::Box: txtParams(v.box)->setFocus(); break;
    case indoor::IndoorFocus::SoilGrid: grdSoilLayers_->setFocus(); break;
    case indoor::IndoorFocus::WallGrid: grdWallLayers_->setFocus(); break;
    case indoor::IndoorFocus::ChemicalGrid: grdChemicals_->setFocus(); break;
    case indoor::IndoorFocus::TextureCombo: cmbSoilTexture_->setFocus(); break;
    case indoor::IndoorFocus::None: break;
  }
}

bool IndoorModelForm::ValidateIndoorInputs() { return !Validate(); }

// The refusal of the checks is shown here, then its tab and focus are set: the refusal returned is
// marked shown.
std::optional<frame::InputRefusal> IndoorModelForm::Validate() {
  if (RefuseNonFiniteInputs(this)) return frame::ShownRefusal(-1);
  const indoor::IndoorValidation v = indoor::ValidateIndoorValues(InputValues());
  if (v.refusal) platform::MsgBox(v.refusal->prompt, v.refusal->style, v.refusal->title);
  ApplyValidationFocus(v);
  if (v.ok()) return std::nullopt;
  return frame::ShownRefusal(-1);
}

// The grids' edits are committed before a calculation.
void IndoorModelForm::HoldData() { CommitGrids(); }

void IndoorModelForm::Setup() { StoreIndoorData(CurrentChemical()); }

// The model draws its progress through the hook the window set when it loaded (Indoor().Progress)
// and stops at the Stop request itself.
bool IndoorModelForm::Run(const std::function<bool(int total, int done)>&) {
  Pointer(frame::MousePointer::Hourglass);
  struct Restore {
    ~Restore() { Pointer(frame::MousePointer::Default); }
  } restore;
  return indoor::ComputeIndoor(CurrentChemical());
}

void IndoorModelForm::ShowResults() {
  menuResults(10)->setEnabled(MonteCarloMode());
  if (OptContamination(2)->isChecked()) {
    indoorTab_->setCurrentIndex(3);
    ShowComputedResultsInGrids();
  } else {
    const int c = CurrentChemical();
    frame::MonteCarlo().MonteCarloChemicalSlot = c;
    if (c >= 0 && c < static_cast<int>(indoor::IndoorRecords().size()))
      lblResult_->setText(Q(frame::FormatByMagnitude(frame::Trim(indoor::IndoorRecords()[static_cast<size_t>(c)].BuildingConcentration))));
  }
  HelpPanel->setText(" Status: ready to look at results");
}

// After a run that ended the status line has its hint again, as before the run.
void IndoorModelForm::CalculationEnded(RunEnd end) {
  const bool several = Air().ChemicalCount > 1;
  menuSelect(10)->setEnabled(several);
  menuSpecial(10)->setEnabled(several);
  if (end == RunEnd::Ended) HelpPanel->setText(WindowOptions().hint);
}

std::string IndoorModelForm::PlotPath() const { return PlotFilePath(frame::App().TemporaryDataPath); }

void IndoorModelForm::CommitGrids() {
  CommitLayerCount(2, true);
  grdSoilLayers_->Update();
  if (OptIntrusion(1)->isChecked()) {
    CommitLayerCount(9, true);
    grdWallLayers_->Update();
  }
  if (OptContamination(2)->isChecked()) grdChemicals_->Update();
}

void IndoorModelForm::CalculateClick() { Calculate(); }

// ---------------------------------------------------------------------------------------------
// File

void IndoorModelForm::MenuFileClick(int index) {
  auto guarded = [](auto&& body) { return frame::GuardedStep(frame::SilentResume::Leave, body); };
  switch (index) {
    case 0: OpenModelFile(kIndoorModelKey); break;
    case 20:
    case 30: {
      if (!guarded([&] { StoreIndoorData(CurrentChemical()); })) break;
      guarded([&] { SaveModelFileOfWindow(kIndoorModelKey, index == 30); });
      break;
    }
    case 50: guarded([] { platform::Dialogs().PrinterSetup(); }); break;
    case 60: Print(); break;
    case 80: close(); break;
    default: break;
  }
  Pointer(frame::MousePointer::Default);
}

bool IndoorModelForm::CloseAllowed() {
  bool go = false;
  return frame::GuardedStep(frame::SilentResume::Leave, [&] { go = QuerySaveChanges(kIndoorModelKey, platform::ShowMessage, platform::ChooseFile); }) && go;
}


// ---------------------------------------------------------------------------------------------
// Results

bool IndoorModelForm::SelectGraphChemical(int c, int& g) {
  g = c;
  if (indoor::IndoorRecords().at(static_cast<size_t>(c)).SourceType != 2) return true;
  if (resultRowChosen_) {
    g = chosenResultRow_;
  } else {
    int& slot = frame::MonteCarlo().MonteCarloChemicalSlot;
    const int remembered = slot;
    slot = lastGraphChemical_;
    AirProgramState& s = Air();
    if (slot <= 0 && frame::Trim(MainCaption()) == "Chemical Mixture") {
      slot = 1;
      s.SelectedChemicalName = s.SelectedChemicals.empty() ? std::string() : s.SelectedChemicals[0].ChemicalName;
    }
    SelectChemicalForm dialog(this);
    dialog.exec();
    g = GetCurrentChemicalNumber(frame::Trim(s.SelectedChemicalName), platform::ShowMessage).value_or(0);
    lastGraphChemical_ = g;
    slot = remembered;
  }
  resultRowChosen_ = false;
  return g >= 1;
}

void IndoorModelForm::MenuResultsClick(int index) {
  AirProgramState& s = Air();
  if (s.CurrentModelState == 1) {
    platform::MsgBox(std::string("Indoor Air Model parameters and results are inconsistent.") + frame::CR + frame::CR +
                         "Please select Calculation first.",
                     platform::vbCritical, "Error Information");
    return;
  }
  if (index != 10 && index != 20) return;
  {
    const int c = std::max(CurrentChemical(), 1);
    bool calculated = false;
    frame::GuardedStep(frame::SilentResume::Report, [&] {
      const indoor::IndoorRecord& r = indoor::IndoorRecords().at(static_cast<size_t>(c));
      calculated = !frame::Trim(r.BuildingConcentration).empty();
      for (const std::string& text : r.MixtureBuildingConcentrations) calculated = calculated || !frame::Trim(text).empty();
    });
    if (!ChemicalCalculated(calculated, MainCaption())) return;
  }
  Pointer(frame::MousePointer::Hourglass);
  const int c = std::max(CurrentChemical(), 1);
  plotMember_ = c;
  bool chosen = true;
  if (index == 10 && !frame::GuardedStep(frame::SilentResume::Leave, [&] { chosen = SelectGraphChemical(c, plotMember_); }))
    chosen = false;
  if (chosen && ShowPlot(index == 10 ? "Charvo" : "Numbers")) HelpPanel->setText(" Status: ");
  Pointer(frame::MousePointer::Default);
}

// The chemical's plot file (of the mixture member chosen for the graph), or its results table for
// the text editor.
void IndoorModelForm::WritePlot(frame::TextFileWriter& file, const std::string& viewer) {
  const int c = std::max(CurrentChemical(), 1);
  bool written;
  if (viewer == "Charvo") {
    HelpPanel->setText(" Transferring data to graph may take a few seconds, please wait...");
    written = indoor::WriteIndoorPlotFile(c, file, plotMember_);
  } else {
    HelpPanel->setText(" Outputing data to text editor may take a few seconds, please wait...");
    written = MonteCarloMode() ? indoor::WriteIndoorMonteCarloView(c, file) : indoor::WriteIndoorRegularView(c, file);
  }
  if (!written) NoPlot();
}

// ---------------------------------------------------------------------------------------------
// Monte Carlo, Select, Special, Help

void IndoorModelForm::MenuMonteClick(int index) {
  if (index != 10) return;
  CommitGrids();
  const int c = CurrentChemical();
  const std::string before = ModeText(MonteCarloElastic);
  if (ValidateIndoorInputs()) {
    Pointer(frame::MousePointer::Hourglass);
    if (!frame::GuardedStep(frame::SilentResume::Report, [&] {
          ResetMonteCarloInputs();
          StoreIndoorData(c);
          air::GenerateMonteCarlo(kIndoorModelKey, c, *this, MonteCarloShow());
          StoreIndoorData(c);
        })) {
      Pointer(frame::MousePointer::Default);
      return;
    }
    Pointer(frame::MousePointer::Default);
  }
  UpdateIndoorMode();
  FinishGenerate(before, MonteCarloElastic, [this] { MarkIndoorModelChanged(); });
}

void IndoorModelForm::MenuSelectClick() {
  AirProgramState& s = Air();
  int a = CurrentChemical();
  std::string name;
  if (a > 0) {
    name = frame::LCase(frame::Trim(MainCaption()));
  } else {
    name = s.SelectedChemicals.empty() ? std::string() : s.SelectedChemicals[0].ChemicalName;
    a = 1;
  }
  if (!frame::GuardedStep(frame::SilentResume::Report, [&] { StoreIndoorData(a); })) return;
  frame::MonteCarlo().MonteCarloChemicalSlot = a;
  s.SelectedChemicalName = name;
  QApplication::processEvents();
  {
    SelectChemicalForm dialog(this);
    dialog.exec();
  }
  std::optional<int> found = GetCurrentChemicalNumber(frame::Trim(s.SelectedChemicalName), platform::ShowMessage);
  int b = found.value_or(0);
  if (b < 1) {
    b = 1;
    s.SelectedChemicalName = s.SelectedChemicals.empty() ? std::string() : s.SelectedChemicals[0].ChemicalName;
  }
  // The caption shows the name as the database has it.
  SetMainCaption(static_cast<size_t>(b) <= s.SelectedChemicals.size() ? s.SelectedChemicals[static_cast<size_t>(b) - 1].ChemicalName
                                                                       : s.SelectedChemicalName);
  if (b == a) return;
  if (menuSpecial(10)->isChecked())
    CopyModelParameters([&] { indoor::CopyIndoorParameters(a, b); }, [&] { indoor::ClearIndoorResults(b); });
  if (MarkChangedKeepingResults()) menuResults(10)->setEnabled(false);
  // The mode follows the markers of the chemical now shown.
  frame::GuardedStep(frame::SilentResume::Leave, [&] {
    DisplayIndoorData(b);
    UpdateIndoorMode();
  });
}

void IndoorModelForm::MenuSpecialClick(int index) {
  if (index != 10) return;
  QAction* item = menuSpecial(10);
  // The action has toggled itself already; the message belongs to switching it on.
  if (item->isChecked())
    platform::MsgBox("The selection of this option result in using the same model parameters for the chemicals in the "
                     "model. Whenever a different chemical is selected the data from the previous chemical "
                     "automatically copies to the new chemical. The chemical properties and Emission Rate are not "
                     "changed.",
                     platform::vbInformation, "Carryover Data");
  indoor::Indoor().UseSameModelParameters = item->isChecked();
}

void IndoorModelForm::HelpClick() { platform::ShowHelp(2900); }

void IndoorModelForm::ViewPropertiesClick() {
  if (OptContamination(0)->isChecked() || !chkCapillaryZone_->isChecked()) return;
  if (frame::Trim(S(cmbSoilTexture_->currentText())).empty()) {
    platform::MsgBox("Please select a soil texture first.", platform::vbInformation, "Information");
    return;
  }
  if (!frame::GuardedStep(frame::SilentResume::Report, [&] { StoreIndoorData(CurrentChemical()); })) return;
  indoor::Indoor().CurrentSoilTexture = S(cmbSoilTexture_->currentText());
  SoilTextureForm dialog(this);
  dialog.exec();
}

// ---------------------------------------------------------------------------------------------
// Printed report

void IndoorModelForm::ShowData() {
  const int chemicals = Air().ChemicalCount;
  if (static_cast<int>(indoor::IndoorRecords().size()) < chemicals + 1)
    indoor::IndoorRecords().resize(static_cast<size_t>(chemicals) + 1);
  menuSpecial(10)->setChecked(indoor::Indoor().UseSameModelParameters);
  FillMixtureChemicalNames();
  DisplayIndoorData(1);
  UpdateIndoorMode();
}

void IndoorModelForm::PrintReport(platform::Printer& printer) {
  const int chemical = CurrentChemical();
  indoor::IndoorReportInputs in;
  in.Contamination = 3;
  for (int i : {0, 2, 1, 3})
    if (OptContamination(i)->isChecked()) {
      in.Contamination = i;
      break;
    }
  in.CapillaryZone = chkCapillaryZone_->isChecked();
  in.Intrusion = OptIntrusion(0)->isChecked() ? 0 : 1;
  in.SourceSolution = OptSourceSolution(0)->isChecked() ? 0 : 1;
  in.ChemicalCaption = MainCaption();
  for (int i = 0; i < 24; ++i) {
    if (i == 8) continue;
    const size_t k = static_cast<size_t>(i);
    in.Boxes[k] = S(txtParams(i)->text());
    in.Panels[k] = S(panelParams(i)->title());
    if (QLabel* unit = lblParamUnit(i)) in.Units[k] = S(unit->text());
  }
  in.TextureText = S(cmbSoilTexture_->currentText());
  for (int c = 0; c < 8; ++c) in.SoilColumns[static_cast<size_t>(c)] = grdSoilLayers_->Column(c).caption;
  for (int c = 0; c < 5; ++c) in.WallColumns[static_cast<size_t>(c)] = grdWallLayers_->Column(c).caption;
  const indoor::IndoorInputValues v = InputValues();
  in.SoilRows = v.SoilLayerRows;
  in.WallRows = v.WallLayerRows;
  in.MixtureConcentrations = v.MixtureConcentrations;
  in.ResultColumn.assign(static_cast<size_t>(Air().ChemicalCount) + 1, std::string());
  for (int i = 1; i <= Air().ChemicalCount && i < grdResults_->Rows(); ++i)
    in.ResultColumn[static_cast<size_t>(i)] = grdResults_->TextMatrix(i, 2);
  in.ResultPanel = S(panelResult_->title());
  in.ResultText = S(lblResult_->text());
  in.ResultUnit = S(lblResultUnit_->text());
  const std::vector<indoor::ReportLine> lines = indoor::IndoorReportLines(in, std::max(chemical, 0));
  if (OptContamination(2)->isChecked() && Air().ChemicalCount >= 1 && Air().ChemicalCount < grdResults_->Rows())
    grdResults_->setCurrentCell(Air().ChemicalCount, 2);

  for (const indoor::ReportLine& line : lines) {
    printer.SetFontSize(line.size);
    if (line.items.empty()) {
      printer.SetFontBold(false);
      printer.SetFontItalic(false);
      printer.Print();
      continue;
    }
    if (line.centred) {
      printer.SetFontBold(line.items[0].bold);
      printer.SetCurrentX(printer.CentredX(line.items[0].text));
    }
    for (size_t i = 0; i < line.items.size(); ++i) {
      printer.SetFontBold(line.items[i].bold);
      printer.SetFontItalic(line.items[i].italic);
      printer.Print(line.items[i].text, i + 1 == line.items.size());
    }
    printer.SetFontBold(false);
    printer.SetFontItalic(false);
  }
  printer.EndDoc();
}

}  // namespace air::ui
