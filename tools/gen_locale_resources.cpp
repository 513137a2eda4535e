// Writes the two locale text resources of the clients from ICU's data and
// libphonenumber's country calling codes:
//
//   timezones.txt    "<zone name>;(GMT+hh:mm) <generic zone name> - <city>" per line.
//                    The first line stands for the user's own zone: readers
//                    replace it by the local zone, whatever it says. The zones are
//                    ICU's canonical location zones, one per country and zone name
//                    (the zone ICU takes as that country's reference), ordered by
//                    their standard offset, then by text.
//   countrycode.txt  "<calling code>,<country name>,<ISO country code>" per line,
//                    ordered by the English country name. Names carry no commas,
//                    since the format has no quoting.
//
// ICU keeps some zones under their older names ("Asia/Calcutta"); where the
// time-zone database on the machine has renamed one ("Asia/Kolkata") and ICU
// knows the new name as the same zone, the file takes the new name, which is the
// one services expect.
//
// Run tools/gen_locale_resources.sh: it builds this program and writes both files
// into resources/. The checked-in files are its output.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <phonenumbers/phonenumberutil.h>
#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/strenum.h>
#include <unicode/timezone.h>
#include <unicode/tznames.h>
#include <unicode/unistr.h>

namespace {

// 2025-01-01 00:00 UTC: the date at which zone names and offsets are read, so
// that the output depends only on the data, not on the day it is made.
constexpr UDate kReferenceDate = 1735689600000.0;

std::string utf8(const icu::UnicodeString& text)
{
    std::string out;
    text.toUTF8String(out);
    return out;
}

void check(UErrorCode status, const char* what)
{
    if (U_FAILURE(status)) {
        std::fprintf(stderr, "gen_locale_resources: %s: %s\n", what, u_errorName(status));
        std::exit(1);
    }
}

std::string offsetText(int32_t milliseconds)
{
    int minutes = std::abs(milliseconds) / 60000;
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "(GMT%c%02d:%02d)", milliseconds < 0 ? '-' : '+', minutes / 60, minutes % 60);
    return buffer;
}

// Renamed zones: old name to new name, from the database's link lines
// ("L Asia/Kolkata Asia/Calcutta"), kept only where ICU takes the new name as
// an alias of the old one (not where the database merged two places).
std::map<std::string, std::string> renamedZones(const char* databasePath)
{
    std::map<std::string, std::string> renamed;
    std::ifstream database(databasePath);
    std::string line;
    while (std::getline(database, line)) {
        std::istringstream fields(line);
        std::string kind, target, link;
        if (!(fields >> kind >> target >> link) || kind != "L")
            continue;
        UErrorCode status = U_ZERO_ERROR;
        icu::UnicodeString canonical;
        icu::TimeZone::getCanonicalID(icu::UnicodeString::fromUTF8(target), canonical, status);
        if (U_SUCCESS(status) && utf8(canonical) == link)
            renamed[link] = target;
    }
    return renamed;
}

struct ZoneLine {
    int32_t rawOffset;
    std::string text;
    std::string zone;
};

std::vector<std::string> canonicalLocationZones()
{
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::StringEnumeration> ids(
        icu::TimeZone::createTimeZoneIDEnumeration(UCAL_ZONE_TYPE_CANONICAL_LOCATION, nullptr, nullptr, status));
    check(status, "zone list");
    std::vector<std::string> zones;
    while (const char* id = ids->next(nullptr, status))
        zones.emplace_back(id);
    check(status, "zone list");
    return zones;
}

std::string regionOf(const std::string& zone)
{
    UErrorCode status = U_ZERO_ERROR;
    char region[8] = {};
    icu::TimeZone::getRegion(icu::UnicodeString::fromUTF8(zone), region, sizeof region, status);
    return U_SUCCESS(status) ? region : "";
}

std::string countryName(const std::string& region, const icu::Locale& english)
{
    icu::UnicodeString name;
    icu::Locale("und", region.c_str()).getDisplayCountry(english, name);
    std::string text = utf8(name);
    return text == region ? "" : text;
}

