// The all-files page's interface, set-up, visibility, list switch, layout
// and teardown.
#include "chatwindows/VMChatContentViewController.h"

#include "VCommonUI/VMChatOnOffButton.h"
#include "VCommonUI/VPBundleHelper.h"
#include "chatlists/VMChatLoadingInfoViewCtrl.h"
#include "chatwindows/VMChatSearchResultViewCtrl.h"
#include "ui/BindAction.h"
#include "ui/Color.h"
#include "ui/GraphicsContext.h"
#include "ui/ProgressIndicator.h"
#include "ui/TabView.h"
#include "ui/TableColumn.h"

namespace {

// The interface's sizes: the chat window gives the page its tab's frame.
constexpr ui::Size kPageInterfaceSize { 600, 500 };
constexpr double kPageListButtonHeight = 24;
constexpr double kPageListButtonPadding = 16;
// Has to equal kPagingListY in the paging code, which compares the list's origin with that value
// to tell whether the list has made room for the progress strip.
constexpr double kPageListY = 4;
constexpr double kPageProgressSide = 16;
constexpr double kPageProgressStripHeight = 25;
// Room the top bar keeps for the narrow search box right of the buttons.
constexpr double kPageButtonsGap = 5;
constexpr double kPageButtonsLeftRoom = 12;
constexpr double kPageSearchBoxRoom = 135;

ui::ColorRef pageListButtonOnColor() { return ui::Color::colorWithCalibratedRed(147 / 255.0, 147 / 255.0, 167 / 255.0, 1); }

} // namespace

// The shared pointer takes ownership before view() builds the interface, because awakeFromNib
// hands the page out as delegate, data source and action target, and that needs an owner to exist
// already. Calling this from the constructor would come too early.
std::shared_ptr<VMChatContentViewController> VMChatContentViewController::create()
{
    std::shared_ptr<VMChatContentViewController> page(new VMChatContentViewController());
    page->view();
    return page;
}

// cleanUp tests the members it releases, so it also copes with a page that was cleaned up earlier
// or whose interface was never built.
VMChatContentViewController::~VMChatContentViewController() { cleanUp(); }

void VMChatContentViewController::loadView()
{
    auto root = ui::View::create(ui::Rect(ui::Point(), kPageInterfaceSize));
    root->setAutoresizingMask(ui::Autoresizing::WidthSizable | ui::Autoresizing::HeightSizable);
    const double barHeight = VMChatContentTopBackView::kStripHeight;
    // The tab view gives up the strip's height at the top, so the lists and the top bar stack
    // without overlapping at any window size.
    m_tabView = ui::TabView::create(ui::Rect(0, 0, kPageInterfaceSize.width, kPageInterfaceSize.height - barHeight));
    m_tabView->setTabViewType(ui::TabViewType::NoTabsNoBorder);
    m_tabView->setAutoresizingMask(ui::Autoresizing::WidthSizable | ui::Autoresizing::HeightSizable);
    root->addSubview(m_tabView);
    // Tabs are selected by index, so the order of adding them (all files, my files, then search)
    // must agree with kAllFilesTab, kMyFilesTab and kSearchTab.
    for (ContentsFileList* list : { &m_allFiles, &m_myFiles }) {
        auto item = ui::TabViewItem::create(base::Value(list->isMyFiles ? "myFiles" : "allFiles"));
        auto page = ui::View::create(m_tabView->contentRect());
        item->setView(page);
        m_tabView->addTabViewItem(item);
        buildList(*list, page);
    }
    auto search = ui::TabViewItem::create(base::Value("search"));
    m_searchContentView = ui::View::create(m_tabView->contentRect());
    search->setView(m_searchContentView);
    m_tabView->addTabViewItem(search);
    buildTopBar(root);
    // The root has to be set before awakeFromNib, since addSearchBox puts the search box into
    // view().
    setView(root);
    awakeFromNib();
}

