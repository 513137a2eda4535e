#pragma once

#include <string>
#include <string_view>
#include <vector>

// The edition tests. One build serves every edition: which edition runs is a
// run-time setting that the host (or a test) chooses, taken at first use from
// the environment variable VELA_EDITION when it names an edition. The base
// edition, the default, answers NO to every test.
class VMProductBuildMgr {
public:
    static constexpr const char* kEditionVariable = "VELA_EDITION";

    enum class Edition {
        Base,
        VelaUs,
        KWM,
        Pelto,
        SDK,
        Nordale,
        Larkspan,
        Merrin,
        Kelmora,
        QMX,
        CorvaneMeeting,
        CorvaneMeetingDev,
        Pardow,
        HarrowbyMeetingRoom,
        Fenwix,
        Brisan,
        OX,
        Dravix,
        Dunmere,
        Ferrow,
        REVodurud,
    };

    // By name ("base", "VelaUs", "KWM" ...; the names of the tests without
    // "isBuildFor"). An unknown name is refused with a warning and the edition
    // stays as it was.
    static bool setEdition(std::string_view name);
    static void setEdition(Edition edition);
    static Edition edition();
    static std::string editionName();
    static std::vector<std::string> editionNames();

    static bool isBuildForVelaUs();
    static bool isBuildForKWM();
    static bool isBuildForPelto();
    static bool isBuildForSDK();
    static bool isBuildForNordale();
    static bool isBuildForLarkspan();
    static bool isBuildForMerrin();
    static bool isBuildForKelmora();
    static bool isBuildForQMX();
    static bool isBuildForCorvaneMeeting();
    static bool isBuildForCorvaneMeetingDev();
    static bool isBuildForPardow();
    static bool isBuildForHarrowbyMeetingRoom();
    static bool isBuildForFenwix();
    static bool isBuildForBrisan();
    static bool isBuildForOX();
    static bool isBuildForDravix();
    static bool isBuildForDunmere();
    static bool isBuildForFerrow();
    static bool isBuildForREVodurud();

    // Whether the Corvane softphone is installed beside the client: a fact of
    // the machine, not of the edition, set by the host (NO unless set).
    static bool isCorvaneInstalled();
    static void setCorvaneInstalled(bool installed);
    // Whether this copy was packaged for IT-managed installation, where add-ons
    // the IT department installs are never replaced by the client: a fact of
    // the installation, set by the host (NO unless set).
    static bool isITPackage();
    static void setITPackage(bool itPackage);
};
