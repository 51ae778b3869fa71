/*
 * Uses SDL's clipboard while its video system runs, and ownText otherwise.
 */
#include "engine/platform/clipboard.h"

#include <memory>

#include <SDL.h>

#include "engine/base/log.h"

namespace Engine {

std::string Clipboard::GetText() {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return Current().ownText;
    // SDL allocates this string for the caller, so SDL_free must release it after the copy.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void Clipboard::SetText(const std::string& text) {
    Current().ownText = text;
    if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_SetClipboardText(text.c_str()) != 0)
        Log::Warning("Cannot copy to the clipboard: {}", SDL_GetError());
}

}  // namespace Engine
