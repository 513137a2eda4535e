/*
 * Asks for a meeting password, a screen name or both, and shows a connecting face in the same
 * window. showJoinMeetingInfoView chooses the face from what is still missing, and switchToFace
 * swaps the view, arranges its controls and resizes the window. m_viewType holds the current face
 * and also decides what the join button sends and whether the indicator runs. loadWindow has to
 * build the controls before windowDidLoad fills in their texts and before a face is chosen.
 * Answers go to the conference API, after which the UI loader is asked for the loading window.
 */
#include "dialogs/VMJoinMeetingWindowController.h"

#include <utility>
#include <vector>

#include "VCommonUI/StringExtensions.h"
#include "VCommonUI/VMUtil.h"
#include "VCommonUI/VPBundleHelper.h"
#include "base/UserAccount.h"
#include "business/IQorConfContext.h"
#include "business/IQorConfMgrAPI.h"
#include "business/IQorVideoAPI.h"
#include "core/VMConfHelper.h"
#include "core/VPConfHelper.h"
#include "core/VPConfUILoader.h"
#include "ui/Application.h"
#include "ui/BindAction.h"
#include "ui/Screen.h"
#include "ui/Window.h"

namespace {

using QorString = Qor::CStringT<char>;

// Shared by all faces; only the height changes from one to another.
constexpr double kJoinMeetingWidth = 380;
// The faces as built: the container took the height of the face shown.
constexpr double kNameAndPasswordHeight = 170;
constexpr double kLoadingHeight = 100;

std::string joinMeetingText(std::string_view key) { return VPBundleHelper::localizedString(key); }

ui::TextFieldRef joinMeetingLabel(const ui::Rect& frame)
{
    auto label = ui::TextField::labelWithString({});
    label->setFrame(frame);
    return label;
}

// Anything but On, a mixed state included, counts as not ticked.
bool isBoxOn(const ui::ButtonRef& box) { return box->state() == ui::ControlState::On; }

// A visible field must hold more than white space; a hidden one counts as filled.
bool isFilledOrHidden(const ui::TextFieldRef& field)
{
    return field->isHidden() || !StringExtensions::trimWhitespaceAndNewline(field->stringValue()).empty();
}

// Null when there is no video API, so each caller has to test the result.
IQorVideoPreferenceAPI* joinMeetingVideoPreferences()
{
    IQorVideoAPI* video = VMConfHelper::getVideoApi();
    return video ? static_cast<IQorVideoPreferenceAPI*>(video) : nullptr;
}

} // namespace

// ---- Making ----

std::shared_ptr<VMJoinMeetingWindowController> VMJoinMeetingWindowController::create()
{
    // The controller must be owned by a shared_ptr before its window is built, because loadWindow
    // takes self() for the actions and delegates.
    auto controller = std::shared_ptr<VMJoinMeetingWindowController>(new VMJoinMeetingWindowController());
    // The result is dropped: the call is made to have the window in place before the caller gets
    // the controller.
    controller->window();
    return controller;
}

void VMJoinMeetingWindowController::loadWindow()
{
    auto w = ui::Window::create(ui::Rect(0, 0, kJoinMeetingWidth, kNameAndPasswordHeight + kJoinBandHeight),
                                ui::WindowStyle::Titled | ui::WindowStyle::Closable);
    w->setReleasedWhenClosed(false); // reused for every prompt of one meeting start
    // The container lies above the band that holds the join button. It stays empty until
    // switchToFace puts a face in it.
    m_containerView = ui::View::create(ui::Rect(0, kJoinBandHeight, kJoinMeetingWidth, kNameAndPasswordHeight));
    m_joinButton = ui::Button::buttonWithTitle({});
    // Leaves 10 points to the right edge: 380 - 110 = 270, plus a width of 100, is 370.
    m_joinButton->setFrame(ui::Rect(kJoinMeetingWidth - 110, 4, 100, 28));
    // Return presses the button, so a prompt can be answered from the keyboard.
    m_joinButton->setKeyEquivalent("\r");
    w->contentView()->addSubview(m_containerView);
    w->contentView()->addSubview(m_joinButton);
    // The two faces are built before the actions are bound, since the video and remember boxes
    // bound below are made in there.
    buildNameAndPasswordView();
    buildLoadingView();
    auto me = self<VMJoinMeetingWindowController>();
    ui::bindAction(m_joinButton, me, &VMJoinMeetingWindowController::onJoinButtonClicked, "onJoinButtonClicked:");
    ui::bindAction(m_turnoffVideoButton, me, &VMJoinMeetingWindowController::onTurnoffVideo, "onTurnoffVideo:");
    ui::bindAction(m_rememberNameCheckBox, me, &VMJoinMeetingWindowController::onRememberNameButtonClicked, "onRememberNameButtonClicked:");
    // As delegate of both fields the controller gets controlTextDidChange, which keeps the join
    // button's state up to date.
    m_passwordTextField->setDelegate(me);
    m_nameTextField->setDelegate(me);
    setWindow(w);
    w->setDelegate(me);
}

