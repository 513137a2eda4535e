#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/VMInvisibleInSharing.h"
#include "ui/Color.h"
#include "ui/Image.h"
#include "ui/Panel.h"
#include "ui/View.h"

class VMButton;

// What the annotation panels (shape, spotlight, format) share: a borderless,
// non-activating panel at the pop-up level that may stand beside a
// full-screen window, clear and not opaque, kept when closed, that can become
// key and goes off screen on Escape.
class VMAnnoPanel : public ui::Panel, public VMInvisibleInSharing {
public:
    bool canBecomeKeyWindow() const override { return true; }
    void cancelOperation() override { orderOut(); }

    // The tool button with that tag (tool type); null when the panel has none.
    std::shared_ptr<VMButton> buttonWithTag(long tag) const;

protected:
    VMAnnoPanel(const ui::Rect& contentRect, std::string_view titleKey);
    // The second step of making a panel: its title, and a content view that
    // draws the panels' common background.
    void initPanel();

    // A momentary, untitled tool button with its image and pressed image,
    // 8 points of margin on every side, its tag and its accessibility title,
    // added to the content view.
    std::shared_ptr<VMButton> addToolButton(const ui::Rect& frame, long tag, const ui::ImageRef& image, const ui::ImageRef& pressImage,
                                            const std::string& title);
    // Each button of the content view of the kind given: its clean-up, then
    // its target and action cleared.
    template <class Button>
    void cleanUpButtons();

private:
    std::string m_titleKey;
};

// The panels' background: the bounds as a rounded rectangle (radius 4) of
// device grey 0.13, and inside it, one point in, a gradient from device grey
// 0.27 at the top to 0.13 at the bottom.
class VMAnnoPanelBgView : public ui::View {
public:
    static std::shared_ptr<VMAnnoPanelBgView> create(const ui::Rect& frame);
    void drawRect(const ui::Rect& dirtyRect) override;
    // The annotation windows' background: the rect as a rounded rectangle
    // (radius 4) filled with `edge`, and one point inside it a gradient from
    // `top` at the top to `bottom` at the bottom.
    static void drawRoundedGradient(const ui::Rect& rect, const ui::ColorRef& edge, const ui::ColorRef& top,
                                    const ui::ColorRef& bottom);

protected:
    using ui::View::View;
};
using VMAnnoShapePanelBgView = VMAnnoPanelBgView;
using VMAnnoSpotlightPanelBgView = VMAnnoPanelBgView;
using VMColorPanelContentView = VMAnnoPanelBgView;

template <class Button>
void VMAnnoPanel::cleanUpButtons()
{
    for (const auto& view : contentView()->subviews()) {
        if (auto button = std::dynamic_pointer_cast<Button>(view)) {
            button->cleanUp();
            button->setTarget(nullptr);
            button->setAction(nullptr);
        }
    }
}
