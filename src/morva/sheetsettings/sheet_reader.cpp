/*
 * Groups a column's cells into runs, and supplies the trimming and bool parsing behind the typed
 * reads.
 */
#include "morva/sheetsettings/sheet_reader.h"

namespace Morva::SheetSettings {

std::vector<SheetReader::Run> SheetReader::ReadColumnUniqString(const std::string& header) const {
    std::vector<Run> runs;
    for (int row = sheetHeader.valueStartRowIdxInclusive;
         const std::string& value : ReadColumn<std::string>(header, "")) {
        // From row 2, the cells "a", "", "a", "b" give the runs {a, 2, 3} and {b, 5, 1}. An empty
        // first cell opens a run with an empty value.
        if (runs.empty() || (!value.empty() && value != runs.back().value)) runs.push_back({value, row, 0});
        ++runs.back().entryRowLenght;
        ++row;
    }
    if (runs.empty()) throw std::out_of_range("The column \"" + header + "\" has no values");
    return runs;
}

std::string_view SheetReader::Trimmed(std::string_view text) {
    // For blank text both searches give npos: min limits the prefix to the whole text, and npos +
    // 1 wraps to 0.
    text.remove_prefix(std::min(text.find_first_not_of(" \t"), text.size()));
    return text.substr(0, text.find_last_not_of(" \t") + 1);
}

std::optional<bool> SheetReader::ParseBool(std::string_view text) {
    const auto is = [text](std::string_view word) {
        return std::ranges::equal(text, word, {}, [](unsigned char letter) { return std::tolower(letter); });
    };
    return is("true") || is("false") ? std::optional(is("true")) : std::nullopt;
}

}  // namespace Morva::SheetSettings
