#pragma once

#include <QObject>
#include <QSize>

// Width classes of the application window, in logical pixels. The classes overlap: a
// 300-pixel window is mini and mobile, a 1200-pixel one desktop and large. Main.qml binds
// `windowWidth` to the window, so every page reads the same classes.
class AppResponsiveWidget : public QObject
{
    Q_OBJECT
    Q_PROPERTY(qreal windowWidth READ windowWidth WRITE setWindowWidth NOTIFY windowWidthChanged)
    Q_PROPERTY(bool isMiniScreen READ isMiniScreen NOTIFY windowWidthChanged)
    Q_PROPERTY(bool isMobile READ isMobile NOTIFY windowWidthChanged)
    Q_PROPERTY(bool isTablet READ isTablet NOTIFY windowWidthChanged)
    Q_PROPERTY(bool isDesktop READ isDesktop NOTIFY windowWidthChanged)
    Q_PROPERTY(bool isLargeScreen READ isLargeScreen NOTIFY windowWidthChanged)
    Q_PROPERTY(bool isExtraLargeScreen READ isExtraLargeScreen NOTIFY windowWidthChanged)

public:
    static constexpr qreal miniBelow = 340;
    static constexpr qreal tabletFrom = 768;
    static constexpr qreal desktopFrom = 960;
    static constexpr qreal largeFrom = 1140;
    static constexpr qreal extraLargeFrom = 1400;

    static constexpr bool miniScreenWidth(qreal w) { return w < miniBelow; }
    static constexpr bool mobileWidth(qreal w) { return w < tabletFrom; }
    static constexpr bool tabletWidth(qreal w) { return w >= tabletFrom && w < desktopFrom; }
    static constexpr bool desktopWidth(qreal w) { return w >= desktopFrom; }
    static constexpr bool largeScreenWidth(qreal w) { return w >= largeFrom && w < extraLargeFrom; }
    static constexpr bool extraLargeScreenWidth(qreal w) { return w >= extraLargeFrom; }

    explicit AppResponsiveWidget(QObject *parent = nullptr);
    ~AppResponsiveWidget() override;

    // The app-wide instance (the latest made); QML's AppResponsiveWidget is this object.
    static AppResponsiveWidget *instance();

    qreal windowWidth() const { return m_windowWidth; }
    void setWindowWidth(qreal width);

    bool isMiniScreen() const { return miniScreenWidth(m_windowWidth); }
    bool isMobile() const { return mobileWidth(m_windowWidth); }
    bool isTablet() const { return tabletWidth(m_windowWidth); }
    bool isDesktop() const { return desktopWidth(m_windowWidth); }
    bool isLargeScreen() const { return largeScreenWidth(m_windowWidth); }
    bool isExtraLargeScreen() const { return extraLargeScreenWidth(m_windowWidth); }

    // The narrow/wide switch of AppResponsiveLayout, by the width the layout is given.
    Q_INVOKABLE bool showsWideLayout(qreal availableWidth) const
    {
        return desktopWidth(availableWidth);
    }

    // The window's size at start: the usual 1024 x 680, made smaller to fit the room the
    // screen leaves (an unknown room, 0 or less, leaves the usual size).
    static constexpr int startWidth = 1024;
    static constexpr int startHeight = 680;
    Q_INVOKABLE static QSize startWindowSize(int availableWidth, int availableHeight);

signals:
    void windowWidthChanged();

private:
    qreal m_windowWidth = 0;
};