// Builds one view that serves three faces: password and name, password only, and name only. The
// frames here match the first; placeControls moves the origins for the others, while the sizes
// stay as set here.
void VMJoinMeetingWindowController::buildNameAndPasswordView()
{
    m_nameAndPasswordView = ui::View::create(ui::Rect(0, 0, kJoinMeetingWidth, kNameAndPasswordHeight));
    m_enterPasswordTitle = joinMeetingLabel(ui::Rect(18, 130, 340, 20));
    m_passwordLabel = joinMeetingLabel(ui::Rect(18, 90, 80, 18));
    m_passwordTextField = ui::SecureTextField::create(ui::Rect(103, 87, 250, 24));
    m_passwordErrorLabel = joinMeetingLabel(ui::Rect(103, 70, 250, 16));
    m_passwordErrorLabel->setTextColor(ui::Color::redColor());
    m_nameLabel = joinMeetingLabel(ui::Rect(18, 53, 80, 18));
    m_nameTextField = ui::TextField::create(ui::Rect(103, 50, 250, 24));
    m_nameFormatter = VPMaxLengthFormatter::create();
    // The formatter limits the name's length, but the limit itself is set only in windowDidLoad.
    m_nameTextField->setFormatter(m_nameFormatter);
    m_turnoffVideoButton = ui::Button::checkboxWithTitle({});
    m_turnoffVideoButton->setFrame(ui::Rect(103, 25, 270, 18));
    m_rememberNameCheckBox = ui::Button::checkboxWithTitle({});
    m_rememberNameCheckBox->setFrame(ui::Rect(103, 5, 270, 18));
    for (const ui::ViewRef& view : std::vector<ui::ViewRef> { m_enterPasswordTitle, m_passwordLabel, m_passwordTextField, m_passwordErrorLabel,
                                                              m_nameLabel, m_nameTextField, m_turnoffVideoButton, m_rememberNameCheckBox })
        m_nameAndPasswordView->addSubview(view);
}

void VMJoinMeetingWindowController::buildLoadingView()
{
    m_loadingView = ui::View::create(ui::Rect(0, 0, kJoinMeetingWidth, kLoadingHeight));
    // Centres the 32-point indicator: 380 / 2 - 16 = 174.
    m_loadingIndicator = ui::ProgressIndicator::create(ui::Rect(kJoinMeetingWidth / 2 - 16, 50, 32, 32));
    m_loadingTextField = joinMeetingLabel(ui::Rect(40, 20, kJoinMeetingWidth - 80, 20));
    m_loadingTextField->setAlignment(ui::TextAlignment::Center);
    m_loadingView->addSubview(m_loadingIndicator);
    m_loadingView->addSubview(m_loadingTextField);
}

