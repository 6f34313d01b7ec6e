// The box model's body of its ".box" data file and its registration with the air program's frame.
#pragma once

namespace frame {
class TextFileReader;
class TextFileWriter;
}  // namespace frame

namespace air::boxgas {

void WriteBoxSection(frame::TextFileWriter& file);
// Reads into the box model's data; throws RuntimeError(62) for an emission-source or Monte Carlo
// marker out of place and for a file that ends early.
void ReadBoxSection(frame::TextFileReader& file);
void WriteBoxEmissionList(frame::TextFileWriter& file);
void ReadBoxEmissionList(frame::TextFileReader& file);

// The air program's Monte Carlo section of the shared working set, one block per chemical.
void WriteAirMonteCarloSection(frame::TextFileWriter& file);
void ReadAirMonteCarloSection(frame::TextFileReader& file);

// Plugs the body, the record sizing, the clearing and the read snapshot into the frame.
void RegisterBoxModelBody();

}  // namespace air::boxgas
