/*
 * Fills, places, shows and closes alert windows kept in one slot per field, each made on first
 * demand and reused until clean-up drops it. The public overloads for the common alert lead into
 * one of two forms, type mode or block mode, which fill the window and hand it to placeAndShow for
 * sizing, placing and showing. Both forms share one window, so each overwrites the identifier, the
 * block flag, the type and both blocks before showing. Show paths go through alertInField, which
 * may create a window; close and visibility checks only look at the slot, so they never create
 * one.
 */
#include "dialogs/VPAlertManager.h"

#include "VCommonUI/VMAlertPanel.h"
#include "VCommonUI/VMProductBuildMgr.h"
#include "audio/VMCloseAudioWithoutJoinWindowController.h"
#include "breakout/VMLeaveBOWindowController.h"
#include "core/MeetingManagers.h"
#include "participants/VMClaimHostWindowController.h"
#include "participants/VMRenameWindowController.h"
#include "participants/VPMuteAllWindowController.h"
#include "dialogs/join/VMRegisterWebinarWindowController.h"
#include "VCommonUI/VPBundleHelper.h"
#include "core/VPConfUIMgr.h"
#include "dialogs/alerts/AlertMessageBuilder.h"
#include "dialogs/alerts/VMAlert.h"
#include "ui/Color.h"
#include "ui/Font.h"
#include "ui/Image.h"
#include "ui/Window.h"
#include "video/VPConfLayoutMgr.h"

std::shared_ptr<VPAlertManager> VPAlertManager::create() { return std::shared_ptr<VPAlertManager>(new VPAlertManager()); }

const std::shared_ptr<VMAlert>& VPAlertManager::alertInField(AlertField field)
{
    // A reference into the array, so the new alert is stored in the slot itself and later calls
    // find it. The returned reference also follows the slot: after cleanUp it reads null.
    auto& slot = m_alerts[static_cast<size_t>(field)];
    if (!slot)
        slot = VMAlert::create();
    return slot;
}

void VPAlertManager::placeWindow(const ui::WindowRef& window, Placement placement, const ui::WindowRef& baseWindow,
                                 const std::shared_ptr<ui::Screen>& baseScreen)
{
    // Every placement except Centred needs the layout manager; without one the window keeps the
    // origin it had.
    auto layout = managers::layoutMgr();
    if (window && placement == Placement::Centred) {
        window->center();
    } else if (window && layout) {
        ui::WindowRef base;
        std::shared_ptr<ui::Screen> screen;
        if (placement == Placement::ByMeetingWindow) {
            // The screen stays null here, so the position comes from the meeting window alone and
            // a baseScreen passed by the caller is ignored.
            base = managers::confWindow();
        } else {
            // ByScreen reaches the layout manager with a null base and the caller's screen; ByBase
            // passes both.
            screen = baseScreen;
            if (placement == Placement::ByBase)
                base = baseWindow;
        }
        window->setFrameOrigin(layout->calcWindowPoint(window, base, screen));
    }
}

// Unsized, showWindow sizes the alert after placing it, keeping its origin.
void VPAlertManager::placeAndShow(VMAlert& alert, Placement placement, bool sizedFirst, const ui::WindowRef& baseWindow,
                                  const std::shared_ptr<ui::Screen>& baseScreen)
{
    // Sizing has to come before placing: the origin is worked out from the window's current size,
    // so a later change of size would leave the alert off its intended spot.
    if (sizedFirst) {
        alert.resetContentSizeToFit();
        alert.resetButtonSizeToFit();
    }
    placeWindow(alert.window(), placement, baseWindow, baseScreen);
    alert.showWindow();
}

// Takes text keys, not finished texts, and looks them up through alertText; prepareCommonAlert by
// contrast takes titles ready to show. The alert is only filled in, so the caller still has to
// place and show it through the returned reference, which stays valid while the slot holds the
// alert.
VMAlert& VPAlertManager::prepareFieldAlert(AlertField field, int type, const AlertMessage& message,
                                           const std::string& okKey, const std::string& cancelKey)
{
    VMAlert& shown = *alertInField(field);
    shown.setType(type);
    setMessage(shown, message);
    shown.okButton()->setTitle(alertText(okKey));
    // The empty key is tested first so that it is never looked up. The title and the hidden state
    // are both set each time because the window is reused and may still carry a Cancel button from
    // its last showing.
    shown.cancelButton()->setTitle(cancelKey.empty() ? std::string() : alertText(cancelKey));
    shown.cancelButton()->setHidden(cancelKey.empty());
    if (auto window = shown.window())
        window->setTitle({});
    return shown;
}

