// Line-oriented text files of the suite: CRLF on write, CRLF or LF on read, Windows-1252 on disk
// and UTF-8 in memory. Saves go to a temporary file beside the target, renamed over it when whole.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace frame {

// A whole file read into lines; reading past the end throws RuntimeError(62). The text is held once
// and its lines as offsets into it, so a file of blank lines costs four bytes a line.
class TextFileReader {
 public:
  // Throws RuntimeError(53) when the file does not exist, 75 when it cannot be read, 7 when it is
  // beyond 4 GB.
  explicit TextFileReader(const std::string& path);
  // Reads from a text already in memory (UTF-8), for tests and parsers.
  static TextFileReader FromText(std::string text);
  // Reads lines already split (a file read whole elsewhere).
  static TextFileReader FromLines(const std::vector<std::string>& lines);

  bool AtEnd() const { return next_ >= ends_.size(); }
  // The next line without its line end; throws RuntimeError(62) at the end.
  std::string ReadLine();
  // The same into line, whose room is used again.
  void ReadLine(std::string& line);
  // The next line without consuming it; throws RuntimeError(62) at the end.
  std::string PeekLine() const;
  size_t Position() const { return next_; }
  // Makes text the next line in place of the line last read (what a field reader left unread of it).
  void PutBackLine(const std::string& text);
  void Seek(size_t line) { next_ = line; }
  size_t LineCount() const { return ends_.size(); }
  // Line i (below LineCount()) without its line end.
  std::string Line(size_t i) const;
  // Characters of line i without its line end.
  size_t LineLength(size_t i) const;
  // True when line i holds only blanks and tabs.
  bool LineBlank(size_t i) const;
  // Lines from the current one to the end that hold more than blanks and tabs, counted up to enough.
  size_t FilledLinesLeft(size_t enough) const;
  std::vector<std::string> Lines() const;
  // True when the file's last line had no line end.
  bool LastLineUnterminated() const { return unterminated_; }

 private:
  TextFileReader() = default;
  void Split(std::string text);
  size_t Begin(size_t i) const { return i == 0 ? 0 : ends_[i - 1] + 1; }
  std::string text_;
  // Per line, the offset of its line end in text_ (its LF, or the text's end for an unterminated
  // last line); a CR before the LF belongs to the line end.
  std::vector<uint32_t> ends_;
  // Lines put back in place of what the text holds.
  std::map<size_t, std::string> replaced_;
  size_t next_ = 0;
  bool unterminated_ = false;
};

// How a replaced file reaches the disk: a kept file (a saved model, the preferences) is flushed to
// it before it is renamed over the old one; a transient one, written again whenever it is asked for
// (a plot file for the graphing program), takes the place of the old one, removed once the new one
// is whole, without waiting for the disk.
enum class FileSync { Kept, Transient };

// Collects the text of a file and writes it whole on Commit().
class TextFileWriter {
 public:
  explicit TextFileWriter(std::string path) : path_(std::move(path)) {}
  // Appends text with a CRLF line end.
  void WriteLine(std::string_view line = {});
  // Appends text without a line end.
  void Write(std::string_view text);
  // Appends a large finished block of text without copying it (the rows of a table).
  void WriteBlock(std::string block);
  // The text so far.
  const std::string& Text() const;
  // Writes to a temporary file in the target's folder and renames it over the target.
  // Throws RuntimeError(76) when the folder does not exist, 75 when it cannot write, 61 when the
  // disk is full. The target is untouched on failure.
  void Commit(FileSync sync = FileSync::Kept) const;

 private:
  std::string path_;
  std::vector<std::string> blocks_;  // the text before text_, in order
  std::string text_;
  mutable std::string joined_;
};

// Writes bytes to path through a temporary file and a rename (same errors as TextFileWriter).
void WriteFileAtomically(const std::string& path, const std::string& bytes, FileSync sync = FileSync::Kept);
// The same with the bytes given in pieces, written one after the other.
void WriteFileAtomically(const std::string& path, const std::vector<std::string_view>& pieces,
                         FileSync sync = FileSync::Kept);
// Reads a whole file as bytes; throws RuntimeError(53) when absent, 75 when unreadable.
std::string ReadFileBytes(const std::string& path);

}  // namespace frame
