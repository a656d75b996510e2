/*
 * Tests IntToStr and StrToInt on 32-bit integers. Output is plain decimal with a sign only for
 * negatives. Input may carry leading blanks and zeros, one sign, or a '$' hex prefix in either
 * case, and must fit in int32. Anything else throws EConvertError quoting the input.
 */
#include "platform/runtime/int_text.h"

#include <gtest/gtest.h>

#include "platform/runtime/exceptions.h"

TEST(IntText, WritesDecimalWithoutLeadingZeros) {
  EXPECT_EQ(IntToStr(0), "0");
  EXPECT_EQ(IntToStr(161954), "161954");
  EXPECT_EQ(IntToStr(-1), "-1");
  // INT32_MIN has no positive counterpart in int32, so this case shows the most negative value is
  // written in full.
  EXPECT_EQ(IntToStr(INT32_MIN), "-2147483648");
}

TEST(IntText, ReadsTheAcceptedForms) {
  struct Case {
    const char* text;
    int32_t value;
  } cases[] = {
      {"000049664", 49664}, {"   42", 42},          {"+7", 7},
      {"-0", 0},            {"$FF", 255},           {"$ff", 255},
      {"-$10", -16},        {"2147483647", INT32_MAX}, {"-2147483648", INT32_MIN},
      {"$7FFFFFFF", INT32_MAX},
  };
  for (const auto& c : cases) EXPECT_EQ(StrToInt(c.text), c.value) << c.text;
}

TEST(IntText, RejectsEverythingElseWithTheRuntimeMessage) {
  // Trailing blanks, tabs, a doubled sign, "0x" and values one past either end of the range are
  // refused. "$80000000" is refused although it fits in 32 unsigned bits, so hex is held to the
  // signed range too.
  const char* bad[] = {"", " ", "-", "$", "12 ", "1a", "0x10", "2147483648", "-2147483649",
                       "$80000000", "$G", "1.5", "\t5", "++1"};
  for (const char* text : bad) {
    try {
      StrToInt(text);
      ADD_FAILURE() << "accepted '" << text << "'";
    } catch (const EConvertError& e) {
      EXPECT_EQ(e.Message(), std::string("'") + text + "' is not a valid integer value");
    }
  }
}
