/*
 * Draws the centred line that tells the viewer who has started sharing. startIndicator and
 * stopIndicator only switch visibility; the text is put together at every draw from the screen
 * name and the window's full screen state, so a redraw is enough to bring it up to date.
 */
#include "sharing/viewing/VPStartViewSharingIndicator.h"

#include "VCommonUI/VMStringAttributes.h"
#include "VCommonUI/VPBundleHelper.h"
#include "core/MeetingManagers.h"
#include "core/VPConfHelper.h"
#include "sharing/VMShareMgr.h"
#include "ui/Color.h"
#include "ui/Font.h"
#include "ui/TextMeasurer.h"

namespace {

// The leading space separates the text from the screen name put before it. The whole string is
// also the key given to localizedString, so changing it changes the lookup.
constexpr const char* kShortInfo = " has started screen sharing";
constexpr const char* kLongInfo = " has started screen sharing.\n\nDouble-click to enter full screen mode.";

// Whether the window goes full screen by itself once the content arrives.
bool windowGoesFullscreenByItself(const VPConfHelper& helper)
{
    // A missing share manager counts as the viewer not having left full screen by hand.
    auto hub = managers::shareMgr();
    return helper.isAutoFullscreenWhenViewShare() && !(hub && hub->isManualExitFullscreen());
}

ui::TextAttributes pageAttributes()
{
    ui::TextAttributes attributes;
    attributes.font = ui::Font::fontWithNameOrSystemFont("Lucida Grande", 13);
    attributes.foregroundColor = ui::Color::whiteColor();
    return attributes;
}

} // namespace

std::shared_ptr<VPStartViewSharingIndicator> VPStartViewSharingIndicator::create(const ui::Rect& frame)
{
    return std::shared_ptr<VPStartViewSharingIndicator>(new VPStartViewSharingIndicator(frame));
}

// VPConfSharingView::cleanUp also calls cleanUp on this page, so it has to tolerate being run
// twice.
VPStartViewSharingIndicator::~VPStartViewSharingIndicator() { cleanUp(); }

void VPStartViewSharingIndicator::setFrame(const ui::Rect& frame)
{
    ui::View::setFrame(frame);
    // The text is centred on the bounds, so a new size moves it.
    setNeedsDisplay(true);
}

void VPStartViewSharingIndicator::startIndicator()
{
    setHidden(false);
    setNeedsDisplay(true);
}

void VPStartViewSharingIndicator::stopIndicator() { setHidden(true); }

std::string VPStartViewSharingIndicator::getInfoString() const
{
    // The double-click hint is left out when the window is in full screen or about to go there.
    // Without a helper the long text is used.
    auto* helper = VPConfHelper::sharedConfHelper();
    if (helper && (helper->isFullscreen() || windowGoesFullscreenByItself(*helper)))
        return localizedString(kShortInfo);
    return localizedString(kLongInfo);
}

std::optional<ui::AttributedString> VPStartViewSharingIndicator::getAttributedStringFromString(const std::optional<std::string>& text)
{
    if (!text)
        return std::nullopt;
    return ui::AttributedString(*text, pageAttributes());
}

// Centred on the text's own height, in a rectangle twice that high.
void VPStartViewSharingIndicator::drawRect(const ui::Rect& /*dirtyRect*/)
{
    if (!m_screenName)
        return;
    auto text = getAttributedStringFromString(*m_screenName + getInfoString());
    const ui::Size size = ui::TextMeasurer::shared()->sizeOfString(*text);
    const ui::Size view = bounds().size;
    // In an 880 by 495 view, text measuring 200 by 48 gets x = 440 - 100 = 340, y = 247.5 - 24 =
    // 223.5 and a height of 96.
    const ui::Rect rect(view.width * 0.5 - size.width * 0.5, view.height * 0.5 - size.height * 0.5, size.width, 2 * size.height);
    // The same attributes as in the measured string, so the drawn text has the size the rectangle
    // was built for.
    const ui::TextAttributes attributes = pageAttributes();
    drawStringInRect(text->string(), rect, &attributes);
}
