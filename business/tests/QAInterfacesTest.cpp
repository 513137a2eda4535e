// Slots of the webinar Q&A component, its questions and answers, and the sink
// the in-meeting module registers with it.
#include "SlotTestSupport.h"

#include "business/IVelaQAAnswer.h"
#include "business/IVelaQAComponent.h"
#include "business/IVelaQAQuestion.h"
#include "business/IVelaQAUI.h"

using business::test::expectSlots;

namespace {

// The component is called by place, so the declaration order in its header has to match these
// numbers even where a different grouping would read better.
TEST(QAInterfacesTest, ComponentSlots)
{
    // Place 1 has no row, yet something must occupy it for GetQuestionCount to be 2. From there
    // the rows run unbroken to 19, then jump to 34, 39 and 46 to 48. Removing an entry inside a
    // jump, say at 40, would pull UpvoteQuestion from 46 to 45 and fail the last three rows.
    expectSlots({
        BUSINESS_SLOT(IVelaQAComponent, SetEventSink, 0),
        BUSINESS_SLOT(IVelaQAComponent, GetQuestionCount, 2),
        BUSINESS_SLOT(IVelaQAComponent, GetQuestionAt, 3),
        BUSINESS_SLOT(IVelaQAComponent, GetMyQuestionCount, 4),
        BUSINESS_SLOT(IVelaQAComponent, GetQuestionByID, 5),
        BUSINESS_SLOT(IVelaQAComponent, GetAnswerByID, 6),
        BUSINESS_SLOT(IVelaQAComponent, AddQuestion, 7),
        BUSINESS_SLOT(IVelaQAComponent, AddAnswer, 8),
        BUSINESS_SLOT(IVelaQAComponent, MarkQuestionAsAnswered, 9),
        BUSINESS_SLOT(IVelaQAComponent, MarkAllAsRead, 10),
        BUSINESS_SLOT(IVelaQAComponent, DismissQuestion, 11),
        BUSINESS_SLOT(IVelaQAComponent, ReopenQuestion, 12),
        BUSINESS_SLOT(IVelaQAComponent, StartLivingReply, 13),
        BUSINESS_SLOT(IVelaQAComponent, EndLivingReply, 14),
        BUSINESS_SLOT(IVelaQAComponent, IsWebinarAttendee, 15),
        BUSINESS_SLOT(IVelaQAComponent, GetOpenQuestionCount, 16),
        BUSINESS_SLOT(IVelaQAComponent, GetAnsweredQuestionCount, 17),
        BUSINESS_SLOT(IVelaQAComponent, GetUnreadCount, 18),
        BUSINESS_SLOT(IVelaQAComponent, GetDismissedQuestionCount, 19),
        BUSINESS_SLOT(IVelaQAComponent, IsMyJID, 34),
        BUSINESS_SLOT(IVelaQAComponent, IsStreamConflict, 39),
        BUSINESS_SLOT(IVelaQAComponent, UpvoteQuestion, 46),
        BUSINESS_SLOT(IVelaQAComponent, RevokeUpvoteQuestion, 47),
        BUSINESS_SLOT(IVelaQAComponent, GetUserNameByJID, 48),
    });
}

// Questions and answers share several method names but not their places, so a pointer to one must
// not be used as a pointer to the other.
TEST(QAInterfacesTest, QuestionAndAnswerSlots)
{
    // An answer carries GetQuestionID at 1, which pushes the shared getters one place further than
    // in a question: GetSenderJID is 1 in a question and 2 in an answer, GetText 3 and 4,
    // GetTimeStamp 4 and 5. Calling place 3 on an answer by mistake would therefore fetch the
    // sender's name instead of the text.
    expectSlots({
        BUSINESS_SLOT(IVelaQAQuestion, GetID, 0),
        BUSINESS_SLOT(IVelaQAQuestion, GetSenderJID, 1),
        BUSINESS_SLOT(IVelaQAQuestion, GetSenderName, 2),
        BUSINESS_SLOT(IVelaQAQuestion, GetText, 3),
        BUSINESS_SLOT(IVelaQAQuestion, GetTimeStamp, 4),
        BUSINESS_SLOT(IVelaQAQuestion, IsAnonymous, 5),
        BUSINESS_SLOT(IVelaQAQuestion, IsMarkedAsAnswered, 6),
        BUSINESS_SLOT(IVelaQAQuestion, IsDismissed, 7),
        BUSINESS_SLOT(IVelaQAQuestion, GetAnswerCount, 8),
        BUSINESS_SLOT(IVelaQAQuestion, GetAnswerAt, 9),
        BUSINESS_SLOT(IVelaQAQuestion, GetUpvoteCount, 10),
        BUSINESS_SLOT(IVelaQAQuestion, GetLiveAnswerUserCount, 11),
        BUSINESS_SLOT(IVelaQAQuestion, GetLiveAnswerUserJIDAt, 12),
        BUSINESS_SLOT(IVelaQAQuestion, HasLiveAnswer, 13),
        BUSINESS_SLOT(IVelaQAQuestion, IsMySelfUpvoted, 14),
        BUSINESS_SLOT(IVelaQAQuestion, AmILiveAnswering, 15),
        BUSINESS_SLOT(IVelaQAAnswer, GetID, 0),
        BUSINESS_SLOT(IVelaQAAnswer, GetQuestionID, 1),
        BUSINESS_SLOT(IVelaQAAnswer, GetSenderJID, 2),
        BUSINESS_SLOT(IVelaQAAnswer, GetSenderName, 3),
        BUSINESS_SLOT(IVelaQAAnswer, GetText, 4),
        BUSINESS_SLOT(IVelaQAAnswer, GetTimeStamp, 5),
        BUSINESS_SLOT(IVelaQAAnswer, IsPrivate, 6),
        BUSINESS_SLOT(IVelaQAAnswer, IsLiveAnswer, 7),
    });
}

// The component calls its sink by position: 27 operations, four unused.
TEST(QAInterfacesTest, SinkSlots)
{
    // The 23 rows leave out places 5, 20, 21 and 22, the four unused operations. They must stay
    // declared as placeholders: dropping the one at 5 would move OnAnswerSenderNameChanged from 6
    // to 5, and each later event would reach the handler of its neighbour. Here place 0 is already
    // an event, so no destructor entries come first, unlike in the share sink. The spelling
    // OnRecieve has to match the interface's declaration or the rows don't compile.
    expectSlots({
        BUSINESS_SLOT(IVelaQAUI, OnStartConnecting, 0),
        BUSINESS_SLOT(IVelaQAUI, NotifyConnectResult, 1),
        BUSINESS_SLOT(IVelaQAUI, OnReloadAll, 2),
        BUSINESS_SLOT(IVelaQAUI, OnAddQuestion, 3),
        BUSINESS_SLOT(IVelaQAUI, OnAddAnswer, 4),
        BUSINESS_SLOT(IVelaQAUI, OnAnswerSenderNameChanged, 6),
        BUSINESS_SLOT(IVelaQAUI, OnRecieveQuestion, 7),
        BUSINESS_SLOT(IVelaQAUI, OnRecieveAnswer, 8),
        BUSINESS_SLOT(IVelaQAUI, OnQuestionMarkedAsAnswered, 9),
        BUSINESS_SLOT(IVelaQAUI, OnChattedAttendeeUpdated, 10),
        BUSINESS_SLOT(IVelaQAUI, OnQuestionDismissed, 11),
        BUSINESS_SLOT(IVelaQAUI, OnQuestionReopened, 12),
        BUSINESS_SLOT(IVelaQAUI, OnQuestionUpvoted, 13),
        BUSINESS_SLOT(IVelaQAUI, OnQuestionUpvoteRevoked, 14),
        BUSINESS_SLOT(IVelaQAUI, OnUserStartComposing, 15),
        BUSINESS_SLOT(IVelaQAUI, OnUserEndComposing, 16),
        BUSINESS_SLOT(IVelaQAUI, OnUserStartLivingReply, 17),
        BUSINESS_SLOT(IVelaQAUI, OnUserEndLivingReply, 18),
        BUSINESS_SLOT(IVelaQAUI, OnUserListChanged, 19),
        BUSINESS_SLOT(IVelaQAUI, OnAttendeeRemoved, 23),
        BUSINESS_SLOT(IVelaQAUI, OnWebinarAttendeeRaisedHand, 24),
        BUSINESS_SLOT(IVelaQAUI, OnWebinarAttendeeLoweredHand, 25),
        BUSINESS_SLOT(IVelaQAUI, OnWebinarAttendeeGuestStatusChanged, 26),
    });
}

} // namespace
