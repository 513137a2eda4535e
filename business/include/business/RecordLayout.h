#pragma once

#include <cstdint>

// What a local recording captures, handed to the recording interface with the
// start request and on every change of the meeting windows. The caller builds
// it for one call; what the business layer keeps, it copies.

// One block: whose video or share shows where, in points, truncated.
struct RecordLayoutBlock {
    int32_t userId { 0 };   // 0 none; 1 follows the active speaker
    uint8_t kind { 0 };     // 1 placeholder without video, 3 video, 11 share
    uint8_t padding[3] {};
    int32_t viewRect[4] {}; // x, y, width, height
    int32_t destRect[4] {}; // where a share is drawn inside its view
};

static_assert(sizeof(RecordLayoutBlock) == 40, "a layout block is 40 bytes");

struct RecordLayout {
    static constexpr int kMaxBlocks = 49;

    int32_t count { 0 };      // the number of valid blocks
    int32_t layoutType { 0 }; // 0 speaker, 1 gallery, 2 desktop or received share, 3 window share, 4 dual-monitor share, 5 no video
    RecordLayoutBlock* blocks { nullptr };
};
