// The Q&A window controller: its window and set-up, the layout by role, the
// tab strip with its counts, the empty-list texts, the reading position
// across a resize, and the actions it hands to its input and settings.
#include "qa_polls/VMQAWindowController.h"

#include "VCommonUI/VMBackgroundView.h"
#include "VCommonUI/VMButton.h"
#include "VCommonUI/VMUtil.h"
#include "VCommonUI/VMWindowAdditions.h"
#include "VCommonUI/VMWindowWidges.h"
#include "VCommonUI/VPBundleHelper.h"
#include "business/IVelaQAComponent.h"
#include "core/VMConfHelper.h"
#include "core/VPConfHelper.h"
#include "qa_polls/VMQAUIMgr.h"
#include "qa_polls/qa/QAQuestionComposer.h"
#include "qa_polls/qa/QAQuestionLists.h"
#include "qa_polls/qa/QASettingsPopover.h"
#include "qa_polls/qa/VMQAQuestionInput.h"
#include "qa_polls/qa/VMQATabView.h"
#include "qa_polls/qa/VMQAWindow.h"
#include "ui/BindAction.h"
#include "ui/Color.h"
#include "ui/TextField.h"
#include "ui/Window.h"
#include "ui/WindowConstants.h"

namespace {

// The size the window is built at. Frames in loadWindow and its helpers are computed from it, and
// the autoresizing masks carry them over to other sizes.
constexpr double kQAWindowWidth = 360;
constexpr double kQAWindowHeight = 600;
constexpr double kQAWindowTabHeight = 54;
// The band above the tab strip: the window widgets, the title and the settings button.
constexpr double kQAWindowTitleHeight = 32;
// How long the window size must stay unchanged before updateHeight runs; see windowDidResize.
constexpr double kQAWindowUpdateHeightDelay = 0.5;
// Observed in windowDidLoad, where each post of this notification runs updateUI.
constexpr const char* kQAWindowVoiceOverStatusChanged = "NSAccessibilityVoiceOverStatusChanged";

// The tab of each tag: its title key, in tag order from 231.
constexpr const char* kQAWindowTabKeys[] = {
    "LN_Meeting_QA_All_Questions_40651", "LN_Meeting_QA_My_Questions_40651", "LN_Meeting_QA_Open_21381",
    "Answered", "LN_Meeting_QA_Tablist_Dismiss_21381",
};

// Does no range check: the tag must pass qaWindowIsTab. Tag 233, for example, gives index 2, the
// title key of the open questions.
const char* qaWindowTabKey(int64_t tag) { return kQAWindowTabKeys[tag - VMQAWindowController::kAllQuestionsTag]; }

// The tags form one unbroken range, so two comparisons are enough; a new tag has to extend the
// range and the title table together.
bool qaWindowIsTab(int64_t tag)
{
    return tag >= VMQAWindowController::kAllQuestionsTag && tag <= VMQAWindowController::kDismissedTag;
}

// A text field stripped down to a plain centred caption: no background or border, and neither
// editable nor selectable. It starts empty, and the text is set later.
std::shared_ptr<ui::TextField> qaWindowLabel(const ui::Rect& frame, ui::FontRef font, ui::ColorRef color)
{
    auto label = ui::TextField::labelWithString("");
    label->setFrame(frame);
    label->setFont(std::move(font));
    label->setTextColor(std::move(color));
    label->setAlignment(ui::TextAlignment::Center);
    label->setDrawsBackground(false);
    label->setBordered(false);
    label->setEditable(false);
    label->setSelectable(false);
    return label;
}

} // namespace

// The lists get their question lookup and the upvote permission as callbacks on this controller,
// so both are asked at the time of use. The callbacks hold a bare `this`, so the lists must not
// outlive the controller. Once the manager is gone, upvoting counts as not allowed.
VMQAWindowController::VMQAWindowController()
    : m_lists(std::make_unique<QAQuestionLists>(QAQuestionLists::Lookups {
        [this](const std::string& questionId) { return getQuestionById(questionId); },
        [this] {
            auto manager = qaMgr();
            return manager && manager->isAllowAttendeeUpvoteQuestion();
        },
    }))
    , m_composer(std::make_unique<QAQuestionComposer>(*this))
    , m_settings(std::make_unique<QASettingsPopover>(*this))
{
}

