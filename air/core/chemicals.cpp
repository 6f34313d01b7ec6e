#include "air/core/chemicals.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QVariant>

#include "base/basic.h"
#include "base/runtime_error.h"
#include "frame/state.h"
#include "base/text_utilities.h"

namespace air {
namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

QString Field(int i) { return "[" + QString::fromUtf8(kChemicalFields[i]) + "]"; }

QString FieldList() {
  QString list;
  for (int i = 0; i < 16; ++i) list += (i ? ", " : "") + Field(i);
  return list;
}

// The fields and the stored bytes of the name, as FromRecord reads them.
QString RecordList() { return FieldList() + ", hex(CAST(" + Field(0) + " AS BLOB))"; }

[[noreturn]] void Fail(const QSqlQuery& query) {
  const QSqlError error = query.lastError();
  const QString text = error.databaseText();
  if (text.contains("UNIQUE", Qt::CaseInsensitive)) throw frame::RuntimeError(kErrDuplicateKey);
  throw frame::RuntimeError(kErrDatabase, error.text().toStdString());
}

void Exec(QSqlQuery& query) {
  if (!query.exec()) Fail(query);
}

// A name that is not stored as the text it reads as (a number, a blob, bytes that are no UTF-8) could
// be listed but never found by its name: the file is damaged.
ChemicalProperties FromRecord(const QSqlQuery& query) {
  ChemicalProperties c;
  const QVariant name = query.value(0);
  if (name.typeId() != QMetaType::QString ||
      name.toString().toUtf8().toHex().toUpper() != query.value(kPropertyCount + 1).toString().toLatin1())
    throw frame::RuntimeError(frame::ErrTypeMismatch);
  c.ChemicalName = name.toString().toStdString();
  for (int p = 0; p < kPropertyCount; ++p) {
    const QVariant v = query.value(p + 1);
    if (v.isNull()) throw frame::RuntimeError(kErrInvalidUseOfNull);
    bool ok = false;
    c.Property(p) = v.toDouble(&ok);
    if (!ok) throw frame::RuntimeError(frame::ErrTypeMismatch);
  }
  return c;
}

void BindChemical(QSqlQuery& query, const ChemicalProperties& c) {
  if (frame::Trim(c.ChemicalName).empty()) throw frame::RuntimeError(kErrEmptyKey);
  query.addBindValue(Q(c.ChemicalName));
  for (int p = 0; p < kPropertyCount; ++p) query.addBindValue(c.Property(p));
}

int NextConnection() {
  static int counter = 0;
  return ++counter;
}

}  // namespace

ChemicalDatabase::ChemicalDatabase(const std::string& path) : path_(path) {
  if (!frame::FileExists(path)) throw frame::RuntimeError(frame::ErrFileNotFound);
  connection_ = "air_chemicals_" + std::to_string(NextConnection());
  QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", Q(connection_));
  db.setDatabaseName(Q(frame::NativePath(frame::Trim(path))));
  db.setConnectOptions("QSQLITE_OPEN_READONLY=0");
  bool ok = db.open();
  if (ok) {
    QSqlQuery probe(db);
    ok = probe.exec("SELECT COUNT(*) FROM Chemical");
  }
  // A damaged file (an index that misses rows, a broken page) may list a chemical it cannot find.
  bool sound = ok;
  if (ok) {
    QSqlQuery check(db);
    sound = check.exec("PRAGMA integrity_check") && check.next() && check.value(0).toString() == "ok";
  }
  if (!sound) {
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(Q(connection_));
    if (!ok) throw frame::RuntimeError(kErrNoChemicalTable, "The table Chemical was not found in " + path + ".");
    throw frame::RuntimeError(kErrDatabase, "The chemical database " + path + " is damaged.");
  }
}

ChemicalDatabase::~ChemicalDatabase() {
  {
    QSqlDatabase db = QSqlDatabase::database(Q(connection_), false);
    if (db.isValid()) db.close();
  }
  QSqlDatabase::removeDatabase(Q(connection_));
}

