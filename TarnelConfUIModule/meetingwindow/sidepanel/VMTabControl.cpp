/*
 * Keeps a selector bar and a content area in step: pages are added to and removed from both
 * together, while lookup and selection go to the bar alone. create() constructs the control and
 * then runs initialize(), which makes both parts, becomes their delegate and starts watching its
 * own frame. A pick in the bar comes back through pollItemDidSelect(), which refreshes both parts
 * and hands the selected page to the owner. After cleanUp() there are no parts, and the page
 * methods do nothing or return null.
 */
#include "meetingwindow/sidepanel/VMTabControl.h"

#include "ui/BezierPath.h"
#include "ui/Color.h"
#include "ui/GraphicsContext.h"
#include "ui/Window.h"

VMTabControl::VMTabControl(const ui::Rect& frame)
    : ui::View(frame)
{
}

VMTabControlRef VMTabControl::create(const ui::Rect& frame)
{
    // Set-up waits until a shared pointer owns the control, because makeParts() hands out
    // self<VMTabControl>() as delegate. It also lets an overridden makePollTitleBar() be reached,
    // which a call from the constructor would not.
    VMTabControlRef control(new VMTabControl(frame));
    control->initialize();
    return control;
}

// The frame observer captures a raw `this`, so it must not outlive the control.
VMTabControl::~VMTabControl() { m_subscriptions.cancelAll(); }

void VMTabControl::initialize()
{
    // Forgets any owner set earlier, so setDelegate() has to come after create() or
    // awakeFromNib().
    m_delegate.reset();
    makeParts();
    // Cancelling first leaves a single frame observer when initialize() runs again.
    m_subscriptions.cancelAll();
    m_subscriptions.observe(ui::kViewFrameDidChangeNotification, this, [this](const base::Notification&) { adjustLayout(); });
}

void VMTabControl::awakeFromNib()
{
    initialize();
    if (auto host = window())
        host->setAutorecalculatesKeyViewLoop(true);
}

VMPollTitleBarRef VMTabControl::makePollTitleBar() { return VMPollTitleBar::create({ 0, 0, bounds().size.width, kBarHeight }); }

void VMTabControl::makeParts()
{
    m_pollTitleBar = makePollTitleBar();
    m_tabContent = VMTabContent::create();
    if (m_pollTitleBar) {
        m_pollTitleBar->setDelegate(std::static_pointer_cast<VMPollTitleBarDelegate>(self<VMTabControl>()));
        addSubview(m_pollTitleBar);
    }
    m_tabContent->setDelegate(std::static_pointer_cast<VMTabContentDelegate>(self<VMTabControl>()));
    addSubview(m_tabContent);
    adjustLayout();
}

void VMTabControl::dropParts()
{
    // The delegate is cut before the part is let go, so a part still held elsewhere no longer
    // calls back here.
    if (m_pollTitleBar) {
        m_pollTitleBar->setDelegate(nullptr);
        m_pollTitleBar->removeFromSuperview();
        m_pollTitleBar.reset();
    }
    if (m_tabContent) {
        m_tabContent->setDelegate(nullptr);
        m_tabContent->removeFromSuperview();
        m_tabContent.reset();
    }
}

void VMTabControl::adjustLayout()
{
    const ui::Rect& b = bounds();
    if (m_pollTitleBar)
        m_pollTitleBar->setFrame({ b.origin.x, b.origin.y, b.size.width, kBarHeight });
    // The view is flipped, so the content starts below the bar. In a 400 x 300 control it gets y
    // 60 and height 239, ending at 299 and leaving the last point for the line drawRect() strokes.
    if (m_tabContent)
        m_tabContent->setFrame({ b.origin.x, b.origin.y + kBarHeight, b.size.width, b.size.height - kBarHeight - 1 });
    update();
}

