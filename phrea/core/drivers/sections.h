// The model sections of the groundwater project data file: the single-chemical saturated models
// (.one .two .tri) and the decay chains (.mc1 .mc2 .mc3 .mcu), inputs and the last results.
#pragma once

#include "base/textfile.h"
#include "phrea/core/drivers/driver_state.h"
#include "phrea/core/modeldata.h"

namespace phrea {

// Writers: "Coor Data" ... "[End Output Data]" and an empty line. An empty Retardation is set to
// "1" first. Results are written from the arrays as they stand; an output part without points is
// written with counts of 0.
void Write1DSection(frame::TextFileWriter& file, ProgramState& state, const DriverState& ds);
void Write2DSection(frame::TextFileWriter& file, ProgramState& state, const DriverState& ds);
void Write3DSection(frame::TextFileWriter& file, ProgramState& state, const DriverState& ds);
void Write1DChainSection(frame::TextFileWriter& file, ProgramState& state, const DriverState& ds);
void Write2DChainSection(frame::TextFileWriter& file, ProgramState& state, const DriverState& ds);
void Write3DChainSection(frame::TextFileWriter& file, ProgramState& state, const DriverState& ds);
void WriteUnsatChainSection(frame::TextFileWriter& file, ProgramState& state, const DriverState& ds);

// Readers: read the section at the file's position into the model, the source table (or chemical
// tables) and the result arrays, and leave the file after the section's last line. Throw
// frame::RuntimeError: 62 past the end, and for a value line without the label the writer gives it
// or a count that is not a number or beyond what the model holds, naming the line and the label.
void Read1DSection(frame::TextFileReader& file, ProgramState& state, DriverState& ds);
void Read2DSection(frame::TextFileReader& file, ProgramState& state, DriverState& ds);
void Read3DSection(frame::TextFileReader& file, ProgramState& state, DriverState& ds);
void Read1DChainSection(frame::TextFileReader& file, ProgramState& state, DriverState& ds);
void Read2DChainSection(frame::TextFileReader& file, ProgramState& state, DriverState& ds);
void Read3DChainSection(frame::TextFileReader& file, ProgramState& state, DriverState& ds);
void ReadUnsatChainSection(frame::TextFileReader& file, ProgramState& state, DriverState& ds);

namespace drivers {
class SectionReader;
}
// The "Superposition Index:" line, the empty line and the rows ("T 1: ", "Concentration: ", an
// empty line) of the single-chemical sections.
void ReadSuperposition(drivers::SectionReader& reader, ProgramState& state);

// Registers the seven sections with the project data file's dispatch, on the program's Drivers().
// A reader works on a copy of the driver state, committed when its section was read whole.
void RegisterDriverSections();

}  // namespace phrea
