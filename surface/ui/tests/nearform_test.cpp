// The near-field window: layouts, checks, Calculate! against lakriv, Monte Carlo per draw, the plot
// file read back by the graphing program's reader, the printed report and the file commands.
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <QTest>
#include <QApplication>
#include <filesystem>

#include "graphs/core/plot_reader.h"
#include "frame/MonteCarloForm.h"
#include "base/basic.h"
#include "base/textfile.h"
#include "base/text_utilities.h"
#include "kernels/lakriv/lakriv.h"
#include "platform/printer.h"
#include "surface/core/datafile.h"
#include "surface/core/montecarlo.h"
#include "surface_ui_test.h"

namespace surface::ui::testing {
namespace {

std::vector<std::string> Captions(const NearForm& form) {
  std::vector<std::string> captions;
  for (int k = 0; k < NearForm::kRows; ++k)
    if (form.Visible(k)) captions.push_back(form.Caption(k));
  return captions;
}

TEST_F(SurfaceUiTest, LayoutsOfTheCases) {
  auto form = Window(kMultiport, 2, {});
  EXPECT_EQ(Captions(*form), (std::vector<std::string>{" Crossflow Velocity (Ua)", " Length of the diffuser (Ld)",
                                                       " Total Depth (H)", " Total Discharge Flow (Qo)",
                                                       " Initial Concentration (Co)"}));
  EXPECT_EQ(form->riverDataLabel[3]->text().toStdString(), "m\xC2\xB3/s");
  EXPECT_EQ(NearField(NearModel::Multiport).SolutionCode, 3.23f);
  form->MenuDMClick(10);
  form->Solution[3]->click();
  EXPECT_EQ(NearField(NearModel::Surface).SolutionCode, 3.1f);
  EXPECT_EQ(Captions(*form).size(), 6u);
  EXPECT_EQ(form->HelpContextId(), 4110);
  EXPECT_EQ(form->solutionDescription(), "Strong Crossflow (Shoreline-Attached Jets)");
  EXPECT_EQ(form->GetHelpContextID("  SUBMERGED POINT DISCHARGES "), 4120);
}

// The first bad input of each case: its message, title and focused row. The scaling laws need
// every depth, distance, velocity, length, flow and diameter positive; inputs that pass every row's
// rule but give a dilution below 1 are refused naming the rows that set it.
TEST_F(SurfaceUiTest, ValidationMessages) {
  const std::string co = "Value of Initial Concentration (Co) must be greater than zero.";
  const std::string flow = "Total Discharge Flow has an invalid value. It must be greater than zero.";
  struct Case {
    const char* model;
    int option;
    std::vector<std::string> rows;
    std::string message;
    std::string title;
    int focus = -1;            // -1: not checked
    bool messageStarts = false;  // the message begins so (it goes on with a computed value)
  } cases[] = {
      {kSurfacePoint, 0, {"1", "1025", "20", "0.5", "0"}, co, "Input Data Error", 4},
      {kSurfacePoint, 0, {"1", "1025", "20", "0.5", "-2"}, co, "Input Data Error", 4},
      {kSurfacePoint, 0, {"0", "1025", "20", "0.5", "1"},
       "Discharge Velocity has an invalid value.It must be greater than zero.", "Input Data Error", 0},
      {kSurfacePoint, 1, {"1", "1025", "20", "0.5", "-1", "1"},
       "Water Depth has an invalid value. It must be greater than zero.", "Input Data Error", 4},
      {kSurfacePoint, 1, {"1.5", "1025", "20", "0.5", "0", "2.5"},
       "Water Depth has an invalid value. It must be greater than zero.", "Input Data Error", 4},
      {kSurfacePoint, 2, {"0", "3", "1"}, "Equivalent Diameter has an invalid value. It must be greater than zero.",
       "Input Data Error", 0},
      {kSurfacePoint, 2, {"-0.5", "30", "2.5"},
       "Equivalent Diameter has an invalid value. It must be greater than zero.", "Input Data Error", 0},
      {kSurfacePoint, 2, {"0.5", "-30", "2.5"}, "Distance has an invalid value. It must be greater than zero.",
       "Input Data Error", 1},
      {kSubmergedPoint, 0, {"1", "1025", "20", "0.3", "-1", "1"},
       "Distance Above the Nozzle has an invalid value. It must be greater than zero.", "Input Data Error", 4},
      {kSubmergedPoint, 0, {"2", "1025", "15", "0.3", "0", "3"},
       "Distance Above the Nozzle has an invalid value. It must be greater than zero.", "Input Data Error", 4},
      {kSubmergedPoint, 1, {"1", "-1025", "20", "0.3", "1", "1"},
       "Ambient Density has an invalid value. It must be greater than zero.", "Input Data Error", 1},
      {kMultiport, 0, {"1", "1025", "20", "0", "3", "20", "1"},
       "Nozzle diameter has an invalid value.It must be greater than zero.", "Input Data Error", 3},
      {kMultiport, 0, {"1", "1025", "20", "-0.2", "1", "10", "2"},
       "Nozzle diameter has an invalid value.It must be greater than zero.", "Input Data Error", 3},
      {kMultiport, 0, {"1", "1025", "20", "0.2", "1", "-10", "2"},
       "Total Depth has an invalid value. It must be greater than zero.", "Input Data Error", 5},
      {kMultiport, 3, {"1", "1025", "20", "0.2", "0", "20", "1"},
       "Lateral Spacing has an invalid value.It must be greater than zero.", "Input Data Error", 4},
      {kMultiport, 2, {"0.4", "100", "20", "0", "1"}, flow, "Input Data Error", 3},
      {kMultiport, 2, {"0.3", "100", "10", "-5", "2"}, flow, "Input Data Error", 3},
      {kMultiport, 2, {"-0.3", "100", "10", "5", "2"},
       "Crossflow Velocity has an invalid value. It must be greater than zero.", "Input Data Error", 0},
      {kMultiport, 4, {"0.3", "100", "10", "-5", "0.2", "1", "2"}, flow, "Input Data Error", 3},
      {kMultiport, 4, {"0.4", "100", "20", "2", "0.2", "0", "1"},
       "Lateral Spacing has an invalid value. It cannot be equal to zero.", "Input Data Error", 5},
      {kMultiport, 4, {"0.4", "", "20", "2", "0.2", "3", "1"},
       "No input value has been given for Length of the diffuser (Ld).\r\rPlease give an appropriate input value.",
       "No Input Data", 1},
      // Letters after a number are no number.
      {kSurfacePoint, 0, {"1", "1025abc", "20", "0.5", "1"},
       "The value of 'Ambient Density (Po)' is not a number: 1025abc.\r\rPlease give an appropriate input value.",
       "Input Data Error", 1},
      // A number beyond the doubles, refused naming its row before anything is computed.
      {kSurfacePoint, 0, {"1e400", "1025", "20", "0.5", "2.5"},
       "The value of '(Mean) Effluent Discharge Velocity (Uo)' is beyond the range of numbers: 1e400.\r\rPlease give "
       "an appropriate input value.",
       "Input Data Error", 0},
      // Every row valid, the dilution 1.4 F = 0.1999 below 1.
      {kSurfacePoint, 0, {"0.1", "1000", "50", "1", "0.5"},
       "The dilution given by '(Mean) Effluent Discharge Velocity (Uo)', 'Ambient Density (Po)', 'Discharge Density "
       "Deficit (delta P)' and 'Characteristic Length Scale of Discharge Port (lo)' is 0.1999",
       "Input Data Error", 0, true},
  };
  for (const Case& c : cases) {
    auto form = Window(c.model, c.option, c.rows);
    messages.Clear();
    ExpectBoxes(1);
    EXPECT_FALSE(form->dataIsOk()) << c.message;
    ASSERT_EQ(messages.Boxes().size(), 1u) << c.message;
    const std::string shown = messages.Last().prompt;
    EXPECT_EQ(c.messageStarts ? shown.substr(0, c.message.size()) : shown, c.message);
    EXPECT_EQ(messages.Last().title, c.title);
    if (c.focus >= 0) {
      EXPECT_EQ(form->focusWidget(), form->riverDataTextBox[static_cast<size_t>(c.focus)]) << c.message;
    }
  }
  // Passing inputs: a marked row (its draws are checked as they are computed), and the smallest
  // sound values.
  const Case passing[] = {
      {kSurfacePoint, 0, {MonteCarloMarker("1", 1), "1025", "20", "0.5", "1"}, "", ""},
      {kSubmergedPoint, 0, {"1", "1025", "20", "0.3", "20", "1"}, "", ""},
      {kMultiport, 1, {"1", "1025", "20", "0.2", "3", "20", "1"}, "", ""},
  };
  for (const Case& c : passing) {
    auto form = Window(c.model, c.option, c.rows);
    messages.Clear();
    EXPECT_TRUE(form->dataIsOk());
    EXPECT_TRUE(messages.Boxes().empty());
  }
}

TEST_F(SurfaceUiTest, RegularCalculationEqualsLakriv) {
  auto form = Window(kSubmergedPoint, 1, {"2", "1025", "15", "0.3", "12", "3"});
  form->MenuCalculateClick();
  SubmergedDischargeParams r{0.3, 1025, 15, 2, 0, 12, 3.17f};
  const double expected = 3 / getSubmergedPD(&r);
  const NearFieldData& data = NearField(NearModel::Submerged);
  ASSERT_EQ(data.Results.size(), 2u);
  EXPECT_EQ(data.Results[1], expected);
  EXPECT_EQ(data.ResultKind, frame::ShortestText(expected));
  EXPECT_EQ(form->RESULTLABEL->text().toStdString(), frame::FormatByMagnitude(frame::ShortestText(expected)));
  EXPECT_FALSE(form->mnuResults->isEnabled());
  EXPECT_TRUE(form->stopCB->isHidden());
  // Results in a regular run: no Monte Carlo output.
  ExpectBoxes(1);
  form->MenuMCClick(30);
  EXPECT_EQ(messages.Last().title, "No Monte Carlo Simulation");
}

// A dilution that is not a finite number (a density deficit or a length scale below the doubles'
// range) is refused, never a concentration of 0: the results of the last calculation are neither
// overwritten nor shown.
TEST_F(SurfaceUiTest, InfiniteDilutionIsAnError) {
  for (const std::vector<std::string>& rows : {std::vector<std::string>{"2", "1025", "1e-320", "1", "0.5"},
                                               std::vector<std::string>{"2", "1025", "25", "1e-320", "0.5"}}) {
    ResetNearFieldModel(kSurfacePoint);
    auto form = Window(kSurfacePoint, 0, {"2", "1025", "25", "1", "0.5"});
    form->MenuCalculateClick();
    const std::vector<double> calculated = NearField(NearModel::Surface).Results;
    ASSERT_EQ(calculated.size(), 2u);
    EXPECT_NEAR(calculated[1], 0.08735, 5e-6);
    for (int k = 2; k <= 3; ++k) {
      form->riverDataTextBox[static_cast<size_t>(k)]->setFocus();
      form->riverDataTextBox[static_cast<size_t>(k)]->setText(QString::fromStdString(rows[static_cast<size_t>(k)]));
    }
    form->riverDataTextBox[0]->setFocus();
    ExpectBoxes(1);
    form->MenuCalculateClick();
    EXPECT_EQ(messages.Last().title, "Input Data Error") << rows[2] << " " << rows[3];
    EXPECT_NE(messages.Last().prompt.find("is not finite"), std::string::npos) << messages.Last().prompt;
    EXPECT_EQ(NearField(NearModel::Surface).Results, calculated) << rows[2] << " " << rows[3];
    EXPECT_EQ(frame::Trim(form->RESULTLABEL->text().toStdString()), "");
  }
}

// Draws of Uo from 0.01 to 0.1 m/s give dilutions below 1: the run ends with the one message that
// names the rows, the draw and the rule, as the user sees it (never the general text of the
// error), and nothing is stored.
TEST_F(SurfaceUiTest, MonteCarloDrawOutsideTheDomainIsNamed) {
  auto form = Window(kSurfacePoint, 0, {"1.5", "1025", "20", "0.5", "2.5"});
  form->MenuCalculateClick();
  const std::vector<double> calculated = NearField(NearModel::Surface).Results;
  frame::MonteCarloWorkingSet& set = frame::MonteCarlo();
  const int terms = 4;
  set.MonteCarloCounts = {6, 6};
  set.MonteCarloIterations = terms + 1;
  set.MonteCarloInputRows.ReDim(6, 1);
  set.MonteCarloStatisticsRows.ReDim(6, 1);
  set.MonteCarloSamples.ReDim(6, terms, 1);
  for (int t = 1; t <= terms; ++t) set.MonteCarloSamples(1, t, 1) = 0.01 + 0.03 * (t - 1);
  copyMCtoNearField(kSurfacePoint, true);
  form->riverDataTextBox[0]->setText(QString::fromStdString(MonteCarloMarker("1.5", 1)));
  form->showMonteCarloMode();
  messages.Clear();
  ExpectBoxes(1);
  form->MenuCalculateClick();
  ASSERT_EQ(messages.Boxes().size(), 1u);
  EXPECT_EQ(messages.Last().title, "Input Data Error");
  EXPECT_EQ(messages.Last().prompt.rfind("The dilution given by '(Mean) Effluent Discharge Velocity (Uo)', 'Ambient "
                                         "Density (Po)', 'Discharge Density Deficit (delta P)' and 'Characteristic "
                                         "Length Scale of Discharge Port (lo)' in Monte Carlo draw 1 is 0.0",
                                         0),
            0u)
      << messages.Last().prompt;
  EXPECT_EQ(NearField(NearModel::Surface).Results, calculated);
  EXPECT_EQ(State().CurrentModelState, 1);
  EXPECT_NE(form->RESULTLABEL->text(), QStringLiteral("Monte Carlo"));
}

// A marker left in a row the case hides counts neither for the mode nor for the run: the result of
// a regular run is shown as one, and the Results menu stays off.
TEST_F(SurfaceUiTest, AMarkerInAHiddenRowLeavesTheRunRegular) {
  auto form = Window(kSurfacePoint, 1, {"1.5", "1025", "20", "0.5", "4", MonteCarloMarker("2.5", 1)});
  form->showMonteCarloMode();
  EXPECT_EQ(form->MonteCarloElastic->text(), QStringLiteral("Monte Carlo"));
  form->Solution[0]->click();  // deep water: five rows, the marker left in the sixth
  for (int k = 0; k < 5; ++k)
    form->riverDataTextBox[static_cast<size_t>(k)]->setText(QString::fromStdString(
        std::vector<std::string>{"1.5", "1025", "20", "0.5", "2.5"}[static_cast<size_t>(k)]));
  ASSERT_FALSE(form->Visible(5));
  EXPECT_EQ(form->MonteCarloElastic->text(), QStringLiteral("Regular"));
  form->MenuCalculateClick();
  EXPECT_TRUE(messages.Boxes().empty()) << messages.Boxes().front().prompt;
  EXPECT_EQ(NearField(NearModel::Surface).ResultKind.substr(0, 6), ".36829");
  EXPECT_EQ(form->RESULTLABEL->styleSheet(), QStringLiteral("color: #000000"));
  EXPECT_EQ(form->MonteCarloElastic->text(), QStringLiteral("Regular"));
  EXPECT_FALSE(form->mnuResults->isEnabled());
}

// A Monte Carlo run: one lakriv call per draw on the draw's sample; the plot file is read back by
// the graphing program's reader; the printed report names the marked row "Monte Carlo".
TEST_F(SurfaceUiTest, MonteCarloPerDrawPlotFileAndReport) {
  auto form = Window(kSurfacePoint, 0, {"1.5", "1025", "20", "0.5", "2.5"});
  frame::MonteCarloWorkingSet& set = frame::MonteCarlo();
  const int terms = 50;
  set.MonteCarloCounts = {6, 6};
  set.MonteCarloIterations = terms + 1;
  set.MonteCarloInputRows.ReDim(6, 1);
  set.MonteCarloStatisticsRows.ReDim(6, 1);
  set.MonteCarloSamples.ReDim(6, terms, 1);
  for (int t = 1; t <= terms; ++t) set.MonteCarloSamples(1, t, 1) = 1.0 + 0.02 * t;
  copyMCtoNearField(kSurfacePoint, true);
  form->riverDataTextBox[0]->setText(QString::fromStdString(MonteCarloMarker("1.5", 1)));
  form->showMonteCarloMode();
  EXPECT_EQ(form->MonteCarloElastic->text(), QStringLiteral("Monte Carlo"));
  form->MenuCalculateClick();
  const NearFieldData& data = NearField(NearModel::Surface);
  ASSERT_EQ(data.Results.size(), static_cast<size_t>(terms + 1));
  for (int t = 1; t <= terms; ++t) {
    SurfaceDischargeParams r{0.5, 1025, 20, 1.0 + 0.02 * t, 0, 0, 0, 3.3f};
    EXPECT_EQ(data.Results[static_cast<size_t>(t)], 2.5 / getSurfacePD(&r)) << t;
  }
  EXPECT_EQ(form->RESULTLABEL->text(), QStringLiteral("Monte Carlo"));
  EXPECT_EQ(data.ResultKind, "Monte Carlo");
  EXPECT_TRUE(form->mnuResults->isEnabled());

  // Results > Graph: "surface.plt" for the graphing program.
  frame::App().GraphProgramPath = frame::App().GraphProgramCommand = (root / "charvo1").string();
  frame::WriteFileAtomically(frame::App().GraphProgramPath, "");
  form->MenuResultsClick(10);
  const std::string plot = (root / "surface.plt").string();
  ASSERT_EQ(processes.Starts().size(), 1u);
  EXPECT_EQ(processes.Starts()[0].arguments, std::vector<std::string>{plot});
  const std::vector<std::string> lines = frame::TextFileReader(plot).Lines();
  ASSERT_EQ(lines.size(), 5u + 5u + 3u + terms);
  EXPECT_EQ(lines[2], "Number of Terms: 50");
  EXPECT_EQ(lines[3], "Near-Field Surface Point Discharges-Deep Receiving Water");
  EXPECT_EQ(lines[5], "(Mean) Effluent Discharge Velocity (Uo): 1.5 m/s");
  EXPECT_EQ(lines[11], "Data File Name: Input Data Not Saved");

  struct Host : charvo1::ReaderHost {
    int errors = 0;
    int ReportError(const frame::RuntimeError&, const std::string&) override { return ++errors, -1; }
    void ShowMessage(const std::string&, int, const std::string&) override {}
    void BuildHistograms(charvo1::Charvo1State&) override {}
    void SaveRawFrequencies(charvo1::Charvo1State&) override {}
    void SetFrequencyAxis(charvo1::Charvo1State&) override {}
    void ShowVariantChooser(charvo1::Charvo1State&) override {}
  } host;
  charvo1::Charvo1State graph;
  graph.Plot.PlotFileArgument = plot;
  charvo1::ReadPlotFile(graph, host);
  EXPECT_EQ(host.errors, 0);
  EXPECT_EQ(graph.MonteCarlo.MonteCarloTermCount, terms);
  EXPECT_EQ(graph.MonteCarlo.MonteCarloVariantSet.Title, "Surface Water Model");
  for (int t = 1; t <= terms; ++t)
    EXPECT_EQ(graph.MonteCarlo.MonteCarloValues(1, t),
              frame::Val(frame::FormatByMagnitude(data.Results[static_cast<size_t>(t)])));

  // File > Print to PDF.
  const std::string pdf = (root / "report.pdf").string();
  platform::CurrentPrinter().SetOutputFile(pdf);
  form->MenuFileClick(50);
  platform::CurrentPrinter().SetOutputFile({});
  QProcess text;
  text.start("pdftotext", {"-layout", QString::fromStdString(pdf), "-"});
  ASSERT_TRUE(text.waitForFinished(20000));
  const std::string report = text.readAllStandardOutput().toStdString();
  EXPECT_NE(report.find("Near-Field Mixing Model (Surface Point Discharges)"), std::string::npos) << report;
  EXPECT_NE(report.find("Stagnant or Weak Crosscurrents (Deep Receiving Water)"), std::string::npos);
  // The marked row: caption, "Monte Carlo" and its unit on one line.
  const size_t row = report.find("Discharge Velocity (Uo):");
  ASSERT_NE(row, std::string::npos) << report;
  const std::string line = report.substr(row, report.find('\n', row) - row);
  EXPECT_NE(line.find("Monte Carlo"), std::string::npos) << line;
  EXPECT_NE(line.find("m/s"), std::string::npos) << line;
  EXPECT_NE(report.find("Monte Carlo"), std::string::npos);
  EXPECT_NE(report.find("Bulk Dilution : Monte Carlo"), std::string::npos) << report;
}

// Save, then a broken file through File > Open: the error is reported and the model stays.
TEST_F(SurfaceUiTest, SaveAndFailedOpenKeepTheModel) {
  auto form = Window(kMultiport, 0, {"3", "1025", "18", "0.2", "3", "20", "4"});
  form->MenuCalculateClick();
  const std::string path = (root / "diffuser.mpd").string();
  dialogs.ChooseFile(path, 3);
  form->MenuFileClick(40);
  EXPECT_EQ(form->windowTitle().toStdString(), "Near-Field Mixing (Submerged Multiport Diffusers \xE2\x80\x94 diffuser.mpd)");
  EXPECT_EQ(NearField(NearModel::Multiport).DataFilePath, path);
  EXPECT_EQ(State().CurrentModelState, 0);
  const std::string saved = frame::ReadFileBytes(path);

  const std::string bad = (root / "bad.mpd").string();
  frame::WriteFileAtomically(bad, frame::ReplaceFirst("[End Surface Model Data File]", "", saved));
  dialogs.ChooseFile(bad, 3);
  messages.Answer(platform::vbOK);
  form->MenuFileClick(10);
  EXPECT_EQ(messages.Last().title, "Improper File Name");
  EXPECT_EQ(NearField(NearModel::Multiport).DataFilePath, path);
  EXPECT_EQ(NearField(NearModel::Multiport).Inputs[mp::Co], "4");
  EXPECT_EQ(State().CurrentNearFieldModel, kMultiport);

  // The saved file read back through the window writes the same bytes.
  dialogs.ChooseFile(path, 3);
  form->MenuFileClick(10);
  form->MenuFileClick(30);
  EXPECT_EQ(frame::ReadFileBytes(path), saved);
}


// Open then Save with no edit writes the bytes read, whatever form a value's text takes.
TEST_F(SurfaceUiTest, SaveAfterAnUneditedOpenKeepsEveryValueText) {
  const std::string sample = frame::ReadFileBytes(ORVANE_SOURCE_DIR "/samples/surface/outfall.spd");
  const std::string values = "Concentration,0.05,2,1025,5,1.5,";
  ASSERT_NE(sample.find(values), std::string::npos);
  auto form = Window(kSurfacePoint, 0, {});
  form->markUnchanged();
  for (const char* text : {"Concentration,0.05,2,1025,5,1.5,", "Concentration,.05,2.0,1.025E+3,5,1.50,",
                           "Concentration,5E-02,2,1025,5e0,1.5,"}) {
    const std::string path = (root / "bytes.spd").string();
    const std::string bytes = frame::ReplaceFirst(values, text, sample);
    frame::WriteFileAtomically(path, bytes);
    dialogs.ChooseFile(path, 1);
    form->MenuFileClick(10);
    ASSERT_EQ(NearField(NearModel::Surface).DataFilePath, path) << text;
    form->MenuFileClick(30);
    EXPECT_EQ(frame::ReadFileBytes(path), bytes) << text;
  }
}

// The Monte Carlo set-up lists the case's rows; a second run with the same count keeps the set,
// another count rebuilds it.
TEST_F(SurfaceUiTest, MonteCarloSetUpListsTheCase) {
  auto form = Window(kMultiport, 0, {"3", "1025", "18", "0.2", "3", "20", "4"});
  form->holdDataset();
  frame::MonteCarloWindowSetup setup;
  form->initMCForm(setup);
  EXPECT_EQ(setup.Caption, "Monte Carlo Simulation (Near Field Mixing)");
  EXPECT_EQ(setup.Header, kMultiport);
  EXPECT_EQ(setup.Variables, (std::vector<std::string>{"(Mean) Effluent Discharge Velocity (Uo)", "Ambient Density (Po)",
                                                       "Discharge Density Deficit (delta P)", "Diameter of the Port (D)",
                                                       "Lateral Spacing (l)", "Total Depth (H)",
                                                       "Initial Concentration (Co)"}));
  EXPECT_EQ(setup.Means[3], "0.2");
  EXPECT_EQ(frame::MonteCarlo().MonteCarloCounts[0], 8);
  EXPECT_FALSE(frame::MonteCarlo().MonteCarloDataLoaded);
  copyMCtoNearField(kMultiport, true);
  form->mulSolution[4]->click();
  form->holdDataset();
  form->initMCForm(setup);
  EXPECT_TRUE(frame::MonteCarlo().MonteCarloDataLoaded);
  form->mulSolution[2]->click();
  form->holdDataset();
  form->initMCForm(setup);
  EXPECT_EQ(setup.Variables.size(), 5u);
  EXPECT_FALSE(frame::MonteCarlo().MonteCarloDataLoaded);
}

// Results > Graph with changed inputs asks for a calculation first.
TEST_F(SurfaceUiTest, ResultsAfterAChangeAskForCalculate) {
  auto form = Window(kSurfacePoint, 0, {"1.5", "1025", "20", "0.5", "2.5"});
  State().CurrentModelState = 1;
  ExpectBoxes(1);
  form->MenuResultsClick(10);
  EXPECT_EQ(messages.Last().prompt,
            "Near-Field Mixing Model parameters have been changed.\r\rPlease select Calculate first!");
  EXPECT_TRUE(processes.Starts().empty());
}


// Stop answered Yes during a run of 100 terms: a stopped run is no run (results, label and state as
// before), and while it goes the mode button, which opens Generate, is disabled.
TEST_F(SurfaceUiTest, StopDuringAMonteCarloRun) {
  auto form = Window(kSubmergedPoint, 0, {"2", "1025", "15", "0.3", "10", "3"});
  frame::MonteCarloWorkingSet& set = frame::MonteCarlo();
  set.MonteCarloCounts = {7, 7};
  set.MonteCarloIterations = 101;
  set.MonteCarloInputRows.ReDim(7, 1);
  set.MonteCarloStatisticsRows.ReDim(7, 1);
  set.MonteCarloSamples.ReDim(7, 100, 1);
  for (int t = 1; t <= 100; ++t) set.MonteCarloSamples(1, t, 1) = 1 + 0.01 * t;
  copyMCtoNearField(kSubmergedPoint, true);
  form->riverDataTextBox[0]->setText(QString::fromStdString(MonteCarloMarker("2", 1)));
  messages.Answer(platform::vbYes);
  const QString label = form->RESULTLABEL->text();
  State().CurrentModelState = 1;
  bool modeEnabled = true;
  QTimer::singleShot(0, form->stopCB, [&] {
    modeEnabled = form->MonteCarloElastic->isEnabled();
    form->stopCB->click();
  });
  form->MenuCalculateClick();
  EXPECT_EQ(messages.Last().title, "Stop Calculation");
  EXPECT_FALSE(modeEnabled);
  EXPECT_TRUE(form->MonteCarloElastic->isEnabled());
  EXPECT_TRUE(NearField(NearModel::Submerged).Results.empty());
  EXPECT_EQ(form->RESULTLABEL->text(), label);
  EXPECT_EQ(State().CurrentModelState, 1);
  EXPECT_TRUE(form->stopCB->isHidden());
}

// A Calculate! that the checks refuse is no calculation: the earlier result is not shown as final
// and Results asks for a calculation.
TEST_F(SurfaceUiTest, RefusedCalculateKeepsTheModelUncalculated) {
  auto form = Window(kSurfacePoint, 0, {"1.5", "1025", "20", "0.5", "2.5"});
  form->MenuCalculateClick();
  ASSERT_EQ(State().CurrentModelState, 2);
  ASSERT_NE(form->RESULTLABEL->text().trimmed(), QString());
  form->riverDataTextBox[4]->setText("0");
  State().CurrentModelState = 1;  // the edit
  ExpectBoxes(1);
  form->MenuCalculateClick();
  EXPECT_EQ(messages.Last().title, "Input Data Error");
  EXPECT_EQ(State().CurrentModelState, 1);
  EXPECT_EQ(form->RESULTLABEL->text(), QStringLiteral("  "));
  ExpectBoxes(1);
  form->MenuResultsClick(10);
  EXPECT_NE(messages.Last().prompt.find("Please select Calculate first!"), std::string::npos);
}

// A comma in an input is refused at Calculate! and Save with a message naming the row; without it
// Save, Close and Open give every near-field model back.
TEST_F(SurfaceUiTest, CommaRefusedAndEveryModelRoundTrips) {
  struct Case {
    const char* key;
    std::vector<std::string> rows;
    const char* file;
    int filter;
  } cases[] = {{kSurfacePoint, {"1.5", "1025", "20", "0.5", "2.5"}, "surface.spd", 1},
               {kSubmergedPoint, {"2", "1025", "15", "0.3", "10", "3"}, "submerged.spd", 2},
               {kMultiport, {"3", "1025", "18", "0.2", "3", "20", "4"}, "diffuser.mpd", 3}};
  for (const Case& c : cases) {
    auto form = Window(c.key, 0, c.rows);
    form->riverDataTextBox[1]->selectAll();
    form->riverDataTextBox[1]->insert(QStringLiteral("1,025"));
    const std::string path = (root / c.file).string();
    ExpectBoxes(1);
    form->MenuCalculateClick();
    EXPECT_EQ(messages.Last().title, "Input Data Error");
    EXPECT_EQ(messages.Last().prompt.rfind("The input of '" + frame::Trim(form->Caption(1)) + "' holds a comma: 1,025", 0), 0u);
    State().CurrentModelState = 1;
    ExpectBoxes(1);
    form->MenuFileClick(40);
    EXPECT_EQ(messages.Last().title, "Input Data Error");
    EXPECT_FALSE(std::filesystem::exists(path)) << c.file;

    form->riverDataTextBox[1]->setText(QString::fromStdString(c.rows[1]));
    form->MenuCalculateClick();
    ASSERT_EQ(State().CurrentModelState, 2) << c.file;
    const QString result = form->RESULTLABEL->text();
    dialogs.ChooseFile(path, c.filter);
    form->MenuFileClick(40);
    ASSERT_TRUE(std::filesystem::exists(path)) << c.file;
    form->MenuFileClick(45);
    dialogs.ChooseFile(path, c.filter);
    form->MenuFileClick(10);
    EXPECT_EQ(State().CurrentNearFieldModel, c.key);
    for (size_t k = 0; k < c.rows.size(); ++k)
      EXPECT_EQ(frame::Val(form->Text(static_cast<int>(k))), frame::Val(c.rows[k])) << c.file << " row " << k;
    EXPECT_EQ(form->RESULTLABEL->text(), result) << c.file;
  }
}

// Closing the window with unsaved results: Cancel keeps it open with its data.
TEST_F(SurfaceUiTest, CloseCancelledKeepsTheWindow) {
  auto form = Window(kSurfacePoint, 0, {"1.5", "1025", "20", "0.5", "2.5"});
  form->MenuCalculateClick();
  ASSERT_EQ(State().CurrentModelState, 2);
  messages.Answer(platform::vbCancel);
  form->close();
  EXPECT_TRUE(form->isVisible());
  EXPECT_EQ(messages.Last().title, "Data Not Saved");
  EXPECT_EQ(State().CurrentModelState, 2);
  messages.Answer(platform::vbNo);
  form->close();
  EXPECT_FALSE(form->isVisible());
}


// Generate shows the Monte Carlo window with the case's inputs and keeps its set in the store.
TEST_F(SurfaceUiTest, GenerateShowsTheMonteCarloWindowAndKeepsItsSet) {
  auto form = Window(kSurfacePoint, 2, {"0.8", "30", "2.5"});
  std::string caption;
  int variables = 0;
  platform::testing::WhenModal([&](QWidget* w) {
    auto* mc = qobject_cast<frame::MonteCarloForm*>(w);
    ASSERT_NE(mc, nullptr);
    caption = mc->windowTitle().toStdString();
    variables = mc->VariantLB1()->count();
    mc->Exit();
  });
  form->MenuMCClick(10);
  EXPECT_EQ(caption, "Monte Carlo Simulation (Near Field Mixing)");
  EXPECT_EQ(variables, 4);  // D, x, Co and "--REMOVE--"
  EXPECT_EQ(NearFieldStore(NearModel::Surface).Counts[0], 4);
  EXPECT_EQ(form->MonteCarloElastic->text(), QStringLiteral("Regular"));
  EXPECT_EQ(frame::MonteCarlo().MonteCarloModeText, "regular");
}


// F1 and F2 work from a focused input box.
TEST_F(SurfaceUiTest, FunctionKeysFromAnInputBox) {
  platform::testing::ScriptedHelp help;
  auto form = Window(kSurfacePoint, 0, {"1.5", "1025", "20", "0.5", "2.5"});
  FocusBox(form.get(), form->riverDataTextBox[1]);
  QTest::keyClick(form->windowHandle(), Qt::Key_F1);
  EXPECT_EQ(help.Calls().size(), 1u);
  EXPECT_TRUE(KeyOpensMonteCarloWindow(form.get(), Qt::Key_F2));
}

}  // namespace
}  // namespace surface::ui::testing
