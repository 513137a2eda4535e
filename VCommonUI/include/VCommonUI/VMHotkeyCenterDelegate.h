#pragma once

#include "VCommonUI/Forward.h"
#include "ui/Event.h"

// Lets the owner of a hot-key centre decide, event by event, what its keys do.
class VMHotkeyCenterDelegate {
public:
    virtual ~VMHotkeyCenterDelegate() = default;

    // YES ignores the hot key for this event, which then goes on to the
    // application as if there were no hot key. `suggest` is the centre's own
    // answer: YES for a key release whose press the centre did not take.
    virtual bool hotkeyCenterShouldSkipHotkey(VMHotkeyCenter& center, const VMHotkey& hotkey, const ui::Event& event,
                                              bool suggest)
    {
        (void)center, (void)hotkey, (void)event;
        return suggest;
    }

    // A key with a long-press delay went up before the delay had passed, so
    // its down block never ran. YES still runs its up block (the owner is told
    // of the release); NO (the default) drops the press altogether.
    virtual bool hotkeyCenterLongPressFail(VMHotkeyCenter& center, const VMHotkey& hotkey, const ui::Event& downEvent,
                                           const ui::Event& upEvent)
    {
        (void)center, (void)hotkey, (void)downEvent, (void)upEvent;
        return false;
    }
};
