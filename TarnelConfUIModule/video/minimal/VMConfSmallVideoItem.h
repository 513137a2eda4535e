#pragma once

#include <memory>

#include "video/render/VPConfVideoViewItem.h"

class VMConfSmallVideoItem;
using VMConfSmallVideoItemRef = std::shared_ptr<VMConfSmallVideoItem>;

// The video view item inside every tile view, 160 x 90 at its base size.
class VMConfSmallVideoItem : public VPConfVideoViewItem {
public:
    static VMConfSmallVideoItemRef create(const ui::Rect& frame);
    static ui::Size getBaseViewSize() { return { 160, 90 }; }

protected:
    using VPConfVideoViewItem::VPConfVideoViewItem;
};
