/*
 * Asks for a screen name before a meeting is joined, and hands it to the conference interface.
 * create loads the window at once: loadWindow builds the controls, then calls awakeFromNib for
 * position, level, name limit and login name, while windowDidLoad supplies the texts. The video
 * choice takes its own path, being read from the video preferences by showVideoFlag and written
 * back on each click, so joining does not pass it on. onJoinConference sends the name, brings up
 * the connecting display and closes the window.
 */
#include "dialogs/VPConfJoinByWebController.h"

#include <vector>

#include "TNConfUI/CTNConfUI.h"
#include "VCommonUI/StringExtensions.h"
#include "VCommonUI/VMUtil.h"
#include "VCommonUI/VPBundleHelper.h"
#include "base/UserAccount.h"
#include "business/IQorConfMgrAPI.h"
#include "business/IQorVideoAPI.h"
#include "core/VMConfHelper.h"
#include "core/VPConfUILoader.h"
#include "ui/BindAction.h"
#include "ui/Screen.h"
#include "ui/Window.h"

namespace {

using QorString = Qor::CStringT<char>;

std::string joinByWebText(std::string_view key) { return VPBundleHelper::localizedString(key); }

// Null when there is no video interface, which callers must check. showVideoFlag then shows the
// box as off, and onTurnoffVideo saves nothing.
IQorVideoPreferenceAPI* joinByWebVideoPreferences()
{
    IQorVideoAPI* video = VMConfHelper::getVideoApi();
    return video ? static_cast<IQorVideoPreferenceAPI*>(video) : nullptr;
}

} // namespace

std::shared_ptr<VPConfJoinByWebController> VPConfJoinByWebController::create()
{
    // Shared ownership has to exist before window() runs, since loadWindow hands out shared
    // references to the controller.
    auto controller = std::shared_ptr<VPConfJoinByWebController>(new VPConfJoinByWebController());
    controller->window();
    return controller;
}

VPConfJoinByWebController::~VPConfJoinByWebController()
{
    cleanUp();
    // The button exists only once loadWindow has run, hence the test. Clearing the action keeps
    // the button from calling a controller that is gone.
    if (m_joinButton)
        m_joinButton->setTargetAction({});
}

void VPConfJoinByWebController::loadWindow()
{
    auto w = ui::Window::create(ui::Rect(0, 0, 360, 170), ui::WindowStyle::Titled | ui::WindowStyle::Closable);
    m_nameIndicatorTextField = ui::TextField::labelWithString({});
    m_nameIndicatorTextField->setFrame(ui::Rect(20, 128, 320, 18));
    m_screenName = ui::TextField::create(ui::Rect(20, 98, 320, 24));
    m_nameFormatter = VPMaxLengthFormatter::create();
    m_screenName->setFormatter(m_nameFormatter);
    m_rememberMeButton = ui::Button::checkboxWithTitle({});
    m_rememberMeButton->setFrame(ui::Rect(20, 72, 320, 18));
    m_turnoffVideoButton = ui::Button::checkboxWithTitle({});
    m_turnoffVideoButton->setFrame(ui::Rect(20, 50, 320, 18));
    m_joinButton = VMAnotherChatButton::create(ui::Rect(240, 12, 100, 28));
    m_joinButton->setKeyEquivalent("\r");
    for (const ui::ViewRef& view : std::vector<ui::ViewRef> { m_nameIndicatorTextField, m_screenName, m_rememberMeButton, m_turnoffVideoButton, m_joinButton })
        w->contentView()->addSubview(view);
    auto me = self<VPConfJoinByWebController>();
    m_screenName->setDelegate(me);
    ui::bindAction(m_joinButton, me, &VPConfJoinByWebController::onJoinConference, "onJoinConference:");
    ui::bindAction(m_turnoffVideoButton, me, &VPConfJoinByWebController::onTurnoffVideo, "onTurnoffVideo:");
    setWindow(w);
    w->setDelegate(me);
    // Must follow setWindow, because awakeFromNib gets the window back through window().
    awakeFromNib();
}

