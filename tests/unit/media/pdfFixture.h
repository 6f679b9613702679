#pragma once

#include <QByteArray>
#include <nlohmann/json_fwd.hpp>

// A one-page PDF made here, with a line of text on it.
QByteArray onePagePdf();
// The "share/getPdf" answer carrying pdf as a list of byte values.
nlohmann::ordered_json pdfAnswer(const QByteArray &pdf);
