#include "VCommonUI/VMDateAdditions.h"

#include "base/DateFormatter.h"

bool VMDateAdditions::isSameDayWithDate(base::Date date, base::Date other)
{
    return stringWithPattern(date, "yyyy-MM-dd") == stringWithPattern(other, "yyyy-MM-dd");
}

std::string VMDateAdditions::stringWithPattern(base::Date date, std::string_view pattern)
{
    base::DateFormatter formatter;
    formatter.setDateFormat(std::string(pattern));
    return formatter.stringFromDate(date);
}
