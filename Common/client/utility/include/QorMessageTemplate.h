#pragma once

#include <array>
#include <concepts>
#include <memory>
#include <span>
#include <type_traits>

#include "QorString.h"
#include "qorlib/CQorArchiveObjHelper.h"
#include "qorlib/CQorArchiveVarivant.h"
#include "qorlib/CQorMessageHelper.h"
#include "qorlib/QorMQ_Msg.h"

// Typed archive messages: a message kind is a class with a fixed name, type
// code and ordered list of named fields, built on these templates.
//
// QorMessageTemplate_0 is the base of every message; QorMessageTemplate_N (N =
// 1 to 10) adds the N-th field to the template with N-1 fields. Field types
// are Qor::CStringT<char> (UTF-8 text), int and unsigned int. Fields are
// written and read strictly in declaration order and the first failure ends
// the operation. Before a kind is built for the first time its definition
// must be registered with the archive service (QorMessageDefine.h).
namespace Qor::Archive {

// How a field type goes into an archive and what its definition holds.
template <class T>
struct QorMessageFieldTraits;

template <>
struct QorMessageFieldTraits<int> {
    static int Archive(CQorArchiveObjHelper& archive, const char* name, int* value) { return archive.ArchiveInt32(name, value); }
    static void SetDefault(CQorArchiveVarivant& data) { data.SetInt32(0); }
};

template <>
struct QorMessageFieldTraits<unsigned int> {
    static int Archive(CQorArchiveObjHelper& archive, const char* name, unsigned int* value)
    {
        return archive.ArchiveUInt32(name, value);
    }
    static void SetDefault(CQorArchiveVarivant& data) { data.SetUInt32(0); }
};

template <>
struct QorMessageFieldTraits<CStringT<char>> {
    static int Archive(CQorArchiveObjHelper& archive, const char* name, CStringT<char>* value)
    {
        return archive.ArchiveString(name, value);
    }
    static void SetDefault(CQorArchiveVarivant& data) { data.SetString(nullptr); }
};

// The base of every message: its name and type code. Virtual operations in
// slot order: the destructors (0, 1), BuildMsg (2), ParseMsg (3),
// SerializeFields (4), DeserializeFields (5).
class QorMessageTemplate_0 {
public:
    static constexpr int kFieldCount = 0;

    QorMessageTemplate_0(const char* name, int type)
        : m_strMsgName(name)
        , m_nType(type)
    {
    }
    virtual ~QorMessageTemplate_0() = default;

    // A new queue message holding the flattened message under `type` (-1: the
    // message's own type code); null when the name is empty, a field cannot be
    // written (the kind is not registered, say) or flattening fails.
    virtual std::unique_ptr<QorMQ_Msg> BuildMsg(int type = -1)
    {
        if (m_strMsgName.IsEmpty())
            return nullptr;
        CQorArchiveObjHelper archive(ArchiveName().c_str());
        if (!SerializeFields(&archive))
            return nullptr;
        return CQorMessageHelper::FlatternToMsg(&archive, type == -1 ? m_nType : type);
    }

    // Fills the fields from a received message; non-zero on success. Bytes
    // that do not decode and a message of another kind (another package name)
    // fail, with or without fields. On failure the fields before the failing
    // one may hold received values: use none of them.
    virtual int ParseMsg(const QorMQ_Msg* msg)
    {
        if (!msg)
            return 0;
        CQorArchiveObjHelper archive(msg->GetData(), msg->GetDataLength());
        if (archive.GetPackageName() != ArchiveName().view())
            return 0;
        return DeserializeFields(&archive);
    }

    // Every message's field chain starts here, so the archive is checked once
    // for the whole chain: writing needs an output archive with a definition,
    // reading an input archive whose bytes decoded. A field operation writes on
    // an output archive and reads on an input one, so without the direction
    // check SerializeFields on an input archive would overwrite the values to
    // be sent and answer success; and without the decoding check a message
    // without fields would take undecodable bytes for a valid message.
    virtual int SerializeFields(CQorArchiveObjHelper* archive) { return IsUsable(archive, true); }
    virtual int DeserializeFields(CQorArchiveObjHelper* archive) { return IsUsable(archive, false); }

    const CStringT<char>& GetMsgName() const { return m_strMsgName; }
    int GetMsgType() const { return m_nType; }
    // The name as the archive carries it (UTF-8).
    A2Qor<kQorCodePageUTF8, kQorCodePageLocal> ArchiveName() const { return m_strMsgName; }

    // Calls visit(fieldName, value) for every field in declaration order.
    template <class Visitor>
    void VisitFields(Visitor&&) const
    {
    }
    template <class Visitor>
    void VisitFields(Visitor&&)
    {
    }

protected:
    static int IsUsable(const CQorArchiveObjHelper* archive, bool storing)
    {
        return archive && archive->IsGood() && archive->IsStoring() == storing;
    }