// Sets the texts and the values that need a finished window. It uses the formatter and the
// controls made in loadWindow, so it cannot run before it.
void VMJoinMeetingWindowController::windowDidLoad()
{
    auto w = window();
    w->setLevel(VMUtil::getFloatingWindowLevel());
    m_nameFormatter->setMaxLength(kNameMaxLength);
    // What the frame has beyond the content is the title bar. resetWindowFrame adds it back when
    // working out a new height, so it must be known before the first change of face.
    m_titleBarHeight = static_cast<float>(w->frame().size.height - w->contentView()->frame().size.height);
    w->setTitle(joinMeetingText("Join a Meeting"));
    m_enterPasswordTitle->setStringValue(joinMeetingText("Please enter the meeting password"));
    m_passwordLabel->setStringValue(joinMeetingText("Password") + ":");
    m_passwordErrorLabel->setStringValue(joinMeetingText("Password error!"));
    m_nameLabel->setStringValue(joinMeetingText("Your Name") + ":");
    m_nameTextField->setPlaceholderString(joinMeetingText("Please input your screen name here"));
    m_rememberNameCheckBox->setTitle(joinMeetingText("Remember my name for future meetings"));
    m_turnoffVideoButton->setTitle(joinMeetingText("Turn off my video when joining meeting"));
    m_loadingTextField->setStringValue(joinMeetingText("Connecting..."));
    m_joinButton->setTitle(joinMeetingText("Join"));
    readVideoFlag();
}

void VMJoinMeetingWindowController::readVideoFlag()
{
    auto* video = joinMeetingVideoPreferences();
    // Without a video API the box is shown unticked.
    m_turnoffVideoButton->setState(video && video->IsTurnOffVideoWhenJoin() ? ui::ControlState::On : ui::ControlState::Off);
}

void VMJoinMeetingWindowController::cleanUp()
{
    // Both fields let go of the controller before the window closes, so later text changes no
    // longer reach it.
    m_passwordTextField->setDelegate(nullptr);
    m_nameTextField->setDelegate(nullptr);
    close();
}

// ---- Faces ----

bool VMJoinMeetingWindowController::hasSavedName()
{
    auto* context = VMConfHelper::getConfContext();
    // A missing context counts as no saved name.
    return context && !context->GetMyDisplayName().str().empty();
}

// Chooses the face from what is missing. A password with a known name asks for the password alone,
// a password without one asks for both, and no password without a name asks for the name alone.
// Without a conference context nothing changes.
void VMJoinMeetingWindowController::showJoinMeetingInfoView(bool hasPassword, bool isPasswordValid)
{
    if (!VMConfHelper::getConfContext())
        return;
    const bool savedName = hasSavedName();
    if (!hasPassword) {
        // With no password needed and a name already known there is nothing to ask, so the current
        // face stays.
        if (!savedName)
            showNameView();
        return;
    }
    if (savedName)
        showPasswordView();
    else
        showNameAndPasswordView();
    // Has to come after the face is chosen, because resetView hides the error label on each switch
    // to a form.
    if (!isPasswordValid)
        showPasswordError();
}

void VMJoinMeetingWindowController::showNameAndPasswordView() { switchToFace(NameAndPassword); }
void VMJoinMeetingWindowController::showNameView() { switchToFace(NameOnly); }
void VMJoinMeetingWindowController::showPasswordView() { switchToFace(PasswordOnly); }
void VMJoinMeetingWindowController::showLoadingView() { switchToFace(Loading); }

void VMJoinMeetingWindowController::showPasswordError() { m_passwordErrorLabel->setHidden(false); }

void VMJoinMeetingWindowController::hideAllViews()
{
    m_nameAndPasswordView->removeFromSuperview();
    m_loadingView->removeFromSuperview();
    // The indicator turns only while the connecting face shows.
    m_loadingIndicator->stopAnimation();
}

// Puts one face in the container. m_viewType must be set before resetView reads it, and the
// container must have its new height before resetWindowFrame works out the window's.
void VMJoinMeetingWindowController::switchToFace(ViewType type)
{
    hideAllViews();
    m_viewType = type;
    resetView();
    const ui::ViewRef& face = type == Loading ? m_loadingView : m_nameAndPasswordView;
    ui::Rect container = m_containerView->frame();
    // Taken from the face itself: 170 for the three forms, 100 for the connecting face.
    container.size.height = face->frame().size.height;
    m_containerView->setFrame(container);
    face->setFrame(m_containerView->bounds());
    m_containerView->addSubview(face);
    // The field takes the focus only after its face has been added, since a view must be in the
    // window to become first responder. The password comes first when both are asked.
    if (type == NameAndPassword || type == PasswordOnly)
        window()->makeFirstResponder(m_passwordTextField);
    else if (type == NameOnly)
        window()->makeFirstResponder(m_nameTextField);
    resetWindowFrame();
}

