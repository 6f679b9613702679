#pragma once

#include <QByteArray>
#include <string_view>
#include <vector>

// The elements of a list answer's "data" -> "docs" as they stand in the answer's text, not
// parsed yet: the list's reader parses and reads each of them, aside, and keeps what it needs
// of them, so the answer is never held as a tree.
struct ListDocsText
{
    QByteArray body; // the answer's text, which the elements lie in
    std::vector<std::string_view> elements;
};
