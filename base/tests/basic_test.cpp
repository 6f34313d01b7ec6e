#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <limits>

#include "base/basic.h"
#include "base/runtime_error.h"
#include "base/textfile.h"
#include "base/testing/comma_locale.h"

using namespace frame;

TEST(Basic, ValReadsTheLeadingNumber) {
  struct Case {
    const char* text;
    double value;
  } cases[] = {
      {"2 5", 25},        {"1D2", 100},     {"abc", 0},        {"", 0},           {" 12.5 m", 12.5},
      {"-3.25E-2", -0.0325}, {"1e", 1},     {"1.2.3", 1.2},    {".5", 0.5},       {"+7", 7},
      {"&H1F", 31},       {"&O17", 15},     {"&HFFFF", -1},    {"1\t0\n0", 100},  {"-", 0},
      {"3 E 2", 300},     {"1,5", 1},       {"Inf", 0},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(Val(c.text), c.value) << c.text;
}

TEST(Basic, ConversionsIgnoreTheNumericLocale) {
  frame::testing::CommaLocale comma;
  if (!comma.Active()) GTEST_SKIP() << "no decimal-comma locale could be made on this machine";
  EXPECT_DOUBLE_EQ(Val("0.5"), 0.5);
  EXPECT_EQ(Str(0.25), " .25");
  EXPECT_EQ(Str(1.5e-7), " 1.5E-07");
  EXPECT_EQ(Format(3.14159, "#.####"), "3.1416");
  EXPECT_EQ(Format(12345.6, "#.####e+###"), "1.2346e+4");
}

TEST(Basic, ValOverflowsAndUnderflows) {
  // A hexadecimal or octal literal past the 64-bit range overflows as a decimal one does, however
  // many digits it has.
  for (const char* text : {"1E400", "-1.5E400", "1e999", " 2D309", "1.8e308", "&H9999999999999999",
                           "&H8000000000000000", "&HFFFFFFFFFFFFFFFFF", "&O1000000000000000000000",
                           "&O7777777777777777777777", "&H00000000000000000010000000000000000"}) {
    try {
      Val(text);
      ADD_FAILURE() << text << " gave a value";
    } catch (const frame::RuntimeError& e) {
      EXPECT_EQ(frame::ErrOverflow, e.number()) << text;
    }
  }
  EXPECT_EQ(Val("1E-400"), 0);
  EXPECT_EQ(Val("-1E-999"), 0);
  EXPECT_DOUBLE_EQ(Val("1.7e308"), 1.7e308);
  EXPECT_DOUBLE_EQ(Val("&H7FFFFFFFFFFFFFFF"), 9223372036854775807.0);
  EXPECT_DOUBLE_EQ(Val("&H1FFFFFFFF"), 8589934591.0);
  EXPECT_DOUBLE_EQ(Val("&O77777777777777777"), 2251799813685247.0);
  // Every digit is read, leading zeros too.
  EXPECT_DOUBLE_EQ(Val("&O777777777777777777777"), 9223372036854775807.0);
  EXPECT_DOUBLE_EQ(Val("&H000000000000000001"), 1.0);
  EXPECT_DOUBLE_EQ(Val("&O0000000000000000000000017"), 15.0);
  EXPECT_DOUBLE_EQ(Val("&H00000000000000000000007FFFFFFFFFFFFFFF"), 9223372036854775807.0);
}

TEST(Basic, CheckedSingleKeepsTheSingleRange) {
  const float largest = std::numeric_limits<float>::max();
  EXPECT_EQ(CheckedSingle(0.1), 0.1f);
  EXPECT_EQ(CheckedSingle(-2.5e38), -2.5e38f);
  EXPECT_EQ(CheckedSingle(3.4028235e38), largest);  // the largest Single as its shortest text
  EXPECT_EQ(CheckedSingle(-3.4028235e38), -largest);
  EXPECT_EQ(CheckedSingle(1e-50), 0.0f);
  for (double beyond : {3.4028236e38, -3.5e38, 1e300, std::numeric_limits<double>::infinity(),
                        std::numeric_limits<double>::quiet_NaN()}) {
    try {
      CheckedSingle(beyond);
      ADD_FAILURE() << beyond;
    } catch (const frame::RuntimeError& e) {
      EXPECT_EQ(frame::ErrOverflow, e.number()) << beyond;
    }
  }
}

TEST(Basic, IsNumeric) {
  for (const char* yes : {"1", " -2.5 ", "1E5", "1e-5", "+.5", "3.", "1D2"}) EXPECT_TRUE(IsNumeric(yes)) << yes;
  for (const char* no : {"", " ", "Inf", "1E", "1.2.3", "abc", "1a", "-", "Monte Carlo |2:1"})
    EXPECT_FALSE(IsNumeric(no)) << no;
}

TEST(Basic, StrAndPrintForms) {
  struct Case {
    double value;
    const char* str;
  } cases[] = {
      {0.25, " .25"},        {-0.25, "-.25"},   {0, " 0"},          {3, " 3"},
      {-3, "-3"},            {0.0001, " .0001"}, {0.00001, " 1E-05"}, {1e15, " 1E+15"},
      {123456789012345.0, " 123456789012345"},   {1.0 / 3, " .333333333333333"},
      {2.5e-300, " 2.5E-300"}, {1234.5, " 1234.5"}, {0.1, " .1"},
  };
  for (const auto& c : cases) EXPECT_EQ(Str(c.value), c.str) << c.value;
  EXPECT_EQ(PrintForm(0.25), " .25 ");
  EXPECT_EQ(PrintForm(-2), "-2 ");
}

TEST(Basic, FormatPatterns) {
  struct Case {
    double value;
    const char* pattern;
    const char* text;
  } cases[] = {
      {1234.5678, "####.###", "1234.568"}, {123.4567, "###.###", "123.457"},
      {12.34567, "##.####", "12.3457"},    {3.14159, "#.####", "3.1416"},
      {0.123456, "0.#####", "0.12346"},    {0.0123456, "0.0####", "0.01235"},
      {0.00123456, "0.00####", "0.001235"}, {12345.6, "#.####e+###", "1.2346e+4"},
      {1234.0001, "####.###", "1234."},    {100000, "#.####e+###", "1.e+5"},
      {0.5, "0.#####", "0.5"},             {9999.9996, "####.###", "10000."},
      {0.0000002, "#.####e+###", "2.e-7"}, {123456, "#.####e+###", "1.2346e+5"},
      {42, "General Number", "42"},        {0, "General Number", "0"},
      {-0.5, "0.#####", "-0.5"},           {0.125, "0.00", "0.13"},
      {2.5, "0", "3"},                     {1234567, "###,###", "1,234,567"},
      {0.000123, "0.0000###E+##", "1.2300E-4"}, {98765.4321, "0.0000##E+##", "9.876543E+4"},
      {-12345.6, "#.####e+###", "-1.2346e+4"}, {99999.99, "#.##e+###", "1.e+5"},
  };
  for (const auto& c : cases) EXPECT_EQ(Format(c.value, c.pattern), c.text) << c.value << " " << c.pattern;
}

TEST(Basic, Rounding) {
  EXPECT_EQ(RoundHalfEven(2.5), 2);
  EXPECT_EQ(RoundHalfEven(3.5), 4);
  EXPECT_EQ(RoundHalfEven(-2.5), -2);
  EXPECT_EQ(RoundHalfAway(2.5), 3);
  EXPECT_EQ(RoundHalfAway(-2.5), -3);
  // Beyond the 64-bit range a value saturates, for the caller's range check to refuse it.
  const long long largest = std::numeric_limits<long long>::max(), smallest = std::numeric_limits<long long>::min();
  for (double value : {1e308, 3.5e38, 9223372036854775808.0, std::numeric_limits<double>::infinity()}) {
    EXPECT_EQ(RoundHalfEven(value), largest) << value;
    EXPECT_EQ(RoundHalfAway(value), largest) << value;
  }
  for (double value : {-1e308, -9223372036854777856.0, std::numeric_limits<double>::quiet_NaN()}) {
    EXPECT_EQ(RoundHalfEven(value), smallest) << value;
    EXPECT_EQ(RoundHalfAway(value), smallest) << value;
  }
  EXPECT_EQ(RoundHalfEven(-9223372036854775808.0), smallest);
  EXPECT_DOUBLE_EQ(RoundToDigits(12.5, 0), 12);
  EXPECT_DOUBLE_EQ(RoundToDigits(1.2345, 2), 1.23);
}

TEST(Basic, TextFunctions) {
  EXPECT_EQ(Trim("  a b  "), "a b");
  EXPECT_EQ(LTrim("  a "), "a ");
  EXPECT_EQ(RTrim("  a "), "  a");
  EXPECT_EQ(Mid("Hello", 2, 3), "ell");
  EXPECT_EQ(Mid("Hello", 4), "lo");
  EXPECT_EQ(Mid("Hello", 9), "");
  EXPECT_EQ(Mid("m\xC2\xB3x", 2, 1), "\xC2\xB3");  // characters, not bytes
  EXPECT_THROW(Mid("Hello", 0), RuntimeError);
  EXPECT_EQ(Left("Hello", 2), "He");
  EXPECT_EQ(Right("Hello", 2), "lo");
  EXPECT_EQ(InStr("a:b:c", ":"), 2);
  EXPECT_EQ(InStr(3, "a:b:c", ":"), 4);
  EXPECT_EQ(InStr("abc", "x"), 0);
  EXPECT_EQ(InStrRev("a:b:c", ":"), 4);
  EXPECT_EQ(UCase("aBc"), "ABC");
  EXPECT_EQ(LCase("aBc"), "abc");
}

TEST(Basic, Cp1252RoundTrip) {
  std::string bytes = "mg/m\xB3 \x80 \xB5g";
  std::string utf8 = Cp1252ToUtf8(bytes);
  EXPECT_EQ(utf8, "mg/m\xC2\xB3 \xE2\x82\xAC \xC2\xB5g");
  EXPECT_EQ(Utf8ToCp1252(utf8), bytes);
  // A byte beyond ASCII at every place of a longer text, around the blocks of eight and 32 bytes ASCII is
  // copied and found in.
  for (size_t at = 0; at < 80; ++at) {
    std::string text(80, 'a'), expected(80, 'a');
    text[at] = '\x80';
    expected.replace(at, 1, "\xE2\x82\xAC");
    EXPECT_EQ(Cp1252ToUtf8(text), expected) << at;
    EXPECT_EQ(Cp1252ToUtf8(std::string(text)), expected) << at;  // a text taken over
    EXPECT_FALSE(IsAscii(text)) << at;
    EXPECT_EQ(Utf8ToCp1252(expected), text) << at;
  }
  EXPECT_EQ(Cp1252ToUtf8(std::string(20, 'a')), std::string(20, 'a'));
}

TEST(TextFile, ReadsCrlfAndLfAndWritesCrlfAtomically) {
  namespace fs = std::filesystem;
  fs::path dir = fs::temp_directory_path() / ("orvane-textfile-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  std::string path = (dir / "a.txt").string();

  TextFileWriter w(path);
  w.WriteLine("Version 9.1");
  w.WriteLine("Unit: mg/m\xC2\xB3");
  w.Write("last");
  w.Commit();
  EXPECT_EQ(ReadFileBytes(path), "Version 9.1\r\nUnit: mg/m\xB3\r\nlast");

  // Blocks of rows between lines, in ASCII (written as they are) and with a character beyond it
  // (the whole text converted): the file and Text() keep the order.
  WriteFileAtomically((dir / "blocks.txt").string(), "old");
  fs::permissions(dir / "blocks.txt", fs::perms::owner_read | fs::perms::owner_write);
  for (const std::string unit : {"mg/l", "mg/m\xC2\xB3"}) {
    TextFileWriter blocks((dir / "blocks.txt").string());
    blocks.WriteLine("Head");
    blocks.WriteBlock("1, 2\r\n");
    blocks.WriteBlock("3, 4\r\n");
    blocks.WriteLine("Unit: " + unit);
    blocks.WriteBlock("5, 6");
    const std::string text = "Head\r\n1, 2\r\n3, 4\r\nUnit: " + unit + "\r\n5, 6";
    EXPECT_EQ(blocks.Text(), text);
    blocks.Commit(FileSync::Transient);
    EXPECT_EQ(ReadFileBytes((dir / "blocks.txt").string()), Utf8ToCp1252(text));
    // Each replaces the file before it, keeping its permissions.
    EXPECT_EQ(fs::status(dir / "blocks.txt").permissions(), fs::perms::owner_read | fs::perms::owner_write) << unit;
  }
  fs::remove(dir / "blocks.txt");

  TextFileReader r(path);
  EXPECT_EQ(r.ReadLine(), "Version 9.1");
  EXPECT_EQ(r.ReadLine(), "Unit: mg/m\xC2\xB3");
  EXPECT_EQ(r.ReadLine(), "last");
  EXPECT_TRUE(r.LastLineUnterminated());
  try {
    r.ReadLine();
    FAIL();
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.number(), ErrInputPastEnd);
  }
  auto lf = TextFileReader::FromText("a\nb\n");
  EXPECT_EQ(lf.LineCount(), 2u);
  // The unread rest of a line comes back as the next line.
  EXPECT_EQ(lf.ReadLine(), "a");
  lf.PutBackLine("rest of a");
  EXPECT_EQ(lf.ReadLine(), "rest of a");
  EXPECT_EQ(lf.ReadLine(), "b");

  // A failed save leaves the old file alone and no temporary behind.
  try {
    TextFileWriter((dir / "missing" / "b.txt").string()).Commit();
    FAIL();
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.number(), ErrPathNotFound);
  }
  int files = 0;
  for (auto& entry : fs::directory_iterator(dir)) (void)entry, ++files;
  EXPECT_EQ(files, 1);
  try {
    TextFileReader((dir / "none.txt").string());
    FAIL();
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.number(), ErrFileNotFound);
  }
  fs::remove_all(dir);
}
