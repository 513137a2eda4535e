#include "messaging/VMInviteView.h"

#include "base/RunLoop.h"
#include "messaging/VMMessengerAdapter.h"
#include "messaging/invite/InviteEntry.h"
#include "messaging/invite/VMInviteContentCollectionView.h"
#include "ui/ClipView.h"
#include "ui/Color.h"
#include "ui/GraphicsContext.h"
#include "ui/SystemInfo.h"

namespace {

constexpr double kOverlayScrollerAppKit = 1138;

} // namespace

std::shared_ptr<VMInviteView> VMInviteView::initWithFrame(const ui::Rect& frame, uint32_t type)
{
    std::shared_ptr<VMInviteView> view(new VMInviteView(frame));
    view->build(type);
    return view;
}

VMInviteView::~VMInviteView()
{
    if (m_tokenView)
        m_tokenView->setDelegate(nullptr);
    if (m_collectionView)
        m_collectionView->setItemDelegate(nullptr);
    // The subviews go with the view: a view being destroyed can no longer
    // hand itself out as their superview.
    if (base::RunLoop* loop = base::RunLoop::main())
        loop->cancelPerforms(this);
}

void VMInviteView::build(uint32_t type)
{
    buildTokenArea();
    buildGrid(type);
    if (type == 0)
        setContentItemWidth(kWideCardWidth);
    else if (type == 1)
        setContentItemWidth(kNarrowCardWidth);
    m_content = Entries {};
    if (ui::SystemInfo::shared()->appKitVersionNumber() >= kOverlayScrollerAppKit) {
        m_tokenScrollview->setScrollerStyle(ui::ScrollerStyle::Overlay);
        m_collectionScrollview->setScrollerStyle(ui::ScrollerStyle::Overlay);
    }
    auto clip = m_collectionScrollview->contentView();
    clip->setPostsBoundsChangedNotifications(true);
    m_subscriptions.observe(ui::kViewBoundsDidChangeNotification, static_cast<const base::Object*>(clip.get()),
                            [this](const base::Notification&) { boundsDidChange(); });
}

void VMInviteView::buildTokenArea()
{
    const ui::Rect frame = this->frame();
    m_tokenView = VMTokenView::create(ui::Rect(0, 0, frame.width() - 42, 0));
    const double tokenHeight = m_tokenView->frame().height();
    const ui::Rect scrollFrame(15, frame.height() - 15 - (tokenHeight + 2), frame.width() - 30, tokenHeight + 2);
    m_tokenScrollview = VMTokenScrollView::create(scrollFrame);
    m_tokenScrollview->setBorderType(ui::BorderType::GrooveBorder);
    m_tokenScrollview->setHasVerticalScroller(true);
    m_tokenScrollview->setAutohidesScrollers(true);
    m_tokenScrollview->setDrawsBackground(false);
    m_tokenScrollview->setAutoresizingMask(ui::Autoresizing::WidthSizable | ui::Autoresizing::MinYMargin);
    if (m_tokenView) {
        m_tokenView->setAutoresizingMask(ui::Autoresizing::WidthSizable | ui::Autoresizing::MaxYMargin);
        m_tokenScrollview->setDocumentView(m_tokenView);
        m_tokenView->setDelegate(self<VMInviteView>());
    }
    addSubview(m_tokenScrollview);
}

void VMInviteView::buildGrid(uint32_t type)
{
    const ui::Rect frame = this->frame();
    const double height = frame.height() - 24 - m_tokenScrollview->frame().height();
    m_collectionScrollview = ui::ScrollView::create(ui::Rect(10, 0, frame.width() - 10, height));
    m_collectionScrollview->setBorderType(ui::BorderType::NoBorder);
    m_collectionScrollview->setHasVerticalScroller(true);
    m_collectionScrollview->setAutoresizingMask(ui::Autoresizing::WidthSizable | ui::Autoresizing::HeightSizable);
    const ui::Rect scroll = m_collectionScrollview->frame();
    m_collectionView = VMInviteContentCollectionView::create(ui::Rect(0, 0, scroll.width() - 2, scroll.height() - 2));
    m_collectionView->setSelectable(false);
    m_collectionView->setType(type);
    m_collectionView->setItemDelegate(self<VMInviteView>());
    m_collectionScrollview->setDocumentView(m_collectionView);
    addSubview(m_collectionScrollview);
}

uint32_t VMInviteView::type() const { return m_collectionView->type(); }

void VMInviteView::setContentItemWidth(double width)
{
    if (width == m_contentItemWidth)
        return;
    m_contentItemWidth = width;
    adjustCollectionViewItemWidth(width);
}

void VMInviteView::adjustCollectionViewItemWidth(double width)
{
    const ui::Size size(width, VMInviteContentCollectionViewItem::kStandardHeight);
    m_collectionView->setMinItemSize(size);
    m_collectionView->setMaxItemSize(size);
}

// Shows the entries and makes the grid as tall as its rows (at least as tall
// as the scroll view shows), so that it scrolls.
void VMInviteView::showEntries(const Entries& entries)
{
    m_collectionView->setContent(entries);
    const double visible = m_collectionScrollview->contentSize().height;
    double needed = visible;
    if (!entries.empty())
        needed = std::max(visible, m_collectionView->frameForItemAtIndex(static_cast<long>(entries.size()) - 1).maxY());
    ui::Rect frame = m_collectionView->frame();
    frame.size.height = needed;
    m_collectionView->setFrame(frame);
}

void VMInviteView::setContent(std::optional<Entries> content)
{
    m_content = std::move(content);
    showEntries(m_content.value_or(Entries {}));
    if (m_tokenView) {
        if (auto field = m_tokenView->textField())
            field->setStringValue("");
        m_tokenView->arrangedObjects().clear();
        m_tokenView->reflect();
    }
    tellSelectionChanged();
}

VMInviteView::Entries VMInviteView::selectedObjects() const
{
    return m_tokenView ? m_tokenView->arrangedObjects() : Entries {};
}

void VMInviteView::tellSelectionChanged()
{
    if (auto owner = delegate())
        owner->iniviteViewSelectionDidChanged(*this);
}

void VMInviteView::setProcessing(bool processing)
{
    if (processing == m_processing)
        return;
    m_processing = processing;
    m_collectionScrollview->setHidden(processing);
    m_tokenScrollview->setHidden(processing);
    if (!m_indicator) {
        m_indicator = ui::ProgressIndicator::create(bounds());
        m_indicator->setAutoresizingMask(ui::Autoresizing::WidthSizable | ui::Autoresizing::HeightSizable);
        m_indicator->setStyle(ui::ProgressIndicatorStyle::Spinning);
        m_indicator->setIndeterminate(true);
        m_indicator->setDisplayedWhenStopped(false);
        addSubview(m_indicator);
    }
    if (processing)
        m_indicator->startAnimation();
    else
        m_indicator->stopAnimation();
}

void VMInviteView::drawRect(const ui::Rect& /*dirtyRect*/)
{
    if (ui::GraphicsContext* context = ui::GraphicsContext::current()) {
        context->setFillColor(ui::Color::whiteColor());
        context->fillRect(bounds());
    }
}
