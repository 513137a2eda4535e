#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class VMMessengerAdapter;
class VPMeetingHelperAdapter;
class VPPTAppHelperAdapter;
class VPPTUtilHelper;

// What the invite window asks of the pre-meeting services, asked again at
// each use. Every accessor answers nil (or nothing) while its service is not
// there.
namespace hangout {

std::string localized(std::string_view key);
VPPTUtilHelper* utilHelper();
VPMeetingHelperAdapter* meetingHelper();
VPPTAppHelperAdapter* ptAppHelper();
VMMessengerAdapter* messengerAdapter();
std::optional<std::string> currentMeetingID();
// 0 without a meeting.
uint64_t activeMeetingNumber();
// The business layer's usage log of the invite actions.
void logUsage(int command, uint32_t buddyCount, uint32_t emailCount);

} // namespace hangout
