#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The label and colour of a unit's "currentStatus" word: "inStock" In-Stock (green),
// "soldOut" Sold Out (blue), "returned" Returned (amber), "exchangedOut" Exchanged-Out
// (purple); any other word, "onHold" included, On-Hold (brown).
struct StockStatusShown
{
    QString label;
    QColor colour;
};
StockStatusShown stockStatusShown(const QString &currentStatus);

// The same for StockCurrentStatus.qml.
class StockStatusLook : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString status READ status WRITE setStatus NOTIFY statusChanged)
    Q_PROPERTY(QString label READ label NOTIFY statusChanged)
    Q_PROPERTY(QColor colour READ colour NOTIFY statusChanged)
public:
    explicit StockStatusLook(QObject *parent = nullptr);

    QString status() const { return m_status; }
    void setStatus(const QString &status);
    QString label() const { return m_shown.label; }
    QColor colour() const { return m_shown.colour; }

signals:
    void statusChanged();

private:
    QString m_status;
    StockStatusShown m_shown;
};
