/*
 * Builds the strip with a speaker line inside it, then works in two directions: button actions go
 * out to the managers, and state changes come in and are passed to the strip. Calls look the strip
 * up through toolbarView() and do nothing when it isn't there. Two looks alternate, buttons
 * without the speaker line or the line without buttons, while showMinibar and hideMinibar hide or
 * show the strip as a whole. cleanUp takes the parts down before the base class does its own.
 */
#include "video/minimal/VMConfMiniVideoToolbarController.h"

#include "audio/VMAudioMgr.h"
#include "core/MeetingManagers.h"
#include "core/VPConfHelper.h"
#include "core/VPConfUIMgr.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "ui/View.h"
#include "video/render/VMConfActiveSpeakerTipView.h"
#include "video/minimal/VMConfMiniVideoToolbar.h"
#include "video/VMConfMinimalVideoMgr.h"
#include "video/VPConfVideoMgr.h"

namespace {

// Decides both the strip's first state and whether hideMinibar may act. Without a helper the
// answer is false, so the strip may hide.
bool miniToolbarKeepsControlsShown()
{
    auto* helper = VPConfHelper::sharedConfHelper();
    return helper && helper->isAccessibilityNotAllowAutoHidden();
}

} // namespace

std::shared_ptr<VMConfMiniVideoToolbarController>
VMConfMiniVideoToolbarController::create(const ui::ViewRef& parentView, const std::shared_ptr<VMConfMinimalVideoMgr>& sink)
{
    // The controller needs its shared owner before createSelfView, which calls self() to hand the
    // strip a pointer to it; that work can't move into the constructor.
    std::shared_ptr<VMConfMiniVideoToolbarController> controller(new VMConfMiniVideoToolbarController());
    controller->m_sink = sink;
    controller->createSelfView(parentView);
    // Has to follow createSelfView, since the line is sized from the strip and added to it.
    controller->createActiveSpeakerIndicator();
    return controller;
}

// The strip goes above every other view of the panel.
void VMConfMiniVideoToolbarController::createSelfView(const ui::ViewRef& parentView)
{
    const ui::Size size = getBaseViewSize();
    auto strip = VMConfMiniVideoToolbar::create(self<VMConfMiniVideoToolbarController>(), ui::Rect(0, 0, size.width, size.height));
    setView(strip);
    if (parentView)
        parentView->addSubview(strip);
    strip->setHidden(!miniToolbarKeepsControlsShown());
}

void VMConfMiniVideoToolbarController::createActiveSpeakerIndicator()
{
    m_speakerLine = VMConfActiveSpeakerTipView::create(getActiveSpeakerNameRect());
    m_speakerLine->setHidden(true);
    if (view())
        view()->addSubview(m_speakerLine);
}

std::shared_ptr<VMConfMiniVideoToolbar> VMConfMiniVideoToolbarController::toolbarView() const
{
    return std::dynamic_pointer_cast<VMConfMiniVideoToolbar>(view());
}

// A strip 242 wide gives x 60 and width 187. The rect is in the strip's own coordinates, as the
// line is its subview.
ui::Rect VMConfMiniVideoToolbarController::getActiveSpeakerNameRect() const
{
    ui::Rect rect = view() ? view()->bounds() : ui::Rect();
    rect.origin.x = 60;
    rect.size.width -= 55;
    return rect;
}

void VMConfMiniVideoToolbarController::showMinibar()
{
    if (view())
        view()->setHidden(false);
}

// Refused while accessibility keeps the controls shown; showMinibar has no such condition.
void VMConfMiniVideoToolbarController::hideMinibar()
{
    if (view() && !miniToolbarKeepsControlsShown())
        view()->setHidden(true);
}

void VMConfMiniVideoToolbarController::onSwitchUILayout()
{
    if (auto sink = m_sink.lock())
        sink->toggleCompactMode();
}

void VMConfMiniVideoToolbarController::onMuteAudio()
{
    if (auto audio = managers::audioMgr())
        audio->onAudio();
}

void VMConfMiniVideoToolbarController::onMuteVideo()
{
    if (auto video = managers::confVideoMgr())
        video->onMyVideo();
}

void VMConfMiniVideoToolbarController::onExitMinimalMode()
{
    // Leaving minimal mode may drop the other owners of this controller, and the strip is still
    // looked up afterwards, so a strong reference is held to the end.
    auto keep = self<VMConfMiniVideoToolbarController>();
    if (auto main = managers::mainUIMgr())
        main->exitMinimalViewMode();
    if (auto strip = toolbarView())
        strip->updateButtonExitMinimal();
}

void VMConfMiniVideoToolbarController::updateAudio()
{
    if (auto strip = toolbarView())
        strip->updateButtonAudio();
}

void VMConfMiniVideoToolbarController::updateVideo()
{
    if (auto strip = toolbarView())
        strip->updateButtonVideo();
}

void VMConfMiniVideoToolbarController::updateSpeakerName()
{
    if (m_speakerLine)
        m_speakerLine->updateSpeakerName();
}

void VMConfMiniVideoToolbarController::updateButtons2CompactMode(bool compact)
{
    if (auto strip = toolbarView())
        strip->updateButtons2CompactMode(compact);
    // Compact mode reveals the strip and leaves the choice of look to setIsCompactTracking.
    // Leaving it restores the buttons but doesn't unhide a hidden strip.
    compact ? showMinibar() : showControlUIStyle();
}

// Doesn't check for compact mode itself; the caller must call it just when that look applies.
void VMConfMiniVideoToolbarController::setIsCompactTracking(bool inside)
{
    inside ? showControlUIStyle() : showActiveSpeakerStyle();
}

void VMConfMiniVideoToolbarController::showControlUIStyle()
{
    showActiveSpeakerIndicator(false);
    if (auto strip = toolbarView())
        strip->showControlButtons(true);
}

// The buttons go before the line appears, and showControlUIStyle works in the reverse order, so
// the two aren't shown together.
void VMConfMiniVideoToolbarController::showActiveSpeakerStyle()
{
    if (auto strip = toolbarView())
        strip->showControlButtons(false);
    showActiveSpeakerIndicator(true);
}

void VMConfMiniVideoToolbarController::showActiveSpeakerIndicator(bool show)
{
    if (m_speakerLine)
        m_speakerLine->setHidden(!show);
}

void VMConfMiniVideoToolbarController::updateToolbarButtons()
{
    if (auto strip = toolbarView())
        strip->showControlButtons(true);
}

// Also false once the sink is gone or cleanUp has released it.
bool VMConfMiniVideoToolbarController::isCompactMode() const
{
    auto sink = m_sink.lock();
    return sink && sink->isCompactVideo();
}

void VMConfMiniVideoToolbarController::cleanUp()
{
    m_sink.reset();
    if (m_speakerLine) {
        m_speakerLine->cleanup();
        m_speakerLine->removeFromSuperview();
        m_speakerLine = nullptr;
    }
    // toolbarView() reads view(), so the strip is taken down before the base class cleans up.
    if (auto strip = toolbarView()) {
        strip->cleanUp();
        strip->removeFromSuperview();
    }
    VPViewController::cleanUp();
}
