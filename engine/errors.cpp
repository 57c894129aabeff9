/*
 * Builds the message texts that the error constructors pass to EngineError, either by putting the
 * refused word into a format or by choosing a fixed text for the kind of fault.
 */
#include "engine/errors.h"

#include "engine/messages.h"

namespace orvane {
namespace {

std::string NotAFloat(const std::string& word) {
    std::string_view format = text::NotAFloatFormat;
    std::size_t slot = format.find("%s");
    // Skips the two characters of "%s", keeping the text on both sides.
    return std::string(format.substr(0, slot)) + word + std::string(format.substr(slot + 2));
}

std::string FloatMessage(FloatError::Kind kind) {
    switch (kind) {
        case FloatError::Kind::DivisionByZero:
            return std::string(text::DivisionByZero);
        case FloatError::Kind::InvalidOperation:
            return std::string(text::InvalidOperation);
        case FloatError::Kind::Overflow:
            return std::string(text::Overflow);
    }
    // Reached only by a value outside the three kinds.
    return std::string(text::InvalidOperation);
}

}  // namespace

ConversionError::ConversionError(const std::string& word) : EngineError(NotAFloat(word)) {}

FloatError::FloatError(Kind kind) : EngineError(FloatMessage(kind)), kind_(kind) {}

}  // namespace orvane
