#pragma once

#include "app/lockedFiles/api/apiResult.h"
#include "listPageRoutines.h"
#include "recordListModel.h"

#include <QString>
#include <optional>
#include <vector>

// The records of a one-page list answer ("data" -> "docs"), such as the lists a page's
// filters and groups are made of; none when the call failed (its banner is shown) or when
// the answer cannot be read (reported as the answer of `what`).
template <class T>
std::optional<std::vector<T>> answerRecords(const ApiResult &result, const QString &what)
{
    if (!result)
        return std::nullopt;
    QString refusal;
    const std::optional<ListAnswerPage> page = readListAnswerPage(result.answer(), refusal);
    if (page) {
        auto read = RecordList<T>::readDocs(*page->docs);
        if (read)
            return std::move(read).value();
        refusal = QString::fromStdString("data.docs" + read.error().describe());
    }
    reportUnreadableList(what, refusal);
    return std::nullopt;
}
