/*
 * Creates the record and resets it for reuse.
 */
#include "core/VMAvailableDialinCountryContent.h"

std::shared_ptr<VMAvailableDialinCountryContent> VMAvailableDialinCountryContent::create()
{
    // std::make_shared cannot reach the protected constructor, hence the plain new.
    return std::shared_ptr<VMAvailableDialinCountryContent>(new VMAvailableDialinCountryContent());
}

void VMAvailableDialinCountryContent::clear()
{
    m_hash.clear();
    m_includeTollfree = false;
    // The setters accept null, so either list may be missing.
    if (m_allCountries)
        m_allCountries->clear();
    if (m_selectedCountries)
        m_selectedCountries->clear();
}
