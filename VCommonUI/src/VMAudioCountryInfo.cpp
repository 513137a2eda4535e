/*
 * Creates country records and copies their numbers out as plain strings, either all of them or
 * just those flagged isFree.
 */
#include "VCommonUI/VMAudioCountryInfo.h"

std::shared_ptr<VMAudioCountryInfo> VMAudioCountryInfo::create()
{
    return std::shared_ptr<VMAudioCountryInfo>(new VMAudioCountryInfo());
}

std::vector<std::string> VMAudioCountryInfo::numberArray() const
{
    std::vector<std::string> numbers;
    for (const Number& entry : m_numbers)
        numbers.push_back(entry.number);
    return numbers;
}

std::vector<std::string> VMAudioCountryInfo::tollFreeNumberArray() const
{
    std::vector<std::string> numbers;
    // Order and duplicates are kept; with no free entry the result is empty.
    for (const Number& entry : m_numbers)
        if (entry.isFree)
            numbers.push_back(entry.number);
    return numbers;
}
