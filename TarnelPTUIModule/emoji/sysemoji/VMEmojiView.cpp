/*
 * Builds the emoji panel: a toolbar, a search field and a tab view with two pages, one outline for
 * the emoji and one for search results. Input from the toolbar and the search field is passed to
 * the emoji manager. In the other direction, scrolling the emoji page updates the selected toolbar
 * tag after a short delay, so that it follows the section in view.
 */
#include "emoji/sysemoji/VMEmojiView.h"

#include "VCommonUI/VPBundleHelper.h"
#include "base/RunLoop.h"
#include "emoji/VMSysEmojiMgr.h"
#include "ui/BindAction.h"
#include "ui/ClipView.h"
#include "ui/Font.h"
#include "ui/TableColumn.h"
#include "ui/Window.h"

namespace {
constexpr double kEmojiViewSearchHeight = 22;
constexpr const char* kEmojiViewToolbarTagKey = "updateToolbarTag";
} // namespace

std::shared_ptr<VMEmojiView> VMEmojiView::create(const ui::Rect& frame)
{
    // Built in two steps: initWithFrame hands out shared and weak pointers to the view, which need
    // the owning shared pointer to exist already.
    std::shared_ptr<VMEmojiView> view(new VMEmojiView(frame));
    view->initWithFrame();
    return view;
}

// No shared pointer owns the view any more at this point, so cleanUp must do without self() and
// works with the raw pointer.
VMEmojiView::~VMEmojiView() { cleanUp(); }

void VMEmojiView::initWithFrame()
{
    const ui::Size size = bounds().size;
    m_toolbar = VMEmojiOneToolbarView::create(ui::Rect(0, 0, size.width, VMEmojiOneToolbarView::kHeight));
    m_toolbar->setActionDelegate(std::static_pointer_cast<VMEmojiOneToolbarDelegate>(self<VMEmojiView>()));
    addSubview(m_toolbar);

    // Each part is placed from the bottom edge of the one above it, so the toolbar, the field and
    // the pages have to be created in this order.
    m_searchField = ui::SearchField::create(ui::Rect(10, m_toolbar->frame().maxY() + 8, size.width - 20, kEmojiViewSearchHeight));
    m_searchField->setPlaceholderString(VPBundleHelper::localizedString("Search"));
    m_searchField->setFont(ui::Font::systemFontOfSize(12));
    m_searchField->setLineBreakMode(ui::LineBreakMode::ByTruncatingTail);
    m_searchField->setAlignment(ui::TextAlignment::Left);
    ui::bindAction(m_searchField, self<VMEmojiView>(), &VMEmojiView::onSearch, "onSearch:");
    addSubview(m_searchField);

    const ui::Rect pages(10, m_searchField->frame().maxY() + 6, size.width - 12,
                         size.height - VMEmojiOneToolbarView::kHeight - kEmojiViewSearchHeight - 13);
    m_tabView = ui::TabView::create(pages);
    m_tabView->setTabViewType(ui::TabViewType::NoTabsNoBorder);
    addSubview(m_tabView);
    const ui::Rect page(ui::Point(0, 0), pages.size);
    createScrollView(page, m_emojiScrollView);
    createScrollView(page, m_searchScrollView);
    createOutlineView(m_emojiScrollView, m_emojiOutlineView);
    createOutlineView(m_searchScrollView, m_searchOutlineView);
    // The order fixes the page numbers used by switchToTabViewByIndex: the emoji page is 0, the
    // search page 1.
    for (const auto& scrollView : { m_emojiScrollView, m_searchScrollView }) {
        auto item = ui::TabViewItem::create();
        item->setView(scrollView);
        m_tabView->addTabViewItem(item);
    }

    auto clip = m_emojiScrollView->contentView();
    // The clip view has to be told to post bounds changes, otherwise the observer below would hear
    // nothing of the scrolling.
    clip->setPostsBoundsChangedNotifications(true);
    // The subscription belongs to the view itself; a strong capture would form a cycle and keep
    // the view alive for good.
    std::weak_ptr<VMEmojiView> weak = self<VMEmojiView>();
    m_subscriptions.observe(ui::kViewBoundsDidChangeNotification, clip.get(), [weak](const base::Notification&) {
        if (auto view = weak.lock())
            view->emojiScrollViewBoundsDidChange();
    });
}

void VMEmojiView::createScrollView(const ui::Rect& frame, std::shared_ptr<VMScrollView>& scrollView)
{
    scrollView = VMScrollView::create(frame);
    scrollView->setHasVerticalScroller(true);
    scrollView->setHasHorizontalScroller(false);
    scrollView->setAutohidesScrollers(true);
    scrollView->setScrollerStyle(ui::ScrollerStyle::Overlay);
    scrollView->setFocusRingType(ui::FocusRingType::None);
    scrollView->setBorderType(ui::BorderType::NoBorder);
    scrollView->setDrawsBackground(false);
    scrollView->setAutoresizingMask(ui::Autoresizing::WidthSizable | ui::Autoresizing::HeightSizable);
}

