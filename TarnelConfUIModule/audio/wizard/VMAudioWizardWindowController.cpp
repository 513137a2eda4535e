/*
 * Owns the audio test's panel and the view inside it, and ties their lifetimes to the start and
 * end of a test. A start discards the previous view, positions the panel, builds a new view to the
 * panel's size and then shows it. Closing ends the test through the window delegate callback but
 * keeps the view object, while cleanUp removes the view before it closes the panel. Starting and
 * closing both refresh the toolbar's original-sound button.
 */
#include "audio/VMAudioWizardWindowController.h"

#include "VCommonUI/VMUtil.h"
#include "VCommonUI/VMWindowWidges.h"
#include "audio/wizard/VMAudioWizardWindow.h"
#include "core/MeetingManagers.h"
#include "core/VPConfUIMgr.h"
#include "toolbar/VPConfButtonContainer.h"
#include "toolbar/VPConfToolbarController.h"
#include "ui/Color.h"
#include "ui/Window.h"
#include "video/VPConfLayoutMgr.h"

namespace {

// The close-button strip at the panel's top-left corner.
constexpr ui::Point kWidgesOrigin { 4, VMAudioWizardWindowController::kPanelHeight - 28 };

} // namespace

std::shared_ptr<VMAudioWizardWindowController> VMAudioWizardWindowController::create()
{
    return std::shared_ptr<VMAudioWizardWindowController>(new VMAudioWizardWindowController());
}

VMAudioWizardWindowController::~VMAudioWizardWindowController()
{
    if (m_audioWizardView)
        m_audioWizardView->cleanUp();
}

void VMAudioWizardWindowController::loadWindow()
{
    auto panel = VMAudioWizardWindow::create({ 0, 0, kPanelWidth, kPanelHeight });
    auto widges = VMWindowWidges::create(kWidgesOrigin);
    panel->contentView()->addSubview(widges);
    panel->setWidges(widges);
    m_panel = panel;
    setWindow(panel);
}

void VMAudioWizardWindowController::windowDidLoad()
{
    auto panel = window();
    panel->setLevel(VMUtil::getFloatingWindowLevel());
    panel->setBackgroundColor(ui::Color::clearColor());
    panel->setOpaque(false);
    panel->setMovableByWindowBackground(true);
    panel->setHidesOnDeactivate(false);
    panel->setHasShadow(true);
    panel->setReleasedWhenClosed(false);
    panel->setAutorecalculatesKeyViewLoop(true);
    panel->setDelegate(std::static_pointer_cast<ui::WindowDelegate>(self<VMAudioWizardWindowController>()));
}

bool VMAudioWizardWindowController::isWindowVisible() const
{
    // Asks m_panel instead of window(), so the answer is simply false before loadWindow has run or
    // once the panel is gone.
    auto panel = m_panel.lock();
    return panel && panel->isVisible();
}

void VMAudioWizardWindowController::startAudioWizard()
{
    // windowWillClose leaves m_audioWizardView set, so a start after an ordinary close comes
    // through here as well, not just a restart during a test.
    if (m_audioWizardView)
        cleanUp();
    relayoutUI();
    createView();
    m_audioWizardView->startAudioWizard();
    updateOriginalButton();
    auto panel = window();
    panel->makeKeyAndOrderFront();
    panel->makeFirstResponder(m_audioWizardView);
}

void VMAudioWizardWindowController::closeAudioWizard()
{
    updateOriginalButton();
    // Closing leads to windowWillClose, which ends the view's test; a panel that is not visible is
    // left alone.
    if (isWindowVisible())
        window()->close();
}

// The panel closing by any way ends the test sounds and restores the
// original-sound option.
void VMAudioWizardWindowController::windowWillClose(ui::Window&)
{
    if (m_audioWizardView)
        m_audioWizardView->closeAudioWizard();
    updateOriginalButton();
}

// Without the restore of closing: used before a restart and at the end of the meeting.
void VMAudioWizardWindowController::cleanUp()
{
    // The member is emptied before the panel closes, so the windowWillClose that follows finds no
    // view and skips its closeAudioWizard call.
    if (auto view = std::exchange(m_audioWizardView, nullptr)) {
        view->cleanUp();
        view->removeFromSuperview();
    }
    if (isWindowVisible())
        window()->close();
}

void VMAudioWizardWindowController::relayoutUI()
{
    auto layout = managers::layoutMgr();
    auto panel = window();
    // Without a layout manager the panel keeps its current position.
    if (layout && panel)
        panel->setFrameOrigin(layout->calcAudioWizardWindowPoint(panel, managers::confWindow(), nullptr));
}

void VMAudioWizardWindowController::createView()
{
    if (m_audioWizardView)
        cleanUp();
    auto panel = window();
    // Only the size is used: the view sits at the panel's own origin, wherever the panel is on
    // screen.
    const ui::Rect frame = panel->frame();
    m_audioWizardView = VMAudioWizardView::create({ 0, 0, frame.size.width, frame.size.height });
    // Placed below the existing subviews so that the strip with the close button stays on top and
    // clickable.
    panel->contentView()->addSubview(m_audioWizardView, ui::WindowOrderingMode::Below, nullptr);
}

void VMAudioWizardWindowController::updateOriginalButton()
{
    auto toolbar = managers::toolbarController();
    if (auto strip = toolbar ? toolbar->buttonContainer() : nullptr)
        strip->updateOriginalSoundButton(true);
}