void VPAlertManager::closeField(AlertField field)
{
    // Reads the slot without filling it, so closing an alert that was never shown does nothing.
    if (const auto& shown = alert(field))
        shown->close();
}

bool VPAlertManager::isFieldShowing(AlertField field) const
{
    // True needs all three: an alert in the slot, a window in the alert, and that window visible.
    // An alert that was shown and then closed stays in its slot but counts as not showing.
    const auto& shown = alert(field);
    auto window = shown ? shown->window() : nullptr;
    return window && window->isVisible();
}

void VPAlertManager::closeCommonAlertWithTypes(std::initializer_list<int> types)
{
    // The common alert has one type at a time, so the list means "close it if its type is one of
    // these".
    for (int type : types)
        closeCommonAlertWithType(type);
}

void VPAlertManager::setMessage(VMAlert& alert, const AlertMessage& message)
{
    // The variant has just two alternatives, so a message that is not a plain string must be the
    // attributed one and std::get finds it.
    if (const auto* plain = std::get_if<std::string>(&message))
        alert.contentTextField()->setStringValue(*plain);
    else
        alert.contentTextField()->setAttributedStringValue(std::get<ui::AttributedString>(message));
}

namespace {

// One generic lambda serves both alternatives, as each has its own empty().
bool isEmptyAlertMessage(const std::variant<std::string, ui::AttributedString>& message)
{
    return std::visit([](const auto& text) { return text.empty(); }, message);
}

} // namespace

// Title, message and buttons of the common alert; an empty Cancel title hides Cancel.
void VPAlertManager::prepareCommonAlert(const std::string& title, const AlertMessage& content,
                                        const std::string& okString, const std::string& cancelString)
{
    // The slot must already be filled: commonAlert does not create the alert, so both callers run
    // alertInField first.
    VMAlert& alert = *commonAlert();
    if (auto window = alert.window())
        window->setTitle(title);
    setMessage(alert, content);
    alert.okButton()->setTitle(okString);
    alert.cancelButton()->setTitle(cancelString);
    alert.cancelButton()->setHidden(cancelString.empty());
}

// Without an icon the first form keeps the icon as it was; the second
// (defaultIcon) shows the edition's.
void VPAlertManager::showCommonAlertInTypeMode(const CommonAlertSetup& setup, const AlertMessage& content,
                                               bool defaultIcon, Placement placement, const ui::WindowRef& baseWindow,
                                               const ScreenRef& baseScreen)
{
    // Leaving before the alert is touched means an empty message neither creates the window nor
    // changes a common alert already on screen.
    if (isEmptyAlertMessage(content))
        return;
    VMAlert& alert = *alertInField(AlertField::Common);
    // Drops the identifier of an earlier block-mode alert; otherwise
    // closeCommonAlertWithIdentifier could close this unrelated one.
    alert.setIdentifier(std::nullopt);
    alert.setUseBlockAction(false);
    // The alert keeps a signed id, so values above 2147483647 turn negative: 4294967295 is stored
    // as -1. Cast back to uint32_t to get the original id.
    alert.setUserId(static_cast<int32_t>(setup.userId));
    alert.setType(setup.type);
    // There are two ways to have no icon, a null pointer in the setup or a pointer to a null
    // image, and both end up as a null icon here.
    ui::ImageRef icon = setup.icon ? *setup.icon : nullptr;
    if (!icon && defaultIcon)
        icon = VMProductBuildMgr::isBuildForVelaUs() ? VPBundleHelper::getImageByName("vela") : ui::Image::imageNamed("PeltoLogo");
    if (icon)
        alert.logoImageView()->setImage(icon);
    // Blocks from an earlier block-mode alert would otherwise stay in the shared window, along
    // with whatever they captured.
    alert.setOkBlock(nullptr);
    alert.setCancelBlock(nullptr);
    // Texts and buttons go in before placeAndShow, which fits the size to them.
    prepareCommonAlert(setup.title, content, setup.okString, setup.cancelString);
    placeAndShow(alert, placement, true, baseWindow, baseScreen);
}

void VPAlertManager::showCommonAlertWithUserId(uint32_t userId, int type, const std::string& title,
                                               const std::string& content, const ui::ImageRef& alertIcon,
                                               const std::string& okString, const std::string& cancelString)
{
    // The setup holds only a pointer to alertIcon, which is enough because the call finishes
    // before the reference can go away. Passing false for defaultIcon makes a null icon keep the
    // current picture.
    showCommonAlertInTypeMode({ userId, type, title, &alertIcon, okString, cancelString }, content, false,
                              Placement::ByMeetingWindow, nullptr, nullptr);
}

