#pragma once

#include <cstdint>

// Records the conference module hands to the in-meeting sink, laid out as the
// conference module writes them.

// One element of a roster list: for roster changes {user id, change code}
// (1 joined, 2 joined in the second form, 3 left, 4 updated); for audio status
// {user id, audio status}.
struct QorRosterChange_s {
    uint32_t userId { 0 };
    uint32_t changeCode { 0 };
};

// A far-end camera control request or answer. Only the user id (word 1) and
// the decline reason (word 4) are read; words count from 0.
struct CameraControlRecord_s {
    uint32_t word0 { 0 };
    uint32_t userId { 0 };
    uint32_t word2 { 0 };
    uint32_t word3 { 0 };
    uint32_t declineReason { 0 };
};

// The account's cloud-recording storage (in-meeting sink slot 65).
struct CloudStorageInfo_s {
    int64_t totalSize { 0 };
    int64_t usedSize { 0 };
    uint32_t reserved { 0 };
    uint32_t mayExceedStorage { 0 };
};
