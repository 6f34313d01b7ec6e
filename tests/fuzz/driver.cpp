// orvane_fuzz: a portable mutation driver for the fuzz targets (no compiler support needed).
//
//   orvane_fuzz TARGET [--cases N] [--seconds S] [--seed N] [--time-limit S] [--memory-mb M]
//               [--findings DIR] [--batch N] CORPUS...
//   orvane_fuzz TARGET --reproduce FILE...
//
// Every corpus file (a file, or the files of a folder) runs as it is, then mutated cases: case i
// is a corpus file changed by a few of bit flips, byte insertions and deletions, duplicated,
// deleted or swapped lines, numbers replaced by large, odd or non-numbers, and lines spliced from
// another file, all drawn from a generator seeded by (seed, i) alone, so a case is made again from
// its number. Cases run in child processes; a crash, a case over the time limit, an allocation
// over the memory limit or a fault the target reports (a failed round trip) is written to the
// findings folder and counted. Exit status 1 when any was found.
#include <signal.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <new>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "tests/fuzz/fuzz_target.h"

namespace {

namespace fs = std::filesystem;
using orvane::fuzz::Outcome;

// What a child tells its parent, in memory both share.
struct Shared {
  volatile long current;     // the case being run
  volatile double started;   // its start, seconds of the steady clock
  volatile long accepted;
  volatile long refused;
  volatile long finished;    // cases of the batch done
  char message[2048];
};
Shared* shared = nullptr;
size_t memoryLimit = 512ull << 20;

enum ExitCode { kDone = 0, kFault = 3, kMemory = 4 };

double Now() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void TellAndExit(int code, const std::string& message) {
  if (shared) {
    std::snprintf(shared->message, sizeof shared->message, "%s", message.c_str());
  }
  std::fprintf(stderr, "orvane_fuzz: %s\n", message.c_str());
  std::fflush(nullptr);
  ::_exit(code);
}

void CheckAllocation(size_t size) {
  if (size > memoryLimit)
    TellAndExit(kMemory, "an allocation of " + std::to_string(size) + " bytes (over the limit of " +
                             std::to_string(memoryLimit >> 20) + " MB)");
}

}  // namespace

#if defined(__SANITIZE_ADDRESS__)
#define ORVANE_FUZZ_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ORVANE_FUZZ_ASAN 1
#endif
#endif

#ifdef ORVANE_FUZZ_ASAN
// Under the address sanitizer its allocator tells every allocation.
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*malloc_hook)(const volatile void*, size_t),
                                                         void (*free_hook)(const volatile void*));
namespace {
void MallocHook(const volatile void*, size_t size) { CheckAllocation(size); }
void InstallAllocationCheck() { __sanitizer_install_malloc_and_free_hooks(MallocHook, nullptr); }
}  // namespace
#else
// Without it, operator new is the way the readers size their arrays.
void* operator new(size_t size) {
  CheckAllocation(size);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](size_t size) { return ::operator new(size); }
void* operator new(size_t size, const std::nothrow_t&) noexcept {
  CheckAllocation(size);
  return std::malloc(size ? size : 1);
}
void* operator new[](size_t size, const std::nothrow_t& t) noexcept { return ::operator new(size, t); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }
void operator delete[](void* p, size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
namespace {
void InstallAllocationCheck() {
  // The address space stays bounded too, for allocations that do not go through operator new.
  const rlim_t limit = static_cast<rlim_t>(memoryLimit) * 8;
  const rlimit r{limit, limit};
  ::setrlimit(RLIMIT_AS, &r);
}
}  // namespace
#endif

namespace {

struct Options {
  std::string target;
  std::vector<std::string> corpus;
  long cases = 0;
  double seconds = 0;
  unsigned long seed = 1;
  double timeLimit = 5;
  std::string findings = "fuzz-findings";
  long batch = 500;
  bool reproduce = false;
};

std::string Slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::vector<std::string> SplitLines(const std::string& s) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < s.size()) {
    size_t nl = s.find('\n', start);
    if (nl == std::string::npos) nl = s.size() - 1;
    lines.push_back(s.substr(start, nl - start + 1));
    start = nl + 1;
  }
  return lines;
}

std::string Join(const std::vector<std::string>& lines) {
  std::string s;
  for (const auto& l : lines) s += l;
  return s;
}

const char* const kNumbers[] = {"1E+308", "1e999", "NaN", "inf", "2147483647", "-2147483648", "32767",
                                "32768", "65536", "&H7FFFFFFF", "&H9999999999999999", "1D+300", "", ".",
                                "-5", "0", "99999999", "1000000", "-0", "0.4", "3.4028236E+38", "-1E-20",
                                "40000", "4294967296", "1E-400", "&O7777777777777777", "&O1000000000000000000000",
                                "&O777777777777777777777", "&H000000000000000001", "3.5E+38", "1,5", "+", "1e",
                                "-inf", "1.699148072000L15"};

