// Shares the client receives: participants starting and stopping a share,
// and the share drawn into the render views subscribed to it.
#include "sim/SimShare.h"

#include <algorithm>

#include "sim/SimShareFrame.h"

namespace sim {

namespace {

// A source whose content has arrived, and the receiving state of a source
// the client receives.
constexpr int32_t kContentShown = 1;
constexpr int32_t kReceiving = 1;

// The width is in the low 16 bits and the height in the high 16: 0x04380780 unpacks to 1920 by
// 1080.
ui::Size unpackedSize(uint32_t packed)
{
    return { static_cast<double>(packed & 0xFFFFu), static_cast<double>(packed >> 16) };
}

} // namespace

// The subscription changes whatever the answer is, and subscribing again replaces the view's
// earlier source. A null view is logged and answered but never stored.
int SimShare::Subscribe(void* renderView, uint32_t sourceId, int32_t on)
{
    const int answer = logAndAnswer<&IQorShareAPI::Subscribe>(m_recorder, m_answers, renderView, sourceId, on);
    if (!renderView)
        return answer;
    if (on != 0)
        m_subscriptions[renderView] = sourceId;
    else
        m_subscriptions.erase(renderView);
    // Has to follow the map update, because repaint looks the subscription up again.
    repaint(renderView);
    return answer;
}

int SimShare::DestroyRender(void* renderView)
{
    const int answer = logAndAnswer<&IQorShareAPI::DestroyRender>(m_recorder, m_answers, renderView);
    if (renderView) {
        m_subscriptions.erase(renderView);
        // Dropping the mode as well makes a later view at the same address start out fitted.
        m_viewModes.erase(renderView);
        SimShareFrame::removeFrom(*static_cast<ui::View*>(renderView));
    }
    return answer;
}

int SimShare::SetViewMode(void* renderView, int32_t mode1, int32_t mode2)
{
    const int answer = logAndAnswer<&IQorShareAPI::SetViewMode>(m_recorder, m_answers, renderView, mode1, mode2);
    if (renderView) {
        // Only the first mode affects drawing; the second just goes into the logged call.
        m_viewModes[renderView] = mode1;
        repaint(renderView);
    }
    return answer;
}

// A view whose mode was never set counts as fitted.
bool SimShare::fitsShare(const void* renderView) const
{
    const auto found = m_viewModes.find(renderView);
    return found == m_viewModes.end() || found->second == kFitViewMode;
}

// Zero means "no subscription", so repaint shows nothing for a source id of 0.
uint32_t SimShare::subscribedSource(const void* renderView) const
{
    const auto found = m_subscriptions.find(renderView);
    return found == m_subscriptions.end() ? 0 : found->second;
}

// A view shows a share while it is subscribed to a source this client receives.
void SimShare::repaint(void* renderView)
{
    auto& host = *static_cast<ui::View*>(renderView);
    const uint32_t sourceId = subscribedSource(renderView);
    // Being subscribed isn't enough: the source must also be among those received, otherwise any
    // earlier picture is taken down.
    if (sourceId == 0 || std::ranges::find(m_received, sourceId) == m_received.end()) {
        SimShareFrame::removeFrom(host);
        return;
    }
    const auto size = m_contentSizes.find(sourceId);
    auto frame = SimShareFrame::showIn(host, sourceId, m_nameOfUser ? m_nameOfUser(sourceId) : std::string {},
                                       size == m_contentSizes.end() ? SimShareFrame::kDefaultContentSize
                                                                    : unpackedSize(size->second));
    // Set on each repaint because showIn may return an existing frame that still has the previous
    // mode.
    frame->setFitted(fitsShare(renderView));
}

// Refused without an event sink or when the user already has a source. The source and its answers
// are in place before the sink is told, so a handler that queries it at once gets the started
// state.
bool SimShare::participantStartsSharing(uint32_t userId)
{
    if (!m_eventSink || source(static_cast<int32_t>(userId)))
        return false;
    SimShareSource& started = addReceivedSource(userId);
    started.answers().set(&IQorShareSource::GetContentState, kContentShown);
    started.answers().set(&IQorShareSource::IsReceivingFromSource, true);
    started.setReceivingState(kReceiving);
    // A size recorded earlier for this user is kept; the default only fills the gap.
    if (!m_contentSizes.contains(userId)) {
        const ui::Size size = SimShareFrame::kDefaultContentSize;
        setContentSize(userId, static_cast<uint16_t>(size.width), static_cast<uint16_t>(size.height));
    }
    m_eventSink->OnNewShareSourceStarted(static_cast<int32_t>(userId));
    reportLater([this, userId](IQorShareEventSink& sink) {
        // The share may have ended before this report runs, and then no content is announced for
        // it.
        if (source(static_cast<int32_t>(userId)))
            sink.OnShareSourceContentReceived(static_cast<int32_t>(userId));
    });
    return true;
}

bool SimShare::participantStopsSharing(uint32_t userId)
{
    if (!m_eventSink || std::ranges::find(m_received, userId) == m_received.end())
        return false;
    // Removal comes before the event, so the handler no longer finds the source among those
    // received.
    removeReceivedSource(userId);
    m_eventSink->OnShareSourceStopped(static_cast<int32_t>(userId));
    return true;
}

} // namespace sim
