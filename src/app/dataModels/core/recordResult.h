#pragma once

#include <string>
#include <utility>
#include <variant>

namespace kovanta::records {

// Why a record could not be read. `path` names the failing key from the top of the text
// ("[2].stock[3].product.brand.valueName"); it is meant for logs and tests, never for users.
struct RecordError
{
    std::string path;
    std::string reason;

    std::string describe() const { return path.empty() ? reason : path + ": " + reason; }
};

// A read record (or list of records), or the error that refused it.
template <class T> class RecordResult
{
public:
    RecordResult(T value)
        : state_(std::move(value))
    {}
    RecordResult(RecordError error)
        : state_(std::move(error))
    {}

    bool ok() const { return state_.index() == 0; }
    explicit operator bool() const { return ok(); }

    const T &value() const & { return std::get<0>(state_); }
    T &value() & { return std::get<0>(state_); }
    T &&value() && { return std::get<0>(std::move(state_)); }
    const T *operator->() const { return &std::get<0>(state_); }
    const T &operator*() const { return std::get<0>(state_); }

    const RecordError &error() const { return std::get<1>(state_); }

private:
    std::variant<T, RecordError> state_;
};

} // namespace kovanta::records
