#include "settings/qt_settings_store.h"

#include <QByteArray>
#include <QDir>
#include <QSettings>
#include <QVariant>
#include <memory>

#include "settings/ini_file_writer.h"
#include "settings/settings_error.h"

namespace orvane {
namespace {

QString ToQString(std::string_view text) {
    return QString::fromLocal8Bit(text.data(), static_cast<qsizetype>(text.size()));
}

std::string ToStdString(const QString& text) {
    QByteArray bytes = text.toLocal8Bit();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

QString Key(std::string_view section, std::string_view name) {
    return ToQString(section) + QLatin1Char('/') + ToQString(name);
}

// The folder that SetUserFolder gave, if any.
QString& UserFolder() {
    static QString folder;
    return folder;
}

#if defined(Q_OS_WIN) || defined(Q_OS_DARWIN)

std::unique_ptr<QSettings> OpenNativeStore() {
    auto settings = std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, "Bremwald", "Orvane");
    // Only the user's own settings count: no organisation-wide or system-wide ones.
    settings->setFallbacksEnabled(false);
    return settings;
}

#else

// The user's configuration folder: $XDG_CONFIG_HOME, which the XDG rules ignore unless it is an
// absolute path (a relative one would put the settings in whatever folder the program started
// in), else ~/.config.
QString ConfigFolder() {
    const QString configured = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (QDir::isAbsolutePath(configured)) return QDir::cleanPath(configured);
    return QDir::homePath() + QStringLiteral("/.config");
}

// Where QSettings keeps the user's settings of Bremwald/Orvane on Linux. The file is not
// opened through QSettings(organisation, application), which would read it, and the files of
// the organisation and of the system, before anything could be checked.
QString SettingsFile() {
    QString folder = UserFolder();
    if (folder.isEmpty()) folder = ConfigFolder();
    return folder + QStringLiteral("/Bremwald/Orvane.conf");
}

#endif

}  // namespace

// A malformed file is not refused: what can be read is used, the rest takes its defaults,
// and the next save writes the file afresh.
QtSettingsStore::QtSettingsStore() {
#if defined(Q_OS_WIN) || defined(Q_OS_DARWIN)
    native_ = OpenNativeStore();
    location_ = native_->fileName();
    if (native_->status() == QSettings::AccessError)
        throw SettingsError("The settings cannot be read from " + ToStdString(location_));
#else
    location_ = SettingsFile();
    values_ = IniFileWriter(location_).Read();
#endif
}

QtSettingsStore::~QtSettingsStore() = default;

void QtSettingsStore::SetUserFolder(const QString& folder) {
    UserFolder() = folder;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder);
}

// The registry compares names without regard to case; the INI file by their bytes.
std::optional<QVariant> QtSettingsStore::Value(const QString& key) const {
    if (native_) return native_->contains(key) ? std::optional<QVariant>(native_->value(key)) : std::nullopt;
    auto found = values_.constFind(key);
    return found == values_.cend() ? std::nullopt : std::optional<QVariant>(found.value());
}

std::optional<std::string> QtSettingsStore::ReadText(std::string_view section, std::string_view name) {
    std::optional<QVariant> value = Value(Key(section, name));
    if (!value) return std::nullopt;
    // QSettings turns some hand-written texts into other types ("a, b" into a list,
    // "@ByteArray(...)" into bytes); like a registry value of another type than a string, such a
    // value cannot be read as text.
    if (value->typeId() != QMetaType::QString) throw SettingsError("Invalid data type for '" + std::string(name) + "'");
    return ToStdString(value->toString());
}

void QtSettingsStore::WriteText(std::string_view section, std::string_view name, std::string_view text) {
    changes_.push_back({Key(section, name), ToQString(text)});
}

void QtSettingsStore::EraseSection(std::string_view section) {
    changes_.push_back({ToQString(section), {}});
}

void QtSettingsStore::Close() {
    if (changes_.empty()) return;
#if defined(Q_OS_WIN) || defined(Q_OS_DARWIN)
    SaveThroughQSettings();
#else
    SaveToFile();
#endif
    changes_.clear();
}

void QtSettingsStore::Apply(const Change& change, QVariantMap& values) {
    if (change.value) {
        values.insert(change.key, *change.value);
        return;
    }
    values.remove(change.key);
    const QString group = change.key + QLatin1Char('/');
    for (auto i = values.begin(); i != values.end();) i = i.key().startsWith(group) ? values.erase(i) : std::next(i);
}

void QtSettingsStore::SaveToFile() {
    IniFileWriter(location()).Update([this](QVariantMap& values) {
        for (const Change& change : changes_) Apply(change, values);
    });
}

// The registry (or the preferences of macOS) takes each value as it is set.
void QtSettingsStore::SaveThroughQSettings() {
    for (const Change& change : changes_) {
        if (change.value)
            native_->setValue(change.key, *change.value);
        else
            native_->remove(change.key);
    }
    native_->sync();
    if (native_->status() != QSettings::NoError)
        throw SettingsError("The settings cannot be saved to " + ToStdString(location_));
}

}  // namespace orvane
