/*
 * Checks the readers of two single records, the dashboard figures and a PDF held as a list of byte
 * values. The rows edit the fixture or give a whole text, and pin how dates, reals and bytes are
 * narrowed or refused.
 */
#include "app/dataModels/dashboardData.h"
#include "app/dataModels/pdfBuffer.h"
#include "support/recordTable.h"

namespace {

using namespace kovanta::records::testing;
using kovanta::records::dashboardDataFromJson;
using kovanta::records::pdfBufferFromJson;

// The day written is the UTC day when the text carries an offset: 23:30 at -05:00 is 04:30 UTC on
// the next day, hence 2024-03-06. A text without a zone keeps its own day.
KOVANTA_RECORD_TABLE(DashboardData, singleRecord("dashboardData.json", &dashboardDataFromJson),
                     set("/allPayments", 0).writes(Json(0.0)),
                     set("/allPatients", Json(12.0)).refusedAt("allPatients"),
                     set("/visitGraph", Json::array()).writes(Json::array()),
                     drop("/visitGraph").refusedAt("visitGraph"),
                     setNull("/visitGraph").refusedAt("visitGraph"),
                     // a point is written back as its day alone, whatever its time or zone
                     set("/visitGraph/0/date", "2024-03-05 10:00:00").writes("2024-03-05"),
                     set("/visitGraph/0/date", "2024-03-05T00:00:00.000Z").writes("2024-03-05"),
                     set("/visitGraph/0/date", "2024-03-05T23:30:00-05:00").writes("2024-03-06"),
                     set("/visitGraph/0/date", "0099-01-02").writes("0099-01-02"),
                     set("/visitGraph/0/date", "05/03/2024").refusedAt("visitGraph[0].date"),
                     set("/visitGraph/1/count", Json(5.0)).refusedAt("visitGraph[1].count"),
                     wholeText("[]").refusedAt(""));

// A byte is a whole number from 0 to 255, so 256 and -1 are refused, and 37.0 too because it is a
// real. An empty list of bytes is accepted.
KOVANTA_RECORD_TABLE(
    PdfBuffer, singleRecord("pdfBuffer.json", &pdfBufferFromJson),
    set("/pdfServerBuffer/data", Json::array()).writes(Json::array()),
    set("/pdfServerBuffer/data/0", Json(37.0)).refusedAt("pdfServerBuffer.data[0]"),
    set("/pdfServerBuffer/data/1", 256).refusedAt("pdfServerBuffer.data[1]"),
    set("/pdfServerBuffer/data/1", -1).refusedAt("pdfServerBuffer.data[1]"),
    set("/pdfServerBuffer/data/1", "P").refusedAt("pdfServerBuffer.data[1]"),
    drop("/pdfServerBuffer/type").refusedAt("pdfServerBuffer.type"),
    setNull("/pdfServerBuffer").refusedAt("pdfServerBuffer"), wholeText("null").refusedAt(""));

} // namespace
