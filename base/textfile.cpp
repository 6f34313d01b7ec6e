#include "base/textfile.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/basic.h"
#include "base/runtime_error.h"

namespace frame {
namespace {

int ErrorForErrno(int err) {
  switch (err) {
    case ENOENT:
    case ENOTDIR:
      return ErrPathNotFound;
    case ENOSPC:
    case EDQUOT:
      return ErrDiskFull;
    case EIO:
      return ErrDeviceIO;
    case ENAMETOOLONG:
      return ErrBadFileName;
    default:
      return ErrPathFileAccess;
  }
}

std::string FolderOf(const std::string& path) {
  size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

}  // namespace

std::string ReadFileBytes(const std::string& path) {
  struct stat st;
  if (path.empty() || ::stat(path.c_str(), &st) != 0) throw RuntimeError::AtPath(ErrFileNotFound, path);
  if (S_ISDIR(st.st_mode)) throw RuntimeError::AtPath(ErrPathFileAccess, path);
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) throw RuntimeError::AtPath(ErrPathFileAccess, path);
  // Read into its place at the size the file has; a file that grows meanwhile is read to its end.
  std::string bytes(static_cast<size_t>(st.st_size > 0 ? st.st_size : 0), '\0');
  size_t size = std::fread(bytes.data(), 1, bytes.size(), f);
  if (size == bytes.size()) {
    char buf[65536];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) {
      bytes.append(buf, n);
      size += n;
    }
  }
  bytes.resize(size);
  bool failed = std::ferror(f) != 0;
  std::fclose(f);
  if (failed) throw RuntimeError::AtPath(ErrDeviceIO, path);
  return bytes;
}

TextFileReader::TextFileReader(const std::string& path) {
  std::string text = Cp1252ToUtf8(ReadFileBytes(path));
  Split(std::move(text));
}

TextFileReader TextFileReader::FromText(std::string text) {
  TextFileReader r;
  r.Split(std::move(text));
  return r;
}

TextFileReader TextFileReader::FromLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + '\n';
  return FromText(std::move(text));
}

void TextFileReader::Split(std::string text) {
  if (text.size() >= UINT32_MAX) throw RuntimeError(7);
  text_ = std::move(text);
  ends_.clear();
  replaced_.clear();
  size_t lines = 1;
  for (const char* p = text_.data(); (p = static_cast<const char*>(std::memchr(p, '\n', text_.data() + text_.size() - p)));
       ++p)
    ++lines;
  ends_.reserve(lines);
  for (size_t nl = text_.find('\n'); nl != std::string::npos; nl = text_.find('\n', nl + 1))
    ends_.push_back(static_cast<uint32_t>(nl));
  const size_t tail = ends_.empty() ? 0 : ends_.back() + 1;
  unterminated_ = tail < text_.size();
  if (unterminated_) ends_.push_back(static_cast<uint32_t>(text_.size()));
  ends_.shrink_to_fit();
}

size_t TextFileReader::LineLength(size_t i) const {
  if (auto it = replaced_.find(i); it != replaced_.end()) return it->second.size();
  const size_t begin = Begin(i), end = ends_[i];
  return end - begin - (end > begin && end < text_.size() && text_[end - 1] == '\r' ? 1 : 0);
}

std::string TextFileReader::Line(size_t i) const {
  if (auto it = replaced_.find(i); it != replaced_.end()) return it->second;
  return text_.substr(Begin(i), LineLength(i));
}

bool TextFileReader::LineBlank(size_t i) const {
  if (auto it = replaced_.find(i); it != replaced_.end())
    return it->second.find_first_not_of(" \t") == std::string::npos;
  const size_t begin = Begin(i), end = begin + LineLength(i);
  for (size_t k = begin; k < end; ++k)
    if (text_[k] != ' ' && text_[k] != '\t') return false;
  return true;
}

size_t TextFileReader::FilledLinesLeft(size_t enough) const {
  size_t n = 0;
  for (size_t i = next_; i < ends_.size() && n < enough; ++i) n += !LineBlank(i);
  return n;
}

std::vector<std::string> TextFileReader::Lines() const {
  std::vector<std::string> lines;
  lines.reserve(ends_.size());
  for (size_t i = 0; i < ends_.size(); ++i) lines.push_back(Line(i));
  return lines;
}

