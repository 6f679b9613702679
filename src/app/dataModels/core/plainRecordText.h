#pragma once

// Reading records straight from JSON text written plainly (see plainText.h), by the same
// fields() tables, without building the tree first: a long answer is then read in one walk
// and its records hold the only copy of its values. Included only by the .cpp files of
// record files that offer such a reader.
//
// A read succeeds exactly where parsing the text and reading its tree would succeed with the
// same records; it fails wherever that could fail, and also wherever the text is not written
// plainly. On failure the caller reads the tree as usual, which then says what it refused.

#include "app/dataModels/core/partsRunner.h"
#include "app/dataModels/core/plainText.h"
#include "app/dataModels/core/recordCodec.h"

#include <array>
#include <atomic>
#include <bitset>
#include <utility>

namespace kovanta::records::plainCodec {

using codec::IsOptional;
using codec::IsVector;
using codec::RecordType;
using plain::Number;
using plain::Text;

template <RecordType T>
bool readRecord(Text &text, std::size_t depth, T &out, const PartsRunner *parallel);

template <class M> struct IsRecordVector : std::false_type
{};
template <RecordType R, class A> struct IsRecordVector<std::vector<R, A>> : std::true_type
{};

// A value of a kind read from its tree: the text of the value parsed by itself.
template <class M> bool readThroughTree(Text &text, std::size_t depth, M &out)
{
    std::string_view value;
    if (!text.skipValue(depth, value))
        return false;
    codec::Json tree = codec::Json::parse(value, nullptr, /*allow_exceptions=*/false);
    codec::Failure failure;
    return !tree.is_discarded() && codec::readValue<true>(tree, out, failure);
}

template <class M>
bool readValue(Text &text, std::size_t depth, M &out, const PartsRunner *parallel = nullptr);

// Arrays of records this long are read in parts, each part on a thread of its own.
inline constexpr std::size_t leastSharedItems = 64;
inline constexpr std::size_t partBytes = std::size_t(32) << 10;

// The items of an array of records, each read whole from its own text: on several threads
// once they are many (their own arrays then read on the thread of their part).
template <class R>
bool readRecordItems(Text &text, std::size_t depth, std::vector<R> &out,
                     const PartsRunner &parallel)
{
    if (depth + 1 > maxJsonDepth)
        return false;
    std::vector<std::string_view> items;
    if (!text.splitArray(items))
        return false;
    out.clear();
    out.resize(items.size());
    const auto readItem = [&](std::size_t i, const PartsRunner *inner) {
        Text item(items[i]);
        return readValue(item, depth + 1, out[i], inner) && item.atEnd();
    };
    if (items.size() < leastSharedItems) {
        for (std::size_t i = 0; i < items.size(); ++i)
            if (!readItem(i, &parallel))
                return false;
        return true;
    }
    // Parts of about partBytes each, items kept whole.
    std::vector<std::size_t> starts{0};
    std::size_t bytes = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        bytes += items[i].size();
        if (bytes >= partBytes && i + 1 < items.size()) {
            starts.push_back(i + 1);
            bytes = 0;
        }
    }
    starts.push_back(items.size());
    std::atomic<bool> refused{false};
    parallel(starts.size() - 1, [&](std::size_t part) {
        for (std::size_t i = starts[part]; i < starts[part + 1] && !refused; ++i)
            if (!readItem(i, nullptr))
                refused = true;
    });
    return !refused;
}

// One value of the member's kind, the way codec::readValue reads it from the tree. Given
// parallel, a long array of records is read in parts.
template <class M>
bool readValue(Text &text, std::size_t depth, M &out, const PartsRunner *parallel)
{
    if constexpr (std::is_same_v<M, std::string>) {
        std::string_view value;
        if (!text.string(value))
            return false;
        out.assign(value);
        return true;
    } else if constexpr (std::is_same_v<M, std::int64_t>) {
        Number number;
        if (!text.number(number))
            return false;
        if (number.kind == Number::Kind::signedWhole) {
            out = number.signedValue;
            return true;
        }
        if (number.kind != Number::Kind::unsignedWhole ||
            number.unsignedValue > std::uint64_t(std::numeric_limits<std::int64_t>::max()))
            return false;
        out = std::int64_t(number.unsignedValue);
        return true;
    } else if constexpr (std::is_same_v<M, double>) {
        Number number;
        if (!text.number(number))
            return false;
        // A whole number goes through its integer, as the tree's does ("-0" reads as 0.0).
        switch (number.kind) {
        case Number::Kind::unsignedWhole:
            out = double(number.unsignedValue);
            break;
        case Number::Kind::signedWhole:
            out = double(number.signedValue);
            break;
        case Number::Kind::real:
            out = number.realValue;
            break;
        }
        return true;
    } else if constexpr (std::is_same_v<M, bool>) {
        return text.boolean(out);
    } else if constexpr (std::is_same_v<M, DateTime>) {
        std::string_view value;
        if (!text.string(value))
            return false;
        const auto parsed = DateTime::parse(value);
        if (!parsed)
            return false;
        out = *parsed;
        return true;
    } else if constexpr (std::is_same_v<M, CalendarDay>) {
        return readValue(text, depth, out.value);
    } else if constexpr (IsVector<M>::value) {
        // A long list of records is read in parts when the reader may.
        if constexpr (IsRecordVector<M>::value) {
            if (parallel)
                return readRecordItems(text, depth, out, *parallel);
        }
        if (depth + 1 > maxJsonDepth || !text.take('['))
            return false;
        out.clear();
        if (text.close(']'))
            return true;
        bool failed = false;
        do {
            if (!readValue(text, depth + 1, out.emplace_back()))
                return false;
        } while (text.next(']', failed));
        return !failed;
    } else if constexpr (RecordType<M>) {
        return readRecord(text, depth, out, parallel);
    } else {
        // Maps and any-values hold their tree anyway.
        return readThroughTree(text, depth, out);
    }
}

