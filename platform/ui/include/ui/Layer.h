#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ui/Forward.h"
#include "ui/Geometry.h"
#include "ui/LayerAnimation.h"

namespace ui {

// The properties of a view's backing layer that code sets. The headless window
// system composites nothing, so they are kept as state for tests and for the
// code that reads them back; so are its animations, by key.
struct Layer {
    std::shared_ptr<Color> backgroundColor;
    std::shared_ptr<Color> borderColor;
    double borderWidth { 0 };
    double cornerRadius { 0 };
    double opacity { 1 };
    bool masksToBounds { false };
    std::shared_ptr<Image> contents;
    // Where the layer's position lies in its bounds (0..1 on each axis), the
    // position in the superlayer, and how it resizes with it (the view
    // autoresizing flags).
    Point anchorPoint;
    Point position;
    uint32_t autoresizingMask { 0 };

    // Adds an animation under a key; one already under that key is replaced.
    void addAnimation(LayerAnimation animation, const std::string& key);
    // The animation under a key; null when none.
    const LayerAnimation* animationForKey(const std::string& key) const;
    void removeAnimationForKey(const std::string& key);
    void removeAllAnimations() { m_animations.clear(); }
    // The keys of the animations, in the order they were added.
    std::vector<std::string> animationKeys() const;

private:
    std::vector<std::pair<std::string, LayerAnimation>> m_animations;
};

} // namespace ui
