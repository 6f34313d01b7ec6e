// One item reader, the rules of each file family as options: the same lines read with each rule set
// as the family's own reader read them before they shared one (surface data files: the defaults;
// groundwater sections: strict numbers; plot files; soil body lines: quoted items with their blanks).
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "base/items.h"
#include "base/runtime_error.h"

namespace frame {
namespace {

ItemRules Surface() { return {}; }

ItemRules Groundwater() {
  ItemRules r;
  r.numbers = ItemRules::Numbers::Strict;
  return r;
}

ItemRules Plot() {
  ItemRules r;
  r.textSkipsBlankLines = true;
  r.textDropsTrailingBlanks = true;
  r.numbers = ItemRules::Numbers::StrictEmptyZero;
  r.tabEndsNumber = true;
  r.trailingCommaEndsLine = false;
  return r;
}

ItemRules SoilBody() {
  ItemRules r;
  r.quoting = {true, false, true};
  r.textDropsLeadingBlanks = false;
  return r;
}

// Runs ops over lines: T a text item <..>, N a number item n;, L a line [..], P the rest put back
// and the file's lines {..}. An error ends the run as E<number>.
std::string RunOps(const ItemRules& rules, const std::vector<std::string>& lines, const std::string& ops) {
  TextFileReader file = TextFileReader::FromLines(lines);
  ItemReader items(file, rules);
  std::string log;
  try {
    for (char op : ops) {
      if (op == 'T') log += "<" + items.ReadText() + ">";
      if (op == 'L') log += "[" + items.ReadLine() + "]";
      if (op == 'N') {
        char text[40];
        std::snprintf(text, sizeof text, "%g;", items.ReadNumber());
        log += text;
      }
      if (op == 'P') {
        items.PutBackRest();
        while (!file.AtEnd()) log += "{" + file.ReadLine() + "}";
      }
    }
  } catch (const RuntimeError& e) {
    log += "E" + std::to_string(e.number());
  }
  return log;
}

struct Case {
  const char* name;
  ItemRules (*rules)();
  std::vector<std::string> lines;
  const char* ops;
  const char* expected;
};

TEST(ItemReader, EachFamilyReadsItsLinesAsBefore) {
  const Case cases[] = {
      // Items across commas, blanks and lines; a number ends at a blank.
      {"surface", Surface, {"  a b , 1 2,x", "3"}, "TNNTN", "<a b >1;2;<x>3;"},
      {"groundwater", Groundwater, {"  a b , 1 2,x", "3"}, "TNNTN", "<a b >1;2;<x>3;"},
      {"plot", Plot, {"  a b , 1 2,x", "3"}, "TNNTN", "<a b>1;2;<x>3;"},
      // Numbers skip blank lines; a text item reads an empty line as an empty item, except in plots.
      {"surface", Surface, {"", "  ", "5", "", "t"}, "NTT", "5;<><t>"},
      {"plot", Plot, {"", "  ", "5", "", "t"}, "NT", "5;<t>"},
      // Empty and wrong number items: strict, strict with an empty item 0 (data files never read a
      // damaged number as 0 or as its leading digits).
      {"surface", Surface, {",5,abc,7x"}, "NNNN", "0;5;E13"},
      {"surface", Surface, {"7x"}, "N", "E13"},
      {"surface", Surface, {"-inf"}, "N", "E13"},
      {"surface", Surface, {"1.699148072000L15"}, "N", "E13"},
      {"groundwater", Groundwater, {",5"}, "N", "E13"},
      {"groundwater", Groundwater, {"7x"}, "N", "E13"},
      {"groundwater", Groundwater, {"1e999"}, "N", "E6"},
      {"plot", Plot, {",5,abc"}, "NNN", "0;5;E13"},
      {"plot", Plot, {"1e999"}, "N", "E6"},
      // Stored numbers of every length, digits eight at a time and one by one, end at a comma, a blank or the
      // line end; one that runs on into other characters, or ends in an exponent mark, is no number.
      {"groundwater", Groundwater, {"  .367879441171442, -12345678.87654321E-3,9007199254740993 1"}, "NNNN",
       "0.367879;-12345.7;9.0072e+15;1;"},
      {"groundwater", Groundwater, {"12345678901234567890123,.000000001234567890123456789"}, "NN",
       "1.23457e+22;1.23457e-09;"},
      {"groundwater", Groundwater, {"1.23456789012x,1"}, "N", "E13"},
      {"groundwater", Groundwater, {"123456789E,1"}, "N", "E13"},
      {"groundwater", Groundwater, {"12345678.5.5"}, "N", "E13"},
      {"plot", Plot, {"12345678.25\t,8"}, "NN", "1.23457e+07;0;"},
      // A tab ends a plot number (and is not passed over); elsewhere it is part of the item.
      {"plot", Plot, {"7\t,8"}, "NN", "7;0;"},
      {"surface", Surface, {"7\t,8"}, "N", "E13"},
      {"groundwater", Groundwater, {"7\t,8"}, "N", "E13"},
      // A comma that ends its line: the next line read is the following one, or the empty rest.
      {"surface", Surface, {"a,", "b"}, "TL", "<a>[b]"},
      {"plot", Plot, {"a,", "b"}, "TL", "<a>[]"},
      // The rest of a partly read line.
      {"surface", Surface, {"1 2 rest", "next"}, "NLL", "1;[2 rest][next]"},
      // Past the end.
      {"surface", Surface, {"a"}, "TT", "<a>E62"},
      {"surface", Surface, {"", " "}, "N", "E62"},
      {"plot", Plot, {"a", " "}, "TT", "<a>E62"},
      // Quoting off: a quote is text.
      {"surface", Surface, {"\"a,b\",c"}, "TTT", "<\"a><b\"><c>"},
      // Soil body items: quoted, doubled quotes, blanks kept, the rest put back as a line.
      {"soil", SoilBody, {"\"a,b\", \"c\",\"d\"\"e\"x,f,g", "h"}, "TTTTP", "<a,b>< \"c\"><d\"ex><f>{g}{h}"},
      {"soil", SoilBody, {"a,", "b"}, "TTP", "<a><b>"},
      {"soil", SoilBody, {"a"}, "TT", "<a>E62"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.expected, RunOps(c.rules(), c.lines, c.ops)) << c.name << " " << c.ops;
}

TEST(ItemReader, PositionsReturnAndCountWhatIsLeft) {
  TextFileReader file = TextFileReader::FromLines({"1,2,3", "4", "56"});
  ItemReader items(file);
  EXPECT_EQ(1, items.ReadNumber());
  const ItemReader::Mark mark = items.Position();
  EXPECT_EQ(4u + 2 + 3, items.RemainingCharacters());  // "2,3" "4" "56", each with its line end
  EXPECT_EQ(4u, items.RemainingCharacters(3));          // counting stops once enough are found
  EXPECT_EQ(2u, items.LinesLeft());
  EXPECT_EQ(2, items.ReadNumber());
  EXPECT_EQ(3, items.ReadNumber());
  EXPECT_TRUE(items.AtLineStart());
  EXPECT_EQ(4, items.ReadNumber());
  items.Seek(mark);
  EXPECT_EQ("2,3", items.ReadLine());
  EXPECT_EQ("4", items.ReadLine());
  EXPECT_FALSE(items.AtEnd());
  EXPECT_EQ("56", items.ReadText());
  EXPECT_TRUE(items.AtEnd());
  EXPECT_EQ(0u, items.RemainingCharacters());
}

struct QuoteCase {
  const char* line;
  const char* body;         // the soil body rule: a quote opens only as the first character
  const char* monteCarlo;   // blanks dropped first, the rest after the closing quote dropped
};

TEST(Quoting, BothCodesReadTheirFieldsAsBefore) {
  const Quoting body{true, false, true}, monteCarlo{true, true, false};
  const QuoteCase cases[] = {
      {"\"a,b\",c", "a,b", "a,b"},
      {"  \"a\",c", "  \"a\"", "a"},
      {"\"a\"x,y", "ax", "a"},
      {"\"a\"\"b\"", "a\"b", "a\"b"},
      {"\"open", "open", "open"},
      {"  plain, rest", "  plain", "plain"},
      {"", "", ""},
  };
  for (const QuoteCase& c : cases) {
    size_t i = 0, j = 0;
    EXPECT_EQ(c.body, NextField(c.line, i, body)) << c.line;
    EXPECT_EQ(c.monteCarlo, NextField(c.line, j, monteCarlo)) << c.line;
    const std::string line = c.line;
    EXPECT_TRUE(i == line.size() || line[i] == ',') << c.line;
  }
  size_t i = 0;
  EXPECT_EQ("\"a", NextField("\"a,b\"", i, Quoting{}));
}

TEST(Quoting, WrittenFieldsReadBackWhole) {
  const Quoting body{true, false, true}, monteCarlo{true, true, false};
  EXPECT_EQ("\"a,b\"", FieldText("a,b", body));
  EXPECT_EQ("\"\"\"q\"", FieldText("\"q", monteCarlo));
  EXPECT_EQ("  \"q", FieldText("  \"q", body));  // read back as it stands
  EXPECT_EQ("\"  \"\"q\"", FieldText("  \"q", monteCarlo));
  EXPECT_EQ("a,b", FieldText("a,b", Quoting{}));
  for (const std::string text : {"plain", "a,b", "\"q\"", "x\"y", "  \"q", "", ",", "\"\"", "a\"\",b"}) {
    size_t i = 0, j = 0;
    EXPECT_EQ(text, NextField(FieldText(text, body), i, body)) << text;
    EXPECT_EQ(text, NextField(FieldText(text, monteCarlo), j, monteCarlo)) << text;
  }
  const std::vector<std::string> fields{"a", "b,c", "\"d\"", "", " e"};
  EXPECT_EQ("a,\"b,c\",\"\"\"d\"\"\",, e", JoinFields(fields, body));
  EXPECT_EQ(fields, SplitFields(JoinFields(fields, body), body));
}

}  // namespace
}  // namespace frame
