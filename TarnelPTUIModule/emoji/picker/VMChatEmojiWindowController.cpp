// The picker's window and pages ("ChatEmojiWindow"), what it is attached to,
// and its clean-up.
#include "emoji/VMChatEmojiWindowController.h"

#include "VCommonUI/VPBundleHelper.h"
#include "base/RunLoop.h"
#include "chatview/VMChatViewController.h"
#include "chatwindows/VMChatSingleChatWindow.h"
#include "chatwindows/VMChatWindowController.h"
#include "core/PTManagers.h"
#include "core/VPPTAppHelperAdapter.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "emoji/VMChatEmojiListView.h"
#include "emoji/VMChatEmojiListWindow.h"
#include "emoji/VMCustomEmojiMgr.h"
#include "emoji/VMCutomEmojiDataSrcMgr.h"
#include "emoji/VMGiphyMgr.h"
#include "emoji/VMSysEmojiMgr.h"
#include "emoji/VMVelaEmojiDataSrcMgr.h"
#include "emoji/picker/EmojiPickerPages.h"
#include "emoji/sysemoji/VMEmojiView.h"
#include "emoji/toolbars/VMChatEmojiToolbarView.h"
#include "messaging/VMChatMgr.h"
#include "messaging/VMMessengerAdapter.h"
#include "ui/Event.h"
#include "ui/Font.h"
#include "ui/ProgressIndicator.h"
#include "ui/ScrollView.h"
#include "ui/SearchField.h"
#include "ui/TabView.h"

// Set-up happens here rather than in the constructor because loading the window hands out shared
// pointers to the controller as delegate, which needs a shared pointer that already owns it. The
// chat window is held weakly, so the picker does not keep it alive.
std::shared_ptr<VMChatEmojiWindowController> VMChatEmojiWindowController::initWithchatWindowController(
    const std::shared_ptr<ui::WindowController>& chatWindow)
{
    std::shared_ptr<VMChatEmojiWindowController> controller(new VMChatEmojiWindowController());
    controller->m_chatWindowController = chatWindow;
    controller->m_sysEmojiMgr = VMSysEmojiMgr::create();
    // Asking for the window loads it at once, with its pages. The system emoji manager is set
    // before this so that initSysEmojiPage finds it.
    controller->window();
    return controller;
}

// The class name is spelled out because a virtual call in a destructor cannot reach a derived
// class anyway. This can be the second run of cleanUp, so each step there has to bear fields that
// are already empty.
VMChatEmojiWindowController::~VMChatEmojiWindowController() { VMChatEmojiWindowController::cleanUp(); }

// Decides whether there is a system emoji page at all; initSubViews and buttonClicked fall back to
// the product emoji page when the font is missing.
bool VMChatEmojiWindowController::hasEmojiFont() { return ui::Font::fontWithName(kEmojiFontName, 16) != nullptr; }

// ---- The window ----

// The window, the content view, the toolbar along the bottom above the
// pointer's strip, and the page view over the rest.
void VMChatEmojiWindowController::loadWindow()
{
    auto window = VMChatEmojiListWindow::create(ui::Rect(0, 0, kWidth, kHeight));
    auto content = VMChatEmojiListView::create(ui::Rect(0, 0, kWidth, kHeight));
    window->setContentView(content);
    const double strip = VMChatEmojiListView::kTriangleHeight;
    m_toolbar = VMChatEmojiToolbarView::create(ui::Rect(0, strip, kWidth, emoji_picker::kToolbarHeight));
    content->addSubview(m_toolbar);
    const double pagesBottom = strip + emoji_picker::kToolbarHeight;
    // The page view starts where the toolbar ends and stops one corner radius short of the top, so
    // that pages stay clear of the rounded corners.
    m_tabView = ui::TabView::create(ui::Rect(0, pagesBottom, kWidth, kHeight - pagesBottom - VMChatEmojiListView::kCornerRadius));
    m_tabView->setTabViewType(ui::TabViewType::NoTabsNoBorder);
    m_tabView->setDrawsBackground(false);
    content->addSubview(m_tabView);
    // The pages need the tab view's content rectangle, so it must exist first, and initSubViews
    // later needs the scroll views that this call stores.
    buildPages();
    setWindow(window);
}

