#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/Object.h"

// A contact's profile card as the messenger downloaded it: whatever fields
// it carried, each nil until set.
class VMUserProfileInfo : public base::Object {
public:
    using Text = std::optional<std::string>;

    static std::shared_ptr<VMUserProfileInfo> create();

    const Text& peerJid() const { return m_peerJid; }
    void setPeerJid(std::string jid) { m_peerJid = std::move(jid); }
    const Text& name() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }
    const Text& countryCode() const { return m_countryCode; }
    void setCountryCode(std::string code) { m_countryCode = std::move(code); }
    const Text& phone() const { return m_phone; }
    void setPhone(std::string phone) { m_phone = std::move(phone); }
    const Text& email() const { return m_email; }
    void setEmail(std::string email) { m_email = std::move(email); }
    // The personal meeting number, as text.
    const Text& pmn() const { return m_pmn; }
    void setPmn(std::string pmn) { m_pmn = std::move(pmn); }
    // The personal link.
    const Text& purl() const { return m_purl; }
    void setPurl(std::string url) { m_purl = std::move(url); }

    // YES only for another profile record with the same JID, name, phone,
    // country code, e-mail and personal link (equal texts, or both nil); the
    // meeting number does not count, so a record that differs only there
    // does not redraw a shown card.
    bool isCompareTo(const std::shared_ptr<base::Object>& other) const;
    // Clears every field.
    void cleanUp();

protected:
    VMUserProfileInfo() = default;

private:
    Text m_peerJid;
    Text m_name;
    Text m_countryCode;
    Text m_phone;
    Text m_email;
    Text m_pmn;
    Text m_purl;
};
