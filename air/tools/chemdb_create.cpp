// Creates the suite's chemical database (the table Chemical, no records) unless a file is there.
#include <QCoreApplication>
#include <cstdio>
#include <filesystem>

#include "air/core/chemicals.h"
#include "frame/runtime_error.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: air_chemdb_create <database file>\n");
    return 2;
  }
  if (std::filesystem::exists(argv[1])) return 0;
  try {
    std::filesystem::create_directories(std::filesystem::path(argv[1]).parent_path());
    air::CreateChemicalDatabase(argv[1]);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s: %s\n", argv[1], e.what());
    return 1;
  }
  return 0;
}
