// Hosts immediate-mode drawing at a virtual resolution, so that it looks the same on every screen.
#pragma once

#include "engine/scene/behaviour.h"

namespace Morva::Core {

/// Gets the reference resolution. Returning true removes the host.
using OnGUICallback = std::function<bool(int width, int height)>;

class IMGUIScaler : public Engine::Behaviour {
public:
    int referenceResolutionX = 450;
    int referenceResolutionY = 720;
    float scale = 1;  // screen pixels to a virtual unit, as of the last GUI pass
    OnGUICallback callback;
    ENGINE_FIELDS(IMGUIScaler, referenceResolutionX, referenceResolutionY)

    /// On an object of its own, in the active scene.
    static IMGUIScaler& Create(std::string_view name, int referenceResolutionX, int referenceResolutionY,
                               OnGUICallback onGUICallback);

    /// The largest scale at which the reference resolution fits the screen.
    static float FitScale(int referenceResolutionX, int referenceResolutionY);
    /// Calls `draw` at that scale, in an area that covers the screen.
    static void DrawScaled(float scale, const std::function<void()>& draw);

    void OnGUI() override;
};

}  // namespace Morva::Core
