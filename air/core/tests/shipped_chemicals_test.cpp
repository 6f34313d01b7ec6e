// The chemical database the build ships: filled from the project's chemical table, read back through
// the program's lookup, and never made over an existing database.
#include <array>
#include <cmath>
#include <fstream>

#include "air/core/chemicals.h"
#include "air_test.h"
#include "base/runtime_error.h"
#include "shipped_database.h"

namespace air {
namespace {

using testing::AirTest;
using testing::Bytes;
using testing::Chemical;
using testing::RunChemicalDatabaseTool;
namespace fs = std::filesystem;

class ShippedChemicalDatabase : public AirTest {
 protected:
  void Build() {
    fs::create_directories(fs::path(database).parent_path());
    std::string errors;
    ASSERT_EQ(RunChemicalDatabaseTool(database, testing::kShippedChemicalTable, &errors), 0) << errors;
  }
  // A small table with the shipped header and the given rows.
  std::string Table(const std::string& rows, const std::string& header = {}) {
    std::ifstream shipped(testing::kShippedChemicalTable);
    std::string first;
    std::getline(shipped, first);
    const fs::path path = data / ("table" + std::to_string(++tables_) + ".csv");
    std::ofstream(path, std::ios::binary) << (header.empty() ? first : header) << "\n" << rows;
    return path.string();
  }

