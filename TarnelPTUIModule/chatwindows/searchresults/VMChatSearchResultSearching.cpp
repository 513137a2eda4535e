// The search results panel's searches: starting and retrying them, their
// time-out, the messenger's answers and the messages around a hit.
#include "chatwindows/VMChatSearchResultViewCtrl.h"

#include <algorithm>

#include "VCommonUI/VMChatOnOffButton.h"
#include "VCommonUI/VPBundleHelper.h"
#include "base/Notification.h"
#include "base/StringFormat.h"
#include "chatlists/VMChatFileItem.h"
#include "chatlists/VMChatFileItemView.h"
#include "chatlists/VMChatMessageItemView.h"
#include "chatlists/VMChatSearchFileInfo.h"
#include "chatlists/VMChatSearchMessageInfo.h"
#include "chatwindows/searchresults/SearchRequests.h"
#include "core/PTManagers.h"
#include "core/VMMessageAdapter.h"
#include "core/VMMessageSessionAdapter.h"
#include "messaging/VMChatFileItemInfo.h"
#include "messaging/VMChatMessageItemInfo.h"
#include "messaging/VMMessengerAdapter.h"
#include "ui/IndexSet.h"
#include "ui/TabView.h"

namespace {

// Below the tab buttons in text mode; under the top line when only files are searched.
constexpr double kSearchingTextModeHeightLoss = 36;
constexpr double kSearchingFileModeHeightLoss = 4.5;
constexpr double kSearchingTabViewY = 4;
constexpr int32_t kSearchingCodeSnippetType = 6;

// A missing key stays null, which is not the same as false: the request builder tests whether the
// values are present.
search_requests::Scope searchingScopeOf(const base::Dictionary& info)
{
    search_requests::Scope scope;
    if (const base::Value* isP2P = info.find("isP2P"))
        scope.isP2P = isP2P->boolValue();
    if (const base::Value* sessionID = info.find("sessionID"))
        scope.sessionID = sessionID->stringValue();
    return scope;
}

// Gives null when the user info or the key is missing or the value is no array. The answer
// handlers treat that like an empty list.
const base::Array* searchingAnswerList(const base::Notification& note, const char* key)
{
    const auto& info = note.userInfo();
    if (!info)
        return nullptr;
    const base::Value* list = info->find(key);
    return list ? list->array() : nullptr;
}

// A missing result counts as -1, and so as a failure, because the handlers accept only 0.
int64_t searchingAnswerResult(const base::Notification& note)
{
    const auto& info = note.userInfo();
    const base::Value* result = info ? info->find("result") : nullptr;
    return result ? result->longLongValue() : -1;
}

} // namespace

// ---- Starting ----

