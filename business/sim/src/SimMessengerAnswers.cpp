// The messenger's operations that answer what a test sets.
#include "sim/SimMessenger.h"

namespace sim {

// Nearly all these operations run one path: the recorder and the set answers go to logAndAnswer
// together with the call's input arguments, and its result is returned. The interface member given
// as the template argument selects what is logged and answered, so each method has to name its own
// member. Unnamed output parameters are neither filled nor logged. GetBuddyBySipPhone falls back
// to searching the held contacts. The requests with a requestId parameter first get their answer
// and then, if it is not zero or false, draw an ID from fillRequestId.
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
    // Both arguments are handed on, so a test can tell a call that subscribes from one that only
    // asks. The result is a single number; no presence of a held contact is read or changed.
    return logAndAnswer<&IVelaMessenger::GetBuddiesPresence>(m_recorder, m_answers, jids, subscribe);
}

int32_t SimMessenger::SubBuddyTempPresence(const JIDList& jids)
{
    return logAndAnswer<&IVelaMessenger::SubBuddyTempPresence>(m_recorder, m_answers, jids);
}

uint32_t SimMessenger::GetContactsPresence_V2(const JIDList& jids)
{
    // Names its own member, so its answer is set apart from that of GetBuddiesPresence; setting
    // one does not set the other.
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

// Unlike GetBuddyBySipPhone, this does not search m_buddies: a listed contact with this number is
// found only if a test sets it as the answer. The pointer is handed out raw, so the buddy behind
// it must live as long as the caller uses it.
IVelaBuddy* SimMessenger::GetBuddyByPhoneNumber(const QorString& number)
{
    return logAndAnswer<&IVelaMessenger::GetBuddyByPhoneNumber>(m_recorder, m_answers, number);
}

// The listed contact whose SIP phone number it is, unless a test set the answer.
IVelaBuddy* SimMessenger::GetBuddyBySipPhone(const QorString& number)
{
    // Logged before the early returns below, so the call is on record whether the answer was set,
    // the number is empty or no contact matches.
    m_recorder.log<&IVelaMessenger::GetBuddyBySipPhone>(number);
    // The outer pointer tells whether an answer was set, the inner one is the answer. A test can
    // therefore set a null buddy, and that null is returned at once instead of falling through to
    // the search.
    if (IVelaBuddy* const* set = m_answers.answerSet(&IVelaMessenger::GetBuddyBySipPhone))
        return *set;
    // A contact whose SIP number is an empty string would equal an empty number in the loop below,
    // so an empty number is turned away first.
    if (number.IsEmpty())
        return nullptr;
    // The first match in the order of m_buddies wins, which matters only if two contacts share a
    // number. The buddy stays owned by m_buddies; the caller gets a borrowed pointer.
    for (const auto& [jid, buddy] : m_buddies)
        if (buddy->answer(&IVelaBuddy::GetSipPhoneNumber) == number)
            return buddy.get();
    return nullptr;
}

bool SimMessenger::AddBuddyByEmail(const QorString& email)
{
    // Puts no contact into m_buddies, even when the answer is true. A test that needs the new
    // contact listed has to add it itself.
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





bool SimMessenger::IsLargeGroup()
{
    return logAndAnswer<&IVelaMessenger::IsLargeGroup>(m_recorder, m_answers);
}




// The two strings and the number stay as the caller passed them, even when the answer is true, and
// m_groups gains no group. CreateGroupChat is the variant that fills its outputs, from a result
// held in m_createResult.
bool SimMessenger::CreateGroup(const JIDList& jids, const QorString& name, QorString& /*first*/, QorString& /*second*/, int32_t& /*number*/)
{
    return logAndAnswer<&IVelaMessenger::CreateGroup>(m_recorder, m_answers, jids, name);
}




// Leaves m_groups alone: after a true answer GetGroupByID still finds the group. Taking it off the
// list is the work of removeGroup.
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
    // Logged and answered under the V2 member, so a test has to set this answer separately from
    // the one for AssignGroupAdmins.
    return logAndAnswer<&IVelaMessenger::AssignGroupAdminsV2>(m_recorder, m_answers, groupId, jids);
}


bool SimMessenger::RefreshGroupInfo(const QorString& groupId)
{
    return logAndAnswer<&IVelaMessenger::RefreshGroupInfo>(m_recorder, m_answers, groupId);
}



// The count is the set answer and is not added up from the held sessions, so changing a session
// does not move it.
uint32_t SimMessenger::GetUnreadMessageCount()
{
    return logAndAnswer<&IVelaMessenger::GetUnreadMessageCount>(m_recorder, m_answers);
}

uint32_t SimMessenger::GetMarkedUnreadMessageCount()
{
    return logAndAnswer<&IVelaMessenger::GetMarkedUnreadMessageCount>(m_recorder, m_answers);
}

// Neither m_sessions nor m_sessionOrder is touched, so GetSessionCount gives the same number after
// a true answer.
bool SimMessenger::DeleteSession(const QorString& sessionId, bool alsoLocalCache)
{
    return logAndAnswer<&IVelaMessenger::DeleteSession>(m_recorder, m_answers, sessionId, alsoLocalCache);
}

bool SimMessenger::SearchSessionsLastMessageCtx(const JIDList& sessionIds)
{
    return logAndAnswer<&IVelaMessenger::SearchSessionsLastMessageCtx>(m_recorder, m_answers, sessionIds);
}





bool SimMessenger::IsGroupChatExpanded(const QorString& groupId)
{
    return logAndAnswer<&IVelaMessenger::IsGroupChatExpanded>(m_recorder, m_answers, groupId);
}

// The list is not filled, so a true answer comes with whatever the caller had in it. Nothing about
// the list reaches the log either.
bool SimMessenger::GetExpandedGroupChats(JIDList& /*groupIds*/)
{
    return logAndAnswer<&IVelaMessenger::GetExpandedGroupChats>(m_recorder, m_answers);
}

// The new state goes only into the logged arguments. IsGroupChatExpanded has its own answer and
// does not follow this call, so a test that expands a chat and then asks has to set both.
// BlockSession and IsSessionBlocked differ: they share held state.
bool SimMessenger::ExpandGroupChat(const QorString& groupId, bool expanded)
{
    return logAndAnswer<&IVelaMessenger::ExpandGroupChat>(m_recorder, m_answers, groupId, expanded);
}

bool SimMessenger::IsGroupMemberListHidden(const QorString& groupId)
{
    return logAndAnswer<&IVelaMessenger::IsGroupMemberListHidden>(m_recorder, m_answers, groupId);
}

// As with ExpandGroupChat, the flag is not kept, and IsGroupMemberListHidden goes on giving its
// own set answer.
bool SimMessenger::HideGroupMemberList(const QorString& groupId, bool hidden)
{
    return logAndAnswer<&IVelaMessenger::HideGroupMemberList>(m_recorder, m_answers, groupId, hidden);
}





bool SimMessenger::IsGroupSavedToContacts(const QorString& groupId)
{
    return logAndAnswer<&IVelaMessenger::IsGroupSavedToContacts>(m_recorder, m_answers, groupId);
}

// IsGroupSavedToContacts does not change with this call; its answer is set on its own.
bool SimMessenger::SaveGroupToContacts(const QorString& groupId, bool saved)
{
    return logAndAnswer<&IVelaMessenger::SaveGroupToContacts>(m_recorder, m_answers, groupId, saved);
}




// Hands out no request ID, although it has a parameter for one: the string stays as passed,
// whatever the answer.
bool SimMessenger::SetSignature(const QorString& signature, QorString& /*requestId*/)
{
    return logAndAnswer<&IVelaMessenger::SetSignature>(m_recorder, m_answers, signature);
}

// Only the answer tells success here; the profile text is left unchanged, also when the answer is
// true.
bool SimMessenger::GetUserProfile(const QorString& jid, QorString& /*profile*/)
{
    return logAndAnswer<&IVelaMessenger::GetUserProfile>(m_recorder, m_answers, jid);
}



bool SimMessenger::OnMeetingLeft(int64_t meetingNumber)
{
    return logAndAnswer<&IVelaMessenger::OnMeetingLeft>(m_recorder, m_answers, meetingNumber);
}


bool SimMessenger::ClearAllMessages()
{
    return logAndAnswer<&IVelaMessenger::ClearAllMessages>(m_recorder, m_answers);
}

// Writes nothing to the path; the path is only logged and can be checked from there.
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



bool SimMessenger::CheckFTE(const QorString& jid)
{
    return logAndAnswer<&IVelaMessenger::CheckFTE>(m_recorder, m_answers, jid);
}














// ---- Requests answered later under the request ID handed out ----

int32_t SimMessenger::SyncSessionHistory(const QorString& sessionId, QorString& requestId, int64_t time, int32_t count)
{
    // The ID parameter is left out of the logged arguments, since it is output and has no value of
    // its own at this point. The answer is taken first because it decides whether an ID is handed
    // out.
    const int32_t answer = logAndAnswer<&IVelaMessenger::SyncSessionHistory>(m_recorder, m_answers, sessionId, time, count);
    // Any answer other than 0 counts as accepted, a negative one too. With 0 the caller's string
    // is untouched and no number is used up.
    if (answer)
        fillRequestId(requestId);
    return answer;
}

bool SimMessenger::SearchMessageContext(QorString& requestId, const QorString& sessionOrSenderId, int64_t time, int32_t count)
{
    const bool answer = logAndAnswer<&IVelaMessenger::SearchMessageContext>(m_recorder, m_answers, sessionOrSenderId, time, count);
    if (answer)
        fillRequestId(requestId);
    return answer;
}

bool SimMessenger::JumpToMessage(QorString& requestId, const JumpToMessageRequest_s& request)
{
    // The whole request structure is logged as one argument, with the ID left out. The ID comes
    // first in the parameter list here and last in SearchMessages, so the order of the logged
    // arguments is not always that of the signature.
    const bool answer = logAndAnswer<&IVelaMessenger::JumpToMessage>(m_recorder, m_answers, request);
    if (answer)
        fillRequestId(requestId);
    return answer;
}

bool SimMessenger::SearchMessages(const MessageSearchRequest_s& request, QorString& requestId)
{
    const bool answer = logAndAnswer<&IVelaMessenger::SearchMessages>(m_recorder, m_answers, request);
    // A refused search leaves requestId as it was, so a caller that reuses the string still sees
    // the earlier ID and has to go by the returned bool.
    if (answer)
        fillRequestId(requestId);
    return answer;
}

int32_t SimMessenger::SearchGiphy(const GiphyRequest_s& request, QorString& requestId)
{
    const int32_t answer = logAndAnswer<&IVelaMessenger::SearchGiphy>(m_recorder, m_answers, request);
    if (answer)
        fillRequestId(requestId);
    return answer;
}

int32_t SimMessenger::GetTrendingGiphy(const GiphyRequest_s& request, QorString& requestId)
{
    const int32_t answer = logAndAnswer<&IVelaMessenger::GetTrendingGiphy>(m_recorder, m_answers, request);
    if (answer)
        fillRequestId(requestId);
    return answer;
}

int32_t SimMessenger::DownloadGiphy(const GiphyDownload_s& giphy, QorString& requestId)
{
    // Acceptance only yields an ID; no GIF is added to m_giphies, so GetGiphyInfo gives the same
    // result as before the call.
    const int32_t answer = logAndAnswer<&IVelaMessenger::DownloadGiphy>(m_recorder, m_answers, giphy);
    if (answer)
        fillRequestId(requestId);
    return answer;
}

int32_t SimMessenger::EditCodeSnippetMessage(const CodeSnippetEdit_s& edit, QorString& requestId)
{
    const int32_t answer = logAndAnswer<&IVelaMessenger::EditCodeSnippetMessage>(m_recorder, m_answers, edit);
    if (answer)
        fillRequestId(requestId);
    return answer;
}

int32_t SimMessenger::DownloadFileByURL(const QorString& url, const QorString& path, int32_t first, QorString& requestId,
                                        bool isFromVela, int32_t last)
{
    // requestId stands between first and isFromVela in the signature but is skipped here, so the
    // logged order is url, path, first, isFromVela, last.
    const int32_t answer
        = logAndAnswer<&IVelaMessenger::DownloadFileByURL>(m_recorder, m_answers, url, path, first, isFromVela, last);
    if (answer)
        fillRequestId(requestId);
    return answer;
}

int32_t SimMessenger::DownloadFileForCodeSnippetEdit(const QorString& webFileId, const QorString& path,
                                                     QorString& requestId, uint64_t size)
{
    // The size is logged as the third argument, directly after the path, because the ID before it
    // in the signature is output.
    const int32_t answer
        = logAndAnswer<&IVelaMessenger::DownloadFileForCodeSnippetEdit>(m_recorder, m_answers, webFileId, path, size);
    if (answer)
        fillRequestId(requestId);
    return answer;
}

// ---- GIFs and encryption answered as set ----

int32_t SimMessenger::CancelGiphyDownload(const QorString& giphyId)
{
    // Takes the GIF's ID, not the request ID that DownloadGiphy handed out, so the log alone does
    // not tie a cancel to one request.
    return logAndAnswer<&IVelaMessenger::CancelGiphyDownload>(m_recorder, m_answers, giphyId);
}

// The existence is reported by the return value alone; the int reference keeps the caller's value.
// The held m_giphies are not consulted, so a GIF known to GetGiphyInfo does not make this say yes.
int32_t SimMessenger::IsGiphyFileExist(const QorString& giphyId, int32_t& /*value*/)
{
    return logAndAnswer<&IVelaMessenger::IsGiphyFileExist>(m_recorder, m_answers, giphyId);
}

int32_t SimMessenger::TryDecodeMessage(const QorString& sessionId, const QorString& messageId)
{
    return logAndAnswer<&IVelaMessenger::TryDecodeMessage>(m_recorder, m_answers, sessionId, messageId);
}

bool SimMessenger::OnCallMissed(int64_t number)
{
    return logAndAnswer<&IVelaMessenger::OnCallMissed>(m_recorder, m_answers, number);
}

uint32_t SimMessenger::GetE2EAutoSignoutMinutes()
{
    return logAndAnswer<&IVelaMessenger::GetE2EAutoSignoutMinutes>(m_recorder, m_answers);
}

} // namespace sim
