#pragma once

// Bridges between the platform's types and ICU, for the locale services'
// sources only: ICU stays out of the public headers.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <unicode/locid.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>
#include <unicode/utypes.h>

#include "base/Date.h"
#include "base/Locale.h"
#include "base/TimeZone.h"

namespace base {

struct TimeZoneAccess {
    static const icu::TimeZone& icuZone(const TimeZone& zone);
    // Takes a zone that ICU knows (not the unknown zone).
    static TimeZone fromIcu(std::unique_ptr<icu::TimeZone> zone, std::string name);
};

namespace icu_support {

// UTF-8 to UTF-16 as Strings.h counts it: each invalid byte becomes one U+FFFD,
// so that positions agree with every other range of the platform.
icu::UnicodeString toIcu(std::string_view text);
std::string fromIcu(const icu::UnicodeString& text);

icu::Locale icuLocale(const Locale& locale);
inline UDate udate(Date date) { return date.timeIntervalSince1970() * 1000.0; }
inline Date dateFromUDate(UDate udate) { return Date(udate / 1000.0); }

// Logs an ICU failure under the locale services' category; true when `status` failed.
bool failed(UErrorCode status, std::string_view what);

// UTF-8 text with its UTF-16 form and the byte offset of every UTF-16 position
// (one more entry than units, the last being the text's size), so that a
// UTF-16 range can be cut out of the UTF-8 text without a second walk.
class Utf16Text {
public:
    explicit Utf16Text(std::string_view text);

    const icu::UnicodeString& units() const { return m_units; }
    int32_t length() const { return m_units.length(); }
    size_t byteOffset(int32_t utf16Offset) const;
    std::string_view slice(int32_t start, int32_t end) const;

private:
    std::string_view m_text;
    icu::UnicodeString m_units;
    std::vector<size_t> m_byteOffsets;
};

} // namespace icu_support
} // namespace base