void VPAlertManager::showCommonAlertWithUserId(uint32_t userId, int type, const std::string& title,
                                               const ui::AttributedString& content, const ui::ImageRef& alertIcon,
                                               const std::string& okString, const std::string& cancelString)
{
    showCommonAlertInTypeMode({ userId, type, title, &alertIcon, okString, cancelString }, content, false,
                              Placement::ByMeetingWindow, nullptr, nullptr);
}

void VPAlertManager::showCommonAlertWithUserId(uint32_t userId, int type, const std::string& title,
                                               const std::string& content, const ui::ImageRef& alertIcon,
                                               const std::string& okString, const std::string& cancelString,
                                               const ui::WindowRef& baseWindow,
                                               const std::shared_ptr<ui::Screen>& baseScreen)
{
    // Passing true for defaultIcon replaces a null icon with the edition's, unlike the overload
    // without a base window.
    showCommonAlertInTypeMode({ userId, type, title, &alertIcon, okString, cancelString }, content, true, Placement::ByBase,
                              baseWindow, baseScreen);
}

void VPAlertManager::showCommonAlertWithUserId(uint32_t userId, int type, const std::string& title,
                                               const ui::AttributedString& content, const ui::ImageRef& alertIcon,
                                               const std::string& okString, const std::string& cancelString,
                                               const ui::WindowRef& baseWindow,
                                               const std::shared_ptr<ui::Screen>& baseScreen)
{
    showCommonAlertInTypeMode({ userId, type, title, &alertIcon, okString, cancelString }, content, true, Placement::ByBase,
                              baseWindow, baseScreen);
}

void VPAlertManager::showCommonAlertInBlockMode(const std::string& identifier, const std::string& title,
                                                const AlertMessage& content, const ui::ImageRef& alertIcon,
                                                const std::string& okString, Block okBlock, const std::string& cancelString,
                                                Block cancelBlock, const ui::WindowRef& baseWindow,
                                                const ScreenRef& baseScreen)
{
    if (isEmptyAlertMessage(content))
        return;
    VMAlert& alert = *alertInField(AlertField::Common);
    alert.setIdentifier(identifier);
    alert.setUseBlockAction(true);
    // Block-mode alerts all carry type 0, so closing by an earlier alert's nonzero type no longer
    // matches, while closeCommonAlertWithType(0) does close them.
    alert.setType(0);
    // A null icon becomes "vela" whatever the edition, so a picture left by an earlier alert never
    // carries over.
    alert.logoImageView()->setImage(alertIcon ? alertIcon : VPBundleHelper::getImageByName("vela"));
    alert.setOkBlock(std::move(okBlock));
    alert.setCancelBlock(std::move(cancelBlock));
    prepareCommonAlert(title, content, okString, cancelString);
    placeAndShow(alert, Placement::ByBase, true, baseWindow, baseScreen);
}

void VPAlertManager::showCommonAlertWithId(const std::string& identifier, const std::string& title,
                                           const std::string& content, const ui::ImageRef& alertIcon,
                                           const std::string& okString, Block okBlock, const std::string& cancelString,
                                           Block cancelBlock, const ui::WindowRef& baseWindow,
                                           const std::shared_ptr<ui::Screen>& baseScreen)
{
    showCommonAlertInBlockMode(identifier, title, content, alertIcon, okString, std::move(okBlock), cancelString,
                               std::move(cancelBlock), baseWindow, baseScreen);
}

void VPAlertManager::showCommonAlertWithId(const std::string& identifier, const std::string& title,
                                           const ui::AttributedString& content, const ui::ImageRef& alertIcon,
                                           const std::string& okString, Block okBlock, const std::string& cancelString,
                                           Block cancelBlock, const ui::WindowRef& baseWindow,
                                           const std::shared_ptr<ui::Screen>& baseScreen)
{
    showCommonAlertInBlockMode(identifier, title, content, alertIcon, okString, std::move(okBlock), cancelString,
                               std::move(cancelBlock), baseWindow, baseScreen);
}

void VPAlertManager::closeCommonAlertWithType(int type)
{
    // The slot is null until the first showing and after clean-up, so it is tested before the type
    // is read. The type compared is the one set by the latest showing.
    if (commonAlert() && commonAlert()->type() == type)
        commonAlert()->close();
}

void VPAlertManager::closeCommonAlertWithIdentifier(const std::string& identifier)
{
    // An alert shown in type mode has no identifier and so matches no string, not even an empty
    // one.
    if (commonAlert() && commonAlert()->identifier() == identifier)
        commonAlert()->close();
}

