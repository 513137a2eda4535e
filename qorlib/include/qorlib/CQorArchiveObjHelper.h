#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "qorlib/ArchiveFormat.h"
#include "qorlib/CQorArchiveVarivant.h"
#include "qorlib/QorString.h"

namespace Qor {

// One archive being written or read.
//
// Made from a package name, it is an output archive for the definition
// registered under that name: each field operation writes a value under a
// field name, which must be a field of the definition, of the same kind, not
// yet written. Without a definition every write fails.
//
// Made from bytes, it is an input archive over a decoded copy of them (see
// ArchiveFormat.h): each field operation finds the field by name and reads it
// when its kind matches. Bytes that do not decode give an archive whose every
// read fails; the reason is logged once.
//
// The field operations take the field's name and the value's address, write
// on an output archive and read on an input one, and answer non-zero on success.
class CQorArchiveObjHelper {
public:
    explicit CQorArchiveObjHelper(const char* packageName);
    CQorArchiveObjHelper(const void* data, uint32_t length);
    CQorArchiveObjHelper(const CQorArchiveObjHelper&) = delete;
    CQorArchiveObjHelper& operator=(const CQorArchiveObjHelper&) = delete;

    bool IsStoring() const { return m_storing; }
    // An output archive with a definition, or an input archive whose bytes decoded.
    bool IsGood() const { return m_good; }

    int ArchiveInt32(const char* name, int32_t* value);
    int ArchiveUInt32(const char* name, uint32_t* value);
    int ArchiveString(const char* name, CStringT<char>* value);

    // Input: the package name and type code carried by the bytes.
    const std::string& GetPackageName() const { return m_record.packageName; }
    int32_t GetType() const { return m_record.type; }

    // Output: the record to flatten, once every essential field of the
    // definition is written; nullopt before.
    std::optional<Archive::ArchiveRecord> CompletedRecord(int32_t type) const;

private:
    struct FieldDefine {
        std::string name;
        CQorArchiveVarivant::Kind kind;
        bool essential;
    };

    const FieldDefine* findDefine(std::string_view name) const;
    template <class V>
    int writeField(const char* name, CQorArchiveVarivant::Kind kind, V value);
    template <class V>
    const V* readField(const char* name) const;

    bool m_storing;
    bool m_good { false };
    std::vector<FieldDefine> m_defines;
    Archive::ArchiveRecord m_record;
};

} // namespace Qor
