#pragma once

#include <memory>
#include <string>

#include "ui/Forward.h"

// Whether the user is typing in the window: its first responder is an
// editable text field or text view. NO for a null window.
bool inTyping(const ui::Window* window);

// Readies a window that asks the user something before going on (the
// sign-in and meeting consent windows): opaque white, released when closed,
// in no space behaviour of its own, staying while the application is
// inactive, titled, its own delegate, and ordered out until it is shown.
void prepareQuestionWindow(const std::shared_ptr<ui::Window>& window, const std::string& title);

// The identifier of the views a scroll view leaves in its window while it
// mirrors its content during a scroll.
inline constexpr const char* kNSScrollViewMirrorViewIdentifier = "NSScrollViewMirrorView";
// Removes those views from the window's view tree, as a scroll view that goes
// away must; nothing for a null window.
void removeNSScrollViewMirrorViewFromNSWindow(const std::shared_ptr<ui::Window>& window);
// The same for a window that is going away (no shared owner left to pass).
void removeNSScrollViewMirrorViewFromNSWindow(ui::Window& window);
