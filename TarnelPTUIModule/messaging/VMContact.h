#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/Object.h"

// A contact found by a search of the account's domain: the texts the search
// result carries, each nil when the result left it empty.
//
// Only the record is built so far; the messaging model adds its behaviour.
class VMContact : public base::Object {
public:
    static std::shared_ptr<VMContact> init();

    const std::optional<std::string>& userID() const { return m_userID; }
    const std::optional<std::string>& email() const { return m_email; }
    const std::optional<std::string>& firstName() const { return m_firstName; }
    const std::optional<std::string>& lastName() const { return m_lastName; }
    const std::optional<std::string>& picURL() const { return m_picURL; }
    void setUserID(std::optional<std::string> text) { m_userID = std::move(text); }
    void setEmail(std::optional<std::string> text) { m_email = std::move(text); }
    void setFirstName(std::optional<std::string> text) { m_firstName = std::move(text); }
    void setLastName(std::optional<std::string> text) { m_lastName = std::move(text); }
    void setPicURL(std::optional<std::string> text) { m_picURL = std::move(text); }

protected:
    VMContact() = default;

private:
    std::optional<std::string> m_userID;
    std::optional<std::string> m_email;
    std::optional<std::string> m_firstName;
    std::optional<std::string> m_lastName;
    std::optional<std::string> m_picURL;
};
