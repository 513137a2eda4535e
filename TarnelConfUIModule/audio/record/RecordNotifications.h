#pragma once

// What the event hub posts when the business layer reports a recording
// event, and what the recording and live-stream managers post themselves.
namespace record_notifications {

constexpr const char* kNotiRecordStatusChange = "Noti_Record_Status_Change";
constexpr const char* kNotiRecordAutoStart = "Noti_Record_Auto_Start";
constexpr const char* kNotiRecordCMRTimeout = "Noti_Record_CMR_Timeout";
// A web page was opened in the user's browser.
constexpr const char* kNotiOpenBrowser = "Noti_Open_Browser";

} // namespace record_notifications
