#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Notification.h"
#include "base/Object.h"
#include "base/Subscriptions.h"
#include "base/Value.h"

class VMCollectionView;
class VMChatViewController;
class VMGiphyEmojiItemData;

// Fills the emoji picker's GIF page: the service's trending GIFs while the
// search field is empty, else the result of a search. It asks the messenger
// for GIF lists, takes only the reply to its own request, downloads the small
// and then the big pictures, at most four at a time, swaps each finished
// picture into the grid, and sends a picked GIF as a GIF message. The
// messenger answers through "kIM_GiphyInfoGot" and "kIM_GiphyDownloaded".
// One per picker window.
class VMGiphyMgr : public base::Object {
public:
    using Records = std::vector<std::shared_ptr<VMGiphyEmojiItemData>>;

    // The GIF page's states (the picker's updateGiphyView).
    static constexpr uint64_t kGiphyViewNormal = 1;
    static constexpr uint64_t kGiphyViewNoMatch = 2;
    static constexpr uint64_t kGiphyViewNetError = 3;
    static constexpr uint64_t kGiphyViewServerError = 4;
    // A list's size, and the downloads that run side by side.
    static constexpr int64_t kGiphyPageCount = 8;
    static constexpr size_t kMaxDownloads = 4;
    // Pictures finishing within this many seconds cause one grid reload.
    static constexpr double kReloadDelay = 0.2;
    // The identifier of the picker's searches.
    static constexpr const char* kGiphyPanelIdentifier = "giphyPanel";
    // The user default holding the address of the service's download page,
    // which ends the text that goes with a GIF message.
    static constexpr const char* kDownloadPageAddressKey = "VMGiphyDownloadPageAddress";
    static constexpr const char* kDefaultDownloadPageAddress = "https://vela.us/download";

    static std::shared_ptr<VMGiphyMgr> create();
    ~VMGiphyMgr() override;

    void cleanUp();
    // Not retained.
    void attach2GridView(const std::shared_ptr<VMCollectionView>& grid);

    void initDefaultHotEmojis();
    bool loadGiphyDataByString(const std::string& text, int64_t count);
    bool getGiphyInfo(const std::string& text, int64_t count, const std::string& identifier);
    void downloadGiphy(const std::string& giphyID);
    void downloadGiphy(const std::string& giphyID, bool isBigGif);
    void cancelDownload();
    // The text that goes with a GIF for clients that cannot show it.
    static std::string giphyMessageBody();
    static std::string downloadPageAddress();
    void sendMessageForGiphy(const std::string& sessionID, const std::optional<std::string>& giphyString,
                             const std::string& giphyID);

    void onGiphyInfoGot(const base::Notification& notification);
    void onGiphyDownloaded(const base::Notification& notification);

    bool isGiphyViewNormalView();
    void updateGiphyView(uint64_t state);

    const Records& gifsArray() const { return m_gifsArray; }
    const std::vector<std::string>& downloadingRequestIDs() const { return m_downloadingRequestIDs; }
    const Records& placeholderArray() const { return m_placeholderArray; }
    const std::optional<std::string>& lastKey() const { return m_lastKey; }
    const std::optional<std::string>& requestID() const { return m_requestID; }
    bool isDefaultView() const { return m_isDefaultView; }

protected:
    VMGiphyMgr() = default;

private:
    void init();
    bool isNeedDownloadHotGiphy();
    void updateForGiphys(const std::vector<std::string>& ids);
    bool addOneItemToDownload();
    bool download(size_t start, size_t end, bool isBigGif);
    void showInGrid(const Records& records);
    void replacePicture(const std::string& giphyID, const std::string& path);
    void scheduleGridReload();
    static std::shared_ptr<VMChatViewController> chatViewOfSession(const std::string& sessionID);

    Records m_gifsArray;
    std::vector<std::string> m_downloadingRequestIDs;
    Records m_placeholderArray;
    std::weak_ptr<VMCollectionView> m_gridViewId;
    std::optional<std::string> m_lastKey;
    std::optional<std::string> m_requestID;
    bool m_isDefaultView { false };
    base::Subscriptions m_subscriptions;
};
