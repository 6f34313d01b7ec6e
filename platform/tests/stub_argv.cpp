// Writes its working folder and then each argument on a line of its own to $ORVANE_STUB_RECORD.
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

int main(int argc, char** argv) {
  const char* record = std::getenv("ORVANE_STUB_RECORD");
  if (!record) return 1;
  char folder[4096] = {};
  if (!getcwd(folder, sizeof folder)) folder[0] = '\0';
  std::FILE* out = std::fopen(record, "w");
  if (!out) return 1;
  std::fprintf(out, "%s\n", folder);
  for (int i = 1; i < argc; ++i) std::fprintf(out, "%s\n", argv[i]);
  std::fclose(out);
  return 0;
}
