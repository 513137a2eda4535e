/*
 * Holds the process-wide edition of the product, with two separate flags, and answers questions
 * about them. The state lives in one lazily made setting that takes its first edition from an
 * environment variable; setters may replace it later. Names are translated to editions and back
 * through one constant table. Access to the shared setting after its construction goes through its
 * mutex.
 */
#include "VCommonUI/VMProductBuildMgr.h"

#include <array>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

#include "base/Log.h"
#include "base/Singleton.h"

namespace {

using Edition = VMProductBuildMgr::Edition;

// The one list behind name lookup, editionName and editionNames, so a new edition needs an entry
// here to be reachable by name. The array size must match the entries: a spare slot would hold a
// null name, which must not be compared or turned into a string.
constexpr std::array<std::pair<Edition, const char*>, 21> kEditionNames { {
    { Edition::Base, "base" },
    { Edition::VelaUs, "VelaUs" },
    { Edition::KWM, "KWM" },
    { Edition::Pelto, "Pelto" },
    { Edition::SDK, "SDK" },
    { Edition::Nordale, "Nordale" },
    { Edition::Larkspan, "Larkspan" },
    { Edition::Merrin, "Merrin" },
    { Edition::Kelmora, "Kelmora" },
    { Edition::QMX, "QMX" },
    { Edition::CorvaneMeeting, "CorvaneMeeting" },
    { Edition::CorvaneMeetingDev, "CorvaneMeetingDev" },
    { Edition::Pardow, "Pardow" },
    { Edition::HarrowbyMeetingRoom, "HarrowbyMeetingRoom" },
    { Edition::Fenwix, "Fenwix" },
    { Edition::Brisan, "Brisan" },
    { Edition::OX, "OX" },
    { Edition::Dravix, "Dravix" },
    { Edition::Dunmere, "Dunmere" },
    { Edition::Ferrow, "Ferrow" },
    { Edition::REVodurud, "REVodurud" },
} };

// The match is exact and case-sensitive: "KWM" is found, "kwm" is not.
std::optional<Edition> editionNamed(std::string_view name)
{
    for (const auto& [edition, editionName] : kEditionNames)
        if (name == editionName)
            return edition;
    return std::nullopt;
}

// The run-time edition setting; a fresh one (for a fresh process or test)
// starts from the environment.
struct EditionSetting {
    // Guards the three fields below. It isn't recursive, so code that holds it must not call the
    // public accessors.
    std::mutex mutex;
    Edition edition { Edition::Base };
    bool corvaneInstalled { false };
    bool itPackage { false };

    EditionSetting()
    {
        const char* fromEnvironment = std::getenv(VMProductBuildMgr::kEditionVariable);
        // An unset or empty variable leaves Base without a warning; an unknown name also leaves
        // Base but is logged.
        if (!fromEnvironment || !*fromEnvironment)
            return;
        if (auto named = editionNamed(fromEnvironment))
            edition = *named;
        else
            base::Log::warning("VMProductBuildMgr", std::string("unknown edition in the environment: ") + fromEnvironment);
    }
};

EditionSetting& setting()
{
    static base::Singleton<EditionSetting> instance([] { return std::make_shared<EditionSetting>(); });
    return *instance.get();
}

// The lock covers only the comparison, so another thread may change the edition once the answer is
// returned.
bool isEdition(Edition edition)
{
    auto& current = setting();
    std::lock_guard lock(current.mutex);
    return current.edition == edition;
}

} // namespace

// An unknown name returns false and leaves the current edition as it was. No lock is held here,
// because the overload called below takes it.
bool VMProductBuildMgr::setEdition(std::string_view name)
{
    auto named = editionNamed(name);
    if (!named) {
        base::Log::warning("VMProductBuildMgr", "unknown edition refused: " + std::string(name));
        return false;
    }
    setEdition(*named);
    return true;
}

void VMProductBuildMgr::setEdition(Edition edition)
{
    auto& current = setting();
    std::lock_guard lock(current.mutex);
    current.edition = edition;
}

