// Starts a replay: the recording waits here until the application starts, and the player takes it before the first
// scene.
#pragma once

#include "devtools/replay/recording.h"

namespace DefaultNamespace {

class ReplayPlayer {
public:
    static inline std::string replayDataToBePlayed;
    static inline bool visualizeInput = false;
    /// Pending until the next application of this process starts; it should start in the recording's scene, at the
    /// recording's size.
    static inline std::optional<Morva::Replay::Recording> recording;

    /// Parses the text; throws ReplayFileError for one that cannot be played, and then leaves nothing pending.
    static const Morva::Replay::Recording& Play(std::string replayData, bool visualize);

    /// Start-up hook, before the first scene: makes the player of a pending recording, then forgets it.
    static void Init();
};

}  // namespace DefaultNamespace
