/*
 * Asks for a proxy's user name and password and hands them, with the host and port they belong to,
 * to the shared VPPTAppHelperAdapter. showAuthentication stores the request, has the window loaded
 * and brings the text and the OK button up to date before showing it. loadWindow builds the views
 * and ends in awakeFromNib, which connects the fields and buttons to this controller. OK and
 * Cancel both finish in answer. The stored request outlives the answer, until the next request
 * replaces it or cleanup clears it.
 */
#include "core/trust/VPProxyAuthenticationController.h"

#include "VCommonUI/VPBundleHelper.h"
#include "base/StringFormat.h"
#include "base/Strings.h"
#include "core/VPPTAppHelperAdapter.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "core/VPPTUtilHelper.h"
#include "ui/BindAction.h"
#include "ui/Screen.h"
#include "ui/Window.h"

namespace {

const ui::Rect kProxyWindowRect(0, 0, 400, 190);

ui::TextFieldRef proxyLabel(const char* key, const ui::Rect& frame)
{
    auto label = ui::TextField::labelWithString(VPBundleHelper::localizedString(key));
    label->setFrame(frame);
    return label;
}

ui::ButtonRef proxyButton(const char* key, const ui::Rect& frame)
{
    auto button = ui::Button::buttonWithTitle(VPBundleHelper::localizedString(key));
    button->setFrame(frame);
    return button;
}

} // namespace

std::shared_ptr<VPProxyAuthenticationController> VPProxyAuthenticationController::create()
{
    return std::shared_ptr<VPProxyAuthenticationController>(new VPProxyAuthenticationController());
}

void VPProxyAuthenticationController::loadWindow()
{
    auto window = ui::Window::create(kProxyWindowRect, ui::WindowStyle::Titled);
    m_infoLabel = ui::TextField::wrappingLabelWithString({});
    m_infoLabel->setFrame(ui::Rect(20, 120, 360, 54));
    m_nameLabel = proxyLabel("Name:", ui::Rect(20, 88, 80, 20));
    m_userName = ui::TextField::textFieldWithString({});
    m_userName->setFrame(ui::Rect(105, 86, 275, 22));
    m_passLabel = proxyLabel("Password:", ui::Rect(20, 56, 80, 20));
    m_password = ui::SecureTextField::create(ui::Rect(105, 54, 275, 22));
    m_cancelButton = proxyButton("Cancel", ui::Rect(210, 12, 80, 32));
    m_loginButton = proxyButton("OK", ui::Rect(300, 12, 80, 32));
    // Each view is converted to ViewRef because a braced list in a range-for needs one common
    // element type.
    for (const ui::ViewRef& view : { ui::ViewRef(m_infoLabel), ui::ViewRef(m_nameLabel), ui::ViewRef(m_userName),
                                     ui::ViewRef(m_passLabel), ui::ViewRef(m_password), ui::ViewRef(m_cancelButton),
                                     ui::ViewRef(m_loginButton) })
        window->contentView()->addSubview(view);
    // The window has to be set before awakeFromNib, which gets it back through window() to place
    // it.
    setWindow(window);
    awakeFromNib();
}

void VPProxyAuthenticationController::awakeFromNib()
{
    ui::WindowRef w = window();
    if (VPPTUtilHelper* util = VPPTUtilHelper::sharedHelper())
        w->setLevel(util->getPopUpWindowLevel());
    ui::Rect screen;
    if (auto main = ui::Screen::mainScreen())
        screen = main->frame();
    // The frame is read from the window instead of kProxyWindowRect because it includes the title
    // bar. On a screen 1440 wide, a frame of 400 starts at x = 520.
    const ui::Size size = w->frame().size;
    w->setFrameOrigin(ui::Point { (screen.size.width - size.width) / 2, (screen.size.height - size.height) / 2 });
    // One window serves every request, so closing it keeps it for the next.
    w->setReleasedWhenClosed(false);
    auto me = self<VPProxyAuthenticationController>();
    // Both fields report to this controller, so a key released in either one reaches controlKeyUp
    // and rechecks the OK button.
    m_userName->setDelegate(std::static_pointer_cast<ui::TextFieldDelegate>(me));
    m_password->setDelegate(std::static_pointer_cast<ui::TextFieldDelegate>(me));
    ui::bindAction(m_loginButton, me, &VPProxyAuthenticationController::onOK, "onOK:");
    ui::bindAction(m_cancelButton, me, &VPProxyAuthenticationController::onCancel, "onCancel:");
    // The fields were just created empty, so this starts the OK button disabled.
    updateLoginButtonStatus();
}

void VPProxyAuthenticationController::showAuthentication(const std::optional<std::string>& host, uint32_t port,
                                                         const std::optional<std::string>& description)
{
    m_hostAddress = host;
    m_hostPort = port;
    m_hostDescription = description;
    // Called for its effect: it makes sure that the views exist. updateInfoString would otherwise
    // return early and the window would open without its text.
    window();
    updateInfoString();
    updateLoginButtonStatus();
    showWindow();
}

void VPProxyAuthenticationController::updateInfoString()
{
    if (!m_infoLabel)
        return;
    // The formatter fills in only the host for %@; the port replaces %d in a second step, so "h"
    // and 8080 give "The proxy h:8080 is requesting a username and password". A translation has to
    // keep both marks.
    std::string text = base::stringByReplacingOccurrencesOfString(
        base::stringWithFormat(VPBundleHelper::localizedString("The proxy %@:%d is requesting a username and password"),
                               { m_hostAddress.value_or("") }),
        "%d", std::to_string(m_hostPort));
    // A missing and an empty description are treated alike. The site's words are added after both
    // replacements, so a "%d" or "%@" inside them appears as sent.
    if (m_hostDescription && !m_hostDescription->empty())
        text += VPBundleHelper::localizedString(". The site says: ") + "\"" + *m_hostDescription + "\"";
    m_infoLabel->setStringValue(text);
}

void VPProxyAuthenticationController::onOK() { answer(false); }

void VPProxyAuthenticationController::onCancel() { answer(true); }

void VPProxyAuthenticationController::answer(bool cancel)
{
    // Makes sure the two fields exist before they are read below.
    window();
    // Cancel sends the typed values too, so the last argument, 1 or 0, is what tells a refusal
    // from an answer. Without an adapter nothing is sent, but the window still closes.
    if (VPPTAppHelperAdapter* app = VPPTAppInterfaceAdapter::sharedPTAppHelperInstance())
        app->userInputUsernamePasswordForProxy(m_hostAddress.value_or(""), static_cast<int>(m_hostPort),
                                               m_userName->stringValue(), m_password->stringValue(), cancel ? 1 : 0);
    close();
}

void VPProxyAuthenticationController::fieldTextChange() { updateLoginButtonStatus(); }

void VPProxyAuthenticationController::updateLoginButtonStatus()
{
    // Before the window is loaded there is no button, and the call does nothing. Only emptiness
    // counts: a single space is enough to fill a field.
    if (m_loginButton)
        m_loginButton->setEnabled(!m_userName->stringValue().empty() && !m_password->stringValue().empty());
}

void VPProxyAuthenticationController::controlKeyUp(ui::TextField&, const ui::Event&) { fieldTextChange(); }

// Forgets the request but leaves the window and the typed text alone, so it does not replace
// close().
void VPProxyAuthenticationController::cleanup()
{
    m_hostAddress.reset();
    m_hostPort = 0;
    m_hostDescription.reset();
}
