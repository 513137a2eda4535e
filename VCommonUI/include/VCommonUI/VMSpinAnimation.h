#pragma once

#include <numbers>

#include "ui/LayerAnimation.h"

// The turn of the waiting images: one full clockwise turn of the layer
// ("transform.rotation.z" from 0 to -2 pi) in two seconds, played at double
// speed, without end.
inline ui::LayerAnimation VMClockwiseSpinAnimation()
{
    ui::LayerAnimation animation;
    animation.keyPath = "transform.rotation.z";
    animation.fromValue = 0;
    animation.toValue = -2 * std::numbers::pi;
    animation.duration = 2.0;
    animation.speed = 2.0;
    animation.repeatCount = ui::LayerAnimation::kRepeatForever;
    return animation;
}