void VPAlertManager::showOneBtnAlertWithContextText(const std::string& text, const std::string& buttonTitle)
{
    if (text.empty())
        return;
    // This slot is separate from the common alert, so a notice does not replace a common alert
    // that is on screen.
    VMAlert& alert = *alertInField(AlertField::OneButton);
    alert.setType(0);
    alert.contentTextField()->setStringValue(text);
    alert.okButton()->setTitle(buttonTitle.empty() ? VPBundleHelper::localizedString("OK") : buttonTitle);
    alert.cancelButton()->setHidden(true);
    placeAndShow(alert, Placement::ByMeetingWindow, true);
}

ui::TextAttributes VPAlertManager::generalLabelAttribute()
{
    ui::TextAttributes attributes;
    attributes.font = ui::Font::boldSystemFontOfSize(13);
    attributes.foregroundColor = ui::Color::blackColor();
    ui::ParagraphStyle paragraph = ui::ParagraphStyle::defaultParagraphStyle();
    paragraph.setMaximumLineHeight(18);
    paragraph.setParagraphSpacing(5);
    attributes.paragraphStyle = paragraph;
    return attributes;
}

ui::TextAttributes VPAlertManager::generalDescripAttribute()
{
    ui::TextAttributes attributes;
    attributes.font = ui::Font::systemFontOfSize(12);
    attributes.foregroundColor = ui::Color::blackColor();
    return attributes;
}

// The empty button title makes the notice fall back to the localized "OK".
void VPAlertManager::showNormalAlertWithString(const std::string& text) { showOneBtnAlertWithContextText(text, {}); }

// Works for any class with a cleanUp method, which lets the alerts and the unrelated dialog
// classes share it. The pointer is taken by reference so that the manager's own field becomes
// null; an empty field is simply left null. Window must be a complete type here, so the header of
// each dialog has to be included above.
template <class Window>
void VPAlertManager::cleanUpWindow(std::shared_ptr<Window>& window)
{
    if (window)
        window->cleanUp();
    window = nullptr;
}

void VPAlertManager::cleanUpFields(AlertField first, AlertField last)
{
    // Both ends are included and the enum's order decides what lies between: MakeHost to Expel
    // covers indexes 1, 2 and 3. Count must not be passed as the last field, since it is one past
    // the end of the array.
    for (auto field = static_cast<size_t>(first); field <= static_cast<size_t>(last); ++field)
        cleanUpWindow(m_alerts[field]);
}

// Field by field in the order the manager declares them, the dialogs of
// other subsystems among its own alerts; the screen-recording panel last.
void VPAlertManager::cleanUp()
{
    // Together the ranges cover indexes 0, 1 to 3, 4 to 10, 11 and 12 to 21, which is all 22
    // slots. A field added inside a range is picked up by itself; one added after
    // Multi2SingleShare or between two ranges needs a range extended.
    cleanUpFields(AlertField::CloseOtherMeeting, AlertField::CloseOtherMeeting);
    cleanUpWindow(m_claimHostAlert);
    cleanUpFields(AlertField::MakeHost, AlertField::Expel);
    cleanUpWindow(m_muteAllAlert);
    cleanUpWindow(m_renameAlert);
    cleanUpFields(AlertField::Lock, AlertField::SuggestTele);
    cleanUpWindow(m_registerWebinarAlert);
    cleanUpFields(AlertField::AudioErrorForRecord, AlertField::AudioErrorForRecord);
    cleanUpWindow(m_closeAudioWithoutJoinAlert);
    cleanUpWindow(m_leaveBOAlert);
    // This range also takes in the shared Common and OneButton alerts.
    cleanUpFields(AlertField::MeetingLocked, AlertField::Multi2SingleShare);
    cleanUpWindow(m_unableScreenRecordingAlert);
}

// These factories only create a dialog and do not store it in its member. The webinar registration
// dialog and the screen-recording panel have no such overridable factory.
std::shared_ptr<VMClaimHostWindowController> VPAlertManager::makeClaimHostAlert() { return VMClaimHostWindowController::create(); }
std::shared_ptr<VPMuteAllWindowController> VPAlertManager::makeMuteAllAlert() { return VPMuteAllWindowController::create(); }
std::shared_ptr<VMRenameWindowController> VPAlertManager::makeRenameAlert() { return VMRenameWindowController::create(); }
std::shared_ptr<VMCloseAudioWithoutJoinWindowController> VPAlertManager::makeCloseAudioWithoutJoinAlert()
{
    return VMCloseAudioWithoutJoinWindowController::create();
}
std::shared_ptr<VMLeaveBOWindowController> VPAlertManager::makeLeaveBOAlert() { return VMLeaveBOWindowController::create(); }
