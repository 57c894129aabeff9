#include "engine/engine.h"

#include "engine/conversion.h"
#include "engine/errors.h"
#include "engine/messages.h"
#include "engine/number_format.h"
#include "engine/value_reader.h"

namespace orvane {
namespace {

bool IsBlank(char c) { return static_cast<unsigned char>(c) <= 32; }

std::string Trimmed(const std::string& line) {
    std::size_t start = 0, end = line.size();
    while (start < end && IsBlank(line[start])) ++start;
    while (end > start && IsBlank(line[end - 1])) --end;
    return line.substr(start, end - start);
}

// Adds a name to a listing line: names are separated by ", ".
void AppendToList(std::string& list, std::string_view name) {
    if (!list.empty()) list += ", ";
    list.append(name);
}

}  // namespace

Engine::Engine(ConsoleView& view) : view_(view) {}

bool Engine::LoadUnitFile(const std::string& path) {
    unitFileLoaded_ = false;
    CurUnit1 = CurUnit2 = nullptr;
    PrevUnit1 = PrevUnit2 = nullptr;
    unitFileLoaded_ = table_.Load(path);
    return unitFileLoaded_;
}

void Engine::OpenUnitTable(const std::string& path) {
    if (!LoadUnitFile(path)) {
        view_.AppendLine(std::string(text::UnitFileOpenError));
        view_.AppendLine(std::string(text::UnitFileCheckHint));
        view_.SetCommandLine(std::string(text::ExitLine));
    }
    for (const SkippedRecord& record : table_.skipped())
        view_.AppendLine("unit.dat line " + std::to_string(record.line) + ": [" + record.tokens + "] is skipped.");
    if (std::size_t more = table_.skippedCount() - table_.skipped().size(); more > 0)
        view_.AppendLine("unit.dat: " + std::to_string(more) + " more records are skipped.");
}

void Engine::ReleaseUnitTable() {
    CurUnit1 = CurUnit2 = nullptr;
    PrevUnit1 = PrevUnit2 = nullptr;
    table_.Clear();
}

void Engine::PrintBanner() {
    view_.AppendLine(text::VersionLine());
    for (std::string_view line : text::BannerLines) view_.AppendLine(std::string(line));
}

void Engine::ExecuteCommand() {
    ReadWords();
    if (Word3.empty())
        RunShortLine();
    else
        RunLongLine();
    ClosingStep();
}

void Engine::ReadWords() {
    std::string line = view_.GetCommandLine();
    if (!line.empty() && line.back() == '_') line.pop_back();
    Word1.clear();
    Word2.clear();
    Word3.clear();
    line = Trimmed(line);
    view_.SetPanelText(panel::LastLine, line);

    // Word1 up to the first space; Word2 after the spaces that follow it; Word3 the rest.
    std::size_t end1 = line.find(' ');
    Word1 = line.substr(0, end1);
    if (end1 != std::string::npos) {
        std::size_t start2 = line.find_first_not_of(' ', end1);
        std::size_t end2 = line.find(' ', start2);
        Word2 = line.substr(start2, end2 - start2);
        if (end2 != std::string::npos) Word3 = line.substr(line.find_first_not_of(' ', end2));
    }
    if (Word3.starts_with("to ")) Word3.erase(0, 3);
}

void Engine::RunShortLine() {
    if (Word1 == "exit") return view_.Terminate();
    if (Word1 == "close") return view_.Minimize();
    if (Word1 == "clear") return view_.ClearTranscript();
    if (Word1 == "save") return view_.Save1Click(SaveProposal());
    if (Word1 == "hold") return HoldToggle();
    if (Word1 == "unit") return ListUnits();
    if (Word1 == "help") return view_.Help2Click();
    if (HoldMode && Word2.empty()) return HeldConversion();

    float value = 0;
    if (!IsNumber(Word1, value)) return view_.AppendLine(text::CommandNotDefined(Word1));
    if (Word2.empty()) return view_.AppendLine(std::string(text::HoldModeIsOff));

    bool fromFound = false, toFound = false;
    FindUnitPair(Word2, Word3, fromFound, toFound);
    if (fromFound && toFound) return ShowConversion(value);
    if (!fromFound) view_.AppendLine(text::Unit1Unknown(Word2));
    RestorePreviousPair();
}

void Engine::RunLongLine() {
    if (!unitFileLoaded_) return;
    float value = 0;
    bool isValue = false;
    if (Word1 != "hold") {
        isValue = IsNumber(Word1, value);
        if (!isValue) view_.AppendLine(text::NotANumber(Word1));
    }
    bool fromFound = false, toFound = false;
    FindUnitPair(Word2, Word3, fromFound, toFound);
    if (!fromFound || !toFound) {
        if (!fromFound) view_.AppendLine(text::Unit1Unknown(Word2));
        if (!toFound) view_.AppendLine(text::Unit2Unknown(Word3));
        return RestorePreviousPair();
    }
    if (Word1 == "hold") return HoldPair();
    if (!isValue) return RestorePreviousPair();
    if (CurUnit1->category == CurUnit2->category) return ShowConversion(value);
    if (HoldMode) return RestorePreviousPair();
    SetUnitPair(PrevUnit1, PrevUnit2);
}

void Engine::ListUnits() {
    if (Word2.empty()) {
        std::string list;
        for (std::string_view category : table_.categories()) AppendToList(list, category);
        view_.AppendLine(std::string(text::CategoryListTitle));
        view_.AppendLine(list);
        return;
    }
    if (!table_.HasCategory(Word2)) return view_.AppendLine(text::CategoryNotDefined(Word2));
    std::string list;
    for (const units& unit : table_.records())
        if (unit.category == Word2) AppendToList(list, unit.name);
    view_.AppendLine(text::CategoryTitle(Word2));
    view_.AppendLine(list);
}

void Engine::ClosingStep() {
    view_.SetCommandLine(std::string(text::CursorMark));
    view_.AppendLine("");
}

void Engine::RestorePreviousPair() {
    CurUnit1 = PrevUnit1;
    CurUnit2 = PrevUnit2;
}

std::string Engine::SaveProposal() {
    if (Word2.empty()) return {};
    if (!Word2.ends_with(".txt")) Word2 += ".txt";
    return Word2;
}

void Engine::FindUnitPair(const std::string& fromWord, const std::string& toWord, bool& fromFound, bool& toFound) {
    PrevUnit1 = CurUnit1;
    PrevUnit2 = CurUnit2;
    CurUnit1 = table_.FindUnitByName(fromWord);
    CurUnit2 = table_.FindUnitByName(toWord);
    if (CurUnit1) fromFound = true;
    if (CurUnit2) toFound = true;
    if (fromFound && (toWord == "si" || toWord.empty())) {
        if (const units* base = table_.FindBaseUnit(CurUnit1->category)) {
            CurUnit2 = base;
            toFound = true;
        }
    }
}

std::string Engine::ConversionLine(float value, std::string_view fromName, float result,
                                   std::string_view toName) const {
    std::string line = FormatValue(value, decimalSeparator);
    line += ' ';
    line += fromName;
    line += " = ";
    line += FormatValue(result, decimalSeparator);
    line += ' ';
    line += toName;
    return line;
}

void Engine::ShowConversion(float value) {
    float result = 0;
    try {
        result = Convert(value, CurUnit1->factor, CurUnit2->factor);
    } catch (const FloatError&) {
        RestorePreviousPair();  // the pair in use stays the one the status panels show
        throw;
    }
    view_.AppendLine(ConversionLine(value, Word2, result, CurUnit2->name));
    if (HoldMode)
        RestorePreviousPair();
    else
        SetUnitPair(CurUnit1, CurUnit2);
}

void Engine::SetUnitPair(const units* unit1, const units* unit2) {
    view_.SetPanelBevel(panel::FromUnit, Bevel::Raised);
    view_.SetPanelBevel(panel::ToUnit, Bevel::Raised);
    if (CurUnit1->category != CurUnit2->category)
        PrintCategoryMismatch();
    else if (Word1 == "hold")
        view_.AppendLine(std::string(text::HoldOff));
    CurUnit1 = unit1;
    CurUnit2 = unit2;
    ShowPairNames(CurUnit1, CurUnit2);
}

void Engine::PrintCategoryMismatch() {
    view_.AppendLine(text::Unit1Is(Word2, CurUnit1->category));
    view_.AppendLine(text::Unit2Is(Word3, CurUnit2->category));
    view_.AppendLine(std::string(text::HoldModeNotChanged));
}

void Engine::ShowPairNames(const units* unit1, const units* unit2) {
    bool complete = unit1 && unit2;
    view_.SetPanelText(panel::FromUnit, complete ? std::string(unit1->name) : std::string(text::NoUnit));
    view_.SetPanelText(panel::ToUnit, complete ? std::string(unit2->name) : std::string(text::NoUnit));
}

void Engine::RestoreState(bool hold, std::string_view unit1, std::string_view unit2) {
    HoldMode = hold;
    CurUnit1 = table_.FindUnitByName(unit1);
    CurUnit2 = table_.FindUnitByName(unit2);
    ShowPairNames(CurUnit1, CurUnit2);
    Bevel look = hold ? Bevel::Lowered : Bevel::Raised;
    view_.SetPanelBevel(panel::FromUnit, look);
    view_.SetPanelBevel(panel::ToUnit, look);
}

}  // namespace orvane
