#pragma once

#include <memory>

#include "ui/Forward.h"
#include "ui/Geometry.h"

namespace ui {

// The properties of a view's backing layer that code sets. The headless window
// system composites nothing, so they are kept as state for tests and for the
// code that reads them back.
struct Layer {
    std::shared_ptr<Color> backgroundColor;
    std::shared_ptr<Color> borderColor;
    double borderWidth { 0 };
    double cornerRadius { 0 };
    double opacity { 1 };
    bool masksToBounds { false };
    std::shared_ptr<Image> contents;
};

} // namespace ui
