#include "dialogs/VPAlertManager.h"

#include "VCommonUI/VMProductBuildMgr.h"
#include "VCommonUI/VPBundleHelper.h"
#include "core/VPConfUIMgr.h"
#include "dialogs/VMAlert.h"
#include "ui/Image.h"
#include "ui/Window.h"
#include "video/VPConfLayoutMgr.h"

std::shared_ptr<VPAlertManager> VPAlertManager::create() { return std::shared_ptr<VPAlertManager>(new VPAlertManager()); }

std::shared_ptr<VMAlert>& VPAlertManager::ensureCommonAlert()
{
    if (!m_commonAlert)
        m_commonAlert = VMAlert::create();
    return m_commonAlert;
}

// Sized first, so that the placement sees the final size.
void VPAlertManager::sizePlaceAndShow(VMAlert& alert, const ui::WindowRef& baseWindow,
                                      const std::shared_ptr<ui::Screen>& baseScreen)
{
    alert.resetContentSizeToFit();
    alert.resetButtonSizeToFit();
    auto window = alert.window();
    if (auto* layout = VPConfUIMgr::sharedLayoutMgr(); layout && window)
        window->setFrameOrigin(layout->calcWindowPoint(window, baseWindow, baseScreen));
    alert.showWindow();
}

// Title, message and buttons of the common alert; an empty Cancel title hides Cancel.
void VPAlertManager::prepareCommonAlert(const std::string& title, const std::string& content,
                                        const std::string& okString, const std::string& cancelString)
{
    VMAlert& alert = *m_commonAlert;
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
    VMAlert& alert = *ensureCommonAlert();
    alert.setIdentifier(std::nullopt);
    alert.setUseBlockAction(false);
    alert.setUserId(static_cast<int32_t>(userId));
    alert.setType(type);
    if (alertIcon)
        alert.logoImageView()->setImage(alertIcon);
    alert.setOkBlock(nullptr);
    alert.setCancelBlock(nullptr);
    prepareCommonAlert(title, content, okString, cancelString);
    sizePlaceAndShow(alert, VPConfUIMgr::sharedMainWindow(), nullptr);
}

void VPAlertManager::showCommonAlertWithUserId(uint32_t userId, int type, const std::string& title,
                                               const std::string& content, const ui::ImageRef& alertIcon,
                                               const std::string& okString, const std::string& cancelString,
                                               const ui::WindowRef& baseWindow,
                                               const std::shared_ptr<ui::Screen>& baseScreen)
{
    if (content.empty())
        return;
    VMAlert& alert = *ensureCommonAlert();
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
    sizePlaceAndShow(alert, baseWindow, baseScreen);
}

void VPAlertManager::showCommonAlertWithId(const std::string& identifier, const std::string& title,
                                           const std::string& content, const ui::ImageRef& alertIcon,
                                           const std::string& okString, Block okBlock, const std::string& cancelString,
                                           Block cancelBlock, const ui::WindowRef& baseWindow,
                                           const std::shared_ptr<ui::Screen>& baseScreen)
{
    if (content.empty())
        return;
    VMAlert& alert = *ensureCommonAlert();
    alert.setIdentifier(identifier);
    alert.setUseBlockAction(true);
    alert.setType(0);
    alert.logoImageView()->setImage(alertIcon ? alertIcon : VPBundleHelper::getImageByName("vela"));
    alert.setOkBlock(std::move(okBlock));
    alert.setCancelBlock(std::move(cancelBlock));
    prepareCommonAlert(title, content, okString, cancelString);
    sizePlaceAndShow(alert, baseWindow, baseScreen);
}

void VPAlertManager::closeCommonAlertWithType(int type)
{
    if (m_commonAlert && m_commonAlert->type() == type)
        m_commonAlert->close();
}

void VPAlertManager::closeCommonAlertWithIdentifier(const std::string& identifier)
{
    if (m_commonAlert && m_commonAlert->identifier() == identifier)
        m_commonAlert->close();
}

void VPAlertManager::showOneBtnAlertWithContextText(const std::string& text, const std::string& buttonTitle)
{
    if (text.empty())
        return;
    if (!m_oneBtnAlert)
        m_oneBtnAlert = VMAlert::create();
    VMAlert& alert = *m_oneBtnAlert;
    alert.setType(0);
    alert.contentTextField()->setStringValue(text);
    alert.okButton()->setTitle(buttonTitle.empty() ? VPBundleHelper::localizedString("OK") : buttonTitle);
    alert.cancelButton()->setHidden(true);
    sizePlaceAndShow(alert, VPConfUIMgr::sharedMainWindow(), nullptr);
}

void VPAlertManager::showNormalAlertWithString(const std::string& text) { showOneBtnAlertWithContextText(text, {}); }

void VPAlertManager::cleanUp()
{
    for (std::shared_ptr<VMAlert>* field : { &m_commonAlert, &m_oneBtnAlert }) {
        if (*field)
            (*field)->cleanUp();
        *field = nullptr;
    }
}
