// The received share's keys and typed text while the user controls the
// sharer's computer: keys that type go through the input method, and each
// character it commits goes to the sharer as a key-down of its own.
#include "sharing/viewing/VPConfSharingContent.h"

#include "base/Strings.h"
#include "sharing/viewing/VMInputMethodWindow.h"
#include "ui/Event.h"

namespace {

constexpr char32_t kReturn = 13;
constexpr char32_t kEscape = 27;
constexpr char32_t kDelete = 127;
constexpr char32_t kFirstPrintable = 32;
constexpr ui::Point kCompositionWindowCorner { 5, 32 };

bool isArrowKey(uint16_t keyCode) { return keyCode >= ui::KeyCode::LeftArrow && keyCode <= ui::KeyCode::UpArrow; }

// The one UTF-16 unit of the event's characters; false for none or several.
bool singleUnitOf(const std::string& characters, char32_t* unit)
{
    if (base::utf16Length(characters) != 1)
        return false;
    *unit = base::decodeUtf8(characters, 0).codePoint;
    return true;
}

} // namespace

void VPConfSharingContent::keyUp(const ui::Event& event)
{
    if (isControlling()) {
        sendRemoteControlEvent(event);
        return;
    }
    ui::View::keyUp(event);
    sendRemoteControlEvent(event);
}

void VPConfSharingContent::keyDown(const ui::Event& event)
{
    if (!isControlling())
        ui::View::keyDown(event);
    char32_t character = 0;
    if (!singleUnitOf(event.characters(), &character) || sendsKeyAtOnce(character, event.keyCode())) {
        sendRemoteControlEvent(event);
        return;
    }
    passToInputMethod(event, character);
}

// Printable keys go to the input method; so do, while it composes, return,
// escape, delete and the arrows, which it may use to edit the composition.
// Every other control key goes to the sharer at once.
bool VPConfSharingContent::sendsKeyAtOnce(char32_t character, uint16_t keyCode) const
{
    const bool printable = character >= kFirstPrintable && character != kDelete && !isArrowKey(keyCode);
    if (printable)
        return false;
    if (!m_marked)
        return true;
    const bool editsComposition = character == kReturn || character == kEscape || character == kDelete || isArrowKey(keyCode);
    return !editsComposition;
}

void VPConfSharingContent::passToInputMethod(const ui::Event& event, char32_t character)
{
    m_keyTimestamp = event.timestamp();
    m_keyWindowNumber = event.windowNumber();
    m_keyCode = event.keyCode();
    m_keyIsRepeat = event.isARepeat();
    const bool handled = m_inputContext.handleEvent(event);
    if (character == kEscape)
        unmarkText();
    if (!handled)
        sendRemoteControlEvent(event);
}

// ---- Text input client -----------------------------------------------------------------------------------------------------

// Committed text reaches the sharer only while the user controls the shown
// share, like any other input: typing over a share one does not control
// must not reach the sharer's computer.
void VPConfSharingContent::insertText(const std::string& text, base::Range /*replacementRange*/)
{
    unmarkText();
    if (text.empty())
        return;
    for (size_t offset = 0; offset < text.size();) {
        const base::Utf8Char next = base::decodeUtf8(text, offset);
        if (next.size == 0)
            break;
        sendCommittedCharacter(text.substr(offset, next.size));
        offset += next.size;
    }
}

// A key-down of the key that committed the text, carrying one character and
// no modifiers, at no particular place.
void VPConfSharingContent::sendCommittedCharacter(const std::string& character)
{
    auto key = ui::Event::keyEvent(ui::EventType::KeyDown, m_keyCode, character, 0, m_keyWindowNumber, m_keyIsRepeat);
    key = key->withCharactersIgnoringModifiers("")->withTimestamp(m_keyTimestamp);
    sendRemoteControlEvent(*key);
}

void VPConfSharingContent::setMarkedText(const std::string& text, base::Range /*selectedRange*/, base::Range /*replacementRange*/)
{
    m_marked = true;
    if (m_inputMethodWindow)
        m_inputMethodWindow->setMarkedText(text);
}

void VPConfSharingContent::unmarkText()
{
    m_marked = false;
    if (m_inputMethodWindow)
        m_inputMethodWindow->setMarkedText("");
}

base::Range VPConfSharingContent::markedRange() const { return { base::kNotFound, 0 }; }
base::Range VPConfSharingContent::selectedRange() const { return { base::kNotFound, 0 }; }

std::shared_ptr<ui::AttributedString> VPConfSharingContent::attributedSubstringForProposedRange(base::Range, base::Range*)
{
    return nullptr;
}

ui::Rect VPConfSharingContent::firstRectForCharacterRange(base::Range, base::Range*)
{
    if (m_inputMethodWindow)
        m_inputMethodWindow->setPosition(kCompositionWindowCorner);
    return {};
}

void VPConfSharingContent::doCommandBySelector(std::string_view command)
{
    if (command == "cancelOperation:")
        cancelOperation();
}
