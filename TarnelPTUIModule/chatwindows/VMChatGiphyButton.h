#pragma once

#include <memory>
#include <string>

#include "ui/Button.h"

// The fold control of a GIF in a message: a grey "GIF" badge, the GIF's size
// in parentheses when one is set, and a triangle pointing down while the GIF
// is expanded and right while it is collapsed. The button draws all of it
// itself; its owner sets both properties and asks for the redraw (the setters
// do not), and gives it a target and action like any button.
class VMChatGiphyButton : public ui::Button {
public:
    static std::shared_ptr<VMChatGiphyButton> create(const ui::Rect& frame = {});

    const std::string& sizeString() const { return m_sizeString; }
    void setSizeString(std::string sizeString) { m_sizeString = std::move(sizeString); }
    bool isExpanded() const { return m_isExpanded; }
    void setIsExpanded(bool expanded) { m_isExpanded = expanded; }

    void drawRect(const ui::Rect& dirtyRect) override;

protected:
    explicit VMChatGiphyButton(const ui::Rect& frame);

private:
    std::string m_sizeString;
    bool m_isExpanded { false };
};
