#pragma once

#include <memory>

#include "ui/View.h"

// The pale yellow strip that tells the user the invitation text was copied.
class VMPTAddBuddyNotifyView : public ui::View {
public:
    static std::shared_ptr<VMPTAddBuddyNotifyView> create(const ui::Rect& frame);
    void drawRect(const ui::Rect& dirtyRect) override;

protected:
    using ui::View::View;
};

// The window's white background.
class VMPTAddBuddyBackView : public ui::View {
public:
    static std::shared_ptr<VMPTAddBuddyBackView> create(const ui::Rect& frame);
    void drawRect(const ui::Rect& dirtyRect) override;

protected:
    using ui::View::View;
};
