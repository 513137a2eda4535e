/*
 * Lets the same Archive calls either store or load a package, depending on the constructor used.
 * When storing, a value is taken only if the package definition has a field of that name and kind,
 * and CompletedRecord releases the record once the essential fields are there. When loading, the
 * calls copy values out of the decoded record. If construction fails, m_good stays false and those
 * calls return 0.
 */
#include "qorlib/CQorArchiveObjHelper.h"

#include <algorithm>

#include "qorlib/CQorArchiveServiceImp.h"
#include "qorlib/Logging.h"

namespace Qor {

namespace {
using Kind = CQorArchiveVarivant::Kind;
} // namespace

CQorArchiveObjHelper::CQorArchiveObjHelper(const char* packageName)
    : m_storing(true)
{
    const auto* tree = packageName ? Archive::CQorArchiveServiceImp::GetImp()->FindPackageDefine(packageName) : nullptr;
    const auto* root = tree ? tree->GetRoot() : nullptr;
    if (!root)
        return;
    // The root's direct children are copied into m_defines, so later writes are checked without
    // going back to the tree.
    for (size_t i = 0; i < root->GetChildCount(); ++i) {
        const auto* child = root->GetChild(i);
        m_defines.push_back({ child->GetName().str(), child->GetData().GetKind(), child->IsEssential() });
    }
    m_record.packageName = packageName;
    m_good = true;
}

CQorArchiveObjHelper::CQorArchiveObjHelper(const void* data, uint32_t length)
    : m_storing(false)
{
    std::string error;
    // Null data counts as empty input whatever length says, and the decoder then refuses it.
    auto record = Archive::DecodeArchiveRecord(
        std::span<const uint8_t>(static_cast<const uint8_t*>(data), data ? length : 0), &error);
    if (!record) {
        logging::LogMessage(__FILE__, __LINE__, logging::LOG_WARNING).stream() << "archive rejected: " << error;
        return;
    }
    m_record = std::move(*record);
    m_good = true;
}

const CQorArchiveObjHelper::FieldDefine* CQorArchiveObjHelper::findDefine(std::string_view name) const
{
    const auto found = std::find_if(m_defines.begin(), m_defines.end(), [&](const FieldDefine& d) { return d.name == name; });
    return found == m_defines.end() ? nullptr : &*found;
}

template <class V>
int CQorArchiveObjHelper::writeField(const char* name, Kind kind, V value)
{
    if (!m_storing || !m_good || !name)
        return 0;
    const FieldDefine* define = findDefine(name);
    // A repeated write is refused and the first value stays, since a record with a repeated name
    // would not encode.
    if (!define || define->kind != kind || m_record.findField(name))
        return 0;
    m_record.fields.push_back({ name, std::move(value) });
    return 1;
}

template <class V>
const V* CQorArchiveObjHelper::readField(const char* name) const
{
    if (m_storing || !m_good || !name)
        return nullptr;
    const auto* field = m_record.findField(name);
    // No conversion takes place: a field stored as Int32 gives null when asked for as UInt32.
    return field ? std::get_if<V>(&field->value) : nullptr;
}

int CQorArchiveObjHelper::ArchiveInt32(const char* name, int32_t* value)
{
    if (!value)
        return 0;
    if (m_storing)
        return writeField(name, Kind::Int32, *value);
    const auto* read = readField<int32_t>(name);
    // A missing field or one of another kind leaves the caller's value alone, so a default set
    // beforehand survives.
    if (read)
        *value = *read;
    return read ? 1 : 0;
}

int CQorArchiveObjHelper::ArchiveUInt32(const char* name, uint32_t* value)
{
    if (!value)
        return 0;
    if (m_storing)
        return writeField(name, Kind::UInt32, *value);
    const auto* read = readField<uint32_t>(name);
    if (read)
        *value = *read;
    return read ? 1 : 0;
}

int CQorArchiveObjHelper::ArchiveString(const char* name, CStringT<char>* value)
{
    if (!value)
        return 0;
    if (m_storing)
        return writeField(name, Kind::String, value->str());
    const auto* read = readField<std::string>(name);
    if (read)
        *value = CStringT<char>(std::string_view(*read));
    return read ? 1 : 0;
}

// Works on a copy, so the helper keeps its fields and can produce a record again with another
// type.
std::optional<Archive::ArchiveRecord> CQorArchiveObjHelper::CompletedRecord(int32_t type) const
{
    if (!m_storing || !m_good)
        return std::nullopt;
    for (const auto& define : m_defines)
        if (define.essential && !m_record.findField(define.name))
            return std::nullopt;
    Archive::ArchiveRecord record = m_record;
    record.type = type;
    return record;
}

} // namespace Qor
