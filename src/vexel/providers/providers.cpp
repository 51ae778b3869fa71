/*
 * Keeps the one set of outside services, which Install accepts only when complete and Get hands
 * out.
 */
#include "vexel/providers/providers.h"

#include <stdexcept>

namespace Morva::VexelSDK {
namespace {

std::optional<Providers> installed;

}  // namespace

void Providers::Install(Providers providers) {
    // The binding must name every member, so a new one in Providers fails to compile until it is
    // added here.
    const auto& [ads, attribution, social, gameAnalytics, appAnalytics, review] = providers;
    if (!(ads && attribution && social && gameAnalytics && appAnalytics && review))
        throw std::invalid_argument("A provider is missing");
    installed = std::move(providers);
}

const Providers& Providers::Get() {
    if (!installed) throw std::logic_error("No providers are installed");
    return *installed;
}

}  // namespace Morva::VexelSDK
