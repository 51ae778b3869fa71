// A panel with every widget of the UI toolkit, for its drawing tests and its benchmark.
#pragma once

#include "support/test_app.h"

namespace Testing {

void BootUiGallery(TestApp& app);

}  // namespace Testing