void VMChatSearchResultViewCtrl::startSearchWithSearchInfo(const base::Dictionary& info)
{
    const base::Value* tokens = info.find("info");
    // Without entries the panel and a search already running are left as they are.
    if (!tokens || !tokens->array() || tokens->array()->empty())
        return;
    // The entries and the scope are kept because a retry gets no search info of its own and builds
    // its request from these members.
    m_lastSearchInfo = *tokens->array();
    const search_requests::Scope scope = searchingScopeOf(info);
    m_isP2P = scope.isP2P;
    m_sessionID = scope.sessionID;
    auto messenger = ptmanagers::messengerAdapter();
    // After clean-up the panel has no state views left: it searches no more.
    if (!messenger || !m_messageLoadingInfo)
        return;
    // The order matters: cleaning up also makes the panel refuse answers, so the flag has to be
    // cleared after it. The other way round, every answer to this search would be dropped.
    cleanData();
    m_notReceiveData = false;
    const search_requests::Requests requests = search_requests::requestsFor(m_lastSearchInfo, scope);
    // The file request is set whenever there is anything to search for, so this one test covers
    // both requests. The old results are already gone at this point.
    if (!requests.files)
        return;
    // One timer covers both searches. It is started before anything is sent, so a request that
    // cannot be sent also ends in the error state.
    armTimeout();
    m_searchTabView->setHidden(false);
    if (requests.messages) {
        setIsFullMode(false);
        // Both searches are marked as open before the first request goes out, so the tab is not
        // chosen until both have been answered.
        m_searchMessageFinished = false;
        m_searchFileFinished = false;
        showLoading(*m_messageLoadingInfo, VMChatLoadingInfoViewCtrl::kLoading);
        m_messagesButton->setOn(true);
        m_contentsButton->setOn(false);
        setButtonTitle(*m_messagesButton, "Messages", std::nullopt);
        setButtonTitle(*m_contentsButton, "Contents", std::nullopt);
        m_messagesButton->setHidden(false);
        m_contentsButton->setHidden(false);
        updateButtonLocation();
        selectTab(kMessagesTab);
        setTabFrame(kSearchingTextModeHeightLoss);
        std::optional<std::string> requestID;
        const bool sent = messenger->searchMessagesWithInfo(requests.messages, &requestID);
        // If sending fails the ID becomes null, which matches no answer. The loading placeholder
        // then stays until the time-out turns it into an error.
        m_searchMessagesRequestID = sent ? requestID : std::nullopt;
    } else {
        setIsFullMode(true);
        m_searchFileFinished = false;
        // No message request is sent here, so that side counts as finished at once. Otherwise the
        // file answer would never complete the search, and the time-out would put an error on the
        // messages side.
        m_searchMessageFinished = true;
        m_messagesButton->setHidden(true);
        m_contentsButton->setHidden(true);
        selectTab(kFilesTab);
        setTabFrame(kSearchingFileModeHeightLoss);
    }
    showLoading(*m_searchFileLoadingInfo, VMChatLoadingInfoViewCtrl::kLoading);
    std::optional<std::string> requestID;
    const bool sent = messenger->searchFileWithInfo(requests.files, &requestID);
    m_searchContentsRequestID = sent ? requestID : std::nullopt;
}

void VMChatSearchResultViewCtrl::startMessageSearch()
{
    auto messenger = ptmanagers::messengerAdapter();
    if (m_lastSearchInfo.empty() || !messenger || !m_messageLoadingInfo)
        return;
    // Built from the remembered entries and scope, so the retry asks for the same thing as the
    // first attempt. The file results and their request ID are not touched.
    const auto requests = search_requests::requestsFor(m_lastSearchInfo, { m_isP2P, m_sessionID });
    armTimeout();
    m_searchMessageFinished = false;
    showLoading(*m_messageLoadingInfo, VMChatLoadingInfoViewCtrl::kLoading);
    // Passing no count takes the old number off the button while the search runs.
    setButtonTitle(*m_messagesButton, "Messages", std::nullopt);
    updateButtonLocation();
    setIsFullMode(false);
    setTabFrame(kSearchingTextModeHeightLoss);
    std::optional<std::string> requestID;
    const bool sent = messenger->searchMessagesWithInfo(requests.messages, &requestID);
    m_searchMessagesRequestID = sent ? requestID : std::nullopt;
}

void VMChatSearchResultViewCtrl::startFileSearch()
{
    auto messenger = ptmanagers::messengerAdapter();
    if (m_lastSearchInfo.empty() || !messenger || !m_messageLoadingInfo)
        return;
    const auto requests = search_requests::requestsFor(m_lastSearchInfo, { m_isP2P, m_sessionID });
    armTimeout();
    // Only the file side is opened again; the message side keeps its state. The full mode is left
    // alone too, so this serves both a files-only search and one with text.
    m_searchFileFinished = false;
    setButtonTitle(*m_contentsButton, "Contents", std::nullopt);
    updateButtonLocation();
    showLoading(*m_searchFileLoadingInfo, VMChatLoadingInfoViewCtrl::kLoading);
    std::optional<std::string> requestID;
    const bool sent = messenger->searchFileWithInfo(requests.files, &requestID);
    m_searchContentsRequestID = sent ? requestID : std::nullopt;
}

void VMChatSearchResultViewCtrl::onRetryOperation(VMChatLoadingInfoViewCtrl& placeholder)
{
    // Answers are let in again before the request is sent. The placeholder is then recognised by
    // its address, which tells which of the two searches to repeat; any other placeholder starts
    // nothing.
    m_notReceiveData = false;
    if (&placeholder == m_messageLoadingInfo.get())
        startMessageSearch();
    else if (&placeholder == m_searchFileLoadingInfo.get())
        startFileSearch();
}

