/*
 * Turns JSON into typed records and back by walking each class's fields() table. A read goes from
 * parseText through readRecord, readField and readValue, which recurse into lists and nested
 * records. The first refusal ends the walk, and each level on the way out puts its own key or
 * index in front of the failure's path. Writing takes the mirror route through writeRecord,
 * writeField and writeValue. The Steal flag is passed down the read and settles whether texts and
 * subtrees are moved out of the tree or copied.
 */
#pragma once

// The walk over a record's fields() table that reads and writes it. Included only by the
// .cpp files of record files, which instantiate Record<T> for their classes.

#include "app/dataModels/core/jsonDepth.h"
#include "app/dataModels/core/record.h"

#include <limits>
#include <nlohmann/json.hpp>
#include <type_traits>

namespace kovanta::records::codec {

using Json = nlohmann::ordered_json;

// The refusal carried up the walk: the innermost reader sets the reason, and its callers then
// build the path from the inside out.
struct Failure
{
    std::string path;
    std::string reason;
};

// The dot goes only between two keys: "stock" before "[3].sku" gives "stock[3].sku", "brand"
// before "name" gives "brand.name", and an empty path gets no trailing dot.
inline void prependKey(Failure &f, std::string_view key)
{
    std::string path(key);
    if (!f.path.empty() && f.path.front() != '[') {
        path += '.';
    }
    f.path = path + f.path;
}

// Index 3 before "sku" gives "[3].sku", and before "[1]" it gives "[3][1]".
inline void prependIndex(Failure &f, std::size_t index)
{
    std::string path = "[" + std::to_string(index) + "]";
    if (!f.path.empty() && f.path.front() != '[') {
        path += '.';
    }
    f.path = path + f.path;
}

// Returns false so that a reader can refuse in one return statement. The path is emptied here, so
// keys and indexes must be prepended after this call, not before it.
inline bool fail(Failure &f, std::string reason)
{
    f.path.clear();
    f.reason = std::move(reason);
    return false;
}

// Gives the kind alone, so the refused value itself does not enter the reason.
inline const char *kindName(const Json &j)
{
    switch (j.type()) {
    case Json::value_t::null:
        return "null";
    case Json::value_t::object:
        return "an object";
    case Json::value_t::array:
        return "an array";
    case Json::value_t::string:
        return "text";
    case Json::value_t::boolean:
        return "a yes/no";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
        return "a whole number";
    // The parser stores 5.0 and 1e2 as floating numbers, so this wording explains why a
    // whole-number member refused them.
    case Json::value_t::number_float:
        return "a number with a fraction or exponent";
    default:
        return "an unknown value";
    }
}

inline bool wrongKind(Failure &f, const char *expected, const Json &j)
{
    return fail(f, std::string("expected ") + expected + ", got " + kindName(j));
}

template <class T> struct IsOptional : std::false_type
{};
template <class T> struct IsOptional<std::optional<T>> : std::true_type
{};
template <class T> struct IsVector : std::false_type
{};
template <class T, class A> struct IsVector<std::vector<T, A>> : std::true_type
{};

// Holds for a class whose static fields() can be called without arguments; that table is all the
// walk needs to treat a member as a nested record.
template <class T>
concept RecordType = requires
{
    T::fields();
};

// Reading from a text's own parsed tree moves its strings and subtrees out instead of
// copying them; fromJson on a caller's tree copies.
template <bool Steal> using Source = std::conditional_t<Steal, Json &, const Json &>;

// Declared ahead because readValue and readRecord call each other for nested records.
template <bool Steal, RecordType T> bool readRecord(Source<Steal> json, T &out, Failure &f);

// The branch is picked at compile time from the member's exact type. On false, f holds the reason
// and out may be partly filled, so the caller must drop it.
template <bool Steal, class M> bool readValue(Source<Steal> j, M &out, Failure &f)
{
    if constexpr (std::is_same_v<M, std::string>) {
        if (!j.is_string()) {
            return wrongKind(f, "text", j);
        }
        if constexpr (Steal) {
            out = std::move(*j.template get_ptr<Json::string_t *>());
        } else {
            out = *j.template get_ptr<const Json::string_t *>();
        }
        return true;
    } else if constexpr (std::is_same_v<M, std::int64_t>) {
        // is_number_integer() is true for unsigned numbers as well, so they must be taken first.
        // Otherwise 9223372036854775808, one above the int64_t maximum, would miss the range check
        // and come out negative.
        if (j.is_number_unsigned()) {
            const auto u = *j.template get_ptr<const Json::number_unsigned_t *>();
            if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
                return fail(f, "whole number out of range");
            }
            out = static_cast<std::int64_t>(u);
            return true;
        }
        if (j.is_number_integer()) {
            out = *j.template get_ptr<const Json::number_integer_t *>();
            return true;
        }
        return wrongKind(f, "a whole number", j);
    } else if constexpr (std::is_same_v<M, std::uint8_t>) {
        // A byte of a file: anything outside 0 to 255 would corrupt it.
        std::int64_t number = 0;
        // Read at full width first, so that 256 or -1 reaches the range check instead of wrapping
        // to 0 or 255 in the cast.
        if (!readValue<false>(j, number, f)) {
            return false;
        }
        if (number < 0 || number > 255) {
            return fail(f, "byte out of range");
        }
        out = static_cast<std::uint8_t>(number);
        return true;
    } else if constexpr (std::is_same_v<M, double>) {
        if (!j.is_number()) {
            return wrongKind(f, "a number", j);
        }
        out = j.template get<double>();
        return true;
    } else if constexpr (std::is_same_v<M, bool>) {
        if (!j.is_boolean()) {
            return wrongKind(f, "true or false", j);
        }
        out = *j.template get_ptr<const Json::boolean_t *>();
        return true;
    } else if constexpr (std::is_same_v<M, CalendarDay>) {
        // What is accepted follows from the type of CalendarDay's value member, through a second
        // pass of this template.
        return readValue<false>(j, out.value, f);
    } else if constexpr (std::is_same_v<M, DateTime>) {
        if (!j.is_string()) {
            return wrongKind(f, "a date-time text", j);
        }
        auto parsed = DateTime::parse(*j.template get_ptr<const Json::string_t *>());
        if (!parsed) {
            // The text itself stays out: reasons are logged, and dates can be personal.
            return fail(f, "not a date-time in the accepted form");
        }
        out = *parsed;
        return true;
    } else if constexpr (std::is_same_v<M, JsonMap>) {
        if (!j.is_object()) {
            return wrongKind(f, "an object", j);
        }
        if constexpr (Steal) {
            // The node may be left empty by the move. Later fields are still found, because
            // ObjectCursor compares keys and not values.
            out = JsonMap(std::move(j));
        } else {
            out = JsonMap(j);
        }
        return true;
    } else if constexpr (std::is_same_v<M, JsonValue>) {
        if constexpr (Steal) {
            out = JsonValue(std::move(j));
        } else {
            out = JsonValue(j);
        }
        return true;
    } else if constexpr (IsVector<M>::value) {
        if (!j.is_array()) {
            return wrongKind(f, "an array", j);
        }
        auto &items = *j.template get_ptr<
            std::conditional_t<Steal, Json::array_t *, const Json::array_t *>>();
        // Clearing first drops any initial contents, so that resize gives each element its default
        // state before it is read in place.
        out.clear();
        out.resize(items.size());
        for (std::size_t i = 0; i < items.size(); ++i) {
            // The first bad element ends the list: [5,"x"] read as whole numbers fails with path
            // "[1]" and reason "expected a whole number, got text".
            if (!readValue<Steal>(items[i], out[i], f)) {
                prependIndex(f, i);
                return false;
            }
        }
        return true;
    } else if constexpr (RecordType<M>) {
        return readRecord<Steal>(j, out, f);
    } else {
        // The condition depends on M, so it fires only when an unsupported type reaches this
        // branch. A std::optional inside a list ends here too, since only readField unwraps
        // optionals.
        static_assert(sizeof(M) == 0, "no record kind for this member type");
    }
}

