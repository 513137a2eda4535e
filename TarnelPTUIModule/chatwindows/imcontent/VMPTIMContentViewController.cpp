/*
 * Builds the contacts-and-chats panel, wires it to its helpers and takes it apart again. Creation
 * observes the row notifications, builds the views, then sets up delegates, buttons, layout and
 * scroll observers, in that order. One tab view switches between the lists and the search results,
 * and a second one inside it switches between contacts and chats. Notifications and scroll events
 * are passed on to the helper objects, which refer back to the panel. The rest looks up the user's
 * own record and the names and pictures of contacts through the messenger.
 */
#include "chatwindows/VMPTIMContentViewController.h"

#include "VCommonUI/VMColorfulTitleButton.h"
#include "VCommonUI/VMPTRoundImageView.h"
#include "VCommonUI/VPBundleHelper.h"
#include "base/NotificationCenter.h"
#include "base/UserDefaults.h"
#include "chatlists/VMChatAlertWindowController.h"
#include "chatlists/VMChatChatsItemView.h"
#include "chatlists/VMChatContactsRows.h"
#include "chatwindows/VMChatCreateGroupWindowController.h"
#include "chatwindows/VMPTAddBuddyWindowController.h"
#include "chatwindows/VMPTRequestNotificationWindowController.h"
#include "chatwindows/VMPTUserOutlineView.h"
#include "chatwindows/imcontent/IMChatsList.h"
#include "chatwindows/imcontent/IMConnectionState.h"
#include "chatwindows/imcontent/IMContactsTree.h"
#include "chatwindows/imcontent/IMContentAccess.h"
#include "chatwindows/imcontent/IMSearchResults.h"
#include "chatwindows/imcontent/IMVisibleRows.h"
#include "core/VMBuddyAdapter.h"
#include "core/VPAvatarLoader.h"
#include "messaging/VMMessengerAdapter.h"
#include "messaging/VPFriend.h"
#include "ui/BindAction.h"
#include "ui/Color.h"
#include "ui/Image.h"
#include "ui/TabView.h"
#include "ui/TableColumn.h"

namespace {

// Vertical places count down from the panel's top edge, with y growing upwards: a button's lower
// edge lies 34 points below the top and its upper edge 8 points below.
constexpr double kIMContentButtonTop = 34;
constexpr double kIMContentButtonHeight = 26;
constexpr double kIMContentSearchGap = 28;
constexpr double kIMContentSearchMargin = 24;
constexpr double kIMContentSearchHeight = 22;
// The lists sit below the search field: the nib's tab view less 30 points.
constexpr double kIMContentNibListsInset = 40;
constexpr double kIMContentListsShortening = 30;
constexpr const char* kIMContentReminderKey = "ChatMessageReminder";

} // namespace

// Construction takes two steps, because init() asks self() for the reference it hands to delegates
// and actions, and that needs a panel already owned by a shared_ptr.
std::shared_ptr<VMPTIMContentViewController> VMPTIMContentViewController::create(Makers makers)
{
    std::shared_ptr<VMPTIMContentViewController> panel(new VMPTIMContentViewController(std::move(makers)));
    panel->init();
    return panel;
}

// Does not run init(), so a panel made this way has no views. Several methods test their views for
// null for that reason.
VMPTIMContentViewController::VMPTIMContentViewController()
    : VMPTIMContentViewController(Makers {})
{
}

// The helpers receive a panel that is still under construction and has no views, so their
// constructors must do no more than keep the reference.
VMPTIMContentViewController::VMPTIMContentViewController(Makers makers)
    : m_makers(std::move(makers))
    , m_tree(std::make_unique<imcontent::IMContactsTree>(*this))
    , m_chats(std::make_unique<imcontent::IMChatsList>(*this))
    , m_search(std::make_unique<imcontent::IMSearchResults>(*this))
    , m_connection(std::make_unique<imcontent::IMConnectionState>(*this))
    , m_visibleRows(std::make_unique<imcontent::IMVisibleRows>(*this))
{
    // Window makers that were not supplied get the real windows. The row maker may stay empty, as
    // makeRow tests for it.
    if (!m_makers.groupWindow)
        m_makers.groupWindow = [](const FriendRef& myInfo) { return VMChatCreateGroupWindowController::initWithMyInfo(myInfo); };
    if (!m_makers.addBuddyWindow)
        m_makers.addBuddyWindow = [] { return VMPTAddBuddyWindowController::create(); };
    if (!m_makers.requestWindow)
        m_makers.requestWindow = [] { return VMPTRequestNotificationWindowController::create(); };
}

