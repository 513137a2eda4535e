/*
 * Builds and draws the side panel's root and its sections, each a title bar above a content area.
 * Clicks travel upwards: the button and the click area find their section through the superview
 * chain, and the section passes its tag to a weakly held delegate that does the work. Views come
 * from create, which builds the subviews after construction where there are any. Teardown runs the
 * other way, from the section's cleanUp to the title bar's, with the delegate dropped first so
 * that later clicks do nothing.
 */
#include "meetingwindow/sidepanel/VMSidePanelViews.h"

#include <cmath>

#include "VCommonUI/VMBackgroundView.h"
#include "VCommonUI/VMButton.h"
#include "core/MeetingManagers.h"
#include "core/VPConfHelper.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "ui/BindAction.h"
#include "ui/Color.h"
#include "ui/Event.h"
#include "ui/Font.h"
#include "ui/GraphicsContext.h"
#include "ui/TextField.h"
#include "video/VPConfImageHelper.h"
#include "video/VPConfLayoutMgr.h"

namespace {

constexpr double kSidePanelButtonX = 19;
constexpr double kSidePanelButtonSide = 16;
// The label starts where the button ends, 19 + 16 = 35. In a bar 300 wide it gets 300 - 35 - 28 =
// 237.
constexpr double kSidePanelLabelX = 35;
constexpr double kSidePanelLabelHeight = 17;
constexpr double kSidePanelLabelRightRoom = 28;
// The system version from which the title uses the text face of the system font.
constexpr int kSidePanelTextFaceVersion = 11;

ui::FontRef sidePanelTitleFont()
{
    // Without the helper the version is unknown, and the plain system font is used at the same
    // size.
    auto* helper = VPConfHelper::sharedConfHelper();
    if (helper && helper->getSystemVersion() >= kSidePanelTextFaceVersion)
        return ui::Font::fontWithNameOrSystemFont("SanFrancisoText-Medium", 13);
    return ui::Font::systemFontOfSize(13);
}

} // namespace

// ---- The root ----

std::shared_ptr<VMSidePanelView> VMSidePanelView::create(const ui::Rect& frame)
{
    return std::shared_ptr<VMSidePanelView>(new VMSidePanelView(frame));
}

void VMSidePanelView::drawRect(const ui::Rect&)
{
    auto* context = ui::GraphicsContext::current();
    if (!context)
        return;
    context->setFillColor(ui::Color::whiteColor());
    // The whole bounds are painted, not just the dirty part, so the line below is always drawn
    // over fresh white.
    context->fillRect(bounds());
    auto main = managers::mainUIMgr();
    if (!main || !main->isWindowShowQuickStart())
        return;
    context->setFillColor(ui::Color::colorWithDeviceRed(236 / 255.0, 236 / 255.0, 236 / 255.0, 1));
    // One point wide, covering x from 1 to 2, so the outermost point stays white.
    context->fillRect(ui::Rect(1, 0, 1, bounds().size.height));
}

// ---- The title bar ----

std::shared_ptr<VMSidePanelSessionTitleView> VMSidePanelSessionTitleView::create(const ui::Rect& frame)
{
    // build binds the button to a shared pointer to this view, which exists only once a shared_ptr
    // owns it. It therefore cannot run in the constructor.
    std::shared_ptr<VMSidePanelSessionTitleView> view(new VMSidePanelSessionTitleView(frame));
    view->setTag(kTag);
    view->build();
    return view;
}

