#pragma once

#include "business/IQorAttentionTrackEventSink.h"

// The in-meeting module's sink for attention tracking: tells the business
// layer whether the attention of panelists and attendees may be shown, and
// has the participants window refresh its inattention icons when the
// attention of others changes. It holds nothing; one instance serves the
// process and lives as long as it.
class VMAttentionTrackEventSink final : public IQorAttentionTrackEventSink {
public:
    static VMAttentionTrackEventSink* sharedSink();

    void OnAttentionChanged() override;
    bool CanShowPanelistAttention() override;
    bool CanShowAttendeeAttention() override;
};
