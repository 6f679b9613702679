#pragma once

#include <QColor>
#include <QString>
#include <QUrl>
#include <functional>

// One option tile of the member profile page ("Media", "Accounts").
struct DetailPageOption
{
    QUrl icon;
    QColor color;
    QString title;
    std::function<void()> action; // opens the member's documents or ledger page
};
