#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "base/Object.h"

class VMCastrelDownloadWindowController;

// The screen-mirroring receiver Castrel, which an AirPlay share of an iPhone
// or iPad needs beside the meeting: whether it is installed and current, its
// download (through the download window) and its installation, and the
// share that waits for it. The UI manager makes one with the meeting's UI
// (createCastrelMgr) and cleans it up with it. Main thread only.
//
// The receiver is installed for this user alone, without administrator
// rights, in the add-on folder of the platform's package installer; an
// archive is installed only when it has the SHA-256 that came with the
// update answer, holds "castrel.app", and unpacks inside its folder.
class VMCastrelMgr : public base::Object {
public:
    static std::shared_ptr<VMCastrelMgr> create();
    ~VMCastrelMgr() override;

    // ---- Places and versions ----
    // Where the receiver's folder is installed, and its application in it.
    static std::filesystem::path getCastrelInstallFolder();
    static std::filesystem::path getCastrelPath();
    // "CFBundleVersion" of the installed receiver's property list; none when
    // the file or the key is missing.
    virtual std::optional<std::string> getCurrentCastrelVersion() const;
    // The newest version the meeting knows; none when unknown.
    virtual std::optional<std::string> getLatestCastrelVersion() const;
    const std::string& getAutoDownloadCastrelURLString() const { return m_downloadURL; }
    // The installer package beside the archive: the address cut before its
    // first "castrel.zip", followed by "castrel.pkg".
    std::string getMunualDownloadCastrelURLString() const;
    std::string authenticationGetPromptText() const;

    // ---- What the share-select window and the touch bar ask ----
    virtual bool isCastrelInstalled() const;
    // Missing, or older than the newest in its first three parts (never in
    // the IT-managed edition, where an installed receiver stays).
    virtual bool needDownloadCastrel() const;
    // Opens the download window: a sheet on a visible share-select window,
    // else centred on the screen.
    virtual void installCastrel();
    virtual void closeWindow();
    virtual void launchCastrel();

    // ---- The update, the download and the installation ----
    // Asks the business layer for the newest receiver; NO when it could not.
    virtual bool checkCastrelUpdate();
    // The answer: each text is nil when the business layer sent it empty.
    virtual void checkUpdateReceivedWithLatestVersion(const std::optional<std::string>& latestVersion,
                                                      const std::optional<std::string>& downloadUrl,
                                                      const std::optional<std::string>& packageSha256 = std::nullopt);
    // Proxy credentials for the download address; NO when none are known.
    virtual bool getProxyName(std::string& userName, std::string& password) const;
    // Installs a downloaded archive; YES when the receiver was replaced
    // (the waiting share then goes on). A refused archive is deleted, the
    // installed receiver stays and the window shows the failure.
    virtual bool downloadDidFinish(const std::filesystem::path& path);
    // The receiver was installed: the share-select window, when it shows,
    // drops the download window and starts its AirPlay share (unless a share
    // is received while only one sharer is allowed).
    virtual void castrelDidInstalled();
    virtual void cleanUp();

    std::shared_ptr<VMCastrelDownloadWindowController> downloadWindowController() const { return m_downloadWindowController; }
    const std::string& downloadURL() const { return m_downloadURL; }

protected:
    VMCastrelMgr() = default;

private:
    void dropDownloadWindow();
    bool install(const std::filesystem::path& archive, std::string& problem) const;

    std::shared_ptr<VMCastrelDownloadWindowController> m_downloadWindowController;
    std::string m_downloadURL;
    std::string m_packageSha256;
};
