/*
 * Turns business-layer records into text for the call log through one overload set, where the
 * argument's static type picks the function. The overloads sit in the global namespace, outside
 * sim, so argument-dependent lookup finds them for records declared globally. Qor::Time belongs to
 * another namespace, so a call with it relies on ordinary lookup seeing the declaration here.
 * Records are only read, and the returned string owns its characters, so the text can outlive the
 * record.
 */
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "business/AccountRecords.h"
#include "business/BossInfo.h"
#include "business/CallHistoryMgr.h"
#include "business/CertificateRecords.h"
#include "business/ChatRecords.h"
#include "business/DirectShareRecords.h"
#include "business/DialinCountry.h"
#include "business/PhoneCountryRecord.h"
#include "business/QorBORecords.h"
#include "business/InvitationItem.h"
#include "business/IPrivateStickerMgr.h"
#include "business/MessageStyleRecords.h"
#include "business/MessengerRecords.h"
#include "business/RoomDevice.h"
#include "business/TrackingField.h"

// The readable form of the records the modules pass to the business layer,
// for the call log (see CallFormat.h).
std::string formatRecord(const BossInfo& host);
// A room: its name and member GUIDs.
std::string formatRecord(const tagQorBOInfo& room);
std::string formatRecord(const TrackingField_s& field);
std::string formatRecord(const DialinCountry_s& countries);
std::string formatRecord(const PhoneCountryRecord& country);
std::string formatRecord(const roomdevice_s& device);
std::string formatRecord(const InvitationItem& invitation);
std::string formatRecord(const ChatPreviewData_s& preview);
std::string formatRecord(const ChatEditRequest_s& request);
std::string formatRecord(const ChatUploadProgress_s& progress);
// Tokens and passwords are written as "***".
std::string formatRecord(const GoogleToken_s& token);
// Secret members have to be masked inside the overload: Recorder::logSecret works by argument
// position, so naming position 0 would replace the whole record with "***" instead of one member.
std::string formatRecord(const LarkspanLogin_s& login);
std::string formatRecord(const SwitchMeeting_s& meeting);
std::string formatRecord(const JoinMeetingRequest_s& request);
std::string formatRecord(const WebSipStatus_s& status);
std::string formatRecord(const vCallHistory_s& call);
std::string formatRecord(const VelaCertEvent_s& event);
std::string formatRecord(const DirectShareRequest_s& request);
std::string formatRecord(const FeedbackFields& fields);
// The messenger's records.
std::string formatRecord(const Qor::Time& time);
std::string formatRecord(const ChatSendMessage_s& message);
std::string formatRecord(const MessageStyleItem_s& item);
std::string formatRecord(const GroupChatCreate_s& parameters);
std::string formatRecord(const GiphyRequest_s& request);
// Shares its parameter name with the overload above; only the record type tells the two apart.
std::string formatRecord(const GiphyDownload_s& request);
std::string formatRecord(const CodeSnippetEdit_s& edit);
std::string formatRecord(const MessageSearchFilter_s& filter);
std::string formatRecord(const MessageSearchRequest_s& request);
std::string formatRecord(const FileSearchRequest_s& request);
std::string formatRecord(const JumpToMessageRequest_s& request);
std::string formatRecord(const LinkPreview_s& preview);
std::string formatRecord(const LinkCrawlRequest_s& request);
// Shapes just the readable line: Recorder also stores each argument as a typed value, so a member
// left out of the text can still be checked by a test.
std::string formatRecord(const vStickerInfo& sticker);
// A JSON text with the values of the named members written as "***".
std::string maskJsonMembers(std::string_view json, std::initializer_list<std::string_view> members);
