// The Monte Carlo section of the air program's model data files: the shared working set, every
// chemical 1..ChemicalCount, between "[Begin Monte Carlo Data]" and "[End MonteCarlo Data]".
#pragma once

namespace frame {
class TextFileReader;
class TextFileWriter;
}  // namespace frame

namespace air {

// Writes the working set at the file's position. Errors (an index outside the working set, a count
// beyond the 16-bit range) go to the caller.
void WriteMonteCarloSection(frame::TextFileWriter& file);
// Replaces the working set by the section at the file's position and leaves the file after its end
// marker. A wrong marker, a number line without a number, more statistics rows than input rows and
// the end of the file raise RuntimeError(62), a count beyond the 16-bit range 6; what was read
// before stays in the working set, and the caller's trap reports the error with its file name.
void ReadMonteCarloSection(frame::TextFileReader& file);

}  // namespace air
