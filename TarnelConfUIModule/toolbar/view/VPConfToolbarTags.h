#pragma once

#include <cstdint>

// The tags of the meeting toolbar's buttons: each button is found by its tag.
namespace toolbar_tag {
constexpr long kAudioSettings = 500;
constexpr long kAudio = 501;
constexpr long kAudioArrow = 503;
constexpr long kVideo = 506;
constexpr long kVideoArrow = 507;
constexpr long kInvite = 509;
constexpr long kShare = 510;
constexpr long kShareArrow = 511;
constexpr long kChat = 516;
constexpr long kQA = 518;
constexpr long kPolling = 519;
constexpr long kLeave = 520;
constexpr long kRecord = 521;
constexpr long kParticipants = 525;
constexpr long kMore = 526;
constexpr long kBreakoutRooms = 527;
constexpr long kRaiseHand = 528;
constexpr long kClosedCaption = 529;
constexpr long kSupport = 530;

// The bit of a tag in the toolbar's set of wanted buttons.
constexpr uint64_t bitOf(long tag) { return uint64_t { 1 } << (tag - 499); }
} // namespace toolbar_tag
