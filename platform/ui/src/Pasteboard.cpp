#include "ui/Pasteboard.h"

#include <algorithm>
#include <utility>

#include "UrlText.h"
#include "base/Log.h"
#include "base/Singleton.h"

namespace ui {

namespace {

base::Bytes bytesOf(std::string_view text) { return base::Bytes(text.begin(), text.end()); }
std::string textOf(const base::Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

} // namespace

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
    return ++m_changeCount;
}

int64_t Pasteboard::declareTypes(const std::vector<std::string>& types)
{
    std::lock_guard lock(m_mutex);
    m_items.clear();
    m_typeOrder.clear();
    for (const std::string& type : types)
        if (!type.empty() && std::find(m_typeOrder.begin(), m_typeOrder.end(), type) == m_typeOrder.end())
            m_typeOrder.push_back(type);
    return ++m_changeCount;
}

Pasteboard::Contents Pasteboard::contents() const
{
    std::lock_guard lock(m_mutex);
    return { m_items, m_typeOrder };
}

int64_t Pasteboard::restoreContents(Contents contents)
{
    std::lock_guard lock(m_mutex);
    m_items = std::move(contents.items);
    m_typeOrder = std::move(contents.typeOrder);
    return ++m_changeCount;
}

Pasteboard::Item& Pasteboard::firstItem()
{
    if (m_items.empty())
        m_items.emplace_back();
    return m_items.front();
}

bool Pasteboard::setData(base::Bytes data, std::string_view type)
{
    if (type.empty())
        return false;
    std::lock_guard lock(m_mutex);
    firstItem().insert_or_assign(std::string(type), std::move(data));
    if (std::find(m_typeOrder.begin(), m_typeOrder.end(), type) == m_typeOrder.end())
        m_typeOrder.emplace_back(type);
    return true;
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
        Item item;
        item.emplace(kPasteboardTypeFileURL, bytesOf(urltext::fileUrlFromPath(path)));
        m_items.push_back(std::move(item));
    }
    if (std::find(m_typeOrder.begin(), m_typeOrder.end(), kPasteboardTypeFileURL) == m_typeOrder.end())
        m_typeOrder.emplace_back(kPasteboardTypeFileURL);
    return true;
}

bool Pasteboard::writeImage(const Image& image)
{
    auto png = image.PNGRepresentation();
    return png && setData(std::move(*png), kPasteboardTypePNG);
}

const base::Bytes* Pasteboard::find(std::string_view type) const
{
    for (const auto& item : m_items)
        if (auto it = item.find(type); it != item.end())
            return &it->second;
    return nullptr;
}

std::optional<base::Bytes> Pasteboard::dataForType(std::string_view type) const
{
    std::lock_guard lock(m_mutex);
    const auto* data = find(type);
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
    return stringForType(kPasteboardTypeFileURL);
}

std::vector<std::filesystem::path> Pasteboard::readFilePaths() const
{
    std::lock_guard lock(m_mutex);
    std::vector<std::filesystem::path> paths;
    for (const auto& item : m_items)
        if (auto it = item.find(kPasteboardTypeFileURL); it != item.end())
            if (auto path = urltext::pathFromFileUrl(textOf(it->second)))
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
    for (const auto& type : types)
        if (find(type))
            return type;
    return std::nullopt;
}

} // namespace ui
