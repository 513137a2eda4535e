#pragma once

#include <cstdint>

class IQorAttentionTrackEventSink;

// Attention tracking of the running meeting.
// Implemented by the business layer; never deleted through this interface.
class IQorAttentionTrackMgrAPI {
public:
    // Registers the sink told about the attention of others (null: none).
    virtual int SetEventSink(IQorAttentionTrackEventSink* sink) = 0;  // 0
    // The account allows attention tracking.
    virtual bool IsWebAttentionTrackEnabled() = 0;                  // 1
    // The meeting has attention tracking on.
    virtual bool IsConfAttentionTrackEnabled() = 0;                 // 2
    // Reports whether the local user pays attention (1) or not (0); non-zero
    // when the report was taken.
    virtual int ReportMyAttention(int32_t attentive) = 0;           // 3

protected:
    IQorAttentionTrackMgrAPI() = default;
    IQorAttentionTrackMgrAPI(const IQorAttentionTrackMgrAPI&) = default;
    IQorAttentionTrackMgrAPI& operator=(const IQorAttentionTrackMgrAPI&) = default;
    ~IQorAttentionTrackMgrAPI() = default;
};
