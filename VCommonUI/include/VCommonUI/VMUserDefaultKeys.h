#pragma once

// Keys of the user defaults that the shared framework and the modules share.

// BOOL: the chat window and the main window hide while a screenshot is
// taken. Missing means NO.
inline constexpr const char* kCaptureWithoutChatWindow = "kCaptureWithoutChatWindow";
