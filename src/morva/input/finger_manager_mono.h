// Turns the platform's touches, or the left mouse button, into fingers: once a frame, before anything reads them.
#pragma once

#include "morva/input/finger.h"

namespace Morva::Input {

/// A finger is listed from the frame of its press to the frame of its release. One that vanishes gets a release too.
class FingerManagerMono : public Engine::Behaviour {
public:
    static constexpr int UpdateOrder = -999;

    /// Fingers are in the order they appeared. One that is absent reads as a blank finger with the id asked for.
    struct State {
        std::vector<Finger> fingerCurrentStates;
        std::vector<Finger> fingerOldStates;
        ENGINE_FIELDS(State, fingerCurrentStates, fingerOldStates)

        /// -1 when it is absent.
        static int Find(const std::vector<Finger>& list, int fingerId);
        Finger GetCurrent(int fingerId) const;
        Finger GetOld(int fingerId) const;
        /// Replaces the finger of that id, or appends.
        void SetCurrent(int fingerId, const Finger& finger);
        int FingerCount() const { return static_cast<int>(fingerCurrentStates.size()); }
        void ResetAll() { *this = {}; }
    };

    static inline Engine::Ref<FingerManagerMono> instance;
    /// A replay puts its recorded state here, in each frame.
    State fingerStates;

    /// Start-up hook: makes the one instance.
    static void InitRuntime();

    void Update() override;

private:
    struct TouchEvent {
        bool downThisFrame = false;
        bool upThisFrame = false;
        bool onUI = false;
        int fingerId = 0;
        Engine::Vec2 screenPosition;
    };

    void ReadTouches();
    void ReadMouse();
    void ReleaseVanishedFingers();
    static Finger Advance(const Finger& old, const TouchEvent& event);

    std::vector<TouchEvent> events;
};

}  // namespace Morva::Input
