#include "base/textfile.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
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
  std::string bytes;
  char buf[65536];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) bytes.append(buf, n);
  bool failed = std::ferror(f) != 0;
  std::fclose(f);
  if (failed) throw RuntimeError::AtPath(ErrDeviceIO, path);
  return bytes;
}

TextFileReader::TextFileReader(const std::string& path) { Split(Cp1252ToUtf8(ReadFileBytes(path))); }

TextFileReader TextFileReader::FromText(const std::string& text) {
  TextFileReader r;
  r.Split(text);
  return r;
}

TextFileReader TextFileReader::FromLines(std::vector<std::string> lines) {
  TextFileReader r;
  r.lines_ = std::move(lines);
  return r;
}

void TextFileReader::Split(const std::string& text) {
  lines_.clear();
  size_t start = 0;
  while (start < text.size()) {
    size_t nl = text.find('\n', start);
    if (nl == std::string::npos) {
      lines_.push_back(text.substr(start));
      unterminated_ = true;
      break;
    }
    size_t end = nl;
    if (end > start && text[end - 1] == '\r') --end;
    lines_.push_back(text.substr(start, end - start));
    start = nl + 1;
  }
}

std::string TextFileReader::ReadLine() {
  if (AtEnd()) throw RuntimeError(ErrInputPastEnd);
  return lines_[next_++];
}

const std::string& TextFileReader::PeekLine() const {
  if (AtEnd()) throw RuntimeError(ErrInputPastEnd);
  return lines_[next_];
}

void TextFileReader::PutBackLine(const std::string& text) {
  if (next_ == 0) throw RuntimeError(ErrInputPastEnd);
  lines_[--next_] = text;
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
