#include "platform/system/application.h"

#include "platform/system/fonts.h"

#include <QApplication>
#include <QIcon>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QWidget>

#include <vector>

namespace platform {

namespace {

std::vector<std::function<void()>>& farewells() {
    static std::vector<std::function<void()>> list;
    return list;
}

// An icon that is read when it is first asked for a picture or a size.
class IconOnDemand : public QIconEngine {
public:
    explicit IconOnDemand(std::function<QIcon()> read) : read_(std::move(read)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().pixmap(size, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return icon().availableSizes(mode, state);
    }
    QIconEngine* clone() const override { return new IconOnDemand(read_); }

private:
    const QIcon& icon() {
        if (icon_.isNull())
            icon_ = read_();
        return icon_;
    }

    std::function<QIcon()> read_;
    QIcon icon_;
};

// Fusion tints button faces with a gradient; the Windows style fills them with the exact colour.
// Its standard icons are read when first drawn: every menu bar asks for the icon of its overflow
// button, which the program's menus never show, when it is made.
class Style : public QProxyStyle {
public:
    Style() : QProxyStyle(QStyleFactory::create(QStringLiteral("Windows"))) {}

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override {
        if (option)
            return QProxyStyle::standardIcon(icon, option, widget);
        // Read later, the style and the widget may have gone (Qt's QPointer holds no const object).
        QPointer<QStyle> base = baseStyle();
        QPointer<QWidget> asker = const_cast<QWidget*>(widget);
        return QIcon(new IconOnDemand([icon, base, asker] {
            return base ? base->standardIcon(icon, nullptr, asker) : QIcon();
        }));
    }
};

} // namespace

void setWindowIcon(const QString& file) {
    QApplication::setWindowIcon(QIcon(new IconOnDemand([file] { return QIcon(file); })));
}

void setUpApplication() {
    QApplication::setStyle(new Style);
    setUpFonts();
}

void quitApplication() {
    QCoreApplication::exit(0);
    for (const auto& farewell : std::exchange(farewells(), {}))
        farewell();
}

void atQuit(std::function<void()> farewell) {
    farewells().push_back(std::move(farewell));
}

} // namespace platform
