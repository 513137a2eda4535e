#pragma once

#include <cstdint>
#include <memory>
#include <string>

class IQorShareAPI;
class VPConfHelper;
class VPConfSharingMainViewController;
class VMFitStatusWindow;

// What the sharing hub reads of the meeting, asked at the moment of the call;
// each answers 0, NO or null when what it asks does not exist.
namespace sharehub {

VPConfHelper* confHelper();
IQorShareAPI* shareApi();
// The breakout moderator, else the host or a co-host.
bool isHost();
bool isSending();
bool isSendingSound();
bool isReceiving();
bool isReceivingSound();
uint32_t myUserId();
// The users shown by the meeting window and the second-monitor window; 0 for none.
std::shared_ptr<VPConfSharingMainViewController> mainShareController();
std::shared_ptr<VPConfSharingMainViewController> auxShareController();
uint32_t mainShownUser();
uint32_t auxShownUser();
// A line of the monitor log, tag "UI".
void monitorLog(const std::string& line);
// Speaks the localized text.
void speak(const std::string& key);
// Speaks "<name> <text>" when the user's name is known.
void speakWithName(uint32_t userId, const std::string& key);
void setRecordContent();

} // namespace sharehub