void VMChatEmojiWindowController::buildPages()
{
    const ui::Rect page = m_tabView->contentRect();
    emoji_picker::PickerPages pages = emoji_picker::buildPages(page);
    m_velaEmojiScrollView = pages.velaEmojiScrollView;
    m_customEmojiScrollView = pages.customEmojiScrollView;
    m_giphyScrollView = pages.giphyScrollView;
    m_giphyEmojiGridView = pages.giphyEmojiGridView;
    m_giphySearchField = pages.giphySearchField;
    m_giphyErrorTextField = pages.giphyErrorTextField;
    m_syncEmojiTip = pages.syncEmojiTip;
    m_syncProgressIndicator = pages.syncProgressIndicator;
    for (const ui::ViewRef& view : pages.views) {
        // The identifier is the number of items before this one is added, so it runs from 0 to 4
        // and equals the page's index.
        auto item = ui::TabViewItem::create(base::Value(int64_t(m_tabView->numberOfTabViewItems())));
        item->setView(view);
        m_tabView->addTabViewItem(item);
    }
}

void VMChatEmojiWindowController::windowDidLoad()
{
    if (auto window = this->window())
        window->setAutorecalculatesKeyViewLoop(true);
    if (m_tabView)
        initSubViews();
}

// Puts data and delegates into the pages that loadWindow laid out. The order matters at the end:
// the system emoji page can be selected only after initSysEmojiPage has added it, so the first
// page is chosen last.
void VMChatEmojiWindowController::initSubViews()
{
    initVelaEmojiGrid();
    initCustomEmojiGrid();
    initSysEmojiPage();
    initGiphyPage();
    addLocalMouseMonitor();
    updateGiphyView(VMGiphyMgr::kGiphyViewNormal);
    showPage(hasEmojiFont() ? kPageSysEmoji : kPageVelaEmoji);
}

// Makes a grid that fills the scroll view's content area and reports to this controller. Selecting
// starts switched off; customEmojiUIEditTypeChanged turns it on for the custom grid while in edit
// mode.
std::shared_ptr<VMCollectionView> VMChatEmojiWindowController::makeGrid(const std::shared_ptr<ui::ScrollView>& scroll)
{
    auto grid = VMCollectionView::create(ui::Rect(ui::Point(), scroll->contentSize()));
    grid->setGridDelegate(std::static_pointer_cast<VMGridViewDelegate>(self<VMChatEmojiWindowController>()));
    grid->setIsAllowSelected(false);
    scroll->setDocumentView(grid);
    scroll->setScrollerStyle(ui::ScrollerStyle::Overlay);
    return grid;
}

void VMChatEmojiWindowController::initVelaEmojiGrid()
{
    m_velaEmojiDataSrcMgr = VMVelaEmojiDataSrcMgr::create();
    m_velaEmojiGridView = makeGrid(m_velaEmojiScrollView);
    // Equal minimum and maximum sizes keep the items from stretching; five columns of 52 take up
    // 260 points.
    m_velaEmojiGridView->setMinItemSize({ 52, 60 });
    m_velaEmojiGridView->setMaxItemSize({ 52, 60 });
    m_velaEmojiGridView->setMaxNumberOfColumns(5);
    // The grid is attached before the reload so that the data source has a grid to load into.
    m_velaEmojiDataSrcMgr->attach2GridView(m_velaEmojiGridView);
    m_velaEmojiDataSrcMgr->gridViewReloadAllItems();
}

void VMChatEmojiWindowController::initCustomEmojiGrid()
{
    m_customEmojiGridView = makeGrid(m_customEmojiScrollView);
    m_customEmojiGridView->setMinItemSize({ 72, 72 });
    m_customEmojiGridView->setMaxItemSize({ 72, 72 });
    m_customEmojiGridView->setMaxNumberOfColumns(4);
    // This list belongs to the custom emoji manager, not to the picker, and can be missing. The
    // grid then stays without a source until attachCustomEmojiDataSrcMgr is called with a list.
    attachCustomEmojiDataSrcMgr(customEmojiDataSrcMgr());
}

