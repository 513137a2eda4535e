#pragma once

#include <cstdint>

#include "qorlib/QorString.h"

// Records the conference interfaces hand out, laid out as the conference
// module writes them. A getter that answers a record pointer answers null
// when it has none; callers test it.

// A participant's audio: how they joined audio (0 computer audio,
// 1 telephone, 2 none), muted (the byte at offset 8) and talking now.
struct QorAudioStatus_s {
    int32_t audioType { 2 };
    int32_t reserved { 0 };
    bool isMuted { false };
    bool isTalking { false };
};

// A participant's video: whether they have a video source and send video,
// the received resolution (upper 16 bits height, lower 16 bits width; every
// bit set while none is known) and the quality (0 bad, 1 normal, 2 excellent).
struct QorVideoStatus_s {
    int32_t hasSource { 0 };
    int32_t isSending { 0 };
    int32_t reserved1[2] {};
    uint32_t resolution { 0xFFFFFFFFu };
    int32_t reserved2[5] {};
    int32_t quality { 1 };
};

// A camera, microphone or speaker of the meeting's device lists.
struct QorDeviceInfo_s {
    Qor::CStringT<char> deviceId;
    Qor::CStringT<char> deviceName;
    int32_t reserved { 0 };
    int32_t isSelected { 0 }; // non-zero for the device in use
};

// A live-stream channel the meeting may stream to.
struct QorLiveStreamChannel_s {
    Qor::CStringT<char> key;
    Qor::CStringT<char> name;
};