// Finds keys in an object, trying first the place after the previous key: server objects
// mostly arrive in table order, so lookups stay cheap without giving up on any order.
template <bool Steal> class ObjectCursor
{
public:
    // The ordered map's own vector, indexed directly.
    using Items =
        std::conditional_t<Steal, Json::object_t::Container, const Json::object_t::Container>;
    using Value = std::conditional_t<Steal, Json, const Json>;

    // Keeps a reference, so the object must outlive the cursor and must not gain or lose keys
    // while pointers from find are in use.
    explicit ObjectCursor(Items &items)
        : items_(items)
    {}

    // Returns a pointer into the object itself, or null when the key is not there. With a, x, b, c
    // sent and a, b, c wanted: a is found at 0, b misses at 1 and is scanned for up to 2, and c is
    // then found at 3 at once.
    Value *find(std::string_view key)
    {
        const std::size_t size = items_.size();
        if (next_ < size && items_[next_].first == key) {
            return &items_[next_++].second;
        }
        // The scan starts from the front, because the key may stand before the last one found.
        for (std::size_t i = 0; i < size; ++i) {
            if (items_[i].first == key) {
                next_ = i + 1;
                return &items_[i].second;
            }
        }
        // next_ stays as it was, so after an absent key the following one can still be found
        // without a scan.
        return nullptr;
    }

private:
    Items &items_;
    std::size_t next_ = 0;
};

