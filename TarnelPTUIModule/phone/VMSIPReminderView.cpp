/*
 * Paints a red strip and keeps its icon and label in step with the connected call. Two paths end
 * in updateInfo, which sets the text and centres both subviews: a refresh chain, where
 * updateSIPCallView schedules its own next run, and the frame-change notification, which only lays
 * out again. Callbacks hold the view weakly, so neither a waiting refresh nor the observer keeps
 * it alive.
 */
#include "phone/VMSIPReminderView.h"

#include <cmath>

#include "VCommonUI/VPBundleHelper.h"
#include "base/Strings.h"
#include "core/PTManagers.h"
#include "phone/VMSIPCallHelper.h"
#include "phone/VMSIPCallItem.h"
#include "phone/VMSipUIMgr.h"
#include "ui/Color.h"
#include "ui/Font.h"
#include "ui/GraphicsContext.h"
#include "ui/ParagraphStyle.h"
#include "ui/TextMeasurer.h"

namespace {

// The peer's name as the bar shows it: the contact's, else the display name.
std::string sipReminderPeerName(const VMSIPCallItem& call)
{
    const std::string buddy = call.getBuddyScreenName();
    return buddy.empty() ? call.peerDisplayName.value_or("") : buddy;
}

} // namespace

std::shared_ptr<VMSIPReminderView> VMSIPReminderView::create(const ui::Rect& frame)
{
    std::shared_ptr<VMSIPReminderView> view(new VMSIPReminderView(frame));
    // Runs after the shared pointer exists, because initSubview takes a weak reference to the view
    // through self.
    view->initSubview();
    return view;
}

VMSIPReminderView::~VMSIPReminderView() { cleanUp(); }

void VMSIPReminderView::initSubview()
{
    // These frames are only starting positions; updateInfo moves both subviews as soon as there is
    // text to measure.
    m_imageView = ui::ImageView::create(ui::Rect(20, (frame().size.height - kImageSize) / 2, kImageSize, kImageSize));
    m_imageView->setImage(VPBundleHelper::getImageByName("phone_11x11"));
    m_infoTextField = ui::TextField::labelWithString({});
    m_infoTextField->setFrame(ui::Rect(26, 8, 150, 16));
    m_infoTextField->setEditable(false);
    m_infoTextField->setBordered(false);
    m_infoTextField->setDrawsBackground(false);
    m_infoTextField->setAlignment(ui::TextAlignment::Left);
    m_infoTextField->setTextColor(ui::Color::whiteColor());
    addSubview(m_imageView);
    addSubview(m_infoTextField);
    setPostsFrameChangedNotifications(true);
    std::weak_ptr<VMSIPReminderView> weak = self<VMSIPReminderView>();
    m_subscriptions.observe(ui::kViewFrameDidChangeNotification, static_cast<const base::Object*>(this), [weak](const base::Notification&) {
        if (auto view = weak.lock())
            view->viewResized();
    });
}

void VMSIPReminderView::drawRect(const ui::Rect&)
{
    if (auto* context = ui::GraphicsContext::current()) {
        context->setFillColor(ui::Color::colorWithSRGBRed(235.0 / 255, 90.0 / 255, 90.0 / 255, 1));
        context->fillRect(bounds());
    }
}

void VMSIPReminderView::mouseDown(const ui::Event& event)
{
    auto sip = ptmanagers::sipCallHelper();
    if (VMSipUIMgr* ui = sip ? sip->sipCallUIHelper() : nullptr)
        ui->navigateToSIPDialPanel();
    ui::View::mouseDown(event);
}

void VMSIPReminderView::reminderViewVisibleShouldChanged()
{
    // The text is refreshed first, so the bar already carries the current call when the delegate
    // reacts.
    updateSIPCallView();
    if (auto delegate = m_privateDelegate.lock())
        delegate->onSipReminderViewVisibleShouldChanged();
}

