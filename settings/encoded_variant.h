#pragma once

#include <string_view>

namespace orvane {

// Whether QSettings could find a value encoded by QDataStream ("@Variant(...)") in the text of
// an INI file. QSettings decodes such a value as it parses the file, before any value can be
// looked at, and a crafted one makes it allocate whatever size the encoding names: gigabytes
// from a few bytes. Orvane writes texts only, so a file that holds one was not written by it.
//
// QSettings undoes escapes (\x40, \100, unknown escapes dropped), quotes and line continuations
// before it looks for "@Variant(" at the start of a value or of a list element. The search
// follows those rules, and where it is unsure it errs towards finding one: it takes any '=' or
// ',' as the start of a value and any white space after it as skipped.
bool HoldsEncodedVariant(std::string_view iniText);

}  // namespace orvane