// Keeps only a weak reference, so the window does not hold the manager alive. Code here therefore
// fetches it through qaMgr() for each use and checks the result.
std::shared_ptr<VMQAWindowController> VMQAWindowController::initWithQAMgr(const std::weak_ptr<VMQAUIMgr>& manager)
{
    std::shared_ptr<VMQAWindowController> controller(new VMQAWindowController());
    controller->m_qaMgr = manager;
    return controller;
}

VMQAWindowController::~VMQAWindowController()
{
    // The pending height update and the notification handler both capture `this`, so they are
    // cancelled before anything else is taken down.
    m_heightUpdate.cancelAll();
    m_subscriptions.cancelAll();
    m_lists->cleanUp();
    m_composer->cleanUp();
    m_settings->cleanUp();
}

IVelaQAComponent* VMQAWindowController::getQAComponent() const { return VMConfHelper::getQAComponent(); }

// Gives null for an empty id without asking the component, and null when there is no component.
IVelaQAQuestion* VMQAWindowController::getQuestionById(const std::string& questionId) const
{
    auto* qa = getQAComponent();
    if (questionId.empty() || !qa)
        return nullptr;
    return qa->GetQuestionByID(Qor::CStringT<char>(questionId));
}

ui::ViewRef VMQAWindowController::qaContainer() const { return m_qaContainer; }

// Without a manager the answer is NO, whereas a manager without a Q&A component answers YES. Most
// callers check the manager first, so the two cases do not mix.
bool VMQAWindowController::isAttendee() const
{
    auto manager = qaMgr();
    return manager && manager->isWebinarAttendee();
}

// ---- The window ----

void VMQAWindowController::loadWindow()
{
    const uint32_t style = ui::WindowStyle::Titled | ui::WindowStyle::Closable | ui::WindowStyle::Miniaturizable
        | ui::WindowStyle::Resizable | ui::WindowStyle::FullSizeContentView;
    // Frames count y from the bottom edge: the title band takes 568 to 600, the tab strip 514 to
    // 568, and the question area 10 to 514, its height being 600 - 54 - 42. The 42 is the title
    // band of 32 plus the bottom margin of 10.
    auto window = VMQAWindow::create(ui::Rect(0, 0, kQAWindowWidth, kQAWindowHeight), style);
    auto widges = VMWindowWidges::create(ui::Point(12, kQAWindowHeight - 22));
    // A flexible lower margin keeps the distance to the top edge, so the widgets stay in the title
    // band as the window grows.
    widges->setAutoresizingMask(ui::Autoresizing::MinYMargin);
    window->contentView()->addSubview(widges);
    window->setWidges(widges);
    auto& content = *window->contentView();
    buildTitleBar(content);
    m_tabContainer = VMQATabView::create(ui::Rect(0, kQAWindowHeight - kQAWindowTitleHeight - kQAWindowTabHeight, kQAWindowWidth, kQAWindowTabHeight));
    m_tabContainer->setAutoresizingMask(ui::Autoresizing::WidthSizable | ui::Autoresizing::MinYMargin);
    content.addSubview(m_tabContainer);
    // Stretches both ways, so it takes up the height a resize adds, while the strip above keeps
    // its 54 points.
    m_qaContainer = VMBackgroundView::create(ui::Rect(0, 10, kQAWindowWidth, kQAWindowHeight - kQAWindowTabHeight - 42));
    m_qaContainer->setAutoresizingMask(ui::Autoresizing::WidthSizable | ui::Autoresizing::HeightSizable);
    content.addSubview(m_qaContainer);
    // The composer builds the input area, and the controller keeps the returned view because the
    // role layouts hide it or place the questions above it.
    m_inputContainer = m_composer->build(content, ui::Rect(10, 10, kQAWindowWidth - 20, 120));
    buildEmptyListTexts(content);
    // Set last, once the views exist that windowDidLoad and the layout methods use without null
    // checks.
    setWindow(window);
}

// The title leaves 60 points free on either side, which keeps it centred at any width. The
// settings button stays hidden until layoutForPanelist finds a host or co-host.
void VMQAWindowController::buildTitleBar(ui::View& content)
{
    m_titleTextfield = qaWindowLabel(ui::Rect(60, kQAWindowHeight - 26, kQAWindowWidth - 120, 20), ui::Font::boldSystemFontOfSize(14),
                                     ui::Color::colorWithSRGBRed(35.0 / 255, 35.0 / 255, 51.0 / 255, 1));
    m_titleTextfield->setAutoresizingMask(ui::Autoresizing::WidthSizable | ui::Autoresizing::MinYMargin);
    content.addSubview(m_titleTextfield);
    m_settingButton = VMButton::create(ui::Rect(kQAWindowWidth - 36, kQAWindowHeight - 28, 24, 24));
    m_settingButton->setAutoresizingMask(ui::Autoresizing::MinXMargin | ui::Autoresizing::MinYMargin);
    m_settingButton->setHidden(true);
    content.addSubview(m_settingButton);
}

