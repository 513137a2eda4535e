#pragma once

#include "ui/Event.h"
#include "ui/ScrollView.h"

// Where the chat lists' scroll views stand, on their flipped documents: a
// list that shows its first point is at the top, one that shows its last
// point at the bottom; a document shorter than the view is at both.
namespace chat_scroll {

bool isAtTop(const ui::ScrollView& scrollView);
bool isAtBottom(const ui::ScrollView& scrollView);
// A wheel towards the top of the document (positive vertical delta), or towards its bottom.
bool isWheelUp(const ui::Event& event);
bool isWheelDown(const ui::Event& event);

} // namespace chat_scroll