 private:
  int tables_ = 0;
};

TEST_F(ShippedChemicalDatabase, HoldsEveryChemicalOfTheTableInNameOrder) {
  Build();
  ChemicalDatabase db(database);
  const std::vector<ChemicalProperties> all = db.List();
  ASSERT_EQ(all.size(), 287u);
  EXPECT_EQ(all.front().ChemicalName, "Acenaphthene");
  EXPECT_EQ(all.back().ChemicalName, "Xylenes, o,p-");
  for (const ChemicalProperties& c : all) {
    EXPECT_EQ(c.LogKow, -1) << c.ChemicalName;
    EXPECT_EQ(c.Permeability, -1) << c.ChemicalName;
    EXPECT_EQ(c.MeasurementTemperature, 298.15) << c.ChemicalName;
    EXPECT_EQ(c.HenryReferenceTemperature, 298.15) << c.ChemicalName;
    for (int p = 0; p < kPropertyCount; ++p)  // positive quantities, or the missing mark
      EXPECT_TRUE(c.Property(p) > 0 || c.Property(p) == -1) << c.ChemicalName << ": " << kChemicalFields[p + 1];
  }
}

TEST_F(ShippedChemicalDatabase, TheLookupGivesEveryFieldAsTheTableStatesIt) {
  Build();
  frame::App().ChemicalDatabasePath = database;
  // The table's cells, converted as the database stores them: vapour pressure mm Hg / 760, the two
  // temperatures 298.15 K, -1 for Log KOW, permeability and each empty cell.
  struct Case {
    const char* name;
    std::array<double, kPropertyCount> values;
  };
  const Case cases[] = {
      {"Benzene",
       {78.115, 94.8 / 760, 1790.0, 0.2269011, 145.8, 0.089534, 1.03e-05, -1, -1, 298.15, 0.00555, 298.15, 353.0,
        562.16, 7342.0}},
      {"Butadiene, 1,3-",
       {54.092, 2107.0 / 760, 735.0, 3.0089943, 39.6, 0.1003488, 1.03e-05, -1, -1, 298.15, 0.0736, 298.15, 268.6,
        425.0, 5370.33}},
      {"Trichloroethane, 1,1,1-",
       {133.41, 124.0 / 760, 1290.0, 0.7031889, 43.89, 0.0648174, 9.599e-06, -1, -1, 298.15, 0.0172, 298.15, 347.0,
        545.0, 7136.0}},
      // No boiling point, critical temperature or enthalpy in the source.
      {"Bromo-3-fluorobenzene, 1-",
       {175.0, 2.84 / 760, 378.0, 0.1022077, 375.3, 0.0462007, 9.4397e-06, -1, -1, 298.15, 0.0025, 298.15, -1, -1,
        -1}},
      // An apostrophe in the name.
      {"Biphenyl, 1,1'-",
       {154.21, 0.00893 / 760, 7.48, 0.012592, 5129.0, 0.0470592, 7.5618e-06, -1, -1, 298.15, 0.000308, 298.15,
        529.1, 789.0, 10890.0}},
  };
  for (const Case& c : cases) {
    ChemicalProperties record;
    ASSERT_EQ(GetChemicalProperties(c.name, record), c.name);
    EXPECT_EQ(record.ChemicalName, c.name);
    for (int p = 0; p < kPropertyCount; ++p) {
      const double expected = c.values[static_cast<size_t>(p)];
      EXPECT_NEAR(record.Property(p), expected, 1e-14 * std::fabs(expected))
          << c.name << ": " << kChemicalFields[p + 1];
    }
  }
  ChemicalProperties untouched = Chemical("Kept");
  EXPECT_EQ(GetChemicalProperties("Butadiene 1,3-", untouched), kNoChemicalFound);
  EXPECT_EQ(untouched, Chemical("Kept"));
}

TEST_F(ShippedChemicalDatabase, AnExistingDatabaseIsNeverReplaced) {
  // A user's own chemicals, an emptied database, and a file that is no database at all.
  MakeDatabase({Chemical("My Solvent", 3)});
  const std::string own = Bytes(database);
  Build();
  EXPECT_EQ(Bytes(database), own);
  EXPECT_EQ(ChemicalDatabase(database).List(), (std::vector<ChemicalProperties>{Chemical("My Solvent", 3)}));

  fs::remove(database);
  MakeDatabase({});
  Build();
  EXPECT_TRUE(ChemicalDatabase(database).List().empty());

  testing::Touch(database, "not a database");
  Build();
  EXPECT_EQ(Bytes(database), "not a database");
  EXPECT_FALSE(fs::exists(database + ".part"));
}

TEST_F(ShippedChemicalDatabase, AFaultyTableLeavesNoDatabase) {
  const std::string good =
      "\"Ethane, chloro-\",75-00-3,64.514,1010.0,6710.0,0.0111,0.45,0.1,1.2e-05,285.3,460.4,5879.0,21.73\n";
  struct Case {
    std::string table;
    const char* message;
  };
  const Case cases[] = {
      {Table(good + "Benzene,71-43-2,78.115,94.8,1790.0,0.00555,0.22,0.089,1.0e-05,353.0,562.16,7342.0,1.4.5\n"),
       "line 3: column 13 is not a number: 1.4.5"},
      {Table(good + "Benzene,71-43-2,78.115,94.8,1790.0,0.00555,0.22\n"), "line 3: 13 columns expected, 7 found"},
      {Table(good + "\"ETHANE, CHLORO-\",75-00-3,1,1,1,1,1,1,1,1,1,1,1\n"), "line 3: listed twice: ETHANE, CHLORO-"},
      {Table(",75-00-3,1,1,1,1,1,1,1,1,1,1,1\n"), "line 2: no chemical name"},
      {Table(good, "name,molecular_weight"), "line 1: not the header of the chemical table"},
      {Table(""), "no chemicals in the table"},
      {(data / "missing.csv").string(), "cannot be read (run-time error 53)"},
  };
  for (const Case& c : cases) {
    std::string errors;
    EXPECT_EQ(RunChemicalDatabaseTool(database, c.table, &errors), 1) << c.message;
    EXPECT_NE(errors.find(c.message), std::string::npos) << errors;
    EXPECT_FALSE(fs::exists(database)) << c.message;
    EXPECT_FALSE(fs::exists(database + ".part")) << c.message;
  }
  // The good row alone: its quoted name with a comma, its values as written.
  std::string errors;
  ASSERT_EQ(RunChemicalDatabaseTool(database, Table(good), &errors), 0) << errors;
  const std::optional<ChemicalProperties> c = ChemicalDatabase(database).Find("Ethane, chloro-");
  ASSERT_TRUE(c);
  EXPECT_NEAR(c->VaporPressure, 1010.0 / 760, 1e-14);
  EXPECT_DOUBLE_EQ(c->HenryCoefficient, 0.45);
  EXPECT_DOUBLE_EQ(c->HenryConstantRef, 0.0111);
  EXPECT_DOUBLE_EQ(c->Koc, 21.73);
}

TEST_F(ShippedChemicalDatabase, AddingSeveralChemicalsAddsAllOrNone) {
  MakeDatabase({Chemical("Benzene", 3)});
  ChemicalDatabase db(database);
  EXPECT_THROW(db.AddAll({Chemical("Toluene", 1), Chemical("benzene", 2)}), frame::RuntimeError);
  EXPECT_EQ(db.List().size(), 1u);
  db.AddAll({Chemical("Toluene", 1), Chemical("Xylenes", 2)});
  EXPECT_EQ(db.List().size(), 3u);
  EXPECT_EQ(db.Find("Xylenes"), Chemical("Xylenes", 2));
}

}  // namespace
}  // namespace air
