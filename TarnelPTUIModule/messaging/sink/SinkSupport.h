#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Date.h"
#include "base/Value.h"
#include "qorlib/QorString.h"
#include "qorlib/Time.h"

// How the messaging sink converts what the messenger hands it and where it
// sends the result: texts become std::string, times become dates, lists keep
// their order without empty texts, notifications go synchronously to the
// default center with no sender.
namespace im_sink {

using QorString = Qor::CStringT<char>;

inline std::string text(const QorString& value) { return value.str(); }
inline bool isEmpty(const QorString& value) { return value.str().empty(); }
// Seconds since 1970, as the platform's dates count them.
inline base::Date date(Qor::Time time) { return base::Date(static_cast<double>(time.ToSeconds())); }

// The non-empty texts of a list, in its order.
template <class List>
std::vector<std::string> nonEmpty(const List& list)
{
    std::vector<std::string> texts;
    for (const QorString& value : list) {
        if (!isEmpty(value))
            texts.push_back(text(value));
    }
    return texts;
}

base::Array toArray(const std::vector<std::string>& texts);

// Posts on the default notification center, with no sender.
void post(std::string_view name, std::optional<base::Dictionary> userInfo = std::nullopt);

// A localized format filled with the arguments.
std::string localizedFormat(std::string_view key, const std::vector<std::string>& arguments = {});

} // namespace im_sink
