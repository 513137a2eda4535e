#pragma once

#include <memory>
#include <string>
#include <utility>

#include "signin/UpdateNowAction.h"
#include "ui/Box.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/TabView.h"
#include "ui/TextField.h"
#include "ui/WindowController.h"

// The About window: the logo, the client's version and an update check whose
// answer shows on one of four tabs ("checking", "newversion", "nonewversion",
// "error"), with "Update now" and "What's new?" when a newer version exists,
// and the copyright lines (in the KWM edition with links to the partner's
// privacy policy and terms). Made by the sign-in controller on first use.
class VPAboutWindowController : public ui::WindowController {
public:
    static constexpr const char* kCheckingTab = "checking";
    static constexpr const char* kNewVersionTab = "newversion";
    static constexpr const char* kNoNewVersionTab = "nonewversion";
    static constexpr const char* kErrorTab = "error";

    static std::shared_ptr<VPAboutWindowController> create();
    ~VPAboutWindowController() override;

    // Shows the window over the meeting window or the main screen and checks for updates.
    virtual void showAbout();
    virtual bool isWindowVisible();
    // The tab for what the last update check found.
    virtual void switchToNewVersionTab() { selectTab(kNewVersionTab); }
    virtual void switchToNoNewVersionTab() { selectTab(kNoNewVersionTab); }
    virtual void switchToErrorTab() { selectTab(kErrorTab); }
    void adjustWindowPosition();
    void checkForUpdate();
    void clickUpdateButton();
    void clickWhatNewButton();
    void clickPrivacyPolicyButton();
    void clickCopyrightTermsButton();
    virtual void cleanUp();
    // Edition hook: the x of the "All rights reserved." line, 10 points left
    // of centred in the copyright box's superview.
    virtual double adjustAllRightReservedFramePSO(const ui::Rect& superviewBounds, const ui::Rect& rcRightsRect);

    // The download window "Update now" opens when no other runs and no main window exists.
    void setDownloadWindowMaker(UpdateNowAction::DownloadWindowMaker maker) { m_updateNow.setDownloadWindowMaker(std::move(maker)); }
    VPUpdateDownloadWindowController* downloadWindowcontroller() const { return m_updateNow.downloadWindowcontroller(); }
    // The identifier of the tab on show; "" before the window loads.
    std::string selectedTab() const;

    const ui::ImageViewRef& imageView() const { return m_imageView; }
    const ui::TextFieldRef& versionTextField() const { return m_versionTextField; }
    const ui::TabViewRef& tabView() const { return m_tabView; }
    const ui::ButtonRef& updateButton() const { return m_updateButton; }
    const ui::ButtonRef& newButton() const { return m_newButton; }
    const ui::BoxRef& copyrightInfo() const { return m_copyrightInfo; }
    const ui::ButtonRef& privacyPolicyButton() const { return m_privacyPolicyButton; }
    const ui::TextFieldRef& copyrightString() const { return m_copyrightString; }
    const ui::TextFieldRef& copyrightSeparator() const { return m_copyrightSeparator; }
    const ui::ButtonRef& copyrightTermsButton() const { return m_copyrightTermsButton; }
    const ui::TextFieldRef& updatedInfo() const { return m_updatedInfo; }
    const ui::TextFieldRef& allRightReserved() const { return m_allRightReserved; }
    const ui::TextFieldRef& checkUpdateString() const { return m_checkUpdateString; }
    const ui::TextFieldRef& avaibleString() const { return m_avaibleString; }

protected:
    VPAboutWindowController() = default;
    void loadWindow() override;
    void windowDidLoad() override;

private:
    void buildTabs();
    void buildCopyrightBox();
    void bindActions();
    void awakeFromNib();
    void setUpUpdateButtons();
    void setUpCopyrightLines();
    void setUpKWMLinks();
    void adjustWindowInfo();
    void selectTab(const char* identifier);

    ui::ImageViewRef m_imageView;
    ui::TextFieldRef m_versionTextField;
    ui::TabViewRef m_tabView;
    ui::ButtonRef m_updateButton;
    ui::ButtonRef m_newButton;
    ui::BoxRef m_copyrightInfo;
    ui::ButtonRef m_privacyPolicyButton;
    ui::TextFieldRef m_copyrightString;
    ui::TextFieldRef m_copyrightSeparator;
    ui::ButtonRef m_copyrightTermsButton;
    ui::TextFieldRef m_updatedInfo;
    ui::TextFieldRef m_allRightReserved;
    ui::TextFieldRef m_checkUpdateString;
    ui::TextFieldRef m_avaibleString;
    UpdateNowAction m_updateNow;
};
