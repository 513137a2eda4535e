#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "business/IVelaChatSession.h"
#include <functional>
#include <optional>
#include "sim/SimMessage.h"
#include "sim/Answers.h"
#include "sim/Recorder.h"

namespace sim {

// A chat session of the messenger: its messages (oldest first), the pages,
// marks and draft a test sets; other answers set with setAnswer.
class SimChatSession final : public IVelaChatSession {
public:
    SimChatSession(CallLog& log, const QorString& sessionId);

    template <class M, class V>
    void setAnswer(M getter, V&& value) { m_answers.set(getter, std::forward<V>(value)); }
    Answers& answers() { return m_answers; }
    template <class M>
    auto& answer(M getter) { return m_answers.get(getter); }
    // A message at the end of the session (the newest), with its ID and an
    // XMPP GUID of its own ("xmpp-" and the ID): the messenger's two names of
    // a message never agree by accident, so code that mixes them up shows.
    SimMessage& addMessage(const QorString& messageId);
    static QorString defaultXMPPGuidOf(const QorString& messageId);
    // What the out-parameter operations answer: GetMessages fails while set
    // to fail; the pages and the marked times are answered NO while unset.
    void setMessagesCallFails(bool fails) { m_messagesCallFails = fails; }
    void setDirtyTime(int64_t time) { m_dirtyTime = time; }
    void setServerSideMore(std::optional<int64_t> time) { m_serverSideMore = time; }
    struct Page {
        std::vector<QorString> messageIds;
        QorString requestId;
        int32_t status { 0 };
    };
    void setPage(std::optional<Page> page) { m_page = std::move(page); }
    void setMarkedUnreadTimes(std::optional<std::vector<int64_t>> times) { m_markedUnread = std::move(times); }
    void setSearchContext(std::optional<QorString> context) { m_searchContext = std::move(context); }
    void setAddonMessageId(const QorString& messageId) { m_addonMessageId = messageId; }
    const QorString& draft() const { return m_draft; }

    const QorString& GetSessionID() override;
    bool IsGroup() override;
    IVelaBuddy* GetSessionBuddy() override;
    IVelaGroup* GetSessionGroup() override;
    IVelaMessage* GetLastMessage() override;
    uint32_t GetMessageCount() override;
    uint32_t GetUnreadMessageCount() override;
    void CleanUnreadMessageCount() override;
    bool HasMoreMessages() override;
    bool HasMoreMessagesAtServerSide(int64_t& serverTime) override;
    bool HasUnreadMessageAtMe() override;
    bool HasUnreadMessageAtAll() override;
    IVelaMessage* GetMessageByServerSideTime(uint64_t serverTime) override;
    bool GetMessages(std::vector<IVelaMessage*>& messages, uint32_t start, uint32_t count, int32_t flags, int64_t& dirtyTime) override;
    void CheckAutoDownloadForMessage(const QorString& messageId) override;
    int64_t GetReadedMessageTime() override;
    bool ResendPendingMessage(const QorString& messageId, const QorString& extra) override;
    bool ResendPendingGiphyMessage(const QorString& messageId) override;
    bool ResendPendingE2EImageMessage(const QorString& messageId, const QorString& placeholder, const ChatPreviewData_s& preview) override;
    bool DownloadFileForMessage(const QorString& messageId, const QorString& path) override;
    void SetInputStatus(int32_t status) override;
    bool RevokeMessageByXMPPGuid(const QorString& guid, int32_t flags) override;
    bool EditMessage(const ChatEditRequest_s& request) override;
    bool GetNewestMessagesPage(std::vector<QorString>& messageIds, QorString& requestId, int32_t& direction, int32_t pageSize) override;
    bool GetPrePageMessages(const QorString& messageId, std::vector<QorString>& messageIds, QorString& requestId, int32_t& status, int32_t pageSize) override;
    bool DeleteMessage(const QorString& messageId) override;
    bool DeleteLocalMessage(const QorString& messageId, int32_t flags) override;
    IVelaMessage* GetMessageByIndex(uint32_t index) override;
    IVelaMessage* GetMessageByID(const QorString& messageId) override;
    IVelaMessage* GetMessageByXMPPGuid(const QorString& guid) override;
    bool ContainMoreMessages() override;
    void ClearSyncedFlag() override;
    bool HasAnyNewMessagesForReload() override;
    void SaveMessageDraft(const QorString& draft) override;
    void GetMessageDraft(QorString& draft) override;
    int32_t SendAddonMessage(const QorString& text, QorString& messageId, const QorString& jid) override;
    bool MarkMessageAsUnread(const QorString& messageId) override;
    bool UnmarkUnreadMessage(const QorString& messageId) override;
    bool ClearAllMarkedUnreadMessage() override;
    bool GetMarkedUnreadMessages(std::vector<int64_t>& serverTimes) override;
    bool IsMessageMarkUnread(const QorString& messageId) override;
    bool SearchMarkUnreadMessageCtx(int64_t timeStamp, int32_t flags, uint32_t maxNumber, QorString& context) override;
    void CancelMessagesRequest(const QorString& requestId) override;

private:
    template <auto Getter>
    auto& read()
    {
        m_recorder.log<Getter>();
        return m_answers.get(Getter);
    }

    Recorder m_recorder;
    Answers m_answers;
    // The first message whose answer to Getter is key. Where each key was met
    // is remembered and tried first, so that a caller looking up every
    // message of a long session reads it once, not once per lookup.
    template <auto Getter, typename Key, typename Memo>
    IVelaMessage* findMessageBy(const Key& key, Memo& met);

    CallLog& m_log;
    QorString m_id;
    std::vector<std::unique_ptr<SimMessage>> m_messages;
    std::map<std::string, size_t> m_metByID;
    std::map<std::string, size_t> m_metByGuid;
    std::map<uint64_t, size_t> m_metByServerTime;
    bool m_messagesCallFails { false };
    int64_t m_dirtyTime { 0 };
    std::optional<int64_t> m_serverSideMore;
    std::optional<Page> m_page;
    std::optional<std::vector<int64_t>> m_markedUnread;
    std::optional<QorString> m_searchContext;
    QorString m_addonMessageId;
    QorString m_draft;
};

} // namespace sim
