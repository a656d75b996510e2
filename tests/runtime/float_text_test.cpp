/*
 * Tests text conversion of doubles. FloatToStr writes general format with 15 significant digits,
 * switching to exponent form below 1E-4 and from 1E15 up. StrToFloat reads plain or exponent forms
 * with blanks around them, rejects anything else with EConvertError, and examines at most the
 * first 63 characters. Both directions use the process-wide decimal separator, so each test pins
 * it with a SeparatorGuard, which puts the earlier one back when the test ends.
 */
#include "platform/runtime/float_text.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/runtime/exceptions.h"

namespace {

// Restores the process-wide separator after a test changes it.
class SeparatorGuard {
 public:
  // The current separator is read into saved_ before the new one is set, so the destructor
  // restores whatever was in force before this guard, even when guards nest.
  explicit SeparatorGuard(char separator) : saved_(DecimalSeparator()) { SetDecimalSeparator(separator); }
  ~SeparatorGuard() { SetDecimalSeparator(saved_); }

 private:
  char saved_;
};

}  // namespace

// Rounding to 15 significant digits happens before the form is chosen. 123456789012345678 becomes
// 1.23456789012346E17, and 0.1 + 0.2, held as 0.30000000000000004, prints as 0.3.
TEST(FloatText, GeneralFormatWith15SignificantDigits) {
  SeparatorGuard dot('.');
  struct Case {
    double value;
    const char* text;
  } cases[] = {
      {729037.4696527778, "729037.469652778"},
      {729037.0, "729037"},
      {0.0, "0"},
      {-2.5, "-2.5"},
      {0.1, "0.1"},
      {0.0001, "0.0001"},
      {0.00001, "1E-5"},
      {0.000015, "1.5E-5"},
      {999999999999999.0, "999999999999999"},
      {1e15, "1E15"},
      {1.25e20, "1.25E20"},
      {123456789012345678.0, "1.23456789012346E17"},
      {0.1 + 0.2, "0.3"},
      {9.9999999999999999e14, "1E15"},  // rounding to 15 digits crosses into exponent form
      {1.0 / 3.0, "0.333333333333333"},
  };
  // The expected text is streamed on failure so the failing row can be told apart.
  for (const auto& c : cases) EXPECT_EQ(FloatToStr(c.value), c.text) << c.text;
}

// Leading and trailing spaces are accepted. Either side of the separator may be empty, as in "+.5"
// and "5.", and the exponent's sign is optional.
TEST(FloatText, ReadsPlainAndExponentFormsWithBlanksAround) {
  SeparatorGuard dot('.');
  struct Case {
    const char* text;
    double value;
  } cases[] = {
      {"729037.469652778", 729037.469652778}, {"  729037  ", 729037.0}, {"-2.5", -2.5},
      {"+.5", 0.5},  {"5.", 5.0},  {"1E15", 1e15}, {"1.5e-5", 1.5e-5}, {"2E+3", 2000.0},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(StrToFloat(c.text), c.value) << c.text;
}

TEST(FloatText, RejectsOtherTextWithTheRuntimeMessage) {
  SeparatorGuard dot('.');
  // A tab is not a blank here. A lone sign or separator has no digits, and an exponent marker
  // needs digits after its optional sign. A second separator, a comma while '.' is in force, and a
  // hex prefix are all refused.
  const char* bad[] = {"", " ", ".", "-", "1,5", "1.5.2", "E5", "1E", "1E+", "12a", "0x10", "\t1"};
  for (const char* text : bad) {
    try {
      StrToFloat(text);
      ADD_FAILURE() << "accepted '" << text << "'";
    } catch (const EConvertError& e) {
      // The message quotes the input exactly as given, so the empty input yields "'' is not a
      // valid floating point value".
      EXPECT_EQ(e.Message(), std::string("'") + text + "' is not a valid floating point value");
    }
  }
}

TEST(FloatText, OnlyTheFirst63CharactersAreExamined) {
  SeparatorGuard dot('.');
  // "1.5" plus 60 spaces is exactly 63 characters, so the appended "garbage" lies past the
  // examined part and the text still reads as 1.5.
  std::string text = "1.5" + std::string(60, ' ');  // 63 characters
  EXPECT_EQ(StrToFloat(text + "garbage"), 1.5);
  // 62 spaces plus "12" puts the '2' at position 64. Only the '1' is examined, and the result is
  // 1, not 12.
  EXPECT_EQ(StrToFloat(std::string(62, ' ') + "12"), 1.0);
}

TEST(FloatText, WritingAndReadingShareTheInternationalSeparator) {
  SeparatorGuard comma(',');
  // With ',' in force, the same 15-digit value prints with a comma, and exponent form keeps it
  // too, as in "1,5E-7".
  EXPECT_EQ(FloatToStr(729037.4696527778), "729037,469652778");
  EXPECT_EQ(FloatToStr(1.5e-7), "1,5E-7");
  EXPECT_DOUBLE_EQ(StrToFloat("729037,469652778"), 729037.469652778);
  // While ',' is the separator, '.' is just another character, so this text is refused.
  EXPECT_THROW(StrToFloat("729037.469652778"), EConvertError);
}

TEST(FloatText, RoundTripKeepsFifteenDigits) {
  SeparatorGuard dot('.');
  for (double v : {728919.4125694444, 1e-3, 12345.678901234567, -0.000123, 3e200}) {
    double back = StrToFloat(FloatToStr(v).view());
    // The tolerance is relative, 1e-14 of the magnitude, which is within what 15 significant
    // digits keep. For 3e200 it allows a difference of 3e186.
    EXPECT_NEAR(back, v, std::fabs(v) * 1e-14) << v;
  }
}
