#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Value.h"
#include "ui/Image.h"

namespace ui {

// The platform's type names of pasteboard data.
inline constexpr const char* kPasteboardTypeString = "public.utf8-plain-text";
inline constexpr const char* kPasteboardTypeRTF = "public.rtf";
// Rich text with its attachments in one flat stream (see RtfdWriter).
inline constexpr const char* kPasteboardTypeRTFD = "public.flat-rtfd";
inline constexpr const char* kPasteboardTypeTIFF = "public.tiff";
inline constexpr const char* kPasteboardTypeURL = "public.url";
inline constexpr const char* kPasteboardTypeFileURL = "public.file-url";
inline constexpr const char* kPasteboardTypePNG = "public.png";

// The path of a "file:" address; nil for any other address.
std::optional<std::filesystem::path> pathOfFileURL(std::string_view url);

// One item of a pasteboard: data under one or more types, the types in the
// order they were written.
class PasteboardItem {
public:
    const std::vector<std::string>& types() const { return m_types; }
    // False for an empty type.
    bool setData(base::Bytes data, std::string_view type);
    bool setString(std::string_view text, std::string_view type);
    std::optional<base::Bytes> dataForType(std::string_view type) const;
    std::optional<std::string> stringForType(std::string_view type) const;
    const base::Bytes* find(std::string_view type) const;

private:
    std::vector<std::string> m_types;
    std::map<std::string, base::Bytes, std::less<>> m_data;
};

// The general pasteboard of copy and paste: a list of items, each holding data
// under one or more types. Every clearContents starts a new generation and
// raises the change count, so that a reader can tell whether the contents it
// saw are still there. The pasteboard lives in this process (a headless
// system has no clipboard owner to share it with).
class Pasteboard final {
public:
    static Pasteboard* generalPasteboard();

    // Empties the pasteboard; returns the new change count.
    int64_t changeCount() const;
    int64_t clearContents();
    // Empties the pasteboard and announces the types about to be written, in
    // that order (types() lists them from now on; the data follows).
    int64_t declareTypes(const std::vector<std::string>& types);

    // Appends the items after those already there; false for an item without types.
    bool writeObjects(const std::vector<PasteboardItem>& items);
    // Every item, in order.
    std::vector<PasteboardItem> pasteboardItems() const;

    // Writers put their data in the first item (files: one item each).
    // False for data that is not what the type says (an address that is not one).
    bool setData(base::Bytes data, std::string_view type);
    bool setString(std::string_view text, std::string_view type = kPasteboardTypeString);
    bool writeURL(std::string_view url);
    bool writeFilePaths(const std::vector<std::filesystem::path>& paths);
    bool writeImage(const Image& image);

    // Readers look at the first item that holds the type.
    std::optional<base::Bytes> dataForType(std::string_view type) const;
    std::optional<std::string> stringForType(std::string_view type = kPasteboardTypeString) const;
    std::optional<std::string> readURL() const;
    std::vector<std::filesystem::path> readFilePaths() const;
    ImageRef readImage() const;

    // The types of all items, in the order they were first written.
    std::vector<std::string> types() const;
    // The first of `types` that the pasteboard holds.
    std::optional<std::string> availableTypeFromArray(const std::vector<std::string>& types) const;

private:
    using Item = PasteboardItem;

    void noteTypes(const Item& item);
    Item& firstItem();
    const base::Bytes* find(std::string_view type) const;

    mutable std::mutex m_mutex;
    int64_t m_changeCount { 0 };
    std::vector<Item> m_items;
    std::vector<std::string> m_typeOrder;
};

} // namespace ui