std::vector<ChemicalProperties> ChemicalDatabase::List() const {
  QSqlQuery query(QSqlDatabase::database(Q(connection_)));
  query.prepare("SELECT " + RecordList() + " FROM Chemical ORDER BY [Chemical Name] COLLATE NOCASE");
  Exec(query);
  std::vector<ChemicalProperties> all;
  while (query.next()) all.push_back(FromRecord(query));
  return all;
}

std::optional<ChemicalProperties> ChemicalDatabase::Find(const std::string& name) const {
  QSqlQuery query(QSqlDatabase::database(Q(connection_)));
  query.prepare("SELECT " + RecordList() + " FROM Chemical WHERE [Chemical Name] = ? ORDER BY rowid LIMIT 1");
  query.addBindValue(Q(name));
  Exec(query);
  if (!query.next()) return std::nullopt;
  return FromRecord(query);
}

void ChemicalDatabase::Add(const ChemicalProperties& chemical) { AddAll({chemical}); }

void ChemicalDatabase::AddAll(const std::vector<ChemicalProperties>& chemicals) {
  QSqlDatabase db = QSqlDatabase::database(Q(connection_));
  QSqlQuery query(db);
  QString marks = "?";
  for (int i = 0; i < kPropertyCount; ++i) marks += ", ?";
  query.prepare("INSERT INTO Chemical (" + FieldList() + ") VALUES (" + marks + ")");
  const bool batch = chemicals.size() > 1 && db.transaction();
  try {
    for (const ChemicalProperties& chemical : chemicals) {
      BindChemical(query, chemical);
      Exec(query);
    }
  } catch (...) {
    if (batch) db.rollback();
    throw;
  }
  if (batch && !db.commit()) throw frame::RuntimeError(kErrDatabase, db.lastError().text().toStdString());
}

void ChemicalDatabase::Update(const std::string& originalName, const ChemicalProperties& chemical) {
  QSqlQuery query(QSqlDatabase::database(Q(connection_)));
  QString sets;
  for (int i = 0; i < 16; ++i) sets += (i ? ", " : "") + Field(i) + " = ?";
  query.prepare("UPDATE Chemical SET " + sets + " WHERE [Chemical Name] = ?");
  BindChemical(query, chemical);
  query.addBindValue(Q(originalName));
  Exec(query);
}

void ChemicalDatabase::Remove(const std::string& name) {
  QSqlQuery query(QSqlDatabase::database(Q(connection_)));
  query.prepare("DELETE FROM Chemical WHERE [Chemical Name] = ?");
  query.addBindValue(Q(name));
  Exec(query);
}

void CreateChemicalDatabase(const std::string& path) {
  const QString connection = QString("air_chemicals_create_%1").arg(NextConnection());
  {
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", connection);
    db.setDatabaseName(Q(path));
    if (!db.open()) throw frame::RuntimeError(frame::ErrPathFileAccess);
    QString columns = Field(0) + " TEXT COLLATE NOCASE PRIMARY KEY NOT NULL";
    for (int i = 1; i < 16; ++i) columns += ", " + Field(i) + " REAL";
    QSqlQuery query(db);
    if (!query.exec("CREATE TABLE IF NOT EXISTS Chemical (" + columns + ")")) Fail(query);
    db.close();
  }
  QSqlDatabase::removeDatabase(connection);
}

std::string GetChemicalProperties(const std::string& name, ChemicalProperties& record) {
  const std::string& path = frame::App().ChemicalDatabasePath;
  if (!frame::FileExists(path)) return kNoChemicalFound;
  ChemicalDatabase db(path);
  const std::optional<ChemicalProperties> found = db.Find(name);
  if (!found) return kNoChemicalFound;
  record = *found;
  return record.ChemicalName;
}

void SetNmocChemical(ChemicalProperties& record) {
  record = ChemicalProperties{};
  record.ChemicalName = kLandfillChemical;
}

