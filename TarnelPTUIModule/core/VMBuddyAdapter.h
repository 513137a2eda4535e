#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/Date.h"
#include "base/Object.h"
#include "ui/Image.h"

class IVelaBuddy;

// The windows' copy of one messenger contact: names, addresses, phone
// numbers, picture, presence, robot and room flags, filled once. It is also
// an entry of the invite window's contact picker (identifier, title, detail,
// status, image). The fields keep the names the windows know them by; a nil
// text is an empty optional.
class VMBuddyAdapter : public base::Object {
public:
    // A null item gives an empty contact.
    static std::shared_ptr<VMBuddyAdapter> initWithVelaBuddy(IVelaBuddy* buddy);

    const std::optional<std::string>& getJid() const { return m_jID; }
    const std::optional<std::string>& getPhoneNumber() const { return m_phoneNumber; }
    const std::optional<std::string>& getScreenName() const { return m_screenName; }
    const std::optional<std::string>& getPureScreenName() const { return m_screenName; }
    const std::optional<std::string>& getEmail() const { return m_email; }
    bool isPictureDownloaded() const { return m_isPictureDownloaded; }
    const std::optional<std::string>& getLocalPicturePath() const { return m_localPicturePath; }
    const std::optional<std::string>& getFirstName() const { return m_firstName; }
    const std::optional<std::string>& getLastName() const { return m_lastName; }
    std::string description() const;

    // ---- Contact picker entry ----
    std::string identifier() const { return m_jID.value_or(""); }
    std::string title() const { return m_screenName.value_or(""); }
    std::string detail() const { return m_phoneNumber.value_or(""); }
    // 0 available on a desktop, 1 available on a phone only, 2 offline, 3 busy,
    // 4 do not disturb, 5 away.
    uint32_t status() const;
    // The downloaded picture, else the initials, else the default avatar.
    ui::ImageRef image() const;

    std::optional<std::string> m_jID;
    std::optional<std::string> m_phoneNumber;
    std::optional<std::string> sipPhoneNumber;
    std::optional<std::string> m_screenName;
    std::optional<std::string> m_firstName;
    std::optional<std::string> m_lastName;
    std::optional<std::string> m_email;
    bool m_isPictureDownloaded { false };
    std::optional<std::string> m_localPicturePath;
    bool isPresenceSynced { false };
    // 0 offline, 1 away, 2 busy, 3 available, 4 do not disturb.
    int64_t imPresence { 0 };
    int32_t imPresenceStatus { 0 };
    bool isMobileOnline { false };
    bool isDesktopOnline { false };
    bool isPending { false };
    bool isAvailable { false };
    bool isNonFriend { false };
    bool isSupportE2E { false };
    bool isVelaRoom { false };
    bool isRobot { false };
    std::optional<std::string> robotCmdPrefix;
    std::optional<std::string> vanityUrl;
    std::optional<std::string> countryCode;
    std::optional<std::string> noCountryCodePhoneNumber;
    std::optional<std::string> statusString;
    bool isBuddy { false };
    std::optional<std::string> customMessage;
    std::optional<base::Date> time;

protected:
    VMBuddyAdapter() = default;

private:
    void fill(IVelaBuddy& buddy);
    void fillFlags(IVelaBuddy& buddy);
};
