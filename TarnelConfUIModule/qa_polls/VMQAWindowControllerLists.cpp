// The Q&A window controller's filing: each question and answer the Q&A
// manager hands it goes into the lists of the user's role, and the tab
// counts and empty-list texts follow.
#include "qa_polls/VMQAWindowController.h"

#include "business/IVelaQAAnswer.h"
#include "business/IVelaQAComponent.h"
#include "business/IVelaQAQuestion.h"
#include "qa_polls/VMQAUIMgr.h"
#include "qa_polls/qa/QAQuestionLists.h"
#include "qa_polls/qa/VMQAView.h"
#include "qa_polls/qa/VMQATabView.h"
#include "ui/Window.h"

namespace {

using QAFilingLists = QAQuestionLists;

// The lists of a role, in the order their blocks are visited.
std::vector<QAFilingLists::List> qaFilingListsOfRole(bool attendee)
{
    if (attendee)
        return { QAFilingLists::All, QAFilingLists::Mine };
    return { QAFilingLists::Open, QAFilingLists::Answered, QAFilingLists::Dismissed };
}


// A question counts as the user's own only if the component, the question and a non-empty sender
// JID are all there. In each other case it is left out of the Mine list and not guessed at.
bool qaFilingIsMine(IVelaQAComponent* qa, IVelaQAQuestion* question)
{
    if (!qa || !question || question->GetSenderJID().str().empty())
        return false;
    return qa->IsMyJID(question->GetSenderJID());
}

} // namespace

// Events that come before the window was first shown are filed too: the
// window and its lists are made for them, so nothing reported is missing.
void VMQAWindowController::addQuestion(IVelaQAQuestion* question)
{
    // The order of this test matters: a null question returns before window() is asked for, so it
    // never causes a window to be made. Past this line m_lists can be used, because the lists are
    // made with the window.
    if (!question || !window())
        return;
    if (isAttendee()) {
        m_lists->addQuestion(question, m_lists->list(QAFilingLists::All), true);
        if (qaFilingIsMine(getQAComponent(), question))
            m_lists->addQuestion(question, m_lists->list(QAFilingLists::Mine), true);
    } else {
        // A panelist's new question starts in Open whatever its state. addAnswer and addDismiss
        // later move it or take it out, and they look for its block there.
        m_lists->addQuestion(question, m_lists->list(QAFilingLists::Open), true);
    }
    updateAfterFiling();
}

void VMQAWindowController::addAnswer(IVelaQAAnswer* answer)
{
    if (!answer || !window())
        return;
    IVelaQAQuestion* question = getQuestionById(answer->GetQuestionID().str());
    if (isAttendee()) {
        // The All list takes the answer even when its question can't be looked up. Mine needs the
        // question, since its sender decides whether the answer belongs there. For a panelist, an
        // answer without a question is filed nowhere, because the question's state picks the list.
        m_lists->addAnswer(answer, m_lists->list(QAFilingLists::All));
        if (qaFilingIsMine(getQAComponent(), question))
            m_lists->addAnswer(answer, m_lists->list(QAFilingLists::Mine));
    } else if (question) {
        const auto open = m_lists->list(QAFilingLists::Open);
        // Dismissed is tested before answered, so an answer to a question that is both goes to
        // Dismissed and leaves the Answered list alone.
        if (question->IsDismissed()) {
            m_lists->addAnswer(answer, m_lists->list(QAFilingLists::Dismissed));
        } else if (question->IsMarkedAsAnswered()) {
            m_lists->addAnswer(answer, m_lists->list(QAFilingLists::Answered));
            // The panelist typing an answer in the Open block keeps it.
            auto openBlock = m_lists->getQAViewWithQuestionId(question->GetID().str(), open);
            // All three conditions must hold to keep the Open block: Open is the selected tab, the
            // block exists and someone is typing in it. With another tab in front the block leaves
            // Open even while it is being typed in. A block kept here can be taken out later by
            // removeAllAnsweredQAViewInOpenTab.
            if (m_tabContainer->getSelectedTabItemTag() == kOpenTag && openBlock && openBlock->isTyping())
                m_lists->addAnswer(answer, open);
            else
                m_lists->removeQAViewWithQuestion(question->GetID().str(), open);
        } else {
            m_lists->addAnswer(answer, open);
        }
    }
    updateAfterFiling();
}

void VMQAWindowController::addDismiss(IVelaQAQuestion* question)
{
    if (!question || !window())
        return;
    const std::string questionId = question->GetID().str();
    if (isAttendee()) {
        // Giving up the first responder ends any text editing in the window before the blocks are
        // laid out again.
        window()->makeFirstResponder(nullptr);
        for (auto which : { QAFilingLists::All, QAFilingLists::Mine }) {
            // An attendee's block stays in its list after a dismissal. It is just laid out again,
            // and a list without the question is skipped.
            if (m_lists->getQAViewWithQuestionId(questionId, m_lists->list(which)))
                m_lists->relayoutQAView(m_lists->list(which));
        }
    } else {
        dismissPanelistBlock(questionId, question->IsMarkedAsAnswered());
    }
    updateAfterFiling();
}

// The block moves from Answered when the question is answered, else from
// Open. A reload files a dismissed question's answers straight into
// Dismissed, leaving its question block in Open: that one is dropped, so a
// dismissed question never shows as open.
void VMQAWindowController::dismissPanelistBlock(const std::string& questionId, bool answered)
{
    const auto dismissed = m_lists->list(QAFilingLists::Dismissed);
    const auto from = m_lists->list(answered ? QAFilingLists::Answered : QAFilingLists::Open);
    // A successful move ends the work. An answered question, for example, is first looked for in
    // Answered. If it is not there but Dismissed already has its block, the copy in Open is
    // removed below. An unanswered question was already looked for in Open, so nothing remains to
    // be dropped.
    if (m_lists->moveQuestion(questionId, from, dismissed))
        return;
    const auto open = m_lists->list(QAFilingLists::Open);
    if (answered && m_lists->getQAViewWithQuestionId(questionId, dismissed))
        m_lists->removeQAViewWithQuestion(questionId, open);
}

