#pragma once

#include <memory>
#include <string>

#include "VCommonUI/VMButton.h"
#include "ui/TextField.h"
#include "ui/View.h"

// The view that holds every view of the participants panel. Moved into a
// window, it has the window recalculate its key-view loop.
class VMHCContainView : public ui::View {
public:
    static std::shared_ptr<VMHCContainView> create(const ui::Rect& frame);
    void viewDidMoveToWindow() override;

protected:
    using ui::View::View;
};

// The host button bar of the panel: a 1-point line along its top edge.
class VMHCTopView : public ui::View {
public:
    static std::shared_ptr<VMHCTopView> create(const ui::Rect& frame);
    void drawRect(const ui::Rect& dirtyRect) override;

protected:
    using ui::View::View;
};

// A rounded grey status tip over the list, with one line of white text.
class VMHCTipView : public ui::View {
public:
    static std::shared_ptr<VMHCTipView> create(const ui::Rect& frame);

    // Null shows an empty text.
    void setTipString(const std::string* tip);
    std::shared_ptr<ui::TextField> tipTextField() const { return m_tipTextField; }
    void cleanUp();
    void drawRect(const ui::Rect& dirtyRect) override;

protected:
    using ui::View::View;

private:
    void init();

    std::shared_ptr<ui::TextField> m_tipTextField;
};

// A button whose tool tip is its title when the title does not fit.
class VMAutoTipButton : public VMButton {
public:
    static std::shared_ptr<VMAutoTipButton> create(const ui::Rect& frame = {});
    void setAutoToolTip(std::string tip) { m_toolTip = std::move(tip); }
    // The tip set when not empty; else the title when wider than the button; else empty.
    std::string toolTip() const;

protected:
    using VMButton::VMButton;

private:
    std::string m_toolTip;
};
