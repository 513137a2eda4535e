#include "dialogs/VPAlertManager.h"

#include "VCommonUI/VMProductBuildMgr.h"
#include "VCommonUI/VPBundleHelper.h"
#include "core/VPConfUIMgr.h"
#include "dialogs/VMAlert.h"
#include "ui/Color.h"
#include "ui/Font.h"
#include "ui/Image.h"
#include "ui/Window.h"
#include "video/VPConfLayoutMgr.h"

std::shared_ptr<VPAlertManager> VPAlertManager::create() { return std::shared_ptr<VPAlertManager>(new VPAlertManager()); }

const std::shared_ptr<VMAlert>& VPAlertManager::alertInField(AlertField field)
{
    auto& slot = m_alerts[static_cast<size_t>(field)];
    if (!slot)
        slot = VMAlert::create();
    return slot;
}

// Unsized, showWindow sizes the alert after placing it, keeping its origin.
void VPAlertManager::placeAndShow(VMAlert& alert, Placement placement, bool sizedFirst, const ui::WindowRef& baseWindow,
                                  const std::shared_ptr<ui::Screen>& baseScreen)
{
    if (sizedFirst) {
        alert.resetContentSizeToFit();
        alert.resetButtonSizeToFit();
    }
    auto window = alert.window();
    auto* layout = VPConfUIMgr::sharedLayoutMgr();
    if (window && placement == Placement::Centred) {
        window->center();
    } else if (window && layout) {
        ui::WindowRef base;
        std::shared_ptr<ui::Screen> screen;
        if (placement == Placement::ByMeetingWindow) {
            base = VPConfUIMgr::sharedMainWindow();
        } else {
            screen = baseScreen;
            if (placement == Placement::ByBase)
                base = baseWindow;
        }
        window->setFrameOrigin(layout->calcWindowPoint(window, base, screen));
    }
    alert.showWindow();
}

// Title, message and buttons of the common alert; an empty Cancel title hides Cancel.
void VPAlertManager::prepareCommonAlert(const std::string& title, const std::string& content,
                                        const std::string& okString, const std::string& cancelString)
{
    VMAlert& alert = *commonAlert();
    if (auto window = alert.window())
        window->setTitle(title);
    alert.contentTextField()->setStringValue(content);
    alert.okButton()->setTitle(okString);
    alert.cancelButton()->setTitle(cancelString);
    alert.cancelButton()->setHidden(cancelString.empty());
}

void VPAlertManager::showCommonAlertWithUserId(uint32_t userId, int type, const std::string& title,
                                               const std::string& content, const ui::ImageRef& alertIcon,
                                               const std::string& okString, const std::string& cancelString)
{
    if (content.empty())
        return;
    VMAlert& alert = *alertInField(AlertField::Common);
    alert.setIdentifier(std::nullopt);
    alert.setUseBlockAction(false);
    alert.setUserId(static_cast<int32_t>(userId));
    alert.setType(type);
    if (alertIcon)
        alert.logoImageView()->setImage(alertIcon);
    alert.setOkBlock(nullptr);
    alert.setCancelBlock(nullptr);
    prepareCommonAlert(title, content, okString, cancelString);
    placeAndShow(alert, Placement::ByMeetingWindow, true);
}

void VPAlertManager::showCommonAlertWithUserId(uint32_t userId, int type, const std::string& title,
                                               const std::string& content, const ui::ImageRef& alertIcon,
                                               const std::string& okString, const std::string& cancelString,
                                               const ui::WindowRef& baseWindow,
                                               const std::shared_ptr<ui::Screen>& baseScreen)
{
    if (content.empty())
        return;
    VMAlert& alert = *alertInField(AlertField::Common);
    alert.setIdentifier(std::nullopt);
    alert.setUseBlockAction(false);
    alert.setUserId(static_cast<int32_t>(userId));
    alert.setType(type);
    ui::ImageRef icon = alertIcon;
    if (!icon)
        icon = VMProductBuildMgr::isBuildForVelaUs() ? VPBundleHelper::getImageByName("vela") : ui::Image::imageNamed("PeltoLogo");
    alert.logoImageView()->setImage(icon);
    alert.setOkBlock(nullptr);
    alert.setCancelBlock(nullptr);
    prepareCommonAlert(title, content, okString, cancelString);
    placeAndShow(alert, Placement::ByBase, true, baseWindow, baseScreen);
}

void VPAlertManager::showCommonAlertWithId(const std::string& identifier, const std::string& title,
                                           const std::string& content, const ui::ImageRef& alertIcon,
                                           const std::string& okString, Block okBlock, const std::string& cancelString,
                                           Block cancelBlock, const ui::WindowRef& baseWindow,
                                           const std::shared_ptr<ui::Screen>& baseScreen)
{
    if (content.empty())
        return;
    VMAlert& alert = *alertInField(AlertField::Common);
    alert.setIdentifier(identifier);
    alert.setUseBlockAction(true);
    alert.setType(0);
    alert.logoImageView()->setImage(alertIcon ? alertIcon : VPBundleHelper::getImageByName("vela"));
    alert.setOkBlock(std::move(okBlock));
    alert.setCancelBlock(std::move(cancelBlock));
    prepareCommonAlert(title, content, okString, cancelString);
    placeAndShow(alert, Placement::ByBase, true, baseWindow, baseScreen);
}

void VPAlertManager::closeCommonAlertWithType(int type)
{
    if (commonAlert() && commonAlert()->type() == type)
        commonAlert()->close();
}

void VPAlertManager::closeCommonAlertWithIdentifier(const std::string& identifier)
{
    if (commonAlert() && commonAlert()->identifier() == identifier)
        commonAlert()->close();
}

void VPAlertManager::showOneBtnAlertWithContextText(const std::string& text, const std::string& buttonTitle)
{
    if (text.empty())
        return;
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

void VPAlertManager::showNormalAlertWithString(const std::string& text) { showOneBtnAlertWithContextText(text, {}); }

void VPAlertManager::cleanUp()
{
    for (auto& field : m_alerts) {
        if (field)
            field->cleanUp();
        field = nullptr;
    }
}
