#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Date.h"
#include "base/Object.h"
#include "base/Value.h"
#include "ui/Forward.h"
#include "ui/Geometry.h"
#include "ui/Window.h"

class CustomEmojiTip;
class VMChatEmojiWindowController;
class VMChatFileItem;
class VMChatViewController;
class VMCustomEmojiItemData;
class VMCutomEmojiDataSrcMgr;
class VMStickerInfo;

// The user's custom emoji (the messenger's private stickers) on this side:
// makes them from a chat's picture or a local one and tells so beside the
// chat's emoji button, keeps the custom page of the picker filled with the
// stickers whose pictures are on disk, downloads the missing pictures into
// the user's data folder, sends and deletes them. It owns the process's
// emoji picker and the list behind its custom page. One per process, made
// by the chat manager. Its operations are virtual so that neighbours' tests
// can record them.
class VMCustomEmojiMgr : public base::Object {
public:
    using Records = std::vector<std::shared_ptr<VMCustomEmojiItemData>>;
    using StickerRef = std::shared_ptr<VMStickerInfo>;

    // The picker comes from its maker.
    struct Makers {
        std::function<std::shared_ptr<VMChatEmojiWindowController>()> emojiWindow;
    };

    // The messenger's file type codes of a sticker's picture.
    static constexpr int32_t kFileTypeJpg = 1;
    static constexpr int32_t kFileTypePng = 4;
    static constexpr int32_t kFileTypeGif = 5;
    // The download result after which a sticker is not asked for again.
    static constexpr int32_t kDownloadFailedForGood = 5061;
    // Any other failed download is asked again after a growing delay, a few times.
    static constexpr double kFirstRetryDelay = 1.0;
    static constexpr int kMaxDownloadRetries = 4;

    static std::shared_ptr<VMCustomEmojiMgr> create(Makers makers = {});
    ~VMCustomEmojiMgr() override;

    virtual void cleanUp();
    // The emoji picker; nil while there is none.
    virtual std::shared_ptr<VMChatEmojiWindowController> emojiWindowController() { return m_emojiWindowController; }
    virtual void closeEmojiWindow();
    virtual void attached2ChatWndController(const std::shared_ptr<ui::WindowController>& host);
    const std::shared_ptr<VMCutomEmojiDataSrcMgr>& customEmojiDataSrcMgr() const { return m_customEmojiDataSrcMgr; }
    bool isUISinkEnabled() const { return m_isUISinkEnabled; }

    // ---- Making and deleting ----
    // Makes a custom emoji of a file already on the server, its tip at the
    // frame (screen coordinates) in the window.
    virtual void makePrivateStickerByMsgWebFileID(const std::string& webFileID, const ui::Rect& tipFrame,
                                                  const ui::WindowRef& parentWindow);
    // Uploads a local picture as a custom emoji.
    virtual void uploadAndMakeEmoji(const std::string& path, const std::string& sessionID);
    virtual bool discardEmoji(const StickerRef& sticker);
    // Removes from the list the records whose stickers the messenger
    // discards; answers NO whatever happens.
    virtual bool discardMultiEmoji(const Records& records);
    virtual void showCustomEmojiFileSizeExceed4MAlert(const ui::WindowRef& window);

    // ---- Sending ----
    // Sends a custom emoji to the session (a create view keeps it as its
    // pending first message); a refusal reaches the pane's onSendEmojiFailed.
    virtual void sendEmoji(const StickerRef& sticker, const std::string& sessionID);

    // ---- Keeping the list filled ----
    void reloadAllEmoji();
    void checkNotDownloadedItems();
    void try2RequestDownload(const StickerRef& sticker);
    bool try2RequestDownload(const StickerRef& sticker, const std::shared_ptr<VMChatFileItem>& fileItem);
    void try2AddEmojiWhenStickerNotReady(const StickerRef& sticker);
    uint64_t expectCustomEmojiItemCount();
    uint64_t requstDownloadItemCount() const { return m_reqestCustomEmojiDownloadDict.size(); }
    void downloadStatusChanged();
    void downloadFailedStatusChanged();
    // A new picture path: <data folder>/<own JID>/stickerInfo/<GUID><extension
    // of the file type>; the folders are made on the way.
    std::string customEmojiSavePath(int32_t fileType);
    // The chat file record of the sticker's file; nil when there is none.
    static std::shared_ptr<VMChatFileItem> fileItemByStickerInfo(const StickerRef& sticker);

    // ---- What the sticker manager reports (through VMIMStickerUISink) ----
    virtual void onPrepareRegister();
    // The sticker sink was unregistered: the list starts empty again.
    virtual void onUnregistered();
    virtual void onPrivateStickersUpdated();
    virtual void onMakePrivateSticker(int32_t result, const StickerRef& sticker);
    virtual void onDiscardPrivateSticker(int32_t result, const StickerRef& sticker);
    virtual void onNewStickerUploaded(const std::string& requestID, int32_t result, const StickerRef& sticker);
    virtual void onStickerDownloaded(const std::string& requestID, int32_t result);
    virtual void onSendPrivateSticker(const std::string& requestID, int32_t result, const std::string& sessionID,
                                      const std::string& xmppGuid);
    virtual void onSendStickerMsgAppended(const std::string& sessionID, const std::string& messageID);

    // ---- Tips ----
    // Tips pointing at the pane's emoji button: the emoji was added, or exists already.
    virtual void try2ShowAddEmojiTip(const std::string& sessionID);
    virtual void try2ShowAlreadyExistedEmojiTip(const std::string& sessionID);
    void showAddEmojiTip(const ui::Rect& rect, const ui::WindowRef& parentWnd);
    void showAlreadyExistedEmojiTip(const ui::Rect& rect, const ui::WindowRef& parentWnd);
    void schedule2CloseTipWindow();
    void closeTipWindow();
    std::shared_ptr<VMChatViewController> getChatViewControllerBySessionId(const std::string& sessionID);

protected:
    VMCustomEmojiMgr() = default;
    void init(Makers makers);

private:
    void showTip(const std::string& key, const ui::Rect& rect, const ui::WindowRef& parentWnd);
    void showTipForMakeResult(int32_t result, const std::function<void()>& added, const std::function<void()>& existed);
    void forgetDownloads();
    // Sign-in and sign-out: loading waits, the downloads and the list are dropped.
    void startOver();
    void retryDownloadLater(const StickerRef& sticker);
    bool pictureIsReady(const StickerRef& sticker, const std::shared_ptr<VMChatFileItem>& file);

    std::shared_ptr<VMChatEmojiWindowController> m_emojiWindowController;
    std::map<std::string, StickerRef> m_reqestCustomEmojiDownloadDict;
    std::shared_ptr<VMCutomEmojiDataSrcMgr> m_customEmojiDataSrcMgr;
    bool m_isUISinkEnabled { false };
    std::shared_ptr<CustomEmojiTip> m_tip;
    // Failed downloads asked again, by file id.
    std::map<std::string, int> m_downloadRetries;
};