// Both texts start hidden; updateNoQuestionTextField decides when they replace the question area.
// With margins flexible above and below, they keep their relative height in a resized window.
void VMQAWindowController::buildEmptyListTexts(ui::View& content)
{
    const auto grey = ui::Color::colorWithSRGBRed(114.0 / 255, 114.0 / 255, 135.0 / 255, 1);
    m_noQuestionTextField = qaWindowLabel(ui::Rect(20, 330, kQAWindowWidth - 40, 22), ui::Font::boldSystemFontOfSize(16),
                                          ui::Color::colorWithSRGBRed(35.0 / 255, 35.0 / 255, 51.0 / 255, 1));
    m_noQuestionMessage = qaWindowLabel(ui::Rect(30, 250, kQAWindowWidth - 60, 70), ui::Font::systemFontOfSize(13), grey);
    for (const auto& text : { m_noQuestionTextField, m_noQuestionMessage }) {
        text->setAutoresizingMask(ui::Autoresizing::WidthSizable | ui::Autoresizing::MinYMargin | ui::Autoresizing::MaxYMargin);
        text->setHidden(true);
        content.addSubview(text);
    }
}

// Fills the views made by loadWindow and must run after it. The lists are built here, inside the
// question area, and until then tabItemSelectedWithTag does nothing.
void VMQAWindowController::windowDidLoad()
{
    auto window = this->window();
    window->setAutorecalculatesKeyViewLoop(true);
    m_settings->initPopView();
    window->setBackgroundColor(ui::Color::clearColor());
    window->setMovableByWindowBackground(true);
    // A non-opaque window with a clear background shows only what its views draw, which is why the
    // question area gets its own white background just below.
    window->setOpaque(false);
    window->setHasShadow(true);
    window->setDelegate(std::static_pointer_cast<ui::WindowDelegate>(self<VMQAWindowController>()));

    m_qaContainer->setBackgroundColor(ui::Color::whiteColor());
    m_qaContainer->setBorderColor(ui::Color::whiteColor());
    m_lists->build(*m_qaContainer);
    m_tabContainer->setWindowController(self<VMQAWindowController>());

    m_noQuestionTextField->setStringValue(VPBundleHelper::localizedString("No question and anwser"));
    m_titleTextfield->setStringValue(VPBundleHelper::localizedString("Q&A"));
    m_settingButton->setNormalImage(VPBundleHelper::getImageByName("qa_setting"));
    m_settingButton->setImagePosition(ui::ImagePosition::ImageOnly);
    m_settingButton->setAccessibilityDescription(VPBundleHelper::localizedString("Settings"));
    ui::bindAction(m_settingButton, self<VMQAWindowController>(), &VMQAWindowController::onOpenPopOver, "onOpenPopOver:");

    // The handler captures `this`, so the subscription has to be cancelled before the controller
    // goes; cleanUp and the destructor both do it.
    m_subscriptions.observe(kQAWindowVoiceOverStatusChanged, nullptr, [this](const base::Notification&) { updateUI(); });
    window->center();
}

// Takes the window down in a fixed order: callbacks stop first, then the manager is dropped, the
// helpers are cleaned up, the views are emptied, and the window closes last. An updateUI that runs
// after the manager is dropped returns without effect.
void VMQAWindowController::cleanUp()
{
    m_heightUpdate.cancelAll();
    m_subscriptions.cancelAll();
    // Asks first whether the window was loaded, so window() is not called on a controller that
    // never showed one.
    auto window = isWindowLoaded() ? this->window() : nullptr;
    if (window)
        removeNSScrollViewMirrorViewFromNSWindow(window);
    m_qaMgr.reset();
    m_composer->cleanUp();
    m_settings->cleanUp();
    m_lists->cleanUp();
    if (m_qaContainer) {
        // A copy of the list, because removing a view changes the container's own list during the
        // loop.
        const auto views = m_qaContainer->subviews();
        for (const auto& view : views)
            view->removeFromSuperview();
    }
    if (m_tabContainer)
        m_tabContainer->cleanUp();
    m_isTyping = false;
    m_startTyping = false;
    m_needUpdateTabView = false;
    if (window)
        close();
}

