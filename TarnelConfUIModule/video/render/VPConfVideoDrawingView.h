#pragma once

#include "ui/View.h"

// The kind of view the business layer's video interface draws a video into
// inside a video view item. A tile reused for another user resets it; a
// frame change of the item locks it so that no half-resized frame shows.
class VPConfVideoDrawingView : public ui::View {
public:
    virtual void resetForRecycleUse() { }
    virtual void lockVideo() { }
    virtual void unlockVideo() { }

protected:
    using ui::View::View;
};
