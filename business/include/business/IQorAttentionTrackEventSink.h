#pragma once

// What the business layer asks and tells the in-meeting module about the
// attention of the meeting's participants. Implemented by the module; the
// business layer never deletes it through this interface.
class IQorAttentionTrackEventSink {
public:
    // The attention of other participants changed.
    virtual void OnAttentionChanged() = 0;                          // 0
    // Whether the module shows the attention of panelists.
    virtual bool CanShowPanelistAttention() = 0;                    // 1
    // Whether the module shows the attention of attendees.
    virtual bool CanShowAttendeeAttention() = 0;                    // 2
    virtual ~IQorAttentionTrackEventSink() = default;               // 3, 4
};
