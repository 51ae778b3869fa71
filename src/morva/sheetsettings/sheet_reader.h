// Reads typed values from a sheet by the names of its columns. Numbers have a full stop as their decimal point.
#pragma once

#include <charconv>

#include "engine/reflect/values.h"
#include "morva/sheetsettings/sheet.h"

namespace Morva::SheetSettings {

/// T is a text, a number, a bool or an enum, which is written by name. A text that is not a T throws.
class SheetReader {
public:
    /// A run of equal or empty cells in a column.
    struct Run {
        std::string value;
        int entryRowIdx;
        int entryRowLenght;

        bool operator==(const Run&) const = default;
    };

    /// The sheet must outlive it.
    SheetReader(const Sheet& sheet, SheetHeader sheetHeader) : sheet(&sheet), sheetHeader(std::move(sheetHeader)) {}

    SheetReader SubReader(const std::string& subDataHeader, int rowIdx, int subHeaderRowCount) const {
        return {*sheet, sheetHeader.SubHeader(subDataHeader, rowIdx, subHeaderRowCount)};
    }

    /// A float, double or int may end in "%", which does not scale it.
    template <class T>
    T Read(const std::string& header, int rowIdx, T emptyValue) const {
        std::string text = sheet->At(rowIdx, sheetHeader.ColumnIdx(header));
        if (text.empty()) return emptyValue;
        constexpr bool IsNumber = std::is_same_v<T, float> || std::is_same_v<T, double> || std::is_same_v<T, int>;
        if (IsNumber && text.ends_with('%')) std::erase(text, '%');
        return Convert<T>(text);
    }

    template <class T>
    std::vector<T> ReadColumn(const std::string& header, T emptyValue) const {
        const int column = sheetHeader.ColumnIdx(header);
        std::vector<T> values;
        for (const int row : IterateRows()) {
            const std::string& text = sheet->At(row, column);
            values.push_back(text.empty() ? emptyValue : Convert<T>(text));
        }
        return values;
    }

    /// Throws when there is no value row.
    std::vector<Run> ReadColumnUniqString(const std::string& header) const;

    /// The rows below the header.
    std::vector<int> IterateRows() const {
        std::vector<int> rows;
        for (int row = sheetHeader.valueStartRowIdxInclusive; row < sheet->RowCount(); ++row) rows.push_back(row);
        return rows;
    }

private:
    static std::string_view Trimmed(std::string_view text);
    static std::optional<bool> ParseBool(std::string_view text);

    template <class T>
    static std::optional<T> Parse(std::string_view text) {
        if constexpr (std::is_enum_v<T>) {
            return Engine::EnumFromName<T>(text);
        } else if constexpr (std::is_same_v<T, bool>) {
            return ParseBool(text);
        } else {
            T value{};
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
            return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
        }
    }

    template <class T>
    static T Convert(const std::string& text) {
        if constexpr (std::is_same_v<T, std::string>) {
            return text;
        } else {
            if (const std::optional<T> value = Parse<T>(Trimmed(text))) return *value;
            throw std::invalid_argument("\"" + text + "\" is not a " + std::string(Engine::TypeName<T>()));
        }
    }

    const Sheet* sheet;
    SheetHeader sheetHeader;
};

}  // namespace Morva::SheetSettings