void VMJoinMeetingWindowController::resetView()
{
    // The connecting face has no answer to give, so the join button goes; the form's controls keep
    // their state for the next switch.
    if (m_viewType == Loading) {
        m_joinButton->setHidden(true);
        return;
    }
    const bool password = m_viewType == NameAndPassword || m_viewType == PasswordOnly;
    const bool name = m_viewType == NameAndPassword || m_viewType == NameOnly;
    for (const auto& control : { m_enterPasswordTitle, m_passwordLabel, ui::TextFieldRef(m_passwordTextField) })
        control->setHidden(!password);
    // An earlier failure must not carry over to a new prompt; showPasswordError brings the label
    // back when needed.
    m_passwordErrorLabel->setHidden(true);
    m_nameLabel->setHidden(!name);
    m_nameTextField->setHidden(!name);
    auto* helper = VPConfHelper::sharedConfHelper();
    // The remember box belongs to the name, so it goes when no name is asked, and also when the
    // helper reports a PT login.
    m_rememberNameCheckBox->setHidden(!name || (helper && helper->isPTLogin()));
    m_joinButton->setHidden(false);
    placeControls(static_cast<ViewType>(m_viewType));
}

// Origins of each face's controls in the name-and-password view.
void VMJoinMeetingWindowController::placeControls(ViewType type)
{
    using Place = std::pair<ui::ViewRef, ui::Point>;
    // Without the name row the password rows move down, the title from 130 to 110. Without the
    // password rows the name moves up from 53 to 93. The view stays 170 high in each case, and
    // controls hidden by resetView may still be given a place.
    std::vector<Place> places;
    if (type == NameAndPassword)
        places = { { m_enterPasswordTitle, { 18, 130 } }, { m_passwordLabel, { 18, 90 } }, { m_passwordTextField, { 103, 87 } },
                   { m_passwordErrorLabel, { 103, 70 } }, { m_nameLabel, { 18, 53 } }, { m_nameTextField, { 103, 50 } },
                   { m_turnoffVideoButton, { 103, 25 } }, { m_rememberNameCheckBox, { 103, 5 } } };
    else if (type == PasswordOnly)
        places = { { m_enterPasswordTitle, { 18, 110 } }, { m_passwordLabel, { 18, 70 } }, { m_passwordTextField, { 103, 67 } },
                   { m_passwordErrorLabel, { 103, 47 } }, { m_turnoffVideoButton, { 103, 25 } }, { m_rememberNameCheckBox, { 103, 5 } } };
    else if (type == NameOnly)
        places = { { m_nameLabel, { 18, 93 } }, { m_nameTextField, { 103, 90 } }, { m_turnoffVideoButton, { 103, 65 } },
                   { m_rememberNameCheckBox, { 103, 45 } } };
    for (const auto& [view, origin] : places)
        view->setFrameOrigin(origin);
}

// Fits the window to the container's height while its top edge stays still. Going from a form of
// 170 to the connecting face of 100 makes the window 70 shorter, so origin.y rises by 70.
void VMJoinMeetingWindowController::resetWindowFrame()
{
    auto w = window();
    ui::Rect frame = w->frame();
    // Taken before the height is changed, because maxY depends on it.
    const double top = frame.maxY();
    frame.size.height = m_titleBarHeight + m_containerView->frame().size.height + kJoinBandHeight;
    frame.origin.y = top - frame.size.height;
    w->setFrame(frame, true);
    const ui::Rect content = w->contentView()->frame();
    // Set again after the resize, so the container fills all the content above the join band
    // whatever the resize did to it.
    m_containerView->setFrame(ui::Rect(content.origin.x, kJoinBandHeight, content.size.width, content.size.height - kJoinBandHeight));
}

// ---- Fields ----

void VMJoinMeetingWindowController::updateViews()
{
    auto* context = VMConfHelper::getConfContext();
    // The conference's display name comes first, then the system account's name. If both are
    // empty, the field keeps what it holds.
    std::string name = context ? context->GetMyDisplayName().str() : std::string();
    if (name.empty())
        name = base::UserAccount::userName();
    if (!name.empty())
        m_nameTextField->setStringValue(name);
}

