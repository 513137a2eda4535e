/*
 * Hands events to the application's selected input method, or to a default one that turns key
 * presses into editing commands or inserted text. The selection is one value shared by all
 * contexts, and each call looks it up afresh, so a change applies from the next event on.
 */
#include "ui/TextInputContext.h"

#include "KeyCommands.h"
#include "base/Singleton.h"
#include "base/Strings.h"
#include "ui/Event.h"
#include "ui/TextInputClient.h"

namespace ui {

namespace {

// The input method selected for the application; empty for the keyboard layout's.
struct SelectedInputMethod {
    std::shared_ptr<InputMethod> method;
};

base::Singleton<SelectedInputMethod>& selectedInputMethod()
{
    static base::Singleton<SelectedInputMethod> instance([] { return std::make_shared<SelectedInputMethod>(); });
    return instance;
}

bool typesCharacter(const std::string& characters)
{
    if (characters.empty())
        return false;
    const char32_t first = base::decodeUtf8(characters, 0).codePoint;
    // Codes below 32 and 127 are control characters, not text. The first character decides for the
    // whole string.
    return first >= 32 && first != 127;
}

} // namespace

bool KeyboardLayoutInputMethod::handleEvent(const Event& event, TextInputClient& client)
{
    if (event.type() != EventType::KeyDown)
        return false;
    // Commands come first, so a key bound to one does not insert its characters as well.
    const std::string_view command = textCommandForKey(event);
    if (!command.empty()) {
        client.doCommandBySelector(command);
        return true;
    }
    if (!typesCharacter(event.characters()))
        return false;
    client.insertText(event.characters(), { base::kNotFound, 0 });
    return true;
}

std::shared_ptr<InputMethod> TextInputContext::currentInputMethod()
{
    auto* selected = selectedInputMethod().get();
    if (selected && selected->method)
        return selected->method;
    static const auto keyboardLayout = std::make_shared<KeyboardLayoutInputMethod>();
    return keyboardLayout;
}

void TextInputContext::selectInputMethod(std::shared_ptr<InputMethod> method)
{
    if (auto* selected = selectedInputMethod().get())
        selected->method = std::move(method);
}

bool TextInputContext::handleEvent(const Event& event)
{
    // The local shared pointer keeps the method alive even if handling the event selects another
    // one.
    auto method = currentInputMethod();
    return method->handleEvent(event, m_client);
}

void TextInputContext::discardMarkedText()
{
    auto method = currentInputMethod();
    method->discardMarkedText(m_client);
}

} // namespace ui