void VMChatEmojiWindowController::attachCustomEmojiDataSrcMgr(const std::shared_ptr<VMCutomEmojiDataSrcMgr>& list)
{
    if (list && m_customEmojiGridView)
        list->attach2GridView(m_customEmojiGridView);
}

void VMChatEmojiWindowController::initSysEmojiPage()
{
    // Without the font no page is added, so the tab view keeps its five pages and the index
    // kPageSysEmoji stays out of range, which showPage ignores.
    if (!hasEmojiFont())
        return;
    if (!m_sysEmojiMgr)
        m_sysEmojiMgr = VMSysEmojiMgr::create();
    // The page is appended, and showPage selects by index, so kPageSysEmoji has to equal the
    // number of pages already there.
    auto item = ui::TabViewItem::create(base::Value(int64_t(kPageSysEmoji)));
    item->setView(m_sysEmojiMgr->getUnicodeEmojiView(m_tabView->bounds()));
    m_tabView->addTabViewItem(item);
    m_sysEmojiMgr->reloadSysEmojiData();
}

void VMChatEmojiWindowController::initGiphyPage()
{
    if (!m_giphyMgr)
        m_giphyMgr = VMGiphyMgr::create();
    m_giphyEmojiGridView->setGridDelegate(std::static_pointer_cast<VMGridViewDelegate>(self<VMChatEmojiWindowController>()));
    m_giphyEmojiGridView->setMinItemSize(VMCollectionView::kGifItemBounds.size);
    m_giphyEmojiGridView->setMaxItemSize(VMCollectionView::kGifItemBounds.size);
    m_giphyScrollView->setScrollerStyle(ui::ScrollerStyle::Overlay);
    m_giphySearchField->setDelegate(std::static_pointer_cast<ui::TextFieldDelegate>(self<VMChatEmojiWindowController>()));
    // As on the product page, the grid is attached first and the default pictures are asked for
    // afterwards.
    m_giphyMgr->attach2GridView(m_giphyEmojiGridView);
    m_giphyMgr->initDefaultHotEmojis();
}

// ---- The chat it serves ----

void VMChatEmojiWindowController::attached2ChatWindowController(const std::shared_ptr<ui::WindowController>& host)
{
    m_chatWindowController = host;
}

// The host is one of two window kinds: one with many chats, where the current session picks the
// pane, or one with a single chat. If the host is gone, the weak pointer yields null, both casts
// fail and the result is null.
std::shared_ptr<VMChatViewController> VMChatEmojiWindowController::chatViewController()
{
    auto host = m_chatWindowController.lock();
    if (auto chats = std::dynamic_pointer_cast<VMChatWindowController>(host))
        return chats->getChatController(chats->currentSessionID());
    if (auto single = std::dynamic_pointer_cast<VMChatSingleChatWindow>(host))
        return single->viewController();
    return nullptr;
}

// Follows the same two host kinds as chatViewController, but the window with many chats gives the
// id directly, without needing a pane. An empty string means that no chat is attached.
std::string VMChatEmojiWindowController::attachedSessionID()
{
    auto host = m_chatWindowController.lock();
    if (auto chats = std::dynamic_pointer_cast<VMChatWindowController>(host))
        return chats->currentSessionID();
    auto single = std::dynamic_pointer_cast<VMChatSingleChatWindow>(host);
    auto pane = single ? single->viewController() : nullptr;
    return pane ? pane->sessionId() : std::string();
}

// An emoji chosen after the host has gone is dropped silently, since neither cast succeeds.
void VMChatEmojiWindowController::sendToChatWindow(const base::Dictionary& emoji)
{
    auto host = m_chatWindowController.lock();
    if (auto chats = std::dynamic_pointer_cast<VMChatWindowController>(host))
        chats->addEmoji(emoji);
    else if (auto single = std::dynamic_pointer_cast<VMChatSingleChatWindow>(host))
        single->addEmoji(emoji);
}

