#pragma once

#include <QByteArray>
#include <QIODevice>

// A request body that can be read once and never rewound.
//
// When a connection closes after the request went out and before any answer, Qt's HTTP
// layer sends the request again by itself, as long as it can rewind the body. A POST is
// not safe to repeat (an insert behind a proxy that dropped the answer would be stored
// twice), so the body is given to Qt as a sequential device that refuses to reset: the
// second send then fails and the caller sees "no answer", once.
class OneShotBody final : public QIODevice
{
public:
    explicit OneShotBody(QByteArray bytes, QObject *parent = nullptr);

    bool isSequential() const override { return true; }
    bool reset() override { return false; }
    qint64 bytesAvailable() const override;
    qint64 size() const override { return m_bytes.size(); }

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray m_bytes;
    qint64 m_read = 0;
};
