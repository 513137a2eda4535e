#pragma once

#include <memory>
#include <optional>
#include <string>

#include "VCommonUI/VMTagView.h"
#include "ui/Forward.h"

namespace ui {
class TextField;
}

class VMButton;
class VMBackgroundView;

// What a side panel section asks of the panel's controller, with its tag.
class VMSidePanelSessionDelegate {
public:
    virtual ~VMSidePanelSessionDelegate() = default;
    virtual void expandCollapseSessionViewWithTag(long tag) = 0;
    virtual void managePanelWithTag(long tag) = 0;
    virtual void closeSessionViewWithTag(long tag) = 0;
};

// The side panel's root: white, with a grey line down its left edge while
// the meeting window shows the quick-start screen.
class VMSidePanelView : public ui::View {
public:
    static std::shared_ptr<VMSidePanelView> create(const ui::Rect& frame);
    void drawRect(const ui::Rect& dirtyRect) override;

protected:
    explicit VMSidePanelView(const ui::Rect& frame) : ui::View(frame) { }
};

// A section's title bar: the manage button at the left, the centred title
// and, over both, a click area that toggles the section.
class VMSidePanelSessionTitleView : public VMTagView {
public:
    static constexpr long kTag = 220;
    static constexpr long kButtonTag = 200;
    static constexpr long kLabelTag = 201;
    static constexpr long kContainerTag = 202;
    static constexpr double kHeight = 44;

    static std::shared_ptr<VMSidePanelSessionTitleView> create(const ui::Rect& frame);
    void cleanUp();
    void setTitle(const std::optional<std::string>& title);
    std::string title() const;
    void showArrowButton();
    void hideArrowButton();
    // The manage button in screen coordinates; zero without a layout manager.
    ui::Rect getArrowButtonFrame() const;
    void updateUI() { }
    void onExpandCollapseButtonClicked();
    void drawRect(const ui::Rect& dirtyRect) override;
    const std::shared_ptr<VMButton>& arrowButton() const { return m_button; }
    const std::shared_ptr<ui::TextField>& label() const { return m_label; }
    const ui::ViewRef& container() const { return m_container; }

protected:
    explicit VMSidePanelSessionTitleView(const ui::Rect& frame) : VMTagView(frame) { }

private:
    void build();

    std::shared_ptr<VMButton> m_button;
    std::shared_ptr<ui::TextField> m_label;
    ui::ViewRef m_container;
};

// The transparent click area over a title bar: a mouse-up more than 0.4 s
// after the last one it took toggles the section, so a double click
// toggles once.
class VMSidePanelSessionTitleContainer : public VMTagView {
public:
    static constexpr double kClickInterval = 0.4;
    static std::shared_ptr<VMSidePanelSessionTitleContainer> create(const ui::Rect& frame);
    void mouseUp(const ui::Event& event) override;
    void mouseDown(const ui::Event&) override { }

protected:
    explicit VMSidePanelSessionTitleContainer(const ui::Rect& frame) : VMTagView(frame) { }

private:
    double m_lastMouseUp { 0 };
};

// One section of the side panel (participants 240, chat 241): a title bar
// of 44 points over the content area into which the list or the chat moves
// its view.
class VMSidePanelSessionView : public VMTagView {
public:
    static constexpr long kContentTag = 221;

    static std::shared_ptr<VMSidePanelSessionView> create(const ui::Rect& frame);
    void cleanUp();
    const std::shared_ptr<VMSidePanelSessionTitleView>& getTitleView() const { return m_titleView; }
    const std::shared_ptr<VMBackgroundView>& getContentView() const { return m_contentView; }
    void setTitle(const std::optional<std::string>& title);
    void setActionDelegate(const std::shared_ptr<VMSidePanelSessionDelegate>& delegate) { m_actionDelegate = delegate; }
    void updateUI();
    void showArrowButton();
    void hideArrowButton();
    void expandCollapseSessionView();
    void onManagePanelButtonClicked();
    void closeSessionView();

protected:
    explicit VMSidePanelSessionView(const ui::Rect& frame) : VMTagView(frame) { }

private:
    void build();

    std::weak_ptr<VMSidePanelSessionDelegate> m_actionDelegate;
    std::shared_ptr<VMSidePanelSessionTitleView> m_titleView;
    std::shared_ptr<VMBackgroundView> m_contentView;
};
