#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/Object.h"

class IQorAudioAPI;
class VMSIPCallHelper;

// Turns microphone, speaker and camera status codes into the tips the meeting
// window shows and into notifications for the in-meeting module, and answers
// which microphone and speaker are selected; owned by the settings window.
class VPDeviceStatusHelper : public base::Object {
public:
    static std::shared_ptr<VPDeviceStatusHelper> create();

    virtual void onMicStatusChanged(uint32_t code);
    virtual void onSpeakerStatusChanged(uint32_t code);
    virtual void onCameraStatusChanged(int32_t value);
    // Tells the meeting that a device setting changed; nothing without an identifier.
    void notifyConferenceDeviceChanged(int32_t type, const std::optional<std::string>& deviceID);
    // Lets the selected audio device go (at the end of a phone call when one
    // is in progress).
    virtual void cleanupSelectedAudioDevice();

    // The prompts, each a tip of the meeting window.
    void showNoMicErrorNotification();
    void showNewMicFoundNotification();
    void showMicErrorNotification();
    void listUpdateNotification();
    void showNoVoiceErrorNotification();
    void showUnmuteSelfReminder();
    void showNoSpeakerErrorNotification();
    void showNewSpeakerFoundNotification();
    void showSpeakerErrorNotification();
    void notifyConfCameraStatusChangedWithValue(int32_t value);

    // The phone is told that the selected device changed.
    void onMicSelectedChanged();
    void onSpeakerSelectedChanged();

    // The first selected record of the list; nil when none is selected or
    // its name (or identifier) is empty.
    std::optional<std::string> getDefaultMicrophoneName();
    std::optional<std::string> getDefaultSpeakerName();
    std::optional<std::string> getSelectedMicrophoneDeviceID();
    std::optional<std::string> getSelectedSpeakerDeviceID();
    // The in-meeting side reports that the system's audio service has just
    // been restarted (its missing-device reports are then not shown).
    bool isCoreAudioJustKilled();

    static IQorAudioAPI* getAudioApi();
    void onAudioChanged(uint32_t /*param*/, uint32_t /*handle*/) { }
    void cleanup() { }

protected:
    VPDeviceStatusHelper() = default;

private:
    static VMSIPCallHelper* sipCallHelper();
};
