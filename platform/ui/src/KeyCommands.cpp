#include "KeyCommands.h"

#include "ui/Event.h"

namespace ui {

std::string_view textCommandForKey(const Event& event)
{
    switch (event.keyCode()) {
    case KeyCode::LeftArrow: return "moveLeft:";
    case KeyCode::RightArrow: return "moveRight:";
    case KeyCode::UpArrow: return "moveUp:";
    case KeyCode::DownArrow: return "moveDown:";
    case KeyCode::ForwardDelete: return "deleteForward:";
    default: break;
    }
    const std::string& typed = event.characters();
    if (typed == "\r" || typed == "\x03" || typed == "\n")
        return "insertNewline:";
    if (typed == "\t")
        return (event.modifierFlags() & Modifier::Shift) ? "insertBacktab:" : "insertTab:";
    if (typed == "\x19")
        return "insertBacktab:";
    if (typed == "\x1b")
        return "cancelOperation:";
    if (typed == "\x7f" || typed == "\b")
        return "deleteBackward:";
    return {};
}

} // namespace ui
