// The system clipboard's text.
#pragma once

#include <string>

#include "engine/base/service.h"

namespace Engine {

/// Without a window there is no system clipboard, and the text stays inside the application.
class Clipboard : public Service<Clipboard> {
public:
    static std::string GetText();
    static void SetText(const std::string& text);

private:
    std::string ownText;
};

}  // namespace Engine
