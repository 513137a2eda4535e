/*
 * Keeps a snapshot of the sound server's inputs, outputs and defaults, and sends it mute and
 * volume changes. Server callbacks run on the loop thread: a subscription notice starts a refresh,
 * its three queries fill a pending set, and the last answer publishes that set and calls the
 * change handler. Readers take the mutex and see the last published set; mute and volume calls
 * take the loop lock and wait for an answer. Since callbacks take the mutex while the loop lock is
 * held, the mutex must not be held when asking for the loop lock.
 */
#include "PulseAudioBackend.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <utility>

#include "base/Log.h"

#include "CText.h"

namespace devices {

namespace {

constexpr const char* kPulseLog = "devices.audio";

// Averages the channels against the server's normal level: channels at 100% and 50% give 0.75, and
// an amplified 150% is cut to 1.0.
AudioStreamState streamState(int mute, const pa_cvolume& volume)
{
    float level = static_cast<float>(pa_cvolume_avg(&volume)) / static_cast<float>(PA_VOLUME_NORM);
    return { mute != 0, true, std::min(level, 1.0f), true };
}

// What a server call answers, and the loop to wake when it has.
struct OperationResult {
    pa_threaded_mainloop* loop { nullptr };
    int success { 0 };
};

// Matches by server name; a default that is not in the list gives kAudioObjectUnknown, as happens
// when the default source is a skipped monitor.
AudioDeviceID findDefault(const std::vector<AudioDeviceInfo>& devices, const std::string& name)
{
    auto found = std::ranges::find(devices, name, &AudioDeviceInfo::uid);
    return found == devices.end() ? kAudioObjectUnknown : found->id;
}

} // namespace

PulseAudioBackend::PulseAudioBackend()
{
    if (!connect()) {
        base::Log::info(kPulseLog, "no sound server answers: no audio devices");
        disconnect();
    }
}

PulseAudioBackend::~PulseAudioBackend() { disconnect(); }

bool PulseAudioBackend::isConnected() const
{
    std::lock_guard lock(m_mutex);
    return m_connected;
}

bool PulseAudioBackend::connect()
{
    m_loop = pa_threaded_mainloop_new();
    if (!m_loop)
        return false;
    m_context = pa_context_new(pa_threaded_mainloop_get_api(m_loop), program_invocation_short_name);
    if (!m_context)
        return false;
    pa_context_set_state_callback(m_context, onContextState, this);
    if (pa_context_connect(m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0 || pa_threaded_mainloop_start(m_loop) < 0)
        return false;

    pa_threaded_mainloop_lock(m_loop);
    pa_context_state_t state;
    // The wait releases the loop lock so that onContextState can run and signal. The loop also
    // ends on a failed or terminated context, so a refusal does not block the constructor.
    while ((state = pa_context_get_state(m_context)) != PA_CONTEXT_READY && PA_CONTEXT_IS_GOOD(state))
        pa_threaded_mainloop_wait(m_loop);
    bool ready = state == PA_CONTEXT_READY;
    if (ready) {
        {
            std::lock_guard lock(m_mutex);
            m_connected = true;
        }
        pa_context_set_subscribe_callback(m_context, onSubscription, this);
        auto mask = static_cast<pa_subscription_mask_t>(PA_SUBSCRIPTION_MASK_SINK | PA_SUBSCRIPTION_MASK_SOURCE | PA_SUBSCRIPTION_MASK_SERVER);
        if (pa_operation* subscribing = pa_context_subscribe(m_context, mask, nullptr, nullptr))
            pa_operation_unref(subscribing);
        refresh();
        // Waits for the first lists, so devices() has them once the constructor returns; a
        // connection lost meanwhile ends the wait.
        while (!m_published && pa_context_get_state(m_context) == PA_CONTEXT_READY)
            pa_threaded_mainloop_wait(m_loop);
    }
    pa_threaded_mainloop_unlock(m_loop);
    return ready;
}

void PulseAudioBackend::disconnect()
{
    // Must run without the loop lock, as it waits for the loop thread to end. After it no callback
    // can run beside the teardown.
    if (m_loop)
        pa_threaded_mainloop_stop(m_loop);
    if (m_context) {
        // Cleared because disconnecting changes the context state, which would otherwise call back
        // into this object.
        pa_context_set_state_callback(m_context, nullptr, nullptr);
        pa_context_set_subscribe_callback(m_context, nullptr, nullptr);
        pa_context_disconnect(m_context);
        pa_context_unref(m_context);
    }
    if (m_loop)
        pa_threaded_mainloop_free(m_loop);
    m_context = nullptr;
    m_loop = nullptr;
    std::lock_guard lock(m_mutex);
    m_connected = false;
}

void PulseAudioBackend::onContextState(pa_context* context, void* self)
{
    auto* backend = static_cast<PulseAudioBackend*>(self);
    if (!PA_CONTEXT_IS_GOOD(pa_context_get_state(context)) && backend->isConnected()) {
        // The server went away: no devices from now on.
        {
            std::lock_guard lock(backend->m_mutex);
            backend->m_connected = false;
        }
        backend->publish({});
    }
    pa_threaded_mainloop_signal(backend->m_loop, 0);
}

void PulseAudioBackend::onSubscription(pa_context*, pa_subscription_event_type_t, uint32_t, void* self)
{
    static_cast<PulseAudioBackend*>(self)->refresh();
}

// Asks the server for its defaults and both lists; a change reported while a
// refresh runs makes another one follow it.
void PulseAudioBackend::refresh()
{
    if (m_pendingQueries > 0) {
        m_refreshAgain = true;
        return;
    }
    m_pending = {};
    // Set before the queries go out. A query that could not be sent is counted as answered, or the
    // count would not reach zero and refreshing would stop.
    m_pendingQueries = 3;
    pa_operation* operations[] = {
        pa_context_get_server_info(m_context, onServerInfo, this),
        pa_context_get_source_info_list(m_context, onSourceInfo, this),
        pa_context_get_sink_info_list(m_context, onSinkInfo, this),
    };
    for (pa_operation* operation : operations) {
        if (operation)
            pa_operation_unref(operation);
        else
            queryDone();
    }
}

void PulseAudioBackend::onServerInfo(pa_context*, const pa_server_info* info, void* self)
{
    auto* backend = static_cast<PulseAudioBackend*>(self);
    if (info) {
        backend->m_pending.defaultSource = textOf(info->default_source_name);
        backend->m_pending.defaultSink = textOf(info->default_sink_name);
    }
    backend->queryDone();
}

void PulseAudioBackend::onSourceInfo(pa_context*, const pa_source_info* info, int eol, void* self)
{
    auto* backend = static_cast<PulseAudioBackend*>(self);
    // Non-zero both at the end of the list and on an error; either way this call is the last for
    // the query.
    if (eol) {
        backend->queryDone();
        return;
    }
    // A monitor source carries what a sink plays and is not listed as an input.
    if (!info || info->monitor_of_sink != PA_INVALID_INDEX)
        return;
    AudioDeviceInfo device;
    device.uid = textOf(info->name);
    device.name = textOf(info->description);
    device.id = backend->idFor(AudioScope::Input, device.uid, info->volume.channels);
    device.input = streamState(info->mute, info->volume);
    backend->m_pending.inputs.push_back(std::move(device));
}

void PulseAudioBackend::onSinkInfo(pa_context*, const pa_sink_info* info, int eol, void* self)
{
    auto* backend = static_cast<PulseAudioBackend*>(self);
    if (eol) {
        backend->queryDone();
        return;
    }
    if (!info)
        return;
    AudioDeviceInfo device;
    device.uid = textOf(info->name);
    device.name = textOf(info->description);
    device.id = backend->idFor(AudioScope::Output, device.uid, info->volume.channels);
    device.output = streamState(info->mute, info->volume);
    backend->m_pending.outputs.push_back(std::move(device));
}

void PulseAudioBackend::queryDone()
{
    // The count goes 3, 2, 1, 0 and only the last answer publishes, so readers do not see half a
    // refresh. However many notices came meanwhile, one further refresh follows.
    if (--m_pendingQueries > 0)
        return;
    publish(std::move(m_pending));
    if (std::exchange(m_refreshAgain, false))
        refresh();
}

void PulseAudioBackend::publish(Lists lists)
{
    // The handler is called after the mutex is released, so it may read devices() or
    // defaultDevice(). When it runs on the loop thread it must not call setMute() or setVolume(),
    // which take the loop lock and wait for that same thread.
    ChangeHandler handler;
    {
        std::lock_guard lock(m_mutex);
        m_current = std::move(lists);
        handler = m_handler;
    }
    m_published = true;
    pa_threaded_mainloop_signal(m_loop, 0);
    if (handler)
        handler();
}

// Ids stay with a device's server name for the life of the backend, so a
// device that comes back keeps its id.
AudioDeviceID PulseAudioBackend::idFor(AudioScope scope, const std::string& name, uint8_t channels)
{
    std::lock_guard lock(m_mutex);
    // The prefix keeps a source and a sink of the same name apart. With m_nextID at 5, a new key
    // gets 5 and the counter moves to 6; a known key keeps its id.
    std::string key = (scope == AudioScope::Input ? "in:" : "out:") + name;
    auto [entry, added] = m_ids.try_emplace(key, m_nextID);
    if (added)
        ++m_nextID;
    m_known[entry->second] = { scope, name, channels };
    return entry->second;
}

std::vector<AudioDeviceInfo> PulseAudioBackend::devices()
{
    std::lock_guard lock(m_mutex);
    std::vector<AudioDeviceInfo> all = m_current.inputs;
    all.insert(all.end(), m_current.outputs.begin(), m_current.outputs.end());
    return all;
}

AudioDeviceID PulseAudioBackend::defaultDevice(AudioScope scope)
{
    std::lock_guard lock(m_mutex);
    return scope == AudioScope::Input ? findDefault(m_current.inputs, m_current.defaultSource)
                                      : findDefault(m_current.outputs, m_current.defaultSink);
}

bool PulseAudioBackend::findKnown(AudioDeviceID device, AudioScope scope, Known& known)
{
    std::lock_guard lock(m_mutex);
    auto found = m_known.find(device);
    // A device that has left the lists is still found here; it is then up to the server to refuse
    // the call.
    if (!m_connected || found == m_known.end() || found->second.scope != scope)
        return false;
    known = found->second;
    return true;
}

void PulseAudioBackend::onSuccess(pa_context*, int success, void* result)
{
    auto* answer = static_cast<OperationResult*>(result);
    answer->success = success;
    pa_threaded_mainloop_signal(answer->loop, 0);
}

// Waits, with the server lock held, until the operation has an answer.
AudioStatus PulseAudioBackend::waitFor(pa_operation* operation, const int& success)
{
    if (!operation)
        return kAudioHardwareUnspecifiedError;
    // Rechecked after each wake-up, because the loop is signalled for other reasons too. A
    // cancelled operation leaves success at 0.
    while (pa_operation_get_state(operation) == PA_OPERATION_RUNNING)
        pa_threaded_mainloop_wait(m_loop);
    pa_operation_unref(operation);
    return success ? kAudioHardwareNoError : kAudioHardwareUnspecifiedError;
}

AudioStatus PulseAudioBackend::setMute(AudioDeviceID device, AudioScope scope, bool muted)
{
    Known known;
    if (!findKnown(device, scope, known))
        return kAudioHardwareBadDeviceError;
    // Lives on the stack while onSuccess writes to it, so the wait below must finish before this
    // returns.
    OperationResult answer { m_loop };
    pa_threaded_mainloop_lock(m_loop);
    pa_operation* operation = scope == AudioScope::Input
        ? pa_context_set_source_mute_by_name(m_context, known.name.c_str(), muted, onSuccess, &answer)
        : pa_context_set_sink_mute_by_name(m_context, known.name.c_str(), muted, onSuccess, &answer);
    AudioStatus status = waitFor(operation, answer.success);
    pa_threaded_mainloop_unlock(m_loop);
    return status;
}

AudioStatus PulseAudioBackend::setVolume(AudioDeviceID device, AudioScope scope, float volume)
{
    Known known;
    // pa_cvolume_set() needs at least one channel.
    if (!findKnown(device, scope, known) || known.channels == 0)
        return kAudioHardwareBadDeviceError;
    pa_cvolume levels;
    // A volume of 0.5 sets each channel to half of PA_VOLUME_NORM.
    pa_cvolume_set(&levels, known.channels, static_cast<pa_volume_t>(std::lround(volume * PA_VOLUME_NORM)));
    OperationResult answer { m_loop };
    pa_threaded_mainloop_lock(m_loop);
    pa_operation* operation = scope == AudioScope::Input
        ? pa_context_set_source_volume_by_name(m_context, known.name.c_str(), &levels, onSuccess, &answer)
        : pa_context_set_sink_volume_by_name(m_context, known.name.c_str(), &levels, onSuccess, &answer);
    AudioStatus status = waitFor(operation, answer.success);
    pa_threaded_mainloop_unlock(m_loop);
    return status;
}

void PulseAudioBackend::setChangeHandler(ChangeHandler handler)
{
    // Takes effect from the next publish; one already under way may still call the old handler
    // after this returns.
    std::lock_guard lock(m_mutex);
    m_handler = std::move(handler);
}

} // namespace devices
