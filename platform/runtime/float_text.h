#pragma once
// Float text in the runtime's general format, in both directions. Entry lines
// carry timestamps in this form, so writing and reading use the same decimal
// separator: the international setting, taken from the user's locale.
#include <string_view>

#include "platform/runtime/short_string.h"

// The decimal separator of the international settings: LC_NUMERIC of the
// user's locale (LC_ALL, LC_NUMERIC, LANG), "." when that names no locale or a
// separator of more than one byte.
char DecimalSeparator();
void SetDecimalSeparator(char separator);

// Rounded to 15 significant digits, trailing fraction zeros dropped, no
// separator without a fraction; plain notation for magnitudes from 0.0001 up
// to but excluding 10^15, exponent form ("1.5E-5", "1E15") otherwise.
ShortString FloatToStr(double value);

// Accepts blanks around, a sign, digits with the decimal separator and an
// exponent ("E", optional sign, digits). Only the first 63 characters are
// examined. Anything else raises EConvertError
// "'<text>' is not a valid floating point value".
double StrToFloat(std::string_view text);
