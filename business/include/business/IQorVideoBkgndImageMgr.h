#pragma once

#include <cstdint>

#include "qorlib/QorString.h"

// One image a virtual background can be made of. Owned by the image manager:
// it is valid until the manager removes or replaces it.
class IQorVideoBkgndImageItem {
public:
    virtual Qor::CStringT<char> GetImagePath() = 0;                // 0
    // Where the list shows it: 0 first (right after "None"), else last.
    virtual int32_t GetPlacement() = 0;                             // 1

protected:
    IQorVideoBkgndImageItem() = default;
    IQorVideoBkgndImageItem(const IQorVideoBkgndImageItem&) = default;
    IQorVideoBkgndImageItem& operator=(const IQorVideoBkgndImageItem&) = default;
    ~IQorVideoBkgndImageItem() = default;
};

// The images the business layer keeps for virtual backgrounds: built in,
// downloaded or added by the user. Where the files live is its affair.
class IQorVideoBkgndImageMgr {
public:
    virtual int32_t GetCount() = 0;                                 // 0
    // Null outside the list.
    virtual IQorVideoBkgndImageItem* GetItemAt(int32_t index) = 0;  // 1
    // Takes in a downloaded image; null when it cannot.
    virtual IQorVideoBkgndImageItem* AddDownloadedImage(const Qor::CStringT<char>& path) = 0; // 2
    // Takes in an image the user chose; the item's path is the one to show.
    virtual IQorVideoBkgndImageItem* AddUserImage(const Qor::CStringT<char>& path) = 0; // 3
    virtual int RemoveImage(const Qor::CStringT<char>& path) = 0;   // 4

protected:
    IQorVideoBkgndImageMgr() = default;
    IQorVideoBkgndImageMgr(const IQorVideoBkgndImageMgr&) = default;
    IQorVideoBkgndImageMgr& operator=(const IQorVideoBkgndImageMgr&) = default;
    ~IQorVideoBkgndImageMgr() = default;
};
