/*
 * Turns one toolbar button into two halves while a recording runs. Mouse moves update a flag for
 * each half through trackPart, which also asks for a redraw and shows the half's tooltip; drawing
 * then picks each half's image from those flags and the pressed and hovered state. Leaving the
 * button or changing a tooltip goes through reset, which clears both flags. When not recording,
 * moves are not tracked by half and drawing is left to VMToolbarButton.
 */
#include "toolbar/buttons/VMToolbarRecordButton.h"

#include <algorithm>

#include "VCommonUI/VMTooltipMgr.h"
#include "ui/Event.h"
#include "ui/GraphicsContext.h"

namespace {

// Moved events are needed besides entered and exited, because crossing from one half to the other
// never leaves the button.
constexpr uint32_t kTrackingOptions = ui::TrackingOption::MouseEnteredAndExited | ui::TrackingOption::MouseMoved
    | ui::TrackingOption::ActiveAlways | ui::TrackingOption::AssumeInside | ui::TrackingOption::InVisibleRect;

// The halves' images sit 6 points above the vertical middle, leaving room
// for the title.
constexpr double kImageRaise = 6;

// Works in any coordinate space, since only x and width change: a rect 80 wide at x = 100 splits
// into 100 to 140 and 140 to 180.
ui::Rect leftHalf(const ui::Rect& r) { return ui::Rect(r.origin.x, r.origin.y, r.size.width / 2, r.size.height); }
ui::Rect rightHalf(const ui::Rect& r)
{
    return ui::Rect(r.origin.x + r.size.width / 2, r.origin.y, r.size.width / 2, r.size.height);
}

} // namespace

std::shared_ptr<VMToolbarRecordButton> VMToolbarRecordButton::create(const ui::Rect& frame)
{
    return std::shared_ptr<VMToolbarRecordButton>(new VMToolbarRecordButton(frame));
}

VMToolbarRecordButton::~VMToolbarRecordButton() = default;

void VMToolbarRecordButton::setLeftBtnCustomTooltip(std::string tooltip)
{
    m_leftBtnCustomTooltip = std::move(tooltip);
    // Clearing the flags makes the next move inside a half count as a fresh entry, so the new text
    // is shown even if the pointer never left.
    reset();
}

void VMToolbarRecordButton::setRightBtnCustomTooltip(std::string tooltip)
{
    m_rightBtnCustomTooltip = std::move(tooltip);
    reset();
}

void VMToolbarRecordButton::reset()
{
    if (!m_leftBtnCustomTooltip.empty() || !m_rightBtnCustomTooltip.empty())
        if (auto* tooltips = VMTooltipMgr::sharedMgr())
            tooltips->closeTooltip();
    m_isMouseInLeftPart = false;
    m_isMouseInRightPart = false;
}

ui::Rect VMToolbarRecordButton::leftPartInScreen() const { return leftHalf(getRectInScreen()); }
ui::Rect VMToolbarRecordButton::rightPartInScreen() const { return rightHalf(getRectInScreen()); }
ui::Rect VMToolbarRecordButton::leftPartInBounds() const { return leftHalf(bounds()); }
ui::Rect VMToolbarRecordButton::rightPartInBounds() const { return rightHalf(bounds()); }

bool VMToolbarRecordButton::pointerIn(const ui::Rect& screenRect)
{
    // Asks for the pointer's current place, not that of a delivered event, so drawing code can use
    // it too. The rect must be in screen coordinates.
    return ui::rectContainsPoint(screenRect, ui::Event::mouseLocation());
}

// The pressed image only while the pointer is in the half being pressed;
// the hover image while the button is hovered; else the normal image.
ui::ImageRef VMToolbarRecordButton::getDisplayPauseResumeRecordImage() const
{
    // Each missing image falls through to the next choice. The pressed look needs this half's
    // flag, while the hover look depends on the whole button, so both halves show it together.
    if (m_isMouseInLeftPart && isPressed() && m_pauseResumePressImage)
        return m_pauseResumePressImage;
    if (hovered() && m_pauseResumeHoverImage)
        return m_pauseResumeHoverImage;
    return m_pauseResumeNormalImage;
}