// One mutated case: a corpus file changed 1 to 4 times.
std::string Mutate(const std::vector<std::string>& corpus, unsigned long seed, long index) {
  std::mt19937_64 rng(seed * 0x9E3779B97F4A7C15ull + static_cast<unsigned long>(index));
  auto pick = [&](size_t n) { return n == 0 ? size_t{0} : static_cast<size_t>(rng() % n); };
  std::string s = corpus[pick(corpus.size())];
  const int steps = 1 + static_cast<int>(pick(4));
  for (int step = 0; step < steps; ++step) {
    switch (pick(12)) {
      case 0:  // flip a bit
        if (!s.empty()) s[pick(s.size())] ^= static_cast<char>(1u << pick(8));
        break;
      case 1:  // insert a byte
        s.insert(s.begin() + static_cast<long>(pick(s.size() + 1)), static_cast<char>(pick(256)));
        break;
      case 2:  // delete a run of bytes
        if (!s.empty()) {
          const size_t at = pick(s.size());
          s.erase(at, 1 + pick(std::min<size_t>(16, s.size() - at)));
        }
        break;
      case 3:
      case 4:
      case 5: {  // a number, or a whole line, becomes a large, odd or non-number
        std::vector<std::string> lines = SplitLines(s);
        if (lines.empty()) break;
        std::string& line = lines[pick(lines.size())];
        const std::string eol = line.size() >= 2 && line.compare(line.size() - 2, 2, "\r\n") == 0 ? "\r\n"
                                : !line.empty() && line.back() == '\n'                            ? "\n"
                                                                                                   : "";
        const std::string number = kNumbers[pick(sizeof kNumbers / sizeof *kNumbers)];
        size_t digit = line.find_first_of("0123456789");
        if (digit == std::string::npos || pick(3) == 0) {
          line = " " + number + " " + eol;
        } else {
          // The digit run at a random digit of the line.
          std::vector<size_t> runs;
          for (size_t i = 0; i < line.size(); ++i)
            if (std::isdigit(static_cast<unsigned char>(line[i])) && (i == 0 || !std::isdigit(static_cast<unsigned char>(line[i - 1]))))
              runs.push_back(i);
          digit = runs[pick(runs.size())];
          size_t end = digit;
          while (end < line.size() && (std::isdigit(static_cast<unsigned char>(line[end])) || line[end] == '.' ||
                                       line[end] == 'E' || line[end] == 'e' || line[end] == '+' || line[end] == '-'))
            ++end;
          line.replace(digit, end - digit, number);
        }
        s = Join(lines);
        break;
      }
      case 6: {  // duplicate a line
        std::vector<std::string> lines = SplitLines(s);
        if (lines.empty()) break;
        const size_t at = pick(lines.size());
        lines.insert(lines.begin() + static_cast<long>(at), lines[at]);
        s = Join(lines);
        break;
      }
      case 7: {  // delete a line, or cut the file
        std::vector<std::string> lines = SplitLines(s);
        if (lines.empty()) break;
        if (pick(2) == 0)
          lines.erase(lines.begin() + static_cast<long>(pick(lines.size())));
        else
          lines.resize(pick(lines.size()));
        s = Join(lines);
        break;
      }
      case 8: {  // swap two lines
        std::vector<std::string> lines = SplitLines(s);
        if (lines.size() < 2) break;
        std::swap(lines[pick(lines.size())], lines[pick(lines.size())]);
        s = Join(lines);
        break;
      }
      case 10: {  // a line made very long: blanks, a quote among them, or one character repeated
        std::vector<std::string> lines = SplitLines(s);
        if (lines.empty()) break;
        std::string& line = lines[pick(lines.size())];
        const size_t length = 1000 + pick(40000);
        const size_t at = pick(line.size() + 1);
        switch (pick(3)) {
          case 0: line.insert(at, std::string(length, ' ')); break;
          case 1: line.insert(at, std::string(length / 2, ' ') + "\" " + std::string(length / 2, ' ')); break;
          default: line.insert(at, std::string(length, line.empty() ? 'x' : line[pick(line.size())])); break;
        }
        s = Join(lines);
        break;
      }
      case 11: {  // line ends all LF, all CR or mixed; a UTF-8 byte-order mark; a stray quote
        switch (pick(5)) {
          case 0: {
            std::string t;
            for (size_t i = 0; i < s.size(); ++i)
              if (!(s[i] == '\r' && i + 1 < s.size() && s[i + 1] == '\n')) t += s[i];
            s = t;
            break;
          }
          case 1:
            for (char& c : s)
              if (c == '\n') c = '\r';
            break;
          case 2: {
            std::vector<std::string> lines = SplitLines(s);
            for (std::string& l : lines)
              if (pick(2) == 0 && l.size() >= 2 && l.compare(l.size() - 2, 2, "\r\n") == 0) l.erase(l.size() - 2, 1);
            s = Join(lines);
            break;
          }
          case 3: s = "\xEF\xBB\xBF" + s; break;
          default: s.insert(s.begin() + static_cast<long>(pick(s.size() + 1)), '"'); break;
        }
        break;
      }
      default: {  // splice lines of another corpus file
        std::vector<std::string> lines = SplitLines(s);
        const std::vector<std::string> other = SplitLines(corpus[pick(corpus.size())]);
        if (other.empty()) break;
        const size_t from = pick(other.size()), count = 1 + pick(std::min<size_t>(8, other.size() - from));
        lines.insert(lines.begin() + static_cast<long>(pick(lines.size() + 1)), other.begin() + static_cast<long>(from),
                     other.begin() + static_cast<long>(from + count));
        s = Join(lines);
        break;
      }
    }
  }
  return s;
}

