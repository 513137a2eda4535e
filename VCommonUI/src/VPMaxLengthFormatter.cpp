/*
 * Accepts text while its UTF-16 length is at most a set maximum, where 0 means no limit; refused
 * text gets no replacement.
 */
#include "VCommonUI/VPMaxLengthFormatter.h"

#include "base/Strings.h"

VPMaxLengthFormatterRef VPMaxLengthFormatter::create(uint64_t maxLength)
{
    VPMaxLengthFormatterRef formatter(new VPMaxLengthFormatter());
    formatter->m_maxLength = maxLength;
    return formatter;
}

bool VPMaxLengthFormatter::isPartialStringValid(const std::string& partial, std::string& proposed) const
{
    proposed.clear();
    return m_maxLength == 0 || base::utf16Length(partial) <= m_maxLength;
}
