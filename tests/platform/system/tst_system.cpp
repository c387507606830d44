// The system's services: the random source, the clock, the application's style and icons.

#include "platform/system/application.h"
#include "platform/system/clock.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QProxyStyle>
#include <QStyle>
#include <QTemporaryDir>
#include <QtTest>

#include <set>

using namespace platform;

namespace {

QImage painted(const QIcon& icon, QSize size) {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    icon.paint(&painter, image.rect());
    return image;
}

// An icon read when first asked for gives what the icon it stands for gives: the same sizes, and
// the same picture at each, taken or painted.
void compareIcons(const QIcon& read, const QIcon& own) {
    QVERIFY(!own.availableSizes().isEmpty());
    QCOMPARE(read.availableSizes(), own.availableSizes());
    for (const QSize& size : own.availableSizes()) {
        QCOMPARE(read.pixmap(size).toImage(), own.pixmap(size).toImage());
        QCOMPARE(painted(read, size), painted(own, size));
    }
}

} // namespace

class TestSystem : public QObject {
    Q_OBJECT

private slots:
    // A Qt built without the Windows style would leave its default style in place unnoticed.
    // Its standard icons, read when first drawn, are the Windows style's own.
    void style_data() {
        QTest::addColumn<QStyle::StandardPixmap>("icon");
#if !defined(Q_OS_WASM)
        // The page carries none of Qt's style pictures: its menus never show their overflow.
        QTest::newRow("menu bar's overflow") << QStyle::SP_ToolBarHorizontalExtensionButton;
#endif
        QTest::newRow("warning") << QStyle::SP_MessageBoxWarning;
    }
    void style() {
        QFETCH(QStyle::StandardPixmap, icon);
        setUpApplication();
        const auto* style = qobject_cast<QProxyStyle*>(QApplication::style());
        QVERIFY(style);
        QCOMPARE(style->baseStyle()->name(), QStringLiteral("windows"));
        compareIcons(style->standardIcon(icon), style->baseStyle()->standardIcon(icon));
    }

    // The icon's file is read when a window first shows the icon, not when it is given.
    void windowIcon() {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("icona.png"));
        setWindowIcon(file);
        QImage picture(32, 32, QImage::Format_ARGB32);
        picture.fill(QColor(255, 128, 255));
        QPainter(&picture).fillRect(4, 8, 12, 16, Qt::darkBlue);
        QVERIFY(picture.save(file));
        compareIcons(QApplication::windowIcon(), QIcon(file));
    }

    void randomSource() {
        SystemRandom random;
        random.reseed(1234.5f);
        std::vector<float> first;
        for (int i = 0; i < 1000; ++i) {
            const float r = random.next();
            QVERIFY(r >= 0.0f && r < 1.0f);
            first.push_back(r);
        }
        random.reseed(1234.5f);
        for (float expected : first)
            QCOMPARE(random.next(), expected);
        random.reseed(1234.75f);
        QVERIFY(random.next() != first.front());
        QVERIFY(std::set<float>(first.begin(), first.end()).size() > 990);
    }

    void clock() {
        SystemClock systemClock;
        const float t = systemClock.timer();
        QVERIFY(t >= 0.0f && t < 86400.0f);
        QVERIFY(std::abs(t - QTime::currentTime().msecsSinceStartOfDay() / 1000.0f) < 2.0f);
    }
};

QTEST_MAIN(TestSystem)
#include "tst_system.moc"
