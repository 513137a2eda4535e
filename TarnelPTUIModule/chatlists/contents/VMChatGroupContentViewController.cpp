// The contents pane's interface, set-up, visibility and tabs.
#include "chatlists/VMChatGroupContentViewController.h"

#include "VCommonUI/VMChatOnOffButton.h"
#include "VCommonUI/VPBundleHelper.h"
#include "chatlists/VMChatGroupListBaseView.h"
#include "ui/BindAction.h"
#include "ui/ProgressIndicator.h"
#include "ui/TabView.h"
#include "ui/TableColumn.h"

namespace {

// The interface's sizes: the pane fills the chat view's side page.
constexpr ui::Size kContentsPaneSize { 290, 500 };
// Taken off the pane's height of 500, this leaves 464 points for the tab view. The 24-point
// buttons start 6 points above that edge, which centres them in the strip.
constexpr double kContentsTabStripHeight = 36;
constexpr double kContentsTabButtonHeight = 24;
// Room on both sides of a tab's title, so the two titles do not touch.
constexpr double kContentsTabButtonPadding = 24;
constexpr double kContentsProgressSide = 16;

// Turns the chosen tab on. Its list's first page is asked for once;
// afterwards only the progress animation follows the shown list.
void contentsShowList(VMChatContentsList& chosen, VMChatContentsList& other, VMChatOnOffButton& on,
                      VMChatOnOffButton& off, ui::TabView& tabs, long tab, const std::function<void()>& firstPage)
{
    off.setOn(false);
    on.setOn(true);
    tabs.selectTabViewItemAtIndex(tab);
    // cleanAllData() clears hasInit, so the first showing after a clean-up asks for the first page
    // again. The early return leaves both progress strips as they are.
    if (!chosen.hasInit) {
        firstPage();
        return;
    }
    // Only the hidden list's animation stops; its request stays open, and its loading status is
    // kept so that the animation can resume when the tab is shown again.
    if (other.loadingStatus == VMChatContentsList::kFurtherPage)
        other.progress->stopAnimation();
    if (chosen.loadingStatus == VMChatContentsList::kFurtherPage)
        chosen.progress->startAnimation();
}

} // namespace

std::shared_ptr<VMChatGroupContentViewController>
VMChatGroupContentViewController::initWithSessionID(const std::string& sessionID)
{
    std::shared_ptr<VMChatGroupContentViewController> pane(new VMChatGroupContentViewController(sessionID));
    // The view is requested only after the shared pointer exists, because set-up hands out
    // shared_from_this() as a delegate, which cannot work inside the constructor.
    pane->view();
    return pane;
}

VMChatGroupContentViewController::~VMChatGroupContentViewController()
{
    // Covers a pane that is dropped without an explicit cleanUp(). That function may therefore run
    // twice, or on a pane whose interface was never built, which is why it tests its pointers.
    cleanUp();
}

void VMChatGroupContentViewController::loadView()
{
    auto root = VMChatGroupView::create(ui::Rect(ui::Point(), kContentsPaneSize));
    root->setAutoresizingMask(ui::Autoresizing::WidthSizable | ui::Autoresizing::HeightSizable);
    const double top = kContentsPaneSize.height - kContentsTabStripHeight;
    m_imagesButton = VMChatOnOffButton::create(ui::Rect(0, top + 6, 60, kContentsTabButtonHeight));
    m_filesButton = VMChatOnOffButton::create(ui::Rect(0, top + 6, 60, kContentsTabButtonHeight));
    for (const auto& button : { m_imagesButton, m_filesButton }) {
        button->setAutoresizingMask(ui::Autoresizing::MinYMargin);
        root->addSubview(button);
    }
    m_tabView = ui::TabView::create(ui::Rect(0, 0, kContentsPaneSize.width, top));
    m_tabView->setTabViewType(ui::TabViewType::NoTabsNoBorder);
    m_tabView->setAutoresizingMask(ui::Autoresizing::WidthSizable | ui::Autoresizing::HeightSizable);
    root->addSubview(m_tabView);
    // The order of this loop is the order of the tabs, and selecting by kImagesTab and kFilesTab
    // relies on it.
    for (VMChatContentsList* list : { &m_images, &m_files }) {
        auto item = ui::TabViewItem::create(list->isImages ? base::Value(kImagesTabIdentifier) : base::Value("2"));
        auto page = ui::View::create(m_tabView->contentRect());
        item->setView(page);
        m_tabView->addTabViewItem(item);
        buildList(*list, page);
    }
    // The view has to be set before awakeFromNib(), which reads view() to attach the delegate and
    // to lay out the tabs.
    setView(root);
    ui::bindAction(m_imagesButton, self<VMChatGroupContentViewController>(), &VMChatGroupContentViewController::showImages,
                   "showImages:");
    ui::bindAction(m_filesButton, self<VMChatGroupContentViewController>(), &VMChatGroupContentViewController::showFiles,
                   "showFiles:");
    awakeFromNib();
}

