#pragma once

#include "base/Object.h"
#include "ui/Geometry.h"

// The controller of the meeting toolbar and the top bar.
//
// Not built yet: its base size and the top bar's frame, which the meeting
// window's geometry asks, are declared; nothing creates it.
class VPConfToolbarController : public base::Object {
public:
    // 880 x 40.
    static ui::Size getBaseViewSize() { return { 880, 40 }; }

    // The frame of the top bar view; the zero rectangle while it is hidden.
    virtual ui::Rect getTopViewRect() const { return {}; }
    virtual void updateUI() { }
    virtual void hideAllTips() { }
    virtual void updateAudioButton(bool enable) { (void)enable; }

protected:
    VPConfToolbarController() = default;
};
