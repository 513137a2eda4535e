// The search results panel's interface, tables, layout, hover and teardown.
#include "chatwindows/VMChatSearchResultViewCtrl.h"

#include "VCommonUI/VMChatOnOffButton.h"
#include "VCommonUI/VMControlAdditions.h"
#include "base/RunLoop.h"
#include "chatlists/VMChatFileItemView.h"
#include "chatlists/VMChatGroupListBaseView.h"
#include "chatlists/VMChatMessageItemView.h"
#include "messaging/VMChatFileItemInfo.h"
#include "messaging/VMChatMessageItemInfo.h"
#include "ui/BindAction.h"
#include "ui/Color.h"
#include "ui/GraphicsContext.h"
#include "ui/IndexSet.h"
#include "ui/TabView.h"
#include "ui/TableColumn.h"
#include "ui/Animator.h"

namespace {

// The interface's sizes: the owner gives the panel its page's frame.
constexpr ui::Size kResultsPanelSize { 400, 500 };
constexpr double kResultsTabButtonHeight = 24;
constexpr double kResultsTabStripHeight = 36;
// The line under the tab buttons.
constexpr double kResultsButtonLineDepth = 32;
constexpr double kResultsButtonGap = 5;

ui::ColorRef resultsLineColor() { return ui::Color::colorWithCalibratedRed(237 / 255.0, 237 / 255.0, 242 / 255.0, 1); }

} // namespace

std::shared_ptr<VMChatSearchResultViewCtrl> VMChatSearchResultViewCtrl::create()
{
    std::shared_ptr<VMChatSearchResultViewCtrl> panel(new VMChatSearchResultViewCtrl());
    panel->view();
    return panel;
}

VMChatSearchResultViewCtrl::~VMChatSearchResultViewCtrl() { m_subscriptions.cancelAll(); }

void VMChatSearchResultViewCtrl::loadView()
{
    auto root = VMChatSearchResultView::create(ui::Rect(ui::Point(), kResultsPanelSize));
    root->setAutoresizingMask(ui::Autoresizing::WidthSizable | ui::Autoresizing::HeightSizable);
    const double buttonsY = kResultsPanelSize.height - (kResultsTabStripHeight + kResultsTabButtonHeight) / 2 + 2;
    m_messagesButton = VMChatOnOffButton::create(ui::Rect(0, buttonsY, 80, kResultsTabButtonHeight));
    m_contentsButton = VMChatOnOffButton::create(ui::Rect(0, buttonsY, 80, kResultsTabButtonHeight));
    for (const auto& button : { m_messagesButton, m_contentsButton }) {
        button->setAutoresizingMask(ui::Autoresizing::MinYMargin);
        root->addSubview(button);
    }
    m_searchTabView = ui::TabView::create(
        ui::Rect(0, 4, kResultsPanelSize.width, kResultsPanelSize.height - kResultsTabStripHeight));
    m_searchTabView->setTabViewType(ui::TabViewType::NoTabsNoBorder);
    m_searchTabView->setAutoresizingMask(ui::Autoresizing::WidthSizable | ui::Autoresizing::HeightSizable);
    root->addSubview(m_searchTabView);
    for (auto* table : { &m_messagesTableView, &m_filesTableView }) {
        auto item = ui::TabViewItem::create(base::Value(table == &m_messagesTableView ? "messages" : "files"));
        auto page = ui::View::create(m_searchTabView->contentRect());
        item->setView(page);
        m_searchTabView->addTabViewItem(item);
        auto scroll = buildTable(*table, table == &m_messagesTableView ? "MessagesColumn" : "FilesColumn");
        scroll->setFrame(page->bounds());
        page->addSubview(scroll);
    }
    setView(root);
    auto me = self<VMChatSearchResultViewCtrl>();
    ui::bindAction(m_messagesButton, me, &VMChatSearchResultViewCtrl::showFoundMessages, "showFoundMessages:");
    ui::bindAction(m_contentsButton, me, &VMChatSearchResultViewCtrl::showFoundFiles, "showFoundFiles:");
    awakeFromNib();
}