void VMChatContentViewController::buildTopBar(const std::shared_ptr<ui::View>& root)
{
    const double barHeight = VMChatContentTopBackView::kStripHeight;
    // The flexible margin below keeps the bar at the top edge while the page grows; its width
    // follows the page, and each change of its frame moves the buttons again.
    m_topBackView = VMChatContentTopBackView::create(
        ui::Rect(0, kPageInterfaceSize.height - barHeight, kPageInterfaceSize.width, barHeight));
    m_topBackView->setAutoresizingMask(ui::Autoresizing::WidthSizable | ui::Autoresizing::MinYMargin);
    root->addSubview(m_topBackView);
    const double y = (barHeight - kPageListButtonHeight) / 2;
    // The x position and the width of 80 are only provisional: awakeFromNib fits each button to
    // its title, then topViewframeDidChange places the pair.
    m_allFilesButton = VMChatOnOffButton::create(ui::Rect(0, y, 80, kPageListButtonHeight));
    m_myFilesButton = VMChatOnOffButton::create(ui::Rect(0, y, 80, kPageListButtonHeight));
    m_topBackView->addSubview(m_allFilesButton);
    m_topBackView->addSubview(m_myFilesButton);
}

// A list fills its page above a 4-point margin; its progress indicator
// waits under it, in the 25 points the list gives up while a page loads.
void VMChatContentViewController::buildList(ContentsFileList& list, const std::shared_ptr<ui::View>& page)
{
    const ui::Size size = page->frame().size;
    list.scrollView = VMChatTestScrollView::create(ui::Rect(0, kPageListY, size.width, size.height - kPageListY));
    list.scrollView->setAutoresizingMask(ui::Autoresizing::WidthSizable | ui::Autoresizing::HeightSizable);
    list.table = ui::TableView::create(ui::Rect(ui::Point(), list.scrollView->frame().size));
    auto column = ui::TableColumn::create(list.isMyFiles ? "MyFilesColumn" : "AllFilesColumn");
    column->setWidth(size.width);
    list.table->addTableColumn(column);
    list.table->setHeaderView(nullptr);
    list.table->setAutoresizingMask(ui::Autoresizing::WidthSizable);
    list.table->sizeLastColumnToFit();
    list.scrollView->setDocumentView(list.table);
    page->addSubview(list.scrollView);
    // The 16-point indicator is centred in the 25-point strip that starts at 4, so its y is 4 +
    // (25 - 16) / 2 = 8.5. In a page 600 wide its x is (600 - 16) / 2 = 292.
    list.progress = ui::ProgressIndicator::create(ui::Rect((size.width - kPageProgressSide) / 2,
                                                           kPageListY + (kPageProgressStripHeight - kPageProgressSide) / 2,
                                                           kPageProgressSide, kPageProgressSide));
    list.progress->setStyle(ui::ProgressIndicatorStyle::Spinning);
    // Equal flexible margins on both sides keep the indicator centred when the page's width
    // changes.
    list.progress->setAutoresizingMask(ui::Autoresizing::MinXMargin | ui::Autoresizing::MaxXMargin);
    page->addSubview(list.progress);
}

void VMChatContentViewController::awakeFromNib()
{
    // A second run would add another search box, further state views and a second set of
    // observers, so only the first call does anything.
    if (m_isAwaked)
        return;
    m_isAwaked = true;
    m_allFilesButton->setTitle(VPBundleHelper::localizedString("All Files"));
    m_myFilesButton->setTitle(VPBundleHelper::localizedString("My Personal Files"));
    auto me = self<VMChatContentViewController>();
    for (const auto& button : { m_allFilesButton, m_myFilesButton }) {
        button->sizeToFit();
        // sizeToFit has to come first, as the padding is added to the width the title needs; the
        // height is then set back to the common one so both buttons line up.
        button->setFrameSize({ button->frame().size.width + kPageListButtonPadding, kPageListButtonHeight });
        button->setOnTitleColor(pageListButtonOnColor());
    }
    ui::bindAction(m_allFilesButton, me, &VMChatContentViewController::allFilesButtonClicked, "allFilesButtonClicked:");
    ui::bindAction(m_myFilesButton, me, &VMChatContentViewController::myFilesButtonClicked, "myFilesButtonClicked:");
    m_myFilesButton->setOn(true);
    // Marks the lists as empty, so the first setIsVisable(true) loads one. Until then the file
    // event observers ignore what they receive.
    m_isCleanData = true;
    m_lastIndex = kAllFilesTab;
    for (ContentsFileList* list : { &m_allFiles, &m_myFiles })
        setUpList(*list);
    addObservers();
    addSearchBox();
    m_searchResultViewCtrl = VMChatSearchResultViewCtrl::create();
    m_searchResultViewCtrl->view()->setFrame(m_searchContentView->bounds());
    m_searchContentView->addSubview(m_searchResultViewCtrl->view());
    // Shows the list whose button was switched on above. Nothing is queried here; loading waits
    // until the page becomes visible.
    m_tabView->selectTabViewItemAtIndex(kMyFilesTab);
    m_lastIndex = kMyFilesTab;
    // The frame observer reacts only to later changes, so the first placement is done by hand,
    // after the buttons have their final widths.
    topViewframeDidChange();
}

