// Plot files and the Monte Carlo text view of the soil emission models that the emission window
// hands to the graphing program or the text editor: the Thibodeaux-Hwang and Jury Monte Carlo
// files, the Jury groundwater-mode depth x time file and the "Monte Carlo Emissions" text.
#pragma once

#include <string>
#include <vector>

namespace frame {
class TextFileWriter;
}

namespace air::soil {

// The term result of a model (key) for result kind (1..3), term and chemical; RuntimeError(9) when
// the model holds no such result.
double TermResultOf(const std::string& modelKey, int kind, int term, int chemical);
// The model's Monte Carlo store's iteration count (terms + 1).
int StoreIterations(const std::string& modelKey);

// caption: the chemical panel's caption (the chemical on display); kind 1..3 as the graph submenu.
void WriteThibodeauxMonteCarloPlot(frame::TextFileWriter& file, int r, const std::string& caption, int kind);
void WriteJuryMonteCarloPlot(frame::TextFileWriter& file, int n, const std::string& caption, int kind);
// The "Jury Unsaturated Model" file of chemical n's grid (C/C0 over depth x time); the file ends
// without a line break. RuntimeError(9) when the grid holds no such chemical.
void WriteJuryUnsaturatedPlot(frame::TextFileWriter& file, int n);

// The "Monte Carlo Emissions" text of chemical r: headings are the grid's result column headings
// (column 1 first), chemicalName the name of its grid row.
void WriteMonteCarloEmissionsView(frame::TextFileWriter& file, const std::string& modelKey, int r,
                                  const std::string& chemicalName, const std::vector<std::string>& headings);

// The model's title as the window, the reports and the view give it ("" for another key).
std::string EmissionModelTitle(const std::string& modelKey);

}  // namespace air::soil
