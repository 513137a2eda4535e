#pragma once

#include <cstdint>

class VMNewMessageReceivedView;

// The new-message reminder's modes as the pane switches them.
namespace reminder_pill {

// Resizes the pill to the width its text needs, keeping its right edge.
void fitWidth(VMNewMessageReceivedView& pill);
// Hides it and leaves mention mode.
void hide(VMNewMessageReceivedView& pill);
// Shows the count: mention mode ends, the arrow points down.
void showCount(VMNewMessageReceivedView& pill, uint64_t count);

} // namespace reminder_pill