bool CheckChemicalSet(int selectedCount, const std::vector<ChemicalProperties>& selected, int fileCount,
                      const std::vector<std::string>& fileNames, const frame::Ask& ask) {
  if (selectedCount == 0) return true;
  int matches = 0;
  if (selectedCount == fileCount)
    for (int i = 0; i < selectedCount; ++i)
      for (int j = 0; j < fileCount; ++j)
        if (frame::UCase(frame::Trim(selected.at(i).ChemicalName)) == frame::UCase(frame::Trim(fileNames.at(j))))
          ++matches;
  if (matches == fileCount) return true;
  if (!selected.empty() && IsLandfillChemical(selected.front().ChemicalName)) return true;
  frame::SetMousePointer(frame::MousePointer::Default);
  const std::string CR = frame::CR;
  std::string message = "The selected file cannot be opened. " + CR + CR + "Chemicals currently selected: ";
  for (int i = 0; i < selectedCount; ++i) message += CR + "   " + selected.at(i).ChemicalName;
  message += CR + CR + "Chemicals in the selected file:";
  for (int j = 0; j < fileCount; ++j) message += CR + "   " + fileNames.at(j);
  message += CR + CR +
             "Please select a file with the same set of chemicals. You can also Close Project from the main menu "
             "before trying to open this file or select the same set of chemicals from the Chemical database. ";
  ask({message, "Chemical Set Do Not Match", frame::vbOKOnly + frame::vbCritical});
  return false;
}

void ResolveChemicalMismatch(const ChemicalProperties& chemical, double& fileValue, double databaseValue,
                             const std::string& label, const std::string& dataFile, const frame::Ask& ask) {
  if (fileValue == databaseValue) return;
  const std::string CR = frame::CR;
  const std::string message =
      "Value of " + label + " of " + frame::UCase(frame::Trim(chemical.ChemicalName)) + " read from the data file " +
      " is not equal to that stored in the chemical database." + CR + CR + "Data File : " +
      frame::Trim(dataFile) + CR + "Chemical Database : " +
      frame::Trim(frame::App().ChemicalDatabasePath) + CR + CR + label +
      " in the data file being read: " + frame::ShortestText(fileValue) + CR + label +
      " in the database: " + frame::ShortestText(databaseValue) + CR + CR +
      "Do you want to use the existing value of " + label + " from the database?";
  if (ask({message, "Chemical Data Mismatch", frame::vbYesNo + frame::vbExclamation}) == frame::vbYes)
    fileValue = databaseValue;
}

void CheckChemicalsAgainstDatabase(std::vector<ChemicalProperties>& chemicals, const std::string& dataFile,
                                   const frame::Ask& ask) {
  if (!frame::FileExists(frame::App().ChemicalDatabasePath)) return;
  const std::string CR = frame::CR;
  for (int n = 1; n <= Air().ChemicalCount && n <= static_cast<int>(chemicals.size()); ++n) {
    ChemicalProperties& chemical = chemicals[n - 1];
    ChemicalProperties database;
    if (GetChemicalProperties(chemical.ChemicalName, database) == kNoChemicalFound) {
      if (ask({"Do you want to add chemical " + frame::UCase(chemical.ChemicalName) + " from the file?" + CR + CR +
                   "The chemical read from the file does not exist in the database. Adding chemical "
                   "data to the database. This absence of chemical information from the database may "
                   "be caused by deletion or improper edition of the chemical record.",
               "Add Chemical", 84}) == frame::vbYes)
        AddChemicalToDatabase(chemical);
      continue;
    }
    // Every property but the permeability coefficient (position 8).
    for (int p = 0; p < kPropertyCount; ++p) {
      if (p == 8) continue;
      ResolveChemicalMismatch(chemical, chemical.Property(p), database.Property(p), kChemicalFields[p + 1],
                              dataFile, ask);
    }
  }
}

void AddChemicalToDatabase(const ChemicalProperties& chemical) {
  ChemicalDatabase db(frame::App().ChemicalDatabasePath);
  db.Add(chemical);
}

}  // namespace air
