/*
 * Turns the country list file into rows and shares the last result across the process. A request
 * reads the file in full each time, then compares its bytes with those last parsed, so a changed
 * file is noticed while an unchanged one costs no parsing.
 */
#include "audio/joinaudio/CountryCodeList.h"

#include <fstream>
#include <iterator>
#include <mutex>
#include <sstream>

#include "base/Value.h"

namespace {

std::vector<std::string> splitCountryFields(const std::string& line)
{
    std::vector<std::string> fields;
    std::stringstream stream(line);
    std::string field;
    // An empty field between commas is kept, but one after a final comma is not: "1,Name," gives
    // two fields, so that row has no id.
    while (std::getline(stream, field, ','))
        fields.push_back(field);
    return fields;
}

std::optional<std::string> readWholeFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// The bytes last read and their rows.
struct LastCountryFile {
    std::mutex mutex;
    std::string text;
    std::shared_ptr<const CountryCodeRows> rows;
};

LastCountryFile& lastCountryFile()
{
    static LastCountryFile last;
    return last;
}

} // namespace

CountryCodeRows CountryCodeList::parse(std::string_view text)
{
    CountryCodeRows rows;
    std::istringstream in { std::string(text) };
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty())
            continue;
        const std::vector<std::string> fields = splitCountryFields(line);
        CountryCodeRow row;
        row.code = fields.empty() ? 0 : base::Value(fields[0]).intValue();
        if (fields.size() >= 2)
            row.name = fields[1];
        if (fields.size() >= 3)
            row.countryId = fields[2];
        rows.push_back(std::move(row));
    }
    return rows;
}

std::shared_ptr<const CountryCodeRows> CountryCodeList::rowsOfFile(const std::string& path)
{
    static const auto none = std::make_shared<const CountryCodeRows>();
    if (path.empty())
        return none;
    auto text = readWholeFile(path);
    if (!text)
        return none;
    auto& last = lastCountryFile();
    // The lock covers comparing and replacing, so text and rows always belong together; reading
    // the file stays outside it.
    std::lock_guard lock(last.mutex);
    if (last.rows && last.text == *text)
        return last.rows;
    // Parsing must come before the text is moved away. Callers holding the former rows keep them
    // alive through their own pointer.
    last.rows = std::make_shared<const CountryCodeRows>(parse(*text));
    last.text = std::move(*text);
    return last.rows;
}
