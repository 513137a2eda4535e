#pragma once

#include <cstdint>

#include "qorlib/QorString.h"

// Records the conference interfaces hand out, laid out as the conference
// module writes them. A getter that answers a record pointer answers null
// when it has none; callers test it.

// A participant's audio: how they joined audio (0 computer audio,
// 1 telephone, 2 none), muted (the byte at offset 8) and talking now (the
// byte at offset 12).
struct QorAudioStatus_s {
    int32_t audioType { 2 };
    int32_t reserved { 0 };
    bool isMuted { false };
    uint8_t reserved2[3] {};
    bool isTalking { false };
    // Compared between talkers: the smaller value is the older talker.
    int64_t talkOrder { 0 };
};

// A participant's video: whether they have a video source and send video,
// the received resolution (upper 16 bits height, lower 16 bits width; every
// bit set while none is known), the quality (0 bad, 1 normal, 2 excellent),
// what far-end control their camera offers (4 and 8: magnification), and
// whether their uplink and the local downlink carry video well.
struct QorVideoStatus_s {
    int32_t hasSource { 0 };
    int32_t isSending { 0 };
    int32_t reserved1[2] {};
    uint32_t resolution { 0xFFFFFFFFu };
    int32_t reserved2[5] {};
    int32_t quality { 1 };
    int32_t reserved3[3] {};
    uint32_t cameraCapability { 0 };
    bool m_bBWUpLinkerisOK { true };
    bool m_bBWDownLinkerisOK { true };
};

// A participant's share: non-zero while they share, and non-zero when what
// they share is a video.
struct QorShareStatus_s {
    int32_t isSharing { 0 };
    int32_t reserved { 0 };
    int32_t isVideoShare { 0 };
};

// The meeting's waiting room: its screen (0 the default one, 1 the host's
// own) and, for the host's own, its texts and the local path of its logo.
// An empty text counts as absent.
struct QorWaitingRoomInfo_s {
    int32_t layoutType { 0 };
    Qor::CStringT<char> title;
    Qor::CStringT<char> description;
    Qor::CStringT<char> logoPath;
};

// A camera, microphone or speaker of the meeting's device lists.
struct QorDeviceInfo_s {
    Qor::CStringT<char> deviceId;
    Qor::CStringT<char> deviceName;
    int32_t reserved { 0 };
    int32_t isSelected { 0 }; // non-zero for the device in use
};

// A live-stream channel the meeting may stream to.
// Strings are UTF-8; an empty one counts as missing.
struct QorLiveStreamChannel_s {
    Qor::CStringT<char> key;
    Qor::CStringT<char> name;
    Qor::CStringT<char> viewerURL; // where viewers watch the stream
    int32_t connecting { 0 };      // non-zero while the stream starts on this channel
    int32_t liveOn { 0 };          // non-zero while this channel is on air
};

// The channel record by the name the live-stream code uses.
using tagQorLiveChannel = QorLiveStreamChannel_s;
