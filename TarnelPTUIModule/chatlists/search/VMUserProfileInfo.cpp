/*
 * Holds the text fields of a user's profile, compares two such records by value and empties one
 * for reuse.
 */
#include "chatlists/VMUserProfileInfo.h"

std::shared_ptr<VMUserProfileInfo> VMUserProfileInfo::create()
{
    return std::shared_ptr<VMUserProfileInfo>(new VMUserProfileInfo());
}

bool VMUserProfileInfo::isCompareTo(const std::shared_ptr<base::Object>& other) const
{
    // A null pointer or an object of another class fails the cast and counts as different, so
    // callers need not check the type first.
    auto record = std::dynamic_pointer_cast<VMUserProfileInfo>(other);
    if (!record)
        return false;
    return m_peerJid == record->m_peerJid && m_name == record->m_name && m_phone == record->m_phone
        && m_countryCode == record->m_countryCode && m_email == record->m_email && m_purl == record->m_purl;
}

void VMUserProfileInfo::cleanUp()
{
    for (Text* field : { &m_peerJid, &m_name, &m_countryCode, &m_phone, &m_email, &m_pmn, &m_purl })
        field->reset();
}