std::string TextFileReader::ReadLine() {
  if (AtEnd()) throw RuntimeError(ErrInputPastEnd);
  return Line(next_++);
}

void TextFileReader::ReadLine(std::string& line) {
  if (AtEnd()) throw RuntimeError(ErrInputPastEnd);
  const size_t i = next_++;
  if (auto it = replaced_.find(i); it != replaced_.end()) {
    line = it->second;
    return;
  }
  line.assign(text_, Begin(i), LineLength(i));
}

std::string TextFileReader::PeekLine() const {
  if (AtEnd()) throw RuntimeError(ErrInputPastEnd);
  return Line(next_);
}

void TextFileReader::PutBackLine(const std::string& text) {
  if (next_ == 0) throw RuntimeError(ErrInputPastEnd);
  replaced_[--next_] = text;
}

void TextFileWriter::WriteLine(std::string_view line) {
  text_ += line;
  text_ += "\r\n";
}

void TextFileWriter::Write(std::string_view text) { text_ += text; }

void TextFileWriter::WriteBlock(std::string block) {
  if (!text_.empty()) blocks_.push_back(std::move(text_));
  text_.clear();
  blocks_.push_back(std::move(block));
}

const std::string& TextFileWriter::Text() const {
  if (blocks_.empty()) return text_;
  joined_.clear();
  for (const std::string& block : blocks_) joined_ += block;
  joined_ += text_;
  return joined_;
}

void TextFileWriter::Commit(FileSync sync) const {
  std::vector<std::string_view> pieces(blocks_.begin(), blocks_.end());
  pieces.push_back(text_);
  // Text in the ASCII range is the same bytes in Windows-1252.
  bool ascii = true;
  for (std::string_view piece : pieces) ascii = ascii && IsAscii(piece);
  if (ascii)
    WriteFileAtomically(path_, pieces, sync);
  else
    WriteFileAtomically(path_, Utf8ToCp1252(Text()), sync);
}

void WriteFileAtomically(const std::string& path, const std::string& bytes, FileSync sync) {
  WriteFileAtomically(path, std::vector<std::string_view>{bytes}, sync);
}

void WriteFileAtomically(const std::string& path, const std::vector<std::string_view>& pieces, FileSync sync) {
  if (path.empty()) throw RuntimeError(ErrBadFileName);
  std::string folder = FolderOf(path);
  struct stat st;
  if (::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) throw RuntimeError::AtPath(ErrPathNotFound, path);
  if (::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) throw RuntimeError::AtPath(ErrPathFileAccess, path);

  std::string tmpl = path + ".tmp-XXXXXX";
  int fd = ::mkstemp(tmpl.data());
  if (fd < 0) throw RuntimeError::AtPath(ErrorForErrno(errno), path);
  for (std::string_view bytes : pieces) {
    size_t done = 0;
    while (done < bytes.size()) {
      ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
      if (n < 0) {
        if (errno == EINTR) continue;
        int err = errno;
        ::close(fd);
        ::unlink(tmpl.c_str());
        throw RuntimeError::AtPath(ErrorForErrno(err), path);
      }
      done += static_cast<size_t>(n);
    }
  }
  if ((sync == FileSync::Kept && ::fsync(fd) != 0) || ::close(fd) != 0) {
    int err = errno;
    ::unlink(tmpl.c_str());
    throw RuntimeError::AtPath(ErrorForErrno(err), path);
  }
  // Keep the permissions of the file being replaced; new files get the usual 0666 & ~umask.
  mode_t mode;
  if (::stat(path.c_str(), &st) == 0) {
    mode = st.st_mode & 07777;
  } else {
    mode_t mask = ::umask(0);
    ::umask(mask);
    mode = 0666 & ~mask;
  }
  ::chmod(tmpl.c_str(), mode);
  // Renamed over an old file, the new one is flushed to the disk first by some file systems: a
  // transient file takes the place of the old one removed.
  if (sync == FileSync::Transient) ::unlink(path.c_str());
  if (::rename(tmpl.c_str(), path.c_str()) != 0) {
    int err = errno;
    ::unlink(tmpl.c_str());
    throw RuntimeError::AtPath(ErrorForErrno(err), path);
  }
}

}  // namespace frame
