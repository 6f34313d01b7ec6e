// Program-wide state of the groundwater windows beside the model state: the main window's tag, the
// note pad's exchange texts, the chemical chosen in a multi-chemical window and the stores behind
// the model windows' grids.
#pragma once

#include <cstdint>
#include <string>

namespace platform {
class ArrayStore;
}

namespace phrea::ui {

struct WindowState {
  // The main window's tag, the channel between File > Open and the file commands: "New Model
  // Selected" before an open, "File Error" after a failure the reporter answered with leave.
  std::string Tag;
  std::string NotesText;     // the note pad's text, in and out
  std::string NotesCaption;  // the note pad's title ("AUTHOR", "TITLE", "COMMENTS")
  int16_t SelectedChemical = 0;
};

// The program's one instance.
WindowState& Windows();

// The program-wide stores behind the model windows' grids (rows 1..count): the single-chemical
// inflow store (1 time, 2 concentration), the chain's source store (1 chemical number, 2 time,
// 3 inflow concentration) and chemical store (1 number, 2 name, 3 decay rate, 4 yield).
platform::ArrayStore& SourceTDBData();
platform::ArrayStore& MCSourceTDBData();
platform::ArrayStore& ChemicalTDBData();

}  // namespace phrea::ui
