/*
 * Shows the waiting-room screen. create() builds the subviews once, and updateUI() then fills them
 * from the waiting-room record and the meeting topic, hides those with nothing to show and lays
 * out. Layout reads its choices from the stored layout type and the subviews' hidden flags, so
 * those must be set before relayoutUI() runs. Frame changes lay out again without reading the
 * record. cleanup() comes last, because updateUI() and relayoutUI() dereference the subviews it
 * drops.
 */
#include "meetingwindow/VMSilentModeFrameView.h"

#include <cmath>

#include "VCommonUI/VMAutoIdentifier.h"
#include "VCommonUI/VMTouchBar.h"
#include "VCommonUI/VPBundleHelper.h"
#include "business/IQorConfMgrAPI.h"
#include "business/QorConfRecords.h"
#include "core/VMConfHelper.h"
#include "core/VPConfHelper.h"
#include "meetingwindow/screens/MeetingScreenDoubleClick.h"
#include "meetingwindow/screens/SilentModeStyle.h"
#include "meetingwindow/VMSilentModeHelper.h"
#include "ui/BindAction.h"
#include "ui/GraphicsContext.h"
#include "ui/Image.h"

using silent_mode_style::boldFontNamed;
using silent_mode_style::srgb255;
namespace resize = ui::Autoresizing;

namespace {
// Flexible margins with no sizable flag keep a subview's size fixed and let it float as the window
// resizes, until the next layout places it exactly.
constexpr uint32_t kAllMarginsFlexible = resize::MinXMargin | resize::MaxXMargin | resize::MinYMargin | resize::MaxYMargin;
// The key is looked up exactly as spelled here, so its spelling has to match the string table's.
constexpr const char* kTestAudioTitleKey = "LN_Tets_Speaker_And_Mic_38961";
// The English sentence is itself the localisation key that updateUI() passes to localizedString().
constexpr const char* kDefaultTitle = "Please wait, the meeting host will let you in soon.";
} // namespace

std::shared_ptr<VMSilentModeFrameView> VMSilentModeFrameView::create(const ui::Rect& frame,
                                                                     const std::shared_ptr<VMSilentModeHelper>& helper)
{
    std::shared_ptr<VMSilentModeFrameView> view(new VMSilentModeFrameView(frame));
    view->m_silentHelper = helper;
    // Called here and not in the constructor, because binding the button's action needs self(),
    // which works only once a shared_ptr owns the view.
    view->initSubviews();
    view->setPostsFrameChangedNotifications(true);
    // The view owns the subscription, so a strong capture would make a cycle and the view would
    // never be freed.
    std::weak_ptr<VMSilentModeFrameView> weak = view;
    view->m_subscriptions.observe(ui::kViewFrameDidChangeNotification, view.get(), [weak](const base::Notification&) {
        if (auto self = weak.lock())
            self->viewDidResize();
    });
    return view;
}

VMSilentModeFrameView::VMSilentModeFrameView(const ui::Rect& frame)
    : ui::View(frame)
{
}

void VMSilentModeFrameView::initSubviews()
{
    makeTitle();
    makeLogoAndRule();
    makeTopic();
    makeDescription();
    makeTestAudioButton();
}

void VMSilentModeFrameView::makeTitle()
{
    // Leaves 147 on each side: a frame 1000 wide gives a title of 706. The origin is a placeholder
    // until the first layout.
    m_meetingTitle = ui::TextField::create(ui::Rect(0, 0, std::ceil(frame().size.width - 294), 39));
    m_meetingTitle->setFont(boldFontNamed("SFUIText-Bold", 24));
    m_meetingTitle->setTextColor(srgb255(73, 74, 96));
    m_meetingTitle->setAlignment(ui::TextAlignment::Center);
    m_meetingTitle->setLineBreakMode(ui::LineBreakMode::ByWordWrapping);
    m_meetingTitle->setEditable(false);
    m_meetingTitle->setSelectable(false);
    m_meetingTitle->setBordered(false);
    m_meetingTitle->setBezeled(false);
    m_meetingTitle->setDrawsBackground(false);
    m_meetingTitle->setAutoresizingMask(kAllMarginsFlexible);
    addSubview(m_meetingTitle);
}

void VMSilentModeFrameView::makeLogoAndRule()
{
    m_logoView = ui::ImageView::create(ui::Rect(0, 0, 60, 60));
    m_logoView->setImageAlignment(ui::ImageAlignment::Center);
    m_logoView->setAutoresizingMask(resize::MaxXMargin | resize::MinYMargin);
    addSubview(m_logoView);
    m_splitLine = VMLine::create(ui::Rect(0, 0, 2, 73));
    m_splitLine->setAutoresizingMask(kAllMarginsFlexible);
    addSubview(m_splitLine);
}