void VMChatSearchResultViewCtrl::armTimeout()
{
    // The old timer is dropped first, so that it cannot fire in the middle of a new search. As the
    // timer is shared, retrying one side also gives the other, if still running, the full time
    // again.
    m_timeout.cancelAll();
    m_timeout.afterDelay(kSearchTimeout, [this] { searchTimeout(); });
}

void VMChatSearchResultViewCtrl::searchTimeout()
{
    m_timeout.cancelAll();
    // Only a side that has not answered gets the error; results already shown stay. The request
    // IDs are kept, so a late answer is still accepted and replaces the error.
    if (!m_searchMessageFinished) {
        showLoading(*m_messageLoadingInfo, VMChatLoadingInfoViewCtrl::kLoadingError);
        m_searchMessageFinished = true;
    }
    if (!m_searchFileFinished) {
        showLoading(*m_searchFileLoadingInfo, VMChatLoadingInfoViewCtrl::kLoadingError);
        m_searchFileFinished = true;
    }
}

void VMChatSearchResultViewCtrl::setButtonTitle(VMChatOnOffButton& button, const char* title,
                                                std::optional<size_t> count)
{
    // No count means the search is still running and gives the bare title, while a count of 0
    // gives "Messages (0)".
    const std::string localized = VPBundleHelper::localizedString(title);
    // "Messages (3)": the title and the number of hits.
    button.setTitle(count ? base::stringWithFormat("%@ (%@)", { localized, std::to_string(*count) }) : localized);
    // The button's width changes with its title, so callers follow up with updateButtonLocation().
    button.sizeToFit();
}

void VMChatSearchResultViewCtrl::showLoading(VMChatLoadingInfoViewCtrl& placeholder, int64_t type)
{
    placeholder.setType(type);
    placeholder.view()->setHidden(false);
}

void VMChatSearchResultViewCtrl::setTabFrame(double heightLoss)
{
    ui::ViewRef holder = view()->superview();
    // The size comes from the superview when there is one, else from the view itself. At a height
    // of 400 the tab view becomes 364 high with text and 395.5 for files only.
    const ui::Size size = holder ? holder->frame().size : view()->frame().size;
    m_searchTabView->setFrame(ui::Rect(0, kSearchingTabViewY, size.width, size.height - heightLoss));
}

// ---- Clearing ----

void VMChatSearchResultViewCtrl::cleanData()
{
    // From here on answers are refused, also those for messages around a hit, until a new search
    // or a retry clears the flag.
    m_notReceiveData = true;
    m_searchMessages.clear();
    m_searchFiles.clear();
    // The lists are emptied before the tables reload, so no table keeps rows whose items are gone.
    // Either table may not exist yet.
    if (m_messagesTableView)
        m_messagesTableView->reloadData();
    if (m_filesTableView)
        m_filesTableView->reloadData();
}

// ---- Answers ----

bool VMChatSearchResultViewCtrl::takesAnswer(const base::Notification& note,
                                             const std::optional<std::string>& requestID) const
{
    // A hidden or cleaned panel takes no answers, even when the request ID is right.
    if (m_isHide || m_notReceiveData)
        return false;
    const auto& info = note.userInfo();
    const base::Value* answered = info ? info->find("requestID") : nullptr;
    // Only the latest request of a kind is answered: once a new search has stored the ID "B", a
    // late answer to "A" is dropped. An answer without an ID is dropped too.
    return answered && requestID && answered->stringValue() == *requestID;
}

void VMChatSearchResultViewCtrl::onMessagesSeachBack(const base::Notification& note)
{
    if (!takesAnswer(note, m_searchMessagesRequestID))
        return;
    // Cleared before the result is looked at, so a failed answer leaves no old hits behind and the
    // button shows 0.
    m_searchMessages.clear();
    const base::Array* hits = searchingAnswerList(note, "messages");
    // A failed search and one without hits look the same to the user: both show the "no content"
    // state. The error state is kept for the time-out.
    if (searchingAnswerResult(note) != 0 || !hits || hits->empty()) {
        showLoading(*m_messageLoadingInfo, VMChatLoadingInfoViewCtrl::kNoContent);
    } else {
        m_messageLoadingInfo->view()->setHidden(true);
        for (const base::Value& hit : *hits) {
            auto item = VMChatMessageItemInfo::init();
            item->setMessageInfo(hit.objectAs<VMChatSearchMessageInfo>());
            m_searchMessages.push_back(item);
        }
        m_messagesTableView->reloadData();
    }
    setButtonTitle(*m_messagesButton, "Messages", m_searchMessages.size());
    updateButtonLocation();
    // Set only after the list is filled, because the step below picks the tab from the two lists.
    m_searchMessageFinished = true;
    updateUIAfterFinished();
}

