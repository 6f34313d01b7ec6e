#include "air/core/chemicals.h"

#include "air_test.h"
#include "base/runtime_error.h"

namespace air {
namespace {

using testing::AirTest;
using testing::Chemical;

class AirChemicalDatabase : public AirTest {};

int ErrorOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const frame::RuntimeError& e) {
    return e.number();
  }
  return 0;
}

TEST_F(AirChemicalDatabase, ListsInNameOrderAndAddsEditsDeletesWithQuotesInNames) {
  MakeDatabase({Chemical("Toluene", 10), Chemical("benzene", 20), Chemical("Acetone", 30)});
  ChemicalDatabase db(database);
  std::vector<std::string> names;
  for (const ChemicalProperties& c : db.List()) names.push_back(c.ChemicalName);
  EXPECT_EQ(names, (std::vector<std::string>{"Acetone", "benzene", "Toluene"}));  // letter case aside

  const ChemicalProperties quoted = Chemical("2,2'-Dichlorodiethyl ether'; DROP TABLE Chemical; --", 5);
  db.Add(quoted);
  EXPECT_EQ(db.Find(quoted.ChemicalName), quoted);
  EXPECT_EQ(db.List().size(), 4u);

  ChemicalProperties edited = quoted;
  edited.ChemicalName = "O'Brien's solvent";
  edited.Koc = 123.25;
  db.Update(quoted.ChemicalName, edited);
  EXPECT_EQ(db.Find(quoted.ChemicalName), std::nullopt);
  EXPECT_EQ(db.Find("O'Brien's solvent"), edited);

  db.Remove("O'Brien's solvent");
  EXPECT_EQ(db.Find("O'Brien's solvent"), std::nullopt);
  EXPECT_EQ(db.List().size(), 3u);

  EXPECT_EQ(ErrorOf([&] { db.Add(Chemical("benzene")); }), kErrDuplicateKey);
  EXPECT_EQ(ErrorOf([&] { db.Add(Chemical("  ")); }), kErrEmptyKey);
  EXPECT_EQ(ErrorOf([&] { db.Update("Acetone", Chemical("benzene")); }), kErrDuplicateKey);
}

TEST_F(AirChemicalDatabase, MissingOrForeignFilesAreClearErrors) {
  EXPECT_EQ(ErrorOf([&] { ChemicalDatabase db(database); }), frame::ErrFileNotFound);
  testing::Touch(data / "notes.mdb", "not a database at all");
  EXPECT_EQ(ErrorOf([&] { ChemicalDatabase db((data / "notes.mdb").string()); }), kErrNoChemicalTable);
  ChemicalProperties record = Chemical("kept");
  EXPECT_EQ(GetChemicalProperties("Benzene", record), kNoChemicalFound);
  EXPECT_EQ(record.ChemicalName, "kept");
}

TEST_F(AirChemicalDatabase, LookupFillsTheWholeRecord) {
  MakeDatabase({Chemical("Benzene", 20)});
  ChemicalProperties record;
  EXPECT_EQ(GetChemicalProperties("benzene", record), "Benzene");  // the name as stored
  EXPECT_EQ(record, Chemical("Benzene", 20));
  EXPECT_EQ(GetChemicalProperties("Benzene ", record), kNoChemicalFound);  // not trimmed
}

TEST_F(AirChemicalDatabase, ChemicalSetCheck) {
  const std::vector<ChemicalProperties> selected = {Chemical("Benzene"), Chemical("Toluene")};
  EXPECT_TRUE(CheckChemicalSet(0, {}, 3, {"A", "B", "C"}, platform::ShowMessage));
  EXPECT_TRUE(CheckChemicalSet(2, selected, 2, {" toluene", "BENZENE "}, platform::ShowMessage));
  ChemicalProperties nmoc;
  SetNmocChemical(nmoc);
  EXPECT_TRUE(CheckChemicalSet(1, {nmoc}, 1, {"Benzene"}, platform::ShowMessage));
  messages.Answer(platform::vbOK).Answer(platform::vbOK);
  EXPECT_FALSE(CheckChemicalSet(2, selected, 1, {"Benzene"}, platform::ShowMessage));
  EXPECT_FALSE(CheckChemicalSet(2, selected, 3, {"Benzene", "Toluene", "Xylene"}, platform::ShowMessage));
  EXPECT_EQ(messages.Boxes().size(), 2u);
}

TEST_F(AirChemicalDatabase, FileChemicalsAreReconciledWithTheDatabase) {
  MakeDatabase({Chemical("Benzene", 20)});
  ChemicalProperties file = Chemical("Benzene", 20);
  file.MolecularWeight = 78.11;           // differs: Yes takes the database value
  file.Koc = std::nextafter(file.Koc, 1e9);  // differs in its last bit: No keeps the file's
  file.Permeability = -5;                 // never compared
  std::vector<ChemicalProperties> chemicals = {file, Chemical("Xylene", 40)};
  Air().ChemicalCount = 2;
  messages.Answer(platform::vbYes).Answer(platform::vbNo).Answer(platform::vbYes);
  CheckChemicalsAgainstDatabase(chemicals, "/Run Data/Mixed Case.gas", platform::ShowMessage);  // shown as given

  ASSERT_EQ(messages.Boxes().size(), 3u);
  const auto& first = messages.Boxes()[0];
  EXPECT_EQ(first.title, "Chemical Data Mismatch");
  EXPECT_EQ(first.Icon(), platform::vbExclamation);
  EXPECT_EQ(first.prompt.substr(0, 120),
            "Value of Molecular Weight (g/mol) of BENZENE read from the data file  is not equal to that stored in "
            "the chemical databa");
  EXPECT_NE(first.prompt.find("Data File : /Run Data/Mixed Case.gas\r"), std::string::npos);
  EXPECT_NE(first.prompt.find("Molecular Weight (g/mol) in the data file being read: 78.11\r"), std::string::npos);
  EXPECT_EQ(messages.Boxes()[1].prompt.substr(0, 20), "Value of KOC (cm3/g)");
  EXPECT_EQ(messages.Boxes()[2].title, "Add Chemical");
  EXPECT_EQ(messages.Boxes()[2].style, 84);
  EXPECT_EQ(messages.Boxes()[2].prompt.substr(0, 44), "Do you want to add chemical XYLENE from the ");

  EXPECT_EQ(chemicals[0].MolecularWeight, Chemical("Benzene", 20).MolecularWeight);
  EXPECT_EQ(chemicals[0].Koc, file.Koc);
  EXPECT_EQ(chemicals[0].Permeability, -5);
  ChemicalProperties added;
  EXPECT_EQ(GetChemicalProperties("Xylene", added), "Xylene");
  EXPECT_EQ(added, Chemical("Xylene", 40));
}

TEST_F(AirChemicalDatabase, NoDatabaseFileAsksNothing) {
  std::vector<ChemicalProperties> chemicals = {Chemical("Benzene")};
  Air().ChemicalCount = 1;
  CheckChemicalsAgainstDatabase(chemicals, "/Run Data/Mixed Case.gas", platform::ShowMessage);  // shown as given
  EXPECT_TRUE(messages.Boxes().empty());
}

}  // namespace
}  // namespace air
