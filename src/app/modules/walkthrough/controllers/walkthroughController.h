#pragma once

#include "app/modules/entryShared/controllers/entryButton.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The three introduction slides with their dot indicator; "Get Started" on the last one
// replaces them by the sign-in page.
class WalkthroughController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int currentPage READ currentPage WRITE setCurrentPage NOTIFY currentPageChanged)
    Q_PROPERTY(bool isLastPage READ isLastPage NOTIFY currentPageChanged)
    // {"image", "title"} of each slide, in order.
    Q_PROPERTY(QVariantList slides READ slides CONSTANT)
    Q_PROPERTY(QVariantList dots READ buildDotIndicator NOTIFY currentPageChanged)
    Q_PROPERTY(EntryButton *button READ button CONSTANT)
public:
    explicit WalkthroughController(QObject *parent = nullptr);

    // The page is on screen: the shared button goes back to idle.
    Q_INVOKABLE void onReady();
    int currentPage() const { return m_currentPage; }
    void setCurrentPage(int page);
    bool isLastPage() const;
    static QVariantList slides();
    // One mark per slide, left to right: true for the slide in view.
    QVariantList buildDotIndicator() const;
    // The forward arrow.
    Q_INVOKABLE void next();
    // "Get Started".
    Q_INVOKABLE void getStarted();

    EntryButton *button() const { return m_button; }

signals:
    void currentPageChanged();

private:
    EntryButton *m_button;
    int m_currentPage = 0;
};
