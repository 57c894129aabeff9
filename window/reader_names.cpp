/*
 * Composes the spoken name of a status panel from its purpose, its text and the hold state.
 * StatusPanel settles the separator and the spacers first, then builds on PurposeOf.
 */
#include "window/reader_names.h"

#include "window/window_design.h"

namespace orvane::reader_name {
namespace {

// What a panel shows, said before its text.
std::string_view PurposeOf(int panel) {
    switch (panel) {
        case design::FromUnit:
            return "From unit";
        case design::ToUnit:
            return "To unit";
        case design::LastCommand:
            return "Last command";
        default:
            return {};
    }
}

}  // namespace

bool ShownToReaders(int panel) {
    return panel != design::Spacer && panel != design::Spacer2;
}

std::string StatusPanel(int panel, std::string_view text, bool held) {
    // Returns before `text` is looked at, since PurposeOf has no words for this panel.
    if (panel == design::Separator) return "to";
    if (!ShownToReaders(panel)) return {};
    std::string name(PurposeOf(panel));
    // Without text the purpose stands alone, with no dangling colon: "Last command".
    if (!text.empty()) name.append(": ").append(text);
    if (held && (panel == design::FromUnit || panel == design::ToUnit)) name += ", held";
    return name;
}

}  // namespace orvane::reader_name
