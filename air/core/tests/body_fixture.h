// A body for every model: two lines with the model's key and its current text, read back into the
// text; the snapshot restores the text.
#pragma once

#include <array>
#include <string>

#include "air/core/datafile.h"
#include "air/core/registry.h"
#include "base/runtime_error.h"
#include "base/textfile.h"

namespace air::testing {

inline std::array<std::string, kModelCount>& BodyTexts() {
  static std::array<std::string, kModelCount> texts;
  return texts;
}

inline void RegisterTestBodies() {
  BodyTexts() = {};
  for (Model m : kAllModels) {
    ModelBody body;
    const std::string key = ModelInfo(m).key;
    body.Write = [m, key](frame::TextFileWriter& f) {
      f.WriteLine("[Begin " + key + "]");
      f.WriteLine(BodyTexts()[Index(m)]);
      WriteNumber(f, -1);
      f.WriteLine("[End " + key + "]");
    };
    body.Read = [m, key](frame::TextFileReader& f) {
      ExpectMarker(f, ("[Begin " + key + "]").c_str());
      BodyTexts()[Index(m)] = f.ReadLine();
      if (ReadNumber(f) != -1) throw frame::RuntimeError(frame::ErrInputPastEnd);
      ExpectMarker(f, ("[End " + key + "]").c_str());
    };
    body.Snapshot = [m] {
      const std::string text = BodyTexts()[Index(m)];
      return [m, text] { BodyTexts()[Index(m)] = text; };
    };
    if (m == Model::Jury) {
      body.WriteResults = [](frame::TextFileWriter& f) { f.WriteLine("Jury results"); };
      body.ReadResults = [](frame::TextFileReader& f) {
        if (f.ReadLine() != "Jury results") throw frame::RuntimeError(frame::ErrInputPastEnd);
      };
    }
    RegisterModelBody(m, body);
  }
}

}  // namespace air::testing