// What a field's member gets when its key is missing, or its value null; false where the
// tree's reader refuses that.
template <class Owner, class M, class Target>
bool readAbsent(const Field<Owner, M> &field, Target &out)
{
    M &member = out.*field.member;
    if constexpr (std::is_same_v<M, JsonValue>) {
        member = JsonValue();
        return true;
    } else if constexpr (IsOptional<M>::value) {
        member.reset();
        return true;
    } else {
        return field.defaultWhenMissingFlag;
    }
}

template <class Owner, class M, class Target>
bool readPresent(Text &text, std::size_t depth, const Field<Owner, M> &field, Target &out,
                 const PartsRunner *parallel)
{
    M &member = out.*field.member;
    if constexpr (std::is_same_v<M, JsonValue>) {
        return readValue(text, depth, member);
    } else {
        if (text.takeNull())
            return readAbsent(field, out);
        if constexpr (IsOptional<M>::value)
            return readValue(text, depth, member.emplace(), parallel);
        else
            return readValue(text, depth, member, parallel);
    }
}

template <RecordType T>
bool readRecord(Text &text, std::size_t depth, T &out, const PartsRunner *parallel)
{
    constexpr auto fields = T::fields();
    constexpr std::size_t count = std::tuple_size_v<decltype(fields)>;
    if (depth + 1 > maxJsonDepth || !text.take('{'))
        return false;
    static constexpr auto keys = std::apply(
        [](const auto &...field) { return std::array<std::string_view, count>{field.key...}; },
        T::fields());
    std::bitset<count> seen;
    // Keys mostly arrive in table order: the field after the last one found is tried first.
    std::size_t expected = 0;
    const auto readMember = [&](std::string_view key) {
        std::size_t found = expected < count && keys[expected] == key ? expected : count;
        for (std::size_t index = 0; found == count && index < count; ++index)
            if (keys[index] == key)
                found = index;
        if (found == count) {
            std::string_view skipped;
            return text.skipValue(depth + 1, skipped);
        }
        // Of a key given twice the tree keeps the last value: the tree's reader says.
        if (seen[found])
            return false;
        seen[found] = true;
        expected = found + 1;
        return std::apply(
            [&](const auto &...field) {
                std::size_t i = 0;
                return ((i++ != found || readPresent(text, depth + 1, field, out, parallel)) &&
                        ...);
            },
            fields);
    };
    if (!text.close('}')) {
        bool failed = false;
        do {
            std::string_view key;
            if (!text.string(key) || !text.take(':') || !readMember(key))
                return false;
        } while (text.next('}', failed));
        if (failed)
            return false;
    }
    return std::apply(
        [&](const auto &...field) {
            std::size_t i = 0;
            return ((seen[i++] || readAbsent(field, out)) && ...);
        },
        fields);
}

} // namespace kovanta::records::plainCodec

namespace kovanta::records {

// The list under `key` of an answer object, read straight from its text when the text is
// written plainly, and the answer's other keys into `rest`, in their order; false otherwise,
// when the caller reads the tree as usual. Given parallel, long arrays of records are read in
// parts on its threads.
template <class T>
bool readPlainAnswerList(std::string_view text, std::string_view key, std::vector<T> &records,
                         nlohmann::ordered_json &rest, const PartsRunner *parallel = nullptr)
{
    plain::Text walk(text);
    if (!walk.take('{'))
        return false;
    rest = nlohmann::ordered_json::object();
    bool listSeen = false;
    if (!walk.close('}')) {
        bool failed = false;
        do {
            std::string_view name;
            if (!walk.string(name) || !walk.take(':'))
                return false;
            if (name == key) {
                if (listSeen || !plainCodec::readValue(walk, 1, records, parallel))
                    return false;
                listSeen = true;
                continue;
            }
            std::string_view value;
            if (!walk.skipValue(1, value))
                return false;
            // Which of two values of one key stands is the full parser's to say.
            const std::string owned(name);
            if (rest.contains(owned))
                return false;
            rest[owned] = nlohmann::ordered_json::parse(value, nullptr, false);
            if (rest[owned].is_discarded())
                return false;
        } while (walk.next('}', failed));
        if (failed)
            return false;
    }
    return listSeen && walk.atEnd();
}

} // namespace kovanta::records
