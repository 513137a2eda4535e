/*
 * Keeps the toolbar's button tips attached to their buttons and turns a click on a tip into an
 * action. Tips are identified by pointers to the manager's window members, so the same field value
 * selects a live window, the button frame it hangs from and its row in the click table.
 * Full-screen changes run the repositioning pass, which asks the current toolbar view for fresh
 * frames. A click is tried against the button tips first, and only an unmatched window can go on
 * to the indicator tip handler.
 */
#include <typeinfo>

#include "VCommonUI/VMTipWindow.h"
#include "audio/VMAudioMgr.h"
#include "audio/VMClosedCaptionMgr.h"
#include "breakout/VMBreakoutSessionMgr.h"
#include "core/MeetingManagers.h"
#include "core/VPConfHelper.h"
#include "core/VPConfUIMgr.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "sharing/VMShareMgr.h"
#include "toolbar/TipAnchorPoint.h"
#include "toolbar/VPConfToolbarController.h"
#include "toolbar/VPConfToolbarTipsMgr.h"
#include "toolbar/VPConfToolbarView.h"

// Button tips following their buttons, and what a click on a tip opens.

namespace {

using ToolbarFrameGetter = ui::Rect (VPConfToolbarView::*)();


} // namespace

// Looks the field up in a fixed table and calls the paired frame getter on the live toolbar view.
// Several tips may share a button: the setting and audio tips both hang from the audio button. The
// result is an empty rect when there is no toolbar view or the field has no row, so a new button
// tip needs a row here as well as an entry in updateWindowTipPosition.
ui::Rect VPConfToolbarTipsMgr::anchorOfButtonTip(TipWindowField field) const
{
    struct Anchor {
        TipWindowField field;
        ToolbarFrameGetter frame;
    };
    static const Anchor anchors[] = {
        { &VPConfToolbarTipsMgr::m_inviteTipWindow, &VPConfToolbarView::inviteButtonFrame },
        { &VPConfToolbarTipsMgr::m_copyInvitationURLTipWindow, &VPConfToolbarView::inviteButtonFrame },
        { &VPConfToolbarTipsMgr::m_settingTipWindow, &VPConfToolbarView::audioButtonFrame },
        { &VPConfToolbarTipsMgr::m_audioTipWindow, &VPConfToolbarView::audioButtonFrame },
        { &VPConfToolbarTipsMgr::m_chatTipWindow, &VPConfToolbarView::chatButtonFrame },
        { &VPConfToolbarTipsMgr::m_shareScreenTipWindow, &VPConfToolbarView::shareButtonFrame },
        { &VPConfToolbarTipsMgr::m_raiseHandTipWindow, &VPConfToolbarView::participantButtonFrame },
        { &VPConfToolbarTipsMgr::m_boTipWindow, &VPConfToolbarView::boButtonFrame },
        { &VPConfToolbarTipsMgr::m_boUnsignUserTipWindow, &VPConfToolbarView::boButtonFrame },
        { &VPConfToolbarTipsMgr::m_CCTipWindow, &VPConfToolbarView::closedCaptionButtonFrame },
    };
    auto controller = managers::toolbarController();
    auto toolbar = controller ? controller->toolbarView() : nullptr;
    if (!toolbar)
        return {};
    for (const auto& anchor : anchors)
        if (anchor.field == field)
            return ((*toolbar).*anchor.frame)();
    return {};
}

void VPConfToolbarTipsMgr::updateWindowTipPosition()
{
    updateIndicatorTipWithTag(0);
    for (TipWindowField field : { &VPConfToolbarTipsMgr::m_inviteTipWindow, &VPConfToolbarTipsMgr::m_copyInvitationURLTipWindow,
                                  &VPConfToolbarTipsMgr::m_settingTipWindow, &VPConfToolbarTipsMgr::m_audioTipWindow,
                                  &VPConfToolbarTipsMgr::m_chatTipWindow, &VPConfToolbarTipsMgr::m_shareScreenTipWindow,
                                  &VPConfToolbarTipsMgr::m_raiseHandTipWindow, &VPConfToolbarTipsMgr::m_boTipWindow,
                                  &VPConfToolbarTipsMgr::m_boUnsignUserTipWindow, &VPConfToolbarTipsMgr::m_CCTipWindow }) {
        // The fields hold null while their tip isn't up, so only existing windows are moved.
        const auto& window = this->*field;
        if (!window)
            continue;
        const ui::Rect anchor = anchorOfButtonTip(field);
        // The window keeps the side it was opened with and only its point changes. Side 1 hangs
        // from the bottom centre of the button; other sides use the top centre, which matches
        // showChatTip, where isTop gives 3 and otherwise 1.
        const int side = window->side();
        window->setPoint(side == 1 ? tip_anchor::bottomCentre(anchor) : tip_anchor::topCentre(anchor), side);
    }
}

