// The search for values that QSettings decodes from binary, judged by QSettings itself: every
// file in which QSettings finds one must be found, and the texts that Orvane writes must not.

#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <iterator>
#include <random>
#include <string>
#include <string_view>

#include "settings/encoded_variant.h"

using orvane::HoldsEncodedVariant;

namespace {

// What follows every opening parenthesis the values are made of: the binary form of the
// integer 5, so that whatever QSettings decodes is an int and nothing else makes one.
constexpr const char* Five = "\\0\\0\\0\\x2\\0\\0\\0\\x5)";

// What may come before a value's first character or between two of its characters: what
// QSettings skips or undoes, and what ends the value or starts another.
constexpr const char* Noise[] = {"\"",         "\\q",      "\\@", "\\\n", "\\\r\n", " ", "\t", "\\t", "\\x",
                                 "\\\xc3\xa9", "\xc3\xa9", ",",   ", ",   "=",      "@", "x",  ";"};

// `c` as QSettings reads it: plain, or escaped in hexadecimal or octal, also with digits beyond
// the 16 bits that QSettings keeps.
std::string Spelled(char c, std::mt19937& random) {
    char buffer[16];
    const unsigned code = static_cast<unsigned char>(c);
    switch (std::uniform_int_distribution<int>(0, 4)(random)) {
        case 0:
            return std::string(1, c);
        case 1:
            std::snprintf(buffer, sizeof buffer, "\\x%x", code);
            break;
        case 2:
            std::snprintf(buffer, sizeof buffer, "\\x1%04x", code);
            break;
        case 3:
            std::snprintf(buffer, sizeof buffer, "\\%o", code);
            break;
        default:
            std::snprintf(buffer, sizeof buffer, "\\%o", 0x10000 + code);
            break;
    }
    return buffer;
}

// "@Variant(" spelled at random, with noise before and between its characters now and then,
// a character now and then left out, and Five after it.
std::string RandomValue(std::mt19937& random) {
    std::bernoulli_distribution noise(0.12), leftOut(0.04);
    std::uniform_int_distribution<std::size_t> pick(0, std::size(Noise) - 1);
    std::string value;
    for (char c : std::string_view("@Variant(")) {
        if (noise(random)) value += Noise[pick(random)];
        if (!leftOut(random)) value += Spelled(c, random);
    }
    return value + Five;
}

// Whether QSettings read an int anywhere in the file: a value it decoded from binary.
bool QSettingsDecodesOne(const QString& path) {
    QSettings file(path, QSettings::IniFormat);
    for (const QString& key : file.allKeys()) {
        const QVariant value = file.value(key);
        if (value.typeId() == QMetaType::Int) return true;
        if (value.typeId() == QMetaType::QVariantList)
            for (const QVariant& element : value.toList())
                if (element.typeId() == QMetaType::Int) return true;
    }
    return false;
}

}  // namespace

class EncodedVariantTest : public QObject {
    Q_OBJECT

private slots:
    void findsWhatQSettingsDecodes_data();
    void findsWhatQSettingsDecodes();
    void findsEveryOneInRandomFiles();
    void passesTheTextsQSettingsWrites_data();
    void passesTheTextsQSettingsWrites();
};

void EncodedVariantTest::findsWhatQSettingsDecodes_data() {
    QTest::addColumn<QByteArray>("value");
    QTest::newRow("plain") << QByteArray("@Variant(");
    QTest::newRow("at sign in hexadecimal") << QByteArray("\\x40Variant(");
    QTest::newRow("hexadecimal beyond 16 bits") << QByteArray("\\x10040Variant(");
    QTest::newRow("octal beyond 16 bits") << QByteArray("\\200100Variant(");
    QTest::newRow("unknown escapes dropped") << QByteArray("\\q@Var\\@iant(");
    QTest::newRow("quoted in parts") << QByteArray("\"@Var\"iant(");
    QTest::newRow("line continued") << QByteArray("@Var\\\r\niant(");
    QTest::newRow("spaces before") << QByteArray("   @Variant(");
    QTest::newRow("list element") << QByteArray("a, @Variant(");
}

void EncodedVariantTest::findsWhatQSettingsDecodes() {
    QFETCH(QByteArray, value);
    const QByteArray text = "[S]\nk=" + value + Five + "\n";
    QTemporaryDir folder;
    const QString path = folder.filePath("case.ini");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(text) == text.size());
    file.close();
    QVERIFY2(QSettingsDecodesOne(path), "the case no longer shows what QSettings decodes");
    QVERIFY(HoldsEncodedVariant(text.toStdString()));
}

void EncodedVariantTest::findsEveryOneInRandomFiles() {
    QTemporaryDir folder;
    std::mt19937 random(20261218);
    int decoded = 0;
    for (int i = 0; i < 4000; ++i) {
        const std::string text = "[S]\nk=" + RandomValue(random) + "\nm=" + RandomValue(random) + "\n";
        // A name of its own for each: QSettings answers from memory for a file it has read.
        const QString path = folder.filePath(QStringLiteral("%1.ini").arg(i));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(text.data(), qint64(text.size())) == qint64(text.size()));
        file.close();
        if (!QSettingsDecodesOne(path)) continue;
        ++decoded;
        QVERIFY2(HoldsEncodedVariant(text), text.c_str());
    }
    // The pieces must make the case often enough for the comparison to mean something.
    QVERIFY2(decoded >= 100, qPrintable(QStringLiteral("QSettings decoded only %1 files").arg(decoded)));
}

void EncodedVariantTest::passesTheTextsQSettingsWrites_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("at sign first") << "@Variant(x)";
    QTest::newRow("byte array") << "@ByteArray(12)";
    QTest::newRow("escaped tab first") << "\t@Variant(x)";
    QTest::newRow("within a word") << "x@Variant(y)";
    QTest::newRow("font") << "DejaVu Sans Mono";
    QTest::newRow("unit") << "\xc2\xb5m";
}

void EncodedVariantTest::passesTheTextsQSettingsWrites() {
    QFETCH(QString, text);
    QTemporaryDir folder;
    const QString path = folder.filePath("written.ini");
    {
        QSettings file(path, QSettings::IniFormat);
        file.setValue("STATE/UNIT1", text);
        file.sync();
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray written = file.readAll();
    QVERIFY2(!HoldsEncodedVariant(written.toStdString()), written.constData());
}

QTEST_GUILESS_MAIN(EncodedVariantTest)
#include "encoded_variant_test.moc"
