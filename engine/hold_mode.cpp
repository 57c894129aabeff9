// Hold mode: a held unit pair converts bare values; one-off conversions leave it in place.

#include "engine/conversion.h"
#include "engine/engine.h"
#include "engine/messages.h"
#include "engine/value_reader.h"

namespace orvane {

// Runs with hold mode on, so the pair is shown lowered.
void Engine::HoldOn() {
    ShowPair();
    view_.AppendLine(text::HoldOn(curUnit1_->name, curUnit2_->name));
}

void Engine::HoldToggle() {
    if (!curUnit1_ || !curUnit2_) {
        Refuse(std::string(text::HoldUnitNotDefined));
        Refuse(std::string(text::HoldModeNotChanged));
        return;
    }
    if (holdMode_ && curUnit1_->category != curUnit2_->category) {
        // Only a restored pair can mix categories: refuse to leave hold mode with it.
        PrintCategoryMismatch();
        return;
    }
    holdMode_ = !holdMode_;
    if (holdMode_)
        HoldOn();
    else
        SetUnitPair(curUnit1_, curUnit2_);
}

void Engine::HeldConversion() {
    Number value;
    if (!IsNumber(word1_, value)) return Refuse(text::NotANumber(word1_));
    if (!curUnit1_ || !curUnit2_) return Refuse(std::string(text::HoldUnitNotDefined));
    DecimalValue result = Convert(value, FactorOf(*curUnit1_), FactorOf(*curUnit2_));
    AppendConversion(value, curUnit1_->name, result, curUnit2_->name);
}

void Engine::HoldPair() {
    if (curUnit1_->category == curUnit2_->category) {
        holdMode_ = true;
        return HoldOn();
    }
    if (!holdMode_) return SetUnitPair(prevUnit1_, prevUnit2_);
    // Hold mode stays on with the held pair, which the panels go on showing.
    PrintCategoryMismatch();
    RestorePreviousPair();
}

}  // namespace orvane