void VPConfToolbarTipsMgr::windowDidEnterFullScreen() { updateWindowTipPosition(); }

void VPConfToolbarTipsMgr::windowDidExitFullScreen() { updateWindowTipPosition(); }

// ---- Clicks ----

bool VPConfToolbarTipsMgr::performClickOfButtonTip(const ui::WindowRef& window)
{
    // One row per clickable button tip. The lambdas capture nothing, so they convert to plain
    // function pointers and look their manager up at click time; a manager that is absent then
    // leaves the click with just the hiding. The chat tip and the unsigned-user breakout tip have
    // no row, so a click on either returns false.
    struct Click {
        TipWindowField field;
        HideOperation hide;
        void (*open)();
    };
    static const Click clicks[] = {
        { &VPConfToolbarTipsMgr::m_inviteTipWindow, &VPConfToolbarTipsMgr::hideInviteTip, [] {
             if (auto controller = managers::toolbarController())
                 controller->onShowInvite();
         } },
        { &VPConfToolbarTipsMgr::m_copyInvitationURLTipWindow, &VPConfToolbarTipsMgr::hideCopyInvitationURL, [] { } },
        { &VPConfToolbarTipsMgr::m_settingTipWindow, &VPConfToolbarTipsMgr::hideSettingTip, [] {
             if (auto* helper = VPConfHelper::sharedConfHelper())
                 helper->notifyPTOpenMediaSetting(2);
         } },
        { &VPConfToolbarTipsMgr::m_audioTipWindow, &VPConfToolbarTipsMgr::hideAudioTip, [] {
             if (auto audio = managers::audioMgr())
                 audio->showAudioInfoWindow();
         } },
        { &VPConfToolbarTipsMgr::m_shareScreenTipWindow, &VPConfToolbarTipsMgr::hideShareScreenTip, [] {
             if (auto share = managers::shareMgr())
                 share->showSelectShareWindow();
         } },
        { &VPConfToolbarTipsMgr::m_raiseHandTipWindow, &VPConfToolbarTipsMgr::hideRaiseHandTip, [] {
             if (auto main = managers::mainUIMgr())
                 main->openParticipantPanel();
         } },
        { &VPConfToolbarTipsMgr::m_boTipWindow, &VPConfToolbarTipsMgr::hideBOTip, [] {
             if (auto breakout = managers::BOMgr())
                 breakout->onBOButtonClicked();
         } },
        { &VPConfToolbarTipsMgr::m_CCTipWindow, &VPConfToolbarTipsMgr::hideCCTip, [] {
             if (auto captions = managers::closedCaptionMgr())
                 captions->openCCWindow();
         } },
    };
    for (const auto& click : clicks) {
        // Unset fields are null too, so without the null test a null window would match the first
        // tip that isn't open.
        if (!window || this->*click.field != window)
            continue;
        (this->*click.hide)();
        // The tip is hidden before its target opens, and the copied-URL tip has an empty action
        // because its click does nothing but close it.
        click.open();
        return true;
    }
    return false;
}

void VPConfToolbarTipsMgr::tipWindowShouldCloseWithWindow(const ui::WindowRef& window)
{
    if (!window || performClickOfButtonTip(window))
        return;
    // The exact dynamic type is compared, so a class derived from VMTipWindow is left out. That
    // match also makes the static_cast below valid.
    const ui::Window& clicked = *window;
    if (typeid(clicked) == typeid(VMTipWindow))
        onIndicatorTipAction(static_cast<const VMTipWindow&>(clicked).tag());
}
