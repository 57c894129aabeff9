// The key layer: platform key events to the virtual-key codes the editor acts on.

#include <QTest>

#include "console/key_mapping.h"
#include "editor/virtual_keys.h"

using orvane::KeySource;
using orvane::KeyStroke;

// Feeds hand-made key strokes to the mapping functions and compares the resulting codes, one group
// of rows for each key source. A _data slot fills a table, and the slot of the same name without
// the suffix runs once per row, fetching the columns by name. A stroke carries the Qt key, the
// keypad flag, the X11 key code and the Windows virtual key, and the source passed beside it
// decides which of these counts. Fields that do not matter for a source are left at 0 or false. No
// state is shared, so the rows can run in any order.
class KeyMappingTest : public QObject {
    Q_OBJECT

private slots:
    void platformChoosesTheSource_data();
    void platformChoosesTheSource();
    void x11KeyCodes_data();
    void x11KeyCodes();
    void qtKeys_data();
    void qtKeys();
    void windowsVirtualKeys_data();
    void windowsVirtualKeys();
};

// Only the xcb and windows names have a source of their own here; wayland and offscreen both
// expect the Qt key. The enum is cast to int so that the column has a type that QTest can store
// and print without further registration.
void KeyMappingTest::platformChoosesTheSource_data() {
    QTest::addColumn<QString>("platform");
    QTest::addColumn<int>("source");
    QTest::newRow("xcb") << "xcb" << int(KeySource::X11KeyCode);
    QTest::newRow("windows") << "windows" << int(KeySource::WindowsVirtualKey);
    QTest::newRow("wayland") << "wayland" << int(KeySource::QtKey);
    QTest::newRow("offscreen") << "offscreen" << int(KeySource::QtKey);
}

void KeyMappingTest::platformChoosesTheSource() {
    QFETCH(QString, platform);
    QFETCH(int, source);
    QCOMPARE(int(orvane::KeySourceForPlatform(platform.toStdString())), source);
}

// On X11 the physical key decides, whatever Qt key the layout and Shift made of it.
void KeyMappingTest::x11KeyCodes_data() {
    // The values in a row must follow the order and exact types of these columns, which is why the
    // key codes carry a u suffix: QTest checks the type of a value against its column at run time.
    QTest::addColumn<int>("qtKey");
    QTest::addColumn<bool>("keypad");
    QTest::addColumn<uint>("keyCode");
    QTest::addColumn<int>("expected");
    QTest::newRow("a") << int(Qt::Key_A) << false << 38u << int('A');
    // The key code outranks the Qt key: this layout reports Y, yet code 52 still has to give 'Z'.
    // Letters and digits expect their ASCII value, so the results are written as character
    // constants.
    QTest::newRow("z on a German layout") << int(Qt::Key_Y) << false << 52u << int('Z');
    QTest::newRow("shift+1 gives !") << int(Qt::Key_Exclam) << false << 10u << int('1');
    QTest::newRow("shift+0") << int(Qt::Key_ParenRight) << false << 19u << int('0');
    QTest::newRow("semicolon") << int(Qt::Key_Semicolon) << false << 47u << orvane::vk::Oem1;
    QTest::newRow("o-umlaut on the same key") << int(Qt::Key_Odiaeresis) << false << 47u << orvane::vk::Oem1;
    QTest::newRow("equal") << int(Qt::Key_Equal) << false << 21u << orvane::vk::OemPlus;
    QTest::newRow("comma") << int(Qt::Key_Comma) << false << 59u << orvane::vk::OemComma;
    QTest::newRow("minus") << int(Qt::Key_Minus) << false << 20u << orvane::vk::OemMinus;
    QTest::newRow("shift+period") << int(Qt::Key_Greater) << false << 60u << orvane::vk::OemPeriod;
    QTest::newRow("slash") << int(Qt::Key_Slash) << false << 61u << orvane::vk::Oem2;
    QTest::newRow("left shift") << int(Qt::Key_Shift) << false << 50u << orvane::vk::Shift;
    QTest::newRow("right shift") << int(Qt::Key_Shift) << false << 62u << orvane::vk::Shift;
    QTest::newRow("space") << int(Qt::Key_Space) << false << 65u << orvane::vk::Space;
    QTest::newRow("backspace") << int(Qt::Key_Backspace) << false << 22u << orvane::vk::Backspace;
    QTest::newRow("return") << int(Qt::Key_Return) << false << 36u << orvane::vk::Enter;
    QTest::newRow("keypad enter") << int(Qt::Key_Enter) << true << 104u << orvane::vk::Enter;
    QTest::newRow("up") << int(Qt::Key_Up) << false << 111u << orvane::vk::Up;
    QTest::newRow("down") << int(Qt::Key_Down) << false << 116u << orvane::vk::Down;
    QTest::newRow("left") << int(Qt::Key_Left) << false << 113u << orvane::vk::Left;
    QTest::newRow("caps lock") << int(Qt::Key_CapsLock) << false << 66u << orvane::vk::CapsLock;
    // Keypad keys need more than the key code, because Num Lock changes their meaning. Code 84
    // arriving with Key_5 gives Numpad0 + 5, while code 80 arriving with Key_Up in the next row
    // gives the arrow.
    QTest::newRow("keypad 5, num lock on") << int(Qt::Key_5) << true << 84u << orvane::vk::Numpad0 + 5;
    QTest::newRow("keypad 8, num lock off") << int(Qt::Key_Up) << true << 80u << orvane::vk::Up;
    QTest::newRow("keypad point") << int(Qt::Key_Period) << true << 91u << orvane::vk::Decimal;
    QTest::newRow("keypad divide") << int(Qt::Key_Slash) << true << 106u << orvane::vk::Divide;
    QTest::newRow("keypad multiply") << int(Qt::Key_Asterisk) << true << 63u << orvane::vk::Multiply;
    // The last two rows differ in why the code does not help. Code 200 is present but has no
    // mapping, and the expected answer is None; code 0 means that no code was delivered, and the
    // Qt key decides instead.
    QTest::newRow("unknown key code") << int(Qt::Key_unknown) << false << 200u << orvane::vk::None;
    QTest::newRow("no key code: Qt key") << int(Qt::Key_B) << false << 0u << int('B');
}

