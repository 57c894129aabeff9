#pragma once

#include <string_view>

#include "engine/conversion.h"

namespace orvane {

// Decides whether a typed word is a value and reads it. A value is an integer, or two
// integers joined by a full stop ("10", "-3", "2.5", "007.25"); each integer must be accepted
// by the integer reader (32-bit decimal, or "$", "x", "X", "0x", "0X" hexadecimal). The word is
// then read by the float reader with a 64-bit significand and rounded to a 32-bit float, so a
// value is rounded twice on purpose. The full stop is the decimal separator in every locale.
//
// Returns false for a word that is no value ("abc", "1e5", ".5", "1.2.3"). Throws
// ConversionError for a word that the integer reader accepts and the float reader refuses
// ("$10", "0x1F", "2.-5"); `value` is written only when the result is true.
bool IsNumber(std::string_view word, float& value);
// The same, keeping also the exact value of the word, which refers to `word`'s characters.
bool IsNumber(std::string_view word, Number& value);

// The integer reader: optional leading spaces, then a signed decimal within the 32-bit range,
// or an unsigned hexadecimal with one of the prefixes above that fits in 32 bits.
bool IsInteger(std::string_view text);

}  // namespace orvane
