// Binding of a kernel library by file name at its first call.
#pragma once

#include <string>
#include <utility>

namespace platform {

// lib<name>.so from the suite's lib/ folder (or a folder set by SetLibraryFolder), opened on the
// first Symbol() call. A missing library or export throws frame::RuntimeError(48 / 453).
class Library {
 public:
  explicit Library(std::string name) : name_(std::move(name)) {}
  ~Library();
  Library(const Library&) = delete;
  Library& operator=(const Library&) = delete;

  void* Symbol(const char* exportName);
  template <typename Fn>
  Fn* Function(const char* exportName) {
    return reinterpret_cast<Fn*>(Symbol(exportName));
  }
  const std::string& Name() const { return name_; }

 private:
  std::string name_;
  void* handle_ = nullptr;
};

// Folder that holds the kernel libraries (default: <suite folder>/lib).
void SetLibraryFolder(const std::string& folder);
std::string LibraryFolder();

}  // namespace platform