// The state is worked out from the application helper, not from the argument, so callers use this
// to refresh the buttons. The GIF button needs custom emojis to be enabled and the GIF option on;
// with no messenger the option counts as on.
void VMChatEmojiWindowController::setIsCustomEmojiEnabled(bool /*enabled*/)
{
    VPPTAppHelperAdapter* app = VPPTAppInterfaceAdapter::sharedPTAppHelperInstance();
    m_isCustomEmojiEnabled = app && app->isAsyncAvaiable();
    auto messenger = ptmanagers::messengerAdapter();
    const bool giphyOption = !messenger || messenger->isGiphyOptionEnabled();
    if (m_toolbar)
        m_toolbar->setCustomEmojiBtnEnabled(m_isCustomEmojiEnabled, m_isCustomEmojiEnabled && giphyOption);
}

std::shared_ptr<VMCustomEmojiMgr> VMChatEmojiWindowController::customEmojiMgr()
{
    auto chats = ptmanagers::chatMgr();
    return chats ? chats->customEmojiMgr() : nullptr;
}

std::shared_ptr<VMCutomEmojiDataSrcMgr> VMChatEmojiWindowController::customEmojiDataSrcMgr()
{
    auto custom = customEmojiMgr();
    return custom ? custom->customEmojiDataSrcMgr() : nullptr;
}

// ---- Clean-up ----

void VMChatEmojiWindowController::cleanUp()
{
    // Delayed calls aimed at this object are cancelled first, so that none fires during or after
    // the clean-up.
    if (base::RunLoop* loop = base::RunLoop::main())
        loop->cancelPerforms(this);
    m_chatWindowController.reset();
    // The monitor is a handle, not an owned object, so it has to be removed explicitly; setting it
    // to 0 keeps a second run from removing it again.
    if (m_localMouseEventMonitor)
        ui::Event::removeMonitor(m_localMouseEventMonitor);
    m_localMouseEventMonitor = 0;
    if (m_velaEmojiDataSrcMgr)
        m_velaEmojiDataSrcMgr->cleanUp();
    m_velaEmojiDataSrcMgr.reset();
    // The delegate is cleared before each grid is cleaned up, so that changes made by the clean-up
    // are not reported back to this controller.
    for (auto* grid : { &m_velaEmojiGridView, &m_customEmojiGridView, &m_giphyEmojiGridView })
        if (*grid) {
            (*grid)->setGridDelegate(nullptr);
            (*grid)->cleanUp();
        }
    // The list is shared through the custom emoji manager and can outlive the picker, so it must
    // let go of the grid. The test on the grid also means that a second run leaves the list alone,
    // as m_customEmojiGridView is reset below.
    if (auto list = customEmojiDataSrcMgr(); list && m_customEmojiGridView)
        list->attach2GridView(nullptr);
    // The scroll views drop their documents before the grid pointers are reset.
    for (auto* scroll : { &m_velaEmojiScrollView, &m_customEmojiScrollView, &m_giphyScrollView })
        if (*scroll)
            (*scroll)->setDocumentView(nullptr);
    m_velaEmojiGridView.reset();
    m_customEmojiGridView.reset();
    if (m_sysEmojiMgr)
        m_sysEmojiMgr->cleanUp();
    m_sysEmojiMgr.reset();
    if (m_giphyMgr)
        m_giphyMgr->cleanUp();
    m_giphyMgr.reset();
    if (m_giphySearchField)
        m_giphySearchField->setDelegate(nullptr);
    if (m_toolbar)
        m_toolbar->cleanUp();
    // The test comes first because window() loads the window on demand, which a clean-up must not
    // cause.
    if (isWindowLoaded())
        if (auto content = window()->contentView()) {
            // Loops over a copy, since removing a view changes the list of subviews.
            const std::vector<ui::ViewRef> subviews = content->subviews();
            for (const ui::ViewRef& view : subviews)
                view->removeFromSuperview();
        }
}