VMProductBuildMgr::Edition VMProductBuildMgr::edition()
{
    auto& current = setting();
    std::lock_guard lock(current.mutex);
    return current.edition;
}

std::string VMProductBuildMgr::editionName()
{
    // Takes a copy under the lock; the table is constant and can be searched without it. An
    // edition that has no entry gives an empty string.
    Edition now = edition();
    for (const auto& [each, name] : kEditionNames)
        if (each == now)
            return name;
    return {};
}

// Names come in table order and include "base".
std::vector<std::string> VMProductBuildMgr::editionNames()
{
    std::vector<std::string> names;
    for (const auto& entry : kEditionNames)
        names.emplace_back(entry.second);
    return names;
}

// Each of these tests one edition exactly, so at most one can hold at a given moment, and none
// does for Base. CorvaneMeetingDev, for example, does not also count as CorvaneMeeting.
bool VMProductBuildMgr::isBuildForVelaUs() { return isEdition(Edition::VelaUs); }
bool VMProductBuildMgr::isBuildForKWM() { return isEdition(Edition::KWM); }
bool VMProductBuildMgr::isBuildForPelto() { return isEdition(Edition::Pelto); }
bool VMProductBuildMgr::isBuildForSDK() { return isEdition(Edition::SDK); }
bool VMProductBuildMgr::isBuildForNordale() { return isEdition(Edition::Nordale); }
bool VMProductBuildMgr::isBuildForLarkspan() { return isEdition(Edition::Larkspan); }
bool VMProductBuildMgr::isBuildForMerrin() { return isEdition(Edition::Merrin); }
bool VMProductBuildMgr::isBuildForKelmora() { return isEdition(Edition::Kelmora); }
bool VMProductBuildMgr::isBuildForQMX() { return isEdition(Edition::QMX); }
bool VMProductBuildMgr::isBuildForCorvaneMeeting() { return isEdition(Edition::CorvaneMeeting); }
bool VMProductBuildMgr::isBuildForCorvaneMeetingDev() { return isEdition(Edition::CorvaneMeetingDev); }
bool VMProductBuildMgr::isBuildForPardow() { return isEdition(Edition::Pardow); }
bool VMProductBuildMgr::isBuildForHarrowbyMeetingRoom() { return isEdition(Edition::HarrowbyMeetingRoom); }
bool VMProductBuildMgr::isBuildForFenwix() { return isEdition(Edition::Fenwix); }
bool VMProductBuildMgr::isBuildForBrisan() { return isEdition(Edition::Brisan); }
bool VMProductBuildMgr::isBuildForOX() { return isEdition(Edition::OX); }
bool VMProductBuildMgr::isBuildForDravix() { return isEdition(Edition::Dravix); }
bool VMProductBuildMgr::isBuildForDunmere() { return isEdition(Edition::Dunmere); }
bool VMProductBuildMgr::isBuildForFerrow() { return isEdition(Edition::Ferrow); }
bool VMProductBuildMgr::isBuildForREVodurud() { return isEdition(Edition::REVodurud); }

// Reports what setCorvaneInstalled last stored, false until then; neither the edition nor the
// environment affects it.
bool VMProductBuildMgr::isCorvaneInstalled()
{
    auto& current = setting();
    std::lock_guard lock(current.mutex);
    return current.corvaneInstalled;
}

void VMProductBuildMgr::setCorvaneInstalled(bool installed)
{
    auto& current = setting();
    std::lock_guard lock(current.mutex);
    current.corvaneInstalled = installed;
}

// Like the flag above, false until its setter is called and independent of the edition.
bool VMProductBuildMgr::isITPackage()
{
    auto& current = setting();
    std::lock_guard lock(current.mutex);
    return current.itPackage;
}

void VMProductBuildMgr::setITPackage(bool itPackage)
{
    auto& current = setting();
    std::lock_guard lock(current.mutex);
    current.itPackage = itPackage;
}