void KeyMappingTest::x11KeyCodes() {
    QFETCH(int, qtKey);
    QFETCH(bool, keypad);
    QFETCH(uint, keyCode);
    QFETCH(int, expected);
    // The last field, the Windows virtual key, stays 0 as this source does not depend on it.
    KeyStroke stroke{qtKey, keypad, keyCode, 0};
    QCOMPARE(orvane::VirtualKeyOf(stroke, KeySource::X11KeyCode), expected);
}

void KeyMappingTest::qtKeys_data() {
    QTest::addColumn<int>("qtKey");
    QTest::addColumn<bool>("keypad");
    QTest::addColumn<int>("expected");
    QTest::newRow("A") << int(Qt::Key_A) << false << int('A');
    QTest::newRow("7") << int(Qt::Key_7) << false << int('7');
    // Without a key code, a shifted symbol has to be traced back to its digit, which supposes one
    // fixed layout: '!' counts as 1 and '*' as 8, whatever keyboard is in use.
    QTest::newRow("exclam is shift+1") << int(Qt::Key_Exclam) << false << int('1');
    QTest::newRow("asterisk is shift+8") << int(Qt::Key_Asterisk) << false << int('8');
    QTest::newRow("colon") << int(Qt::Key_Colon) << false << orvane::vk::Oem1;
    QTest::newRow("plus") << int(Qt::Key_Plus) << false << orvane::vk::OemPlus;
    QTest::newRow("question") << int(Qt::Key_Question) << false << orvane::vk::Oem2;
    // The keypad flag separates keys that share a Qt key: Key_0 is Numpad0 here but would be the
    // digit '0' without the flag, and Key_Plus turns from OemPlus into Add.
    QTest::newRow("keypad 0") << int(Qt::Key_0) << true << orvane::vk::Numpad0;
    QTest::newRow("keypad 9") << int(Qt::Key_9) << true << orvane::vk::Numpad0 + 9;
    QTest::newRow("keypad plus") << int(Qt::Key_Plus) << true << orvane::vk::Add;
    QTest::newRow("keypad minus") << int(Qt::Key_Minus) << true << orvane::vk::Subtract;
    QTest::newRow("keypad comma") << int(Qt::Key_Comma) << true << orvane::vk::Decimal;
    QTest::newRow("keypad home") << int(Qt::Key_Home) << true << orvane::vk::Home;
    QTest::newRow("enter") << int(Qt::Key_Enter) << true << orvane::vk::Enter;
    QTest::newRow("return") << int(Qt::Key_Return) << false << orvane::vk::Enter;
    QTest::newRow("shift") << int(Qt::Key_Shift) << false << orvane::vk::Shift;
    QTest::newRow("right") << int(Qt::Key_Right) << false << orvane::vk::Right;
    // A character that has no counterpart among the codes must give None, not its Qt key value.
    QTest::newRow("section sign") << int(Qt::Key_section) << false << orvane::vk::None;
}

void KeyMappingTest::qtKeys() {
    QFETCH(int, qtKey);
    QFETCH(bool, keypad);
    QFETCH(int, expected);
    QCOMPARE(orvane::VirtualKeyOf(KeyStroke{qtKey, keypad, 0, 0}, KeySource::QtKey), expected);
}

void KeyMappingTest::windowsVirtualKeys_data() {
    QTest::addColumn<int>("qtKey");
    QTest::addColumn<uint>("virtualKey");
    QTest::addColumn<int>("expected");
    // The native key wins over the Qt key, so 186 gives Oem1 even where the layout types a letter
    // with an umlaut. Code 177 passes through unchanged, and a native key of 0 hands the decision
    // to the Qt key, as a key code of 0 does on X11.
    QTest::newRow("OEM_1 whatever the layout") << int(Qt::Key_Udiaeresis) << 186u << orvane::vk::Oem1;
    QTest::newRow("shift+2") << int(Qt::Key_QuoteDbl) << 50u << int('2');
    QTest::newRow("media key") << int(Qt::Key_MediaPrevious) << 177u << 177;
    QTest::newRow("no native key: Qt key") << int(Qt::Key_Q) << 0u << int('Q');
}

void KeyMappingTest::windowsVirtualKeys() {
    QFETCH(int, qtKey);
    QFETCH(uint, virtualKey);
    QFETCH(int, expected);
    QCOMPARE(orvane::VirtualKeyOf(KeyStroke{qtKey, false, 0, virtualKey}, KeySource::WindowsVirtualKey), expected);
}

// No application object is created, which is enough as long as the tests pass plain values; a test
// that needs widgets would need another main.
QTEST_APPLESS_MAIN(KeyMappingTest)
#include "key_mapping_test.moc"
