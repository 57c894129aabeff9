#pragma once

// The engine's texts are bytes in the system's 8-bit encoding; the widgets show QStrings.
// Texts cross between the two here and nowhere else.

#include <QString>
#include <string>
#include <string_view>

namespace orvane {

inline QString FromBytes(std::string_view bytes) {
    return QString::fromLocal8Bit(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

inline std::string ToBytes(const QString& text) {
    return text.toLocal8Bit().toStdString();
}

// What the error box shows for an error: its message with a full stop added.
inline QString ErrorBoxText(const char* message) {
    return FromBytes(message) + QLatin1Char('.');
}

}  // namespace orvane