void VMChatSearchResultViewCtrl::onFilesSeachBack(const base::Notification& note)
{
    if (!takesAnswer(note, m_searchContentsRequestID))
        return;
    m_searchFiles.clear();
    const base::Array* hits = searchingAnswerList(note, "files");
    if (searchingAnswerResult(note) != 0 || !hits || hits->empty()) {
        showLoading(*m_searchFileLoadingInfo, VMChatLoadingInfoViewCtrl::kNoContent);
    } else {
        m_searchFileLoadingInfo->view()->setHidden(true);
        // Hits that cannot become a row are skipped, so the list may be shorter than the answer.
        for (const base::Value& hit : *hits)
            if (auto item = fileHitItem(hit))
                m_searchFiles.push_back(item);
        m_filesTableView->reloadData();
    }
    // The number counts the rows, not the hits: five hits of which two are code snippets give
    // "Contents (3)".
    setButtonTitle(*m_contentsButton, "Contents", m_searchFiles.size());
    updateButtonLocation();
    m_searchFileFinished = true;
    updateUIAfterFinished();
}

// A hit becomes a row only while the messenger holds a file with an owner
// that is no code snippet.
std::shared_ptr<VMChatFileItemInfo> VMChatSearchResultViewCtrl::fileHitItem(const base::Value& hit) const
{
    auto found = hit.objectAs<VMChatSearchFileInfo>();
    auto messenger = ptmanagers::messengerAdapter();
    // A hit of another type or a missing messenger also ends up as a null file, so the one test
    // below covers these cases.
    auto file = found && messenger ? messenger->getFileWithWebFileID(found->webFileID()) : nullptr;
    if (!file || file->ownerJID().value_or("").empty() || file->fileType() == kSearchingCodeSnippetType)
        return nullptr;
    // The matches and the search key come with the hit, not with the file, so they are put on the
    // file before it goes into the row's item.
    file->setMatchInfo(found->matchInfo());
    file->setKey(found->searchKey());
    auto item = VMChatFileItemInfo::init();
    item->setFileItem(file);
    item->setLocationType(VMChatFileItemView::kSearchResults);
    item->setFileStyle(VMChatFileItemView::kStyleListIdle);
    return item;
}

void VMChatSearchResultViewCtrl::updateUIAfterFinished()
{
    // Each answer calls this, and the first of two stops here. The timer keeps running meanwhile,
    // so it still guards the side that is open.
    if (!m_searchMessageFinished || !m_searchFileFinished)
        return;
    m_timeout.cancelAll();
    // With files only, the tab was already chosen when the search started.
    if (m_isFullMode)
        return;
    // Files come to the front only when they are all there is: 0 messages and 4 files show the
    // files, while 2 and 4, or 0 and 0, show the messages.
    if (m_searchMessages.empty() && !m_searchFiles.empty())
        showFoundFiles();
    else
        showFoundMessages();
}

// ---- Messages around a hit ----

void VMChatSearchResultViewCtrl::onSyncMessagesBack(const base::Notification& note)
{
    // With no message hits there is no row the answer could belong to.
    if (m_isHide || m_notReceiveData || m_searchMessages.empty() || !note.userInfo())
        return;
    const base::Dictionary& answer = *note.userInfo();
    const base::Value* requestID = answer.find("requestID");
    const base::Value* sessionID = answer.find("sessionID");
    // An empty request ID is refused, as it could otherwise match a row that has none of its own.
    if (!requestID || requestID->stringValue().empty() || !sessionID || sessionID->stringValue().empty())
        return;
    // Each row carries the ID of its own context request, so several rows can wait at once and
    // their answers may come in any order. No match means that the row has gone, for instance
    // through a new search.
    const auto waiting = std::find_if(m_searchMessages.begin(), m_searchMessages.end(), [&](const auto& item) {
        return item && item->requestID() == requestID->stringValue();
    });
    if (waiting == m_searchMessages.end())
        return;
    (*waiting)->setIsWaiting(false);
    // The waiting mark is cleared before this call, so the row stops waiting even if no context
    // can be shown for it.
    showContextOf(*waiting, answer);
}