void VMJoinMeetingWindowController::updateJoinButtonStatus()
{
    // Hidden fields count as filled, so only those of the current face can keep the button
    // disabled.
    m_joinButton->setEnabled(isFilledOrHidden(m_passwordTextField) && isFilledOrHidden(m_nameTextField));
}

void VMJoinMeetingWindowController::controlTextDidChange(ui::TextField&) { updateJoinButtonStatus(); }

// ---- Answering ----

void VMJoinMeetingWindowController::onJoinButtonClicked()
{
    // Without the API the click does nothing and the prompt stays open.
    auto* api = VMConfHelper::getConfApi();
    if (!api)
        return;
    // Read even when the field is hidden: on the password-only face the name sent is the one
    // updateViews put there. Text goes out as typed, because white space is trimmed only for the
    // button check.
    const std::string name = m_nameTextField->stringValue();
    const std::string password = m_passwordTextField->stringValue();
    // An empty name is never remembered, even with the box ticked.
    const bool remember = isBoxOn(m_rememberNameCheckBox) && !name.empty();
    if (m_viewType == NameAndPassword || m_viewType == PasswordOnly) {
        api->ReplyMeetingInfo(QorString(std::string_view(password)), QorString(std::string_view(name)), false);
        // Face 1 shows the remember box too: its choice is kept as face 2 keeps it.
        if (m_viewType == NameAndPassword && remember)
            api->RememberScreenName(QorString(std::string_view(name)));
    } else if (m_viewType == NameOnly && !name.empty()) {
        // With no password to reply to, the name is set directly; an empty one skips this whole
        // branch.
        api->SetScreenName(kScreenNameType, QorString(std::string_view(name)));
        if (remember)
            api->RememberScreenName(QorString(std::string_view(name)));
    }
    // Asked for after any answer, whichever face was showing.
    if (auto* loader = VPConfUILoader::sharedInstance())
        loader->showJoinMeetingLoadingWindow();
}

void VMJoinMeetingWindowController::onTurnoffVideo()
{
    // The choice is stored as soon as the box is clicked, without waiting for Join; without a
    // video API it is dropped.
    if (auto* video = joinMeetingVideoPreferences())
        video->SetTurnOffVideoWhenJoin(isBoxOn(m_turnoffVideoButton));
}

// ---- The window ----

void VMJoinMeetingWindowController::adjustWindowPosition()
{
    auto screen = ui::Screen::mainScreen();
    if (!screen)
        return;
    const ui::Size area = screen->frame().size;
    const ui::Size size = window()->frame().size;
    // Only sizes are used: a window of 380 by 230 on a screen of 1440 by 900 goes to (530, 335).
    window()->setFrameOrigin(ui::Point((area.width - size.width) / 2, (area.height - size.height) / 2));
}

// Refreshes the prompt before it appears. updateViews has to come before updateJoinButtonStatus,
// which judges the name just filled in.
void VMJoinMeetingWindowController::showWindow()
{
    adjustWindowPosition();
    updateViews();
    updateJoinButtonStatus();
    // hideAllViews stops the indicator on each change of face and this is where it starts, so
    // showLoadingView must be called before showWindow for it to turn.
    if (m_viewType == Loading)
        m_loadingIndicator->startAnimation();
    m_turnoffVideoButton->setTitle(joinMeetingText("Turn off my video when joining meeting"));
    // The window is reused and the preference may have changed since it was loaded, so the box is
    // read again.
    readVideoFlag();
    ui::WindowController::showWindow();
    if (auto* app = ui::Application::sharedApplication())
        app->activateIgnoringOtherApps(true);
}

bool VMJoinMeetingWindowController::windowShouldClose(ui::Window&)
{
    if (auto* loader = VPConfUILoader::sharedInstance())
        loader->showLeaveConfConfirmWindow();
    // The close button never closes the window by itself; it only asks the loader for the leave
    // confirmation, and the prompt stays until close() is called.
    return false;
}

// Covers a close while the connecting face is still showing, when no change of face would stop the
// indicator.
void VMJoinMeetingWindowController::windowWillClose(ui::Window&) { m_loadingIndicator->stopAnimation(); }