// Both lists share the page as data source, delegate and action target; the table callbacks find
// out which list is meant through listOf.
void VMChatContentViewController::setUpList(ContentsFileList& list)
{
    auto me = self<VMChatContentViewController>();
    list.progress->setHidden(true);
    list.isFirstInit = true;
    // Set directly and not through setLoadingStatus, because the list already has its idle frame
    // and there is nothing to undo.
    list.loadingStatus = ContentsFileList::kIdle;
    list.rows.clear();
    list.timeStamp = 0;
    list.scrollView->setDelegate(me);
    list.scrollView->setScrollerStyle(ui::ScrollerStyle::Overlay);
    list.table->setIntercellSpacing(ui::Size(0, 0));
    list.table->setDataSource(me);
    list.table->setDelegate(me);
    ui::bindAction(list.table, me, &VMChatContentViewController::cellCliecked, "cellCliecked:");
    list.loadingInfo = VMChatLoadingInfoViewCtrl::loadFromInterfaceFile();
    // The state view lies inside the scroll view, so placeLoadingView can centre it with the
    // scroll view's own size. Its delegate call for a retry arrives in onRetryOperation.
    list.scrollView->addSubview(list.loadingInfo->view());
    list.loadingInfo->setDelegate(me);
    list.loadingInfo->view()->setHidden(true);
    placeLoadingView(list);
}

// The box belongs to a small view controller, and tokenSearchField reads it back from there. It is
// added to the page's root view and not to the top bar, so cleanUp has to remove it separately.
void VMChatContentViewController::addSearchBox()
{
    auto box = VMChatTokenSearchField::loadFromNib();
    m_tokenSearchViewController = ui::ViewController::create();
    m_tokenSearchViewController->setView(box);
    view()->addSubview(box);
    box->setDelegate(self<VMChatContentViewController>());
    box->setButtonImage(VPBundleHelper::getImageByName("search_clear_press"));
    box->setButtonAlternateImage(VPBundleHelper::getImageByName("search_clear_hover"));
    box->setImage(VPBundleHelper::getImageByName("search"));
    setFocus(false);
}

// Returns null before addSearchBox has run and after cleanUp, so callers test the result.
std::shared_ptr<VMChatTokenSearchField> VMChatContentViewController::tokenSearchField() const
{
    return m_tokenSearchViewController
        ? std::dynamic_pointer_cast<VMChatTokenSearchField>(m_tokenSearchViewController->view())
        : nullptr;
}

// ---- Visibility and clearing ----

void VMChatContentViewController::setIsVisable(bool visible)
{
    // Repeating the current state must not restart the clearing delay or trigger another load.
    if (m_isVisable == visible)
        return;
    m_isVisable = visible;
    if (visible) {
        reloadCurrentTypeData();
        return;
    }
    // The rows outlive hiding by kCleanDataDelay. If the page is shown again within that time,
    // reloadCurrentTypeData cancels the timer and the rows stay as they were, without a new query.
    m_cleanDataTimer.cancelAll();
    m_cleanDataTimer.afterDelay(kCleanDataDelay, [this] { cleanAllData(); });
}

// Cancels a pending clearing first, so rows about to be shown are not wiped. Only the list whose
// button is on gets loaded; the other one waits for its button, which checks isFirstInit.
void VMChatContentViewController::reloadCurrentTypeData()
{
    m_cleanDataTimer.cancelAll();
    if (!m_isCleanData)
        return;
    if (m_allFilesButton->isOn())
        initAllFilesData();
    else
        initMyFiles();
    m_isCleanData = false;
}