std::shared_ptr<VMChatTestScrollView> VMChatSearchResultViewCtrl::buildTable(std::shared_ptr<ui::TableView>& table,
                                                                           const char* identifier)
{
    const ui::Size size = m_searchTabView->contentRect().size;
    auto scroll = VMChatTestScrollView::create(ui::Rect(ui::Point(), size));
    scroll->setAutoresizingMask(ui::Autoresizing::WidthSizable | ui::Autoresizing::HeightSizable);
    table = ui::TableView::create(ui::Rect(ui::Point(), size));
    auto column = ui::TableColumn::create(identifier);
    column->setWidth(size.width);
    table->addTableColumn(column);
    table->setHeaderView(nullptr);
    table->setAutoresizingMask(ui::Autoresizing::WidthSizable);
    table->sizeLastColumnToFit();
    table->registerViewMaker("MessageView", [table = std::weak_ptr<ui::TableView>(table)] {
        auto shown = table.lock();
        return VMChatMessageItemView::create(ui::Rect(0, 0, shown ? shown->frame().size.width : 400, kMessageRowHeight));
    });
    table->registerViewMaker("FileView", [table = std::weak_ptr<ui::TableView>(table)] {
        auto shown = table.lock();
        return VMChatFileItemView::create(ui::Rect(0, 0, shown ? shown->frame().size.width : 400, kFileRowHeight));
    });
    scroll->setDocumentView(table);
    return scroll;
}

void VMChatSearchResultViewCtrl::awakeFromNib()
{
    if (m_hasReload)
        return;
    m_hasReload = true;
    auto me = self<VMChatSearchResultViewCtrl>();
    m_messageLoadingInfo = addLoadingView(m_messagesTableView);
    m_searchFileLoadingInfo = addLoadingView(m_filesTableView);
    ui::bindAction(m_filesTableView, me, &VMChatSearchResultViewCtrl::cellCliecked, "cellCliecked:");
    observeAnswers();
    for (const auto& table : { m_messagesTableView, m_filesTableView }) {
        auto scroll = scrollViewOf(*table);
        m_subscriptions.observe(ui::kViewBoundsDidChangeNotification, scroll->contentView().get(),
                                [this, scroll = std::weak_ptr<VMChatTestScrollView>(scroll)](const base::Notification&) {
                                    scheduleHover(scroll.lock());
                                });
        scroll->setDelegate(me);
        scroll->setScrollerStyle(ui::ScrollerStyle::Overlay);
        table->setIntercellSpacing(ui::Size(0, 0));
        table->setDataSource(me);
        table->setDelegate(me);
    }
    if (auto root = std::dynamic_pointer_cast<VMChatSearchResultView>(view()))
        root->setController(me);
}

std::shared_ptr<VMChatLoadingInfoViewCtrl> VMChatSearchResultViewCtrl::addLoadingView(
    const std::shared_ptr<ui::TableView>& table)
{
    auto placeholder = VMChatLoadingInfoViewCtrl::loadFromInterfaceFile();
    scrollViewOf(*table)->addSubview(placeholder->view());
    placeholder->setDelegate(shared_from_this());
    placeholder->view()->setHidden(true);
    return placeholder;
}

std::shared_ptr<VMChatTestScrollView> VMChatSearchResultViewCtrl::scrollViewOf(const ui::TableView& table) const
{
    return std::dynamic_pointer_cast<VMChatTestScrollView>(table.enclosingScrollView());
}

// ---- Tables ----

long VMChatSearchResultViewCtrl::numberOfRowsInTableView(ui::TableView& table)
{
    return long(&table == m_messagesTableView.get() ? m_searchMessages.size() : m_searchFiles.size());
}

