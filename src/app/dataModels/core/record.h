#pragma once

// Records: plain values read strictly from the server's JSON and written back in key order.
//
// Declaring a record (header of its record file, namespace kovanta::records::<fileName>):
//
//     struct Brand : Record<Brand> {
//         std::string id;                      // text
//         std::int64_t minQty = 0;             // whole number (5.0 and 1e2 are refused)
//         double price = 0;                    // real number (5 reads as 5.0, written 5.0)
//         bool isDemo = false;                 // yes/no (true/false only)
//         DateTime createdAt;                  // date-time
//         JsonMap pageControls;                // map: any JSON object, kept as decoded
//         JsonValue otp;                       // any value: missing and null allowed
//         Pcolor pcolor;                       // nested record (declared with this file)
//         std::optional<Transaction> transaction;   // optional: missing/null -> absent
//         std::vector<Stock> stock;            // list of records
//         std::vector<std::string> pcolors;    // list of text (also int64_t, JsonValue)
//
//         static constexpr auto fields() {     // THE one declaration, in key order
//             return std::tuple{field("_id", &Brand::id), field("minQty", &Brand::minQty),
//                               ... field("transaction", &Brand::transaction)};
//         }
//     };
//     RecordResult<std::vector<Brand>> brandFromJson(std::string_view text);
//
// The kind of each key follows from the member's type. Field options:
//     field(...).leftOutWhenAbsent()   an absent optional is left out (default: written null)
//     field(...).defaultWhenMissing()  missing or null keeps the member's initial value
//
// In the record file's .cpp (which alone includes app/dataModels/core/recordCodec.h):
//     template struct kovanta::records::Record<Brand>;   // fromJson / toJson of Brand
//     RecordResult<std::vector<Brand>> brandFromJson(std::string_view text) {
//         return readRecordList<Brand>(text);            // or readRecordText<T> (one record)
//     }
//
// Every key is required unless its member is std::optional, JsonValue or defaulted; a
// refused key fails the whole call with a RecordError naming its key path. Keys that the
// table does not name are ignored.

#include "app/dataModels/core/calendarDay.h"
#include "app/dataModels/core/dateTime.h"
#include "app/dataModels/core/jsonValue.h"
#include "app/dataModels/core/recordResult.h"

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace kovanta::records {

enum class WhenAbsent { writtenAsNull, leftOut };

// One key of a record: its JSON name and the member that holds it.
template <class Owner, class Member> struct Field
{
    std::string_view key;
    Member Owner::*member;
    WhenAbsent whenAbsent = WhenAbsent::writtenAsNull;
    bool defaultWhenMissingFlag = false;

    constexpr Field leftOutWhenAbsent() const
    {
        Field f = *this;
        f.whenAbsent = WhenAbsent::leftOut;
        return f;
    }
    constexpr Field defaultWhenMissing() const
    {
        Field f = *this;
        f.defaultWhenMissingFlag = true;
        return f;
    }
};

template <class Owner, class Member>
constexpr Field<Owner, Member> field(std::string_view key, Member Owner::*member)
{
    return {key, member};
}

// Base of every record class: reading from and writing to one decoded JSON object, by the
// class's fields() table. Instantiated in the record file's .cpp.
template <class T> struct Record
{
    static RecordResult<T> fromJson(const nlohmann::ordered_json &json);
    // The same from a tree read for this record alone: its texts and subtrees are moved out.
    static RecordResult<T> fromJson(nlohmann::ordered_json &&json);
    nlohmann::ordered_json toJson() const;
    // One key as toJson writes it, into out; false for a key it does not write.
    bool fieldJson(std::string_view key, nlohmann::ordered_json &out) const;
};

// What a list reader does with the JSON literal null as its whole text.
enum class NullText { refused, emptyList };

// Readers of JSON text (defined in app/dataModels/core/recordCodec.h).
template <class T>
RecordResult<std::vector<T>> readRecordList(std::string_view text,
                                            NullText nullText = NullText::refused);
template <class T> RecordResult<T> readRecordText(std::string_view text);

} // namespace kovanta::records
