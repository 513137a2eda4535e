/*
 * Draws the frame of a participant tile and routes its mouse events, both depending on whether the
 * floating video mode is on, which is asked of the conference helper each time. In that mode the
 * window receives presses, releases and drags, and an inactive tile gets no frame.
 */
#include "video/thumbnails/VMThumbnailVideoView.h"

#include "VCommonUI/VPBundleHelper.h"
#include "core/VPConfHelper.h"
#include "ui/Color.h"
#include "ui/GraphicsContext.h"
#include "ui/Window.h"

VMThumbnailVideoView::VMThumbnailVideoView(const ui::Rect& frame, uint32_t userId)
    : VMConfBaseVideoView(frame, userId)
{
}

VMThumbnailVideoViewRef VMThumbnailVideoView::create(const ui::Rect& frame, uint32_t userId)
{
    VMThumbnailVideoViewRef view(new VMThumbnailVideoView(frame, userId));
    view->m_activeBkImage = VPBundleHelper::resBundleImageForResource("wallview_active_border", "png");
    view->initView(userId);
    return view;
}

void VMThumbnailVideoView::cleanup()
{
    m_activeBkImage.reset();
    VMConfBaseVideoView::cleanup();
}

bool VMThumbnailVideoView::isFloatingVideoMode() const
{
    auto* helper = VPConfHelper::sharedConfHelper();
    return helper && helper->isFloatingVideoMode();
}

void VMThumbnailVideoView::drawRect(const ui::Rect& /*dirtyRect*/)
{
    auto* context = ui::GraphicsContext::current();
    if (!context)
        return;
    const bool floating = isFloatingVideoMode();
    if (isActiveVideo()) {
        // Without the picture, as after cleanup, an active tile draws nothing; it does not fall
        // back to the white ring.
        if (!m_activeBkImage)
            return;
        const ui::Rect area = floating ? bounds() : ui::rectInset(bounds(), 1.5, 1.5);
        context->drawImage(m_activeBkImage, area, {}, 1.0, ui::CompositingOperation::SourceOver, true);
        return;
    }
    if (floating)
        return;
    context->setFillColor(ui::Color::colorWithDeviceWhite(1.0, 1.0));
    // The black fill covers all but a 2-point rim of the white one: in a 100 by 60 tile, white
    // spans 96 by 56 and black 92 by 52. The 4-point inset equals getBaseViewFrameOffset outside
    // floating mode.
    context->fillRect(ui::rectInset(bounds(), 2, 2));
    context->setFillColor(ui::Color::blackColor());
    context->fillRect(ui::rectInset(bounds(), 4, 4));
}

void VMThumbnailVideoView::mouseDown(const ui::Event& event)
{
    if (auto w = window(); w && isFloatingVideoMode())
        w->mouseDown(event);
    VMConfBaseVideoView::mouseDown(event);
}

void VMThumbnailVideoView::mouseUp(const ui::Event& event)
{
    if (auto w = window(); w && isFloatingVideoMode())
        w->mouseUp(event);
    VMConfBaseVideoView::mouseUp(event);
}

void VMThumbnailVideoView::mouseDragged(const ui::Event& event)
{
    // Unlike presses and releases, drags are not passed to the base class, so outside floating
    // mode they end here.
    if (auto w = window(); w && isFloatingVideoMode())
        w->mouseDragged(event);
}
