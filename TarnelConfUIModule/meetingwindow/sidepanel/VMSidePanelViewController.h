#pragma once

#include <cstdint>
#include <memory>

#include "core/VPViewController.h"
#include "ui/View.h"

// The side panel's content: the participants and chat sections one above the
// other, each expandable and collapsible.
//
// Not built yet: it owns an empty view; its queries answer NO or 0 and its
// operations do nothing.
class VMSidePanelViewController : public VPViewController {
public:
    static std::shared_ptr<VMSidePanelViewController> create()
    {
        auto controller = std::shared_ptr<VMSidePanelViewController>(new VMSidePanelViewController());
        controller->setView(ui::View::create());
        return controller;
    }

    virtual void addParticipantView() { }
    virtual void removeParticipantView() { }
    virtual void addChatView() { }
    virtual void removeChatView() { }
    virtual bool isParticipantViewInSidePanel() const { return false; }
    virtual bool isParticipantViewCollapsed() const { return false; }
    virtual bool isChatViewInSidePanel() const { return false; }
    virtual bool isChatViewCollapsed() const { return false; }
    virtual int32_t getSessionViewsCount() const { return 0; }
    virtual void collapseParticipantView() { }
    virtual void collapseChatView() { }
    virtual void updateParticipantTitle() { }
    virtual void relayoutSplitView() { }

protected:
    VMSidePanelViewController() = default;
};