struct Tally {
  long cases = 0, accepted = 0, refused = 0, crashes = 0, hangs = 0, memory = 0, faults = 0;
};

void SaveFinding(const Options& o, const std::string& kind, long index, const std::string& bytes,
                 const std::string& message) {
  const fs::path dir = fs::path(o.findings) / o.target;
  fs::create_directories(dir);
  const fs::path file = dir / (kind + "-" + std::to_string(o.seed) + "-" + std::to_string(index));
  std::ofstream(file, std::ios::binary) << bytes;
  std::ofstream(file.string() + ".txt") << message << "\n";
  std::fprintf(stderr, "orvane_fuzz: %s %s case %ld: %s\n  reproducer: %s\n", o.target.c_str(), kind.c_str(), index,
               message.c_str(), file.c_str());
}

// Runs cases [from, to) in children, a new child after each finding.
void RunCases(const Options& o, const orvane::fuzz::Target& target, const std::vector<std::string>& corpus,
              long from, long to, Tally& tally, double deadline) {
  auto caseBytes = [&](long i) {
    return i < static_cast<long>(corpus.size()) ? corpus[static_cast<size_t>(i)] : Mutate(corpus, o.seed, i);
  };
  long next = from;
  while (next < to && (deadline == 0 || Now() < deadline)) {
    const long end = std::min(to, next + o.batch);
    std::memset(shared, 0, sizeof *shared);
    shared->current = next - 1;
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
      InstallAllocationCheck();
      if (target.prepare) target.prepare();
      rusage usage{};
      ::getrusage(RUSAGE_SELF, &usage);
      const long baseKiB = usage.ru_maxrss;
      for (long i = next; i < end; ++i) {
        if (deadline != 0 && Now() >= deadline) break;
        const std::string bytes = caseBytes(i);
        shared->started = Now();
        shared->current = i;
        const Outcome out = target.run(bytes);
        if (!out.fault.empty()) TellAndExit(kFault, out.fault);
        ::getrusage(RUSAGE_SELF, &usage);
        if ((usage.ru_maxrss - baseKiB) * 1024 > static_cast<long>(memoryLimit))
          TellAndExit(kMemory, "resident memory grew by " + std::to_string((usage.ru_maxrss - baseKiB) >> 10) + " MB");
        (out.accepted ? shared->accepted : shared->refused) += 1;
        shared->finished += 1;
      }
      std::fflush(nullptr);
      ::_exit(kDone);
    }
    int status = 0;
    bool hung = false;
    for (;;) {
      const pid_t done = ::waitpid(pid, &status, WNOHANG);
      if (done == pid) break;
      const double started = shared->started;
      if (started > 0 && Now() - started > o.timeLimit) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &status, 0);
        hung = true;
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    const long current = shared->current;
    tally.cases += shared->finished;
    tally.accepted += shared->accepted;
    tally.refused += shared->refused;
    const bool clean = !hung && WIFEXITED(status) && WEXITSTATUS(status) == kDone;
    if (clean) {
      next = next + shared->finished;
      if (shared->finished == 0 || next >= end) next = end;
      if (deadline != 0 && Now() >= deadline) break;
      continue;
    }
    tally.cases += 1;
    const std::string bytes = caseBytes(current);
    if (hung) {
      ++tally.hangs;
      SaveFinding(o, "hang", current, bytes, "over the time limit of " + std::to_string(o.timeLimit) + " s");
    } else if (WIFEXITED(status) && WEXITSTATUS(status) == kFault) {
      ++tally.faults;
      SaveFinding(o, "roundtrip", current, bytes, shared->message);
    } else if (WIFEXITED(status) && WEXITSTATUS(status) == kMemory) {
      ++tally.memory;
      SaveFinding(o, "memory", current, bytes, shared->message);
    } else {
      ++tally.crashes;
      SaveFinding(o, "crash", current, bytes,
                  WIFSIGNALED(status) ? "signal " + std::to_string(WTERMSIG(status))
                                      : "exit status " + std::to_string(WEXITSTATUS(status)));
    }
    next = current + 1;
  }
}

