/*
 * Maps key events to text-editing command names, with one table for plain keys and one for keys
 * held with Command. Both return views of string literals, so the result outlives the event.
 */
#include "KeyCommands.h"

#include "ui/Event.h"

namespace ui {

namespace {

// Keys of the extended keyboard that have no name in the event header.
constexpr uint16_t kHomeKey = 115;
constexpr uint16_t kEndKey = 119;
constexpr uint16_t kF5Key = 96;

} // namespace

std::string_view textCommandForKey(const Event& event)
{
    // Key codes are tested before characters, so a key listed here gives its command whatever text
    // the event carries.
    switch (event.keyCode()) {
    case KeyCode::LeftArrow: return "moveLeft:";
    case KeyCode::RightArrow: return "moveRight:";
    case KeyCode::UpArrow: return "moveUp:";
    case KeyCode::DownArrow: return "moveDown:";
    case KeyCode::ForwardDelete: return "deleteForward:";
    case kHomeKey: return "scrollToBeginningOfDocument:";
    case kEndKey: return "scrollToEndOfDocument:";
    case kF5Key: return "complete:";
    default: break;
    }
    const std::string& typed = event.characters();
    if (typed == "\r" || typed == "\x03" || typed == "\n")
        return "insertNewline:";
    // Shift-Tab can arrive as a tab with the Shift flag or as the back-tab character 0x19 tested
    // next; both give the same command.
    if (typed == "\t")
        return (event.modifierFlags() & Modifier::Shift) ? "insertBacktab:" : "insertTab:";
    if (typed == "\x19")
        return "insertBacktab:";
    // Option-Escape asks for completion, like F5 above.
    if (typed == "\x1b")
        return (event.modifierFlags() & Modifier::Option) ? "complete:" : "cancelOperation:";
    if (typed == "\x7f" || typed == "\b")
        return "deleteBackward:";
    return {};
}

std::string_view textCommandForCommandKey(const Event& event)
{
    // Control rules the event out even when Command is held too.
    if ((event.modifierFlags() & Modifier::Control) || !(event.modifierFlags() & Modifier::Command))
        return {};
    switch (event.keyCode()) {
    case KeyCode::UpArrow: return "moveToBeginningOfDocument:";
    case KeyCode::DownArrow: return "moveToEndOfDocument:";
    case KeyCode::LeftArrow: return "moveToLeftEndOfLine:";
    case KeyCode::RightArrow: return "moveToRightEndOfLine:";
    default: return {};
    }
}

} // namespace ui
