// The messenger's operations that answer what a test sets.
#include "sim/SimMessenger.h"

namespace sim {

bool SimMessenger::HasIdleInMinutes(int32_t minutes, int32_t& /*idleValue*/, int32_t flag)
{
    return logAndAnswer<&IVelaMessenger::HasIdleInMinutes>(m_recorder, m_answers, minutes, flag);
}

bool SimMessenger::IsStreamConflict()
{
    return logAndAnswer<&IVelaMessenger::IsStreamConflict>(m_recorder, m_answers);
}

bool SimMessenger::IsForceSignout()
{
    return logAndAnswer<&IVelaMessenger::IsForceSignout>(m_recorder, m_answers);
}

SimMessenger::QorString SimMessenger::GetSessionDataFolder(const QorString& sessionId)
{
    return logAndAnswer<&IVelaMessenger::GetSessionDataFolder>(m_recorder, m_answers, sessionId);
}

int32_t SimMessenger::GetBuddiesPresence(const JIDList& jids, bool subscribe)
{
    return logAndAnswer<&IVelaMessenger::GetBuddiesPresence>(m_recorder, m_answers, jids, subscribe);
}

int32_t SimMessenger::SubBuddyTempPresence(const JIDList& jids)
{
    return logAndAnswer<&IVelaMessenger::SubBuddyTempPresence>(m_recorder, m_answers, jids);
}

uint32_t SimMessenger::GetContactsPresence_V2(const JIDList& jids)
{
    return logAndAnswer<&IVelaMessenger::GetContactsPresence_V2>(m_recorder, m_answers, jids);
}

uint32_t SimMessenger::SubscribeContactsPresence_V2(const JIDList& jids, int32_t type)
{
    return logAndAnswer<&IVelaMessenger::SubscribeContactsPresence_V2>(m_recorder, m_answers, jids, type);
}

int32_t SimMessenger::UnsubscribeContactsPresence(const JIDList& jids)
{
    return logAndAnswer<&IVelaMessenger::UnsubscribeContactsPresence>(m_recorder, m_answers, jids);
}

SimMessenger::QorString SimMessenger::GetAddBuddyEmail()
{
    return logAndAnswer<&IVelaMessenger::GetAddBuddyEmail>(m_recorder, m_answers);
}

IVelaBuddy* SimMessenger::GetBuddyByPhoneNumber(const QorString& number)
{
    return logAndAnswer<&IVelaMessenger::GetBuddyByPhoneNumber>(m_recorder, m_answers, number);
}

IVelaBuddy* SimMessenger::GetBuddyBySipPhone(const QorString& number)
{
    return logAndAnswer<&IVelaMessenger::GetBuddyBySipPhone>(m_recorder, m_answers, number);
}

bool SimMessenger::AddBuddyByEmail(const QorString& email)
{
    return logAndAnswer<&IVelaMessenger::AddBuddyByEmail>(m_recorder, m_answers, email);
}

bool SimMessenger::AddSameOrgBuddy(const QorString& jid)
{
    return logAndAnswer<&IVelaMessenger::AddSameOrgBuddy>(m_recorder, m_answers, jid);
}

bool SimMessenger::SearchBuddy(const QorString& key)
{
    return logAndAnswer<&IVelaMessenger::SearchBuddy>(m_recorder, m_answers, key);
}

bool SimMessenger::SearchBuddyByKey(const QorString& key)
{
    return logAndAnswer<&IVelaMessenger::SearchBuddyByKey>(m_recorder, m_answers, key);
}

IVelaPublicRoomSearch* SimMessenger::GetPublicRoomSearch()
{
    return logAndAnswer<&IVelaMessenger::GetPublicRoomSearch>(m_recorder, m_answers);
}

bool SimMessenger::CanRemoveBuddy(const QorString& jid)
{
    return logAndAnswer<&IVelaMessenger::CanRemoveBuddy>(m_recorder, m_answers, jid);
}

bool SimMessenger::IsCompanyContact(const QorString& jid)
{
    return logAndAnswer<&IVelaMessenger::IsCompanyContact>(m_recorder, m_answers, jid);
}

bool SimMessenger::IsPhoneContact(const QorString& jid)
{
    return logAndAnswer<&IVelaMessenger::IsPhoneContact>(m_recorder, m_answers, jid);
}

bool SimMessenger::RefreshBuddyVCard(const QorString& jid, bool rightNow)
{
    return logAndAnswer<&IVelaMessenger::RefreshBuddyVCard>(m_recorder, m_answers, jid, rightNow);
}

bool SimMessenger::SearchBuddiesByKey(const QorString& key, JIDList& /*jids*/, QorString& /*text*/, int32_t limit)
{
    return logAndAnswer<&IVelaMessenger::SearchBuddiesByKey>(m_recorder, m_answers, key, limit);
}

bool SimMessenger::SortSessionIDs(const JIDList& ids, JIDList& /*sorted*/, bool& /*flag*/)
{
    return logAndAnswer<&IVelaMessenger::SortSessionIDs>(m_recorder, m_answers, ids);
}

bool SimMessenger::OrderLastOpenedSessions(const JIDList& ids, JIDList& /*sorted*/, int32_t& /*value*/)
{
    return logAndAnswer<&IVelaMessenger::OrderLastOpenedSessions>(m_recorder, m_answers, ids);
}

bool SimMessenger::SortGroupIDs(const JIDList& ids, JIDList& /*sorted*/, bool& /*flag*/)
{
    return logAndAnswer<&IVelaMessenger::SortGroupIDs>(m_recorder, m_answers, ids);
}

bool SimMessenger::IsLargeGroup()
{
    return logAndAnswer<&IVelaMessenger::IsLargeGroup>(m_recorder, m_answers);
}

uint32_t SimMessenger::GetGroupCount()
{
    return logAndAnswer<&IVelaMessenger::GetGroupCount>(m_recorder, m_answers);
}

IVelaGroup* SimMessenger::GetGroupAt(uint32_t index)
{
    return logAndAnswer<&IVelaMessenger::GetGroupAt>(m_recorder, m_answers, index);
}

IVelaGroup* SimMessenger::GetGroupByID(const QorString& groupId)
{
    return logAndAnswer<&IVelaMessenger::GetGroupByID>(m_recorder, m_answers, groupId);
}

bool SimMessenger::CreateGroup(const JIDList& jids, const QorString& name, QorString& /*first*/, QorString& /*second*/, int32_t& /*number*/)
{
    return logAndAnswer<&IVelaMessenger::CreateGroup>(m_recorder, m_answers, jids, name);
}

bool SimMessenger::IsGroupNameTaken(const QorString& name)
{
    return logAndAnswer<&IVelaMessenger::IsGroupNameTaken>(m_recorder, m_answers, name);
}

bool SimMessenger::CreateGroupChat(const QorString& parameters, QorString& /*requestId*/, QorString& /*groupId*/, int32_t& /*reason*/)
{
    return logAndAnswer<&IVelaMessenger::CreateGroupChat>(m_recorder, m_answers, parameters);
}

bool SimMessenger::RenameGroup(const QorString& groupId, const QorString& name)
{
    return logAndAnswer<&IVelaMessenger::RenameGroup>(m_recorder, m_answers, groupId, name);
}

bool SimMessenger::DeleteGroup(const QorString& groupId)
{
    return logAndAnswer<&IVelaMessenger::DeleteGroup>(m_recorder, m_answers, groupId);
}

bool SimMessenger::AddBuddiesToGroup(const QorString& groupId, const JIDList& jids)
{
    return logAndAnswer<&IVelaMessenger::AddBuddiesToGroup>(m_recorder, m_answers, groupId, jids);
}

bool SimMessenger::RemoveBuddyFromGroupChat(const QorString& groupId, const QorString& jid)
{
    return logAndAnswer<&IVelaMessenger::RemoveBuddyFromGroupChat>(m_recorder, m_answers, groupId, jid);
}

bool SimMessenger::DisbandGroup(const QorString& groupId)
{
    return logAndAnswer<&IVelaMessenger::DisbandGroup>(m_recorder, m_answers, groupId);
}

bool SimMessenger::AssignGroupAdmins(const QorString& groupId, const JIDList& jids)
{
    return logAndAnswer<&IVelaMessenger::AssignGroupAdmins>(m_recorder, m_answers, groupId, jids);
}

bool SimMessenger::AssignGroupAdminsV2(const QorString& groupId, const JIDList& jids)
{
    return logAndAnswer<&IVelaMessenger::AssignGroupAdminsV2>(m_recorder, m_answers, groupId, jids);
}

bool SimMessenger::EditGroup(const QorString& groupId, const QorString& name, const JIDList& members, int32_t& /*value*/, int32_t options)
{
    return logAndAnswer<&IVelaMessenger::EditGroup>(m_recorder, m_answers, groupId, name, members, options);
}

bool SimMessenger::RefreshGroupInfo(const QorString& groupId)
{
    return logAndAnswer<&IVelaMessenger::RefreshGroupInfo>(m_recorder, m_answers, groupId);
}

uint32_t SimMessenger::GetSessionCount()
{
    return logAndAnswer<&IVelaMessenger::GetSessionCount>(m_recorder, m_answers);
}

IVelaChatSession* SimMessenger::GetSessionAt(uint32_t index)
{
    return logAndAnswer<&IVelaMessenger::GetSessionAt>(m_recorder, m_answers, index);
}

uint32_t SimMessenger::GetUnreadMessageCount()
{
    return logAndAnswer<&IVelaMessenger::GetUnreadMessageCount>(m_recorder, m_answers);
}

uint32_t SimMessenger::GetMarkedUnreadMessageCount()
{
    return logAndAnswer<&IVelaMessenger::GetMarkedUnreadMessageCount>(m_recorder, m_answers);
}

bool SimMessenger::DeleteSession(const QorString& sessionId, bool alsoLocalCache)
{
    return logAndAnswer<&IVelaMessenger::DeleteSession>(m_recorder, m_answers, sessionId, alsoLocalCache);
}

bool SimMessenger::SearchSessionsLastMessageCtx(const JIDList& sessionIds)
{
    return logAndAnswer<&IVelaMessenger::SearchSessionsLastMessageCtx>(m_recorder, m_answers, sessionIds);
}

bool SimMessenger::SyncSessionHistory(const QorString& sessionId, QorString& /*requestId*/, int64_t time, int32_t count)
{
    return logAndAnswer<&IVelaMessenger::SyncSessionHistory>(m_recorder, m_answers, sessionId, time, count);
}

bool SimMessenger::SearchMessageContext(QorString& /*requestId*/, const QorString& sessionOrSenderId, int64_t time, int32_t count)
{
    return logAndAnswer<&IVelaMessenger::SearchMessageContext>(m_recorder, m_answers, sessionOrSenderId, time, count);
}

bool SimMessenger::JumpToMessage(QorString& /*requestId*/, const QorString& request)
{
    return logAndAnswer<&IVelaMessenger::JumpToMessage>(m_recorder, m_answers, request);
}

bool SimMessenger::MatchGroupsByKey(const QorString& key, JIDList& /*groupIds*/)
{
    return logAndAnswer<&IVelaMessenger::MatchGroupsByKey>(m_recorder, m_answers, key);
}

bool SimMessenger::IsGroupChatExpanded(const QorString& groupId)
{
    return logAndAnswer<&IVelaMessenger::IsGroupChatExpanded>(m_recorder, m_answers, groupId);
}

bool SimMessenger::GetExpandedGroupChats(JIDList& /*groupIds*/)
{
    return logAndAnswer<&IVelaMessenger::GetExpandedGroupChats>(m_recorder, m_answers);
}

bool SimMessenger::ExpandGroupChat(const QorString& groupId, bool expanded)
{
    return logAndAnswer<&IVelaMessenger::ExpandGroupChat>(m_recorder, m_answers, groupId, expanded);
}

bool SimMessenger::IsGroupMemberListHidden(const QorString& groupId)
{
    return logAndAnswer<&IVelaMessenger::IsGroupMemberListHidden>(m_recorder, m_answers, groupId);
}

bool SimMessenger::HideGroupMemberList(const QorString& groupId, bool hidden)
{
    return logAndAnswer<&IVelaMessenger::HideGroupMemberList>(m_recorder, m_answers, groupId, hidden);
}

bool SimMessenger::IsSessionBlocked(const QorString& sessionId)
{
    return logAndAnswer<&IVelaMessenger::IsSessionBlocked>(m_recorder, m_answers, sessionId);
}

bool SimMessenger::BlockSession(const QorString& sessionId, bool blocked)
{
    return logAndAnswer<&IVelaMessenger::BlockSession>(m_recorder, m_answers, sessionId, blocked);
}

bool SimMessenger::SetMessageNotificationMode(int32_t mode)
{
    return logAndAnswer<&IVelaMessenger::SetMessageNotificationMode>(m_recorder, m_answers, mode);
}

int32_t SimMessenger::GetMessageNotificationMode()
{
    return logAndAnswer<&IVelaMessenger::GetMessageNotificationMode>(m_recorder, m_answers);
}

bool SimMessenger::IsGroupSavedToContacts(const QorString& groupId)
{
    return logAndAnswer<&IVelaMessenger::IsGroupSavedToContacts>(m_recorder, m_answers, groupId);
}

bool SimMessenger::SaveGroupToContacts(const QorString& groupId, bool saved)
{
    return logAndAnswer<&IVelaMessenger::SaveGroupToContacts>(m_recorder, m_answers, groupId, saved);
}

bool SimMessenger::GetLastOpenedSessions(JIDList& /*sessionIds*/)
{
    return logAndAnswer<&IVelaMessenger::GetLastOpenedSessions>(m_recorder, m_answers);
}

bool SimMessenger::ClearLastOpenedSessions()
{
    return logAndAnswer<&IVelaMessenger::ClearLastOpenedSessions>(m_recorder, m_answers);
}

bool SimMessenger::SetLastOpenedSession(const QorString& sessionId, bool open)
{
    return logAndAnswer<&IVelaMessenger::SetLastOpenedSession>(m_recorder, m_answers, sessionId, open);
}

bool SimMessenger::SetSignature(const QorString& signature, QorString& /*requestId*/)
{
    return logAndAnswer<&IVelaMessenger::SetSignature>(m_recorder, m_answers, signature);
}

bool SimMessenger::GetUserProfile(const QorString& jid, QorString& /*profile*/)
{
    return logAndAnswer<&IVelaMessenger::GetUserProfile>(m_recorder, m_answers, jid);
}

bool SimMessenger::TakeBackMessageExtension(const QorString& sessionId, const QorString& messageId)
{
    return logAndAnswer<&IVelaMessenger::TakeBackMessageExtension>(m_recorder, m_answers, sessionId, messageId);
}

bool SimMessenger::InsertSystemMessage(const QorString& sessionId, const QorString& text)
{
    return logAndAnswer<&IVelaMessenger::InsertSystemMessage>(m_recorder, m_answers, sessionId, text);
}

bool SimMessenger::OnMeetingLeft(int64_t meetingNumber)
{
    return logAndAnswer<&IVelaMessenger::OnMeetingLeft>(m_recorder, m_answers, meetingNumber);
}

bool SimMessenger::OnCallMissed(const QorString& number)
{
    return logAndAnswer<&IVelaMessenger::OnCallMissed>(m_recorder, m_answers, number);
}

bool SimMessenger::ClearAllMessages()
{
    return logAndAnswer<&IVelaMessenger::ClearAllMessages>(m_recorder, m_answers);
}

bool SimMessenger::DownloadMessageFile(const QorString& sessionId, const QorString& messageId, const QorString& path)
{
    return logAndAnswer<&IVelaMessenger::DownloadMessageFile>(m_recorder, m_answers, sessionId, messageId, path);
}

bool SimMessenger::PauseTransfer(const QorString& sessionId, const QorString& messageId)
{
    return logAndAnswer<&IVelaMessenger::PauseTransfer>(m_recorder, m_answers, sessionId, messageId);
}

bool SimMessenger::ResumeTransfer(const QorString& sessionId, const QorString& messageId)
{
    return logAndAnswer<&IVelaMessenger::ResumeTransfer>(m_recorder, m_answers, sessionId, messageId);
}

bool SimMessenger::CancelTransfer(const QorString& sessionId, const QorString& messageId)
{
    return logAndAnswer<&IVelaMessenger::CancelTransfer>(m_recorder, m_answers, sessionId, messageId);
}

bool SimMessenger::DownloadFileByURL(const QorString& url, const QorString& path)
{
    return logAndAnswer<&IVelaMessenger::DownloadFileByURL>(m_recorder, m_answers, url, path);
}

bool SimMessenger::DownloadFileForCodeSnippetEdit(const QorString& sessionId, const QorString& messageId)
{
    return logAndAnswer<&IVelaMessenger::DownloadFileForCodeSnippetEdit>(m_recorder, m_answers, sessionId, messageId);
}

uint32_t SimMessenger::GetPendingRequestCount(int32_t kind)
{
    return logAndAnswer<&IVelaMessenger::GetPendingRequestCount>(m_recorder, m_answers, kind);
}

int32_t SimMessenger::GetChatOption()
{
    return logAndAnswer<&IVelaMessenger::GetChatOption>(m_recorder, m_answers);
}

SimMessenger::QorString SimMessenger::GetEmojiData()
{
    return logAndAnswer<&IVelaMessenger::GetEmojiData>(m_recorder, m_answers);
}

bool SimMessenger::GetLocalStorageRetention(int32_t& /*years*/, int32_t& /*months*/, int32_t& /*days*/)
{
    return logAndAnswer<&IVelaMessenger::GetLocalStorageRetention>(m_recorder, m_answers);
}

int32_t SimMessenger::GetIMSettingsEditableOption()
{
    return logAndAnswer<&IVelaMessenger::GetIMSettingsEditableOption>(m_recorder, m_answers);
}

int32_t SimMessenger::GetCodeSnippetOption()
{
    return logAndAnswer<&IVelaMessenger::GetCodeSnippetOption>(m_recorder, m_answers);
}

int32_t SimMessenger::GetScreenCaptureOption()
{
    return logAndAnswer<&IVelaMessenger::GetScreenCaptureOption>(m_recorder, m_answers);
}

int32_t SimMessenger::GetGiphyOption()
{
    return logAndAnswer<&IVelaMessenger::GetGiphyOption>(m_recorder, m_answers);
}

int32_t SimMessenger::GetMyE2EOption()
{
    return logAndAnswer<&IVelaMessenger::GetMyE2EOption>(m_recorder, m_answers);
}

int32_t SimMessenger::GetMyE2EState()
{
    return logAndAnswer<&IVelaMessenger::GetMyE2EState>(m_recorder, m_answers);
}

int32_t SimMessenger::GetE2EAutoSignoutMinutes()
{
    return logAndAnswer<&IVelaMessenger::GetE2EAutoSignoutMinutes>(m_recorder, m_answers);
}

bool SimMessenger::GetSessionState(const QorString& sessionId, int32_t& /*state*/)
{
    return logAndAnswer<&IVelaMessenger::GetSessionState>(m_recorder, m_answers, sessionId);
}

bool SimMessenger::CheckFTE(const QorString& jid)
{
    return logAndAnswer<&IVelaMessenger::CheckFTE>(m_recorder, m_answers, jid);
}

bool SimMessenger::TryDecodeMessage(const QorString& sessionId, const QorString& messageId)
{
    return logAndAnswer<&IVelaMessenger::TryDecodeMessage>(m_recorder, m_answers, sessionId, messageId);
}

bool SimMessenger::SendMessage(const QorString& message, QorString& /*first*/, QorString& /*second*/, QorString& /*third*/, QorString& /*fourth*/)
{
    return logAndAnswer<&IVelaMessenger::SendMessage>(m_recorder, m_answers, message);
}

bool SimMessenger::SearchMessages(const QorString& request, QorString& /*requestId*/)
{
    return logAndAnswer<&IVelaMessenger::SearchMessages>(m_recorder, m_answers, request);
}

bool SimMessenger::SearchGiphy(const QorString& request, QorString& /*requestId*/)
{
    return logAndAnswer<&IVelaMessenger::SearchGiphy>(m_recorder, m_answers, request);
}

bool SimMessenger::GetTrendingGiphy(const QorString& request, QorString& /*requestId*/)
{
    return logAndAnswer<&IVelaMessenger::GetTrendingGiphy>(m_recorder, m_answers, request);
}

bool SimMessenger::CancelGiphyDownload(const QorString& giphyId)
{
    return logAndAnswer<&IVelaMessenger::CancelGiphyDownload>(m_recorder, m_answers, giphyId);
}

bool SimMessenger::DownloadGiphy(const QorString& giphy, QorString& /*requestId*/)
{
    return logAndAnswer<&IVelaMessenger::DownloadGiphy>(m_recorder, m_answers, giphy);
}

bool SimMessenger::GetGiphyInfo(const QorString& giphyId, QorString& /*info*/)
{
    return logAndAnswer<&IVelaMessenger::GetGiphyInfo>(m_recorder, m_answers, giphyId);
}

bool SimMessenger::SendGiphyMessage(const QorString& giphy, QorString& /*first*/, QorString& /*second*/, QorString& /*third*/, QorString& /*fourth*/)
{
    return logAndAnswer<&IVelaMessenger::SendGiphyMessage>(m_recorder, m_answers, giphy);
}

bool SimMessenger::IsGiphyFileExist(const QorString& giphyId, int32_t& /*value*/)
{
    return logAndAnswer<&IVelaMessenger::IsGiphyFileExist>(m_recorder, m_answers, giphyId);
}

bool SimMessenger::GetCachedTrendingGiphyIDs(JIDList& /*giphyIds*/)
{
    return logAndAnswer<&IVelaMessenger::GetCachedTrendingGiphyIDs>(m_recorder, m_answers);
}

bool SimMessenger::GetRobotCommands(JIDList& /*commands*/, const QorString& sessionId)
{
    return logAndAnswer<&IVelaMessenger::GetRobotCommands>(m_recorder, m_answers, sessionId);
}

bool SimMessenger::EditCodeSnippetMessage(const QorString& snippet, QorString& /*requestId*/)
{
    return logAndAnswer<&IVelaMessenger::EditCodeSnippetMessage>(m_recorder, m_answers, snippet);
}

} // namespace sim
