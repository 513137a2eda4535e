#pragma once

#include <memory>

#include "video/VPConfVideoViewItem.h"

// The active-speaker video item: a video view item whose render shows the
// active speaker (render type 0).
class VPConfVideoActiveViewItem : public VPConfVideoViewItem {
public:
    static std::shared_ptr<VPConfVideoActiveViewItem> create(const ui::Rect& frame);
    // 880 x 495.
    static ui::Size getBaseViewSize() { return { 880, 495 }; }

protected:
    using VPConfVideoViewItem::VPConfVideoViewItem;
};
