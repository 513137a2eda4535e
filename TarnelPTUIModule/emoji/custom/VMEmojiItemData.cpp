/*
 * Holds the records that grid cells display: a common base with picture, hover look and tooltip,
 * and two kinds on top of it for GIFs and custom emoji. GIF details are read from a dictionary
 * into a separate info object that a record points to. Each kind defines equality by its own id
 * and not by picture or layout. A custom emoji also makes a text key from its date and sticker id.
 */
#include "emoji/VMEmojiItemData.h"

#include <ctime>

#include "core/VMGridViewItemProperty.h"
#include "emoji/VMStickerInfo.h"

// ---- Every record ----

std::shared_ptr<VMEmojiItemData> VMEmojiItemData::create()
{
    return std::shared_ptr<VMEmojiItemData>(new VMEmojiItemData());
}

VMEmojiItemData::~VMEmojiItemData() { VMEmojiItemData::cleanUp(); }

void VMEmojiItemData::cleanUp()
{
    m_itemImage.reset();
    m_hoverProperty.reset();
    m_tooltip.reset();
}

// ---- GIFs ----

std::shared_ptr<VMGiphyInfo> VMGiphyInfo::create() { return std::shared_ptr<VMGiphyInfo>(new VMGiphyInfo()); }

namespace {

std::optional<std::string> textOf(const base::Dictionary& info, std::string_view key)
{
    // A missing key and a value that is not text both give nullopt, which stays distinct from an
    // empty text.
    const base::Value* value = info.find(key);
    const std::string* text = value ? value->string() : nullptr;
    return text ? std::optional<std::string>(*text) : std::nullopt;
}

} // namespace

std::shared_ptr<VMGiphyInfo> VMGiphyInfo::initWithInfo(const base::Dictionary& info)
{
    auto gif = create();
    gif->m_url = textOf(info, "_url");
    gif->m_localPath = textOf(info, "_localPath");
    gif->m_gifID = textOf(info, "_id");
    const base::Value* size = info.find("_pcSize");
    gif->m_size = size && size->isNumber() ? size->unsignedLongLongValue() : 0;
    return gif;
}

std::shared_ptr<VMGiphyEmojiItemData> VMGiphyEmojiItemData::create()
{
    return std::shared_ptr<VMGiphyEmojiItemData>(new VMGiphyEmojiItemData());
}

VMGiphyEmojiItemData::VMGiphyEmojiItemData()
{
    // With both flags set the cell animates the picture as soon as it arrives, without waiting for
    // the mouse.
    setIsGifImage(true);
    setIsAlwaysAnimate(true);
    setContentInsetX(4.0);
    setContentInsetY(4.0);
    setItemInset({ 1.0, 1.0 });
}

bool VMGiphyEmojiItemData::isEqualTo(const VMEmojiItemData& other) const
{
    const auto* gif = dynamic_cast<const VMGiphyEmojiItemData*>(&other);
    if (!gif)
        return false;
    // Two GIF records without an id compare equal, because nullopt equals nullopt; an id and a
    // missing id do not.
    const auto mine = m_giphyInfo ? m_giphyInfo->gifID() : std::nullopt;
    const auto theirs = gif->m_giphyInfo ? gif->m_giphyInfo->gifID() : std::nullopt;
    return mine == theirs;
}

// ---- Custom emoji ----

std::shared_ptr<VMCustomEmojiItemData> VMCustomEmojiItemData::create()
{
    return std::shared_ptr<VMCustomEmojiItemData>(new VMCustomEmojiItemData());
}

std::string VMCustomEmojiItemData::dateDescription(const std::optional<base::Date>& date)
{
    if (!date)
        return kNilDescription;
    // The fraction of a second is cut off, so 0.9 is written as "1970-01-01 00:00:00 +0000". The
    // UTC conversion below is what makes the fixed "+0000" true.
    const std::time_t seconds = static_cast<std::time_t>(date->timeIntervalSince1970());
    std::tm utc {};
    gmtime_r(&seconds, &utc);
    char text[40] = {};
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S +0000", &utc);
    return text;
}

void VMCustomEmojiItemData::cleanUp()
{
    m_stickerInfo.reset();
    m_itemDate.reset();
    VMEmojiItemData::cleanUp();
}

bool VMCustomEmojiItemData::isEqualTo(const VMEmojiItemData& other) const
{
    // A record of another kind is never equal, while two custom records without a sticker are,
    // since both ids are empty.
    const auto* custom = dynamic_cast<const VMCustomEmojiItemData*>(&other);
    return custom && custom->stickerFiledId() == stickerFiledId();
}

std::string VMCustomEmojiItemData::stickerFiledId() const { return m_stickerInfo ? m_stickerInfo->fileId() : std::string(); }

// The key depends on the date as well as the sticker: date 0 and id "abc" give "1970-01-01
// 00:00:00 +0000-abc". Changing either one makes an earlier key stop matching.
std::string VMCustomEmojiItemData::keyString() const { return dateDescription(m_itemDate) + "-" + stickerFiledId(); }