// A list fills its page; its progress strip waits under it, in the 25
// points the list gives up while a further page loads.
void VMChatGroupContentViewController::buildList(VMChatContentsList& list, const std::shared_ptr<ui::View>& page)
{
    const ui::Size size = page->frame().size;
    list.contentView = page;
    list.scrollView = VMChatTestScrollView::create(ui::Rect(0, 0, size.width, size.height));
    list.scrollView->setAutoresizingMask(ui::Autoresizing::WidthSizable | ui::Autoresizing::HeightSizable);
    list.outline = ui::OutlineView::create(ui::Rect(0, 0, size.width, size.height));
    auto column = ui::TableColumn::create(list.isImages ? "ImagesColumn" : "FilesColumn");
    column->setWidth(size.width);
    list.outline->addTableColumn(column);
    list.outline->setHeaderView(nullptr);
    list.outline->setAutoresizingMask(ui::Autoresizing::WidthSizable);
    list.outline->sizeLastColumnToFit();
    list.scrollView->setDocumentView(list.outline);
    page->addSubview(list.scrollView);
    // The indicator is centred across the page and within the strip's height: on a 290-point page
    // its x is (290 - 16) / 2 = 137.
    list.progress = ui::ProgressIndicator::create(ui::Rect((size.width - kContentsProgressSide) / 2,
                                                           (kProgressStripHeight - kContentsProgressSide) / 2,
                                                           kContentsProgressSide, kContentsProgressSide));
    list.progress->setStyle(ui::ProgressIndicatorStyle::Spinning);
    list.progress->setAutoresizingMask(ui::Autoresizing::MinXMargin | ui::Autoresizing::MaxXMargin);
    page->addSubview(list.progress);
}

void VMChatGroupContentViewController::awakeFromNib()
{
    // A second pass would register every observer again and add a second placeholder to each list,
    // so set-up runs once.
    if (m_hasLoading)
        return;
    m_hasLoading = true;
    m_imagesButton->setTitle(VPBundleHelper::localizedString("Images"));
    m_filesButton->setTitle(VPBundleHelper::localizedString("All Files"));
    for (const auto& button : { m_imagesButton, m_filesButton }) {
        // The titles are localized, so the width comes from the fitted title plus the padding,
        // while the height goes back to the fixed value. A fitted width of 40 gives a 64-point
        // button.
        button->sizeToFit();
        button->setFrameSize({ button->frame().size.width + kContentsTabButtonPadding, kContentsTabButtonHeight });
    }
    for (VMChatContentsList* list : { &m_images, &m_files }) {
        list->loadingStatus = VMChatContentsList::kIdle;
        list->progress->setHidden(true);
        list->hasInit = false;
    }
    // Starting as "clean" makes the first setIsVisable(true) load data, and makes the observers
    // ignore notifications until then.
    m_isCleanData = true;
    if (auto root = std::dynamic_pointer_cast<VMChatGroupView>(view()))
        root->setDelegate(shared_from_this());
    // Images is preselected directly rather than through showImages(), which would ask for the
    // first page before the pane is visible.
    m_imagesButton->setOn(true);
    m_tabView->selectTabViewItemAtIndex(kImagesTab);
    for (VMChatContentsList* list : { &m_images, &m_files }) {
        setUpPlaceholder(*list);
        setUpOutline(*list);
    }
    addObservers();
    // Layout comes last because it needs the fitted button widths and the placeholders made just
    // above.
    frameDidChange();
}