// Target may derive from Owner: layouts share their members through base classes.
template <bool Steal, class Owner, class M, class Target>
bool readField(ObjectCursor<Steal> &object, const Field<Owner, M> &field, Target &out, Failure &f)
{
    auto *value = object.find(field.key);
    M &member = out.*field.member;
    bool ok = true;
    // A missing key leaves the JsonValue as it was initialised, while a null that was sent is read
    // like any other value.
    if constexpr (std::is_same_v<M, JsonValue>) {
        if (value) {
            ok = readValue<Steal>(*value, member, f);
        }
    } else {
        if (!value || value->is_null()) {
            // Tested before the default flag, so an optional ends up absent even when
            // defaultWhenMissing() is set or the member had an initial value.
            if constexpr (IsOptional<M>::value) {
                member.reset();
                return true;
            }
            if (field.defaultWhenMissingFlag) {
                return true;
            }
            // A null pointer means the key was not sent, and a JSON null means it was sent empty;
            // the reason tells the two apart.
            fail(f, value ? "null where a value is required" : "missing");
            prependKey(f, field.key);
            return false;
        }
        if constexpr (IsOptional<M>::value) {
            // emplace makes a fresh inner value, so readValue sees the inner type and not the
            // optional.
            ok = readValue<Steal>(*value, member.emplace(), f);
        } else {
            ok = readValue<Steal>(*value, member, f);
        }
    }
    if (!ok) {
        prependKey(f, field.key);
    }
    return ok;
}

template <bool Steal, RecordType T> bool readRecord(Source<Steal> json, T &out, Failure &f)
{
    if (!json.is_object()) {
        return wrongKind(f, "an object", json);
    }
    using ItemsPtr = std::conditional_t<Steal, Json::object_t *, const Json::object_t *>;
    // The ordered map derives from its vector of pairs, which lets it bind to the cursor's Items.
    ObjectCursor<Steal> object(*json.template get_ptr<ItemsPtr>());
    // The && fold runs in table order and stops at the first refused field. That order is also
    // what lets the cursor's first guess hit.
    return std::apply(
        [&](const auto &...fields) { return (readField<Steal>(object, fields, out, f) && ...); },
        T::fields());
}

// Declared ahead because lists, fields and nested records call back into it.
template <class M> Json writeValue(const M &value);

// One field of a record as it is written: false for an absent optional that is left out.
template <class T, class F> bool writeField(const T &record, const F &field, Json &out)
{
    const auto &member = record.*field.member;
    using M = std::remove_cvref_t<decltype(member)>;
    if constexpr (IsOptional<M>::value) {
        if (member) {
            out = writeValue(*member);
            return true;
        }
        if (field.whenAbsent == WhenAbsent::writtenAsNull) {
            out = nullptr;
            return true;
        }
        return false;
    } else {
        // A member that is not optional is written whatever its value, so a key defaulted on
        // reading appears in the output.
        out = writeValue(member);
        return true;
    }
}

template <RecordType T> Json writeRecord(const T &record)
{
    Json json = Json::object();
    auto &items = *json.template get_ptr<Json::object_t *>();
    constexpr auto fields = T::fields();
    // The table size is an upper bound, since absent optionals may be left out.
    items.reserve(std::tuple_size_v<decltype(fields)>);
    // Keys are unique by the table: append without the map's duplicate search.
    std::apply(
        [&](const auto &...field) {
            (
                [&] {
                    Json value;
                    if (writeField(record, field, value))
                        items.Container::emplace_back(std::string(field.key), std::move(value));
                }(),
                ...);
        },
        fields);
    return json;
}