void VPConfJoinByWebController::awakeFromNib()
{
    auto w = window();
    if (auto screen = ui::Screen::mainScreen()) {
        const ui::Size area = screen->frame().size;
        const ui::Size size = w->frame().size;
        w->setFrameOrigin(ui::Point((area.width - size.width) / 2, (area.height - size.height) / 2));
    }
    w->setReleasedWhenClosed(true);
    w->setLevel(VMUtil::getFloatingWindowLevel());
    // The limit goes in before the login name, so it is already in force when the field is first
    // filled.
    m_nameFormatter->setMaxLength(kNameMaxLength);
    const std::string loginName = base::UserAccount::userName();
    // Without a login name the field stays empty, and the status update below then leaves Join
    // disabled until something is typed.
    if (!loginName.empty())
        m_screenName->setStringValue(loginName);
    updateJoinButtonStatus();
}

void VPConfJoinByWebController::windowDidLoad()
{
    window()->setTitle(joinByWebText("Join a Meeting"));
    m_screenName->setPlaceholderString(joinByWebText("Please input your screen name here"));
    m_joinButton->setTitle(joinByWebText("Join"));
    m_nameIndicatorTextField->setStringValue(joinByWebText("Your Name"));
    m_rememberMeButton->setTitle(joinByWebText("Remember my name for future meetings"));
    showVideoFlag();
}

void VPConfJoinByWebController::showVideoFlag()
{
    m_turnoffVideoButton->setTitle(joinByWebText("Turn off my video when joining meeting"));
    auto* video = joinByWebVideoPreferences();
    // Sets both states, so a box left on from an earlier showing goes off again if the preference
    // has changed. A missing video interface also gives off.
    m_turnoffVideoButton->setState(video && video->IsTurnOffVideoWhenJoin() ? ui::ControlState::On : ui::ControlState::Off);
}

void VPConfJoinByWebController::showWindow()
{
    // The preference may have changed since the window was loaded, so it is read again at each
    // showing, before the window appears.
    showVideoFlag();
    ui::WindowController::showWindow();
}

void VPConfJoinByWebController::updateJoinButtonStatus()
{
    // Blanks and line breaks alone do not count as a name: "  " leaves Join disabled, while " Al "
    // enables it.
    m_joinButton->setEnabled(!StringExtensions::trimWhitespaceAndNewline(m_screenName->stringValue()).empty());
}

void VPConfJoinByWebController::controlTextDidChange(ui::TextField&) { updateJoinButtonStatus(); }

bool VPConfJoinByWebController::controlTextShouldEndEditing(ui::TextField&)
{
    // Editing may always end, even with an empty name. A missing name is answered by disabling
    // Join, not by holding the user in the field.
    updateJoinButtonStatus();
    return true;
}

void VPConfJoinByWebController::onJoinConference()
{
    window()->orderOut();
    auto* sink = get_conf_ui_sink();
    IQorConfMgrAPI* api = sink ? sink->GetConfMgrAPI() : nullptr;
    if (!api || !api->GetConfContext())
        return;
    const std::string name = m_screenName->stringValue();
    if (!name.empty()) {
        api->SetScreenName(kScreenNameType, QorString(std::string_view(name)));
        // Remembering is nested in the name test, so an empty name never replaces one remembered
        // before.
        if (m_rememberMeButton->state() == ui::ControlState::On)
            api->RememberScreenName(QorString(std::string_view(name)));
    }
    // The connecting display is asked for before this window is closed, and only after the name
    // has been handed over.
    if (auto* loader = VPConfUILoader::sharedInstance())
        loader->showConnectingUIBeforeMeeting();
    cleanUp();
}

void VPConfJoinByWebController::onTurnoffVideo()
{
    // Takes effect at the click and not at Join, so the preference stays changed even if the user
    // then closes the window.
    if (auto* video = joinByWebVideoPreferences())
        video->SetTurnOffVideoWhenJoin(m_turnoffVideoButton->state() == ui::ControlState::On);
}

bool VPConfJoinByWebController::windowShouldClose(ui::Window&)
{
    // Closing the window is taken as declining the meeting, so the conference is left without a
    // further question.
    if (auto* loader = VPConfUILoader::sharedInstance())
        loader->leaveConfWithoutConfirm();
    return true;
}

// Reached both from onJoinConference and from the destructor, so it has to stand being called
// twice.
void VPConfJoinByWebController::cleanUp() { close(); }