ui::ImageRef VMToolbarRecordButton::getDisplayStopRecordImage() const
{
    if (m_isMouseInRightPart && isPressed() && m_stopPressImage)
        return m_stopPressImage;
    if (hovered() && m_stopHoverImage)
        return m_stopHoverImage;
    return m_stopNormalImage;
}

void VMToolbarRecordButton::updateTrackingAreas()
{
    // Until a shared_ptr owns the button, locking the weak self gives null, and there is no owner
    // to hand to the tracking area.
    auto owner = std::dynamic_pointer_cast<ui::Responder>(weak_from_this().lock());
    if (!owner)
        return; // still being made: the area comes when the button is placed
    // The old area goes first; otherwise it would stay registered with its former bounds beside
    // the new one.
    if (trackingArea())
        removeTrackingArea(trackingArea().get());
    setTrackingArea(ui::TrackingArea::create(bounds(), kTrackingOptions, owner));
    const auto& areas = trackingAreas();
    // Registers the area only if it is not listed yet, so it is never added twice.
    if (std::find(areas.begin(), areas.end(), trackingArea()) == areas.end())
        addTrackingArea(trackingArea());
}

void VMToolbarRecordButton::mouseExited(const ui::Event& event)
{
    VMToolbarButton::mouseExited(event);
    reset();
}

void VMToolbarRecordButton::mouseMoved(const ui::Event& event)
{
    VMToolbarButton::mouseMoved(event);
    if (!m_isRecording)
        return;
    trackPart(pointerIn(leftPartInScreen()), m_isMouseInLeftPart, m_leftBtnCustomTooltip);
    trackPart(pointerIn(rightPartInScreen()), m_isMouseInRightPart, m_rightBtnCustomTooltip);
}

// Leaving a half changes only the flag and the look: the tooltip closes when
// the pointer leaves the button.
void VMToolbarRecordButton::trackPart(bool inside, bool& flag, const std::string& tooltip)
{
    // Only a change of half counts, so moving about within one neither redraws nor shows the
    // tooltip again.
    if (inside == flag)
        return;
    flag = inside;
    setNeedsDisplay(true);
    if (inside && !tooltip.empty())
        if (auto* tooltips = VMTooltipMgr::sharedMgr())
            tooltips->showTooltipWithString(tooltip, getRectInScreen().origin);
}

void VMToolbarRecordButton::drawRect(const ui::Rect& dirtyRect)
{
    if (!m_isRecording)
        return VMToolbarButton::drawRect(dirtyRect);
    drawSeperateBackground();
    const auto size = bounds().size;
    // The two images meet at the middle. In an 80 by 50 button with 24 by 24 images the left one
    // starts at 16, the right one at 40, and both at y = 13 - 6 = 7.
    if (auto image = getDisplayPauseResumeRecordImage())
        drawImageAt(image, ui::Point(size.width / 2 - image->size().width,
                                     (size.height - image->size().height) * 0.5 - kImageRaise));
    if (auto image = getDisplayStopRecordImage())
        drawImageAt(image, ui::Point(size.width / 2, (size.height - image->size().height) * 0.5 - kImageRaise));
    drawTitleInBottomRow();
}

void VMToolbarRecordButton::drawSeperateBackground()
{
    auto* context = ui::GraphicsContext::current();
    if (!context || !(hovered() || isPressed()))
        return;
    auto fill = isPressed() ? ui::Color::colorWithDeviceRed(0.2, 0.2, 0.2, 1) : getDisplayBgColor();
    // The whole-button colour must come before the half's fill, which would otherwise be painted
    // over.
    if (backgroundColor()) {
        context->setFillColor(backgroundColor());
        context->fillRect(bounds());
    }
    if (!fill)
        return;
    context->setFillColor(fill);
    // The hit test uses screen coordinates and the fill uses the bounds. With the pointer in
    // neither half, no half is highlighted.
    if (pointerIn(leftPartInScreen()))
        context->fillRect(leftPartInBounds());
    else if (pointerIn(rightPartInScreen()))
        context->fillRect(rightPartInBounds());
}
