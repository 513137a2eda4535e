/*
 * Builds and draws one gallery tile, which reaches 4 points beyond its grid cell on every side.
 * The constructor and setFrame send their rectangle through the same growth, so callers pass the
 * cell and not the tile's own frame.
 */
#include "video/gallery/VMConfWallVideoView.h"

#include <cmath>

#include "VCommonUI/VPBundleHelper.h"
#include "ui/Color.h"
#include "ui/GraphicsContext.h"

VMConfWallVideoView::VMConfWallVideoView(const ui::Rect& frame, uint32_t userId)
    : VMConfBaseVideoView(getWallViewFrameFromOriginal(frame), userId)
{
}

std::shared_ptr<VMConfWallVideoView> VMConfWallVideoView::create(const ui::Rect& frame, uint32_t userId)
{
    std::shared_ptr<VMConfWallVideoView> tile(new VMConfWallVideoView(frame, userId));
    tile->m_activeBorderImage = VPBundleHelper::resBundleImageForResource("wallview_active_border", "png");
    tile->initView(userId);
    return tile;
}

ui::Rect VMConfWallVideoView::getWallViewFrameFromOriginal(const ui::Rect& frame)
{
    if (std::fabs(frame.size.width) < 0.01 || std::fabs(frame.size.height) < 0.01)
        return frame;
    return { frame.origin.x - 4, frame.origin.y - 4, frame.size.width + 8, frame.size.height + 8 };
}

// A cell of (0, 0, 160, 90) becomes (-4, -4, 168, 98). Feeding a tile's frame back in would make
// it 8 points wider and taller again.
void VMConfWallVideoView::setFrame(const ui::Rect& frame) { VMConfBaseVideoView::setFrame(getWallViewFrameFromOriginal(frame)); }

void VMConfWallVideoView::drawRect(const ui::Rect& /*dirtyRect*/)
{
    auto* context = ui::GraphicsContext::current();
    if (!context)
        return;
    if (isActiveVideo()) {
        // Without the picture an active tile draws nothing, not even the black ground.
        if (m_activeBorderImage)
            context->drawImage(m_activeBorderImage, bounds(), {}, 1.0, ui::CompositingOperation::SourceOver, true);
        return;
    }
    context->setFillColor(ui::Color::blackColor());
    context->fillRect(bounds());
}

void VMConfWallVideoView::cleanup()
{
    m_activeBorderImage.reset();
    VMConfBaseVideoView::cleanup();
}
