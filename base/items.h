// The comma-separated items of the suite's data and plot files, read over a TextFileReader: whole
// lines, text items and number items. Items end at a comma or a line end; a number item also ends
// at a blank. Quoting ("a, b" with doubled inner quotes) is an option, off by default: a reader that
// does not unquote keeps a leading quote as text. Blanks are spaces only.
#pragma once

#include <cstddef>
#include <limits>
#include <string>
#include <vector>

#include "base/textfile.h"

namespace frame {

// How a quoted item reads and writes. Off: quotes are plain text.
struct Quoting {
  bool on = false;
  // Blanks before the item are dropped before the test for a quote (else a quote opens an item
  // only as its first character); the writer quotes a text whose first non-blank is a quote.
  bool blanksBeforeQuote = false;
  // What follows the closing quote up to the comma joins the item (else it is dropped).
  bool keepAfterQuote = true;
};

// The rules of a reader. The defaults are those of the surface data files.
struct ItemRules {
  Quoting quoting;
  // A text item drops its leading blanks (before the quote test, when quoting).
  bool textDropsLeadingBlanks = true;
  // A text item skips lines that are empty or blank before it (else such a line is one empty item).
  bool textSkipsBlankLines = false;
  // A text item drops its trailing blanks.
  bool textDropsTrailingBlanks = false;
  enum class Numbers {
    Lenient,          // Val: the number the item starts with, 0 for none (typed text, not data files)
    Strict,           // RuntimeError(13) unless the item is wholly a number (an empty one is not), 6 when not finite
    StrictEmptyZero,  // as Strict, but an empty item is 0
  };
  Numbers numbers = Numbers::StrictEmptyZero;
  // A tab ends a number item as a blank does (it is not skipped as one).
  bool tabEndsNumber = false;
  // A comma that ends its line ends the line too: the next whole line read is the following one
  // (else ReadLine gives the empty rest of the line after that comma).
  bool trailingCommaEndsLine = true;
};

class ItemReader {
 public:
  explicit ItemReader(TextFileReader& file, ItemRules rules = {}) : file_(file), rules_(rules) {}

  // The rest of the current line, else the next whole line; RuntimeError(62) past the end.
  std::string ReadLine();
  // A text item, ending at a comma or the line end; RuntimeError(62) past the end.
  std::string ReadText();
  // A number item; lines empty or blank before it are skipped. RuntimeError(62) past the end;
  // under the strict rules 13 for an item that is not a number and 6 for one not finite.
  double ReadNumber();

  // Position before the next item, and back to it.
  struct Mark {
    size_t line;
    size_t column;
    bool inLine;
  };
  Mark Position() const { return {file_.Position(), column_, inLine_}; }
  void Seek(const Mark& mark);
  // True when no line is begun and the file has none left.
  bool AtEnd() const { return !inLine_ && file_.AtEnd(); }
  // True when the last item ended its line (no line is begun).
  bool AtLineStart() const { return !inLine_; }
  // Whole lines not yet begun that hold more than blanks, counted up to enough: a count read from the
  // file is checked against them.
  size_t LinesLeft(size_t enough = std::numeric_limits<size_t>::max()) const { return file_.FilledLinesLeft(enough); }
  // Characters left from the current position, each line end counted as one; counting stops
  // once enough are found.
  size_t RemainingCharacters(size_t enough = std::numeric_limits<size_t>::max()) const;
  // Hands the rest of a begun line back to the file as a line of its own, for readers of whole
  // lines that follow; nothing when no line is begun.
  void PutBackRest();
  // The 1-based number of the line last read (0 before the first).
  size_t LineNumber() const { return file_.Position(); }

  // Labelled lines ("Velocity: 0.1"), read whole (see LabelledValue). The value of the next line,
  // which must carry label; RuntimeError(62) naming the line and the label otherwise.
  std::string ReadLabelled(const std::string& label);
  // The next line, which must be text (blanks and case aside; "" for an empty line).
  void ReadMarker(const std::string& text);

 private:
  void Load();
  void SkipBlankLines();
  void EndItem();
  TextFileReader& file_;
  ItemRules rules_;
  std::string line_;
  size_t column_ = 0;
  bool inLine_ = false;
};

// A labelled line is its label, a ":" and its value. Labels compare with blanks and case ignored,
// so "T 1:" is the label "T1". LabelledValue gives the value (trimmed) of a line with that label and
// refuses any other line, a label lost, unknown or out of its place, with RuntimeError(62) whose
// text names the line and the label expected: its values would otherwise land in other inputs.
bool HasLabel(const std::string& line, const std::string& label);
std::string LabelledValue(const std::string& line, size_t lineNumber, const std::string& label);
// The refusal text of a line that is not what the reader expects there ("line 29: \"Velocity:\"
// expected"; an empty what: an empty line); FileLineError is that refusal.
std::string LineExpected(size_t lineNumber, const std::string& what);
class RuntimeError;
RuntimeError FileLineError(size_t lineNumber, const std::string& what);
// A count of its label's line that must be a whole number from low to high: RuntimeError(62) naming
// the line, the label and the text otherwise (a count the program cannot hold is named, not an
// overflow of a computation).
long long LabelledCount(const std::string& line, size_t lineNumber, const std::string& label, long long low,
                        long long high);

// The item of line that starts at i, up to the next comma or the line end; i is left at that comma
// or the end. Never throws.
std::string NextField(const std::string& line, size_t& i, const Quoting& quoting);
// The text as an item that NextField reads back whole: quoted, its quotes doubled, when quoting is on
// and it holds a comma or opens with a quote.
std::string FieldText(const std::string& text, const Quoting& quoting);
// The items of one line, and one line of items (the soil record lines).
std::vector<std::string> SplitFields(const std::string& line, const Quoting& quoting);
std::string JoinFields(const std::vector<std::string>& fields, const Quoting& quoting);

}  // namespace frame
