#pragma once

// What the meeting's own windows show, read by tests outside the folders that
// own those windows.

#include <cstdint>
#include <optional>

#include "ui/Geometry.h"

namespace confui::test {

// The tab the meeting's join-audio window shows; 0 while it is not shown.
int32_t joinAudioWindowTab();
// The frame of the caption options window; none while it is not shown.
std::optional<ui::Rect> captionOptionsFrame();

} // namespace confui::test
