// A process-wide table of names and their hashes.
#pragma once

#include <map>
#include <string>

namespace Morva::Core::HashHelper {

inline std::map<std::string, int, std::less<>> hashes;

/// Start-up hook.
inline void Reset() { hashes.clear(); }

}  // namespace Morva::Core::HashHelper
