// Numbers typed by users or held in files: the strict readers (NumberParsing),
// the platform's lenient scanners (Value) and a locale's NumberFormatter. Byte
// 0 chooses the formatter's style and locale; the rest is the text. A number
// the strict readers accept reads back the same from its shortest text.
#include <array>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "base/NumberFormatter.h"
#include "base/NumberParsing.h"
#include "base/Value.h"

namespace {

constexpr std::array<const char*, 4> kLocales = { "en_US", "de_DE", "fr_CH", "ar_EG" };

void checkStrictReaders(std::string_view text)
{
    if (auto integer = base::parseInteger(text); integer && base::parseInteger(std::to_string(*integer)) != integer)
        std::abort();
    if (auto number = base::parseDouble(text)) {
        char buffer[64];
        auto written = std::to_chars(buffer, buffer + sizeof buffer, *number);
        if (base::parseDouble(std::string_view(buffer, static_cast<size_t>(written.ptr - buffer))) != number)
            std::abort();
    }
}

// Made once per choice: making an ICU formatter costs more than parsing.
const base::NumberFormatter& formatterFor(size_t style, size_t locale)
{
    static std::array<std::unique_ptr<base::NumberFormatter>, 3 * kLocales.size()> made;
    auto& formatter = made[style * kLocales.size() + locale];
    if (!formatter) {
        formatter = std::make_unique<base::NumberFormatter>();
        formatter->setNumberStyle(static_cast<base::NumberFormatter::Style>(style));
        formatter->setLocale(base::Locale(kLocales[locale]));
    }
    return *formatter;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    checkStrictReaders(text);
    base::scanInt(text);
    base::scanLongLong(text);
    base::scanDouble(text);
    base::scanBool(text);

    const auto& formatter = formatterFor(data[0] % 3, (data[0] / 3) % kLocales.size());
    if (auto number = formatter.numberFromString(text))
        formatter.stringFromNumber(*number);
    return 0;
}
