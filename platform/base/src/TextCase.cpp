#include "base/TextCompare.h"

#include "IcuSupport.h"
#include "base/Locale.h"

namespace base {

namespace {

icu::Locale caseLocale(const Locale* locale) { return locale ? icu_support::icuLocale(*locale) : icu::Locale::getRoot(); }

} // namespace

std::string uppercaseString(std::string_view text, const Locale* locale)
{
    return icu_support::fromIcu(icu_support::toIcu(text).toUpper(caseLocale(locale)));
}

std::string lowercaseString(std::string_view text, const Locale* locale)
{
    return icu_support::fromIcu(icu_support::toIcu(text).toLower(caseLocale(locale)));
}

std::string capitalizedString(std::string_view text, const Locale* locale)
{
    // With no break iterator of its own, ICU finds the words by the Unicode word rules.
    return icu_support::fromIcu(icu_support::toIcu(text).toTitle(nullptr, caseLocale(locale)));
}

} // namespace base