VMPTIMContentViewController::~VMPTIMContentViewController()
{
    // The outline view may outlive the panel if something else holds it, so it must not keep
    // calling back here.
    if (m_outlineView) {
        m_outlineView->setDelegate(nullptr);
        m_outlineView->setTarget(nullptr);
    }
}

// The views must exist before awakeFromNib, which uses them without null checks.
void VMPTIMContentViewController::init()
{
    observeRowNotifications();
    loadViews();
    awakeFromNib();
}

// ---- Views ----

void VMPTIMContentViewController::loadViews()
{
    m_view = ui::View::create(ui::Rect(0, 0, kWidth, kHeight));
    m_newChat = VMColorfulTitleButton::create(ui::Rect(0, kHeight - kIMContentButtonTop, 100, kIMContentButtonHeight));
    m_addContact = VMColorfulTitleButton::create(ui::Rect(0, kHeight - kIMContentButtonTop, 100, kIMContentButtonHeight));
    m_newGroup = VMColorfulTitleButton::create(ui::Rect(0, kHeight - kIMContentButtonTop, 100, kIMContentButtonHeight));
    for (const auto& button : { m_newChat, m_addContact, m_newGroup })
        m_view->addSubview(button);
    // The field spans from 62 to 40 points below the top (34 + 28, less its height of 22), which
    // leaves 6 points between it and the buttons.
    m_searchField = ui::SearchField::create(ui::Rect(12, kHeight - kIMContentButtonTop - kIMContentSearchGap,
                                                     kWidth - kIMContentSearchMargin, kIMContentSearchHeight));
    m_view->addSubview(m_searchField);
    // These lists reach up to the field's upper edge, 40 points below the top, and so lie behind
    // it until layOut() shortens them.
    const ui::Rect lists(0, 0, kWidth, kHeight - kIMContentNibListsInset);
    m_mainTabView = ui::TabView::create(lists);
    m_tabView = ui::TabView::create(ui::Rect(0, 0, lists.size.width, lists.size.height));
    m_outlineView = VMPTUserOutlineView::create(m_tabView->bounds());
    m_chatsView = ui::TableView::create(m_tabView->bounds());
    m_searchResultView = ui::TableView::create(m_tabView->bounds());
    m_outlineScroll = makeScroll(m_outlineView);
    m_chatsScroll = makeScroll(m_chatsView);
    m_searchScroll = makeScroll(m_searchResultView);
    // Wraps a view in a tab page; the identifier is only a label here, since pages are selected by
    // index.
    auto page = [](const ui::TabViewRef& tabs, const char* identifier, const ui::ViewRef& content) {
        auto item = ui::TabViewItem::create(base::Value(std::string(identifier)));
        item->setView(content);
        tabs->addTabViewItem(item);
    };
    // The order of these calls sets the page indexes, so it must agree with kContactsTab,
    // kListsTab, kSearchTab and the other tab constants.
    page(m_tabView, "contacts", m_outlineScroll);
    page(m_tabView, "chats", m_chatsScroll);
    page(m_mainTabView, "lists", m_tabView);
    page(m_mainTabView, "search", m_searchScroll);
    m_view->addSubview(m_mainTabView);
    followTheViewsSize();
}

// The panel is made at its nib size and then shown in a page of the main
// window, which is wider: the lists and the search field grow as wide, and
// the buttons keep their places about its middle; heights stay as laid out.
void VMPTIMContentViewController::followTheViewsSize()
{
    const auto fill = ui::Autoresizing::WidthSizable | ui::Autoresizing::HeightSizable;
    m_view->setAutoresizingMask(fill);
    m_mainTabView->setAutoresizingMask(ui::Autoresizing::WidthSizable);
    m_searchField->setAutoresizingMask(ui::Autoresizing::WidthSizable);
    for (const auto& button : { m_newChat, m_addContact, m_newGroup })
        button->setAutoresizingMask(ui::Autoresizing::MinXMargin | ui::Autoresizing::MaxXMargin);
}

