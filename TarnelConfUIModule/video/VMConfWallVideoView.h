#pragma once

#include <memory>

#include "video/VMConfBaseVideoView.h"

// The gallery's variant of the video tile.
//
// Not built yet: it is the tile base as declared.
class VMConfWallVideoView : public VMConfBaseVideoView {
public:
    static std::shared_ptr<VMConfWallVideoView> create(const ui::Rect& frame, uint32_t userId)
    {
        return std::shared_ptr<VMConfWallVideoView>(new VMConfWallVideoView(frame, userId));
    }

protected:
    using VMConfBaseVideoView::VMConfBaseVideoView;
};
