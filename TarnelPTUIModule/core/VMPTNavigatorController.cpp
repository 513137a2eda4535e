/*
 * Builds the navigator's page buttons from a fixed table and hands them to the selection view,
 * which then does the work behind most calls here. Each button's click is bound to the module's
 * navigator helper, not to this controller; the helper in turn keeps a weak reference back, set
 * before the buttons are made. Unread counts arrive as notifications and go straight to the Chats
 * badge. The views must be in place before awakeFromNib() runs, and the observer must be gone
 * before they are cleaned up.
 */
#include "core/VMPTNavigatorController.h"

#include "VCommonUI/VMProductBuildMgr.h"
#include "VCommonUI/VPBundleHelper.h"
#include "base/NotificationCenter.h"
#include "core/PTManagers.h"
#include "core/VMPTNavigatorHelper.h"
#include "core/VMPTNavigatorItemView.h"
#include "core/navigator/VMPTNavigatorSelectionView.h"
#include "core/navigator/VMPTNavigatorView.h"
#include "core/VPLoader.h"
#include "core/VPPTUtilHelper.h"
#include "ui/BindAction.h"

namespace {
using Item = VMPTNavigatorItemView;

// One row of the button table. The two "other" images are either both set or both null; null means
// that the row uses its left-tab images in every edition.
struct NavigatorButtonEntry {
    int32_t type;
    const char* caption;
    const char* normal;
    const char* highlighted;
    // The images of the editions that do not draw the left-tab set.
    const char* otherNormal;
    const char* otherHighlighted;
    // The helper method that a click calls; initNavigator() binds it together with the selector
    // name, so the two should name the same method.
    void (VMPTNavigatorHelper::*action)(Item&);
    const char* selector;
    // What scripts and tests find the button by: its caption changes with the
    // language and, for IM, with the style.
    const char* identifier;
};

// Buttons are added to the selection view in row order, which is not the order of the type
// numbers: the types run 1, 2, 7, 3, 4, 6. IM and Chats share the same pair of images.
const NavigatorButtonEntry kButtons[] = {
    { Item::kHome, "Home", "leftTabBtn_home_normal", "leftTabBtn_home_press", "ptNavigator_icon_Meeting_01",
      "ptNavigator_icon_Meeting_02", &VMPTNavigatorHelper::navigateToMeeting, "navigateToMeeting:",
      "homeNavigatorItem" },
    { Item::kMeetings, "Meetings", "leftTabBtn_mymeeting_normal", "leftTabBtn_mymeeting_press",
      "ptNavigator_icon_MeetingList_01", "ptNavigator_icon_MeetingList_02", &VMPTNavigatorHelper::navigateToMeetingList,
      "navigateToMeetingList:",
      "meetingsNavigatorItem" },
    { Item::kPhone, "Phone", "leftTabBtn_phone_normal", "leftTabBtn_phone_press", nullptr, nullptr,
      &VMPTNavigatorHelper::navigateToSIPCalls, "navigateToSIPCalls:",
      "phoneNavigatorItem" },
    { Item::kIM, "IM", "leftTabBtn_chats_normal", "leftTabBtn_chats_press", nullptr, nullptr,
      &VMPTNavigatorHelper::navigateToContacts, "navigateToContacts:",
      "imNavigatorItem" },
    { Item::kContacts, "Contacts", "leftTabBtn_contacts_normal", "leftTabBtn_contacts_press", nullptr, nullptr,
      &VMPTNavigatorHelper::navigateToFavorites, "navigateToFavorites:",
      "contactsNavigatorItem" },
    { Item::kChats, "Chats", "leftTabBtn_chats_normal", "leftTabBtn_chats_press", nullptr, nullptr,
      &VMPTNavigatorHelper::navigateToChats, "navigateToChats:",
      "chatsNavigatorItem" },
};

bool drawsLeftTabImages()
{
    return VMProductBuildMgr::isBuildForVelaUs() || VMProductBuildMgr::isBuildForREVodurud() || VMProductBuildMgr::isBuildForQMX();
}

VMPTNavigatorHelper* navigatorHelper()
{
    return ptmanagers::navigatorHelper().get();
}
} // namespace

std::shared_ptr<VMPTNavigatorController> VMPTNavigatorController::create(std::shared_ptr<VMPTNavigatorView> bkView,
                                                                         std::shared_ptr<VMPTNavigatorSelectionView> selectionView)
{
    std::shared_ptr<VMPTNavigatorController> controller(new VMPTNavigatorController());
    controller->m_bkView = std::move(bkView);
    controller->m_selectionView = std::move(selectionView);
    // Called here and not from the constructor, because it registers self(), which needs the
    // shared owner to exist, and because the buttons need the selection view stored just above.
    controller->awakeFromNib();
    return controller;
}

