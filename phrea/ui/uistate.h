// Program-wide texts of the groundwater windows beside the model state: the main window's tag, the
// note pad's exchange texts and the chemical chosen in a multi-chemical window.
#pragma once

#include <cstdint>
#include <string>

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

}  // namespace phrea::ui
