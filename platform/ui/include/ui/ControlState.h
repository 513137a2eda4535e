#pragma once

namespace ui {

// The state of a two- or three-state button, cell or menu item, with the
// platform's values (a menu item shows On as a check mark, Mixed as a dash).
enum class ControlState : int { Mixed = -1, Off = 0, On = 1 };

} // namespace ui
