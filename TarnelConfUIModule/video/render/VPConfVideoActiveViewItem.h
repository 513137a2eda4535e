#pragma once

#include <memory>

#include "video/render/VPConfVideoViewItem.h"

// The active-speaker video item: a video view item whose render shows the
// active speaker (render type 0). In a two-person meeting that supports
// far-end camera control, a right click opens the participant menu.
class VPConfVideoActiveViewItem : public VPConfVideoViewItem {
public:
    static std::shared_ptr<VPConfVideoActiveViewItem> create(const ui::Rect& frame);
    // 880 x 495.
    static ui::Size getBaseViewSize() { return { 880, 495 }; }

    void drawRect(const ui::Rect& dirtyRect) override;
    void rightMouseDown(const ui::Event& event) override;
    void rightMouseUp(const ui::Event& event) override;
    bool shouldShowMenu() const;

protected:
    using VPConfVideoViewItem::VPConfVideoViewItem;
};
