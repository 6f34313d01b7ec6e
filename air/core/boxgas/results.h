// The box model's Monte Carlo results files: the plot file of the graphing program and the text view.
#pragma once

#include <string>

namespace frame {
class TextFileWriter;
}

namespace air::boxgas {

// Captions of the window's unit labels that the files repeat.
inline constexpr const char* kWindSpeedUnit = "m/s";
inline constexpr const char* kLengthUnit = "m";
inline constexpr const char* kEmissionUnit = "kg/yr";
inline constexpr const char* kConcentrationUnit = "mg/m\u00b3";

// The "Monte Carlo" / "Type: Concentrations" plot file of chemical n.
void WriteBoxPlotFile(frame::TextFileWriter& file, int n);
// The text view of chemical n; fileNameCaption: the window's emission file label.
void WriteBoxViewFile(frame::TextFileWriter& file, int n, const std::string& fileNameCaption);

// Writes the file into the plot-file path of the temporary folder and answers the path.
std::string SaveBoxPlotFile(int n);
std::string SaveBoxViewFile(int n, const std::string& fileNameCaption);

}  // namespace air::boxgas
