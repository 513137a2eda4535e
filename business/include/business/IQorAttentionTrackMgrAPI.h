#pragma once

// Attention tracking of the running meeting.
// Its operations are declared with the features that call them. Implemented
// by the business layer; never deleted through this interface.
class IQorAttentionTrackMgrAPI {
protected:
    IQorAttentionTrackMgrAPI() = default;
    IQorAttentionTrackMgrAPI(const IQorAttentionTrackMgrAPI&) = default;
    IQorAttentionTrackMgrAPI& operator=(const IQorAttentionTrackMgrAPI&) = default;
    ~IQorAttentionTrackMgrAPI() = default;
};