ui::ViewRef VMChatSearchResultViewCtrl::viewForTableColumn(ui::TableView& table, ui::TableColumn* /*column*/, long row)
{
    if (row < 0)
        return nullptr;
    if (&table == m_messagesTableView.get()) {
        if (size_t(row) >= m_searchMessages.size() || !m_searchMessages[size_t(row)])
            return nullptr;
        auto cell = std::dynamic_pointer_cast<VMChatMessageItemView>(table.makeViewWithIdentifier("MessageView", this));
        // The row measures its text at its own width: give it the table's first.
        cell->setFrameSize({ table.frame().size.width, cell->frame().size.height });
        cell->setItemInfo(m_searchMessages[size_t(row)]);
        cell->setController(self<VMChatSearchResultViewCtrl>());
        cell->updateUI();
        return cell;
    }
    if (size_t(row) >= m_searchFiles.size() || !m_searchFiles[size_t(row)])
        return nullptr;
    auto cell = std::dynamic_pointer_cast<VMChatFileItemView>(table.makeViewWithIdentifier("FileView", this));
    cell->setItemInfo(m_searchFiles[size_t(row)]);
    // The row asks its list to delete a file the user confirmed.
    cell->setDelegate(shared_from_this());
    cell->updateUI();
    return cell;
}

double VMChatSearchResultViewCtrl::heightOfRow(ui::TableView& table, long row)
{
    if (&table != m_messagesTableView.get())
        return kFileRowHeight;
    const auto& item = row >= 0 && size_t(row) < m_searchMessages.size() ? m_searchMessages[size_t(row)] : nullptr;
    return item && item->isShowContext() ? item->height() : kMessageRowHeight;
}

bool VMChatSearchResultViewCtrl::shouldSelectRow(ui::TableView& /*table*/, long /*row*/) { return false; }

void VMChatSearchResultViewCtrl::cellCliecked()
{
    const long row = m_filesTableView->clickedRow();
    if (row < 0)
        return;
    if (auto cell = std::dynamic_pointer_cast<VMChatFileItemView>(m_filesTableView->viewAtColumn(0, row, false)))
        cell->openFile();
}

// ---- Tabs ----

void VMChatSearchResultViewCtrl::showFoundMessages()
{
    if (m_contentsButton->isOn())
        m_contentsButton->setOn(false);
    m_messagesButton->setOn(true);
    selectTab(kMessagesTab);
}

void VMChatSearchResultViewCtrl::showFoundFiles()
{
    if (m_messagesButton->isOn())
        m_messagesButton->setOn(false);
    m_contentsButton->setOn(true);
    selectTab(kFilesTab);
}

void VMChatSearchResultViewCtrl::selectTab(long index) { m_searchTabView->selectTabViewItemAtIndex(index); }

void VMChatSearchResultViewCtrl::setIsFullMode(bool fullMode)
{
    m_isFullMode = fullMode;
    view()->setNeedsDisplay(true);
}

// ---- Layout and hover ----

void VMChatSearchResultViewCtrl::updateButtonLocation()
{
    const double width = view()->frame().size.width;
    const ui::Rect messages = m_messagesButton->frame();
    m_messagesButton->setFrameOrigin({ width / 2 - kResultsButtonGap - messages.size.width, messages.origin.y });
    m_contentsButton->setFrameOrigin({ width / 2 + kResultsButtonGap, m_contentsButton->frame().origin.y });
    const ui::Size tab = m_searchTabView->frame().size;
    for (const auto& placeholder : { m_messageLoadingInfo, m_searchFileLoadingInfo }) {
        if (!placeholder)
            continue;
        const ui::Size size = placeholder->view()->frame().size;
        placeholder->view()->setFrameOrigin({ (tab.width - size.width) / 2, (tab.height - size.height) / 2 + 10 });
    }
}

