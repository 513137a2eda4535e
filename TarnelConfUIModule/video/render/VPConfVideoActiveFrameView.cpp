/*
 * Paints the black backdrop and the prompt line of the active-speaker video, and routes clicks and
 * keys. The prompt and the video rectangle are stored together by updatePromptString, and infoRect
 * works out the text position from both at each draw. The watermark is a subview made on first use
 * and kept for later. While a far-end camera is being controlled, a click takes the key focus, and
 * key events then go to the camera controller instead of the base class.
 */
#include "video/render/VPConfVideoActiveFrameView.h"

#include "core/MeetingManagers.h"
#include "core/VPConfHelper.h"
#include "meetingwindow/VMUserMeetingPreferences.h"
#include "meetingwindow/VPConfMainWindow.h"
#include "ui/Color.h"
#include "ui/Event.h"
#include "ui/GraphicsContext.h"
#include "ui/TextDrawingAttributes.h"
#include "ui/TextMeasurer.h"
#include "ui/Window.h"
#include "video/VMCameraControlHelper.h"
#include "sharing/VMConfSharingWaterMarkView.h"

VPConfVideoActiveFrameView::VPConfVideoActiveFrameView(const ui::Rect& frame)
    : ui::View(frame)
{
}

std::shared_ptr<VPConfVideoActiveFrameView> VPConfVideoActiveFrameView::create(const ui::Rect& frame)
{
    std::shared_ptr<VPConfVideoActiveFrameView> view(new VPConfVideoActiveFrameView(frame));
    view->prepareAttributes();
    return view;
}

// Called once, from create. Measuring and drawing the prompt both take their font from here, so
// that the computed rectangle fits the drawn text.
void VPConfVideoActiveFrameView::prepareAttributes()
{
    m_attributes = {};
    m_attributes.font = ui::Font::fontWithNameOrSystemFont("Lucida Grande", 14);
    m_attributes.foregroundColor = ui::Color::colorWithCalibratedWhite(0.9, 1.0);
}

// ---- Drawing ----------------------------------------------------------------------------------------------

void VPConfVideoActiveFrameView::drawRect(const ui::Rect& /*dirtyRect*/)
{
    auto* context = ui::GraphicsContext::current();
    if (!context)
        return;
    context->setFillColor(ui::Color::blackColor());
    context->fillRect(bounds());
    // Has to come after the fill, which would otherwise paint over the prompt.
    drawInfo();
}

ui::Size VPConfVideoActiveFrameView::measureInfo(const std::string& text) const
{
    return ui::TextMeasurer::shared()->sizeOfString(ui::AttributedString(text, m_attributes));
}

ui::Rect VPConfVideoActiveFrameView::infoRect() const
{
    if (!m_infoString)
        return {};
    // A 200 x 18 text over an 880 x 495 video at (0, 0) starts at x = (880 - 200) / 2 = 340 and y
    // = 495 + (50 - 18) / 2 = 511. A text wider than the video sticks out equally on both sides.
    const ui::Size size = measureInfo(*m_infoString);
    return { m_rcVideo.origin.x + (m_rcVideo.size.width - size.width) / 2,
             m_rcVideo.origin.y + m_rcVideo.size.height + (kPromptBandHeight - size.height) / 2, size.width, size.height };
}

void VPConfVideoActiveFrameView::drawInfo()
{
    auto* context = ui::GraphicsContext::current();
    if (!context || !m_infoString)
        return;
    ui::TextDrawingAttributes drawing;
    drawing.font = m_attributes.font;
    drawing.wraps = false; // one line, from the rectangle's origin
    context->setFillColor(m_attributes.foregroundColor);
    context->drawText(*m_infoString, infoRect(), drawing.toDictionary());
}

void VPConfVideoActiveFrameView::updatePromptString(const std::optional<std::string>& prompt, const ui::Rect& videoRect)
{
    m_infoString = prompt;
    m_rcVideo = videoRect;
    setNeedsDisplay(true);
}

// ---- The watermark ------------------------------------------------------------------------------------

void VPConfVideoActiveFrameView::showWaterMarkView()
{
    if (!m_waterMarkView) {
        m_waterMarkView = VMConfSharingWaterMarkView::create(bounds());
        m_waterMarkView->setAutoresizingMask(ui::Autoresizing::WidthSizable | ui::Autoresizing::HeightSizable);
    }
    auto* helper = VPConfHelper::sharedConfHelper();
    // Read again at each showing, so a watermark text that changed while the view was hidden is
    // picked up.
    m_waterMarkView->setWaterMarkText(helper ? helper->getConfidentialWaterMarker() : std::nullopt);
    // A hidden watermark has no superview to resize it, so its frame may be out of date by now.
    m_waterMarkView->setFrame(bounds());
    addSubview(m_waterMarkView);
}

void VPConfVideoActiveFrameView::hideWaterMarkView()
{
    // Only detached, not released: the next showWaterMarkView uses the same view again.
    if (m_waterMarkView)
        m_waterMarkView->removeFromSuperview();
}

bool VPConfVideoActiveFrameView::isWaterMarkShown() const
{
    // The pointer alone is not enough, since it stays set after hiding; the superview tells
    // whether the watermark is attached here.
    return m_waterMarkView && m_waterMarkView->superview().get() == this;
}

// ---- Mouse and keys ---------------------------------------------------------------------------------

bool VPConfVideoActiveFrameView::isControllingCamera() const
{
    auto camera = managers::cameraRemoteController();
    return camera && camera->isControllingCamera();
}

void VPConfVideoActiveFrameView::mouseDown(const ui::Event& event)
{
    auto window = this->window();
    // Key events reach keyDown and keyUp only while this view is the first responder, so any click
    // during camera control claims that role.
    if (isControllingCamera() && window)
        window->makeFirstResponder(self<VPConfVideoActiveFrameView>());
    // Exactly two: the third click of a quick series does not toggle full screen again.
    if (event.clickCount() != 2 || !window)
        return;
    // Must be read before the toggle. The stored preference is its opposite: a double click in a
    // windowed meeting saves true, one in full screen saves false.
    const bool wasFullScreen = window->isFullScreen();
    switchFullscreen();
    auto meetingWindow = std::dynamic_pointer_cast<VPConfMainWindow>(window);
    auto preferences = managers::userMeetingPreferences();
    if (meetingWindow && meetingWindow->isControlWindow() && preferences)
        preferences->setMeetingMainWindowFullscreenStatusByUser(!wasFullScreen);
}

void VPConfVideoActiveFrameView::switchFullscreen()
{
    if (auto window = this->window())
        window->toggleFullScreen();
}

void VPConfVideoActiveFrameView::keyDown(const ui::Event& event)
{
    if (auto camera = managers::cameraRemoteController(); camera && camera->isControllingCamera())
        camera->receiveEvent(event);
    else
        ui::View::keyDown(event);
}

void VPConfVideoActiveFrameView::keyUp(const ui::Event& event)
{
    if (auto camera = managers::cameraRemoteController(); camera && camera->isControllingCamera())
        camera->receiveEvent(event);
    else
        ui::View::keyUp(event);
}

void VPConfVideoActiveFrameView::cleanUp()
{
    // The font and colour are not set up again after this, because prepareAttributes runs only in
    // create.
    m_infoString.reset();
    m_attributes = {};
    m_rcVideo = {};
}
