#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/Notification.h"
#include "base/Object.h"
#include "base/Subscriptions.h"
#include "ui/Geometry.h"
#include "ui/Image.h"
#include "ui/View.h"

class VMPTNavigatorItemView;
class VMPTNavigatorSelectionView;
class VMPTNavigatorView;

// The navigator of the signed-in main window, as its interface holds it:
// the background and the selection view. It makes the six page buttons,
// keeps the Chats badge on the unread count, and forwards the rest to the
// selection view.
class VMPTNavigatorController : public base::Object {
public:
    // The controller of the main window's navigator views; it registers with
    // the module root's navigator object and makes its buttons.
    static std::shared_ptr<VMPTNavigatorController> create(std::shared_ptr<VMPTNavigatorView> bkView,
                                                           std::shared_ptr<VMPTNavigatorSelectionView> selectionView);
    // The navigator strip as the main window's layout holds it: the
    // background at `frame` in `parent`, the selection view over it, both
    // following the parent's width; then the controller as above.
    static std::shared_ptr<VMPTNavigatorController> createInView(const ui::ViewRef& parent, const ui::Rect& frame);
    ~VMPTNavigatorController() override;

    void initNavigator();
    void onUnreadMessageNumberChanged(const base::Notification& notification);
    static ui::ImageRef getImageByString(const std::string& name);
    std::shared_ptr<VMPTNavigatorItemView> meetingListNavigatorItem() const;
    std::shared_ptr<VMPTNavigatorItemView> SIPCallNavigatorItem() const;
    void checkSIPCallsItemVisible();
    void setSIPCallsViewMissedCall(int64_t count);
    bool isSIPCallsItemVisible() const;
    void relayoutItemViews();
    void adjustToIMStyle(bool google);
    void adjustToVelausStyle();
    void adjustToContactsOnlyStyle();
    void adjustToLarkspanStyle();
    void adjustToKWMStyle();
    void cleanup();

    const std::shared_ptr<VMPTNavigatorView>& bkView() const { return m_bkView; }
    const std::shared_ptr<VMPTNavigatorSelectionView>& selectionView() const { return m_selectionView; }

protected:
    VMPTNavigatorController() = default;

private:
    void awakeFromNib();

    std::shared_ptr<VMPTNavigatorView> m_bkView;
    std::shared_ptr<VMPTNavigatorSelectionView> m_selectionView;
    base::Subscriptions m_subscriptions;
};
