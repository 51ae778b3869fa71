// A spreadsheet as a table of texts, and the names that its header rows give to the columns.
#pragma once

#include <map>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace Morva::SheetSettings {

/// From 0.
struct SheetIdx {
    int rowIdx = 0;
    int columnIdx = 0;

    static const SheetIdx None;
    std::string ToString() const;
};

inline constexpr SheetIdx SheetIdx::None{-1, -1};

struct SheetRange {
    SheetIdx startInclusive;
    SheetIdx endInclusive;

    SheetRange(SheetIdx start, SheetIdx end) : startInclusive(start), endInclusive(end) {}
    SheetRange(int startRow, int startColumn, int endRow, int endColumn)
        : SheetRange(SheetIdx{startRow, startColumn}, SheetIdx{endRow, endColumn}) {}

    int RowCount() const { return endInclusive.rowIdx - startInclusive.rowIdx + 1; }
    int ColumnCount() const { return endInclusive.columnIdx - startInclusive.columnIdx + 1; }
    std::string ToString() const;
};

/// A cell outside it is an error, here and in all that reads it.
struct Sheet {
    using Cell = std::variant<std::monostate, std::string, double>;

    std::vector<std::vector<std::string>> table;  // rows first

    /// First copies the top left cell of each merged range over the range, in the caller's grid.
    static Sheet Create(std::vector<std::vector<Cell>>& cells, std::span<const SheetRange> merges);

    int RowCount() const { return static_cast<int>(table.size()); }
    int ColumnCount() const { return table.empty() ? 0 : static_cast<int>(table.front().size()); }
    const std::string& At(int rowIdx, int columnIdx) const { return table.at(rowIdx).at(columnIdx); }
};

/// A column's name is its header cells from the top down, joined by "/"; a cell equal to the one above adds nothing.
class SheetHeader {
public:
    static constexpr std::string_view Separator = "/";

    /// The sheet must outlive it.
    SheetHeader(const Sheet& sheet, SheetRange headerRange);
    static SheetHeader SimpleHeader(const Sheet& sheet, int headerRowCount);
    /// Over the columns of one name, in other rows.
    SheetHeader SubHeader(const std::string& subDataHeader, int rowIdx, int subHeaderRowCount) const;

    /// The first column of the name, and how many have it. Both throw for a name that is not there.
    int ColumnIdx(const std::string& header) const { return Find(header).firstIdx; }
    int ColumnLenght(const std::string& header) const { return Find(header).count; }
    /// How many different names follow this one, one level down.
    int ChildCount(const std::string& header) const;

    SheetRange headerRange;
    std::vector<std::string> headers;
    int valueStartRowIdxInclusive;

private:
    struct Columns {
        int firstIdx;
        int count;
    };

    const Columns& Find(const std::string& header) const;

    const Sheet* sheet;
    std::map<std::string, Columns> columnsByName;
};

}  // namespace Morva::SheetSettings
