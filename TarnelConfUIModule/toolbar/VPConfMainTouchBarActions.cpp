// What the meeting touch bar's items do: audio and video, settings, chat,
// leave, full screen and recording.
#include "toolbar/VPConfMainTouchBar.h"

#include "audio/VMAudioMgr.h"
#include "audio/VMRecordMgr.h"
#include "chat/VPConfChatMgr.h"
#include "core/MeetingManagers.h"
#include "core/VPConfEventHandler.h"
#include "core/VPConfHelper.h"
#include "core/VPConfUIMgr.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "sharing/VMShareMgr.h"
#include "core/VPConfUILoader.h"
#include "dialogs/VPAlertManager.h"
#include "meetingwindow/VPConfMainWindow.h"
#include "toolbar/view/ToolbarLocalUser.h"
#include "ui/BindAction.h"
#include "ui/Button.h"
#include "ui/ImageNames.h"
#include "ui/PopoverTouchBarItem.h"
#include "ui/SegmentedControl.h"
#include "video/VPConfVideoMgr.h"
#include "VCommonUI/VMFunctions.h"
#include "VCommonUI/VMImageAdditions.h"
#include "VCommonUI/VMTouchBar.h"
#include "VCommonUI/VPBundleHelper.h"

namespace {

// 4294967294 in 32 bits: the chat keeps its current recipient.
constexpr int32_t kTouchBarKeepChatRecipient = -2;

std::shared_ptr<ui::CustomTouchBarItem> popoverBarItem(const std::string& identifier, ui::ViewRef view)
{
    auto item = ui::CustomTouchBarItem::create(identifier);
    item->setView(std::move(view));
    return item;
}

} // namespace

void VPConfMainTouchBar::onToggleAV(ui::SegmentedControl& sender)
{
    // The control is momentary, so the selected segment tells which one was just pressed and not a
    // lasting choice. The index follows makeAVItem(): 0 is audio, anything else is handled as
    // video.
    if (sender.selectedSegment() == 0)
        toggleAudio();
    else
        toggleVideo();
}

void VPConfMainTouchBar::toggleAudio()
{
    closeToolbarPopups();
    if (auto audio = managers::audioMgr())
        audio->onAudio();
    // Redraws the segments at once, in this bar and in the modal bar if it has been made, so the
    // icon reflects the audio state as it stands after the press.
    updateAVItem();
}

void VPConfMainTouchBar::toggleVideo()
{
    closeToolbarPopups();
    if (auto video = managers::confVideoMgr())
        video->onMyVideo();
}

void VPConfMainTouchBar::onSettingButtonClicked()
{
    if (auto* helper = VPConfHelper::sharedConfHelper())
        helper->notifyPTOpenMediaSetting(1);
}

void VPConfMainTouchBar::onChatButtonClicked()
{
    closeToolbarPopups();
    auto main = managers::mainUIMgr();
    if (!main)
        return;
    auto chat = managers::chatMgr();
    // Acts as a toggle. Without a chat manager the chat counts as closed, so the press opens it.
    if (chat && chat->isChatShowing())
        main->closeChat();
    else
        main->openChatWithChatId(kTouchBarKeepChatRecipient);
}

void VPConfMainTouchBar::onLeaveButtonClicked()
{
    closeToolbarPopups();
    // In a breakout room the press leads to that room's own alert and ends there, even when no
    // alert manager exists, so the meeting's leave confirmation does not appear on top of it.
    // Neither path leaves directly; each only brings up a window.
    if (toolbar_state::inBreakoutRoom()) {
        if (auto alerts = managers::alertManager())
            alerts->showLeaveBOAlert();
        return;
    }
    if (auto* loader = VPConfUILoader::sharedInstance())
        loader->showLeaveConfConfirmWindow();
}

void VPConfMainTouchBar::onESC()
{
    // Only switches the window; the button's icon is set by updateEscapeKeyReplacementItem().
    if (auto window = confWindow())
        window->toggleMeetingFullScreen();
}

// Recording ------------------------------------------------------------------------------

void VPConfMainTouchBar::onRecordButtonClicked(ui::Control& sender)
{
    auto record = managers::recordMgr();
    auto* helper = VPConfHelper::sharedConfHelper();
    // The rights are read again at the press because the button may have been built under earlier
    // ones. Unlike offersRecording(), which only decides whether the item is listed, this also
    // covers a change since the last reload().
    if (!record || record->isRecordDisabled() || (helper && helper->isViewOnly()))
        return;
    const bool local = !record->isLocalRecordDisabled();
    const bool cloud = record->canStartCMR();
    if (!local && !cloud)
        return;
    // A recording in progress comes first and gets pause and stop controls. Otherwise a single
    // permitted kind starts without asking: local allowed and cloud not means
    // onRecordLocalButtonClicked() runs at once. Only when local and cloud are both possible does
    // the choice appear.
    if (record->amIRecording())
        showRecordPopover(makeRecordingControlsBar(record->isRecordingPaused()), sender);
    else if (!local)
        onRecordCloudButtonClicked();
    else if (!cloud)
        onRecordLocalButtonClicked();
    else
        showRecordPopover(makeRecordChoiceBar(), sender);
}

