#pragma once

#include <memory>

#include "ui/Window.h"

// The file transfer window: borderless, see-through around its views, and
// able to become key so that a row's name can be edited.
class VMFileTransmissionWindow : public ui::Window {
public:
    static std::shared_ptr<VMFileTransmissionWindow> create(const ui::Rect& contentRect);

    bool canBecomeKeyWindow() const override { return true; }
    // Kept out of what a remote controller of this computer is sent.
    void invisibleInSharing() { }

protected:
    explicit VMFileTransmissionWindow(const ui::Rect& contentRect);
};
