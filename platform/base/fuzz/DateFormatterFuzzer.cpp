// Date text typed by users or sent by servers through DateFormatter. Byte 0
// chooses the mode (bit 0: strict, else lenient); byte 1 the pattern (low four
// bits) and the locale (next two bits); the rest is the text. Parsing answers
// a date or none, never crashes inside ICU, in time bounded by the text's
// length; a parsed date formats.
#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "base/DateFormatter.h"

namespace {

constexpr std::array<const char*, 16> kPatterns = {
    "SS", "yyyy-MM-dd'T'HH:mm:ss.SSSZ", "yyyy-MM-dd", "HH:mm:ss", "EEE, dd MMM yyyy HH:mm:ss zzz",
    "yyyyMMddHHmmssSSS", "h:mma z", "YYYY-'W'ww-e", "MMMM d, y G", "d/M/yy", "SSSSSSSSS", "ss.S",
    "QQQ yyyy", "D", "k:mm VVVV", "EEEE, MMMM d, y 'at' h:mm:ss a zzzz",
};
constexpr std::array<const char*, 4> kLocales = { "en_US", "de_DE", "en_US_POSIX", "ar_EG" };

// Made once per choice: making an ICU formatter costs more than parsing.
const base::DateFormatter& formatterFor(bool strict, size_t pattern, size_t locale)
{
    static std::array<std::unique_ptr<base::DateFormatter>, 2 * kPatterns.size() * kLocales.size()> made;
    auto& formatter = made[(strict * kPatterns.size() + pattern) * kLocales.size() + locale];
    if (!formatter) {
        formatter = std::make_unique<base::DateFormatter>();
        formatter->setLenient(!strict);
        formatter->setDateFormat(kPatterns[pattern]);
        formatter->setLocale(base::Locale(kLocales[locale]));
        formatter->setTimeZone(base::TimeZone::gmt());
    }
    return *formatter;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    const auto& formatter = formatterFor((data[0] & 1) != 0, data[1] % kPatterns.size(),
                                         (data[1] / kPatterns.size()) % kLocales.size());
    const auto date = formatter.dateFromString(std::string_view(reinterpret_cast<const char*>(data) + 2, size - 2));
    if (date)
        formatter.stringFromDate(*date);
    return 0;
}
