#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The rows of the country list resource: lines of "code,name,id", a missing
// name or id when the line has fewer fields. The code reads as the platform
// reads a number ("abc" is 0).
struct CountryCodeRow {
    int code { 0 };
    std::optional<std::string> name;
    std::optional<std::string> countryId;
};
using CountryCodeRows = std::vector<CountryCodeRow>;

// Every audio window of the process reads the same list, so the rows last
// parsed are kept with the bytes they came from: a later read that finds the
// same bytes gives the rows parsed then, other bytes are parsed afresh. Only
// the text's rows are kept, nothing a window changes.
class CountryCodeList {
public:
    // The rows of the file; none when the path is empty or unreadable.
    static std::shared_ptr<const CountryCodeRows> rowsOfFile(const std::string& path);
    // Blank lines are skipped; a line may end in CR LF.
    static CountryCodeRows parse(std::string_view text);
};
