// Registry of the files a program holds open between statements, so that the error reporter can
// close them all after the errors that leave files in doubt.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace frame {

class OpenFileRegistry {
 public:
  using Token = std::uint64_t;

  // Records an open file; close is called by CloseAll (it must not throw).
  Token Register(std::string path, std::function<void()> close);
  // Forgets a file closed by its owner. Unknown tokens are ignored.
  void Unregister(Token token);
  // Closes every registered file, newest first, and forgets them all.
  void CloseAll();
  bool IsRegistered(Token token) const;
  std::size_t Count() const { return entries_.size(); }
  std::vector<std::string> Paths() const;

 private:
  struct Entry {
    Token token;
    std::string path;
    std::function<void()> close;
  };
  std::vector<Entry> entries_;
};

// An open file registered for its lifetime with the program's registry (App().OpenFiles).
// After the reporter has closed all files, IsOpen() is false and the owner must not use the file.
class OpenFile {
 public:
  explicit OpenFile(std::string path, std::function<void()> onClose = {});
  ~OpenFile();
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;

  bool IsOpen() const;
  // Closes the file (calls onClose once) and unregisters it.
  void Close();
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
  std::function<void()> onClose_;
  OpenFileRegistry::Token token_ = 0;
  bool closed_ = false;
};

}  // namespace frame