// Used for all three lists. Each table learns every row identifier, so any of them can ask for any
// kind of row.
std::shared_ptr<VMChatTestScrollView> VMPTIMContentViewController::makeScroll(const ui::TableViewRef& table)
{
    auto scroll = VMChatTestScrollView::create(table->frame());
    // One column as wide as the list, so that every row spans it.
    auto column = ui::TableColumn::create("ChatsView");
    column->setWidth(table->frame().size.width);
    table->addTableColumn(column);
    table->setHeaderView(nullptr);
    // The lambda takes its own copy of the identifier but only a bare pointer to the panel, so a
    // table must not ask for new rows once the panel is gone.
    for (const char* identifier : { "NormalView", "TitleView", "TipView", "Chats", "SearchNormalView", "SearchTitle", "SearchChats" })
        table->registerViewMaker(identifier, [this, id = std::string(identifier)] { return ui::ViewRef(makeRow(id)); });
    scroll->setDocumentView(table);
    return scroll;
}

// A supplied maker replaces the built-in rows completely, including its answer for unknown
// identifiers, which is null here. List and search identifiers share a view class where the rows
// look alike.
std::shared_ptr<VMChatGroupListBaseView> VMPTIMContentViewController::makeRow(const std::string& identifier)
{
    if (m_makers.row)
        return m_makers.row(identifier);
    if (identifier == "NormalView" || identifier == "SearchNormalView")
        return VMChatContactsNormalView::create(ui::Rect(0, 0, kWidth, 40));
    if (identifier == "TitleView")
        return VMChatContactsExpandableView::create(ui::Rect(0, 0, kWidth, 28));
    if (identifier == "TipView")
        return VMChatContactsTipView::create(ui::Rect(0, 0, kWidth, 52));
    if (identifier == "SearchTitle")
        return VMChatSearchTitleView::create(ui::Rect(0, 0, kWidth, 28));
    if (identifier == "Chats" || identifier == "SearchChats")
        return VMChatChatsItemView::create();
    return nullptr;
}

// The body runs once, however often the views wake.
void VMPTIMContentViewController::awakeFromNib()
{
    // The flag is cleared before the work starts, so a wake that arrives during the set-up returns
    // at once too.
    if (!m_isFirstLoad)
        return;
    m_isFirstLoad = false;
    // Order matters in what follows: the lists get their delegates before a tab is shown, layOut()
    // reads a button position that setUpButtons() may have changed, and the outline loads last,
    // when its data source and layout are ready.
    setUpLists();
    showTabWithIndex(kContactsTab);
    m_searchField->setDelegate(self<VMPTIMContentViewController>());
    setUpButtons();
    m_searchField->setFocusRingType(ui::FocusRingType::None);
    m_searchField->setPlaceholderString(VPBundleHelper::localizedString("Search"));
    m_alertWhenReceiveMessage = base::UserDefaults::standardUserDefaults()->boolForKey(kIMContentReminderKey);
    m_chats->setRemovedNotifications(imcontent::storedFlag(imcontent::IMChatsList::kRemovedNotificationsKey));
    m_connection->setUpIdleCheck();
    layOut();
    observeScrolling();
    m_outlineView->reloadData();
}

void VMPTIMContentViewController::setUpLists()
{
    auto self = this->self<VMPTIMContentViewController>();
    // The outline gets its delegate, data source and spacing here; the loop below skips those for
    // it and adds only the click actions, which all three tables share.
    m_outlineView->setDelegate(self);
    m_outlineView->setDataSource(self);
    m_outlineView->setIndentationPerLevel(0);
    m_outlineView->setIntercellSpacing(ui::Size(0, 0));
    m_outlineView->setIndentationMarkerFollowsCell(false);
    for (const ui::TableViewRef& table : { ui::TableViewRef(m_outlineView), m_chatsView, m_searchResultView }) {
        if (table != m_outlineView) {
            table->setIntercellSpacing(ui::Size(0, 0));
            // Selection follows the pointer in these tables, and the rows are told about hovering
            // themselves, so the table draws no highlight of its own.
            table->setSelectionHighlightStyle(ui::TableViewSelectionHighlightStyle::None);
            table->setDelegate(self);
            table->setDataSource(self);
        }
        ui::bindAction(table, self, &VMPTIMContentViewController::cellCliecked, "cellCliecked:");
        ui::bindDoubleAction(table, self, &VMPTIMContentViewController::cellDoubleCliecked, "cellDoubleCliecked:");
    }
    for (const auto& scroll : { m_outlineScroll, m_chatsScroll, m_searchScroll }) {
        scroll->setScrollerStyle(ui::ScrollerStyle::Overlay);
        scroll->setDelegate(self);
    }
}

