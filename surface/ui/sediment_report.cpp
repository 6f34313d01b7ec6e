#include "surface/ui/sediment_report.h"

#include "base/basic.h"
#include "base/text_utilities.h"
#include "platform/printer.h"
#include "surface/core/sediment.h"
#include "surface/ui/modelwindow.h"

namespace surface::ui {

std::string JoinReportCaption(const std::string& caption) {
  const size_t brk = caption.find_first_of("\r\n");
  if (brk == std::string::npos) return caption;
  size_t next = brk;
  while (next < caption.size() && (caption[next] == '\r' || caption[next] == '\n')) ++next;
  std::string first = caption.substr(0, brk), second = caption.substr(next);
  size_t drop = 1;
  if (!first.empty() && first.back() == '-') first.pop_back(), drop = 2;
  return first + (second.size() > drop ? second.substr(drop) : std::string());
}

void PrintSedimentReport(platform::Printer& printer, const std::string& model, const SedimentReportInput& input) {
  const SedimentModel which = SedimentModelOf(model);
  std::string title;
  switch (which) {
    case SedimentModel::Fletcher: title = "Sediment Effects (Rivers, Fletcher-Dotson Model)"; break;
    case SedimentModel::Onishi: title = "Sediment Effects (Rivers, Onishi Model)"; break;
    case SedimentModel::Estuaries: title = "Sediment Effects (Estuaries)"; break;
    case SedimentModel::Lakes: title = "Sediment Effects (Lakes)"; break;
    case SedimentModel::None: break;
  }
  PrintReportHead(printer, title, std::nullopt, GetSedimentFileName(model));
  for (const PlotRow& row : input.rows) PrintReportRow(printer, JoinReportCaption(row.caption), row.text, row.unit);
  if (input.gridVisible) {
    const SedimentArraySet& a = SedimentArrays();
    const bool fletcher = which == SedimentModel::Fletcher;
    const std::vector<double>& first = fletcher ? a.TributaryFlows : a.TankFlowDischarges;
    const std::vector<double>& second = fletcher ? a.TributaryConcentrations : a.TankWaterVolumes;
    printer.Print();
    printer.Print();
    printer.Tab(10);
    printer.Print(input.gridCaptions[0], false);
    PrintColumn(printer, 25);
    printer.Print(input.gridCaptions[1], false);
    PrintColumn(printer, 45);
    printer.Print(input.gridCaptions[2]);
    for (size_t i = 1; i < first.size(); ++i) {
      printer.Tab(10);
      printer.Print(frame::PrintForm(static_cast<double>(i)), false);
      printer.Tab(30);
      printer.Print(frame::PrintForm(first[i]), false);
      printer.Tab(50);
      printer.Print(frame::PrintForm(i < second.size() ? second[i] : 0.0));
    }
  }
  printer.Print();
  printer.Print();
  printer.Tab(7);
  printer.Print("Concentration : ", false);
  printer.SetFontBold(true);
  printer.Print(input.concentration);
  printer.EndDoc();
}

}  // namespace surface::ui
