/*
 * Orders two UTF-8 texts along one of two paths. With a locale, an ICU collator set up from the
 * options decides; without one, both texts are folded and compared by UTF-16 unit. compare() picks
 * the path and breaks ties when ForcedOrdering is set, and the localized functions call it with
 * the current locale. Collators sit in a map shared between callers under a mutex, and a collator
 * that fails gives way to plain unit order.
 */
#include "base/TextCompare.h"

#include <map>
#include <memory>
#include <mutex>

#include <unicode/coll.h>
#include <unicode/uchar.h>

#include "IcuSupport.h"
#include "TextFolding.h"
#include "base/Locale.h"

namespace base {

namespace {

int sign(int value) { return (value > 0) - (value < 0); }

bool isDigit(char16_t unit) { return unit >= u'0' && unit <= u'9'; }

// The run of digits at `i`, without its leading zeros; `i` moves past the run.
std::u16string_view digitRun(std::u16string_view text, size_t& i)
{
    size_t start = i;
    while (i < text.size() && isDigit(text[i]))
        ++i;
    // Stops one short of the end so that a run of zeros keeps its last one: "000" gives "0" and
    // "007" gives "7".
    while (start + 1 < i && text[start] == u'0')
        ++start;
    return text.substr(start, i - start);
}

// UTF-16 unit order, with runs of ASCII digits compared by value when numeric.
int compareUnits(std::u16string_view a, std::u16string_view b, bool numeric)
{
    size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (numeric && isDigit(a[i]) && isDigit(b[j])) {
            std::u16string_view x = digitRun(a, i), y = digitRun(b, j);
            // Without leading zeros the longer run is the larger number, so "10" follows "9".
            // Nothing is converted to an integer, so a long run cannot overflow.
            if (x.size() != y.size())
                return x.size() < y.size() ? -1 : 1;
            if (int order = x.compare(y))
                return sign(order);
            // Equal runs, such as "01" and "1", count as the same; digitRun has already moved both
            // indices past them.
            continue;
        }
        if (a[i] != b[j])
            return a[i] < b[j] ? -1 : 1;
        ++i;
        ++j;
    }
    // At least one text is used up here, and the one with units left sorts later: "ab" against
    // "abc" gives 0 - 1 = -1.
    return (i < a.size()) - (j < b.size());
}

int literalOrder(const icu::UnicodeString& a, const icu::UnicodeString& b)
{
    return sign(a.compare(b));
}

// Collators are costly to make and safe to share for comparing, so each
// (locale, options) pair gets one, kept for the life of the process.
std::shared_ptr<const icu::Collator> collatorFor(const Locale& locale, CompareOptions options)
{
    static std::mutex mutex;
    static std::map<std::pair<std::string, uint32_t>, std::shared_ptr<const icu::Collator>> collators;
    auto key = std::make_pair(locale.localeIdentifier(), static_cast<uint32_t>(options));
    // Held over both the lookup and the creation, so two threads asking for the same new pair
    // cannot both build it.
    std::lock_guard lock(mutex);
    if (auto found = collators.find(key); found != collators.end())
        return found->second;

    UErrorCode status = U_ZERO_ERROR;
    std::shared_ptr<icu::Collator> collator(icu::Collator::createInstance(icu_support::icuLocale(locale), status));
    if (icu_support::failed(status, "collator"))
        return nullptr;
    bool caseless = hasOption(options, CompareOptions::CaseInsensitive);
    if (hasOption(options, CompareOptions::DiacriticInsensitive)) {
        collator->setStrength(icu::Collator::PRIMARY);
        // Primary strength ignores case too; the case level brings it back.
        if (!caseless)
            collator->setAttribute(UCOL_CASE_LEVEL, UCOL_ON, status);
    } else {
        // Secondary strength still tells accents apart but not case; tertiary tells both apart.
        collator->setStrength(caseless ? icu::Collator::SECONDARY : icu::Collator::TERTIARY);
    }
    if (hasOption(options, CompareOptions::Numeric))
        collator->setAttribute(UCOL_NUMERIC_COLLATION, UCOL_ON, status);
    // A failed setup is not stored, so the next call for this pair tries again.
    if (icu_support::failed(status, "collator options"))
        return nullptr;
    collators.emplace(key, collator);
    return collator;
}

int collatedOrder(const icu::UnicodeString& a, const icu::UnicodeString& b, CompareOptions options,
                  const Locale& locale)
{
    auto collator = collatorFor(locale, options);
    if (!collator)
        return literalOrder(a, b);
    UErrorCode status = U_ZERO_ERROR;
    UCollationResult result = collator->compare(a, b, status);
    if (icu_support::failed(status, "collation"))
        return literalOrder(a, b);
    return result == UCOL_LESS ? -1 : result == UCOL_GREATER ? 1 : 0;
}

} // namespace

int compare(std::string_view a, std::string_view b, CompareOptions options, const Locale* locale)
{
    icu::UnicodeString x = icu_support::toIcu(a), y = icu_support::toIcu(b);
    int order = 0;
    if (locale)
        order = collatedOrder(x, y, options, *locale);
    else
        order = compareUnits(foldedUnits(x, options, nullptr), foldedUnits(y, options, nullptr),
                             hasOption(options, CompareOptions::Numeric));
    if (order == 0 && hasOption(options, CompareOptions::ForcedOrdering)) {
        // Texts equal under the options are ordered as written: first by their
        // case and marks in the locale, then unit by unit.
        if (locale)
            order = collatedOrder(x, y, CompareOptions::Numeric, *locale);
        // "a01" and "a1" are still equal here because both collations read digits by value; unit
        // order then puts "a01" first.
        if (order == 0)
            order = literalOrder(x, y);
    }
    return order;
}

int localizedCompare(std::string_view a, std::string_view b)
{
    Locale current = Locale::currentLocale();
    return compare(a, b, CompareOptions::None, &current);
}

int localizedCaseInsensitiveCompare(std::string_view a, std::string_view b)
{
    Locale current = Locale::currentLocale();
    return compare(a, b, CompareOptions::CaseInsensitive, &current);
}

// Puts "file2" before "File10": the numbers decide, and case matters only when nothing else
// differs. ForcedOrdering leaves 0 for texts with identical UTF-16 units.
int localizedStandardCompare(std::string_view a, std::string_view b)
{
    Locale current = Locale::currentLocale();
    constexpr auto kOptions = CompareOptions::CaseInsensitive | CompareOptions::Numeric
        | CompareOptions::WidthInsensitive | CompareOptions::ForcedOrdering;
    return compare(a, b, kOptions, &current);
}

} // namespace base
