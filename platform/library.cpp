#include "platform/library.h"

#include <dlfcn.h>
#include <sys/stat.h>

#include "base/runtime_error.h"
#include "platform/system.h"

namespace platform {
namespace {

std::string g_libraryFolder;

bool IsFolder(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace

Library::~Library() {
  if (handle_) dlclose(handle_);
}

void* Library::Symbol(const char* exportName) {
  const std::string file = LibraryFolder() + "/lib" + name_ + ".so";
  if (!handle_) {
    handle_ = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle_) {
      const char* why = dlerror();
      throw frame::RuntimeError(48, "Error in loading DLL " + file + (why ? std::string(": ") + why : std::string()));
    }
  }
  dlerror();
  void* symbol = dlsym(handle_, exportName);
  if (!symbol) throw frame::RuntimeError(453, std::string("Can't find DLL entry point ") + exportName + " in " + file);
  return symbol;
}

void SetLibraryFolder(const std::string& folder) { g_libraryFolder = folder; }

// <suite folder>/lib; a program that sits in the suite folder itself (the launcher) finds lib/ beside it.
std::string LibraryFolder() {
  if (!g_libraryFolder.empty()) return g_libraryFolder;
  const std::string program = ProgramFolder();
  const std::string suiteLib = SuiteFolderOf(program) + "/lib";
  if (!IsFolder(suiteLib) && IsFolder(program + "/lib")) return program + "/lib";
  return suiteLib;
}

}  // namespace platform