// One zone per country and metazone: the country's reference zone when it is in
// the group, else the first by name.
std::vector<std::string> representativeZones(const icu::TimeZoneNames& names)
{
    std::map<std::pair<std::string, std::string>, std::vector<std::string>> groups;
    std::vector<std::string> chosen;
    for (const auto& zone : canonicalLocationZones()) {
        icu::UnicodeString metazone;
        names.getMetaZoneID(icu::UnicodeString::fromUTF8(zone), kReferenceDate, metazone);
        if (metazone.isEmpty())
            chosen.push_back(zone);
        else
            groups[{ regionOf(zone), utf8(metazone) }].push_back(zone);
    }
    for (const auto& [key, zones] : groups) {
        icu::UnicodeString reference;
        names.getReferenceZoneID(icu::UnicodeString::fromUTF8(key.second), key.first.c_str(), reference);
        auto found = std::find(zones.begin(), zones.end(), utf8(reference));
        chosen.push_back(found != zones.end() ? *found : zones.front());
    }
    return chosen;
}

std::string zoneText(const std::string& zone, const icu::TimeZoneNames& names, const icu::Locale& english)
{
    auto id = icu::UnicodeString::fromUTF8(zone);
    icu::UnicodeString name, city;
    // A zone without daylight saving often has a standard name only.
    for (auto type : { UTZNM_LONG_GENERIC, UTZNM_LONG_STANDARD })
        if (name.isEmpty())
            names.getDisplayName(id, type, kReferenceDate, name);
    names.getExemplarLocationName(id, city);
    std::string what = name.isEmpty() ? countryName(regionOf(zone), english) : utf8(name);
    std::string where = city.isEmpty() ? zone : utf8(city);
    return what.empty() || what == where ? where : what + " - " + where;
}

void writeTimeZones(FILE* out, const icu::Locale& english, const char* databasePath)
{
    const auto renamed = renamedZones(databasePath);
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::TimeZoneNames> names(icu::TimeZoneNames::createInstance(english, status));
    check(status, "zone names");
    std::vector<ZoneLine> lines;
    for (const auto& zone : representativeZones(*names)) {
        std::unique_ptr<icu::TimeZone> tz(icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(zone)));
        int32_t raw = 0, dst = 0;
        tz->getOffset(kReferenceDate, false, raw, dst, status);
        check(status, "zone offset");
        auto name = renamed.find(zone);
        lines.push_back({ raw, offsetText(raw) + " " + zoneText(zone, *names, english),
                          name != renamed.end() ? name->second : zone });
    }
    std::sort(lines.begin(), lines.end(), [](const ZoneLine& a, const ZoneLine& b) {
        return std::tie(a.rawOffset, a.text) < std::tie(b.rawOffset, b.text);
    });
    std::fprintf(out, "Local;(GMT) Local time zone\n");
    for (const auto& line : lines)
        std::fprintf(out, "%s;%s\n", line.zone.c_str(), line.text.c_str());
}

std::string withoutCommas(std::string text)
{
    text.erase(std::remove(text.begin(), text.end(), ','), text.end());
    return text;
}

void writeCountryCodes(FILE* out, const icu::Locale& english)
{
    const auto& phone = *i18n::phonenumbers::PhoneNumberUtil::GetInstance();
    std::set<std::string> regions;
    phone.GetSupportedRegions(&regions);

    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Collator> collator(icu::Collator::createInstance(english, status));
    check(status, "collator");
    struct Country {
        icu::UnicodeString name;
        std::string line;
    };
    std::vector<Country> countries;
    for (const auto& region : regions) {
        std::string name = withoutCommas(countryName(region, english));
        int code = phone.GetCountryCodeForRegion(region);
        if (name.empty() || code == 0)
            continue;
        countries.push_back({ icu::UnicodeString::fromUTF8(name), std::to_string(code) + "," + name + "," + region });
    }
    std::sort(countries.begin(), countries.end(), [&](const Country& a, const Country& b) {
        UErrorCode ignored = U_ZERO_ERROR;
        return collator->compare(a.name, b.name, ignored) < 0;
    });
    for (const auto& country : countries)
        std::fprintf(out, "%s\n", country.line.c_str());
}

FILE* openOutput(const std::string& path)
{
    FILE* file = std::fopen(path.c_str(), "w");
    if (!file) {
        std::perror(path.c_str());
        std::exit(1);
    }
    return file;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: gen_locale_resources <resources folder> <tzdata.zi>\n");
        return 2;
    }
    const icu::Locale english("en_US");
    const std::string folder = argv[1];
    FILE* zones = openOutput(folder + "/timezones.txt");
    writeTimeZones(zones, english, argv[2]);
    FILE* countries = openOutput(folder + "/countrycode.txt");
    writeCountryCodes(countries, english);
    bool ok = std::fclose(zones) == 0;
    ok = std::fclose(countries) == 0 && ok;
    return ok ? 0 : 1;
}
