/*
 * Draws a button as one of four pictures that are loaded once, at creation. The end of the strip,
 * fixed in the constructor, decides which set initImageResource loads; the direction from
 * switchVideosLayout and the highlight pick the picture at each drawRect. After cleanUp the
 * pictures are gone and drawRect paints nothing.
 */
#include "video/floating/VPFloatVideoArrow.h"

#include "VCommonUI/VPBundleHelper.h"
#include "ui/GraphicsContext.h"

namespace {
ui::ImageRef pngImage(const char* name) { return VPBundleHelper::resBundleImageForResource(name, "png"); }
} // namespace

VPFloatVideoArrow::VPFloatVideoArrow(const ui::Rect& frame, bool showInLeftOrTop)
    : VPTrackingButton(frame)
    , m_showInLeftOrTop(showInLeftOrTop)
{
}

// An explicit cleanUp may already have run, so its steps must bear being repeated.
VPFloatVideoArrow::~VPFloatVideoArrow() { VPFloatVideoArrow::cleanUp(); }

std::shared_ptr<VPFloatVideoArrow> VPFloatVideoArrow::create(const ui::Rect& frame, bool showInLeftOrTop)
{
    std::shared_ptr<VPFloatVideoArrow> arrow(new VPFloatVideoArrow(frame, showInLeftOrTop));
    arrow->initImageResource();
    arrow->setBezelStyle(ui::BezelStyle::TexturedSquare);
    return arrow;
}

// Left and Top in the member names stand for a horizontal and a vertical list, not for the side:
// at the far end m_normalLeftImage holds the right arrow and m_normalTopImage the bottom one.
void VPFloatVideoArrow::initImageResource()
{
    if (m_showInLeftOrTop) {
        m_normalLeftImage = pngImage("plistArrowLeft");
        m_hoverLeftImage = pngImage("plistArrowLeftPressed");
        m_normalTopImage = pngImage("plistArrowTop");
        m_hoverTopImage = pngImage("plistArrowTopPressed");
    } else {
        m_normalLeftImage = pngImage("plistArrowRight");
        m_hoverLeftImage = pngImage("plistArrowRightPressed");
        m_normalTopImage = pngImage("plistArrowBottom");
        m_hoverTopImage = pngImage("plistArrowBottomPressed");
    }
}

void VPFloatVideoArrow::switchVideosLayout(bool vertical)
{
    m_isVerticalVideoLayout = vertical;
    setNeedsDisplay(true);
}

void VPFloatVideoArrow::cleanUp()
{
    VPTrackingButton::cleanUp();
    m_isVerticalVideoLayout = false;
    m_normalLeftImage.reset();
    m_hoverLeftImage.reset();
    m_normalTopImage.reset();
    m_hoverTopImage.reset();
}

void VPFloatVideoArrow::drawRect(const ui::Rect& /*dirtyRect*/)
{
    auto* context = ui::GraphicsContext::current();
    // For example, a highlighted far-end arrow in a vertical list draws plistArrowBottomPressed.
    const auto& image = isHighlighted() ? (m_isVerticalVideoLayout ? m_hoverTopImage : m_hoverLeftImage)
                                        : (m_isVerticalVideoLayout ? m_normalTopImage : m_normalLeftImage);
    if (!context || !image)
        return;
    context->drawImage(image, bounds(), {}, 1.0, ui::CompositingOperation::SourceOver, true);
}
