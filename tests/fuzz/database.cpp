// The chemical database of the air program: opened, listed, and every chemical listed found by its
// name.
#include "air/core/chemicals.h"
#include "tests/fuzz/fuzz_target.h"

namespace orvane::fuzz {

Outcome RunChemicalDatabase(const std::string& bytes) {
  InstallQuietMessages();
  const std::string input = ScratchPath("chemicals.db");
  WriteBytes(input, bytes);
  std::string missing;
  Outcome out = Guarded([&] {
    air::ChemicalDatabase db(input);
    for (const air::ChemicalProperties& c : db.List())
      if (!db.Find(c.ChemicalName)) missing = c.ChemicalName;
  });
  if (out.accepted && !missing.empty()) return {true, 0, "the listed chemical " + missing + " is not found by its name"};
  return out;
}

}  // namespace orvane::fuzz
