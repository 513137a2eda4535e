#pragma once

#include <memory>

#include "base/Object.h"

class VMPTNavigatorController;
class VMPTNavigatorItemView;

// The navigator's entry point for the rest of the module and the target of
// every page button: a click selects the button and shows its page in the
// main window.
class VMPTNavigatorHelper : public base::Object {
public:
    static std::shared_ptr<VMPTNavigatorHelper> create();

    void navigateToMeeting(VMPTNavigatorItemView& sender);
    void navigateToMeetingList(VMPTNavigatorItemView& sender);
    void navigateToContacts(VMPTNavigatorItemView& sender);
    void navigateToFavorites(VMPTNavigatorItemView& sender);
    void navigateToChats(VMPTNavigatorItemView& sender);
    void navigateToSIPCalls(VMPTNavigatorItemView& sender);
    // As a click on the Meetings (Phone) button; nothing without one.
    void navigateToMeetingListView();
    void navigateToSIPCallsView();

    void relayoutItemViews();
    void adjustToIMStyle(bool google);
    void adjustToVelausStyle();
    void adjustToContactsOnlyStyle();
    void adjustToLarkspanStyle();
    void adjustToKWMStyle();
    virtual void cleanup();

    // Not retained.
    VMPTNavigatorController* navigatorController() const;
    void setNavigatorController(const std::shared_ptr<VMPTNavigatorController>& controller) { m_navigatorController = controller; }

protected:
    VMPTNavigatorHelper() = default;

private:
    std::weak_ptr<VMPTNavigatorController> m_navigatorController;
};
