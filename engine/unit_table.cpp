#include "engine/unit_table.h"

#include <array>
#include <cstdio>

#include "engine/factor_reader.h"

namespace orvane {
namespace {

constexpr std::uint32_t None = UINT32_MAX;

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// Walks the tokens of a text, counting line feeds on the way.
class Tokenizer {
public:
    explicit Tokenizer(std::string_view text) : text_(text) {}

    // The next token and the line it starts on; false at the end of the text.
    bool Next(std::string_view& token, std::size_t& line) {
        while (pos_ < text_.size() && IsSpace(text_[pos_])) {
            if (text_[pos_] == '\n') ++line_;
            ++pos_;
        }
        if (pos_ == text_.size()) return false;
        std::size_t start = pos_;
        while (pos_ < text_.size() && !IsSpace(text_[pos_])) ++pos_;
        token = text_.substr(start, pos_ - start);
        line = line_;
        return true;
    }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
    std::size_t line_ = 1;
};

std::size_t CountTokens(std::string_view text) {
    std::size_t count = 0;
    bool inToken = false;
    for (char c : text) {
        bool space = IsSpace(c);
        if (!space && !inToken) ++count;
        inToken = !space;
    }
    return count;
}

std::string Joined(const std::string_view* tokens, std::size_t count) {
    std::string joined;
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0) joined += ' ';
        joined.append(tokens[i]);
    }
    return joined;
}

}  // namespace

UnitTable::UnitTable() : byName_(NameOfRecord{this}), byCategory_(NameOfCategory{this}) {}
UnitTable::~UnitTable() = default;

bool UnitTable::Load(const std::string& path) {
    Clear();
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return false;
    // Read in one piece where the size is known, so the text is not copied while it grows.
    std::string text;
    if (std::fseek(file, 0, SEEK_END) == 0) {
        long size = std::ftell(file);
        if (size > 0) text.reserve(static_cast<std::size_t>(size));
        std::rewind(file);
    }
    std::array<char, 1 << 16> chunk;
    std::size_t got;
    while ((got = std::fread(chunk.data(), 1, chunk.size(), file)) > 0) text.append(chunk.data(), got);
    std::fclose(file);
    LoadText(std::move(text));
    return true;
}

void UnitTable::LoadText(std::string text) {
    Clear();
    text_ = std::move(text);
    Parse();
}

void UnitTable::Clear() {
    records_.clear();
    skipped_.clear();
    categoryNames_.clear();
    baseUnitOfCategory_.clear();
    byName_ = FlatIndex<NameOfRecord>(NameOfRecord{this});
    byCategory_ = FlatIndex<NameOfCategory>(NameOfCategory{this});
    text_.clear();
}

void UnitTable::Parse() {
    std::size_t expected = CountTokens(text_) / 3;
    records_.reserve(expected);
    byName_.Reserve(expected);

    Tokenizer tokenizer(text_);
    std::array<std::string_view, 3> tokens;
    std::size_t line = 0;
    for (;;) {
        std::size_t count = 0, firstLine = 0;
        while (count < 3 && tokenizer.Next(tokens[count], line)) {
            if (count == 0) firstLine = line;
            ++count;
        }
        if (count == 0) break;
        std::optional<float> factor;
        if (count == 3 && tokens[0].size() <= MaxNameBytes && tokens[1].size() <= MaxNameBytes)
            factor = ReadFactor(tokens[2]);
        if (factor)
            AddRecord(tokens[0], tokens[1], *factor);
        else
            skipped_.push_back({firstLine, Joined(tokens.data(), count)});
        if (count < 3) break;
    }
}

void UnitTable::AddRecord(std::string_view category, std::string_view name, float factor) {
    auto number = static_cast<std::uint32_t>(records_.size());
    records_.push_back({category, name, factor});
    byName_.Put(number);

    std::uint32_t categoryNumber = byCategory_.Find(category);
    if (categoryNumber == None) {
        categoryNumber = static_cast<std::uint32_t>(categoryNames_.size());
        categoryNames_.push_back(category);
        baseUnitOfCategory_.push_back(None);
        byCategory_.Put(categoryNumber);
    }
    if (factor == 1.0f && baseUnitOfCategory_[categoryNumber] == None) baseUnitOfCategory_[categoryNumber] = number;
}

const units* UnitTable::FindUnitByName(std::string_view name) const {
    std::uint32_t number = byName_.Find(name);
    return number == None ? nullptr : &records_[number];
}

const units* UnitTable::FindBaseUnit(std::string_view category) const {
    std::uint32_t categoryNumber = byCategory_.Find(category);
    if (categoryNumber == None) return nullptr;
    std::uint32_t number = baseUnitOfCategory_[categoryNumber];
    return number == None ? nullptr : &records_[number];
}

bool UnitTable::HasCategory(std::string_view category) const { return byCategory_.Find(category) != None; }

}  // namespace orvane
