#pragma once

#include <map>
#include <mutex>
#include <string>

#include <pulse/pulseaudio.h>

#include "devices/AudioBackend.h"

namespace devices {

// The sound server's devices: its sources are the input devices (monitors of
// outputs left out), its sinks the output devices, its defaults the default
// devices. The server's own thread keeps a copy of the lists up to date and
// reports each change. When no server answers (none runs, as on a build
// machine) the backend has no devices and every change fails cleanly; it
// never starts a server itself.
class PulseAudioBackend final : public AudioBackend {
public:
    PulseAudioBackend();
    ~PulseAudioBackend() override;

    bool isConnected() const;

    std::vector<AudioDeviceInfo> devices() override;
    AudioDeviceID defaultDevice(AudioScope scope) override;
    AudioStatus setMute(AudioDeviceID device, AudioScope scope, bool muted) override;
    AudioStatus setVolume(AudioDeviceID device, AudioScope scope, float volume) override;
    void setChangeHandler(ChangeHandler handler) override;

private:
    struct Known {
        AudioScope scope;
        std::string name;
        uint8_t channels { 0 };
    };
    struct Lists {
        std::vector<AudioDeviceInfo> inputs;
        std::vector<AudioDeviceInfo> outputs;
        std::string defaultSource;
        std::string defaultSink;
    };

    bool connect();
    void disconnect();
    void refresh();
    void queryDone();
    void publish(Lists lists);
    AudioDeviceID idFor(AudioScope scope, const std::string& name, uint8_t channels);
    AudioStatus waitFor(pa_operation* operation, const int& success);
    bool findKnown(AudioDeviceID device, AudioScope scope, Known& known);

    static void onContextState(pa_context* context, void* self);
    static void onSubscription(pa_context* context, pa_subscription_event_type_t type, uint32_t index, void* self);
    static void onServerInfo(pa_context* context, const pa_server_info* info, void* self);
    static void onSinkInfo(pa_context* context, const pa_sink_info* info, int eol, void* self);
    static void onSourceInfo(pa_context* context, const pa_source_info* info, int eol, void* self);
    static void onSuccess(pa_context* context, int success, void* result);

    pa_threaded_mainloop* m_loop { nullptr };
    pa_context* m_context { nullptr };

    // Only touched on the server thread (or with its lock held).
    Lists m_pending;
    int m_pendingQueries { 0 };
    bool m_refreshAgain { false };
    bool m_published { false };

    mutable std::mutex m_mutex;
    bool m_connected { false };
    Lists m_current;
    std::map<std::string, AudioDeviceID> m_ids;
    std::map<AudioDeviceID, Known> m_known;
    AudioDeviceID m_nextID { 1 };
    ChangeHandler m_handler;
};

} // namespace devices
