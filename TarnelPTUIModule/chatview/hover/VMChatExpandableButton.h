#pragma once

#include <memory>
#include <string>

#include "ui/Button.h"

class VMChatExpandableButton;
using VMChatExpandableButtonRef = std::shared_ptr<VMChatExpandableButton>;

// The triangle beside a link preview: pointing down while the preview is
// expanded, right while it is collapsed. It names the message whose preview
// it folds.
class VMChatExpandableButton : public ui::Button {
public:
    static VMChatExpandableButtonRef create(const ui::Rect& frame = {});

    bool isExpanded() const { return m_isExpanded; }
    void setIsExpanded(bool expanded);
    const std::string& messageID() const { return m_messageID; }
    void setMessageID(std::string id) { m_messageID = std::move(id); }

    void drawRect(const ui::Rect& dirtyRect) override;

protected:
    explicit VMChatExpandableButton(const ui::Rect& frame);

private:
    bool m_isExpanded { false };
    std::string m_messageID;
};