void VMChatGroupContentViewController::setUpPlaceholder(VMChatContentsList& list)
{
    list.loadingInfo = VMChatLoadingInfoViewCtrl::loadFromInterfaceFile();
    auto placeholder = list.loadingInfo->view();
    list.scrollView->addSubview(placeholder);
    list.loadingInfo->setDelegate(shared_from_this());
    placeholder->setHidden(true);
}

void VMChatGroupContentViewController::setUpOutline(VMChatContentsList& list)
{
    list.outline->setIndentationMarkerFollowsCell(true);
    list.outline->setIndentationPerLevel(0);
    list.outline->setIntercellSpacing(ui::Size(0, 0));
    auto me = self<VMChatGroupContentViewController>();
    list.outline->setDataSource(me);
    list.outline->setDelegate(me);
    // Only the files list has an action for a clicked row; a row of the images list stands for a
    // whole day of images, not for one file.
    if (!list.isImages)
        ui::bindAction(list.outline, me, &VMChatGroupContentViewController::cellCliecked, "cellCliecked:");
    list.scrollView->setScrollerStyle(ui::ScrollerStyle::Overlay);
    list.scrollView->setDelegate(me);
}

void VMChatGroupContentViewController::addObservers()
{
    // Two of the names share a handler, so a new personal file is treated like a file shared by
    // others.
    const struct {
        const char* name;
        void (VMChatGroupContentViewController::*handler)(const base::Notification&);
    } observers[] = {
        { "kIM_FileDeleted", &VMChatGroupContentViewController::onFileDeleted },
        { "kIM_FileDeletedByOther", &VMChatGroupContentViewController::onFileDeletedByOther },
        { "kIM_FileStatusUpdate", &VMChatGroupContentViewController::onFileStatusUpdate },
        { "kIM_NewFileSharedByOthers", &VMChatGroupContentViewController::onNewFileSharedByOthers },
        { "kIM_NewPersonalFile", &VMChatGroupContentViewController::onNewFileSharedByOthers },
        { "kIM_ShareFile_back", &VMChatGroupContentViewController::onShareFileBack },
    };
    for (const auto& o : observers) {
        // The member pointer is copied out because the table is local to this function, while the
        // lambda is called long after it has returned.
        auto handler = o.handler;
        m_subscriptions.observe(o.name, nullptr, [this, handler](const base::Notification& note) {
            // While the pane is clean there is nothing loaded to amend, so the notification is
            // dropped; the next showing loads the list anew.
            if (!m_isCleanData)
                (this->*handler)(note);
        });
    }
}

// ---- Visibility and data ----

void VMChatGroupContentViewController::setIsVisable(bool visible)
{
    // Without this test, hiding an already hidden pane would restart the clean-up delay, and
    // showing a visible one would go through the reload again.
    if (m_isVisable == visible)
        return;
    m_isVisable = visible;
    if (visible) {
        reloadCurrentTypeData();
        return;
    }
    m_cleanDataTimer.cancelAll();
    // Data outlives hiding by kCleanDataDelay. Showing the pane again within that time cancels the
    // timer in reloadCurrentTypeData() and finds the lists as they were.
    m_cleanDataTimer.afterDelay(kCleanDataDelay, [this] { cleanAllData(); });
}

void VMChatGroupContentViewController::reloadCurrentTypeData()
{
    m_cleanDataTimer.cancelAll();
    // Only the tab whose button is on is loaded here. The other keeps hasInit false and is loaded
    // by contentsShowList() when it is first chosen.
    if (m_isCleanData) {
        if (m_filesButton->isOn())
            initFilesData();
        else
            initImagesData();
    }
    m_isCleanData = false;
}

void VMChatGroupContentViewController::cleanAllData()
{
    for (VMChatContentsList* list : { &m_images, &m_files }) {
        // The time stamp is the anchor for the next page, so it is reset together with the rows;
        // otherwise a new load could continue from the old position with an empty tree.
        list->timeStamp = 0;
        list->root->removeAllChildren();
        // The outline reads its rows from the tree, so it has to be reloaded once the nodes are
        // gone.
        list->outline->reloadData();
        list->hasInit = false;
        list->isShowTimedChat = false;
        list->hasLoadAll = false;
    }
    m_isCleanData = true;
}