void VMPTIMContentViewController::setUpButtons()
{
    // One row per button, so that all three get the same look. The title is a key for the
    // localized text, and the selector string names the bound method.
    struct Look {
        std::shared_ptr<VMColorfulTitleButton> button;
        const char* image;
        const char* title;
        void (VMPTIMContentViewController::*action)();
        const char* selector;
    };
    auto self = this->self<VMPTIMContentViewController>();
    const Look looks[] = { { m_addContact, "add_contact", "Add Contact", &VMPTIMContentViewController::addContact, "addContact:" },
                           { m_newGroup, "newGroup", "Add Group", &VMPTIMContentViewController::newGroupChat, "newGroupChat:" },
                           { m_newChat, "newChat", "New Chat", &VMPTIMContentViewController::newChat, "newChat:" } };
    for (const Look& look : looks) {
        look.button->setTitleColor(ui::Color::blackColor());
        look.button->setImage(ui::Image::imageNamed(look.image));
        look.button->setMouseTracking(true);
        look.button->setStrokeColor(ui::Color::colorWithDeviceWhite(170.0 / 255.0, 1));
        look.button->setHighlightBackgroundColor(ui::Color::colorWithDeviceWhite(191.0 / 255.0, 1));
        look.button->setTitle(VPBundleHelper::localizedString(look.title));
        // Comes after the image and title, which decide the width. The placing below reads the
        // fitted widths, so it cannot move ahead of this loop.
        look.button->sizeToFit();
        ui::bindAction(look.button, self, look.action, look.selector);
    }
    m_addContact->setAccessibilityDescription(VPBundleHelper::localizedString("Add Contact"));
    // Moves a button sideways only: with a panel 300 wide and a button 100 wide, x becomes 100.
    auto centre = [](const std::shared_ptr<VMColorfulTitleButton>& button) {
        button->setFrameOrigin(ui::Point((kWidth - button->frame().size.width) / 2, button->frame().origin.y));
    };
    VMMessengerAdapter* im = imcontent::messenger();
    // With chat disabled, the contact button takes the middle instead of sharing the row with the
    // group button, and the two-button layout below is skipped. A missing messenger counts as chat
    // enabled.
    if (im && im->isIMChatDisabled()) {
        m_newGroup->setHidden(true);
        centre(m_addContact);
        return;
    }
    m_newChat->setHidden(true);
    // This button stands alone on the chats tab, hence the middle; the other two share the
    // contacts tab.
    centre(m_newChat);
    const double contact = m_addContact->frame().size.width;
    // The free width is cut into five parts: two on the left, one between the buttons, two on the
    // right. With a panel of 300 and two buttons of 100, a part is 20, so they start at 40 and 160
    // and 40 points remain on the right.
    const double unit = (kWidth - contact - m_newGroup->frame().size.width) / 5;
    m_addContact->setFrameOrigin(ui::Point(2 * unit, m_addContact->frame().origin.y));
    m_newGroup->setFrameOrigin(ui::Point(3 * unit + contact, m_newGroup->frame().origin.y));
}

// Must run once only, as every call takes another 30 points off the lists. After it their top is
// 70 points below the panel's top, 8 points under a search field whose lower edge is at 62.
void VMPTIMContentViewController::layOut()
{
    ui::Rect lists = m_mainTabView->frame();
    lists.size.height -= kIMContentListsShortening;
    m_mainTabView->setFrame(lists);
    ui::Rect field = m_searchField->frame();
    // Tied to the button's actual position, so the field follows if fitting the title has moved
    // the button.
    field.origin.y = m_newChat->frame().origin.y - kIMContentSearchGap;
    field.size.width = kWidth - kIMContentSearchMargin;
    m_searchField->setFrame(field);
}

void VMPTIMContentViewController::observeScrolling()
{
    // Binds one notification of one view to a method of the visible-rows helper, which is looked
    // up again on each delivery.
    auto observe = [this](const ui::ViewRef& view, const char* name, void (imcontent::IMVisibleRows::*handler)()) {
        m_subscriptions.observe(name, view.get(), [this, handler](const base::Notification&) { (m_visibleRows.get()->*handler)(); });
    };
    // The content view is what moves when a list scrolls; it has to be told to post its changes,
    // or the observers below would hear nothing.
    for (const auto& scroll : { m_outlineScroll, m_chatsScroll, m_searchScroll })
        scroll->contentView()->setPostsBoundsChangedNotifications(true);
    m_outlineScroll->setPostsFrameChangedNotifications(true);
    observe(m_outlineScroll->contentView(), ui::kViewBoundsDidChangeNotification, &imcontent::IMVisibleRows::boundsDidChange);
    // A resized outline can uncover rows without any scrolling, so its frame leads to the same
    // handler as its bounds.
    observe(m_outlineScroll, ui::kViewFrameDidChangeNotification, &imcontent::IMVisibleRows::boundsDidChange);
    observe(m_chatsScroll->contentView(), ui::kViewBoundsDidChangeNotification, &imcontent::IMVisibleRows::chatsBoundsDidChange);
    observe(m_searchScroll->contentView(), ui::kViewBoundsDidChangeNotification, &imcontent::IMVisibleRows::searchBoundsDidChange);
}

