#include "air/core/soil/report.h"

#include <vector>

#include "air/core/airstate.h"
#include "air/core/soil/plots.h"
#include "base/basic.h"
#include "base/text_utilities.h"
#include "platform/printer.h"

namespace air::soil {
namespace {

struct ReportLayout {
  const char* key;
  Model model;
  int lastBox;
  int valueTab;
  int unitTab;
};

constexpr ReportLayout kLayouts[] = {
    {"Farmers", Model::Farmers, 9, 37, 48},
    {"T_Wang", Model::T_Wang, 11, 37, 48},
    {"Cowherd", Model::Cowherd, 6, 51, 62},
    {"Jury", Model::Jury, 15, 37, 48},
};

struct ResultLine {
  const char* label;
  int column;
  const char* unit;
};

std::vector<ResultLine> ResultLines(const std::string& key, int& valueTab) {
  valueTab = 45;
  if (key == "T_Wang")
    return {{"Average Emission Rate Over Exposure Period: ", 1, " kg/yr"},
            {"Average Emission Rate Over Depletion Time: ", 2, " kg/yr"},
            {"Emission Rate at Time (T): ", 3, " kg/yr"}};
  valueTab = 0;
  // Jury's first result is a soil concentration; each value follows its label on its line.
  if (key == "Jury")
    return {{"Average Soil Concentration Over Exposure Period: ", 1, " mg/cm\u00B3"},
            {"Cumulative Volatilization Flux: ", 2, " g"},
            {"Emission rate: ", 3, " g/yr"}};
  return {{"Emission: ", 1, " kg/yr"}};
}

}  // namespace

void PrintEmissionReport(platform::Printer& p, EmissionReportSource& window) {
  const int remembered = window.CurrentRow();
  const std::string key = Air().CurrentEmissionModel;
  const ReportLayout* layout = nullptr;
  for (const ReportLayout& l : kLayouts)
    if (key == l.key) layout = &l;
  if (layout) {
    const std::string title = EmissionModelTitle(key);
    p.SetFontBold(true);
    p.SetFontSize(14);
    p.PrintCentred(title);
    p.Print();
    p.SetFontSize(10);
    p.Tab(5);
    p.Print("File: " + Air().ModelFileName[Index(layout->model)]);
    p.Print();
    p.SetFontSize(12);
    p.Print();
    for (int i = 1; i <= Air().ChemicalCount; ++i) {
      p.SetFontBold(true);
      p.Tab(5);
      p.Print("Chemical: ", false);
      p.SetFontItalic(true);
      p.Print(Air().SelectedChemicals.at(static_cast<size_t>(i - 1)).ChemicalName);
      p.SetFontBold(false);
      p.SetFontItalic(false);
      window.SelectChemical(i);
      bool monteCarlo = false;
      for (int j = 0; j <= layout->lastBox; ++j) {
        const std::string text = window.BoxText(j);
        p.Tab(5);
        p.Print(window.PanelCaption(j), false);
        p.Tab(layout->valueTab);
        if (text.find('M') != std::string::npos) {
          monteCarlo = true;
          p.SetFontItalic(true);
          p.Print("Monte Carlo");
          p.SetFontItalic(false);
          continue;
        }
        p.Print(frame::FormatByMagnitude(frame::Val(text)), false);
        p.Tab(layout->unitTab);
        p.Print(window.UnitCaption(j));
      }
      p.Print();
      p.SetFontBold(true);
      int valueTab = 0;
      for (const ResultLine& line : ResultLines(key, valueTab)) {
        p.Tab(5);
        p.Print(line.label, false);
        if (valueTab) p.Tab(valueTab);
        p.Print(monteCarlo ? std::string("Monte Carlo") : window.ResultCell(i, line.column) + line.unit);
      }
      p.SetFontBold(false);
      p.Print();
      p.Print();
    }
    p.EndDoc();
  }
  window.SelectChemical(remembered);
}

}  // namespace air::soil
