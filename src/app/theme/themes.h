#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

// The app's look, read by the shell and the common components. The light theme is the one in
// use (nothing changes "isDarkMode"); the dark one is the Material default with nothing of
// its own.
class Themes : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool darkMode READ darkMode CONSTANT)
    Q_PROPERTY(QColor buttonColor READ buttonColor CONSTANT)
    Q_PROPERTY(QColor buttonDisabledColor READ buttonDisabledColor CONSTANT)
    Q_PROPERTY(int buttonMinWidth READ buttonMinWidth CONSTANT)
    Q_PROPERTY(int buttonMinHeight READ buttonMinHeight CONSTANT)
    Q_PROPERTY(int raisedElevation READ raisedElevation CONSTANT)
    Q_PROPERTY(QColor raisedShadowColor READ raisedShadowColor CONSTANT)
    Q_PROPERTY(QColor fieldBorderColor READ fieldBorderColor CONSTANT)
    Q_PROPERTY(int fieldBorderWidth READ fieldBorderWidth CONSTANT)
    Q_PROPERTY(int fieldRadius READ fieldRadius CONSTANT)
    Q_PROPERTY(QColor listTileHover READ listTileHover CONSTANT)
    Q_PROPERTY(int floatingButtonSize READ floatingButtonSize CONSTANT)
    Q_PROPERTY(int floatingButtonMargin READ floatingButtonMargin CONSTANT)
    Q_PROPERTY(int floatingButtonRoom READ floatingButtonRoom CONSTANT)
public:
    explicit Themes(bool darkMode = false, QObject *parent = nullptr);
    ~Themes() override;

    static Themes *instance();
    static Themes *create(QQmlEngine *, QJSEngine *);

    bool darkMode() const { return m_darkMode; }
    // Plain buttons: at least 88 x 36, one fixed blue, amber when disabled.
    QColor buttonColor() const { return QColor(0x21, 0x96, 0xF3); }
    QColor buttonDisabledColor() const { return QColor(0xFF, 0xC1, 0x07); }
    int buttonMinWidth() const { return 88; }
    int buttonMinHeight() const { return 36; }
    // Raised buttons: elevation 5 with a red shadow.
    int raisedElevation() const { return 5; }
    QColor raisedShadowColor() const { return QColor(Qt::red); }
    // Dense outlined fields: black 1 px border, corner radius 5.
    QColor fieldBorderColor() const { return QColor(Qt::black); }
    int fieldBorderWidth() const { return 1; }
    int fieldRadius() const { return 5; }
    // Hover colour of list rows everywhere (grey 200).
    QColor listTileHover() const { return QColor(0xEE, 0xEE, 0xEE); }
    // The round button floating over a page's bottom right corner ("+", "XLS", Save, a speed
    // dial): 56 across, 24 from the edges. Every list and form ends with free room of its
    // height and margin and a gap, so that scrolled to the end nothing lies under it.
    int floatingButtonSize() const { return 56; }
    int floatingButtonMargin() const { return 24; }
    int floatingButtonRoom() const { return floatingButtonSize() + floatingButtonMargin() + 8; }

private:
    bool m_darkMode;
};
