/*
 * Formats two guns as the JSON of a gun table and writes it into the content folder of the test's
 * application.
 */
#include "support/gun_table.h"

#include <fmt/core.h>

namespace Testing {
namespace {

std::string Entry(std::string_view id, std::string_view gunTemplate, const SteadyGun& gun) {
    // A single value at price 0: a damage of 5 gives "damageValueValueUpgrades": {"values": [5],
    // "prices": [0]}.
    const auto step = [](std::string_view stat, auto value) {
        return fmt::format(R"("{}ValueValueUpgrades": {{"values": [{}], "prices": [0]}})", stat, value);
    };
    // The object stays open here, because the optional magazine count may still follow; the return
    // closes it.
    std::string entry =
        fmt::format(R"({{"id": "{}", "gunPrefab": "{}", {}, {}, {})", id, gunTemplate, step("damage", gun.damage),
                    step("fireRate", gun.fireRate), step("reloadDuration", gun.reloadSeconds));
    if (gun.magazines) entry += ", " + step("magazineCount", *gun.magazines);
    return entry + "}";
}

}  // namespace

void WriteSteadyGuns(const TestApp& app, const SteadyGun& rifle, const SteadyGun& pistol) {
    // Keys and values pair up by position, so both lists must keep the same order.
    app.Write("resources/GlobalSettings/GunSettings.json",
              fmt::format(R"({{"type": "GunSettings", "gunTable": {{"keys": ["KrissVectorRifle", "Glock17Pistol"],
                  "values": [{}, {}]}}}})",
                          Entry("KrissVectorRifle", "templates/guns/rifle", rifle),
                          Entry("Glock17Pistol", "templates/guns/pistol", pistol)));
}

}  // namespace Testing
