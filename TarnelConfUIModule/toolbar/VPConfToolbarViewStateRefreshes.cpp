// The toolbar's delayed accessibility refreshes and its touch-bar refreshes.
#include "toolbar/VPConfToolbarView.h"

#include "VCommonUI/VMButton.h"
#include "VCommonUI/VPBundleHelper.h"
#include "audio/VMClosedCaptionMgr.h"
#include "base/RunLoop.h"
#include "chat/VPConfChatMgr.h"
#include "core/MeetingManagers.h"
#include "meetingwindow/VPConfMainWindow.h"

namespace {

// Seconds between a button's update and the refresh of what assistive
// technology reads for it.
constexpr double kAccessibilityRefreshDelay = 1.0;

// The button of the tag when it is on the toolbar and visible.
ui::ViewRef visibleButtonForAccessibility(ui::View& toolbar, long tag)
{
    auto found = toolbar.viewWithTag(tag);
    return found && !found->isHidden() ? found : nullptr;
}

// Captions being received count as showing even when the caption window is not visible.
bool captionPanelShowing()
{
    auto captions = managers::closedCaptionMgr();
    return captions && (captions->getCCWindowVisible() || captions->isCCRecvTurnOn());
}

} // namespace

// Merges repeated requests: each call with the same key cancels the waiting one and starts the
// delay again. Three calls within half a second lead to one refresh, a second after the last.
void VPConfToolbarView::scheduleRefresh(const char* key, std::function<void(VPConfToolbarView&)> refresh)
{
    auto* loop = base::RunLoop::main();
    if (!loop)
        return;
    // Target, key and empty value must match those passed below, or the earlier request would stay
    // queued.
    loop->cancelPerforms(this, key, base::Value());
    // The queued closure holds no ownership, so it does not keep the toolbar alive. If the toolbar
    // is gone by then, nothing runs.
    std::weak_ptr<VPConfToolbarView> weak = self<VPConfToolbarView>();
    loop->performAfterDelay(std::weak_ptr<const void>(weak.lock()), key, base::Value(), kAccessibilityRefreshDelay,
                            [weak, refresh = std::move(refresh)] {
                                if (auto strong = weak.lock())
                                    refresh(*strong);
                            });
}

// Reads the chat state when the delay is over, so the text fits the panel as it is then, not as it
// was when scheduled.
void VPConfToolbarView::updateChatButtonAccessibility()
{
    auto chatButton = visibleButtonForAccessibility(*this, toolbar_tag::kChat);
    if (!chatButton)
        return;
    auto chat = managers::chatMgr();
    const bool showing = chat && chat->isChatShowing();
    chatButton->setAccessibilityDescription(VPBundleHelper::localizedString(showing ? "Close Chat Panel" : "Open Chat Panel"));
}

void VPConfToolbarView::updateClosedCaptionButtonAccessibility()
{
    auto captionButton = visibleButtonForAccessibility(*this, toolbar_tag::kClosedCaption);
    if (!captionButton)
        return;
    captionButton->setAccessibilityDescription(
        VPBundleHelper::localizedString(captionPanelShowing() ? "Close Closed Caption Panel" : "Open Closed Caption Panel"));
}

// Passing true rebuilds through reloadTouchBar, false goes through updateTouchBar. Nothing happens
// while the toolbar is in no window or in another kind of window.
void VPConfToolbarView::refreshTouchBar(bool reload)
{
    auto meetingWindow = std::dynamic_pointer_cast<VPConfMainWindow>(window());
    if (!meetingWindow)
        return;
    if (reload)
        meetingWindow->reloadTouchBar();
    else
        meetingWindow->updateTouchBar();
}
