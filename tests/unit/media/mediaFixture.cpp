/*
 * Builds the inputs the media tests feed in (tokens, image bytes, files in a temporary folder) and
 * brackets each test with SetUp and TearDown. SetUp readies storage before it writes the token
 * there, then registers the controller and installs the picker. The picker and transfer timeout
 * are process-wide, so TearDown sets them again, to null and 60 s.
 */
#include "mediaFixture.h"

#include <QBuffer>
#include <QFile>
#include <QRandomGenerator>

QString tokenWithClaims(const char *claimsJson)
{
    const QByteArray payload =
        QByteArray(claimsJson)
            .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
    // Three parts joined by dots, as in a JWT; only the middle one varies with the claims.
    return QStringLiteral("eyJhbGciOiJIUzI1NiJ9.") + QString::fromLatin1(payload) +
           QStringLiteral(".c2ln");
}

QByteArray imageBytes(int width, int height, const char *format, bool noisy)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(30, 120, 200));
    if (noisy) {
        // The fixed seed repeats the same pixels on each run, and random pixels compress poorly,
        // which keeps the encoded image large.
        QRandomGenerator random(7);
        for (int y = 0; y < height; ++y) {
            auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
            for (int x = 0; x < width; ++x)
                line[x] = 0xff000000u | random.bounded(0x1000000u);
        }
    }
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return out;
}

void MediaTest::SetUp()
{
    waitForTask(setupDefaultStorage());
    setMyStorage(QStringLiteral("token"), tokenWithClaims(R"({"_id":"65a1","newDbName":"shop7"})"));
    BasicApiProvider::setTransferTimeout(2s);
    m_global = new GlobalController(std::make_unique<StillConnectivity>());
    registry.put(m_global);
    DevicePicker::install(picker);
}

void MediaTest::TearDown()
{
    DevicePicker::install(nullptr);
    BasicApiProvider::setTransferTimeout(60s);
}

QString MediaTest::writeFile(const QString &name, const QByteArray &bytes)
{
    const QString path = folder.filePath(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    return path;
}
