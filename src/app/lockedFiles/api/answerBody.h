#pragma once

#include "apiResult.h"

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QString>

// The answer of an exchange the server took (a 2xx status), from its body's bytes as the
// network hands them over. A body nested deeper than the records' depth limit is refused
// before it is parsed; one that is not a JSON object is refused too (log, error banner).
ApiResult readAnswerBody(const QString &path, const QByteArray &body);

// The same, with a large body (a long list page) parsed on worker threads so that the
// window keeps drawing meanwhile; the log and the banner stay on the calling thread. A body
// that readText (when given) takes is not parsed: the result holds what it gave.
QCoro::Task<ApiResult> readAnswerBodyAside(QString path, QByteArray body,
                                           AnswerTextReader readText = {});

// The same for a list answer: its "data" -> "docs" elements are not parsed but handed over as
// their texts (ApiResult::docsText), for the list's reader to read aside; the rest of the
// answer is parsed and checked as above. An answer of another shape is parsed whole. Large
// bodies are split aside.
ApiResult readListAnswerBody(const QString &path, const QByteArray &body);
QCoro::Task<ApiResult> readListAnswerBodyAside(QString path, QByteArray body);

// Bodies from this size on are parsed aside.
inline constexpr qsizetype answerParsedAsideFromBytes = qsizetype(256) << 10;

// The refusal of an answer that cannot be read, for the reason why (log, error banner).
ApiResult unreadableAnswer(const QString &path, const char *why, qint64 size);