void VMTabControl::addTabViewItem(const VMTabViewItemRef& page)
{
    if (!m_pollTitleBar || !m_tabContent || !page)
        return;
    // Pages are matched by identify(), not by pointer: another page object with a known id is
    // added to neither part.
    if (!m_pollTitleBar->getPollItemByID(page->identify())) {
        m_pollTitleBar->addPollItem(page);
        m_tabContent->addContentView(page->view());
    } else {
        m_pollTitleBar->selectPollItemAtIndex(0);
    }
    update();
}

void VMTabControl::insertTabViewItem(const VMTabViewItemRef& page, int32_t index)
{
    if (!m_pollTitleBar || !m_tabContent || !page)
        return;
    // A page whose id is already in the bar stays where it is; `index` is then ignored.
    if (!m_pollTitleBar->getPollItemByID(page->identify())) {
        m_pollTitleBar->insertPollItem(page, index);
        m_tabContent->addContentView(page->view());
    }
    update();
}

void VMTabControl::removeTabViewItem(const VMTabViewItemRef& page)
{
    if (!m_pollTitleBar || !m_tabContent || !page)
        return;
    m_pollTitleBar->removePollItem(page);
    m_tabContent->removeContentView(page->view());
    update();
}

void VMTabControl::reset()
{
    // The owner and the frame observer survive, but the old pages are not handed to the new parts.
    dropParts();
    makeParts();
}

VMTabViewItemRef VMTabControl::getTabViewItemById(const std::string& identify) const
{
    return m_pollTitleBar ? m_pollTitleBar->getPollItemByID(identify) : nullptr;
}

void VMTabControl::selectTabViewItem(const VMTabViewItemRef& page)
{
    if (!m_pollTitleBar)
        return;
    m_pollTitleBar->selectPollItem(page);
    update();
}

void VMTabControl::selectTabViewItemAtIndex(int index)
{
    if (!m_pollTitleBar)
        return;
    m_pollTitleBar->selectPollItemAtIndex(index);
    update();
}

void VMTabControl::selectTabViewItemById(const std::string& identify)
{
    if (!m_pollTitleBar)
        return;
    m_pollTitleBar->selectPollItemByID(identify);
    update();
}

VMTabViewItemRef VMTabControl::selectedViewItem() const
{
    return m_pollTitleBar ? m_pollTitleBar->selectedTabViewItem() : nullptr;
}

ui::ViewRef VMTabControl::getContentView()
{
    auto page = selectedViewItem();
    return page ? page->view() : nullptr;
}

void VMTabControl::setAddButtonVisibility(bool visible)
{
    if (m_pollTitleBar)
        m_pollTitleBar->setPollEditButtonVisibility(visible);
}

void VMTabControl::pollItemDidSelect()
{
    // The owner may release this control during the callback; this reference keeps it alive until
    // the method returns.
    auto keep = self<VMTabControl>();
    update();
    if (auto owner = delegate())
        owner->didSelectTabViewItem(selectedViewItem());
}

void VMTabControl::editButtonDidClick()
{
    if (auto owner = delegate())
        owner->didClickTabAddButton();
}

void VMTabControl::update()
{
    if (m_pollTitleBar)
        m_pollTitleBar->update();
    if (m_tabContent)
        m_tabContent->update();
}

void VMTabControl::cleanUp()
{
    // Observing stops first, so no frame change triggers a layout while the parts are being
    // dropped.
    m_subscriptions.cancelAll();
    m_delegate.reset();
    dropParts();
}

void VMTabControl::drawRect(const ui::Rect&)
{
    auto* context = ui::GraphicsContext::current();
    if (!context)
        return;
    const ui::Rect& b = bounds();
    context->setFillColor(ui::Color::colorWithCalibratedWhite(219.0 / 255.0, 1));
    context->fillRect(b);
    auto line = ui::BezierPath::bezierPath();
    // With flipped coordinates, y equal to the height is the bottom edge.
    line->moveToPoint({ 0, b.size.height });
    line->lineToPoint({ b.size.width, b.size.height });
    line->setLineWidth(1);
    context->setStrokeColor(ui::Color::colorWithCalibratedRed(0.749, 0.753, 0.749, 1));
    context->strokePath(*line);
}