// The reverse of addDismiss. For a panelist the block leaves Dismissed for Answered or Open,
// depending on whether the question is marked as answered at this moment.
void VMQAWindowController::reopenQuestion(IVelaQAQuestion* question)
{
    if (!question || !window())
        return;
    const std::string questionId = question->GetID().str();
    if (isAttendee()) {
        for (auto which : { QAFilingLists::All, QAFilingLists::Mine }) {
            if (m_lists->getQAViewWithQuestionId(questionId, m_lists->list(which)))
                m_lists->relayoutQAView(m_lists->list(which));
        }
    } else {
        const auto to = m_lists->list(question->IsMarkedAsAnswered() ? QAFilingLists::Answered : QAFilingLists::Open);
        m_lists->moveQuestion(questionId, m_lists->list(QAFilingLists::Dismissed), to);
    }
    updateAfterFiling();
}

// Does not call updateAfterFiling, because a vote adds no block to a list and takes none away.
// Each list of the role is handled separately, since an attendee's own question has a block in
// both All and Mine.
void VMQAWindowController::upvoteQuestionWithId(IVelaQAQuestion* question, bool isOrderChanged)
{
    if (!question || !window())
        return;
    for (auto which : qaFilingListsOfRole(isAttendee())) {
        const auto list = m_lists->list(which);
        auto block = m_lists->getQAViewWithQuestionId(question->GetID().str(), list);
        if (!block)
            continue;
        block->upvoteQuestion();
        if (isOrderChanged) {
            // Sorting comes before the layout, which then places the blocks in their new order.
            // With the order unchanged, updating the block itself is enough.
            m_lists->reSortQuestionInView(list);
            m_lists->relayoutQAView(list);
        }
    }
}

void VMQAWindowController::userStartLivingReply(IVelaQAQuestion* question)
{
    if (!question || !window())
        return;
    for (auto which : qaFilingListsOfRole(isAttendee())) {
        const auto list = m_lists->list(which);
        if (auto block = m_lists->getQAViewWithQuestionId(question->GetID().str(), list)) {
            block->startLivingReply(question);
            // The layout follows the change to the block, so that the blocks around it fit
            // whatever it shows now.
            m_lists->relayoutQAView(list);
        }
    }
}

void VMQAWindowController::userEndLivingReply(IVelaQAQuestion* question)
{
    if (!question || !window())
        return;
    for (auto which : qaFilingListsOfRole(isAttendee())) {
        const auto list = m_lists->list(which);
        if (auto block = m_lists->getQAViewWithQuestionId(question->GetID().str(), list)) {
            block->endLivingReply();
            m_lists->relayoutQAView(list);
        }
    }
}

void VMQAWindowController::changeNameWithId(const std::string& senderJid, const std::string& questionId)
{
    for (auto which : qaFilingListsOfRole(isAttendee())) {
        if (auto block = m_lists->getQAViewWithQuestionId(questionId, m_lists->list(which)))
            block->resetNameWithId(senderJid);
    }
}

void VMQAWindowController::updateAfterFiling()
{
    // During a reload this does nothing for each item. endReload makes the same two updates once.
    if (m_reloading)
        return;
    updateTabView();
    updateNoQuestionTextField();
}

// Must be paired with endReload. Until then the filing methods leave the tab counts and the
// empty-list texts as they were.
void VMQAWindowController::beginReload()
{
    m_reloading = true;
    m_lists->beginBatch();
}

void VMQAWindowController::endReload()
{
    // An endReload without a beginReload returns here, so endBatch is never called without its
    // beginBatch.
    if (!m_reloading)
        return;
    m_reloading = false;
    m_lists->endBatch();
    updateTabView();
    updateNoQuestionTextField();
}

// Empties the lists but leaves the tab counts and texts alone. They catch up with the next filing
// or at endReload.
void VMQAWindowController::removeAllQAViews()
{
    for (auto which : qaFilingListsOfRole(isAttendee()))
        m_lists->removeAllQAViews(m_lists->list(which));
}

// Sorts every list of the role first and lays them out afterwards, so the layout sees the final
// order.
void VMQAWindowController::resortAllQuestion()
{
    for (auto which : qaFilingListsOfRole(isAttendee()))
        m_lists->reSortQuestionInView(m_lists->list(which));
    relayoutAllQAViews();
}

void VMQAWindowController::relayoutAllQAViews()
{
    for (auto which : qaFilingListsOfRole(isAttendee()))
        m_lists->relayoutQAView(m_lists->list(which));
}

void VMQAWindowController::removeAllAnsweredQAViewInOpenTab() { m_lists->removeAnsweredQAViews(m_lists->list(QAFilingLists::Open)); }

// Tries the lists of both roles without asking for the role. A list is laid out only if it has a
// block for the question.
void VMQAWindowController::feedBackById(const std::string& questionId)
{
    for (auto which : { QAFilingLists::Answered, QAFilingLists::Dismissed, QAFilingLists::All, QAFilingLists::Mine }) {
        const auto list = m_lists->list(which);
        if (m_lists->getQAViewWithQuestionId(questionId, list))
            m_lists->relayoutQAView(list);
    }
}
