// The strip's webinar broadcast bar: the practice-session notice with its
// Broadcast button for hosts, then the "now broadcasting" notice for everyone.
#include "toolbar/VPConfButtonContainer.h"

#include "audio/VMBroadcastView.h"
#include "business/IQorConfContext.h"
#include "business/IQorConfStatus.h"
#include "core/VMConfHelper.h"
#include "core/VMUserHelper.h"
#include "core/VPConfHelper.h"

namespace {

// The bar needs a host or co-host, a practice session in progress and the broadcast feature turned
// on. A missing helper, status or context object counts as no, so the bar is hidden instead of
// shown on partial state.
bool shouldShowPracticeBar()
{
    VMUserHelper* users = VMUserHelper::sharedHelper();
    const bool hostOrCoHost = users && (users->amIHost() || users->amICoHost());
    IQorConfStatus* status = VMConfHelper::getConfStatusObject();
    IQorConfContext* context = VMConfHelper::getConfContext();
    return hostOrCoHost && status && status->IsPracticeSessionOn() && context && context->IsBroadcastFeatureOn();
}

} // namespace

std::shared_ptr<VMBroadcastView> VPConfButtonContainer::broadcastView()
{
    return std::dynamic_pointer_cast<VMBroadcastView>(viewWithTag(kBroadcastTag));
}

void VPConfButtonContainer::addBroadcastView()
{
    auto bar = VMBroadcastView::create(ui::Rect(0, 0, 150, VMBroadcastView::kBarHeight));
    bar->setTag(kBroadcastTag);
    addSubview(bar);
    bar->resetLayout();
}

void VPConfButtonContainer::showBroadcastView()
{
    if (!viewWithTag(kBroadcastTag))
        addBroadcastView();
    setElementVisible(kBroadcastTag, true, true);
}

void VPConfButtonContainer::hideBroadcastView()
{
    if (viewWithTag(kBroadcastTag))
        setElementVisible(kBroadcastTag, false, true);
}

// Hides the bar as soon as one condition fails. Otherwise the Broadcast button is put back on each
// call, because webinarBroadcasted hides it on this same view, which is reused and not rebuilt.
void VPConfButtonContainer::updateBroadcastView()
{
    if (!shouldShowPracticeBar()) {
        hideBroadcastView();
        return;
    }
    showBroadcastView();
    if (auto bar = broadcastView())
        bar->showBroadcastButton();
}

void VPConfButtonContainer::webinarBroadcasted()
{
    // View-only attendees leave here and get no notice bar. A missing helper does not count as
    // view-only, so the bar still shows in that case.
    VPConfHelper* helper = VPConfHelper::sharedConfHelper();
    if (helper && helper->isViewOnly())
        return;
    showBroadcastView();
    // Only the button goes away; the bar itself stays visible as the notice.
    if (auto bar = broadcastView())
        bar->hideBroadcastButton();
}