// The window leaves the floating level before it is minimised and returns to it in
// windowDidDeminiaturize. The two belong together: without the second it would come back at the
// normal level.
void VMQAWindowController::windowWillMiniaturize(ui::Window& window) { window.setLevel(ui::WindowLevel::Normal); }

void VMQAWindowController::windowDidDeminiaturize(ui::Window& window) { window.setLevel(VMUtil::getFloatingWindowLevel()); }

// Closing ends the typing state here as well, since a window can close without cleanUp being
// called.
void VMQAWindowController::windowWillClose(ui::Window&)
{
    m_isTyping = false;
    m_startTyping = false;
}

// ---- Layout by role ----

void VMQAWindowController::updateUI()
{
    // Lays the window out afresh for the current role. The order matters: the role layout sets
    // frames and visibility, the empty-list check may then hide the question area, and the lists
    // are laid out last, in the final frames.
    auto window = this->window();
    auto manager = qaMgr();
    if (!window || !manager)
        return;
    auto& content = *window->contentView();
    if (isAttendee())
        layoutForAttendee(content);
    else
        layoutForPanelist(content);
    m_composer->setAnonymousAllowed(manager->isAllowAskQuestionAnonymously());
    updateNoQuestionTextField();
    relayoutAllQAViews();
}

// Panelists have no input area, so the questions reach down to the bottom margin. The tab strip is
// shown explicitly because the attendee's welcome text may have hidden it, and the panelist
// branches of updateNoQuestionTextField do not bring it back.
void VMQAWindowController::layoutForPanelist(ui::View& content)
{
    m_inputContainer->setHidden(true);
    m_tabContainer->setHidden(false);
    const ui::Rect bounds = content.bounds();
    const double height = bounds.size.height - m_tabContainer->frame().size.height - 42;
    m_qaContainer->setFrame(ui::Rect(bounds.origin.x, bounds.origin.y + 10, bounds.size.width, height));
    auto* helper = VPConfHelper::sharedConfHelper();
    // Without the helper the user counts as neither host nor co-host, so the settings button is
    // hidden and the popover is not refreshed.
    const bool host = helper && (helper->amIHost() || helper->amICoHost());
    m_settingButton->setHidden(!host);
    if (auto manager = qaMgr(); manager && host)
        m_settings->refresh(*manager);
}

// Places the questions 20 points above the input area. With a 600-point content view, the strip at
// 54 and the input 120 high from y 10, they start at 150 and get 600 - 120 - 72 - 54 = 354 points,
// ending 10 below the strip. The strip's visibility is left to updateNoQuestionTextField.
void VMQAWindowController::layoutForAttendee(ui::View& content)
{
    m_inputContainer->setHidden(false);
    // Runs before the input frame is read, so the position and height below use its current size.
    updateInputView();
    const ui::Rect frame = m_qaContainer->frame();
    const double height = content.bounds().size.height - m_inputContainer->frame().size.height - 72 - m_tabContainer->frame().size.height;
    m_qaContainer->setFrame(ui::Rect(frame.origin.x, m_inputContainer->frame().maxY() + 20, frame.size.width, height));
    m_settingButton->setHidden(true);
}

void VMQAWindowController::updateInputView() { m_composer->updateInputView(); }

// ---- Tabs ----

void VMQAWindowController::setTabView(bool isAttendee)
{
    // Attendees get tags 231 and 232, panelists 233 to 235. Tabs of the other role are removed
    // before the right ones are added, so this also serves a change of role.
    if (!window())
        return;
    const int64_t first = isAttendee ? kAllQuestionsTag : kOpenTag;
    const int64_t last = isAttendee ? kMyQuestionsTag : kDismissedTag;
    for (int64_t tag = kAllQuestionsTag; tag <= kDismissedTag; ++tag) {
        if (tag < first || tag > last)
            m_tabContainer->removeTabItemWithTag(tag);
    }
    for (int64_t tag = first; tag <= last; ++tag)
        m_tabContainer->addTabItemWithTag(VPBundleHelper::localizedString(qaWindowTabKey(tag)), tag);
    m_tabContainer->selectTabItemWithTag(first);
    // Shows the matching list by a direct call, with the tag read back from the strip, so the list
    // on view agrees with the tab that is really selected.
    tabItemSelectedWithTag(m_tabContainer->getSelectedTabItemTag());
    m_needUpdateTabView = true;
    // Questions filed before the strip existed are counted in its titles.
    updateTabView();
}

