#include "frame/openfiles.h"

#include <algorithm>

#include "frame/state.h"

namespace frame {

OpenFileRegistry::Token OpenFileRegistry::Register(std::string path, std::function<void()> close) {
  // Tokens are unique for the whole run, also across registries.
  static Token next = 1;
  const Token token = next++;
  entries_.push_back({token, std::move(path), std::move(close)});
  return token;
}

void OpenFileRegistry::Unregister(Token token) {
  entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                [token](const Entry& e) { return e.token == token; }),
                 entries_.end());
}

void OpenFileRegistry::CloseAll() {
  // Take the list first: a close callback may unregister or register files.
  std::vector<Entry> closing;
  closing.swap(entries_);
  for (auto it = closing.rbegin(); it != closing.rend(); ++it) {
    if (it->close) it->close();
  }
}

bool OpenFileRegistry::IsRegistered(Token token) const {
  return std::any_of(entries_.begin(), entries_.end(), [token](const Entry& e) { return e.token == token; });
}

std::vector<std::string> OpenFileRegistry::Paths() const {
  std::vector<std::string> paths;
  for (const auto& e : entries_) paths.push_back(e.path);
  return paths;
}

OpenFile::OpenFile(std::string path, std::function<void()> onClose)
    : path_(std::move(path)), onClose_(std::move(onClose)) {
  token_ = App().OpenFiles.Register(path_, [this] {
    closed_ = true;
    if (onClose_) onClose_();
  });
}

OpenFile::~OpenFile() { Close(); }

bool OpenFile::IsOpen() const { return !closed_ && App().OpenFiles.IsRegistered(token_); }

void OpenFile::Close() {
  if (closed_) return;
  closed_ = true;
  App().OpenFiles.Unregister(token_);
  if (onClose_) onClose_();
}

}  // namespace frame
