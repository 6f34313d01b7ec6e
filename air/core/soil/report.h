// The printed report of the emission models window: every selected chemical's inputs and results
// of the current emission model.
#pragma once

#include <string>

namespace platform {
class Printer;
}

namespace air::soil {

// What the report reads of the window. Boxes are those of the model's family (Text1, Text2, Text3).
class EmissionReportSource {
 public:
  virtual ~EmissionReportSource() = default;
  // Grid row of the chemical on display.
  virtual int CurrentRow() const = 0;
  // The grid's click action for row i: stores the chemical left and shows chemical i.
  virtual void SelectChemical(int i) = 0;
  virtual std::string BoxText(int j) const = 0;
  virtual std::string PanelCaption(int j) const = 0;
  virtual std::string UnitCaption(int j) const = 0;
  // Grid cell of chemical row i, result column c (1..).
  virtual std::string ResultCell(int i, int c) const = 0;
};

// Prints the report of Air().CurrentEmissionModel on printer and ends the document; the chemical
// on display before is shown again at the end. Errors of the printer go to the caller.
void PrintEmissionReport(platform::Printer& printer, EmissionReportSource& window);

}  // namespace air::soil
