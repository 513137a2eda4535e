// The simulated share interface's remote-control input: which render views
// may send input to the sharer, and what they sent.
#include "sim/SimShare.h"

#include "ui/Event.h"

namespace sim {

namespace {

constexpr int32_t kRenderToControl = 2;

} // namespace

int SimShare::NotifyRemoteControlEnded(void* renderView)
{
    m_remoteControlViews.erase(renderView);
    return logAndAnswer<&IQorShareAPI::NotifyRemoteControlEnded>(m_recorder, m_answers, renderView);
}

int SimShare::NotifyRemoteControlStarted(void* renderView)
{
    if (renderView)
        m_remoteControlViews.insert(renderView);
    return logAndAnswer<&IQorShareAPI::NotifyRemoteControlStarted>(m_recorder, m_answers, renderView);
}

int SimShare::ConfigureRenderForRemoteControl(void* renderView, int32_t mode)
{
    if (renderView && mode == kRenderToControl)
        m_remoteControlViews.insert(renderView);
    else
        m_remoteControlViews.erase(renderView);
    return logAndAnswer<&IQorShareAPI::ConfigureRenderForRemoteControl>(m_recorder, m_answers, renderView, mode);
}

int SimShare::EndRemoteControlInput(void* renderView)
{
    m_remoteControlViews.erase(renderView);
    return logAndAnswer<&IQorShareAPI::EndRemoteControlInput>(m_recorder, m_answers, renderView);
}

// The event is the platform's event object the view received or built.
int SimShare::SendRemoteControlInput(void* renderView, int32_t kind, void* event, int32_t reserved)
{
    m_recorder.log<&IQorShareAPI::SendRemoteControlInput>(renderView, kind, event, reserved);
    if (!event || !isRemoteControlView(renderView))
        return -1;
    const auto& input = *static_cast<const ui::Event*>(event);
    m_deliveredInput.push_back(input.withLocation(input.locationInWindow(), input.windowNumber()));
    return 0;
}

} // namespace sim