void VMPTIMContentViewController::observeRowNotifications()
{
    // These notifications carry a JID as their object. Anything that is not a string becomes an
    // empty optional, and each handler decides what to do with that.
    auto text = [](const base::Notification& n) -> std::optional<std::string> {
        return n.object().isString() ? std::optional<std::string>(n.object().stringValue()) : std::nullopt;
    };
    m_subscriptions.observe("kIM_listContactsRemoved", nullptr, [this, text](const base::Notification& n) { deleteContact(text(n)); });
    // Removal needs a real JID, so a notification without one is dropped here, whereas the
    // neighbouring handlers pass the empty optional on.
    m_subscriptions.observe("kIM_listChatsRemoved", nullptr, [this, text](const base::Notification& n) {
        if (auto jid = text(n))
            removeChatSession(*jid, false);
    });
    m_subscriptions.observe("kIM_listStartGroupMeet", nullptr,
                            [this, text](const base::Notification& n) { m_chats->startGroupMeet(text(n)); });
    m_subscriptions.observe("kIM_listFloatGroupClicked", nullptr,
                            [this, text](const base::Notification& n) { floatGroupClicked(text(n)); });
    m_subscriptions.observe("kIM_UserBlockedUpdate", nullptr, [this](const base::Notification& n) {
        // A missing user info, a missing "jids" entry or one that is not an array leaves the list
        // empty, and then no row is refreshed. Entries that are not strings are left out one by
        // one.
        const base::Value* jids = n.userInfo() ? n.userInfo()->find("jids") : nullptr;
        IDs list;
        if (jids && jids->array())
            for (const auto& jid : *jids->array())
                if (jid.isString())
                    list.push_back(jid.stringValue());
        m_visibleRows->blockedUserUpdate(list);
    });
    m_subscriptions.observe("kIM_IndicateLargeBuddiesOnline", nullptr,
                            [this](const base::Notification&) { m_visibleRows->updateAllContactsPresence(); });
}

// ---- Tabs and search field ----

void VMPTIMContentViewController::showTabWithIndex(int index)
{
    // An index outside the tab view is ignored, and so is a call before the views are loaded.
    if (!m_tabView || index < 0 || index >= m_tabView->numberOfTabViewItems())
        return;
    imcontent::refreshSessionList();
    // Asking for the current tab skips the switch, but the session refresh above and the end of
    // the search below still happen.
    if (index != m_selectedTab) {
        m_tabView->selectTabViewItemAtIndex(index);
        m_addContact->setHidden(index != kContactsTab);
        m_newGroup->setHidden(index != kContactsTab);
        m_newChat->setHidden(index == kContactsTab);
        // Has to be stored by the time the delayed presence job runs, since that job reads the
        // selected tab to pick its list.
        m_selectedTab = index;
        tryToUpdateVisableBuddiesVCard();
    }
    // The hidden state of the new-chat button tells the two tabs apart, so this line must stay
    // after the block that sets it.
    m_searchField->setAccessibilityValue(VPBundleHelper::localizedString(
        m_newChat->isHidden() ? "Type to search contacts" : "Type to search chat"));
    clearSearch();
}

bool VMPTIMContentViewController::searchFieldHasText() const
{
    return m_searchField && !m_searchField->stringValue().empty();
}

// Empties the field and brings back the lists page in one go, so that no results stay on show
// without a key. The inner tab keeps its selection.
void VMPTIMContentViewController::clearSearch()
{
    if (m_searchField)
        m_searchField->setStringValue(std::string());
    if (m_mainTabView)
        m_mainTabView->selectTabViewItemAtIndex(kListsTab);
}

// ---- Teardown ----

template <class Window>
void VMPTIMContentViewController::cleanUpWindow(std::shared_ptr<Window>& window)
{
    // The window is told to clean up before the reference is dropped, because another holder may
    // keep it alive. A second call finds null and does nothing.
    if (window)
        window->cleanUp();
    window.reset();
}