// Gives the outline one column and makes it the document of the scroll view. It takes its size
// from the scroll view's bounds, so that view must be created first.
void VMEmojiView::createOutlineView(const std::shared_ptr<VMScrollView>& scrollView, std::shared_ptr<VMOutlineView>& outlineView)
{
    const ui::Rect frame = scrollView->bounds();
    outlineView = VMOutlineView::create(frame);
    auto column = ui::TableColumn::create("col1");
    column->setEditable(false);
    column->setWidth(frame.size.width);
    // Equal minimum and maximum pin the column to the width of the page at creation.
    column->setMinWidth(frame.size.width);
    column->setMaxWidth(frame.size.width);
    outlineView->addTableColumn(column);
    outlineView->setColumnAutoresizingStyle(ui::TableViewColumnAutoresizingStyle::FirstColumnOnly);
    outlineView->setHeaderView(nullptr);
    outlineView->setIndentationMarkerFollowsCell(true);
    outlineView->setIndentationPerLevel(0);
    outlineView->setIntercellSpacing(ui::Size(0, 0));
    scrollView->setDocumentView(outlineView);
}

void VMEmojiView::switchToTabViewByIndex(long index) { m_tabView->selectTabViewItemAtIndex(index); }

void VMEmojiView::resetSearchField() { m_searchField->setStringValue({}); }

// Selects the first tag in the toolbar only; the outline is not scrolled here.
void VMEmojiView::resetEmojiToolbar() { m_toolbar->updateSelectedTagWhenScroll(VMEmojiOneToolbarView::kFirstTag); }

void VMEmojiView::makeSearchFiledFirstResponder()
{
    // There is no window while the view is not in one, and the focus then stays where it is.
    if (auto window = this->window())
        window->makeFirstResponder(m_searchField);
}

void VMEmojiView::onSearch(ui::Control& sender)
{
    if (auto manager = emojiMgr())
        manager->onSearch(sender.stringValue());
}

void VMEmojiView::onTagSelected(long tag)
{
    if (auto manager = emojiMgr())
        manager->onTagSelected(tag);
}

// Scrolling changes the bounds many times in a row. Each change drops the waiting update and
// starts the delay anew, so the tag is worked out once the scrolling pauses.
void VMEmojiView::emojiScrollViewBoundsDidChange()
{
    auto* loop = base::RunLoop::main();
    if (!loop)
        return;
    // The cancel finds the waiting call by the same object, key and value that it was scheduled
    // with, so these must agree here, below and in cleanUp.
    loop->cancelPerforms(static_cast<const base::Object*>(this), kEmojiViewToolbarTagKey, base::Value());
    std::weak_ptr<VMEmojiView> weak = self<VMEmojiView>();
    loop->performAfterDelay(std::weak_ptr<const void>(weak_from_this()), kEmojiViewToolbarTagKey, base::Value(), kToolbarTagDelay, [weak] {
        if (auto view = weak.lock())
            view->updateToolbarTag();
    });
}

// Scrolled to the end, the last section's tag; otherwise the tag of the
// section whose rows are on top (the manager maps rows to sections).
void VMEmojiView::updateToolbarTag()
{
    auto manager = emojiMgr();
    if (!manager)
        return;
    const ui::Rect visible = m_emojiOutlineView->visibleRect();
    const ui::Rect document = m_emojiOutlineView->frame();
    // The 5 is a tolerance at the lower end: with a document height of 1000 and 400 visible from
    // 597, 1000 <= 1002 holds and the last tag is chosen. This case is needed because a short last
    // section may never reach the top. The first test leaves out a view with no visible height.
    if (visible.size.height > 0 && document.size.height <= visible.origin.y + visible.size.height + 5) {
        m_toolbar->updateSelectedTagWhenScroll(VMEmojiOneToolbarView::kLastTag);
        return;
    }
    const long firstRow = m_emojiOutlineView->rowsInRect(visible).first;
    // For a row without a tag the toolbar keeps its selection.
    if (auto tag = manager->toolbarTagOfRow(firstRow))
        m_toolbar->updateSelectedTagWhenScroll(*tag);
}

// Stops the notifications first and then the delayed update, so that neither starts new work while
// the parts are cleaned up.
void VMEmojiView::cleanUp()
{
    m_subscriptions.cancelAll();
    if (auto* loop = base::RunLoop::main())
        loop->cancelPerforms(static_cast<const base::Object*>(this), kEmojiViewToolbarTagKey, base::Value());
    // The parts are tested because the destructor also runs when initWithFrame did not get as far
    // as creating them.
    if (m_toolbar)
        m_toolbar->cleanUp();
    for (const auto& outline : { m_emojiOutlineView, m_searchOutlineView })
        if (outline)
            outline->cleanUp();
}
