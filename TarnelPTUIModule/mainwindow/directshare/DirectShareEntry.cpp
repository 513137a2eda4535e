/*
 * Sorts a typed entry by its length and characters once the hyphens are dropped, so "123-456-789"
 * counts as nine digits and is a meeting ID.
 */
#include "mainwindow/directshare/DirectShareEntry.h"

#include <algorithm>

namespace direct_share {
namespace {

bool isAsciiDigit(char c) { return c >= '0' && c <= '9'; }
bool isAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

} // namespace

std::string withoutSeparators(std::string_view text)
{
    std::string result(text);
    std::erase(result, '-');
    return result;
}

EntryKind kindOfEntry(std::string_view text)
{
    const std::string entry = withoutSeparators(text);
    // The size is tested first, so front() is not reached on an empty entry.
    if (entry.size() == 6 && isAsciiLetter(entry.front())
        && std::all_of(entry.begin(), entry.end(), [](char c) { return isAsciiLetter(c) || isAsciiDigit(c); }))
        return EntryKind::SharingKey;
    if (entry.size() >= 9 && entry.size() <= 11 && std::all_of(entry.begin(), entry.end(), isAsciiDigit))
        return EntryKind::MeetingID;
    return EntryKind::Invalid;
}

} // namespace direct_share