// Refreshes itself every second exactly while a call is connected.
void VMSIPReminderView::updateSIPCallView()
{
    auto sip = ptmanagers::sipCallHelper();
    const auto call = sip && sip->isInSIPCall() ? sip->activeCallItem() : nullptr;
    if (!call) {
        // Without a connected call the chain stops here, since nothing schedules the next refresh.
        // The empty name and time still pass through updateInfo, which makes the label " - ".
        m_pendingUpdate.cancelAll();
        updateInfo({}, {});
        return;
    }
    updateInfo(sipReminderPeerName(*call), call->callDurationTime());
    schedule2UpdateCallReminderView();
}

void VMSIPReminderView::schedule2UpdateCallReminderView()
{
    // Keeps at most one refresh waiting. updateSIPCallView is also called from outside the timer,
    // and without this cancel each such call would start a further chain running beside the first.
    m_pendingUpdate.cancelAll();
    std::weak_ptr<VMSIPReminderView> weak = self<VMSIPReminderView>();
    m_pendingUpdate.afterDelay(kRefreshInterval, [weak] {
        if (auto view = weak.lock())
            view->updateSIPCallView();
    });
}

void VMSIPReminderView::updateInfo(const std::string& name, const std::string& time)
{
    std::string shown = name;
    // Lengths count UTF-16 units. A name of 20 units stays whole; one of 21 becomes its first 17
    // plus "...", 20 in all.
    if (base::utf16Length(name) > kMaxNameLength)
        shown = base::substringWithRange(name, base::Range { 0, kShortenedNameLength }) + "...";
    const ui::AttributedString text = getStringAttribute(shown + " - " + time);
    const ui::Size textSize = ui::TextMeasurer::shared()->sizeOfString(text);
    const ui::Size bar = frame().size;
    // The 16 is the label's offset from the icon's left edge: 11 for the icon and 5 for the gap.
    // With text 100.4 wide in a bar of 400, the group is trunc(116.4) = 116 wide, the icon starts
    // at (400 - 116) / 2 = 142, and the label starts at 158 and takes the remaining 242.
    const double width = std::trunc(textSize.width + 16);
    const double imageX = (bar.width - width) / 2;
    m_imageView->setFrameOrigin(ui::Point(imageX, (bar.height - kImageSize) / 2));
    m_infoTextField->setAttributedStringValue(text);
    m_infoTextField->setFrame(ui::Rect(imageX + 16, (bar.height - textSize.height) / 2, bar.width - (imageX + 16), 16));
}

ui::AttributedString VMSIPReminderView::getStringAttribute(const std::string& text) const
{
    ui::TextAttributes attributes;
    attributes.font = ui::Font::systemFontOfSize(12);
    attributes.foregroundColor = ui::Color::whiteColor();
    ui::ParagraphStyle paragraph;
    paragraph.setAlignment(ui::TextAlignment::Left);
    attributes.paragraphStyle = paragraph;
    return ui::AttributedString(text, attributes);
}

// Laid out again for the new width, without asking whether the call is still connected.
void VMSIPReminderView::viewResized()
{
    auto sip = ptmanagers::sipCallHelper();
    const auto call = sip ? sip->activeCallItem() : nullptr;
    // The image view is null once cleanUp has run, and updateInfo uses it unchecked.
    if (call && m_imageView)
        updateInfo(sipReminderPeerName(*call), call->callDurationTime());
}

// Also called by the destructor, so it may run twice; the null checks let the second pass find
// nothing to remove. Callbacks are cancelled before the subviews are dropped.
void VMSIPReminderView::cleanUp()
{
    m_subscriptions.cancelAll();
    m_pendingUpdate.cancelAll();
    m_privateDelegate.reset();
    for (const ui::ViewRef& view : { ui::ViewRef(m_imageView), ui::ViewRef(m_infoTextField) })
        if (view)
            view->removeFromSuperview();
    m_imageView.reset();
    m_infoTextField.reset();
}