int Usage() {
  std::fprintf(stderr,
               "usage: orvane_fuzz TARGET [--cases N] [--seconds S] [--seed N] [--time-limit S] [--memory-mb M]\n"
               "                   [--findings DIR] [--batch N] CORPUS...\n"
               "       orvane_fuzz TARGET --reproduce FILE...\n"
               "targets:");
  for (const auto& t : orvane::fuzz::Targets()) std::fprintf(stderr, " %s", t.name);
  std::fprintf(stderr, "\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  if (argc < 2) return Usage();
  o.target = argv[1];
  for (int i = 2; i < argc; ++i) {
    const std::string a = argv[i];
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) {
        std::fprintf(stderr, "orvane_fuzz: %s needs a value\n", a.c_str());
        std::exit(2);
      }
      return argv[++i];
    };
    if (a == "--cases") o.cases = std::atol(value().c_str());
    else if (a == "--seconds") o.seconds = std::atof(value().c_str());
    else if (a == "--seed") o.seed = std::strtoul(value().c_str(), nullptr, 10);
    else if (a == "--time-limit") o.timeLimit = std::atof(value().c_str());
    else if (a == "--memory-mb") memoryLimit = static_cast<size_t>(std::atol(value().c_str())) << 20;
    else if (a == "--findings") o.findings = value();
    else if (a == "--batch") o.batch = std::max(1L, std::atol(value().c_str()));
    else if (a == "--reproduce") o.reproduce = true;
    else if (!a.empty() && a[0] == '-') return Usage();
    else o.corpus.push_back(a);
  }
  const orvane::fuzz::Target* target = orvane::fuzz::FindTarget(o.target);
  if (!target) return Usage();

  std::vector<fs::path> files;
  for (const std::string& c : o.corpus) {
    if (fs::is_directory(c)) {
      for (const auto& e : fs::recursive_directory_iterator(c))
        if (e.is_regular_file()) files.push_back(e.path());
    } else if (fs::is_regular_file(c)) {
      files.push_back(c);
    } else {
      std::fprintf(stderr, "orvane_fuzz: no such corpus file or folder: %s\n", c.c_str());
      return 2;
    }
  }
  std::sort(files.begin(), files.end());
  if (files.empty()) {
    std::fprintf(stderr, "orvane_fuzz: an empty corpus\n");
    return 2;
  }
  std::vector<std::string> corpus;
  for (const fs::path& f : files) corpus.push_back(Slurp(f));

  if (o.reproduce) {
    // In this process, one file after another: for a debugger and for the sanitizers' reports.
    InstallAllocationCheck();
    int faults = 0;
    for (size_t i = 0; i < corpus.size(); ++i) {
      const Outcome out = target->run(corpus[i]);
      std::printf("%s: %s%s\n", files[i].c_str(),
                  out.accepted ? "accepted" : ("refused with error " + std::to_string(out.error)).c_str(),
                  out.fault.empty() ? "" : ("; FAULT: " + out.fault).c_str());
      faults += !out.fault.empty();
    }
    return faults ? 1 : 0;
  }

  void* memory = ::mmap(nullptr, sizeof(Shared), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (memory == MAP_FAILED) return 2;
  shared = static_cast<Shared*>(memory);

  // The run's scratch folder, made before the first child and removed when the run ends.
  orvane::fuzz::ScratchPath("");
  Tally tally;
  const double start = Now();
  const long seeds = static_cast<long>(corpus.size());
  RunCases(o, *target, corpus, 0, seeds, tally, 0);
  const double deadline = o.seconds > 0 ? start + o.seconds : 0;
  const long last = o.cases > 0 ? seeds + o.cases : (o.seconds > 0 ? std::numeric_limits<long>::max() : seeds);
  RunCases(o, *target, corpus, seeds, last, tally, deadline);
  std::printf("%s: %ld cases (%ld seeds, seed %lu) in %.0f s: %ld accepted, %ld refused; crashes %ld, hangs %ld, "
              "allocations over %zu MB %ld, failed round trips %ld\n",
              o.target.c_str(), tally.cases, seeds, o.seed, Now() - start, tally.accepted, tally.refused, tally.crashes,
              tally.hangs, memoryLimit >> 20, tally.memory, tally.faults);
  return tally.crashes + tally.hangs + tally.memory + tally.faults > 0 ? 1 : 0;
}
