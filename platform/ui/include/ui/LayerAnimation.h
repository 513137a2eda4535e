#pragma once

#include <limits>
#include <string>

namespace ui {

// A basic animation of one numeric property of a layer (its key path, such
// as "transform.rotation.z"), from one value to another. The headless window
// system plays nothing: an added animation is kept as state, so that code and
// tests can look it up, as on a real layer.
struct LayerAnimation {
    // The repeat count that never ends: the largest finite float.
    static constexpr float kRepeatForever = std::numeric_limits<float>::max();

    std::string keyPath;
    double fromValue { 0 };
    double toValue { 0 };
    double duration { 0 };
    double speed { 1 };
    float repeatCount { 0 };
};

} // namespace ui