void VMSidePanelSessionTitleView::build()
{
    const ui::Rect b = bounds();
    // Rounding up keeps the button on a whole point: a bar of 44 gives 14, and one of 45 gives 15
    // instead of 14.5.
    m_button = VMButton::create(ui::Rect(kSidePanelButtonX, std::ceil((b.size.height - kSidePanelButtonSide) / 2),
                                         kSidePanelButtonSide, kSidePanelButtonSide));
    m_button->setTag(kButtonTag);
    m_button->setNormalImage(VPConfImageHelper::getConfImage("sidepanel_manage"));
    m_button->setHoverImage(VPConfImageHelper::getConfImage("sidepanel_manage_hover"));
    m_button->setPressImage(VPConfImageHelper::getConfImage("sidepanel_manage_press"));
    // Only the right margin stretches, so the button stays at the left as the panel widens.
    m_button->setAutoresizingMask(ui::Autoresizing::MaxXMargin);
    ui::bindAction(std::static_pointer_cast<ui::Control>(m_button), self<VMSidePanelSessionTitleView>(),
                   &VMSidePanelSessionTitleView::onExpandCollapseButtonClicked, "onExpandCollapseButtonClicked:");
    addSubview(m_button);
    const double x = m_button ? kSidePanelLabelX : kSidePanelButtonX;
    m_label = ui::TextField::create(ui::Rect(x, (b.size.height - kSidePanelLabelHeight) / 2,
                                             b.size.width - x - kSidePanelLabelRightRoom, kSidePanelLabelHeight));
    m_label->setTag(kLabelTag);
    m_label->setEditable(false);
    m_label->setBordered(false);
    m_label->setBezeled(false);
    m_label->setDrawsBackground(false);
    m_label->setAlignment(ui::TextAlignment::Center);
    m_label->setTextColor(ui::Color::colorWithCalibratedRed(52 / 255.0, 52 / 255.0, 52 / 255.0, 1));
    m_label->setFont(sidePanelTitleFont());
    // A default that stays until setTitle brings a text that isn't empty.
    m_label->setStringValue("Participants");
    m_label->setAutoresizingMask(ui::Autoresizing::WidthSizable);
    addSubview(m_label);
    // The click area begins at the label's left edge, clear of the button, so the button still
    // gets its own clicks. Being added last, it lies over the label and takes the clicks there.
    m_container = VMSidePanelSessionTitleContainer::create(ui::Rect(x, 0, b.size.width - x, b.size.height));
    m_container->setTag(kContainerTag);
    m_container->setAutoresizingMask(ui::Autoresizing::WidthSizable | ui::Autoresizing::HeightSizable);
    addSubview(m_container);
}

void VMSidePanelSessionTitleView::cleanUp()
{
    if (m_button) {
        // The action is cleared before the button leaves, so it can no longer call into this view.
        // The members themselves are kept, and the accessors still return them.
        m_button->setTargetAction({});
        m_button->removeFromSuperview();
    }
    if (m_label)
        m_label->removeFromSuperview();
    if (m_container)
        m_container->removeFromSuperview();
}

void VMSidePanelSessionTitleView::setTitle(const std::optional<std::string>& title)
{
    // A missing or empty title leaves the present text as it is.
    if (title && !title->empty() && m_label)
        m_label->setStringValue(*title);
}

std::string VMSidePanelSessionTitleView::title() const
{
    return m_label ? m_label->stringValue() : std::string();
}

void VMSidePanelSessionTitleView::showArrowButton()
{
    if (m_button)
        m_button->setHidden(false);
}

void VMSidePanelSessionTitleView::hideArrowButton()
{
    if (m_button)
        m_button->setHidden(true);
}

ui::Rect VMSidePanelSessionTitleView::getArrowButtonFrame() const
{
    auto layout = managers::layoutMgr();
    // The result is also an empty rectangle when there is no button.
    return layout && m_button ? layout->getRectInScreenForView(m_button.get()) : ui::Rect();
}

void VMSidePanelSessionTitleView::onExpandCollapseButtonClicked()
{
    // Does nothing once the title bar has been taken out of its section.
    if (auto section = std::dynamic_pointer_cast<VMSidePanelSessionView>(superview()))
        section->onManagePanelButtonClicked();
}

void VMSidePanelSessionTitleView::drawRect(const ui::Rect&)
{
    if (auto* context = ui::GraphicsContext::current()) {
        context->setFillColor(ui::Color::whiteColor());
        context->fillRect(bounds());
    }
}