void VMSilentModeFrameView::makeTopic()
{
    m_meetingTopic = VMMultiLineTextField::create(ui::Rect(0, 0, kSimpleLayoutTopicWidth, 73));
    m_meetingTopic->setDrawsBorder(false);
    m_meetingTopic->setEditable(false);
    m_meetingTopic->setSelectable(false);
    m_meetingTopic->setBordered(false);
    m_meetingTopic->setFont(boldFontNamed("SFUIText-Bold", 24));
    m_meetingTopic->setTextColor(srgb255(118, 119, 136));
    m_meetingTopic->setWraps(true);
    m_meetingTopic->setDrawsBackground(false);
    m_meetingTopic->setAlignment(ui::TextAlignment::Left);
    m_meetingTopic->setAutoresizingMask(kAllMarginsFlexible);
    addSubview(m_meetingTopic);
}

void VMSilentModeFrameView::makeDescription()
{
    const ui::Size size = frame().size;
    // A starting frame only; 1000 by 600 gives 600 by 200. The layout with a description sets the
    // real one from the measured text.
    m_descriptScrollView = ui::ScrollView::create(ui::Rect(180, 104, std::ceil(0.6 * size.width), std::ceil(size.height / 3)));
    m_descriptScrollView->setBackgroundColor(ui::Color::whiteColor());
    m_descriptScrollView->setBorderType(ui::BorderType::NoBorder);
    m_descriptScrollView->setHasVerticalScroller(true);
    m_descriptScrollView->setAutoresizingMask(resize::WidthSizable | resize::HeightSizable);
    m_descriptTextView = ui::TextView::create(m_descriptScrollView->frame());
    m_descriptTextView->setDrawsBackground(false);
    m_descriptTextView->setEditable(false);
    m_descriptTextView->setSelectable(false);
    // The minimum height makes a short text still fill the visible area, while a longer one grows
    // downwards and scrolls. Tracking the width makes the text wrap to the view instead of running
    // sideways.
    m_descriptTextView->setMinSize({ 0, m_descriptScrollView->contentSize().height });
    m_descriptTextView->setVerticallyResizable(true);
    m_descriptTextView->textContainer()->setWidthTracksTextView(true);
    m_descriptScrollView->setDocumentView(m_descriptTextView);
    addSubview(m_descriptScrollView);
}

void VMSilentModeFrameView::makeTestAudioButton()
{
    m_testAudio = VMButton::create(ui::Rect(0, 0, 183, 15));
    // The touch bar finds this button by its identifier, so it must be set before makeTouchBar()
    // is called.
    m_testAudio->setIdentifier(VMAutoIdentifier());
    m_testAudio->setTitle(VPBundleHelper::localizedString(kTestAudioTitleKey));
    m_testAudio->setFont(ui::Font::fontWithNameOrSystemFont("SFProText-Regular", 13));
    m_testAudio->setNormalTitleColor(srgb255(46, 140, 255));
    m_testAudio->setPressTitleColor(srgb255(86, 170, 203));
    m_testAudio->setAutoresizingMask(resize::MinXMargin | resize::MaxXMargin | resize::MaxYMargin);
    ui::bindAction(m_testAudio, self<VMSilentModeFrameView>(), &VMSilentModeFrameView::onTestAudioButtonClicked,
                   "onTestAudioButtonClicked:");
    // Runs after the title and font are set, since placeTestAudioButton() centres the button by
    // its resulting width. The 183 by 15 above is only a starting size.
    m_testAudio->sizeToFit();
    addSubview(m_testAudio);
}

// Refresh -----------------------------------------------------------------------------------------

void VMSilentModeFrameView::readWaitingRoomRecord(ui::ImageRef& logo, std::string& title, std::string& description)
{
    auto* api = VMConfHelper::getConfApi();
    const QorWaitingRoomInfo_s* record = api ? api->GetWaitingRoomInfo() : nullptr;
    // Without a record the outputs stay empty and m_waitRoomLayoutType keeps its last value, which
    // is 0 at first.
    if (!record)
        return;
    const std::string logoPath = record->logoPath.c_str();
    // An empty path leaves the logo null, and updateUI() then hides the logo view.
    if (!logoPath.empty())
        logo = ui::Image::imageWithContentsOfFile(logoPath);
    title = record->title.c_str();
    description = record->description.c_str();
    m_waitRoomLayoutType = record->layoutType;
}

