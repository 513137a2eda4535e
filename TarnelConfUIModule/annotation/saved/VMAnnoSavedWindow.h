#pragma once

#include <memory>

#include "participants/VMInvisibleWindow.h"
#include "ui/View.h"

// The saved notice's window: a borderless panel that takes the keyboard only
// when a view in it needs it, and lets the mouse through while a remote
// participant controls the screen.
class VMAnnoSavedWindow : public VMInvisibleWindow {
public:
    static std::shared_ptr<VMAnnoSavedWindow> create(const ui::Rect& contentRect);

protected:
    explicit VMAnnoSavedWindow(const ui::Rect& contentRect);
};

// The notice's light-green background.
class VMAnnoSavedView : public ui::View {
public:
    static std::shared_ptr<VMAnnoSavedView> create(const ui::Rect& frame);
    void drawRect(const ui::Rect& dirtyRect) override;

protected:
    using ui::View::View;
};
