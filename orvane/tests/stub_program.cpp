// Stand-in for a modelling program in a test suite folder: writes "launch-<pid>.txt" beside itself
// holding its own path, its working folder and one argument per line, then ends.
#include <unistd.h>

#include <climits>
#include <fstream>
#include <string>

int main(int argc, char** argv) {
  char self[PATH_MAX] = {};
  const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
  if (n <= 0) return 1;
  std::string program(self, static_cast<size_t>(n));
  const std::string folder = program.substr(0, program.find_last_of('/'));
  char cwd[PATH_MAX] = {};
  if (!getcwd(cwd, sizeof cwd)) return 1;
  const std::string record = folder + "/launch-" + std::to_string(getpid()) + ".txt";
  {
    std::ofstream out(record + ".part");
    out << program << '\n' << cwd << '\n';
    for (int i = 1; i < argc; ++i) out << argv[i] << '\n';
  }
  return std::rename((record + ".part").c_str(), record.c_str()) == 0 ? 0 : 1;
}