void VMChatSearchResultViewCtrl::showContextOf(const std::shared_ptr<VMChatMessageItemInfo>& item,
                                               const base::Dictionary& answer)
{
    auto messenger = ptmanagers::messengerAdapter();
    // The caller has checked that this ID is there and not empty.
    const std::string sessionID = answer["sessionID"].stringValue();
    auto session = messenger ? messenger->getSessionByID(sessionID) : nullptr;
    if (!session)
        return;
    std::vector<std::shared_ptr<VMMessageAdapter>> kept;
    if (const base::Array* guids = answer["array"].array()) {
        for (const base::Value& guid : *guids) {
            // Entries that are no strings, and messages the session does not find, are skipped;
            // the rest still form the context.
            if (auto message = guid.isString() ? session->getMessageByXMPPGuid(guid.stringValue()) : nullptr) {
                message->m_msgGroupID = sessionID;
                kept.push_back(message);
            }
        }
    }
    // With no message found the row stays as it is and no empty context opens.
    if (kept.empty())
        return;
    // Oldest first. The sort is stable, so messages of the same time keep the answer's order:
    // times 30, 10, 10 become the two 10s in their old order, then 30. A message without a time is
    // sorted by a default-made date.
    std::stable_sort(kept.begin(), kept.end(), [](const auto& a, const auto& b) {
        return a->getTime().value_or(base::Date()).timeIntervalSince1970()
            < b->getTime().value_or(base::Date()).timeIntervalSince1970();
    });
    base::Array context;
    for (const auto& message : kept)
        context.push_back(base::Value(message));
    // The messages and the flag are both set before the row is refreshed, so the cell and the new
    // height are worked out from the finished state.
    item->setContextInfo(std::move(context));
    item->setIsShowContext(true);
    refreshMessageRow(item);
}

void VMChatSearchResultViewCtrl::hideContext(const std::shared_ptr<VMChatMessageItemInfo>& item)
{
    const auto found = std::find(m_searchMessages.begin(), m_searchMessages.end(), item);
    // An item that has left the list, as after a new search, is ignored. This also keeps the row
    // number in refreshMessageRow() valid.
    if (!item || found == m_searchMessages.end())
        return;
    item->setIsShowContext(false);
    item->setContextInfo(std::nullopt);
    refreshMessageRow(item);
}

void VMChatSearchResultViewCtrl::refreshMessageRow(const std::shared_ptr<VMChatMessageItemInfo>& item)
{
    // The item must be in the list, else this gives the row after the last one. Both callers make
    // sure of it.
    const long row = long(std::find(m_searchMessages.begin(), m_searchMessages.end(), item) - m_searchMessages.begin());
    // A row that has no cell at the moment needs no update. Its height is still announced below,
    // because opening or closing the context changes it.
    if (auto cell = std::dynamic_pointer_cast<VMChatMessageItemView>(m_messagesTableView->viewAtColumn(0, row, false)))
        cell->updateUI();
    m_messagesTableView->noteHeightOfRowsWithIndexesChanged(ui::IndexSet { row });
}

// ---- Deleting ----

void VMChatSearchResultViewCtrl::deleteFileByFileID(const std::string& webFileID, bool /*isImage*/)
{
    // Only the messenger is told; the list of found files and its table are not changed here.
    if (auto messenger = ptmanagers::messengerAdapter())
        messenger->deleteFileByWebFileID(webFileID);
}

void VMChatSearchResultViewCtrl::observeAnswers()
{
    // The three handlers check the request IDs themselves, so answers to searches started
    // elsewhere are ignored. The lambdas hold a bare this, so the subscriptions must not outlive
    // the controller.
    m_subscriptions.observe("kIM_SearchMessage_back", nullptr,
                            [this](const base::Notification& note) { onMessagesSeachBack(note); });
    m_subscriptions.observe("kIM_SearchFile_back", nullptr,
                            [this](const base::Notification& note) { onFilesSeachBack(note); });
    m_subscriptions.observe("kIM_MessageContext_back", nullptr,
                            [this](const base::Notification& note) { onSyncMessagesBack(note); });
}
