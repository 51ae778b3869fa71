// Sets a canvas up, and keeps objects in front of a canvas's camera.
#pragma once

#include "engine/ui/canvas.h"

namespace Morva::UI {

struct CanvasMono : Engine::Behaviour {
    std::string sortingLayer = "Default";
    int sortingOrder = 0;  // 0 leaves the canvas's own
    /// Through its camera, or else the main one, in place of over the screen.
    bool screenSpaceCamera = false;
    float planeDistance = 1;
    /// By default the one on its own object.
    Engine::Ref<Engine::Canvas> canvas;
    ENGINE_FIELDS(CanvasMono, sortingLayer, sortingOrder, screenSpaceCamera, planeDistance, canvas)
    static void Annotate(Engine::TypeInfo& type);

    void Reset();
    void Awake() override;

    void SetInputActive(bool active) const;
    std::optional<Engine::Vec3> ScreenPointToWorldPos(Engine::Vec2 screenPos) const;
};

struct CameraCanvasTransform : Engine::Behaviour {
    Engine::Ref<Engine::Canvas> parentCanvas;
    /// From the centre of the canvas's plane, along the camera's axes.
    Engine::Vec3 localPos;
    Engine::Vec3 localRotation;  // Euler angles
    ENGINE_FIELDS(CameraCanvasTransform, parentCanvas, localPos, localRotation)
    static void Annotate(Engine::TypeInfo& type);

    void Update() override;
};

}  // namespace Morva::UI
