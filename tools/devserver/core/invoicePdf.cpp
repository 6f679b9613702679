/*
 * Assembles a small PDF file in memory as one string. The lines are escaped into a content stream,
 * the numbered objects are appended while their byte offsets are noted, and the cross-reference
 * table and trailer are then written from those offsets.
 */
#include "invoicePdf.h"

#include <cstdio>

namespace kovanta::devserver {

namespace {

std::string pdfText(const std::string &text)
{
    std::string escaped;
    for (const unsigned char c : text) {
        // Unescaped, these would end or alter the parenthesised PDF string.
        if (c == '(' || c == ')' || c == '\\') {
            escaped.push_back('\\');
            escaped.push_back(static_cast<char>(c));
        } else if (c >= 0x20 && c < 0x7f) {
            escaped.push_back(static_cast<char>(c));
        } else if (c < 0x80 || c >= 0xc0) {
            escaped.push_back('?'); // one mark per character, not per UTF-8 byte
        }
    }
    return escaped;
}

std::string contentStream(const std::vector<std::string> &lines)
{
    // Text starts at height 790 and drops 16 per line, so the 50th line sits at 6, the last above
    // the page's lower edge.
    std::string stream = "BT\n/F1 14 Tf\n16 TL\n50 790 Td\n";
    for (const auto &line : lines)
        stream += "(" + pdfText(line) + ") Tj T*\n";
    return stream + "ET\n";
}

} // namespace

std::string onePagePdf(const std::vector<std::string> &lines)
{
    const std::string content = contentStream(lines);
    // An object's number is its index plus one, so references such as "5 0 R" depend on this
    // order.
    const std::vector<std::string> objects = {
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Resources << /Font << /F1 4 0 R "
        ">> >> /Contents 5 0 R >>",
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>",
        "<< /Length " + std::to_string(content.size()) + " >>\nstream\n" + content + "endstream",
    };
    std::string pdf = "%PDF-1.4\n";
    std::vector<std::size_t> offsets;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        offsets.push_back(pdf.size());
        pdf += std::to_string(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const std::size_t xref = pdf.size();
    pdf += "xref\n0 " + std::to_string(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (const auto offset : offsets) {
        char entry[24];
        // A cross-reference entry must be exactly 20 bytes, hence the zero padding and the space
        // before the newline.
        std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", offset);
        pdf += entry;
    }
    pdf += "trailer\n<< /Size " + std::to_string(objects.size() + 1) +
           " /Root 1 0 R >>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
    return pdf;
}

} // namespace kovanta::devserver
