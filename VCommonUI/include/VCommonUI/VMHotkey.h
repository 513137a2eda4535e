#pragma once

#include <functional>
#include <memory>
#include <string>

#include "VCommonUI/Forward.h"
#include "VCommonUI/VMHotkeyCombo.h"
#include "base/Forward.h"
#include "base/Object.h"
#include "ui/Event.h"

// One hot key: an identifier, its key combination, an optional object of its
// owner, and the blocks run when the key goes down and up. With a long-press
// delay the down block runs only once the key has been held that long.
class VMHotkey : public base::Object {
public:
    using Block = std::function<void(const ui::Event& event)>;

    static std::shared_ptr<VMHotkey> create(std::string identifier, VMHotkeyCombo keyCombo,
                                            std::shared_ptr<base::Object> object = nullptr);

    const std::string& identifier() const { return m_identifier; }
    const VMHotkeyCombo& keyCombo() const { return m_keyCombo; }
    std::shared_ptr<base::Object> object() const { return m_object; }
    bool isSingleKeyCombo() const { return m_keyCombo.isSingleKeyCombo(); }

    const Block& keyDownBlock() const { return m_keyDownBlock; }
    void setKeyDownBlock(Block block) { m_keyDownBlock = std::move(block); }
    const Block& keyUpBlock() const { return m_keyUpBlock; }
    void setKeyUpBlock(Block block) { m_keyUpBlock = std::move(block); }
    // Seconds; 0 (the default) runs the down block at once.
    double longPressDelay() const { return m_longPressDelay; }
    void setLongPressDelay(double seconds) { m_longPressDelay = seconds > 0 ? seconds : 0; }

    // Whether the last event the centre took for this key was a key down.
    bool isKeyDownForLastEvent() const { return m_keyDownForLastEvent; }

private:
    friend class VMHotkeyCenter;
    VMHotkey(std::string identifier, VMHotkeyCombo keyCombo, std::shared_ptr<base::Object> object);

    std::string m_identifier;
    VMHotkeyCombo m_keyCombo;
    std::shared_ptr<base::Object> m_object;
    Block m_keyDownBlock;
    Block m_keyUpBlock;
    double m_longPressDelay { 0 };
    bool m_keyDownForLastEvent { false };
    // The key down waiting for the long-press delay to pass, and the timer of
    // that delay (owned by the centre's registrations).
    ui::EventRef m_pendingKeyDown;
    std::shared_ptr<base::Timer> m_longPressTimer;
};

using VMHotkeyRef = std::shared_ptr<VMHotkey>;