// Shows the tab's list and hides the others, then checks for emptiness, then lays the list out.
// Unknown tags are ignored, as is a call before the lists are built.
void VMQAWindowController::tabItemSelectedWithTag(int64_t tag)
{
    if (!qaWindowIsTab(tag) || !m_lists->isBuilt())
        return;
    // The tag minus 231 is used directly as the list number, so QAQuestionLists::List must keep
    // the order of the tags.
    m_lists->showOnly(static_cast<QAQuestionLists::List>(tag - kAllQuestionsTag));
    updateNoQuestionTextField();
    m_lists->relayoutQAView(listOfTag(tag));
}

// Gives null for a tag outside the range instead of casting it to a list that does not exist.
ui::ViewRef VMQAWindowController::listOfTag(int64_t tag) const
{
    return qaWindowIsTab(tag) ? m_lists->list(static_cast<QAQuestionLists::List>(tag - kAllQuestionsTag)) : nullptr;
}

// The counts are the component's, not the lists'.
void VMQAWindowController::updateTabView()
{
    auto* qa = getQAComponent();
    if (!qa || !m_tabContainer)
        return;
    // Must stay in tag order, as the loop finds each count by tag minus 231.
    const int32_t counts[] = { qa->GetQuestionCount(), qa->GetMyQuestionCount(), qa->GetOpenQuestionCount(), qa->GetAnsweredQuestionCount(),
                               qa->GetDismissedQuestionCount() };
    const std::string countWord = VPBundleHelper::localizedString("count");
    for (int64_t tag = kAllQuestionsTag; tag <= kDismissedTag; ++tag) {
        const std::string name = VPBundleHelper::localizedString(qaWindowTabKey(tag));
        const std::string count = std::to_string(counts[tag - kAllQuestionsTag]);
        // A zero is left out of the visible title but kept in the spoken one: with the name
        // "Open", 3 questions give "Open(3)" and "Open, count 3", and none give "Open" and "Open,
        // count 0".
        m_tabContainer->setTitleForItem(count == "0" ? name : name + "(" + count + ")", tag);
        m_tabContainer->setAccessbilityTitleForItem(name + ", " + countWord + " " + count, tag);
    }
}

// ---- Empty-list texts ----

void VMQAWindowController::updateNoQuestionTextField()
{
    // Chooses between the question area and an empty-list text for the selected tab. It reads the
    // manager's counts, so it has to run again after a change of tab, role or number of questions.
    auto manager = qaMgr();
    if (!manager || !m_tabContainer || !m_noQuestionTextField)
        return;
    const int64_t tag = m_tabContainer->getSelectedTabItemTag();
    if (isAttendee() && tag == kAllQuestionsTag) {
        // With no questions at all the attendee sees only the welcome title and message, and even
        // the tab strip goes. The first question brings the strip and the list back.
        const bool welcome = manager->getQuestionCount() == 0;
        m_noQuestionTextField->setStringValue(VPBundleHelper::localizedString("LN_Meeting_QA_Welcome_Title_40651"));
        m_noQuestionMessage->setStringValue(VPBundleHelper::localizedString("LN_Meeting_QA_Welcome_Message_40651"));
        m_noQuestionTextField->setHidden(!welcome);
        m_noQuestionMessage->setHidden(!welcome);
        m_qaContainer->setHidden(welcome);
        m_tabContainer->setHidden(welcome);
    } else if (isAttendee()) {
        // On an attendee's other tab only their own questions count. The strip stays visible, so
        // they can still switch back to all questions.
        const bool empty = manager->getMyQuestionCount() == 0;
        m_noQuestionTextField->setStringValue(VPBundleHelper::localizedString("LN_Meeting_QA_No_Asked_Questions_40651"));
        m_noQuestionTextField->setHidden(!empty);
        m_noQuestionMessage->setHidden(true);
        m_qaContainer->setHidden(empty);
        m_tabContainer->setHidden(false);
    } else if (tag == kOpenTag) {
        // An open list with an answer being written does not count as empty, even at a count of 0;
        // otherwise the view holding the unfinished answer would be hidden.
        const bool empty = manager->getOpenQuestionCount() == 0 && !m_lists->amIAnsweringForView(m_lists->list(QAQuestionLists::Open));
        showEmptyListText("LN_Meeting_QA_No_Open_Question_21381", empty, false);
    } else if (tag == kAnsweredTag) {
        const bool empty = manager->getAnsweredQuestionCount() == 0;
        showEmptyListText("LN_Meeting_QA_No_Answered_Question_21381", empty, !empty);
    } else if (tag == kDismissedTag) {
        showEmptyListText("LN_Meeting_QA_No_Dismiss_Question_21381", manager->getDismissedQuestionCount() == 0, true);
    }
}

