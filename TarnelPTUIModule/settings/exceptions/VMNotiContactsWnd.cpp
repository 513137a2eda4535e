/*
 * Keeps one shared contacts panel and the alert that confirms a reset. The panel is its own window
 * delegate and the alert's private delegate, and it passes refresh and teardown on to the
 * VMNotiContactsView it holds as content. A reset runs from popupAlertWindow to onAlertBtnClicked,
 * which clears the stored exceptions and then refreshes the view. releaseSharedInstance undoes
 * these links before it drops the panel.
 */
#include "settings/VMNotiContactsWnd.h"

#include "VCommonUI/VPBundleHelper.h"
#include "base/Singleton.h"
#include "settings/VMNotificationSettingHelper.h"
#include "settings/exceptions/VMNotiContactsView.h"
#include "settings/notifications/NotificationSettingsAccess.h"
#include "ui/WindowConstants.h"

namespace {

constexpr double kResetAlertWidth = 362;
constexpr double kResetAlertHeight = 160;

} // namespace

std::shared_ptr<VMNotiContactsWnd> VMNotiContactsWnd::make()
{
    std::shared_ptr<VMNotiContactsWnd> panel(new VMNotiContactsWnd(ui::Rect(0, 0, kWidth, kHeight)));
    panel->setOpaque(false);
    panel->setHasShadow(true);
    // The shared_ptr owns the panel, so closing the window must not release it as well.
    panel->setReleasedWhenClosed(false);
    panel->setDelegate(std::static_pointer_cast<ui::WindowDelegate>(panel));
    panel->setTitle(VPBundleHelper::localizedString("Contacts"));
    panel->setContentView(VMNotiContactsView::initWithFrame(ui::Rect(0, 0, kWidth, kHeight)));
    return panel;
}

base::Singleton<VMNotiContactsWnd>& VMNotiContactsWnd::singleton()
{
    // The static is set up on the first call, and make is only handed over here as the way to
    // build the panel.
    static base::Singleton<VMNotiContactsWnd> instance([] { return make(); });
    return instance;
}

VMNotiContactsWnd::VMNotiContactsWnd(const ui::Rect& contentRect)
    : ui::Panel(contentRect, ui::WindowStyle::Titled | ui::WindowStyle::Closable)
{
}

VMNotiContactsWnd* VMNotiContactsWnd::sharedInstance() { return singleton().get(); }

void VMNotiContactsWnd::releaseSharedInstance()
{
    auto& shared = singleton();
    // Tested before get(), so that releasing a panel that was never made does not go through the
    // getter first.
    if (!shared.exists())
        return;
    if (VMNotiContactsWnd* panel = shared.get()) {
        // The delegate goes first, so the teardown that follows sends no window events back to the
        // panel.
        panel->setDelegate(nullptr);
        panel->cleanUp();
    }
    shared.release();
}

std::shared_ptr<VMNotiContactsView> VMNotiContactsWnd::contactsView() const
{
    // Gives null when the content view is missing or of another type, which is why the callers
    // test the result.
    return std::dynamic_pointer_cast<VMNotiContactsView>(contentView());
}

void VMNotiContactsWnd::updateUI()
{
    if (auto view = contactsView())
        view->updateUI();
}

const std::shared_ptr<VMAlertWindow>& VMNotiContactsWnd::alertWindow()
{
    // Built on first use and kept for later resets; after cleanUp has emptied the member, the next
    // call builds a new one.
    if (!m_alertWindow) {
        m_alertWindow = VMAlertWindow::create(ui::Rect(0, 0, kResetAlertWidth, kResetAlertHeight));
        m_alertWindow->setAlertTitle(VPBundleHelper::localizedString("LN_Group_Setting_Reset_Button_19895"));
        m_alertWindow->setAlertDescription(
            ui::AttributedString(VPBundleHelper::localizedString("LN_Notification_Reset_Exception_Contacts_31155")));
        // The order matters: Confirm has index 1, the value onAlertBtnClicked tests for.
        m_alertWindow->setButtonTitles({ VPBundleHelper::localizedString("Cancel"), VPBundleHelper::localizedString("Confirm") });
        m_alertWindow->setPrivateDelegate(std::static_pointer_cast<VMAlertWindowDelegate>(self<VMNotiContactsWnd>()));
    }
    return m_alertWindow;
}

void VMNotiContactsWnd::popupAlertWindow() { beginSheet(alertWindow()); }

// The confirming button reports 1 and clears every exception contact.
void VMNotiContactsWnd::onAlertBtnClicked(long value)
{
    // The alert closes for either button, before the value is looked at, so Cancel needs no branch
    // of its own.
    closeAlertWindow();
    auto helper = notification_settings::notifySettingHelper();
    if (value != 1 || !helper)
        return;
    helper->clearExceptionContacts();
    updateUI();
}

void VMNotiContactsWnd::closeAlertWindow()
{
    if (!m_alertWindow)
        return;
    endSheet(m_alertWindow.get());
    m_alertWindow->orderOut();
}

// Nothing calls it; kept for callers that place the panel by a rectangle.
void VMNotiContactsWnd::adjustWndPos(const ui::Rect& rect)
{
    // A rectangle with its origin at (100, 200) puts the panel at (130, 250).
    setFrameOrigin(ui::Point(rect.origin.x + 30, rect.origin.y + 50));
}

void VMNotiContactsWnd::cleanUp()
{
    // The member is emptied before the teardown, so a closeAlertWindow call during it finds no
    // alert and returns.
    if (auto alert = std::exchange(m_alertWindow, nullptr)) {
        alert->setPrivateDelegate(nullptr);
        endSheet(alert.get());
        alert->orderOut();
        alert->cleanUp();
    }
    if (auto view = contactsView())
        view->cleanUp();
}