void VMChatSearchResultViewCtrl::frameChanged()
{
    if (!m_messagesButton)
        return;
    updateButtonLocation();
    auto selected = m_searchTabView->selectedTabViewItem();
    if (!selected || m_searchTabView->indexOfTabViewItem(selected.get()) != kMessagesTab)
        return;
    ui::IndexSet changed;
    for (size_t row = 0; row < m_searchMessages.size(); ++row) {
        if (!m_searchMessages[row] || !m_searchMessages[row]->isShowContext())
            continue;
        auto cell = std::dynamic_pointer_cast<VMChatMessageItemView>(m_messagesTableView->viewAtColumn(0, long(row), false));
        if (cell && cell->isTextViewHeightChanged())
            changed.add(long(row));
    }
    if (changed.count() == 0)
        return;
    ui::Animator::runAnimationGroup([&](ui::Animator::Context& context) {
        context.duration = 0;
        m_messagesTableView->noteHeightOfRowsWithIndexesChanged(changed);
    });
}

void VMChatSearchResultViewCtrl::scheduleHover(const std::shared_ptr<VMChatTestScrollView>& scrollView)
{
    if (!scrollView)
        return;
    base::Subscriptions& hover = scrollView->documentView() == m_messagesTableView ? m_messagesHover : m_filesHover;
    hover.cancelAll();
    hover.afterDelay(kHoverDelay, [this, scroll = std::weak_ptr<VMChatTestScrollView>(scrollView)] {
        if (auto shown = scroll.lock())
            updateSelectedView(*shown);
    });
}

void VMChatSearchResultViewCtrl::updateSelectedView(VMChatTestScrollView& scrollView)
{
    auto table = std::dynamic_pointer_cast<ui::TableView>(scrollView.documentView());
    if (!table)
        return;
    const long row = table->rowAtPoint(locationInView(*table));
    auto cell = row >= 0 ? std::dynamic_pointer_cast<VMChatGroupListBaseView>(table->viewAtColumn(0, row, false)) : nullptr;
    if (!cell) {
        VMChatGroupListBaseView::existedLastEnteredView();
        return;
    }
    cell->enteredView();
}

// ---- Teardown ----

void VMChatSearchResultViewCtrl::cleanUp()
{
    m_timeout.cancelAll();
    m_messagesHover.cancelAll();
    m_filesHover.cancelAll();
    for (const auto& table : { m_messagesTableView, m_filesTableView })
        if (auto scroll = table ? scrollViewOf(*table) : nullptr)
            scroll->setDelegate(nullptr);
    if (auto root = std::dynamic_pointer_cast<VMChatSearchResultView>(view()))
        root->setController(nullptr);
    for (auto* placeholder : { &m_messageLoadingInfo, &m_searchFileLoadingInfo }) {
        if (!*placeholder)
            continue;
        (*placeholder)->view()->removeFromSuperview();
        (*placeholder)->setDelegate(nullptr);
        placeholder->reset();
    }
    for (const auto& table : { m_messagesTableView, m_filesTableView })
        if (table)
            table->setDelegate(nullptr);
    m_notReceiveData = true;
    cleanData();
    m_subscriptions.cancelAll();
}

// ---- Its view ----

std::shared_ptr<VMChatSearchResultView> VMChatSearchResultView::create(const ui::Rect& frame)
{
    return std::shared_ptr<VMChatSearchResultView>(new VMChatSearchResultView(frame));
}

void VMChatSearchResultView::setFrame(const ui::Rect& frame)
{
    ui::View::setFrame(frame);
    if (auto panel = controller())
        panel->frameChanged();
}

void VMChatSearchResultView::drawRect(const ui::Rect& dirtyRect)
{
    auto* context = ui::GraphicsContext::current();
    if (!context)
        return;
    context->setCompositingOperation(ui::CompositingOperation::SourceOver);
    context->setFillColor(ui::Color::whiteColor());
    context->fillRect(dirtyRect);
    auto panel = controller();
    const ui::Size size = bounds().size;
    const double y = panel && panel->isFullMode() ? size.height - 0.5 : size.height - kResultsButtonLineDepth;
    context->setFillColor(resultsLineColor());
    context->fillRect(ui::Rect(0, y - 0.5, size.width, 1));
}
