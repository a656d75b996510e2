/*
 * Converts doubles to text and back using one decimal separator for both directions.
 * DecimalSeparator reads it from the user's locale on first use and caches it, and
 * SetDecimalSeparator replaces the cached value. FloatToStr lets snprintf do the rounding and then
 * lays out the digits itself. StrToFloat checks the text by hand and rebuilds it with '.', so that
 * from_chars, which ignores the locale, does the conversion.
 */
#include "platform/runtime/float_text.h"

#include <langinfo.h>
#include <locale.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "platform/runtime/exceptions.h"

namespace {

char SeparatorFromLocale() {
  // An empty locale name takes LC_NUMERIC from the environment; if that fails, the separator stays
  // '.'.
  locale_t user = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(nullptr));
  if (user == static_cast<locale_t>(nullptr)) return '.';
  const char* radix = nl_langinfo_l(RADIXCHAR, user);
  // Only a separator of one ASCII byte is kept, since the setting is a single char. The byte is
  // copied before freelocale releases the string that nl_langinfo_l returned.
  char separator = (radix && radix[0] && !radix[1] && static_cast<unsigned char>(radix[0]) < 0x80) ? radix[0] : '.';
  freelocale(user);
  return separator;
}

std::optional<char>& SeparatorSetting() {
  static std::optional<char> setting;
  return setting;
}

constexpr int kSignificantDigits = 15;
constexpr size_t kExaminedFloatChars = 63;

}  // namespace

char DecimalSeparator() {
  // The locale is looked up once. Later calls, and any call after SetDecimalSeparator, use the
  // stored value.
  if (!SeparatorSetting()) SeparatorSetting() = SeparatorFromLocale();
  return *SeparatorSetting();
}

void SetDecimalSeparator(char separator) { SeparatorSetting() = separator; }

ShortString FloatToStr(double value) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
  if (value == 0) return "0";
  // "%.14e" rounds to 15 significant digits: d.dddddddddddddde[+-]x
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.*e", kSignificantDigits - 1, std::fabs(value));
  // Takes the first digit and the 14 after the point. For example, 1234.5 prints as
  // "1.23450000000000e+03", which gives digits "123450000000000" and exponent 3.
  std::string digits = std::string(1, buf[0]) + std::string(buf + 2, kSignificantDigits - 1);
  int exponent = std::atoi(std::strchr(buf, 'e') + 1);
  // Trailing zeros are dropped, so digits becomes "12345". Zero returned earlier, so at least one
  // nonzero digit remains.
  digits.erase(digits.find_last_not_of('0') + 1);

  const char sep = DecimalSeparator();
  std::string text = value < 0 ? "-" : "";
  // The exponent is taken after rounding, so 999999999999999.9 rounds to exponent 15 and takes the
  // E form.
  if (exponent >= -4 && exponent < 15) {
    // For 0.00012 the exponent is -4, so three zeros follow "0" and the separator, then "12".
    if (exponent < 0) {
      text += '0';
      text += sep;
      text.append(static_cast<size_t>(-exponent - 1), '0');
      text += digits;
    } else {
      size_t whole = static_cast<size_t>(exponent) + 1;
      // 100 has digits "1" and whole 3, so two zeros are appended. 1234.5 has whole 4 and splits
      // into "1234" and "5".
      if (digits.size() <= whole) {
        text += digits;
        text.append(whole - digits.size(), '0');
      } else {
        text += digits.substr(0, whole);
        text += sep;
        text += digits.substr(whole);
      }
    }
  } else {
    // In E form, 1.5e-5 becomes "1.5E-5" and 1e15 becomes "1E15"; the exponent has no plus sign or
    // padding.
    text += digits[0];
    if (digits.size() > 1) {
      text += sep;
      text += digits.substr(1);
    }
    text += 'E';
    text += std::to_string(exponent);
  }
  return ShortString(text);
}

double StrToFloat(std::string_view text) {
  // Declared to return double so that each failing check can read as a return; it always throws.
  auto invalid = [&]() -> double {
    throw EConvertError("'" + std::string(text) + "' is not a valid floating point value");
  };
  // Characters past the 63rd are cut off before any check, so they can never cause an error.
  std::string_view s = text.substr(0, kExaminedFloatChars);
  size_t i = 0;
  auto skip_blanks = [&] { while (i < s.size() && s[i] == ' ') ++i; };
  auto take_digits = [&](std::string& out) {
    size_t start = i;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') out += s[i++];
    return i - start;
  };

  // Rebuild the number in the locale-free form that from_chars reads.
  std::string plain;
  skip_blanks();
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
    // A plus sign is dropped rather than copied into the rebuilt text.
    if (s[i] == '-') plain += '-';
    ++i;
  }
  size_t mantissa_digits = take_digits(plain);
  // The locale's separator becomes '.', so " -1,5E3 " with separator ',' is rebuilt as "-1.5e3".
  if (i < s.size() && s[i] == DecimalSeparator()) {
    ++i;
    plain += '.';
    mantissa_digits += take_digits(plain);
  }
  // At least one digit is needed before or after the separator; a lone sign or separator fails.
  if (mantissa_digits == 0) return invalid();
  if (i < s.size() && (s[i] == 'E' || s[i] == 'e')) {
    ++i;
    plain += 'e';
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) plain += s[i++];
    // An exponent mark must be followed by at least one digit.
    if (take_digits(plain) == 0) return invalid();
  }
  skip_blanks();
  // Anything other than trailing blanks left over fails.
  if (i != s.size()) return invalid();

  double value = 0;
  auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
  // A value outside double's range comes back as an error from from_chars and also raises
  // EConvertError.
  if (error != std::errc() || end != plain.data() + plain.size()) return invalid();
  return value;
}
