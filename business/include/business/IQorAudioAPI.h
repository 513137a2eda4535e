#pragma once

// Audio in the running meeting: joining audio, muting, devices.
// Its operations are declared with the features that call them. Implemented
// by the business layer; never deleted through this interface.
class IQorAudioAPI {
protected:
    IQorAudioAPI() = default;
    IQorAudioAPI(const IQorAudioAPI&) = default;
    IQorAudioAPI& operator=(const IQorAudioAPI&) = default;
    ~IQorAudioAPI() = default;
};
