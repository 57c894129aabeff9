/*
 * Turns one typed line at a time into printed output. ReadWords splits the line into three words,
 * and an empty Word3 selects the short path (keywords, held values, conversion to a base unit)
 * over the long one (a value with two units, or a pair to hold). Both look units up through
 * FindUnitPair, which saves the pair in use before overwriting it, so its callers must then keep
 * the new pair or restore the old one. The pair points at records of the table, so loading or
 * releasing the table clears it first.
 */
#include "engine/engine.h"

#include "engine/ascii.h"
#include "engine/conversion.h"
#include "engine/errors.h"
#include "engine/messages.h"
#include "engine/number_format.h"
#include "engine/unit_search.h"
#include "engine/value_reader.h"

namespace orvane {
namespace {

using ascii::IsBlank;

// A line of blanks only gives an empty view, since start meets end. The result points into the
// caller's text and lives no longer than it.
std::string_view Trimmed(std::string_view line) {
    std::size_t start = 0, end = line.size();
    while (start < end && IsBlank(line[start])) ++start;
    while (end > start && IsBlank(line[end - 1])) --end;
    return line.substr(start, end - start);
}

void AppendToList(std::string& list, std::string_view name) {
    if (!list.empty()) list += text::ListSeparator;
    list.append(name);
}

}  // namespace

// Matched only when Word3 is empty, so "find" with two more words is read as a value line instead.
// The whole of Word1 must match, in the same letter case.
const std::array<Engine::KeywordCommand, 8> Engine::KeywordCommands{{
    {"exit", [](Engine& engine) { engine.view_.Terminate(); }},
    {"close", [](Engine& engine) { engine.view_.Minimize(); }},
    {"clear", [](Engine& engine) { engine.view_.ClearTranscript(); }},
    {"save", [](Engine& engine) { engine.view_.SaveTranscript(engine.ExtendWord2ToSaveName()); }},
    {"hold", [](Engine& engine) { engine.HoldToggle(); }},
    {"unit", [](Engine& engine) { engine.ListUnits(); }},
    {"find", [](Engine& engine) { engine.FindUnits(); }},
    {"help", [](Engine& engine) { engine.view_.OpenHelp(); }},
}};

std::vector<std::string_view> Engine::CommandKeywords() {
    std::vector<std::string_view> keywords;
    for (const KeywordCommand& command : KeywordCommands) keywords.push_back(command.keyword);
    return keywords;
}

Engine::Engine(ConsoleView& view, std::string decimalSeparator)
    : view_(view), decimalSeparator_(std::move(decimalSeparator)) {}

bool Engine::LoadUnitFile(const std::string& path) {
    unitFileLoaded_ = false;
    curUnit1_ = curUnit2_ = nullptr;
    prevUnit1_ = prevUnit2_ = nullptr;
    unitFileLoaded_ = table_.Load(path, unitFileError_);
    return unitFileLoaded_;
}

void Engine::OpenUnitTable(const std::string& path) {
    if (!LoadUnitFile(path)) {
        view_.AppendLine(std::string(text::UnitFileOpenError));
        view_.AppendLine(std::string(text::UnitFileCheckHint));
        view_.SetCommandLine(std::string(text::ExitLine));
    }
    for (const SkippedRecord& record : table_.skipped())
        view_.AppendLine(record.cut() ? text::LongRecordSkipped(record.line, record.tokens, record.bytes)
                                      : text::RecordSkipped(record.line, record.tokens));
    // The table may list fewer records than it skipped, so the difference is reported as one total
    // after the listed ones.
    if (std::size_t more = table_.skippedCount() - table_.skipped().size(); more > 0)
        view_.AppendLine(text::MoreRecordsSkipped(more));
}

void Engine::ReleaseUnitTable() {
    curUnit1_ = curUnit2_ = nullptr;
    prevUnit1_ = prevUnit2_ = nullptr;
    table_.Clear();
}

void Engine::PrintBanner() {
    view_.AppendLine(text::VersionLine());
    for (std::string_view line : text::BannerLines) view_.AppendLine(std::string(line));
}

CommandOutcome Engine::ExecuteCommand(std::string_view line) {
    // Cleared for each command, because the refusing steps only ever set it. An exception from the
    // steps below leaves before ClosingStep, so the command line is then not reset here.
    refused_ = false;
    ReadWords(line);
    if (word3_.empty())
        RunShortLine();
    else
        RunLongLine();
    ClosingStep();
    return refused_ ? CommandOutcome::Refused : CommandOutcome::Done;
}

void Engine::Refuse(std::string line) {
    refused_ = true;
    view_.AppendRefusal(line);
}

void Engine::ReadWords(std::string_view line) {
    // The mark goes before the trimming, so that blanks typed in front of it are trimmed too.
    if (line.ends_with(text::CursorMark)) line.remove_suffix(text::CursorMark.size());
    word1_.clear();
    word2_.clear();
    word3_.clear();
    line = Trimmed(line);
    view_.ShowLastCommand(line);

    // Word1 up to the first space; Word2 after the spaces that follow it; Word3 the rest.
    std::size_t end1 = line.find(' ');
    word1_ = line.substr(0, end1);
    if (end1 != std::string_view::npos) {
        // The trimmed line cannot end in a space, so a space found here has a word after it and
        // start2 is valid.
        std::size_t start2 = line.find_first_not_of(' ', end1);
        std::size_t end2 = line.find(' ', start2);
        // With only two words end2 is npos; the count is then far too large and substr stops at
        // the end of the line.
        word2_ = line.substr(start2, end2 - start2);
        if (end2 != std::string_view::npos) word3_ = line.substr(line.find_first_not_of(' ', end2));
    }
    // "5 km to m" leaves Word3 as "m". A lone "to" stays as it is, because the prefix includes the
    // space.
    if (word3_.starts_with("to ")) word3_.erase(0, 3);
}

void Engine::RunShortLine() {
    for (const KeywordCommand& command : KeywordCommands)
        if (word1_ == command.keyword) return command.run(*this);
    // Comes after the keywords, so "hold" can still end hold mode. An empty line in hold mode
    // arrives here as well.
    if (holdMode_ && word2_.empty()) return HeldConversion();

    Number value;
    if (!IsNumber(word1_, value)) return Refuse(text::CommandNotDefined(word1_));
    if (word2_.empty()) return Refuse(std::string(text::HoldModeIsOff));

    bool fromFound = false, toFound = false;
    // Word3 is empty on this path, which makes FindUnitPair take the base unit of the first unit's
    // category as the target.
    FindUnitPair(word2_, word3_, fromFound, toFound);
    if (fromFound && toFound) return ShowConversion(value);
    refused_ = true;  // silently when only the base unit is missing
    if (!fromFound) Refuse(text::Unit1Unknown(word2_));
    RestorePreviousPair();
}

void Engine::RunLongLine() {
    // Leaves before FindUnitPair, so the pair in use needs no restoring.
    if (!unitFileLoaded_) {
        refused_ = true;
        return;
    }
    Number value;
    bool isValue = false;
    if (word1_ != "hold") {
        isValue = IsNumber(word1_, value);
        if (!isValue) Refuse(text::NotANumber(word1_));
    }
    // Looked up even after a bad value, so one line can report the value and both units together.
    bool fromFound = false, toFound = false;
    FindUnitPair(word2_, word3_, fromFound, toFound);
    if (!fromFound || !toFound) {
        if (!fromFound) Refuse(text::Unit1Unknown(word2_));
        if (!toFound) Refuse(text::Unit2Unknown(word3_));
        return RestorePreviousPair();
    }
    if (word1_ == "hold") return HoldPair();
    // The bad value has been refused above; the units were found, but must not replace the pair in
    // use.
    if (!isValue) return RestorePreviousPair();
    if (curUnit1_->category == curUnit2_->category) return ShowConversion(value);
    refused_ = true;  // two categories: in hold mode nothing is printed
    if (holdMode_) return RestorePreviousPair();
    // SetUnitPair compares the mismatched pair still in use, prints its categories, and only then
    // puts the previous pair back.
    SetUnitPair(prevUnit1_, prevUnit2_);
}

void Engine::ListUnits() {
    if (word2_.empty()) {
        std::string list;
        for (std::string_view category : table_.categories()) AppendToList(list, category);
        view_.AppendLine(std::string(text::CategoryListTitle));
        view_.AppendLine(list);
        return;
    }
    if (!table_.HasCategory(word2_)) return Refuse(text::CategoryNotDefined(word2_));
    std::string list;
    for (const units& unit : table_.records())
        if (unit.category == word2_) AppendToList(list, unit.name);
    view_.AppendLine(text::CategoryTitle(word2_));
    view_.AppendLine(list);
}

void Engine::FindUnits() {
    if (word2_.empty()) return Refuse(std::string(text::FindNeedsText));
    // Qualified because the member of the same name hides the free function.
    std::vector<std::string> lines = orvane::FindUnits(table_, word2_);
    if (lines.empty()) return Refuse(text::NoUnitMatches(word2_));
    for (std::string& line : lines) view_.AppendLine(line);
}

void Engine::ClosingStep() {
    view_.SetCommandLine(std::string(text::CursorMark));
    view_.AppendLine("");
}

void Engine::RestorePreviousPair() {
    curUnit1_ = prevUnit1_;
    curUnit2_ = prevUnit2_;
}

std::string Engine::ExtendWord2ToSaveName() {
    if (word2_.empty()) return {};
    // "log" becomes "log.txt", and a second call leaves it so.
    if (!word2_.ends_with(".txt")) word2_ += ".txt";
    return word2_;
}

void Engine::FindUnitPair(const std::string& fromWord, const std::string& toWord, bool& fromFound, bool& toFound) {
    // One level of undo: a second lookup before a restore would lose the pair that was in use.
    prevUnit1_ = curUnit1_;
    prevUnit2_ = curUnit2_;
    curUnit1_ = table_.FindUnitByName(fromWord);
    curUnit2_ = table_.FindUnitByName(toWord);
    // The flags are only ever raised, so callers must pass them in as false.
    if (curUnit1_) fromFound = true;
    if (curUnit2_) toFound = true;
    // "si" means the base unit even if a unit has that name. Without a base unit in the category,
    // the result of the plain lookup stands.
    if (fromFound && (toWord == "si" || toWord.empty())) {
        if (const units* base = table_.FindBaseUnit(curUnit1_->category)) {
            curUnit2_ = base;
            toFound = true;
        }
    }
}

void Engine::AppendConversion(const Number& value, std::string_view fromName, const DecimalValue& result,
                              std::string_view toName) {
    // Formatted once and passed twice, so the answer inside the line and the separate one are the
    // same text.
    const std::string answer = FormatValue(result, decimalSeparator_);
    view_.AppendConversion(
        text::Conversion(FormatValue(ExactValue(value), decimalSeparator_), fromName, answer, toName), answer);
}

void Engine::ShowConversion(const Number& value) {
    DecimalValue result;
    try {
        // Needs both pointers set, which the callers check first. The result is complete before
        // anything is printed, so a fault leaves no partial line.
        result = Convert(value, FactorOf(*curUnit1_), FactorOf(*curUnit2_));
    } catch (const FloatError&) {
        RestorePreviousPair();  // the pair in use stays the one that is shown
        throw;
    }
    AppendConversion(value, word2_, result, curUnit2_->name);
    // In hold mode a conversion with its own units is a one-off, and the held pair comes back
    // afterwards.
    if (holdMode_)
        RestorePreviousPair();
    else
        SetUnitPair(curUnit1_, curUnit2_);
}

// Runs with hold mode off only, so the pair is shown raised.
void Engine::SetUnitPair(const units* unit1, const units* unit2) {
    // Tests the pair still in use, not the arguments, so this must run before the assignments
    // below.
    if (curUnit1_->category != curUnit2_->category)
        PrintCategoryMismatch();
    else if (word1_ == "hold")
        view_.AppendLine(std::string(text::HoldOff));
    curUnit1_ = unit1;
    curUnit2_ = unit2;
    ShowPair();
}

void Engine::PrintCategoryMismatch() {
    Refuse(text::Unit1Is(word2_, curUnit1_->category));
    Refuse(text::Unit2Is(word3_, curUnit2_->category));
    Refuse(std::string(text::HoldModeNotChanged));
}

void Engine::ShowPair() {
    if (curUnit1_ && curUnit2_)
        shownPair_ = {std::string(curUnit1_->name), std::string(curUnit2_->name), true};
    else
        shownPair_ = UnitPair{};
    view_.ShowUnitPair(shownPair_, holdMode_);
}

void Engine::RestoreState(bool hold, const std::optional<UnitPair>& pair) {
    holdMode_ = hold;
    // Without a pair, hold mode changes but the view is not told.
    if (!pair) return;
    curUnit1_ = table_.FindUnitByName(pair->from);
    curUnit2_ = table_.FindUnitByName(pair->to);
    // A held pair converts every bare value, so it must be a pair that converts: one of two
    // categories (only a hand-edited settings file or a changed table gives one) is dropped,
    // also with hold mode off, where "hold" would hold it as it is.
    if (curUnit1_ && curUnit2_ && curUnit1_->category != curUnit2_->category) {
        curUnit1_ = curUnit2_ = nullptr;
    }
    ShowPair();
}

}  // namespace orvane
