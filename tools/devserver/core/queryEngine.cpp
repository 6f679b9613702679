/*
 * Runs filter, sort and page requests over JSON documents held in memory. For a filter,
 * matchesWhere gathers the values each dotted path reaches and tests them with matchesCondition,
 * while "$and" and "$or" lead back into matchesWhere through matchesList. Sorting and paging are
 * separate steps: paginate keeps the order it is given, so a caller wanting sorted pages must sort
 * first. A malformed filter throws a validationError only when matching reaches the bad part, so
 * with no documents to test it goes unreported. The one state kept between calls is a cache of
 * compiled patterns for each thread.
 */
#include "queryEngine.h"

#include "apiError.h"
#include "dateTimeText.h"
#include "modelSchemas.h"

#include <re2/re2.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <sstream>

namespace kovanta::devserver {

namespace {

// Counted in bytes; matchesRegex refuses a longer pattern before compiling it.
constexpr std::size_t maxPatternLength = 256;
constexpr std::size_t maxCachedPatterns = 64;

// The values a dotted path reaches: through a list, every element's value.
void collectValues(const Json &value, std::string_view path, std::vector<const Json *> &found)
{
    // For "stock.sku", a stock list of two records yields both SKUs. The path is handed on
    // unshortened, so a number in a path is looked up as a key and not as a position in the list.
    if (value.is_array()) {
        for (const auto &element : value)
            collectValues(element, path, found);
        return;
    }
    if (!value.is_object())
        return;
    const auto dot = path.find('.');
    const auto step = value.find(std::string(path.substr(0, dot)));
    if (step == value.end())
        return;
    // The last step adds its value as it is, even a list; the tests look inside that list later.
    // The pointers lead into the document, which must outlive them unchanged.
    if (dot == std::string_view::npos)
        found.push_back(&*step);
    else
        collectValues(*step, path.substr(dot + 1), found);
}

// A number and a text holding a number compare as numbers, as the server casts a query's
// value to the field's kind.
std::optional<Json> asNumber(const Json &value)
{
    // Only text is converted. A real number gives nothing here, so callers test for numbers first.
    double number = 0;
    if (value.is_string() && readNumber(value.get_ref<const std::string &>(), number))
        return Json(number);
    return std::nullopt;
}

bool equalsSingle(const Json &value, const Json &operand)
{
    // A record answered whole in place of its id still equals its id.
    if (value.is_object() && operand.is_string()) {
        // Only the id decides for such a record, and one without an "_id" equals no text.
        const auto id = value.find("_id");
        return id != value.end() && *id == operand;
    }
    // The number 5 equals the text "5", while a text that holds no number is simply unequal.
    if (value.is_number() && operand.is_string()) {
        const auto number = asNumber(operand);
        return number && compareJson(value, *number) == 0;
    }
    if (value.is_string() && operand.is_number()) {
        const auto number = asNumber(value);
        return number && compareJson(*number, operand) == 0;
    }
    // Everything else is compared strictly, so two texts must be identical even when both hold the
    // same number.
    return value == operand;
}

bool equalsOperand(const Json *value, const Json &operand)
{
    // A missing field equals null and nothing else.
    if (value == nullptr)
        return operand.is_null();
    // A list equals a single operand when one element does. Against a list operand the whole lists
    // are compared, so the same elements in another order do not match.
    if (value->is_array() && !operand.is_array())
        return std::any_of(value->begin(), value->end(),
                           [&](const Json &element) { return equalsSingle(element, operand); });
    return equalsSingle(*value, operand);
}

bool isDateOnly(const std::string &text)
{
    return text.size() == 10 && leadingDate(text).has_value();
}

bool startsWithDate(const std::string &text)
{
    // The ten characters of the date must be followed by nothing, a "T" or a space, so a longer
    // run of other characters is not taken for a date.
    return leadingDate(text).has_value() &&
           (text.size() == 10 || text[10] == 'T' || text[10] == ' ');
}

// Compares only values of one kind, as the server's database does: numbers with numbers
// (numeric text counting as a number), texts with texts. Returns false for values that
// cannot be ordered against each other.
bool orderAgainst(const Json &value, const Json &operand, int &order)
{
    // One number is enough to make the comparison numeric: the text "12" is above the number 9.
    // Two texts stay texts, where "12" comes before "9".
    if (value.is_number() || operand.is_number()) {
        const auto left = value.is_number() ? std::optional<Json>(value) : asNumber(value);
        const auto right = operand.is_number() ? std::optional<Json>(operand) : asNumber(operand);
        if (!left || !right)
            return false;
        order = compareJson(*left, *right);
        return true;
    }
    if (!value.is_string() || !operand.is_string())
        return false;
    const auto &text = value.get_ref<const std::string &>();
    const auto &bound = operand.get_ref<const std::string &>();
    // With a bound that is only a day, the time in the stored text is ignored. Any moment of that
    // day gives 0, so "$gte" and "$lte" include the whole day and "$gt" and "$lt" exclude it.
    if (isDateOnly(bound) && startsWithDate(text))
        order = text.substr(0, 10).compare(bound);
    else
        order = text.compare(bound);
    // A text comparison may return any positive or negative number; this reduces it to -1, 0 or 1.
    order = (order > 0) - (order < 0);
    return true;
}

bool satisfiesRange(const Json *value, const std::string &op, const Json &operand)
{
    // A missing field fails every range test, "$lt" included, as do values that cannot be ordered
    // against the operand.
    if (value == nullptr)
        return false;
    const auto holds = [&](const Json &single) {
        int order = 0;
        if (!orderAgainst(single, operand, order))
            return false;
        if (op == "$gte")
            return order >= 0;
        if (op == "$lte")
            return order <= 0;
        if (op == "$gt")
            return order > 0;
        // Only "$lt" is left here, since matchesCondition passes just the four range operators.
        return order < 0;
    };
    // One fitting element is enough, and each operator is tested separately. The list [1, 20]
    // therefore meets "$gte" 10 together with "$lte" 5, through different elements.
    if (value->is_array())
        return std::any_of(value->begin(), value->end(), holds);
    return holds(*value);
}

// RE2 matches in time linear in the text, so no pattern can stall the server. Compiled
// patterns are kept for the next records of the same query.
std::shared_ptr<const re2::RE2> compiledPattern(const std::string &pattern, bool ignoreCase)
{
    // Each thread has its own cache, so no lock is needed. The case flag is part of the key
    // because the same pattern compiles differently with it.
    thread_local std::map<std::pair<std::string, bool>, std::shared_ptr<const re2::RE2>> cache;
    const auto key = std::make_pair(pattern, ignoreCase);
    if (const auto found = cache.find(key); found != cache.end())
        return found->second;
    re2::RE2::Options options;
    // A bad pattern is reported by the exception below, so RE2 need not log it as well.
    options.set_log_errors(false);
    options.set_case_sensitive(!ignoreCase);
    auto compiled = std::make_shared<const re2::RE2>(pattern, options);
    if (!compiled->ok())
        throw validationError("Invalid Regular Expression");
    // A full cache is emptied as a whole. Patterns already handed out stay valid, because their
    // callers share ownership.
    if (cache.size() >= maxCachedPatterns)
        cache.clear();
    cache.emplace(key, compiled);
    return compiled;
}

bool matchesRegex(const Json *value, const Json &pattern, const Json *options)
{
    // Pattern and options are checked before the value, so a bad pattern is reported even for a
    // record that lacks the field.
    if (!pattern.is_string() || pattern.get_ref<const std::string &>().size() > maxPatternLength)
        throw validationError("Invalid Regular Expression");
    bool ignoreCase = false;
    if (options != nullptr) {
        if (!options->is_string())
            throw validationError("Invalid Regular Expression Options");
        // Only "i" is accepted; an empty text is allowed and leaves the match case-sensitive.
        for (const char option : options->get_ref<const std::string &>()) {
            if (option != 'i')
                throw validationError("Invalid Regular Expression Options");
            ignoreCase = true;
        }
    }
    const auto compiled = compiledPattern(pattern.get<std::string>(), ignoreCase);
    const auto holds = [&](const Json &single) {
        // Only texts can match, never numbers. The pattern may match anywhere in the text unless
        // it carries its own anchors.
        return single.is_string() &&
               re2::RE2::PartialMatch(single.get_ref<const std::string &>(), *compiled);
    };
    if (value == nullptr)
        return false;
    if (value->is_array())
        return std::any_of(value->begin(), value->end(), holds);
    return holds(*value);
}

bool isOperatorMap(const Json &condition)
{
    // An empty object, or one with a single key lacking the "$", is no operator map and is
    // compared as a plain value.
    return condition.is_object() && !condition.empty() &&
           std::all_of(condition.items().begin(), condition.items().end(),
                       [](const auto &item) { return item.key().starts_with('$'); });
}

bool anyValue(const std::vector<const Json *> &values,
              const std::function<bool(const Json *)> &test)
{
    // A path that reached nothing is tested once with a null pointer, so each test decides what
    // missing means. Without this, a condition of null could not match an absent field.
    if (values.empty())
        return test(nullptr);
    return std::any_of(values.begin(), values.end(), test);
}

// The values are those a path reached (none when it is missing); a condition holds when it
// holds for one of them, "$ne" when none equals.
bool matchesCondition(const std::vector<const Json *> &values, const Json &condition)
{
    const auto equals = [&](const Json &operand) {
        return anyValue(values, [&](const Json *value) { return equalsOperand(value, operand); });
    };
    if (!isOperatorMap(condition))
        return equals(condition);
    // All operators in the map must hold, and the first that fails ends the test.
    for (const auto &[op, operand] : condition.items()) {
        if (op == "$regex") {
            const auto options = condition.find("$options");
            const Json *flags = options == condition.end() ? nullptr : &*options;
            if (!anyValue(values,
                          [&](const Json *value) { return matchesRegex(value, operand, flags); }))
                return false;
        } else if (op == "$options") {
            // The options were already used together with "$regex"; on their own turn they are
            // only checked for having a pattern beside them.
            if (!condition.contains("$regex"))
                throw validationError("$options Needs $regex");
        } else if (op == "$eq") {
            if (!equals(operand))
                return false;
        } else if (op == "$ne") {
            // A list holding one equal element fails "$ne". A missing field passes "$ne" 5 but
            // fails "$ne" null.
            if (equals(operand))
                return false;
        } else if (op == "$gte" || op == "$lte" || op == "$gt" || op == "$lt") {
            if (!anyValue(values,
                          [&](const Json *value) { return satisfiesRange(value, op, operand); }))
                return false;
        } else {
            throw validationError("Unknown Operator " + op);
        }
    }
    return true;
}

bool matchesList(const Json &document, const Json &filters, bool needAll)
{
    if (!filters.is_array() || filters.empty())
        throw validationError("$and and $or Need a List");
    for (const auto &filter : filters) {
        // The first filter whose result differs from needAll settles the answer. For "$or",
        // needAll is false, so the first true filter returns true; for "$and" the first false one
        // returns false.
        if (matchesWhere(document, filter) != needAll)
            return !needAll;
    }
    return needAll;
}

} // namespace

bool matchesWhere(const Json &document, const Json &where)
{
    // No filter accepts every document, and so does an empty object, whose loop below has nothing
    // to test.
    if (where.is_null())
        return true;
    if (!where.is_object())
        throw validationError("Invalid useWhere");
    // The keys of one object must all hold, as if joined by "$and".
    for (const auto &[key, condition] : where.items()) {
        if (key == "$and" || key == "$or") {
            if (!matchesList(document, condition, key == "$and"))
                return false;
        } else if (key.starts_with('$')) {
            throw validationError("Unknown Operator " + key);
        } else {
            std::vector<const Json *> values;
            collectValues(document, key, values);
            if (!matchesCondition(values, condition))
                return false;
        }
    }
    return true;
}

namespace {

// One field to sort by; direction is 1 for ascending and -1 for descending, so it can multiply a
// comparison result.
struct SortKey
{
    std::string field;
    int direction;
};

std::vector<SortKey> sortKeys(const Json &useSort)
{
    std::vector<SortKey> keys;
    if (useSort.is_null())
        return keys;
    if (useSort.is_string()) {
        // The text "-saleDate sku" sorts by saleDate descending, then by sku ascending, with keys
        // in the order written.
        std::istringstream words(useSort.get<std::string>());
        for (std::string word; words >> word;) {
            if (word.starts_with('-'))
                keys.push_back({word.substr(1), -1});
            else
                keys.push_back({word, 1});
        }
        return keys;
    }
    if (!useSort.is_object())
        throw validationError("Invalid useSort");
    // Here the keys follow the object's own iteration order, and the first one weighs most.
    for (const auto &[field, direction] : useSort.items()) {
        if (direction == 1 || direction == "asc" || direction == "ascending")
            keys.push_back({field, 1});
        else if (direction == -1 || direction == "desc" || direction == "descending")
            keys.push_back({field, -1});
        else
            throw validationError("Invalid useSort");
    }
    return keys;
}

} // namespace

void sortDocuments(std::vector<Json> &documents, const Json &useSort)
{
    const auto keys = sortKeys(useSort);
    if (keys.empty())
        return;
    // A missing field is compared as null, so records without it still have a definite place.
    static const Json missing;
    // The sort is stable: records equal on all keys keep their earlier order. The comparison must
    // return false for them, as the standard library requires a strict ordering.
    std::stable_sort(documents.begin(), documents.end(), [&](const Json &left, const Json &right) {
        for (const auto &key : keys) {
            const Json *leftValue = valueAtPath(left, key.field);
            const Json *rightValue = valueAtPath(right, key.field);
            const int order =
                compareJson(leftValue ? *leftValue : missing, rightValue ? *rightValue : missing);
            // For a descending key, an order of 1 times -1 is below zero, so the larger value goes
            // first.
            if (order != 0)
                return order * key.direction < 0;
        }
        return false;
    });
}

namespace {

std::int64_t positiveWhole(const Json &value, std::int64_t fallback, const char *key)
{
    if (value.is_null())
        return fallback;
    // Bounded so offsets and counters cannot overflow.
    if (!value.is_number_integer() || value.get<std::int64_t>() < 1 ||
        value.get<std::int64_t>() > 1000000000)
        throw validationError(std::string("Invalid ") + key);
    return value.get<std::int64_t>();
}

Json pageNumberOrNull(bool exists, std::int64_t page)
{
    return exists ? Json(page) : Json(nullptr);
}

} // namespace

Json paginate(const std::vector<Json> &documents, const Json &useLimit, const Json &usePage)
{
    const auto total = static_cast<std::int64_t>(documents.size());
    // Without a limit everything fits on one page. The minimum of 1 keeps the divisions below from
    // dividing by zero when there are no documents.
    const std::int64_t limit =
        positiveWhole(useLimit, std::max<std::int64_t>(total, 1), "useLimit");
    const std::int64_t page = positiveWhole(usePage, 1, "usePage");
    // Rounds up: 23 documents at 10 a page give (23 + 9) / 10 = 3 pages. An empty result still
    // counts as one page.
    const std::int64_t totalPages = std::max<std::int64_t>(1, (total + limit - 1) / limit);

    Json docs = Json::array();
    // Division first: a huge page number must not overflow the offset.
    if (page - 1 < (total + limit - 1) / limit) {
        // Page 3 of 23 documents at 10 a page covers positions 20 up to, but not including, 23. A
        // page past the end skips this block and answers an empty list.
        const std::int64_t first = (page - 1) * limit;
        const std::int64_t last = std::min(total, first + limit);
        for (std::int64_t i = first; i < last; ++i)
            docs.push_back(documents[static_cast<std::size_t>(i)]);
    }
    const bool hasPrev = page > 1;
    const bool hasNext = page < totalPages;
    Json answer;
    answer["docs"] = std::move(docs);
    answer["totalDocs"] = total;
    answer["limit"] = limit;
    answer["totalPages"] = totalPages;
    answer["page"] = page;
    // The position, counted from 1, of the page's first document: page 3 at 10 a page gives 21. It
    // is computed the same way for a page past the end.
    answer["pagingCounter"] = (page - 1) * limit + 1;
    answer["hasPrevPage"] = hasPrev;
    answer["hasNextPage"] = hasNext;
    // Null marks a neighbour that does not exist. The previous page depends on the page number
    // alone, so page 9 of 3 answers 8.
    answer["prevPage"] = pageNumberOrNull(hasPrev, page - 1);
    answer["nextPage"] = pageNumberOrNull(hasNext, page + 1);
    return answer;
}

} // namespace kovanta::devserver