std::shared_ptr<VMPTNavigatorController> VMPTNavigatorController::createInView(const ui::ViewRef& parent, const ui::Rect& frame)
{
    // The selection view sits inside the background, so its frame starts at zero whatever the
    // strip's place in the parent: a frame of (0, 500, 800, 64) gives (0, 0, 800, 64).
    const ui::Rect strip(0, 0, frame.size.width, frame.size.height);
    auto bkView = VMPTNavigatorView::create(frame);
    // Only the width and the margin on the maximum-Y side stretch with the parent; the strip's
    // height stays as given.
    bkView->setAutoresizingMask(ui::Autoresizing::WidthSizable | ui::Autoresizing::MaxYMargin);
    auto selectionView = VMPTNavigatorSelectionView::create(strip);
    selectionView->setAutoresizingMask(ui::Autoresizing::WidthSizable);
    bkView->addSubview(selectionView);
    parent->addSubview(bkView);
    return create(std::move(bkView), std::move(selectionView));
}

VMPTNavigatorController::~VMPTNavigatorController()
{
    // The observer captures a bare this and uses the selection view, so it is cancelled before
    // anything is torn down.
    m_subscriptions.cancelAll();
    cleanup();
}

void VMPTNavigatorController::awakeFromNib()
{
    if (VMPTNavigatorHelper* helper = navigatorHelper())
        helper->setNavigatorController(self<VMPTNavigatorController>());
    initNavigator();
}

void VMPTNavigatorController::initNavigator()
{
    VMPTNavigatorHelper* helper = navigatorHelper();
    const bool leftTab = drawsLeftTabImages();
    for (const NavigatorButtonEntry& entry : kButtons) {
        auto item = Item::initWithSelectionView(m_selectionView, entry.type);
        // Outside the left-tab editions, Home takes "ptNavigator_icon_Meeting_01", while Phone has
        // no other image and still takes "leftTabBtn_phone_normal".
        const bool other = !leftTab && entry.otherNormal;
        item->setNormalImage(getImageByString(other ? entry.otherNormal : entry.normal));
        item->setHighlightedImage(getImageByString(other ? entry.otherHighlighted : entry.highlighted));
        item->setInfoText(VPBundleHelper::localizedString(entry.caption));
        // Phone alone starts hidden; the other five buttons start shown.
        item->setItemHidden(entry.type == Item::kPhone);
        item->setIdentifier(entry.identifier);
        // Without a helper the buttons are still made and shown, but a click has no action.
        if (helper)
            ui::bindAction(item, helper->self<VMPTNavigatorHelper>(), entry.action, entry.selector);
        m_selectionView->addItemView(item);
    }
    m_subscriptions.observe("kIMUnreadMessageNumberChanged", nullptr,
                            [this](const base::Notification& notification) { onUnreadMessageNumberChanged(notification); });
}

void VMPTNavigatorController::onUnreadMessageNumberChanged(const base::Notification& notification)
{
    const auto& info = notification.userInfo();
    // A notification without user info counts as zero unread messages.
    const int64_t count = info ? (*info)["messageNumber"].longLongValue() : 0;
    m_selectionView->setChatsViewUnreadMessage(count, true);
}

ui::ImageRef VMPTNavigatorController::getImageByString(const std::string& name)
{
    return VPPTUtilHelper::sharedHelper()->resBundleImageForResource(name, "png");
}

std::shared_ptr<VMPTNavigatorItemView> VMPTNavigatorController::meetingListNavigatorItem() const
{
    return m_selectionView ? m_selectionView->getViewByType(Item::kMeetings) : nullptr;
}

std::shared_ptr<VMPTNavigatorItemView> VMPTNavigatorController::SIPCallNavigatorItem() const
{
    return m_selectionView ? m_selectionView->SIPCallNavigatorItem() : nullptr;
}

// This and the forwards below use the selection view without a null test, unlike the two getters
// above, so they need a controller that was created with one.
void VMPTNavigatorController::checkSIPCallsItemVisible() { m_selectionView->checkSIPCallsItemVisible(); }

void VMPTNavigatorController::setSIPCallsViewMissedCall(int64_t count) { m_selectionView->setSIPCallsViewMissedCall(count); }

bool VMPTNavigatorController::isSIPCallsItemVisible() const { return m_selectionView->isSIPCallsItemVisible(); }

void VMPTNavigatorController::relayoutItemViews() { m_selectionView->relayoutItemViews(); }

void VMPTNavigatorController::adjustToIMStyle(bool google) { m_selectionView->adjustToIMStyle(google); }

void VMPTNavigatorController::adjustToVelausStyle() { m_selectionView->adjustToVelausStyle(); }

void VMPTNavigatorController::adjustToContactsOnlyStyle() { m_selectionView->adjustToContactsOnlyStyle(); }

void VMPTNavigatorController::adjustToLarkspanStyle() { m_selectionView->adjustToLarkspanStyle(); }

void VMPTNavigatorController::adjustToKWMStyle() { m_selectionView->adjustToKWMStyle(); }

// Runs once: the helper's reference is cleared, so a second run finds no
// selection view left to clean.
void VMPTNavigatorController::cleanup()
{
    if (m_selectionView)
        m_selectionView->cleanup();
    VMPTNavigatorHelper* helper = navigatorHelper();
    // The registration is cleared only while it names this controller, so a newer controller keeps
    // its place. When called from the destructor, the helper's weak reference has already expired,
    // so the test fails and there is nothing to clear.
    if (helper && helper->navigatorController() == this)
        helper->setNavigatorController(nullptr);
}
