#pragma once

#include <QString>
#include <string>

// A record's text (UTF-8, as the readers keep it) as the views show it.
inline QString textOf(const std::string &text)
{
    return QString::fromStdString(text);
}
