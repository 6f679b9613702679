/*
 * Makes a real PDF in memory and wraps its bytes in the JSON shape that the print tests script as
 * the server's answer.
 */
#include "pdfFixture.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <nlohmann/json.hpp>

QByteArray onePagePdf()
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        // The painter, declared last, is destroyed first and ends the document; bytes is complete
        // only after this block.
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QPageSize::A5));
        QPainter painter(&writer);
        painter.drawText(QPointF(200, 400), QStringLiteral("Invoice 42"));
    }
    return bytes;
}

nlohmann::ordered_json pdfAnswer(const QByteArray &pdf)
{
    nlohmann::ordered_json data = nlohmann::ordered_json::array();
    // Through unsigned char, a byte such as 0xFF is listed as 255 and not as -1 where char is
    // signed.
    for (char byte : pdf)
        data.push_back(int(static_cast<unsigned char>(byte)));
    return {{"data", {{"pdfServerBuffer", {{"type", "Buffer"}, {"data", data}}}}}};
}
