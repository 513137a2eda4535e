#pragma once

#include <cstdint>
#include <memory>

#include "base/Subscriptions.h"
#include "core/VPViewController.h"
#include "meetingwindow/sidepanel/VMSidePanelViews.h"
#include "ui/Menu.h"
#include "ui/SplitView.h"
#include "ui/View.h"

// The side panel's content: the participants section (240) over the chat
// section (241) in a split view with horizontal dividers. A section can be
// collapsed to its title bar, but a lone one cannot and both never are; each
// has a manage menu to close, minimise or expand, and pop it out. While the
// panel rearranges, the chat window's split view is locked, and every lock is
// released 0.01 s after the operation that took it.
class VMSidePanelViewController : public VPViewController,
                                  public ui::SplitViewDelegate,
                                  public VMSidePanelSessionDelegate {
public:
    static constexpr long kParticipantsTag = 240;
    static constexpr long kChatTag = 241;
    static constexpr long kCloseItemTag = 242;
    static constexpr long kMinimizeItemTag = 243;
    static constexpr long kPopOutItemTag = 244;
    static constexpr double kSectionHeight = 200;
    static constexpr double kChatRoom = 200;
    static constexpr double kParticipantsRoom = 400;
    static constexpr double kPinnedLimitFloor = 44;
    static constexpr double kLockRelease = 0.01;

    static std::shared_ptr<VMSidePanelViewController> create();
    ~VMSidePanelViewController() override;

    void createView() override;
    const std::shared_ptr<ui::SplitView>& getSplitView() const { return m_splitView; }
    void cleanUp() override;

    virtual void addParticipantView();
    virtual void removeParticipantView();
    virtual void addChatView();
    virtual void removeChatView();
    virtual void collapseParticipantView() { expandCollapseSessionViewWithTag(kParticipantsTag); }
    virtual void collapseChatView() { expandCollapseSessionViewWithTag(kChatTag); }
    virtual bool isParticipantViewInSidePanel() const;
    virtual bool isParticipantViewCollapsed() const;
    virtual bool isChatViewInSidePanel() const;
    virtual bool isChatViewCollapsed() const;
    float getParticipantViewTitleHeight() const { return titleHeight(kParticipantsTag); }
    float getChatViewTitleHeight() const { return titleHeight(kChatTag); }
    virtual int32_t getSessionViewsCount() const;
    virtual void updateParticipantTitle();
    void relayoutUI() override;
    virtual void relayoutSplitView();
    void relayoutContentViewWithTag(long tag);
    void resetSessionViewStatus();
    std::shared_ptr<VMSidePanelSessionView> sessionViewWithTag(long tag) const;

    // Sections' requests and the manage menu.
    void expandCollapseSessionViewWithTag(long tag) override;
    void closeSessionViewWithTag(long tag) override;
    void managePanelWithTag(long tag) override;
    void popupSessionWindowWithTag(long tag);
    ui::MenuRef getManagePanelMenuWithTag(long tag);
    void onMenuAction(const ui::MenuItem& item);
    const ui::MenuRef& managePanelMenu() const { return m_managePanelMenu; }
    bool isManagePanelMenuShowing() const { return m_isShowingManageMenu; }

    // The split view's delegate.
    bool canCollapseSubview(ui::SplitView&, ui::View&) override { return false; }
    double constrainMaxCoordinate(ui::SplitView& splitView, double proposedMaximum, long dividerIndex) override;
    double constrainMinCoordinate(ui::SplitView& splitView, double proposedMinimum, long dividerIndex) override;
    bool shouldAdjustSizeOfSubview(ui::SplitView& splitView, ui::View& subview) override;
    void splitViewDidResizeSubviews(ui::SplitView& splitView) override;

protected:
    VMSidePanelViewController() = default;

private:
    bool isSectionCollapsed(long tag) const;
    float titleHeight(long tag) const;
    // Keeps the chat window's input at its height while the panel moves
    // things; the release comes 0.01 s later.
    void lockChatSplitView();
    void releaseChatSplitView();
    std::shared_ptr<VMSidePanelSessionView> addSection(long tag, const std::string& title);
    void removeSection(long tag);
    void moveContent(long tag, const ui::ViewRef& superview);
    double pinnedDividerPosition(bool& pinned) const;

    std::shared_ptr<ui::SplitView> m_splitView;
    ui::MenuRef m_managePanelMenu;
    bool m_isShowingManageMenu { false };
};
