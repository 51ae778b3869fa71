// The framebuffers of a frame: one that the scene is drawn into, and one that holds the finished picture.
#pragma once

#include "engine/render/gl.h"
#include "engine/render/passes/smoothing_pass.h"
#include "engine/render/picture.h"

namespace Engine {

class FrameTarget {
public:
    /// Falls back to as many samples as the device has. A `smoothed` frame has one sample a pixel, whatever
    /// `samples` says, and its edges are smoothed as it is finished.
    FrameTarget(Vec2i size, int samples, bool smoothed = false);

    bool Matches(Vec2i otherSize, int samples, bool otherSmoothed) const {
        return size == otherSize && askedSamples == samples && smoothed == otherSmoothed;
    }

    /// Binds the scene's framebuffer and clears it.
    void BeginScene(Color background = Colors::Black) const;
    /// Binds the scene's framebuffer again, as it is.
    void ResumeScene() const;
    /// Resolves or smooths the scene into the picture, and binds that.
    void EndScene(const SmoothingPass& smoothing) const;

    void CopyToWindow(Vec2i windowSize) const;
    Picture Read() const;

private:
    bool TryAllocateScene(int samples);

    Vec2i size;
    int askedSamples;
    bool smoothed;
    bool multisampled = false;
    Gl::Renderbuffer sampledColor, depth, color;
    Gl::Texture smoothedScene;  // the scene's colour in a smoothed frame, which the smoothing samples
    Gl::Framebuffer scene, picture;
};

}  // namespace Engine