// ---- Tabs ----

void VMChatGroupContentViewController::showImages()
{
    contentsShowList(m_images, m_files, *m_imagesButton, *m_filesButton, *m_tabView, kImagesTab,
                     [this] { initImagesData(); });
}

void VMChatGroupContentViewController::showFiles()
{
    contentsShowList(m_files, m_images, *m_filesButton, *m_imagesButton, *m_tabView, kFilesTab,
                     [this] { initFilesData(); });
}

VMChatContentsList& VMChatGroupContentViewController::selectedList()
{
    auto item = m_tabView->selectedTabViewItem();
    // Only the images identifier is compared, so no selection or any other identifier means the
    // files list.
    const bool images = item && item->identifier().isString() && item->identifier().stringValue() == kImagesTabIdentifier;
    return images ? m_images : m_files;
}

VMChatContentsList& VMChatGroupContentViewController::listOf(const ui::OutlineView& outline)
{
    // Data source and delegate calls of both outlines come to this one object, and the outline's
    // address tells which list is meant.
    return &outline == m_images.outline.get() ? m_images : m_files;
}

void VMChatGroupContentViewController::startAnimationIfNeed()
{
    VMChatContentsList& list = selectedList();
    // Only a further page uses the progress strip, so a first page or an idle list leaves it
    // alone.
    if (list.loadingStatus == VMChatContentsList::kFurtherPage)
        list.progress->startAnimation();
}

void VMChatGroupContentViewController::stopAnimationIfNeed()
{
    VMChatContentsList& list = selectedList();
    if (list.loadingStatus == VMChatContentsList::kFurtherPage)
        list.progress->stopAnimation();
}

// ---- Layout ----

void VMChatGroupContentViewController::frameDidChange()
{
    // A layout call can do nothing before loadView() has made both buttons.
    if (!m_imagesButton || !m_filesButton)
        return;
    const double width = view()->frame().size.width;
    const ui::Rect images = m_imagesButton->frame();
    // The two buttons are centred as one block with no gap: in a width of 290, buttons of 70 and
    // 90 give x = 65 for the first and 135 for the second.
    const double x = (width - images.size.width - m_filesButton->frame().size.width) / 2;
    m_imagesButton->setFrameOrigin({ x, images.origin.y });
    m_filesButton->setFrameOrigin({ x + images.size.width, images.origin.y });
    const ui::Size tab = m_tabView->frame().size;
    for (VMChatContentsList* list : { &m_images, &m_files }) {
        // The placeholder is absent before set-up and again after cleanUp().
        if (!list->loadingInfo)
            continue;
        const ui::Size placeholder = list->loadingInfo->view()->frame().size;
        // Centred in the tab area, then moved by 10 points along y: a 100 by 100 placeholder in a
        // 290 by 464 tab goes to (95, 192).
        list->loadingInfo->view()->setFrameOrigin(
            { (tab.width - placeholder.width) / 2, (tab.height - placeholder.height) / 2 + 10 });
    }
}

// ---- Teardown ----

void VMChatGroupContentViewController::cleanUp()
{
    // The delayed clean-up captures a plain this, so it must be cancelled before the pane goes
    // away.
    m_cleanDataTimer.cancelAll();
    for (VMChatContentsList* list : { &m_images, &m_files }) {
        list->timeout.cancelAll();
        if (list->loadingInfo) {
            list->loadingInfo->view()->removeFromSuperview();
            // The delegate is cleared before the reference is dropped, so a placeholder controller
            // still held elsewhere no longer points back to this pane.
            list->loadingInfo->setDelegate(nullptr);
            list->loadingInfo.reset();
        }
        list->root->removeAllChildren();
        if (list->progress)
            list->progress->stopAnimation();
        // The scroll view may outlive the pane within the view hierarchy, so its link back is cut
        // as well.
        if (list->scrollView)
            list->scrollView->setDelegate(nullptr);
    }
    // The observers also capture a plain this; cancelling them ends all further notifications to
    // this pane.
    m_subscriptions.cancelAll();
}
