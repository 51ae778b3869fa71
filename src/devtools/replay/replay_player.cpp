/*
 * Holds one parsed recording in static state between Play and Init, which hands it to a player
 * component on a newly created object.
 */
#include "devtools/replay/replay_player.h"

#include "devtools/replay/replay_player_mono.h"
#include "engine/scene/content.h"
#include "engine/scene/game_object.h"

namespace DefaultNamespace {

const Morva::Replay::Recording& ReplayPlayer::Play(std::string replayData, bool visualize) {
    // Cleared before parsing, so that a text that throws does not leave an earlier recording for
    // Init to start.
    recording.reset();
    recording = Morva::Replay::ParseRecording(replayData);
    replayDataToBePlayed = std::move(replayData);
    visualizeInput = visualize;
    return *recording;
}

void ReplayPlayer::Init() {
    if (recording) {
        Engine::GameObject& host = Engine::GameObject::Create("[Morva] Replay");
        host.AddComponent<Morva::Replay::ReplayPlayerMono>().Setup(std::move(*recording));
        if (visualizeInput) Engine::Instantiate(*Engine::Resources::Load<Engine::GameObject>("ReplayInputVisualizer"));
    }
    replayDataToBePlayed.clear();
    visualizeInput = false;
    // Moving from the optional's value leaves it engaged; this reset is what makes a second Init
    // do nothing.
    recording.reset();
}

}  // namespace DefaultNamespace