    QorMessageTemplate_0(const char* name, int type, std::span<const char* const>)
        : QorMessageTemplate_0(name, type)
    {
    }

private:
    CStringT<char> m_strMsgName;
    int m_nType;
};

// One more field, of type T, on top of the message template Base.
template <class Base, class T>
class QorMessageField : public Base {
    using Traits = QorMessageFieldTraits<T>;

public:
    static constexpr int kFieldCount = Base::kFieldCount + 1;

    // The message name, the type code and every field name in order (a null
    // field name is the empty name).
    template <class... Names>
        requires(sizeof...(Names) == kFieldCount && (std::convertible_to<Names, const char*> && ...))
    QorMessageField(const char* name, int type, Names... fieldNames)
        : QorMessageField(name, type, std::array<const char*, kFieldCount> { fieldNames... })
    {
    }

    int SerializeFields(CQorArchiveObjHelper* archive) override
    {
        if (!archive || !Base::SerializeFields(archive))
            return 0;
        return Traits::Archive(*archive, m_strFieldName.c_str(), &m_value);
    }

    int DeserializeFields(CQorArchiveObjHelper* archive) override
    {
        if (!archive || !Base::DeserializeFields(archive))
            return 0;
        return Traits::Archive(*archive, m_strFieldName.c_str(), &m_value);
    }

    // Field I (counted from 1) and its name.
    template <int I>
    auto& Value()
    {
        static_assert(I >= 1 && I <= kFieldCount, "no such field");
        if constexpr (I == kFieldCount)
            return m_value;
        else
            return Base::template Value<I>();
    }
    template <int I>
    const auto& Value() const
    {
        return const_cast<QorMessageField*>(this)->template Value<I>();
    }
    template <int I>
    const CStringT<char>& FieldName() const
    {
        static_assert(I >= 1 && I <= kFieldCount, "no such field");
        if constexpr (I == kFieldCount)
            return m_strFieldName;
        else
            return Base::template FieldName<I>();
    }

    template <class Visitor>
    void VisitFields(Visitor&& visit) const
    {
        Base::VisitFields(visit);
        visit(m_strFieldName, m_value);
    }
    template <class Visitor>
    void VisitFields(Visitor&& visit)
    {
        Base::VisitFields(visit);
        visit(m_strFieldName, m_value);
    }

protected:
    QorMessageField(const char* name, int type, std::span<const char* const> fieldNames)
        : Base(name, type, fieldNames.first(kFieldCount - 1))
        , m_strFieldName(fieldNames[kFieldCount - 1])
    {
    }

private:
    CStringT<char> m_strFieldName;
    T m_value {};
};

template <class T1>
using QorMessageTemplate_1 = QorMessageField<QorMessageTemplate_0, T1>;
template <class T1, class T2>
using QorMessageTemplate_2 = QorMessageField<QorMessageTemplate_1<T1>, T2>;
template <class T1, class T2, class T3>
using QorMessageTemplate_3 = QorMessageField<QorMessageTemplate_2<T1, T2>, T3>;
template <class T1, class T2, class T3, class T4>
using QorMessageTemplate_4 = QorMessageField<QorMessageTemplate_3<T1, T2, T3>, T4>;
template <class T1, class T2, class T3, class T4, class T5>
using QorMessageTemplate_5 = QorMessageField<QorMessageTemplate_4<T1, T2, T3, T4>, T5>;
template <class T1, class T2, class T3, class T4, class T5, class T6>
using QorMessageTemplate_6 = QorMessageField<QorMessageTemplate_5<T1, T2, T3, T4, T5>, T6>;
template <class T1, class T2, class T3, class T4, class T5, class T6, class T7>
using QorMessageTemplate_7 = QorMessageField<QorMessageTemplate_6<T1, T2, T3, T4, T5, T6>, T7>;
template <class T1, class T2, class T3, class T4, class T5, class T6, class T7, class T8>
using QorMessageTemplate_8 = QorMessageField<QorMessageTemplate_7<T1, T2, T3, T4, T5, T6, T7>, T8>;
template <class T1, class T2, class T3, class T4, class T5, class T6, class T7, class T8, class T9>
using QorMessageTemplate_9 = QorMessageField<QorMessageTemplate_8<T1, T2, T3, T4, T5, T6, T7, T8>, T9>;
template <class T1, class T2, class T3, class T4, class T5, class T6, class T7, class T8, class T9, class T10>
using QorMessageTemplate_10 = QorMessageField<QorMessageTemplate_9<T1, T2, T3, T4, T5, T6, T7, T8, T9>, T10>;

} // namespace Qor::Archive
