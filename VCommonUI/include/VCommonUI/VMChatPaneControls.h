#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "VCommonUI/VMButton.h"
#include "VCommonUI/VMPTCheckEnterView.h"
#include "ui/Event.h"
#include "ui/Image.h"
#include "ui/View.h"

// The small controls of a chat pane's header, action row and history bar.

// A text button of a chat header ("More", "Invite to Meeting", "Close"):
// optionally a small triangle after the title and small corners.
class VMChatButton : public VMButton {
public:
    static std::shared_ptr<VMChatButton> create(const ui::Rect& frame = {})
    {
        return std::shared_ptr<VMChatButton>(new VMChatButton(frame));
    }
    bool showsTriangle() const { return m_showsTriangle; }
    void setShowsTriangle(bool shows) { m_showsTriangle = shows; }
    bool hasSmallCorners() const { return m_hasSmallCorners; }
    void setHasSmallCorners(bool small) { m_hasSmallCorners = small; }
    // Whether it shows the pointer over it; a pane sets it off once the menu
    // the button opened was used.
    bool entered() const { return hovered(); }
    void setEntered(bool entered) { setHovered(entered); }

protected:
    explicit VMChatButton(const ui::Rect& frame)
        : VMButton(frame)
    {
    }

private:
    bool m_showsTriangle { false };
    bool m_hasSmallCorners { false };
};

// A button of the action row under the message list: image and title side
// by side; minimumWidth is what both need.
class VMIMActionButton : public VMButton {
public:
    static std::shared_ptr<VMIMActionButton> create(const ui::Rect& frame = {})
    {
        return std::shared_ptr<VMIMActionButton>(new VMIMActionButton(frame));
    }
    double minimumWidth() const { return fittingSize().width; }

protected:
    explicit VMIMActionButton(const ui::Rect& frame)
        : VMButton(frame)
    {
    }
};

// A page button of the history bar: its active image while enabled, its
// disabled image otherwise.
class VMIMChatHistoryButton : public VMButton {
public:
    static std::shared_ptr<VMIMChatHistoryButton> create(const ui::Rect& frame = {})
    {
        return std::shared_ptr<VMIMChatHistoryButton>(new VMIMChatHistoryButton(frame));
    }
    void setActiveImage(ui::ImageRef image) { setNormalImage(std::move(image)); }
    void setDisabledImage(ui::ImageRef image) { setDisableImage(std::move(image)); }

protected:
    explicit VMIMChatHistoryButton(const ui::Rect& frame)
        : VMButton(frame)
    {
    }
};

// "… is typing" under a chat's message list.
class VMIsTypingView : public ui::View {
public:
    static std::shared_ptr<VMIsTypingView> create(const ui::Rect& frame = {})
    {
        return std::shared_ptr<VMIsTypingView>(new VMIsTypingView(frame));
    }
    // The name of the person typing.
    const std::string& name() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }

protected:
    explicit VMIsTypingView(const ui::Rect& frame)
        : ui::View(frame)
    {
    }

private:
    std::string m_name;
};
