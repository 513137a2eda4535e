#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/Date.h"
#include "base/Object.h"
#include "base/Value.h"
#include "ui/Geometry.h"
#include "ui/Image.h"

class VMGridViewItemProperty;
class VMStickerInfo;

// One cell's record of the emoji picker's grids: the picture, how the cell
// insets it, and the look of its hovered cell.
class VMEmojiItemData : public base::Object {
public:
    static std::shared_ptr<VMEmojiItemData> create();
    ~VMEmojiItemData() override;

    virtual void cleanUp();
    // Records are equal when they stand for the same emoji (see the kinds).
    virtual bool isEqualTo(const VMEmojiItemData& other) const { return this == &other; }

    double contentInsetX() const { return m_contentInsetX; }
    void setContentInsetX(double inset) { m_contentInsetX = inset; }
    double contentInsetY() const { return m_contentInsetY; }
    void setContentInsetY(double inset) { m_contentInsetY = inset; }
    const ui::ImageRef& itemImage() const { return m_itemImage; }
    void setItemImage(ui::ImageRef image) { m_itemImage = std::move(image); }
    // Nil: the shared hovered look.
    const std::shared_ptr<VMGridViewItemProperty>& hoverProperty() const { return m_hoverProperty; }
    void setHoverProperty(std::shared_ptr<VMGridViewItemProperty> look) { m_hoverProperty = std::move(look); }
    const std::optional<std::string>& tooltip() const { return m_tooltip; }
    void setTooltip(std::optional<std::string> tooltip) { m_tooltip = std::move(tooltip); }
    bool isGifImage() const { return m_isGifImage; }
    void setIsGifImage(bool gif) { m_isGifImage = gif; }
    // Inset of the hover and selection looks from the cell's edge.
    ui::Size itemInset() const { return m_itemInset; }
    void setItemInset(ui::Size inset) { m_itemInset = inset; }
    // A GIF that animates all the time, not only under the pointer.
    bool isAlwaysAnimate() const { return m_isAlwaysAnimate; }
    void setIsAlwaysAnimate(bool always) { m_isAlwaysAnimate = always; }

protected:
    VMEmojiItemData() = default;

private:
    double m_contentInsetX { 7.0 };
    double m_contentInsetY { 7.0 };
    ui::ImageRef m_itemImage;
    std::shared_ptr<VMGridViewItemProperty> m_hoverProperty;
    std::optional<std::string> m_tooltip;
    bool m_isGifImage { false };
    ui::Size m_itemInset { 3.0, 3.0 };
    bool m_isAlwaysAnimate { false };
};

// One GIF as the messenger describes it.
class VMGiphyInfo : public base::Object {
public:
    using Text = std::optional<std::string>;

    static std::shared_ptr<VMGiphyInfo> create();
    // Reads "_url", "_localPath", "_id" and "_pcSize" (a number); a missing
    // or mistyped key leaves its field nil or 0.
    static std::shared_ptr<VMGiphyInfo> initWithInfo(const base::Dictionary& info);

    const Text& gifID() const { return m_gifID; }
    void setGifID(Text id) { m_gifID = std::move(id); }
    const Text& url() const { return m_url; }
    void setUrl(Text url) { m_url = std::move(url); }
    const Text& localPath() const { return m_localPath; }
    void setLocalPath(Text path) { m_localPath = std::move(path); }
    uint64_t size() const { return m_size; }
    void setSize(uint64_t size) { m_size = size; }
    bool isDownloaded() const { return m_isDownloaded; }
    void setIsDownloaded(bool downloaded) { m_isDownloaded = downloaded; }

protected:
    VMGiphyInfo() = default;

private:
    Text m_gifID;
    Text m_url;
    Text m_localPath;
    uint64_t m_size { 0 };
    bool m_isDownloaded { false };
};

// One GIF cell: always animated, a smaller inset, and where its download is
// (0: nothing asked; 1: the small picture; 2: the big picture).
class VMGiphyEmojiItemData : public VMEmojiItemData {
public:
    static std::shared_ptr<VMGiphyEmojiItemData> create();

    // Equal to a GIF record of the same GIF id.
    bool isEqualTo(const VMEmojiItemData& other) const override;

    const std::shared_ptr<VMGiphyInfo>& giphyInfo() const { return m_giphyInfo; }
    void setGiphyInfo(std::shared_ptr<VMGiphyInfo> info) { m_giphyInfo = std::move(info); }
    uint64_t downloadStatus() const { return m_downloadStatus; }
    void setDownloadStatus(uint64_t status) { m_downloadStatus = status; }

protected:
    VMGiphyEmojiItemData();

private:
    std::shared_ptr<VMGiphyInfo> m_giphyInfo;
    uint64_t m_downloadStatus { 0 };
};

// One custom emoji (also a product emoji): its sticker and when it was made,
// which orders the custom-emoji grid.
class VMCustomEmojiItemData : public VMEmojiItemData {
public:
    static std::shared_ptr<VMCustomEmojiItemData> create();

    // The text for a missing date in keyString.
    static constexpr const char* kNilDescription = "(null)";
    // A date as keyString writes it: "2026-12-18 06:05:19 +0000".
    static std::string dateDescription(const std::optional<base::Date>& date);

    void cleanUp() override;
    // Equal to a custom-emoji record of the same file id.
    bool isEqualTo(const VMEmojiItemData& other) const override;

    std::string stickerFiledId() const;
    // "<date>-<file id>", the date written as dateDescription does.
    std::string keyString() const;

    const std::shared_ptr<VMStickerInfo>& stickerInfo() const { return m_stickerInfo; }
    void setStickerInfo(std::shared_ptr<VMStickerInfo> sticker) { m_stickerInfo = std::move(sticker); }
    const std::optional<base::Date>& itemDate() const { return m_itemDate; }
    void setItemDate(std::optional<base::Date> date) { m_itemDate = date; }

protected:
    VMCustomEmojiItemData() = default;

private:
    std::shared_ptr<VMStickerInfo> m_stickerInfo;
    std::optional<base::Date> m_itemDate;
};
