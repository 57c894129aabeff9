// Hold mode: a held unit pair converts bare values; one-off conversions leave it in place.

#include "engine/conversion.h"
#include "engine/engine.h"
#include "engine/messages.h"
#include "engine/value_reader.h"

namespace orvane {

void Engine::HoldOn() {
    ShowPairNames(CurUnit1, CurUnit2);
    view_.SetPanelBevel(panel::FromUnit, Bevel::Lowered);
    view_.SetPanelBevel(panel::ToUnit, Bevel::Lowered);
    view_.AppendLine(text::HoldOn(CurUnit1->name, CurUnit2->name));
}

void Engine::HoldToggle() {
    if (!CurUnit1 || !CurUnit2) {
        view_.AppendLine(std::string(text::HoldUnitNotDefined));
        view_.AppendLine(std::string(text::HoldModeNotChanged));
        return;
    }
    if (HoldMode && CurUnit1->category != CurUnit2->category) {
        // Only a restored pair can mix categories: refuse to leave hold mode with it.
        PrintCategoryMismatch();
        return;
    }
    HoldMode = !HoldMode;
    if (HoldMode)
        HoldOn();
    else
        SetUnitPair(CurUnit1, CurUnit2);
}

void Engine::HeldConversion() {
    float value = 0;
    if (!IsNumber(Word1, value)) return view_.AppendLine(text::NotANumber(Word1));
    if (!CurUnit1 || !CurUnit2) return view_.AppendLine(std::string(text::HoldUnitNotDefined));
    float result = Convert(value, CurUnit1->factor, CurUnit2->factor);
    view_.AppendLine(ConversionLine(value, CurUnit1->name, result, CurUnit2->name));
}

void Engine::HoldPair() {
    if (CurUnit1->category == CurUnit2->category) {
        HoldMode = true;
        return HoldOn();
    }
    if (!HoldMode) return SetUnitPair(PrevUnit1, PrevUnit2);
    // Hold mode stays on with the held pair, which the panels go on showing.
    PrintCategoryMismatch();
    RestorePreviousPair();
}

}  // namespace orvane