void VMChatContentViewController::cleanAllData()
{
    for (ContentsFileList* list : { &m_allFiles, &m_myFiles }) {
        // The rows go before the reload because the table asks numberOfRowsInTableView for its
        // count.
        list->rows.clear();
        list->table->reloadData();
        // A zero cursor makes the next query start at the newest files, and isFirstInit makes the
        // list's button load it again.
        list->timeStamp = 0;
        list->isFirstInit = true;
        list->hasLoad = false;
        list->isShowTimedChat = false;
    }
    // From here the file events are ignored, as there are no rows to keep up to date, and the next
    // showing starts a fresh load.
    m_isCleanData = true;
}

void VMChatContentViewController::initUI()
{
    // On the search tab the box keeps the keyboard focus; on the others it is taken away from
    // whatever view holds it.
    if (selectedTab() == kSearchTab)
        return;
    if (ui::WindowRef shown = view()->window())
        shown->makeFirstResponder(nullptr);
    setFocus(false);
}

// ---- Switching lists ----

void VMChatContentViewController::allFilesButtonClicked()
{
    m_myFilesButton->setOn(false);
    m_allFilesButton->setOn(true);
    showTab(kAllFilesTab);
    m_lastIndex = kAllFilesTab;
    // A list that was never loaded, or was cleared since, starts with its first page; otherwise
    // its rows are still there and switching tabs is enough.
    if (m_allFiles.isFirstInit) {
        initAllFilesData();
        return;
    }
    // Each list can have its own next page open, but only the shown one keeps its indicator
    // turning. Status and frame are not touched, so the hidden list's request goes on and its
    // answer is still applied.
    if (m_myFiles.loadingStatus == ContentsFileList::kNextPage)
        m_myFiles.progress->stopAnimation();
    if (m_allFiles.loadingStatus == ContentsFileList::kNextPage)
        m_allFiles.progress->startAnimation();
}

void VMChatContentViewController::myFilesButtonClicked()
{
    m_allFilesButton->setOn(false);
    m_myFilesButton->setOn(true);
    showTab(kMyFilesTab);
    m_lastIndex = kMyFilesTab;
    if (m_myFiles.isFirstInit) {
        initMyFiles();
        return;
    }
    // The same exchange as in allFilesButtonClicked, with the lists' parts swapped.
    if (m_allFiles.loadingStatus == ContentsFileList::kNextPage)
        m_allFiles.progress->stopAnimation();
    if (m_myFiles.loadingStatus == ContentsFileList::kNextPage)
        m_myFiles.progress->startAnimation();
}

void VMChatContentViewController::showTab(long index) { m_tabView->selectTabViewItemAtIndex(index); }

// Gives -1 without a tab view or a selection, a value for which the animation methods do nothing.
long VMChatContentViewController::selectedTab() const
{
    auto selected = m_tabView ? m_tabView->selectedTabViewItem() : nullptr;
    return selected ? m_tabView->indexOfTabViewItem(selected.get()) : -1;
}

// Every tab other than All Files yields My Personal Files, the search tab included, so callers
// have to rule out the search tab themselves.
ContentsFileList& VMChatContentViewController::shownList()
{
    return selectedTab() == kAllFilesTab ? m_allFiles : m_myFiles;
}

// Tables are told apart by address; a table that is not the all-files one counts as My Personal
// Files.
ContentsFileList& VMChatContentViewController::listOf(const ui::TableView& table)
{
    return &table == m_allFiles.table.get() ? m_allFiles : m_myFiles;
}

void VMChatContentViewController::startAnimationIfNeed()
{
    const long tab = selectedTab();
    // Only a next page uses the indicator; a first page shows the state view over the list
    // instead.
    if ((tab == kAllFilesTab || tab == kMyFilesTab) && shownList().loadingStatus == ContentsFileList::kNextPage)
        shownList().progress->startAnimation();
}

void VMChatContentViewController::stopAnimationIfNeed()
{
    const long tab = selectedTab();
    if ((tab == kAllFilesTab || tab == kMyFilesTab) && shownList().loadingStatus == ContentsFileList::kNextPage)
        shownList().progress->stopAnimation();
}

// ---- Layout ----