void VMSilentModeFrameView::updateUI()
{
    ui::ImageRef logo;
    std::string title;
    std::string description;
    readWaitingRoomRecord(logo, title, description);
    // Type 0 takes the default title and shows neither logo nor description; any other value takes
    // its texts from the record.
    const bool customised = m_waitRoomLayoutType != 0;
    m_meetingTitle->setStringValue(customised ? title : VPBundleHelper::localizedString(kDefaultTitle));
    // Setting null also drops a logo left from an earlier refresh.
    m_logoView->setImage(logo && customised ? logo : nullptr);
    m_logoView->setHidden(!(logo && customised));
    auto* helper = VPConfHelper::sharedConfHelper();
    const std::string topic = helper ? helper->getMeetingTopic().value_or("") : "";
    m_meetingTopic->setStringValue(topic);
    // An empty topic is hidden here, and the customised layouts close up the row around it.
    // defaultLayout() shows the field again.
    m_meetingTopic->setHidden(topic.empty());
    const bool showDescription = customised && !description.empty();
    // The text is replaced only when it will be shown; otherwise the scroll view is hidden and its
    // old text stays in the storage.
    if (showDescription) {
        ui::TextAttributes attributes;
        attributes.font = ui::Font::fontWithNameOrSystemFont("SFUIText-Regular", 14);
        attributes.foregroundColor = srgb255(156, 156, 174);
        ui::ParagraphStyle paragraph;
        paragraph.setAlignment(ui::TextAlignment::Justified);
        attributes.paragraphStyle = paragraph;
        m_descriptTextView->textStorage()->setAttributedString(ui::AttributedString(description, attributes));
    }
    m_descriptScrollView->setHidden(!showDescription);
    // Comes last because relayoutUI() picks the layout from the description's hidden flag, and the
    // layouts read the logo's and topic's flags.
    relayoutUI();
}

void VMSilentModeFrameView::viewDidResize()
{
    // A hidden view skips the work on resize. updateUI() lays out regardless of visibility, so
    // calling it when the view is shown again brings the positions up to date.
    if (!isHidden())
        relayoutUI();
}

void VMSilentModeFrameView::relayoutUI()
{
    // Only type 1 uses the customised layouts; 0 and any other value get the default one.
    if (m_waitRoomLayoutType != 1)
        defaultLayout();
    else if (m_descriptScrollView->isHidden())
        simpleLayoutWithoutDescriptView();
    else
        simpleLayoutWithDesriptView();
}

void VMSilentModeFrameView::drawRect(const ui::Rect& /*dirtyRect*/)
{
    auto* context = ui::GraphicsContext::current();
    if (!context)
        return;
    context->setFillColor(ui::Color::whiteColor());
    // Fills the whole bounds and not just the dirty part, so the background is white whatever area
    // is asked for.
    context->fillRect(bounds());
}

void VMSilentModeFrameView::mouseDown(const ui::Event& event) { toggleMeetingFullScreenOnDoubleClick(event, window()); }

void VMSilentModeFrameView::onTestAudioButtonClicked(ui::Button& /*sender*/)
{
    if (auto* helper = VPConfHelper::sharedConfHelper())
        helper->notifyPTOpenMediaSetting(1);
}

// Touch bar ------------------------------------------------------------------------------------------

std::shared_ptr<ui::TouchBar> VMSilentModeFrameView::makeTouchBar()
{
    auto touchBar = ui::TouchBar::create();
    // The bar holds only identifiers; it asks its delegate, this view, for the item through
    // makeItemForIdentifier().
    touchBar->setDelegate(std::static_pointer_cast<ui::TouchBarDelegate>(self<VMSilentModeFrameView>()));
    touchBar->setCustomizationIdentifier("VMSilentModeFrameView");
    touchBar->setDefaultItemIdentifiers({ m_testAudio->identifier() });
    touchBar->setPrincipalItemIdentifier(m_testAudio->identifier());
    return touchBar;
}

std::shared_ptr<ui::TouchBarItem> VMSilentModeFrameView::makeItemForIdentifier(ui::TouchBar& /*touchBar*/,
                                                                              const std::string& identifier)
{
    // After cleanup() there is no button, so no item can be made. Identifiers other than the
    // button's are not ours and also get null.
    if (!m_testAudio || identifier != m_testAudio->identifier())
        return nullptr;
    auto item = VMTouchBar::buttonItemWithAssociatedButton(m_testAudio);
    // The tint is applied only if an item was made and its view is a button; otherwise the item is
    // returned as it is.
    if (auto button = item ? std::dynamic_pointer_cast<ui::Button>(item->view()) : nullptr)
        button->setBezelColor(ui::Color::colorWithDeviceRed(40.0 / 255, 125.0 / 255, 1, 1));
    return item;
}

// Teardown ----------------------------------------------------------------------------------------------

void VMSilentModeFrameView::cleanup()
{
    // Cancelled first, so that a frame change during teardown cannot start a layout on subviews
    // that are being dropped.
    m_subscriptions.cancelAll();
    m_silentHelper.reset();
    if (m_testAudio) {
        // The testAudio() accessor hands the button out, so it may outlive this view's reference.
        // Clearing target and action stops it from calling back here.
        m_testAudio->setTarget(nullptr);
        m_testAudio->setAction(nullptr);
    }
    const ui::ViewRef parts[] = { m_meetingTitle, m_testAudio, m_meetingTopic, m_logoView, m_splitLine, m_descriptTextView,
                                  m_descriptScrollView };
    // Null entries are skipped, so a second cleanup() finds nothing to remove.
    for (const auto& part : parts)
        if (part)
            part->removeFromSuperview();
    m_meetingTitle = nullptr;
    m_testAudio = nullptr;
    m_meetingTopic = nullptr;
    m_logoView = nullptr;
    m_splitLine = nullptr;
    m_descriptTextView = nullptr;
    m_descriptScrollView = nullptr;
}
