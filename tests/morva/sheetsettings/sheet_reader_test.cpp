/*
 * Builds a small sheet in memory and reads it through named columns. The header rows and merged
 * ranges give each column a path, and the reader converts cells to the type of the default passed
 * in. Blank cells yield that default, while text that does not fit the type throws.
 */
#include "morva/sheetsettings/sheet_reader.h"

#include <gmock/gmock.h>

#include "engine/reflect/fields.h"

namespace Morva::SheetSettings {
namespace {

using testing::ElementsAre;

enum class Kind { Rifle, Pistol };
ENGINE_ENUM(Kind, Rifle, Pistol)

TEST(SheetReader, NamesColumnsByMergedHeadersAndReadsTypedValues) {
    const Sheet::Cell none;
    std::vector<std::vector<Sheet::Cell>> cells{{"Name", "Stats", none, "Note"},
                                                {none, "Damage", "Speed", none},
                                                {"Rifle", 30.0, "12.5%", "30%"},
                                                {none, none, "1,5", "rifle"},
                                                {"Pistol", 7.0, 2.5, none}};
    // Each range gives first row, first column, last row and last column. Name is merged downwards
    // and stays one part; Stats spreads over two columns; Note is not merged, so its blank second
    // row leaves the trailing slash.
    const SheetRange merges[] = {{0, 0, 1, 0}, {0, 1, 0, 2}};
    const Sheet sheet = Sheet::Create(cells, merges);
    const SheetHeader header = SheetHeader::SimpleHeader(sheet, 2);
    EXPECT_THAT(header.headers, ElementsAre("Name", "Stats/Damage", "Stats/Speed", "Note/"));
    EXPECT_EQ(header.ChildCount("Stats"), 2);

    const SheetReader reader(sheet, header);
    // Data starts at row 2, below the two header rows. The blank in row 3 becomes -1.
    EXPECT_THAT(reader.ReadColumn("Stats/Damage", -1), ElementsAre(30, -1, 7));
    // A percent sign is dropped without dividing: "12.5%" reads as 12.5, not 0.125.
    EXPECT_EQ(reader.Read("Stats/Speed", 2, 0.0f), 12.5f);
    EXPECT_EQ(reader.Read("Note/", 2, 0), 30);
    EXPECT_EQ(reader.Read("Name", 4, Kind::Rifle), Kind::Pistol);
    using Run = SheetReader::Run;
    // A run is the text, its first row and its length. The blank in row 3 belongs to Rifle above
    // it, hence 2 rows from row 2.
    EXPECT_THAT(reader.ReadColumnUniqString("Name"), ElementsAre(Run{"Rifle", 2, 2}, Run{"Pistol", 4, 1}));
    // With one header row, the row below it serves as the sub-reader's header, so the column is
    // plain Speed. Rows keep the numbers of the whole sheet.
    EXPECT_EQ(SheetReader(sheet, SheetHeader::SimpleHeader(sheet, 1)).SubReader("Stats", 1, 1).Read("Speed", 4, 0.0),
              2.5);

    // A decimal comma is refused rather than read as a point.
    EXPECT_THROW(reader.Read("Stats/Speed", 3, 0.0f), std::invalid_argument);
    // Names of enum values must match in case.
    EXPECT_THROW(reader.Read("Note/", 3, Kind::Rifle), std::invalid_argument);
    // The default stands in for blank cells only, so "rifle" still fails the whole column.
    EXPECT_THROW(reader.ReadColumn("Note/", 0), std::invalid_argument);
    EXPECT_THROW(reader.Read("Weight", 2, 0), std::out_of_range);
    // The sheet's rows end at 4.
    EXPECT_THROW(reader.Read("Name", 5, 0), std::out_of_range);
}

}  // namespace
}  // namespace Morva::SheetSettings
