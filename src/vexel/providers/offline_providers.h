// Stand-ins for the outside services. They send nothing anywhere, and write each call as one line of the log.
//
// They answer later, as the real ones do, but after a fixed number of frames, so that replays hold: consent completes,
// ads report no fill, and the remote fetch yields no values.
#pragma once

#include "vexel/providers/providers.h"

namespace Morva::VexelSDK {

Providers OfflineProviders();

}  // namespace Morva::VexelSDK
