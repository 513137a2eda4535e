/*
 * Owns the quick-start view and passes its button actions on to the audio, sharing and toolbar
 * managers. The view is created once, hidden, and then shown and hidden through a flag that makes
 * repeated calls harmless. Its frame comes from the layout manager, at creation and on each
 * relayout. Copying the URL schedules a delayed note through the subscriptions, which cleanUp
 * cancels before it takes the view down.
 */
#include "meetingwindow/VMQuickStartMgr.h"

#include "VCommonUI/VMAXHelper.h"
#include "VCommonUI/VMSpeecher.h"
#include "VCommonUI/VPBundleHelper.h"
#include "audio/VMAudioMgr.h"
#include "business/IQorConfMgrAPI.h"
#include "business/IQorUser.h"
#include "business/QorConfRecords.h"
#include "core/MeetingManagers.h"
#include "core/VMConfHelper.h"
#include "core/VMUserHelper.h"
#include "core/VPConfHelper.h"
#include "core/VPConfUIMgr.h"
#include "meetingwindow/screens/VMQuickStartView.h"
#include "sharing/VMShareMgr.h"
#include "toolbar/VPConfButtonContainer.h"
#include "toolbar/VPConfToolbarController.h"
#include "ui/Pasteboard.h"
#include "ui/Window.h"
#include "video/VPConfLayoutMgr.h"

namespace {

constexpr const char* kCopiedToClipboardKey = "LN_Invitation_CopiedToClipboard_21232";

// The local user's audio type; nothing without the user or a status.
std::optional<int32_t> myAudioType()
{
    auto* users = VMUserHelper::sharedHelper();
    IQorUser* me = users ? users->getMySelf() : nullptr;
    const QorAudioStatus_s* status = me ? me->GetAudioStatus() : nullptr;
    return status ? std::optional<int32_t>(status->audioType) : std::nullopt;
}

// Without a layout manager the result is an empty rectangle, so the view gets no area until a
// later relayout finds one.
ui::Rect quickStartRectFor(const ui::WindowRef& window)
{
    auto layout = managers::layoutMgr();
    return layout ? layout->getQuickStartViewResizingRect(window) : ui::Rect();
}

} // namespace

std::shared_ptr<VMQuickStartMgr> VMQuickStartMgr::create(const ui::ViewRef& parent)
{
    std::shared_ptr<VMQuickStartMgr> manager(new VMQuickStartMgr());
    // Runs after the shared pointer has taken ownership, because the view is handed self().
    manager->createViewWithParentView(parent);
    return manager;
}

void VMQuickStartMgr::createViewWithParentView(const ui::ViewRef& parent)
{
    // A null parent is accepted: the layout manager is then asked with a null window, and the view
    // is stored without being added anywhere.
    auto view = VMQuickStartView::create(quickStartRectFor(parent ? parent->window() : nullptr), self<VMQuickStartMgr>());
    view->setAutoresizingMask(ui::Autoresizing::WidthSizable | ui::Autoresizing::HeightSizable);
    if (parent)
        parent->addSubview(view);
    view->setHidden(true);
    setView(view);
    m_isShowingQuickStart = false;
}

std::shared_ptr<VMQuickStartView> VMQuickStartMgr::quickStartView() const
{
    return std::dynamic_pointer_cast<VMQuickStartView>(view());
}

void VMQuickStartMgr::showQuickStart()
{
    auto screen = quickStartView();
    if (m_isShowingQuickStart || !screen)
        return;
    // Content and layout are brought up to date while the view is still hidden, so it never
    // appears with what it showed last time.
    m_isShowingQuickStart = true;
    screen->updateUI();
    screen->relayoutUI();
    screen->setHidden(false);
    if (auto toolbar = managers::toolbarController()) {
        toolbar->hideUnlockButton();
        if (auto container = toolbar->buttonContainer())
            container->hideCameraButton();
    }
}

void VMQuickStartMgr::hideQuickStart()
{
    if (!m_isShowingQuickStart)
        return;
    // The view stays in its parent, ready for the next showQuickStart.
    m_isShowingQuickStart = false;
    if (view())
        view()->setHidden(true);
}