void VMPTIMContentViewController::cleanUp()
{
    // Pending jobs go first, so that none of them runs against views that are half taken apart.
    m_delayed.cancelAll();
    VMChatAlertWindowController::closeAlertWindow();
    // Every view is tested for null, so this also works on a panel whose views were never loaded,
    // and it can be called again.
    for (const auto& scroll : { m_outlineScroll, m_chatsScroll, m_searchScroll })
        if (scroll)
            scroll->cleanUp();
    if (m_searchField)
        m_searchField->setDelegate(nullptr);
    for (const ui::TableViewRef& table : { m_chatsView, m_searchResultView }) {
        if (!table)
            continue;
        table->setDelegate(nullptr);
        table->setDataSource(nullptr);
    }
    if (m_outlineView) {
        m_outlineView->setDelegate(nullptr);
        m_outlineView->setDataSource(nullptr);
    }
    for (const auto& button : { m_newGroup, m_newChat, m_addContact }) {
        if (!button)
            continue;
        button->setTarget(nullptr);
        button->setAction(nullptr);
    }
    cleanUpWindow(m_newGroupWindowController);
    cleanUpWindow(m_newChatController);
    cleanUpWindow(m_addBuddyController);
    cleanUpWindow(m_requestController);
    // Repeated because the steps above can arm new jobs, for example when a scroll view still
    // reports a change of its bounds.
    m_delayed.cancelAll();
}

// ---- The user's own record ----

void VMPTIMContentViewController::updateMyInfo()
{
    // A record with a JID is kept for good; one without a JID is asked for again on each call.
    // Without a messenger the old record stays.
    if (m_myInfo && m_myInfo->JID())
        return;
    if (VMMessengerAdapter* im = imcontent::messenger())
        m_myInfo = im->getMyselfInfo();
}

// Takes over a newer record of the user, but only one with a JID, and passes it on as a changed
// contact so that rows showing the user follow.
void VMPTIMContentViewController::updateMyInfo(const FriendRef& user)
{
    if (!user || !user->JID())
        return;
    m_myInfo = user;
    updateFriend(user, false);
}

std::string VMPTIMContentViewController::getMyJID()
{
    VMMessengerAdapter* im = imcontent::messenger();
    return im ? im->getMySelfJID() : std::string();
}

// Accepts an e-mail address as well as a JID: if the messenger knows the text as an address, the
// first JID found is used, otherwise the text itself is taken as the JID. An unknown contact and
// an empty name both give nothing.
std::optional<std::string> VMPTIMContentViewController::getUsernameByJID(const std::string& jid)
{
    VMMessengerAdapter* im = imcontent::messenger();
    if (!im)
        return std::nullopt;
    std::string id = jid;
    if (auto jids = im->getJidsByEmail(jid); jids && !jids->empty())
        id = jids->front();
    auto buddy = im->getBuddyByJID(id);
    if (!buddy || !buddy->getScreenName() || buddy->getScreenName()->empty())
        return std::nullopt;
    return buddy->getScreenName();
}

// Null for an unknown contact or without a messenger. A known contact gets a picture drawn from
// name and JID when no downloaded file can be used.
ui::ImageRef VMPTIMContentViewController::getUserAvatarByID(const std::string& jid)
{
    VMMessengerAdapter* im = imcontent::messenger();
    auto buddy = im ? im->getBuddyByJID(jid) : nullptr;
    if (!buddy)
        return nullptr;
    // The downloaded flag alone is not enough: the path must also be there and not be empty.
    if (buddy->isPictureDownloaded() && buddy->getLocalPicturePath() && !buddy->getLocalPicturePath()->empty())
        return VPAvatarLoader::imageWithPath(buddy->getLocalPicturePath());
    return VMPTRoundImageView::generateFixedSizeImageWithName(buddy->getScreenName().value_or(""), jid);
}

// Works from the record alone, without the messenger. A record without a name gives no picture
// even if its photo is downloaded, unlike the lookup by JID, which falls back to an empty name.
ui::ImageRef VMPTIMContentViewController::getUserAvatarByFriendInfo(const FriendRef& info)
{
    if (!info || !info->friendName())
        return nullptr;
    if (info->isPhotoDownloaded() && info->photoUrl() && !info->photoUrl()->empty())
        return VPAvatarLoader::imageWithPath(info->photoUrl());
    return VMPTRoundImageView::generateFixedSizeImageWithName(*info->friendName(), info->JID().value_or(""));
}
