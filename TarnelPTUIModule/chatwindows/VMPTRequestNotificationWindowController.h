#pragma once

#include <memory>
#include <vector>

#include "base/Date.h"
#include "messaging/VMPTRequestViewController.h"
#include "ui/ScrollView.h"
#include "ui/WindowController.h"
#include "ui/WindowDelegate.h"

class VMPTIMContentViewController;

// The "System Notification" window: the contact requests the messenger
// holds, in its order, one row each, under day headers ("Today",
// "Yesterday" or the date). The contacts-and-chats panel makes it once,
// reloads it when requests change, and is told when the last one went.
class VMPTRequestNotificationWindowController : public ui::WindowController,
                                                public ui::WindowDelegate,
                                                public VMPTRequestRowsOwner {
public:
    static constexpr double kHeaderHeight = 26;
    static constexpr double kHeaderWidth = 100;
    static constexpr double kRowHeight = 98;
    static constexpr double kRowX = 10;
    static constexpr double kTopMargin = 8;
    static constexpr double kWidth = 360;
    static constexpr double kMinHeight = 153;
    static constexpr double kHeight = 400;
    // The panel's pseudo session of the request row.
    static constexpr const char* kRequestSessionID = "###request###";

    static std::shared_ptr<VMPTRequestNotificationWindowController> create();
    ~VMPTRequestNotificationWindowController() override;

    bool isWindowVisible();
    void centerAndShow();
    // The panel that opened it; not retained.
    void setPtViewController(const std::weak_ptr<VMPTIMContentViewController>& panel) { m_ptViewController = panel; }
    std::shared_ptr<VMPTIMContentViewController> ptViewController() const { return m_ptViewController.lock(); }

    void loadWindow() override;
    void windowDidLoad() override;
    // Throws every header and row away and builds them again.
    void reloadViews() override;
    void reloadData() { reloadViews(); }
    void initList();
    void cleanUp();
    // A row handled its request: the panel recounts what is unread.
    void updateUnreadMessageUI() override;

    ui::Size windowWillResize(ui::Window& window, ui::Size proposedFrameSize) override;
    void windowDidResize(ui::Window& window) override;

    const std::vector<std::shared_ptr<VMPTRequestViewController>>& controllerList() const { return m_controllerList; }
    const ui::ViewRef& mainView() const { return m_mainView; }
    const ui::ScrollViewRef& scrollView() const { return m_scrollView; }
    float originalHeight() const { return m_originalHeight; }

protected:
    VMPTRequestNotificationWindowController() = default;

private:
    void addDateHeader(const base::Date& day, double x, double y);
    void addRow(const std::shared_ptr<VMSubscribeRequestAdapter>& request, double y);
    void showFromTop(double contentHeight);

    std::vector<std::shared_ptr<VMPTRequestViewController>> m_controllerList;
    ui::ViewRef m_mainView;
    ui::ScrollViewRef m_scrollView;
    std::weak_ptr<VMPTIMContentViewController> m_ptViewController;
    float m_originalHeight { 0 };
};
