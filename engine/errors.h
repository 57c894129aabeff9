#pragma once

#include <stdexcept>
#include <string>

namespace orvane {

// Base of every error that ends a command early. The front-end shows what() with a full stop
// added ("Orvane: " + message + "." on a terminal, an error box in the window) and goes on.
class EngineError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The float reader refused a word that the integer reader had accepted.
class ConversionError : public EngineError {
public:
    explicit ConversionError(const std::string& word);
};

// A floating-point fault of the conversion arithmetic.
class FloatError : public EngineError {
public:
    enum class Kind { DivisionByZero, InvalidOperation, Overflow };
    explicit FloatError(Kind kind);
    Kind kind() const { return kind_; }

private:
    Kind kind_;
};

// A transcript file that could not be written; the message names the file.
class SaveError : public EngineError {
public:
    using EngineError::EngineError;
};

}  // namespace orvane
