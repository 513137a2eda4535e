// The text that tells the user what is wrong with the speaker and the
// microphone, from their status codes: 0 fine, 1 or 2 not detected, 3 changed
// to another device (whose name the text gives).
#include "audio/VMAudioMgr.h"

#include "VCommonUI/VPBundleHelper.h"
#include <optional>
#include <string>

namespace {

constexpr int32_t kAudioDeviceFine = 0;
constexpr int32_t kAudioDeviceChanged = 3;

// Kind 0: a device is missing; kind 1: a device changed.
struct AudioDeviceText {
    const char* text;
    int32_t kind;
    // Which names fill the %@ in order: 'm' microphone, 's' speaker.
    const char* names;
};

bool isAudioDeviceMissing(int32_t status) { return status == 1 || status == 2; }

std::optional<AudioDeviceText> audioDeviceText(int32_t speaker, int32_t mic)
{
    const char* noMic = "Failed to detect your microphone. Please make sure your microphone is properly connected.";
    const char* noSpeaker = "Failed to detect your speaker. Please make sure your speaker is properly connected.";
    if (speaker == kAudioDeviceFine && isAudioDeviceMissing(mic))
        return AudioDeviceText { noMic, 0, "" };
    if (speaker == kAudioDeviceFine && mic == kAudioDeviceChanged)
        return AudioDeviceText { "Your microphone has changed to %@ and will now be used.", 1, "m" };
    if (isAudioDeviceMissing(speaker) && mic == kAudioDeviceFine)
        return AudioDeviceText { noSpeaker, 0, "" };
    if (isAudioDeviceMissing(speaker) && isAudioDeviceMissing(mic))
        return AudioDeviceText { "Failed to detect your microphone and speaker. Please make sure your devices are properly connected.", 0, "" };
    if (isAudioDeviceMissing(speaker) && mic == kAudioDeviceChanged)
        return AudioDeviceText { "Failed to detect your speaker. Please make sure your speaker is properly connected.\nYour microphone has changed to %@ and will now be used.", 0, "m" };
    if (speaker == kAudioDeviceChanged && mic == kAudioDeviceFine)
        return AudioDeviceText { "Your speaker has changed to %@ and will now be used.", 1, "s" };
    if (speaker == kAudioDeviceChanged && isAudioDeviceMissing(mic))
        return AudioDeviceText { "Failed to detect your microphone. Please make sure your microphone is properly connected.\nYour speaker has changed to %@ and will now be used.", 0, "s" };
    if (speaker == kAudioDeviceChanged && mic == kAudioDeviceChanged)
        return AudioDeviceText { "Your microphone has changed to %@ and will now be used.\nYour speaker has changed to %@ and will now be used.", 1, "ms" };
    return std::nullopt;
}

// Puts the names in for each %@ in turn.
std::string fillDeviceNames(std::string text, const std::string& names, const std::string& mic, const std::string& speaker)
{
    size_t from = 0;
    for (char which : names) {
        const size_t at = text.find("%@", from);
        if (at == std::string::npos)
            break;
        const std::string& name = which == 'm' ? mic : speaker;
        text.replace(at, 2, name);
        from = at + name.size();
    }
    return text;
}

} // namespace

bool VMAudioMgr::checkAudioVoipDeviceError(std::string& text, std::string& tip, int32_t& type) const
{
    std::string speakerName;
    std::string micName;
    const int32_t speaker = getCurrentSpeakerStatusWithName(speakerName);
    const int32_t mic = getCurrentMicStatusWithName(micName);
    if (speaker == kAudioDeviceFine && mic == kAudioDeviceFine)
        return false;
    // Codes above 3 are not defined: a problem, told as the caller set it.
    const std::optional<AudioDeviceText> found = audioDeviceText(speaker, mic);
    if (!found)
        return true;
    tip = VPBundleHelper::localizedString(found->text);
    text = fillDeviceNames(tip, found->names, micName, speakerName);
    type = found->kind;
    return true;
}
