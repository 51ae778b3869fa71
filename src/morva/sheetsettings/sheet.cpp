/*
 * Flattens a grid of typed cells into texts and maps header names to columns. Create spreads
 * merged cells first, so that a header merged across columns reads the same in each of them. The
 * SheetHeader constructor then builds and indexes the column names, which later look-ups reach
 * through Find.
 */
#include "morva/sheetsettings/sheet.h"

#include <set>
#include <stdexcept>

#include <fmt/core.h>

namespace Morva::SheetSettings {
namespace {

// The "{}" format writes the shortest decimal that reads back as the same double. An empty cell
// becomes an empty text.
std::string TextOf(const Sheet::Cell& cell) {
    if (const auto* number = std::get_if<double>(&cell)) return fmt::format("{}", *number);
    const auto* text = std::get_if<std::string>(&cell);
    return text ? *text : std::string();
}

}  // namespace

std::string SheetIdx::ToString() const { return fmt::format("({},{})", rowIdx, columnIdx); }

std::string SheetRange::ToString() const {
    return fmt::format("[{}{}]", startInclusive.ToString(), endInclusive.ToString());
}

Sheet Sheet::Create(std::vector<std::vector<Cell>>& cells, std::span<const SheetRange> merges) {
    for (const auto& [start, end] : merges) {
        // A range without rows is skipped before its start cell is read, as at() would throw if
        // that cell lay outside the grid.
        if (end.rowIdx < start.rowIdx) continue;
        const Cell value = cells.at(start.rowIdx).at(start.columnIdx);
        for (int row = start.rowIdx; row <= end.rowIdx; ++row) {
            for (int column = start.columnIdx; column <= end.columnIdx; ++column) cells.at(row).at(column) = value;
        }
    }
    Sheet sheet;
    for (const std::vector<Cell>& row : cells) {
        std::vector<std::string>& texts = sheet.table.emplace_back();
        for (const Cell& cell : row) texts.push_back(TextOf(cell));
    }
    return sheet;
}

SheetHeader::SheetHeader(const Sheet& sheet, SheetRange headerRange)
    : headerRange(headerRange), valueStartRowIdxInclusive(headerRange.endInclusive.rowIdx + 1), sheet(&sheet) {
    const auto& [start, end] = headerRange;
    for (int column = start.columnIdx; column <= end.columnIdx; ++column) {
        std::string name = sheet.At(start.rowIdx, column);
        for (int row = start.rowIdx + 1; row <= end.rowIdx; ++row) {
            // "Stats" above "Hp" gives "Stats/Hp", while "Id" merged over both rows stays "Id".
            if (sheet.At(row, column) != sheet.At(row - 1, column))
                name.append(Separator).append(sheet.At(row, column));
        }
        // A repeated name keeps its first column and only raises the count. The key is copied
        // here, so this must precede the move below.
        ++columnsByName.try_emplace(name, Columns{column, 0}).first->second.count;
        headers.push_back(std::move(name));
    }
}

SheetHeader SheetHeader::SimpleHeader(const Sheet& sheet, int headerRowCount) {
    return {sheet, SheetRange(0, 0, headerRowCount - 1, sheet.ColumnCount() - 1)};
}

// For a name at columns 3 and 4, row 5 and two header rows, the range covers rows 5 to 6 and
// values start at row 7. The columns of the name must be adjacent, because only the first index
// and the count are used.
SheetHeader SheetHeader::SubHeader(const std::string& subDataHeader, int rowIdx, int subHeaderRowCount) const {
    const auto [firstIdx, count] = Find(subDataHeader);
    return {*sheet, SheetRange(rowIdx, firstIdx, rowIdx + subHeaderRowCount - 1, firstIdx + count - 1)};
}

int SheetHeader::ChildCount(const std::string& header) const {
    const std::string prefix = std::string(header).append(Separator);
    std::set<std::string> children;
    for (std::string name : headers) {
        if (!name.starts_with(header)) continue;
        // For "A", the names "A/x/1", "A/x/2" and "A/y" are cut down to "x", "x" and "y", so the
        // set counts 2.
        for (size_t at = name.find(prefix); at != name.npos; at = name.find(prefix, at)) name.erase(at, prefix.size());
        children.insert(name.substr(0, name.find(Separator)));
    }
    return static_cast<int>(children.size());
}

const SheetHeader::Columns& SheetHeader::Find(const std::string& header) const {
    const auto found = columnsByName.find(header);
    if (found == columnsByName.end()) throw std::out_of_range(fmt::format("The sheet has no column \"{}\"", header));
    return found->second;
}

}  // namespace Morva::SheetSettings
