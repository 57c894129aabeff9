#pragma once

// The engine's texts are bytes in the system's 8-bit encoding; the window's own fixed texts, the
// fonts' names and the help document are UTF-8; the widgets show QStrings. Texts cross between
// them here and nowhere else of the Qt window.

#include <QByteArray>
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

inline QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline QByteArray ToUtf8(const QString& text) {
    return text.toUtf8();
}

}  // namespace orvane
