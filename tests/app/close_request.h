// What a window manager's close button sends: a request that the program may answer by quitting.
#pragma once

#include <string>

namespace Cordon {

/// Returns false when the display cannot be reached.
bool AskToClose(const std::string& displayName, unsigned long window);

}  // namespace Cordon
