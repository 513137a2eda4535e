#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Panel.h"

// A reusable alert panel whose buttons run blocks: an optional icon, a
// message, an information text, buttons laid out from the right edge (layout
// direction 1, the default) or from the left edge (0), and a block for the
// Escape key. Each block gets a flag it sets to let the panel close; a block
// that leaves it unset keeps the panel open. The panel is kept when it closes,
// so its owner can show it again.
class VMAlertPanel : public ui::Panel {
public:
    using ActionBlock = std::function<void(bool& shouldClose)>;
    static constexpr int kLayoutFromLeft = 0;
    static constexpr int kLayoutFromRight = 1;

    static std::shared_ptr<VMAlertPanel> create();

    ui::ImageRef imageIcon() const { return m_icon; }
    void setImageIcon(ui::ImageRef icon);
    const std::string& messageText() const { return m_messageText; }
    void setMessageText(std::string text);
    const std::string& infomationText() const { return m_infomationText; }
    void setInfomationText(std::string text);

    ui::ButtonRef addButtonWithTitle(std::string title, ActionBlock actionBlock, bool isDefault, int layoutDirection);
    ui::ButtonRef addButtonWithTitle(std::string title, ActionBlock actionBlock);
    const std::vector<ui::ButtonRef>& buttons() const { return m_buttons; }
    void setEscBlock(ActionBlock escBlock) { m_escBlock = std::move(escBlock); }

    // Lays the content out when something changed since the last layout.
    void layoutIfNeeded();
    // Moves the panel so that its frame's centre is the point.
    void setFrameCenter(ui::Point center);
    // Closes the panel and drops the blocks.
    void cleanUp();

    // Escape runs the Esc block.
    void cancelOperation() override;

private:
    VMAlertPanel();
    void buttonClicked(ui::Control& button);
    void runBlock(const ActionBlock& block);
    void layout();
    struct Label {
        std::shared_ptr<ui::TextField> field;
        double height;
    };
    std::vector<Label> makeLabels(double width) const;
    void placeButtons(ui::View& content) const;

    ui::ImageRef m_icon;
    std::string m_messageText;
    std::string m_infomationText;
    std::vector<ui::ButtonRef> m_buttons;
    std::vector<int> m_layoutDirections;
    std::vector<ActionBlock> m_blocks;
    ActionBlock m_escBlock;
    bool m_needsLayout { true };
};

using VMAlertPanelRef = std::shared_ptr<VMAlertPanel>;