// The panelist's version: text and question area swap visibility, and the strip is not touched.
// The text is replaced only when it will show. With `keepMessage` the longer message keeps
// whatever visibility it had.
void VMQAWindowController::showEmptyListText(const char* key, bool empty, bool keepMessage)
{
    if (empty)
        m_noQuestionTextField->setStringValue(VPBundleHelper::localizedString(key));
    m_noQuestionTextField->setHidden(!empty);
    m_qaContainer->setHidden(empty);
    if (!keepMessage)
        m_noQuestionMessage->setHidden(true);
}

// ---- Keeping the reading position across a resize ----

void VMQAWindowController::windowDidResize(ui::Window&)
{
    // Heights are reset at every resize step, but the costlier-to-repeat update waits for a pause,
    // since each step cancels the pending one. Steps at 0, 0.2 and 0.4 lead to a single
    // updateHeight at 0.9.
    resetHeight();
    m_heightUpdate.cancelAll();
    m_heightUpdate.afterDelay(kQAWindowUpdateHeightDelay, [this] { updateHeight(); });
}

// An attendee's tab other than "all" means their own questions. For a panelist only the three
// panelist tabs have a list here; other tags, or a missing strip, give null.
ui::ViewRef VMQAWindowController::listOfSelectedTab() const
{
    if (!m_tabContainer)
        return nullptr;
    const int64_t tag = m_tabContainer->getSelectedTabItemTag();
    if (isAttendee())
        return m_lists->list(tag == kAllQuestionsTag ? QAQuestionLists::All : QAQuestionLists::Mine);
    return tag >= kOpenTag && tag <= kDismissedTag ? listOfTag(tag) : nullptr;
}

// This and updateHeight look the list up when they run, so the delayed update applies to the tab
// selected by then, not the one selected during the resize.
void VMQAWindowController::resetHeight() { m_lists->resetHeightforQAView(listOfSelectedTab()); }

void VMQAWindowController::updateHeight() { m_lists->updateHeightForQAView(listOfSelectedTab()); }

// ---- Actions ----

void VMQAWindowController::onSendQuestion()
{
    if (window())
        m_composer->onSendQuestion();
}

void VMQAWindowController::onCancel() { m_composer->onCancel(); }

// The popover is anchored to the settings button, which only hosts and co-hosts get to see.
void VMQAWindowController::onOpenPopOver() { m_settings->showRelativeTo(m_settingButton); }

// Reads the current setting and asks for the opposite: while anonymous questions are allowed, a
// click sends code 111, otherwise 110. Nothing is stored here; the upvote and answer actions below
// work the same way.
void VMQAWindowController::allowAnonymously()
{
    if (auto manager = qaMgr())
        manager->setAllowAskQuestionAnonymously(!manager->isAllowAskQuestionAnonymously());
}

void VMQAWindowController::allowAttendViewAllAction(ui::Button& sender)
{
    // Not a toggle but a choice between buttons: the "answered only" button sends NO, code 113,
    // and any other sender YES, code 112. Clicking the same button twice therefore asks for the
    // same setting again.
    if (auto manager = qaMgr())
        manager->setAllowAttendViewAllAction(&sender != m_settings->attendViewAnsweredButton().get());
}

void VMQAWindowController::allowAttendUpvoteAction()
{
    if (auto manager = qaMgr())
        manager->setAllowAttendUpvote(!manager->isAllowAttendeeUpvoteQuestion());
}

void VMQAWindowController::allowAttendAnswerAction()
{
    if (auto manager = qaMgr())
        manager->setAllowAttendAnswer(!manager->isAllowAttendeeAnswerQuestion());
}

void VMQAWindowController::textDidChange(ui::TextView& textView) { m_composer->textDidChange(textView); }

// The result is the composer's answer to whether it dealt with the key command, so it must be
// handed back unchanged.
bool VMQAWindowController::doCommandBySelector(ui::TextView& textView, std::string_view selector)
{
    return m_composer->doCommandBySelector(textView, selector);
}
