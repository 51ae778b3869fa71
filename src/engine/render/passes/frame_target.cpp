/*
 * Holds the buffers that a frame is drawn into and passes the finished picture on. BeginScene
 * binds and clears `scene`, and ResumeScene binds it again with its contents kept. EndScene brings
 * the result into `picture` by resolving the samples or by the smoothing pass; otherwise the scene
 * was drawn straight into the picture's `color`. CopyToWindow and Read take from `picture`, so
 * they come after EndScene.
 */
#include "engine/render/passes/frame_target.h"

#include <stdexcept>

namespace Engine {
namespace {

void Allocate(const Gl::Renderbuffer& buffer, GLenum format, Vec2i size, int samples) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    // With 0 samples this allocates ordinary storage.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
}

}  // namespace

FrameTarget::FrameTarget(Vec2i size, int samples, bool smoothed)
    : size(size), askedSamples(samples), smoothed(smoothed) {
    Allocate(color, GL_RGBA8, size, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, picture);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);

    GLint maxSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    // Smoothing and multisampling exclude each other. Otherwise the request is capped: 8 samples
    // on a device that allows 4 become 4.
    samples = smoothed ? 1 : std::min(samples, maxSamples);
    multisampled = samples > 1 && TryAllocateScene(samples);
    // If the multisampled buffers are refused, the scene is set up again without samples,
    // replacing the attachments; only a second refusal is an error.
    if (!multisampled && !TryAllocateScene(0)) throw std::runtime_error("The device cannot draw a frame of this size");
}

bool FrameTarget::TryAllocateScene(int samples) {
    if (samples > 0) Allocate(sampledColor, GL_RGBA8, size, samples);
    // A driver that draws on the processor compares floats without unpacking them first; to a GPU they are only
    // more bytes.
    Allocate(depth, Gl::DrawsOnProcessor() ? GL_DEPTH_COMPONENT32F : GL_DEPTH_COMPONENT24, size, samples);
    glBindFramebuffer(GL_FRAMEBUFFER, scene);
    if (smoothed) {
        Gl::Allocate(smoothedScene, GL_RGBA8, size);
        // The texture is about to be drawn into, and must not be read through a texture unit
        // meanwhile.
        glBindTexture(GL_TEXTURE_2D, 0);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, smoothedScene, 0);
    } else {
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER,
                                  samples > 0 ? sampledColor : color);
    }
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
    return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

void FrameTarget::BeginScene(Color background) const {
    ResumeScene();
    glClearColor(background.r, background.g, background.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void FrameTarget::ResumeScene() const {
    glBindFramebuffer(GL_FRAMEBUFFER, scene);
    glViewport(0, 0, size.x, size.y);
}

void FrameTarget::EndScene(const SmoothingPass& smoothing) const {
    if (multisampled) {
        // Only the drawing side is rebound: the samples are read from the framebuffer still bound
        // for reading, so `scene` must be bound when EndScene is called. Resolving cannot scale,
        // hence the equal rectangles.
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, picture);
        glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, picture);
    if (smoothed) smoothing.Draw(smoothedScene, size);
}

void FrameTarget::CopyToWindow(Vec2i windowSize) const {
    // The scissor test would clip the blit as well.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, picture);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // At equal sizes each pixel is copied exactly; otherwise the picture is stretched to the
    // window with linear filtering, whatever its proportions.
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, windowSize.x, windowSize.y, GL_COLOR_BUFFER_BIT,
                      windowSize == size ? GL_NEAREST : GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

Picture FrameTarget::Read() const {
    Picture result{size};
    result.pixels.resize(static_cast<size_t>(size.x) * size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, picture);
    // OpenGL returns the bottom row first. At four bytes a pixel, rows meet the default alignment
    // without padding.
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, result.pixels.data());
    return result;
}

}  // namespace Engine
