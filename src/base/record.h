// Records: plain structs that list their stored fields once, and get JSON and XML, both ways, from that list.
//
//     struct Room {
//         std::string name;
//         int entryFee = 0;
//         RECORD(Room, name, entryFee)
//     };
//     std::optional<Room> room = FromJsonText<Room>(text);
//
// Fields are written in the order listed, under their own names. A field may be a bool, number, enumeration
// (stored as its integer), string, record, vector, array, optional (absent is not written) or OrderedMap with
// string keys. Reading ignores unknown keys and leaves a missing or null field at its default; a value of the
// wrong kind fails the whole read.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/function_ref.h"
#include "base/json_fwd.h"
#include "base/ordered_map.h"

#define RECORD(Type, ...)                                  \
    static constexpr std::string_view RECORD_NAME = #Type; \
    void VisitFields(auto&& visit) {                       \
        visit(#__VA_ARGS__, __VA_ARGS__);                  \
    }                                                      \
    void VisitFields(auto&& visit) const {                 \
        visit(#__VA_ARGS__, __VA_ARGS__);                  \
    }

/// The fields of `Base` come first.
#define DERIVED_RECORD(Type, Base, ...)                    \
    static constexpr std::string_view RECORD_NAME = #Type; \
    void VisitFields(auto&& visit) {                       \
        Base::VisitFields(visit);                          \
        visit(#__VA_ARGS__, __VA_ARGS__);                  \
    }                                                      \
    void VisitFields(auto&& visit) const {                 \
        Base::VisitFields(visit);                          \
        visit(#__VA_ARGS__, __VA_ARGS__);                  \
    }

namespace base {
namespace record {

/// A cursor that builds a document in one format.
class Writer {
public:
    virtual ~Writer() = default;
    virtual void Put(bool value) = 0;
    virtual void Put(int64_t value) = 0;
    virtual void Put(float value) = 0;
    virtual void Put(double value) = 0;
    virtual void Put(std::string_view value) = 0;
    virtual void MakeObject() = 0;
    virtual void MakeList() = 0;
    /// Adds a member, or a list item (which XML names after its type), and moves into it.
    virtual void Enter(std::string_view name) = 0;
    virtual void Leave() = 0;
};

/// A cursor over a document in one format. Each call is false when the value there is of another kind.
class Reader {
public:
    virtual ~Reader() = default;
    virtual bool Get(bool& value) = 0;
    virtual bool Get(int64_t& value) = 0;
    virtual bool Get(double& value) = 0;
    virtual bool Get(std::string& value) = 0;
    virtual bool IsObject() = 0;
    virtual bool IsList() = 0;
    /// False when the member is missing or null.
    virtual bool Enter(std::string_view name) = 0;
    virtual void Leave() = 0;
    /// Moves into each member or item that is not null, until `read` fails.
    virtual bool ForEach(FunctionRef<bool(std::string_view name)> read) = 0;
};

template <class T>
concept Record = requires { T::RECORD_NAME; };
template <class T>
concept Optional = std::is_same_v<T, std::optional<typename T::value_type>>;
template <class T>
concept Map = requires { typename T::Entry; };

/// Takes the first name off a list such as "name, entryFee".
std::string_view TakeName(std::string_view& names);

template <class T>
constexpr std::string_view ItemName() {
    if constexpr (Record<T>) return T::RECORD_NAME;
    if constexpr (std::is_same_v<T, bool>) return "boolean";
    if constexpr (std::is_floating_point_v<T>) return "float";
    if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) return "int";
    if constexpr (std::is_same_v<T, std::string>) return "string";
    return "item";
}

template <class T>
void Write(Writer& out, const T& value);

template <class T>
void WriteMember(Writer& out, std::string_view name, const T& value) {
    if constexpr (Optional<T>) {
        if (value) WriteMember(out, name, *value);
    } else {
        out.Enter(name);
        Write(out, value);
        out.Leave();
    }
}

template <class T>
void Write(Writer& out, const T& value) {
    if constexpr (Record<T>) {
        out.MakeObject();
        value.VisitFields([&](std::string_view names, const auto&... fields) {
            (WriteMember(out, TakeName(names), fields), ...);
        });
    } else if constexpr (std::is_same_v<T, bool> || std::is_floating_point_v<T>) {
        out.Put(value);
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        out.Put(static_cast<int64_t>(value));
    } else if constexpr (std::is_same_v<T, std::string>) {
        out.Put(std::string_view(value));
    } else if constexpr (Map<T>) {
        out.MakeObject();
        for (const auto& [key, item] : value) WriteMember(out, key, item);
    } else {
        using Item = T::value_type;
        out.MakeList();
        for (const Item& item : value) WriteMember(out, ItemName<Item>(), item);
    }
}

template <class T>
bool Read(Reader& in, T& value);

template <class T>
bool ReadMember(Reader& in, std::string_view name, T& value) {
    if (!in.Enter(name)) return true;
    const bool ok = Read(in, value);
    in.Leave();
    return ok;
}

template <class T>
bool Read(Reader& in, T& value) {
    if constexpr (Record<T>) {
        bool ok = in.IsObject();
        value.VisitFields([&](std::string_view names, auto&... fields) {
            ok = ok && (ReadMember(in, TakeName(names), fields) && ...);
        });
        return ok;
    } else if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::string>) {
        return in.Get(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        double number = 0;
        if (!in.Get(number)) return false;
        value = static_cast<T>(number);
        return true;
    } else if constexpr (std::is_integral_v<T>) {
        int64_t number = 0;
        if (!in.Get(number) || !std::in_range<T>(number)) return false;
        value = static_cast<T>(number);
        return true;
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> number{};
        if (!Read(in, number)) return false;
        value = static_cast<T>(number);
        return true;
    } else if constexpr (Optional<T>) {
        return Read(in, value.emplace());
    } else if constexpr (Map<T>) {
        value.clear();
        return in.IsObject() &&
               in.ForEach([&](std::string_view key) { return Read(in, value[std::string(key)]); });
    } else if constexpr (requires { value.clear(); }) {
        value.clear();
        return in.IsList() && in.ForEach([&](std::string_view) {
            typename T::value_type item{};
            if (!Read(in, item)) return false;
            value.push_back(std::move(item));
            return true;
        });
    } else {
        size_t next = 0;
        return in.IsList() &&
               in.ForEach([&](std::string_view) { return next == value.size() || Read(in, value[next++]); });
    }
}

using WriteDocument = FunctionRef<void(Writer&)>;
using ReadDocument = FunctionRef<bool(Reader&)>;

void WriteJson(Json& json, WriteDocument write);
std::string WriteJsonText(WriteDocument write);
std::string WriteXmlText(std::string_view root, WriteDocument write);
bool ReadJson(const Json& json, ReadDocument read);
bool ReadJsonText(std::string_view text, ReadDocument read);
bool ReadXmlText(std::string_view text, ReadDocument read);

template <class T>
std::optional<T> ReadWith(auto readDocument, const auto& source) {
    T value{};
    if (!readDocument(source, [&](Reader& in) { return Read(in, value); })) return std::nullopt;
    return value;
}

}  // namespace record

/// Callers include "base/json.h".
template <class T, class Result = Json>
Result ToJson(const T& value) {
    Result json;
    record::WriteJson(json, [&](record::Writer& out) { record::Write(out, value); });
    return json;
}

template <class T>
std::string ToJsonText(const T& value) {
    return record::WriteJsonText([&](record::Writer& out) { record::Write(out, value); });
}

template <class T>
std::string ToXmlText(const T& value, std::string_view root = record::ItemName<T>()) {
    return record::WriteXmlText(root, [&](record::Writer& out) { record::Write(out, value); });
}

template <class T>
std::optional<T> FromJson(const Json& json) {
    return record::ReadWith<T>(record::ReadJson, json);
}

template <class T>
std::optional<T> FromJsonText(std::string_view text) {
    return record::ReadWith<T>(record::ReadJsonText, text);
}

template <class T>
std::optional<T> FromXmlText(std::string_view text) {
    return record::ReadWith<T>(record::ReadXmlText, text);
}

}  // namespace base
