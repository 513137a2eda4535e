/*
 * Keeps copied content as a list of items, each mapping type names to bytes, and the order in
 * which types were first seen. Text, addresses, files and images are stored as bytes under a type,
 * and the readers convert them back. One mutex guards items, type order and change count:
 * firstItem, noteTypes and find expect it to be held, while methods built on setData or
 * dataForType leave the locking to those. Writing does not clear older items, so replacing the
 * content starts with clearContents or declareTypes.
 */
#include "ui/Pasteboard.h"

#include <algorithm>

#include "UrlText.h"
#include "base/Log.h"
#include "base/Singleton.h"

namespace ui {

namespace {

base::Bytes bytesOf(std::string_view text) { return base::Bytes(text.begin(), text.end()); }
std::string textOf(const base::Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

} // namespace

std::optional<std::filesystem::path> pathOfFileURL(std::string_view url) { return urltext::pathFromFileUrl(url); }

bool PasteboardItem::setData(base::Bytes data, std::string_view type)
{
    if (type.empty())
        return false;
    // The flag is true only for a new type, so writing a type again replaces its data and keeps
    // its place in the order.
    if (m_data.insert_or_assign(std::string(type), std::move(data)).second)
        m_types.emplace_back(type);
    return true;
}

bool PasteboardItem::setString(std::string_view text, std::string_view type) { return setData(bytesOf(text), type); }

const base::Bytes* PasteboardItem::find(std::string_view type) const
{
    // The pointer leads into m_data and must not be kept across a change to this item.
    auto it = m_data.find(type);
    return it == m_data.end() ? nullptr : &it->second;
}

std::optional<base::Bytes> PasteboardItem::dataForType(std::string_view type) const
{
    const auto* data = find(type);
    return data ? std::optional(*data) : std::nullopt;
}

std::optional<std::string> PasteboardItem::stringForType(std::string_view type) const
{
    const auto* data = find(type);
    return data ? std::optional(textOf(*data)) : std::nullopt;
}

Pasteboard* Pasteboard::generalPasteboard()
{
    static base::Singleton<Pasteboard> instance([] { return std::make_shared<Pasteboard>(); });
    return instance.get();
}

int64_t Pasteboard::changeCount() const
{
    std::lock_guard lock(m_mutex);
    return m_changeCount;
}

int64_t Pasteboard::clearContents()
{
    std::lock_guard lock(m_mutex);
    m_items.clear();
    m_typeOrder.clear();
    // The count rises here and in declareTypes but not when data is written, so a clear followed
    // by several writes shows as one change.
    return ++m_changeCount;
}

int64_t Pasteboard::declareTypes(const std::vector<std::string>& types)
{
    std::lock_guard lock(m_mutex);
    m_items.clear();
    m_typeOrder.clear();
    // Types are listed before they have data: types() reports them at once, while
    // availableTypeFromArray finds only those with data. Empty and repeated names are dropped.
    for (const std::string& type : types)
        if (!type.empty() && std::find(m_typeOrder.begin(), m_typeOrder.end(), type) == m_typeOrder.end())
            m_typeOrder.push_back(type);
    return ++m_changeCount;
}

Pasteboard::Item& Pasteboard::firstItem()
{
    // Made on demand. After a clear, several setData calls therefore fill one item with several
    // types.
    if (m_items.empty())
        m_items.emplace_back();
    return m_items.front();
}

void Pasteboard::noteTypes(const Item& item)
{
    for (const auto& type : item.types())
        if (std::find(m_typeOrder.begin(), m_typeOrder.end(), type) == m_typeOrder.end())
            m_typeOrder.push_back(type);
}

bool Pasteboard::setData(base::Bytes data, std::string_view type)
{
    if (type.empty())
        return false;
    std::lock_guard lock(m_mutex);
    firstItem().setData(std::move(data), type);
    noteTypes(firstItem());
    return true;
}

bool Pasteboard::writeObjects(const std::vector<PasteboardItem>& items)
{
    // Checked before anything is stored, so one item without types refuses the whole batch.
    if (std::any_of(items.begin(), items.end(), [](const Item& item) { return item.types().empty(); }))
        return false;
    std::lock_guard lock(m_mutex);
    for (const auto& item : items) {
        m_items.push_back(item);
        noteTypes(item);
    }
    return !items.empty();
}

std::vector<PasteboardItem> Pasteboard::pasteboardItems() const
{
    std::lock_guard lock(m_mutex);
    return m_items;
}

bool Pasteboard::setString(std::string_view text, std::string_view type) { return setData(bytesOf(text), type); }

bool Pasteboard::writeURL(std::string_view url)
{
    if (!urltext::hasScheme(url)) {
        base::Log::warning("ui", "pasteboard: not an address: " + std::string(url));
        return false;
    }
    return setString(url, kPasteboardTypeURL);
}

bool Pasteboard::writeFilePaths(const std::vector<std::filesystem::path>& paths)
{
    if (paths.empty())
        return false;
    std::lock_guard lock(m_mutex);
    for (const auto& path : paths) {
        // One item per path, which lets readFilePaths give the paths back in the same order.
        Item item;
        item.setData(bytesOf(urltext::fileUrlFromPath(path)), kPasteboardTypeFileURL);
        noteTypes(item);
        m_items.push_back(std::move(item));
    }
    return true;
}

bool Pasteboard::writeImage(const Image& image)
{
    auto png = image.PNGRepresentation();
    return png && setData(std::move(*png), kPasteboardTypePNG);
}

const base::Bytes* Pasteboard::find(std::string_view type) const
{
    // If several items hold the type, the first one answers.
    for (const auto& item : m_items)
        if (const auto* data = item.find(type))
            return data;
    return nullptr;
}

std::optional<base::Bytes> Pasteboard::dataForType(std::string_view type) const
{
    std::lock_guard lock(m_mutex);
    const auto* data = find(type);
    // Copied under the lock, because another thread may change the items as soon as it is
    // released.
    return data ? std::optional(*data) : std::nullopt;
}

std::optional<std::string> Pasteboard::stringForType(std::string_view type) const
{
    auto data = dataForType(type);
    return data ? std::optional(textOf(*data)) : std::nullopt;
}

std::optional<std::string> Pasteboard::readURL() const
{
    if (auto url = stringForType(kPasteboardTypeURL))
        return url;
    // Without a plain address, the first file address stands in.
    return stringForType(kPasteboardTypeFileURL);
}

std::vector<std::filesystem::path> Pasteboard::readFilePaths() const
{
    std::lock_guard lock(m_mutex);
    std::vector<std::filesystem::path> paths;
    // Items without a usable file address are skipped, so the result can be shorter than the item
    // list.
    for (const auto& item : m_items)
        if (const auto* url = item.find(kPasteboardTypeFileURL))
            if (auto path = urltext::pathFromFileUrl(textOf(*url)))
                paths.push_back(std::move(*path));
    return paths;
}

ImageRef Pasteboard::readImage() const
{
    auto png = dataForType(kPasteboardTypePNG);
    return png ? Image::imageWithData(*png) : nullptr;
}

std::vector<std::string> Pasteboard::types() const
{
    std::lock_guard lock(m_mutex);
    return m_typeOrder;
}

std::optional<std::string> Pasteboard::availableTypeFromArray(const std::vector<std::string>& types) const
{
    std::lock_guard lock(m_mutex);
    // The caller's order decides, not the order in which types were written.
    for (const auto& type : types)
        if (find(type))
            return type;
    return std::nullopt;
}

} // namespace ui
