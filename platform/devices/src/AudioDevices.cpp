/*
 * Answers questions about audio devices by asking the bound backend each time, and turns the
 * backend's change signals into notifications. A signal from the backend is passed to the main run
 * loop, where refresh reads the state again, compares it with the stored snapshot and posts what
 * differs. The snapshot serves only this comparison, while the getters and setters read live
 * state. Binding to another backend replaces the handler, the watcher and the snapshot together.
 */
#include "devices/AudioDevices.h"

#include <algorithm>
#include <utility>
#include <set>

#include "base/NotificationCenter.h"
#include "base/Singleton.h"
#include "RunLoopDelivery.h"

namespace devices {

struct AudioDevices::Snapshot {
    std::vector<AudioDeviceInfo> devices;
    AudioDeviceID defaultInput { kAudioObjectUnknown };
    AudioDeviceID defaultOutput { kAudioObjectUnknown };

    // The result points into this snapshot's own vector, so it is good only while that vector is
    // unchanged; an id that is not listed gives null.
    const AudioDeviceInfo* find(AudioDeviceID id) const
    {
        auto found = std::ranges::find(devices, id, &AudioDeviceInfo::id);
        return found == devices.end() ? nullptr : &*found;
    }
};

// What the backend's change handler reaches: it outlives nothing, so a
// change that arrives after the object is gone is dropped.
struct AudioDevices::Watcher {
    // Only the AudioDevices object keeps its watcher between deliveries, so an expired weak
    // pointer means that the owner has gone or has been bound anew.
    AudioDevices* owner { nullptr };
};

namespace {

base::Singleton<AudioDevices>& sharedSlot()
{
    static base::Singleton<AudioDevices> instance([] { return std::make_shared<AudioDevices>(); });
    return instance;
}

// With no device the keys are still present, holding the unknown id and empty strings, so
// observers need not test for missing entries.
base::Dictionary deviceInfo(const AudioDeviceInfo* device)
{
    return { { kAudioDeviceIDKey, device ? device->id : kAudioObjectUnknown },
             { kAudioDeviceNameKey, device ? device->name : std::string() },
             { kAudioDeviceUIDKey, device ? device->uid : std::string() } };
}

void post(const char* name, base::Dictionary userInfo)
{
    if (auto* center = base::NotificationCenter::defaultCenter())
        center->post(name, {}, std::move(userInfo));
}

// A set ignores order, so a backend that lists 5, 3 after 3, 5 causes no device list notice.
std::set<AudioDeviceID> idsOf(const std::vector<AudioDeviceInfo>& devices)
{
    std::set<AudioDeviceID> ids;
    for (const auto& device : devices)
        ids.insert(device.id);
    return ids;
}

// Stream state is left out on purpose of the comparison: a volume change must not look like a
// change of default device. Two nulls count as the same, one null does not.
bool sameDevice(const AudioDeviceInfo* a, const AudioDeviceInfo* b)
{
    if (!a || !b)
        return a == b;
    return a->id == b->id && a->name == b->name && a->uid == b->uid;
}

std::optional<AudioStreamState> outputOf(const AudioDeviceInfo* device)
{
    return device ? device->output : std::nullopt;
}

} // namespace

AudioDevices* AudioDevices::shared()
{
    AudioDevices* devices = sharedSlot().get();
    if (devices) {
        auto backend = AudioBackend::current();
        // A backend replaced since the last call is picked up here, so callers should come through
        // shared() rather than keep the pointer.
        if (backend != devices->m_backend)
            devices->bind(std::move(backend));
    }
    return devices;
}

AudioDevices::AudioDevices()
    : m_snapshot(std::make_unique<Snapshot>())
{
    bind(AudioBackend::current());
}

AudioDevices::~AudioDevices() { bind(nullptr); }

void AudioDevices::bind(std::shared_ptr<AudioBackend> backend)
{
    // The old backend loses its handler first, then the watcher goes, so refreshes already queued
    // on the run loop find nothing to lock.
    if (m_backend)
        m_backend->setChangeHandler(nullptr);
    m_watcher.reset();
    m_backend = std::move(backend);
    *m_snapshot = {};
    if (!m_backend)
        return;
    m_watcher = std::make_shared<Watcher>(Watcher { this });
    // The starting state is read before the handler is set, so the first refresh compares with
    // real devices and not with an empty list.
    m_snapshot->devices = m_backend->devices();
    m_snapshot->defaultInput = m_backend->defaultDevice(AudioScope::Input);
    m_snapshot->defaultOutput = m_backend->defaultDevice(AudioScope::Output);
    std::weak_ptr<Watcher> weak = m_watcher;
    base::RunLoop* loop = base::RunLoop::main();
    m_backend->setChangeHandler([weak, loop] {
        deliverOnRunLoop(loop, { base::kRunLoopCommonModes }, [weak] {
            if (auto watcher = weak.lock())
                watcher->owner->refresh();
        });
    });
}

// Compares the new state with the last one and posts one notice per change.
void AudioDevices::refresh()
{
    // No null check is needed on the backend: a watcher exists only while one is bound, and
    // refresh is reached through the watcher.
    Snapshot now;
    now.devices = m_backend->devices();
    now.defaultInput = m_backend->defaultDevice(AudioScope::Input);
    now.defaultOutput = m_backend->defaultDevice(AudioScope::Output);
    // The new state is stored before anything is posted, and the pointers below go into the two
    // local copies, so they stay good even if an observer causes a rebind.
    Snapshot before = std::exchange(*m_snapshot, now);

    const AudioDeviceInfo* input = now.find(now.defaultInput);
    const AudioDeviceInfo* output = now.find(now.defaultOutput);
    const AudioDeviceInfo* oldOutput = before.find(before.defaultOutput);
    if (idsOf(before.devices) != idsOf(now.devices))
        post(kAudioDevicesDeviceListDidChangeNotification, {});
    if (!sameDevice(before.find(before.defaultInput), input))
        post(kAudioDevicesDefaultInputDidChangeNotification, deviceInfo(input));
    // A volume notice is sent only if the default output stayed the same. Going from device 40 to
    // 52 posts just the device change; going from volume 0.5 to 0.7 on device 40 posts the volume,
    // with 0.7.
    if (!sameDevice(oldOutput, output))
        post(kAudioDevicesDefaultOutputDidChangeNotification, deviceInfo(output));
    else if (auto stream = outputOf(output); stream && stream != outputOf(oldOutput))
        post(kAudioDevicesOutputVolumeDidChangeNotification, { { kAudioVolumeKey, stream->volume }, { kAudioMutedKey, stream->muted } });
}

std::vector<AudioDeviceInfo> AudioDevices::devices() const { return m_backend ? m_backend->devices() : std::vector<AudioDeviceInfo> {}; }

std::optional<AudioDeviceInfo> AudioDevices::device(AudioDeviceID id) const
{
    for (auto& device : devices())
        if (device.id == id)
            return device;
    return std::nullopt;
}

AudioDeviceID AudioDevices::defaultDevice(AudioScope scope) const
{
    return m_backend ? m_backend->defaultDevice(scope) : kAudioObjectUnknown;
}

// Tells an unknown device from a device without a stream in that direction, and writes the state
// only on success. The getters built on it therefore leave their result untouched on failure.
AudioStatus AudioDevices::streamOf(AudioDeviceID id, AudioScope scope, AudioStreamState& state) const
{
    auto found = device(id);
    if (!found)
        return kAudioHardwareBadDeviceError;
    if (!found->stream(scope))
        return kAudioHardwareUnknownPropertyError;
    state = *found->stream(scope);
    return kAudioHardwareNoError;
}

AudioStatus AudioDevices::getMute(AudioDeviceID id, AudioScope scope, bool& muted) const
{
    AudioStreamState state;
    AudioStatus status = streamOf(id, scope, state);
    if (status == kAudioHardwareNoError)
        muted = state.muted;
    return status;
}

AudioStatus AudioDevices::isMuteSettable(AudioDeviceID id, AudioScope scope, bool& settable) const
{
    AudioStreamState state;
    AudioStatus status = streamOf(id, scope, state);
    if (status == kAudioHardwareNoError)
        settable = state.muteSettable;
    return status;
}

AudioStatus AudioDevices::setMute(AudioDeviceID id, AudioScope scope, bool muted)
{
    AudioStreamState state;
    AudioStatus status = streamOf(id, scope, state);
    if (status != kAudioHardwareNoError)
        return status;
    // The backend cannot be null here, since streamOf succeeds only for a device that the backend
    // listed.
    return state.muteSettable ? m_backend->setMute(id, scope, muted) : kAudioHardwareIllegalOperationError;
}

AudioStatus AudioDevices::getVolume(AudioDeviceID id, AudioScope scope, float& volume) const
{
    AudioStreamState state;
    AudioStatus status = streamOf(id, scope, state);
    if (status == kAudioHardwareNoError)
        volume = state.volume;
    return status;
}

AudioStatus AudioDevices::setVolume(AudioDeviceID id, AudioScope scope, float volume)
{
    AudioStreamState state;
    AudioStatus status = streamOf(id, scope, state);
    if (status != kAudioHardwareNoError)
        return status;
    if (!state.volumeSettable)
        return kAudioHardwareIllegalOperationError;
    // Out-of-range requests are pulled to the nearest end, so 1.4 is sent as 1.0 and -0.2 as 0.0.
    return m_backend->setVolume(id, scope, std::clamp(volume, 0.0f, 1.0f));
}

} // namespace devices
