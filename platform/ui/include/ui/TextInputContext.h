#pragma once

#include <memory>

#include "ui/Forward.h"

namespace ui {

class TextInputClient;

// The input method the user types with. It takes key events meant for a
// text-input client and composes text in the client (marked text), commits
// text to it or turns the key into an editing command; a key it does not use
// stays with the caller.
class InputMethod {
public:
    virtual ~InputMethod() = default;

    // True when the input method used the key.
    virtual bool handleEvent(const Event& event, TextInputClient& client) = 0;
    // The client gave its composition up; a composing method starts afresh.
    virtual void discardMarkedText(TextInputClient& /*client*/) { }
};

// An input method without composition, the keyboard layout's own: a key that
// types a character commits it, a key with an editing command (return, tab,
// escape, delete, the arrows ...) sends the command, any other key is not used.
class KeyboardLayoutInputMethod final : public InputMethod {
public:
    bool handleEvent(const Event& event, TextInputClient& client) override;
};

// Joins one text-input client to the input method in use, which is one for
// the whole application: the keyboard layout's unless another was selected.
// The client owns its context, so the context refers to it without keeping it.
class TextInputContext {
public:
    explicit TextInputContext(TextInputClient& client)
        : m_client(client)
    {
    }

    // Hands a key event to the input method in use; true when it used it.
    bool handleEvent(const Event& event);
    void discardMarkedText();
    TextInputClient& client() const { return m_client; }

    static std::shared_ptr<InputMethod> currentInputMethod();
    // Null selects the keyboard layout's input method again.
    static void selectInputMethod(std::shared_ptr<InputMethod> method);

private:
    TextInputClient& m_client;
};

} // namespace ui
