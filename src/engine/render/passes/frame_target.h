// The framebuffers of a frame: one that the scene is drawn into, and one that holds the finished picture.
#pragma once

#include "engine/render/gl.h"
#include "engine/render/picture.h"

namespace Engine {

class FrameTarget {
public:
    /// Falls back to as many samples as the device has.
    FrameTarget(Vec2i size, int samples);

    bool Matches(Vec2i otherSize, int samples) const { return size == otherSize && askedSamples == samples; }

    /// Binds the scene's framebuffer and clears it.
    void BeginScene(Color background = Colors::Black) const;
    /// Binds the scene's framebuffer again, as it is.
    void ResumeScene() const;
    /// Resolves the scene into the picture, and binds that.
    void EndScene() const;

    void CopyToWindow(Vec2i windowSize) const;
    Picture Read() const;

private:
    bool TryAllocateScene(int samples);

    Vec2i size;
    int askedSamples;
    bool multisampled = false;
    Gl::Renderbuffer sampledColor, depth, color;
    Gl::Framebuffer scene, picture;
};

}  // namespace Engine
