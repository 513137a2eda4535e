#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "base/Object.h"
#include "ui/Forward.h"

class VMSidePanelDraggingView;
class VMSidePanelViewController;

// The side panel docked at the right of the meeting window, holding the
// participants list and the chat one above the other. It puts the panel into
// the window, answers its width and width limits, opens and closes the two
// sections through the meeting window's manager, and remembers which were
// docked, expanded or collapsed so that it can close them while the window
// is in full screen or the user sends a share, and bring them back after.
class VMSidePanelMgr : public base::Object {
public:
    // A section's saved state.
    enum SectionStatus : int32_t { NotInPanel = 0, Expanded = 1, Collapsed = 2 };
    static constexpr float kDefaultWidth = 320;
    static constexpr float kFeedbackWidth = 370;
    static constexpr float kMinWidth = 300;
    static constexpr float kMaxWidth = 500;
    // The chat id that keeps the current chat recipient.
    static constexpr int32_t kKeepChatRecipient = -2;

    using ControllerMaker = std::function<std::shared_ptr<VMSidePanelViewController>()>;
    // The panel's content controller comes from `maker` (the standard one when null).
    static std::shared_ptr<VMSidePanelMgr> create(ControllerMaker maker = nullptr);
    ~VMSidePanelMgr() override;
    virtual void cleanUp();

    // The conference's pop-out flags; NO and nothing without a conference.
    bool isPopupParticipantWindowEnabled() const;
    void setPopupParticipantWindowEnalbe(bool enable);
    bool isPopupChatWindowEnabled() const;
    void setPopupChatWindowEnable(bool enable);

    // Widths in points.
    virtual float getDefaultSidePanelWidth() const;
    float getMinSidePanelWidth() const { return kMinWidth; }
    float getMaxSidePanelWidth() const { return kMaxWidth; }
    virtual float getSidePanelWidth() const;

    // The panel in the meeting window, and the drag indicator.
    ui::ViewRef getSidePanelView();
    void showSidePanelView();
    void hideSidePanelView();
    std::shared_ptr<VMSidePanelDraggingView> getDraggingView();
    virtual void hideDraggingView();
    const std::shared_ptr<VMSidePanelViewController>& sidePanelViewController() const { return m_sidePanelViewController; }

    // The two sections.
    void addParticipantView();
    void removeParticipantView();
    void addChatView();
    void removeChatView();
    bool isParticipantViewInSidePanel() const;
    bool isParticipantViewCollapsed() const;
    bool isChatViewInSidePanel() const;
    bool isChatViewCollapsed() const;
    int32_t getSessionViewsCount() const;
    bool hasSessionViewInSidePanel() const { return getSessionViewsCount() > 0; }
    virtual void updateParticipantTitle();
    void relayoutUI();
    virtual void relayoutSplitView();

    // Saving, closing and restoring the docked sections.
    void savePanelStatus();
    void closeSessionPanel();
    void restorePanelStatus();
    void restorePlistPanel();
    void restoreChatPanel();
    int32_t plistViewStatus() const { return m_plistViewStatus; }
    int32_t chatViewStatus() const { return m_chatViewStatus; }

    // Window and share events.
    void windowWillEnterFullScreen() { hideDraggingView(); }
    void windowDidEnterFullScreen();
    void windowWillExitFullScreen() { }
    void windowDidExitFullScreen();
    void sendingShareDidStarted();
    void sendingShareDidStopped();
    virtual bool isOpenedWhenEnterFullScreen() const { return m_isOpenedWhenEnterFullScreen; }

protected:
    VMSidePanelMgr();

private:
    VMSidePanelViewController& controller();
    bool isPlistWindowVisible() const;
    bool isChatWindowOpen() const;
    void updatePlistIfShowing();

    ControllerMaker m_makeController;
    std::shared_ptr<VMSidePanelViewController> m_sidePanelViewController;
    std::shared_ptr<VMSidePanelDraggingView> m_draggingView;
    int32_t m_plistViewStatus { NotInPanel };
    int32_t m_chatViewStatus { NotInPanel };
    bool m_isOpenedWhenEnterFullScreen { false };
};
