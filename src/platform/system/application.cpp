#include "platform/system/application.h"

#include "platform/system/fonts.h"

#include <QApplication>
#include <QIcon>
#include <QIconEngine>
#include <QPainter>
#include <QStyleFactory>

#include <vector>

namespace platform {

namespace {

std::vector<std::function<void()>>& farewells() {
    static std::vector<std::function<void()>> list;
    return list;
}

// An icon that reads its file when it is first asked for a picture or a size.
class IconOnDemand : public QIconEngine {
public:
    explicit IconOnDemand(QString file) : file_(std::move(file)) {}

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
    QIconEngine* clone() const override { return new IconOnDemand(file_); }

private:
    const QIcon& icon() {
        if (icon_.isNull())
            icon_ = QIcon(file_);
        return icon_;
    }

    QString file_;
    QIcon icon_;
};

} // namespace

void setWindowIcon(const QString& file) {
    QApplication::setWindowIcon(QIcon(new IconOnDemand(file)));
}

void setUpApplication() {
    // Fusion tints button faces with a gradient; the Windows style fills them with the exact colour.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Windows")));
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