void VPConfMainTouchBar::showRecordPopover(std::shared_ptr<ui::TouchBar> bar, ui::Control& sender)
{
    // The popover item exists only after makeRecordingItem() has built this bar's recording item;
    // before that there is nothing to open.
    if (!m_recordPopoverItem)
        return;
    // The bar is built anew for each press and must be in place before showPopover(). Tap and
    // press-and-hold get the same bar, so either gesture finds the same controls.
    m_recordPopoverItem->setPopoverTouchBar(bar);
    m_recordPopoverItem->setPressAndHoldTouchBar(bar);
    m_recordPopoverItem->showPopover(std::static_pointer_cast<ui::View>(sender.shared_from_this()));
}

std::shared_ptr<ui::TouchBar> VPConfMainTouchBar::makeRecordingControlsBar(bool paused)
{
    auto segments = ui::SegmentedControl::create();
    segments->setSegmentCount(2);
    // Segment 0 pauses or resumes and segment 1 stops; onRecordSegmentClicked() relies on that
    // order. The first icon shows what a press will do, so a paused recording gets the play image.
    segments->setImage(NSTemplateImage(paused ? ui::ImageName::TouchBarPlayTemplate : ui::ImageName::TouchBarPauseTemplate), 0);
    segments->setImage(newImageWithTintColor(NSTemplateImage(ui::ImageName::TouchBarRecordStopTemplate), ui::Color::redColor()), 1);
    segments->setTrackingMode(ui::SegmentSwitchTracking::Momentary);
    ui::bindAction(segments, self<VPConfMainTouchBar>(), &VPConfMainTouchBar::onRecordSegmentClicked, "onRecordSegmentClicked:");
    auto bar = VMTouchBar::touchaBar();
    // The items are handed over ready-made because makeItemForIdentifier() does not know the
    // popover identifiers and returns null for them. The identifier list then selects and orders
    // them.
    bar->setTemplateItems({ popoverBarItem(kPopoverTouchBarItemSegmented, segments) });
    bar->setDefaultItemIdentifiers({ kPopoverTouchBarItemSegmented });
    return bar;
}

std::shared_ptr<ui::TouchBar> VPConfMainTouchBar::makeRecordChoiceBar()
{
    auto local = ui::Button::buttonWithTitle(VMLocalized("LN_Local_17163"));
    ui::bindAction(local, self<VPConfMainTouchBar>(), &VPConfMainTouchBar::onRecordLocalButtonClicked, "onRecordLocalButtonClicked:");
    auto cloud = ui::Button::buttonWithTitle(VMLocalized("Cloud"));
    ui::bindAction(cloud, self<VPConfMainTouchBar>(), &VPConfMainTouchBar::onRecordCloudButtonClicked, "onRecordCloudButtonClicked:");
    auto bar = VMTouchBar::touchaBar();
    bar->setTemplateItems({ popoverBarItem(kPopoverTouchBarItemLocal, local), popoverBarItem(kPopoverTouchBarItemCloud, cloud) });
    // Sets the order on the bar: local first, then cloud. Each identifier needs a matching
    // template item above.
    bar->setDefaultItemIdentifiers({ kPopoverTouchBarItemLocal, kPopoverTouchBarItemCloud });
    return bar;
}

void VPConfMainTouchBar::dismissRecordPopover()
{
    if (m_recordPopoverItem)
        m_recordPopoverItem->dismissPopover(nullptr);
}

void VPConfMainTouchBar::onRecordCloudButtonClicked()
{
    auto record = managers::recordMgr();
    // Reached from the choice popover and also straight from onRecordButtonClicked(). The right is
    // checked again because it can change while the popover stays open; if it is gone, the press
    // just closes the popover.
    if (record && record->canStartCMR())
        record->onCMRRecord();
    dismissRecordPopover();
}

void VPConfMainTouchBar::onRecordLocalButtonClicked()
{
    auto record = managers::recordMgr();
    // Same rule as for cloud recording: a right withdrawn since the popover opened means nothing
    // starts, but the popover still closes.
    if (record && !record->isLocalRecordDisabled())
        record->onRecord();
    dismissRecordPopover();
}

void VPConfMainTouchBar::onRecordSegmentClicked(ui::SegmentedControl& sender)
{
    auto record = managers::recordMgr();
    auto* helper = VPConfHelper::sharedConfHelper();
    // The recording may have ended while the popover was open. In that case neither pause nor stop
    // is sent, and the press only dismisses the outdated controls.
    if (record && helper && helper->amIRecordingNow()) {
        if (sender.selectedSegment() == 0)
            record->onPauseResumeRecord();
        else
            record->stopRecording(true);
    }
    dismissRecordPopover();
}
