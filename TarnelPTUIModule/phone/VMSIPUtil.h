#pragma once

#include <memory>
#include <string>

#include "base/Object.h"

class IQorAudioAPI;
class IQorConfMgrAPI;

// Reads the audio choices the user made for meetings (selected speaker and
// microphone, gain control, echo cancellation, volumes) so that the phone's
// calls, which run their audio in the assistant program, use the same ones.
// Holds nothing: every read fetches the interfaces afresh.
class VMSIPUtil : public base::Object {
public:
    static std::shared_ptr<VMSIPUtil> create();

    IQorConfMgrAPI* getConfAPI() const;
    IQorAudioAPI* getAudioApi() const;
    // The first selected device with that text; "" when none has it.
    std::string selectedSpeakerID() const;
    std::string selectedSpeakerName() const;
    std::string selectedMicID() const;
    std::string selectedMicName() const;
    // YES only when the option reads as exactly 1.
    bool isMicAGCEnabled() const;
    bool isMicAECEnabled() const;
    // 0 when the volume cannot be read.
    double selectedSpeakerVolume() const;
    double selectedMicVolume() const;

protected:
    VMSIPUtil() = default;
};