template <class M> Json writeValue(const M &value)
{
    if constexpr (std::is_same_v<M, DateTime> || std::is_same_v<M, CalendarDay>) {
        return value.toString();
    } else if constexpr (std::is_base_of_v<JsonValue, M>) {
        // Covers JsonValue and the classes derived from it, where reading matches exact types.
        return value.get();
    } else if constexpr (IsVector<M>::value) {
        Json array = Json::array();
        auto &items = *array.template get_ptr<Json::array_t *>();
        items.reserve(value.size());
        for (const auto &element : value) {
            items.push_back(writeValue(element));
        }
        return array;
    } else if constexpr (RecordType<M>) {
        return writeRecord(value);
    } else {
        return Json(value);
    }
}

// Moves both texts out, so the Failure is spent afterwards.
inline RecordError toError(Failure &&f)
{
    return RecordError{std::move(f.path), std::move(f.reason)};
}

// Parses a reader's text; a text nested too deep is refused before the parser recurses.
inline std::optional<Json> parseText(std::string_view text, RecordError &error)
{
    if (!jsonDepthWithin(text)) {
        error = RecordError{"", "nested deeper than " + std::to_string(maxJsonDepth) + " levels"};
        return std::nullopt;
    }
    // The last argument turns parse exceptions off: bad text yields a discarded value, which has
    // to be tested before the document is used.
    auto document = Json::parse(text, nullptr, false);
    if (document.is_discarded()) {
        error = RecordError{"", "not valid JSON"};
        return std::nullopt;
    }
    return document;
}

} // namespace kovanta::records::codec

namespace kovanta::records {

template <class T> RecordResult<T> Record<T>::fromJson(const nlohmann::ordered_json &json)
{
    // Default construction sets the member initialisers that defaultWhenMissing() relies on. On a
    // refusal this half-filled record is dropped and only the error is returned.
    T record;
    codec::Failure failure;
    if (!codec::readRecord<false>(json, record, failure)) {
        return codec::toError(std::move(failure));
    }
    return record;
}

template <class T> RecordResult<T> Record<T>::fromJson(nlohmann::ordered_json &&json)
{
    T record;
    codec::Failure failure;
    // The named parameter is an lvalue here and binds to the Json & that stealing needs. The
    // caller's tree may be partly emptied even when the read is refused, so it must not be used
    // again.
    if (!codec::readRecord<true>(json, record, failure)) {
        return codec::toError(std::move(failure));
    }
    return record;
}

template <class T> nlohmann::ordered_json Record<T>::toJson() const
{
    // The cast is valid only because each record class derives from Record of itself.
    return codec::writeRecord(static_cast<const T &>(*this));
}

// An unknown key and an optional that is left out both give false, and out is then untouched.
template <class T>
bool Record<T>::fieldJson(std::string_view key, nlohmann::ordered_json &out) const
{
    const T &record = static_cast<const T &>(*this);
    bool written = false;
    std::apply(
        [&](const auto &...field) {
            (
                [&] {
                    // The fold has no early exit, so the written flag makes the remaining fields
                    // do nothing.
                    if (!written && field.key == key)
                        written = codec::writeField(record, field, out);
                }(),
                ...);
        },
        T::fields());
    return written;
}

template <class T>
RecordResult<std::vector<T>> readRecordList(std::string_view text, NullText nullText)
{
    RecordError refused;
    auto parsed = codec::parseText(text, refused);
    if (!parsed) {
        return refused;
    }
    codec::Json &document = *parsed;
    // Must come before the read, which would refuse null with "expected an array, got null".
    if (document.is_null() && nullText == NullText::emptyList) {
        return std::vector<T>{};
    }
    std::vector<T> records;
    codec::Failure failure;
    // The tree is local to this call, so it can be emptied into the records. Failure paths start
    // with the element's index, as in "[2].minQty".
    if (!codec::readValue<true>(document, records, failure)) {
        return codec::toError(std::move(failure));
    }
    return records;
}

template <class T> RecordResult<T> readRecordText(std::string_view text)
{
    RecordError refused;
    auto parsed = codec::parseText(text, refused);
    if (!parsed) {
        return refused;
    }
    codec::Json &document = *parsed;
    T record;
    codec::Failure failure;
    // The text must hold one object: a list or null is refused here with an empty path, since no
    // key has been entered yet.
    if (!codec::readRecord<true>(document, record, failure)) {
        return codec::toError(std::move(failure));
    }
    return record;
}

} // namespace kovanta::records
