#include "strictNumber.h"

#include <QRegularExpression>
#include <QString>
#include <cmath>

namespace {
std::optional<double> readMatching(const QRegularExpression &form, QStringView text)
{
    const QString trimmed = text.trimmed().toString();
    if (!form.match(trimmed).hasMatch())
        return std::nullopt;
    bool ok = false;
    const double value = trimmed.toDouble(&ok);
    // The pattern limits the form but not the size: "1e999" matches the decimal pattern yet is too
    // large for a double, so it gives nothing.
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}
} // namespace

std::optional<double> parseStrictNumber(QStringView text)
{
    static const QRegularExpression decimal(
        QStringLiteral(R"(^[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?$)"));
    return readMatching(decimal, text);
}

std::optional<double> parseTypedAmount(QStringView text)
{
    static const QRegularExpression amount(QStringLiteral(R"(^([0-9]+\.?[0-9]*|\.[0-9]+)$)"));
    return readMatching(amount, text);
}