void VMChatContentViewController::topViewframeDidChange()
{
    const double bar = m_topBackView->frame().size.width;
    const double all = m_allFilesButton->frame().size.width;
    const double mine = m_myFilesButton->frame().size.width;
    // Centres the two buttons together with the room kept for the search box. With a bar of 600
    // and buttons of 80 (all) and 130 (mine), the sum is 80 + 130 + 5 + 12 + 135 = 362, so x =
    // (600 - 362) / 2 + 12 = 131. My Personal Files starts at 131 and All Files at 131 + 130 + 5 =
    // 266.
    const double x = (bar - (all + mine + kPageButtonsGap + kPageButtonsLeftRoom + kPageSearchBoxRoom)) / 2 + kPageButtonsLeftRoom;
    m_myFilesButton->setFrameOrigin({ x, m_myFilesButton->frame().origin.y });
    m_allFilesButton->setFrameOrigin({ x + mine + kPageButtonsGap, m_allFilesButton->frame().origin.y });
}

// Runs at set-up and after each change of the scroll view's frame, which includes the 25 points
// given up while a next page loads. The view is centred and then shifted by 10 points: a 200 by
// 100 view in a 600 by 400 scroll view goes to (200, 160).
void VMChatContentViewController::placeLoadingView(ContentsFileList& list)
{
    if (!list.loadingInfo)
        return;
    const ui::Size scroll = list.scrollView->frame().size;
    const ui::Size size = list.loadingInfo->view()->frame().size;
    list.loadingInfo->view()->setFrameOrigin({ (scroll.width - size.width) / 2, (scroll.height - size.height) / 2 + 10 });
}

// ---- Teardown ----

void VMChatContentViewController::cleanUp()
{
    // Timers and observers go first, because their callbacks hold a plain pointer to the page and
    // would otherwise run against members that are already released.
    m_cleanDataTimer.cancelAll();
    m_menuRelayout.cancelAll();
    m_allFilesHover.cancelAll();
    m_myFilesHover.cancelAll();
    m_subscriptions.cancelAll();
    stopAnimationIfNeed();
    for (ContentsFileList* list : { &m_allFiles, &m_myFiles }) {
        list->timeout.cancelAll();
        if (list->loadingInfo) {
            list->loadingInfo->view()->removeFromSuperview();
            // The delegate is withdrawn before the reference is dropped, in case someone else
            // still holds the state view.
            list->loadingInfo->setDelegate(nullptr);
            list->loadingInfo.reset();
        }
        list->rows.clear();
        // An empty request ID matches no answer, since onQueryFilesSharedWithMeResponse drops
        // empty IDs. A reply that arrives after clean-up therefore changes nothing.
        list->requestID.clear();
        if (list->scrollView)
            list->scrollView->setDelegate(nullptr);
    }
    if (m_searchResultViewCtrl) {
        m_searchResultViewCtrl->view()->removeFromSuperview();
        m_searchResultViewCtrl->cleanUp();
        m_searchResultViewCtrl.reset();
    }
    // The box is reachable only through its view controller, so it has to be detached before that
    // controller is released below.
    if (auto box = tokenSearchField()) {
        box->setDelegate(nullptr);
        box->removeFromSuperview();
    }
    m_tokenSearchViewController.reset();
}

// ---- The top bar ----

std::shared_ptr<VMChatContentTopBackView> VMChatContentTopBackView::create(const ui::Rect& frame)
{
    return std::shared_ptr<VMChatContentTopBackView>(new VMChatContentTopBackView(frame));
}

void VMChatContentTopBackView::drawRect(const ui::Rect& dirtyRect)
{
    auto* context = ui::GraphicsContext::current();
    if (!context)
        return;
    // While searching the bar is plain white and has no separating line.
    if (m_isSearching) {
        context->setFillColor(ui::Color::whiteColor());
        context->fillRect(dirtyRect);
        return;
    }
    context->setFillColor(ui::Color::colorWithCalibratedWhite(248 / 255.0, 1));
    context->fillRect(dirtyRect);
    const ui::Size size = bounds().size;
    context->setFillColor(ui::Color::colorWithCalibratedWhite(220 / 255.0, 1));
    // Drawn after the background, which would cover it. When the bar is exactly kStripHeight high,
    // y is 0 and the line runs along the bottom edge, between the bar and the list.
    context->fillRect(ui::Rect(0, size.height - kStripHeight, size.width, 1));
}
