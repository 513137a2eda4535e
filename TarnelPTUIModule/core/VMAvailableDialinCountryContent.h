#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/Object.h"
#include "core/VMCountryListItemInfo.h"

// The dial-in countries of a meeting or an account: the service's version tag
// of the list, whether toll-free numbers are included, every country that
// offers dial-in and the codes of the chosen ones. The two lists are shared
// objects: editors hold them and see `clear` empty them in place.
class VMAvailableDialinCountryContent : public base::Object {
public:
    using CountryList = std::vector<std::shared_ptr<VMCountryListItemInfo>>;
    using CodeList = std::vector<std::string>;

    static std::shared_ptr<VMAvailableDialinCountryContent> create();

    // Empties the tag, the flag and both lists, keeping the list objects.
    void clear();

    // The list's version tag as the service sends it ("hash").
    const std::string& hash() const { return m_hash; }
    void setHash(std::string hash) { m_hash = std::move(hash); }
    bool includeTollfree() const { return m_includeTollfree; }
    void setIncludeTollfree(bool include) { m_includeTollfree = include; }
    const std::shared_ptr<CountryList>& allCountries() const { return m_allCountries; }
    void setAllCountries(std::shared_ptr<CountryList> countries) { m_allCountries = std::move(countries); }
    const std::shared_ptr<CodeList>& selectedCountries() const { return m_selectedCountries; }
    void setSelectedCountries(std::shared_ptr<CodeList> codes) { m_selectedCountries = std::move(codes); }

protected:
    VMAvailableDialinCountryContent() = default;

private:
    std::string m_hash;
    bool m_includeTollfree { false };
    std::shared_ptr<CountryList> m_allCountries { std::make_shared<CountryList>() };
    std::shared_ptr<CodeList> m_selectedCountries { std::make_shared<CodeList>() };
};