void VMQuickStartMgr::updateUI()
{
    if (auto screen = quickStartView())
        screen->updateUI();
}

void VMQuickStartMgr::relayoutUI()
{
    auto screen = quickStartView();
    if (!screen)
        return;
    // The frame is set first because the view arranges its content inside it.
    screen->setFrame(quickStartRectFor(screen->window()));
    screen->relayoutUI();
}

// The size passed in is not used; relayoutUI asks the layout manager for the rectangle again.
void VMQuickStartMgr::windowDidResize(ui::Size /*contentSize*/) { relayoutUI(); }

void VMQuickStartMgr::activeSpeakerChanged()
{
    if (auto screen = quickStartView())
        screen->activeSpeakerChanged();
}

ui::WindowRef VMQuickStartMgr::getCurrentWindow() const { return view() ? view()->window() : nullptr; }

IQorConfMgrAPI* VMQuickStartMgr::getConfApi() { return VMConfHelper::getConfApi(); }

IQorAudioAPI* VMQuickStartMgr::getAudioApi() { return VMConfHelper::getAudioApi(); }

// Comparing an empty optional with a number gives false, so with no user or no audio status both
// this and isTeleConnected are false. Any type other than 0 and 1 has the same result.
bool VMQuickStartMgr::isVoipConnected() const { return myAudioType() == 0; }

bool VMQuickStartMgr::isTeleConnected() const { return myAudioType() == 1; }

void VMQuickStartMgr::onOpenAudioOption()
{
    if (auto audio = managers::audioMgr())
        audio->showAudioInfoWindow();
}

void VMQuickStartMgr::onScreenShare()
{
    if (auto share = managers::shareMgr())
        share->showSelectShareWindow();
}

void VMQuickStartMgr::onInvite()
{
    if (auto toolbar = managers::toolbarController())
        toolbar->onShowInvite();
}

void VMQuickStartMgr::onCopyURL(ui::Button& /*sender*/)
{
    auto* helper = VPConfHelper::sharedConfHelper();
    // A missing URL and an empty one are treated alike, and the return comes before the pasteboard
    // is cleared, so the user's earlier clipboard content survives.
    const std::string url = helper ? helper->getJoinMeetingURL().value_or("") : "";
    if (url.empty())
        return;
    auto* pasteboard = ui::Pasteboard::generalPasteboard();
    pasteboard->clearContents();
    pasteboard->setString(url);
    // With VoiceOver on, a null responder takes the keyboard focus off the current control before
    // the confirmation is spoken.
    if (VMAXHelper::isVoiceOverOn())
        if (auto window = getCurrentWindow())
            window->makeFirstResponder(nullptr);
    VMSpeecher::speakString(VPBundleHelper::localizedString(kCopiedToClipboardKey));
    // The note may come due after the manager is gone, so the delayed call holds it weakly and
    // does nothing in that case.
    std::weak_ptr<VMQuickStartMgr> weak = self<VMQuickStartMgr>();
    m_subscriptions.afterDelay(kCopiedNoteDelay, [weak] {
        if (auto manager = weak.lock())
            manager->showCopyURLNotification();
    });
}

void VMQuickStartMgr::showCopyURLNotification()
{
    // The argument separates the two notes: true for the one that goes away by itself, false for
    // the one the toolbar asks for.
    if (auto screen = quickStartView())
        screen->switch2ShowCopyURLTip(true);
}

void VMQuickStartMgr::switch2ShowCopyURLTip()
{
    if (auto screen = quickStartView())
        screen->switch2ShowCopyURLTip(false);
}

void VMQuickStartMgr::cleanUp()
{
    // Cancelled first, so that a note still waiting out its 0.3 seconds cannot reach a view that
    // is being dismantled.
    m_subscriptions.cancelAll();
    if (auto screen = quickStartView()) {
        screen->cleanUp();
        screen->removeFromSuperview();
    }
    m_isShowingQuickStart = false;
    // The base class comes last because quickStartView above still needs the stored view.
    VPViewController::cleanUp();
}
