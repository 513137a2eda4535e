/*
 * Answers the business layer's two permission questions from the conference helper, and uses the
 * same answers to decide whether a change of attention is worth a refresh. Without a helper both
 * answers are false, so a change then ends before the participants window is asked for.
 */
#include "core/attention/VMAttentionTrackEventSink.h"

#include "core/MeetingManagers.h"
#include "core/VPConfHelper.h"
#include "participants/VPHCWindowController.h"

VMAttentionTrackEventSink* VMAttentionTrackEventSink::sharedSink()
{
    // Stateless, and the business layer may call it until the process ends.
    static VMAttentionTrackEventSink sink;
    return &sink;
}

void VMAttentionTrackEventSink::OnAttentionChanged()
{
    // One permission is enough, because the refresh covers all icons at once.
    if (!CanShowPanelistAttention() && !CanShowAttendeeAttention())
        return;
    if (auto participants = managers::plistMgr())
        participants->updateAllAttentionTrack();
}

bool VMAttentionTrackEventSink::CanShowPanelistAttention()
{
    auto* helper = VPConfHelper::sharedConfHelper();
    return helper && helper->isEnableUpdatePanelistAttentionTrack();
}

bool VMAttentionTrackEventSink::CanShowAttendeeAttention()
{
    auto* helper = VPConfHelper::sharedConfHelper();
    return helper && helper->isEnableUpdateAttendeeAttentionTrack();
}
