/*
 * Checks that the polling interfaces keep their methods at fixed places in their tables of virtual
 * functions. One table covers the whole chain: the component hands out polling documents, a
 * document its questions, a question its answers, and the sink takes the events coming back.
 * Callers reach these methods by place, so a reordered declaration could compile and still run the
 * wrong one. The TEST macro arrives through SlotTestSupport.h, since gtest is not included here
 * directly.
 */
#include "SlotTestSupport.h"

#include "business/IQorPollAPI.h"
#include "business/IVelaPollUI.h"
#include "business/IVelaPollingDoc.h"

using business::test::expectSlots;

namespace {

// The poll component, its documents, questions and answers, and the sink the
// in-meeting module registers with it.
TEST(PollInterfacesTest, PollComponentAndItemSlots)
{
    // The numbers restart at 0 for each of the five interfaces and run without gaps: up to 16 for
    // the component, 7 for the document, 5 for the question, 4 for the answer and 3 for the sink.
    // A method added after the last row of an interface leaves these rows passing; one added
    // earlier shifts those behind it, so at IVelaPollingAnswer an entry before SetChecked would
    // move it from 3 to 4.
    expectSlots({
        BUSINESS_SLOT(IQorPollAPI, StartPoll, 0),
        BUSINESS_SLOT(IQorPollAPI, RestartPoll, 1),
        BUSINESS_SLOT(IQorPollAPI, ClosePoll, 2),
        BUSINESS_SLOT(IQorPollAPI, SharePollResult, 3),
        BUSINESS_SLOT(IQorPollAPI, SubmitPoll, 4),
        BUSINESS_SLOT(IQorPollAPI, StopPollSharing, 5),
        BUSINESS_SLOT(IQorPollAPI, FetchPoll, 6),
        BUSINESS_SLOT(IQorPollAPI, GetPollingEditUrl, 7),
        BUSINESS_SLOT(IQorPollAPI, IsWebinarHost, 8),
        BUSINESS_SLOT(IQorPollAPI, IsWebinarPanelist, 9),
        BUSINESS_SLOT(IQorPollAPI, IsWebinarAttendee, 10),
        BUSINESS_SLOT(IQorPollAPI, HasPollCapability, 11),
        BUSINESS_SLOT(IQorPollAPI, GetPollingCount, 12),
        BUSINESS_SLOT(IQorPollAPI, GetPollingByIndex, 13),
        BUSINESS_SLOT(IQorPollAPI, GetPollingByID, 14),
        BUSINESS_SLOT(IQorPollAPI, GetPollingIndexByID, 15),
        BUSINESS_SLOT(IQorPollAPI, SetPollUI, 16),
        BUSINESS_SLOT(IVelaPollingDoc, GetPollingID, 0),
        BUSINESS_SLOT(IVelaPollingDoc, GetPollingState, 1),
        BUSINESS_SLOT(IVelaPollingDoc, GetPollingName, 2),
        BUSINESS_SLOT(IVelaPollingDoc, GetElapsedTime, 3),
        BUSINESS_SLOT(IVelaPollingDoc, GetVoteCount, 4),
        BUSINESS_SLOT(IVelaPollingDoc, GetQuestionCount, 5),
        BUSINESS_SLOT(IVelaPollingDoc, GetQuestionByIndex, 6),
        BUSINESS_SLOT(IVelaPollingDoc, GetQuestionByID, 7),
        BUSINESS_SLOT(IVelaPollingQuestion, GetQuestionType, 0),
        BUSINESS_SLOT(IVelaPollingQuestion, GetQuestionID, 1),
        BUSINESS_SLOT(IVelaPollingQuestion, GetQuestionContent, 2),
        BUSINESS_SLOT(IVelaPollingQuestion, GetAnswerCount, 3),
        BUSINESS_SLOT(IVelaPollingQuestion, GetAnswerByIndex, 4),
        BUSINESS_SLOT(IVelaPollingQuestion, GetAnswerByID, 5),
        BUSINESS_SLOT(IVelaPollingAnswer, GetAnswerID, 0),
        BUSINESS_SLOT(IVelaPollingAnswer, GetAnswerContent, 1),
        BUSINESS_SLOT(IVelaPollingAnswer, GetSelectedCount, 2),
        BUSINESS_SLOT(IVelaPollingAnswer, SetChecked, 3),
        BUSINESS_SLOT(IVelaPollingAnswer, IsChecked, 4),
        BUSINESS_SLOT(IVelaPollUI, OnPollingDocReceived, 0),
        BUSINESS_SLOT(IVelaPollUI, OnPollingStatusChanged, 1),
        BUSINESS_SLOT(IVelaPollUI, OnPollingResultUpdated, 2),
        BUSINESS_SLOT(IVelaPollUI, OnPollingRequestResult, 3),
    });
}

} // namespace