// ---- The click area ----

std::shared_ptr<VMSidePanelSessionTitleContainer> VMSidePanelSessionTitleContainer::create(const ui::Rect& frame)
{
    return std::shared_ptr<VMSidePanelSessionTitleContainer>(new VMSidePanelSessionTitleContainer(frame));
}

void VMSidePanelSessionTitleContainer::mouseUp(const ui::Event& event)
{
    // The interval runs from the last click taken, and ignored ones don't extend it. With clicks
    // at 10.0, 10.3 and 10.5 s, the first and third toggle the section and the second is dropped.
    if (event.timestamp() - m_lastMouseUp <= kClickInterval)
        return;
    m_lastMouseUp = event.timestamp();
    auto title = superview();
    // The section is two levels up: this view sits in the title bar, and the title bar in the
    // section.
    if (auto section = std::dynamic_pointer_cast<VMSidePanelSessionView>(title ? title->superview() : nullptr))
        section->expandCollapseSessionView();
}

// ---- A section ----

std::shared_ptr<VMSidePanelSessionView> VMSidePanelSessionView::create(const ui::Rect& frame)
{
    std::shared_ptr<VMSidePanelSessionView> view(new VMSidePanelSessionView(frame));
    view->build();
    return view;
}

void VMSidePanelSessionView::build()
{
    const ui::Rect b = bounds();
    const double title = VMSidePanelSessionTitleView::kHeight;
    // The y axis points up, so the title bar sits at the top. In a section 200 high it starts at
    // 156, and the content fills 0 to 156.
    m_titleView = VMSidePanelSessionTitleView::create(ui::Rect(0, b.size.height - title, b.size.width, title));
    // The flexible bottom margin keeps the title bar at the top, at a fixed height, while the
    // content below takes up a change in height.
    m_titleView->setAutoresizingMask(ui::Autoresizing::WidthSizable | ui::Autoresizing::MinYMargin);
    addSubview(m_titleView);
    m_contentView = VMBackgroundView::create(ui::Rect(0, 0, b.size.width, b.size.height - title));
    m_contentView->setTag(kContentTag);
    m_contentView->setBackgroundColor(ui::Color::whiteColor());
    m_contentView->setAutoresizingMask(ui::Autoresizing::WidthSizable | ui::Autoresizing::HeightSizable);
    addSubview(m_contentView);
}

void VMSidePanelSessionView::cleanUp()
{
    // Dropped first, so that nothing during or after the teardown reaches the controller.
    m_actionDelegate.reset();
    if (m_titleView) {
        m_titleView->cleanUp();
        m_titleView->removeFromSuperview();
    }
    if (m_contentView)
        m_contentView->removeFromSuperview();
}

void VMSidePanelSessionView::setTitle(const std::optional<std::string>& title)
{
    if (m_titleView)
        m_titleView->setTitle(title);
}

void VMSidePanelSessionView::updateUI()
{
    if (m_titleView)
        m_titleView->updateUI();
}

void VMSidePanelSessionView::showArrowButton()
{
    if (m_titleView)
        m_titleView->showArrowButton();
}

void VMSidePanelSessionView::hideArrowButton()
{
    if (m_titleView)
        m_titleView->hideArrowButton();
}

void VMSidePanelSessionView::expandCollapseSessionView()
{
    // The tag tells the controller which section is asking. Once the controller or the link to it
    // is gone, the request is dropped.
    if (auto delegate = m_actionDelegate.lock())
        delegate->expandCollapseSessionViewWithTag(tag());
}

void VMSidePanelSessionView::onManagePanelButtonClicked()
{
    if (auto delegate = m_actionDelegate.lock())
        delegate->managePanelWithTag(tag());
}

void VMSidePanelSessionView::closeSessionView()
{
    if (auto delegate = m_actionDelegate.lock())
        delegate->closeSessionViewWithTag(tag());
}
