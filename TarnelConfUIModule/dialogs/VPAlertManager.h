#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "base/Object.h"
#include "ui/Forward.h"
#include "ui/Image.h"

class VMAlert;

// The one place the in-meeting module shows its alerts from. It keeps each
// alert window in a field of its own, so showing an alert again updates the
// same window; the common alert and the one-button notice are shared by
// every alert built through them. cleanUp closes and drops everything.
//
// The catalogue of named alerts is not built yet: the operations its callers
// already use are declared and show nothing.
class VPAlertManager : public base::Object {
public:
    using Block = std::function<void(const std::shared_ptr<base::Object>& attachment, ui::Button& sender)>;

    static std::shared_ptr<VPAlertManager> create();

    // The common alert in type mode, placed on the meeting window; an empty
    // title, OK or Cancel title stands for none, as does a null icon (the
    // icon then stays as it was). Nothing for an empty content.
    virtual void showCommonAlertWithUserId(uint32_t userId, int type, const std::string& title, const std::string& content,
                                           const ui::ImageRef& alertIcon, const std::string& okString,
                                           const std::string& cancelString);
    // The same with the edition's icon by default, placed by the base window
    // and screen.
    void showCommonAlertWithUserId(uint32_t userId, int type, const std::string& title, const std::string& content,
                                   const ui::ImageRef& alertIcon, const std::string& okString,
                                   const std::string& cancelString, const ui::WindowRef& baseWindow,
                                   const std::shared_ptr<ui::Screen>& baseScreen);
    // The common alert in block mode.
    void showCommonAlertWithId(const std::string& identifier, const std::string& title, const std::string& content,
                               const ui::ImageRef& alertIcon, const std::string& okString, Block okBlock,
                               const std::string& cancelString, Block cancelBlock, const ui::WindowRef& baseWindow,
                               const std::shared_ptr<ui::Screen>& baseScreen);
    // The common alert closes only while it still is the alert of that type
    // (or identifier).
    void closeCommonAlertWithType(int type);
    void closeCommonAlertWithIdentifier(const std::string& identifier);

    // The one-button notice ("OK" when no button title is given).
    void showOneBtnAlertWithContextText(const std::string& text, const std::string& buttonTitle);
    virtual void showNormalAlertWithString(const std::string& text);

    void cleanUp();

    const std::shared_ptr<VMAlert>& commonAlert() const { return m_commonAlert; }
    const std::shared_ptr<VMAlert>& oneBtnAlert() const { return m_oneBtnAlert; }

    // The catalogue (not built yet).
    virtual void showLeaveBOAlert() { }

protected:
    VPAlertManager() = default;

private:
    enum class Placement { ByMeetingWindow, ByBase };
    std::shared_ptr<VMAlert>& ensureCommonAlert();
    void prepareCommonAlert(const std::string& title, const std::string& content, const std::string& okString,
                            const std::string& cancelString);
    static void sizePlaceAndShow(VMAlert& alert, const ui::WindowRef& baseWindow,
                                 const std::shared_ptr<ui::Screen>& baseScreen);

    std::shared_ptr<VMAlert> m_commonAlert;
    std::shared_ptr<VMAlert> m_oneBtnAlert;
};
