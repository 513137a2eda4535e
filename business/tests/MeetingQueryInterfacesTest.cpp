/*
 * Checks that selected operations of the user, video, share, recording, annotation, attention and
 * feedback interfaces stand at fixed places in their classes. One table holds an entry per
 * operation, giving the class, the method and the expected index, and a single call takes the
 * whole table. Indexes count from 0 within each class, so the same number may recur under
 * different classes. The result depends on the order of declarations in the included headers, so
 * reordering a header can make it fail even when no caller in the source has changed.
 */
#include <gtest/gtest.h>

#include "SlotTestSupport.h"
#include "business/IQorAnnotationAPI.h"
#include "business/IQorAttentionTrackEventSink.h"
#include "business/IQorAttentionTrackMgrAPI.h"
#include "business/IQorFeedbackMgrAPI.h"
#include "business/IQorRecordAPI.h"
#include "business/IQorShareAPI.h"
#include "business/IQorUser.h"
#include "business/IQorVideoAPI.h"

using business::test::expectSlots;

namespace {

// The operations the tile lists and the media, window and attention queries
// call, at the places the conference module gives them.
TEST(MeetingQueryInterfacesTest, TileListAndMediaQuerySlots)
{
    // Coverage of the larger interfaces is partial: the user entries jump from 22 to 34, 36, 42
    // and on to 69. A listed index still depends on everything declared before it, so one
    // operation inserted ahead of 22 in IQorUser would move all eight user entries, while one
    // added after GetJID would move none. CanRecord appears twice, at 42 for the user and 12 for
    // the recorder, and the two are independent. The annotation entries are unbroken from 36 to
    // 56, but 35 has no entry here.
    expectSlots({
        BUSINESS_SLOT(IQorUser, GetVideoOrderLevel, 22),
        BUSINESS_SLOT(IQorUser, GetUserType, 34),
        BUSINESS_SLOT(IQorUser, IsRecordingAllowed, 36),
        BUSINESS_SLOT(IQorUser, CanRecord, 42),
        BUSINESS_SLOT(IQorUser, IsRecording, 45),
        BUSINESS_SLOT(IQorUser, GetVelaId, 49),
        BUSINESS_SLOT(IQorUser, IsSilentModeEnabled, 66),
        BUSINESS_SLOT(IQorUser, GetJID, 69),
        BUSINESS_SLOT(IQorVideoControlAPI, GetSelectedUserFor2ndScreen, 6),
        BUSINESS_SLOT(IQorVideoControlAPI, GetActiveUserId, 8),
        BUSINESS_SLOT(IQorVideoControlAPI, GetActiveVideoID, 12),
        BUSINESS_SLOT(IQorShareAPI, IsReceivingShare, 20),
        BUSINESS_SLOT(IQorShareAPI, IsSharePaused, 51),
        BUSINESS_SLOT(IQorShareAPI, IsRemoteController, 99),
        BUSINESS_SLOT(IQorShareAPI, IsSendingComputerAudio, 115),
        BUSINESS_SLOT(IQorShareAPI, IsReceivingComputerAudio, 116),
        BUSINESS_SLOT(IQorShareSource, IsReceivingFromSource, 16),
        BUSINESS_SLOT(IQorRecordAPI, GetMyRecordingStatus, 4),
        BUSINESS_SLOT(IQorRecordAPI, IsMeetingRecording, 5),
        BUSINESS_SLOT(IQorRecordAPI, CanRecord, 12),
        BUSINESS_SLOT(IQorAnnotationAPI, IsAbleToHideSystemCursor, 34),
        BUSINESS_SLOT(IQorAnnotationAPI, GetWbContentWindow, 36),
        BUSINESS_SLOT(IQorAnnotationAPI, IsSharingWhiteboard, 37),
        BUSINESS_SLOT(IQorAnnotationAPI, SetToolType, 38),
        BUSINESS_SLOT(IQorAnnotationAPI, GetToolType, 39),
        BUSINESS_SLOT(IQorAnnotationAPI, SetToolColor, 40),
        BUSINESS_SLOT(IQorAnnotationAPI, GetToolColor, 41),
        BUSINESS_SLOT(IQorAnnotationAPI, SetToolLineWidth, 42),
        BUSINESS_SLOT(IQorAnnotationAPI, GetToolLineWidth, 43),
        BUSINESS_SLOT(IQorAnnotationAPI, SetTextFont, 44),
        BUSINESS_SLOT(IQorAnnotationAPI, GetTextFont, 45),
        BUSINESS_SLOT(IQorAnnotationAPI, Undo, 46),
        BUSINESS_SLOT(IQorAnnotationAPI, Redo, 47),
        BUSINESS_SLOT(IQorAnnotationAPI, ClearAll, 48),
        BUSINESS_SLOT(IQorAnnotationAPI, ClearMine, 49),
        BUSINESS_SLOT(IQorAnnotationAPI, ClearOthers, 50),
        BUSINESS_SLOT(IQorAnnotationAPI, HasImprint, 51),
        BUSINESS_SLOT(IQorAnnotationAPI, CanUndoRedo, 52),
        BUSINESS_SLOT(IQorAnnotationAPI, GetComposerVersion, 53),
        BUSINESS_SLOT(IQorAnnotationAPI, GetComposerState, 54),
        BUSINESS_SLOT(IQorAnnotationAPI, GetRemoteComposerInfo, 55),
        BUSINESS_SLOT(IQorAnnotationAPI, SaveSnapshot, 56),
        BUSINESS_SLOT(IQorAttentionTrackMgrAPI, SetEventSink, 0),
        BUSINESS_SLOT(IQorAttentionTrackMgrAPI, IsWebAttentionTrackEnabled, 1),
        BUSINESS_SLOT(IQorAttentionTrackMgrAPI, IsConfAttentionTrackEnabled, 2),
        BUSINESS_SLOT(IQorAttentionTrackMgrAPI, ReportMyAttention, 3),
        BUSINESS_SLOT(IQorAttentionTrackEventSink, OnAttentionChanged, 0),
        BUSINESS_SLOT(IQorAttentionTrackEventSink, CanShowPanelistAttention, 1),
        BUSINESS_SLOT(IQorAttentionTrackEventSink, CanShowAttendeeAttention, 2),
        BUSINESS_SLOT(IQorFeedbackMgrAPI, GetFeedbackCount, 0),
        BUSINESS_SLOT(IQorFeedbackMgrAPI, SendFeedback, 1),
        BUSINESS_SLOT(IQorFeedbackMgrAPI, ClearAllFeedback, 2),
    });
}

} // namespace
