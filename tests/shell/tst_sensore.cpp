// Switch scanning: the whole program worked with one key, the scan stepped by a stand-in clock.

#include "platform/forms/highlight.h"
#include "platform/forms/scanning.h"
#include "quiz/finestraquiz.h"
#include "shell/frminizio.h"
#include "shell/frmwww.h"
#include "shell/programma.h"
#include "support/support.h"

#include <QAccessible>
#include <QMenu>
#include <QMenuBar>
#include <QtTest>

#include <cmath>
#include <memory>

using namespace support;

namespace {

constexpr double passo = 1.2;
const QStringList risposte{"10", "100", "1000", "l", "dal", "hl"};

} // namespace

class TestSensore : public QObject {
    Q_OBJECT

private:
    StandInClock clock;
    StandInRandom random;
    std::unique_ptr<shell::Programma> programma;
    std::unique_ptr<platform::Scanner> scansione;
    QStringList raggiunti; // the captions the highlight reached, in order

    platform::Form& quiz() { return programma->multipli(); }

    void avvia() {
        raggiunti.clear();
        scansione = std::make_unique<platform::Scanner>(clock, passo, [this](const QString& c) { raggiunti << c; });
        scansione->tick();
    }

    // Lets time go by seconds, looking at each tenth of a second as the scanner's timer would.
    void attendi(double secondi) {
        for (int i = 0; i < int(secondi * 10 + 0.5); ++i) {
            clock.now += 0.1f;
            scansione->tick();
        }
        QCoreApplication::processEvents();
    }

    QString evidenziato() const {
        if (scansione->action())
            return scansione->action()->text().remove(QLatin1Char('&'));
        auto* b = qobject_cast<QPushButton*>(scansione->highlighted());
        return b ? b->text() : QString();
    }

    // The switch is a mouse button here, pressed anywhere (a key's release counts a moment
    // later, in case it is the key repeating, and the road by the keyboard is the end-to-end
    // scenario's).
    void premi() {
        QTest::mousePress(fronte()->windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
        QCoreApplication::processEvents();
    }
    void rilascia() {
        if (QWidget* f = fronte())
            QTest::mouseRelease(f->windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
        QCoreApplication::processEvents();
    }
    // The switch pressed and let go half a second later.
    void aziona() {
        premi();
        clock.now += 0.5f;
        rilascia();
        QTest::qWait(1);
        QCoreApplication::processEvents();
        scansione->tick();
    }

    // The highlight stands around the control, above it, black outside and yellow inside: on each
    // side of the frame that is on screen, one of the two stands out against what lies around the
    // frame (contrast of at least 4.5 to 1), and the control shows inside as it did before.
    void controllaCornice(const QImage& prima) {
        const QWidget* h = fronte()->findChild<QWidget*>(QStringLiteral("highlight"));
        QVERIFY(h && h->isVisible());
        QWidget* c = scansione->highlighted();
        auto* barra = qobject_cast<QMenuBar*>(c);
        const QRect r = barra ? barra->actionGeometry(scansione->action()) : c->rect();
        QVERIFY(h->geometry().contains(QRect(c->mapTo(fronte(), r.topLeft()), r.size())));
        // A screen reader meets the controls alone, not the frame.
        QAccessibleInterface* finestra = QAccessible::queryAccessibleInterface(fronte());
        for (int i = 0; i < finestra->childCount(); ++i)
            QVERIFY(finestra->child(i)->object() != h);
        const QImage img = fronte()->grab().toImage();
        const qreal scala = img.devicePixelRatio();
        const QRect g = h->geometry();
        const int t = platform::Highlight::thickness;
        // From the middle of each side, inwards.
        const QList<QPair<QPoint, QPoint>> lati{{QPoint(g.left(), g.center().y()), QPoint(1, 0)},
                                                {QPoint(g.right(), g.center().y()), QPoint(-1, 0)},
                                                {QPoint(g.center().x(), g.top()), QPoint(0, 1)},
                                                {QPoint(g.center().x(), g.bottom()), QPoint(0, -1)}};
        int visti = 0;
        for (const auto& [bordo, verso] : lati) {
            const QPoint fuori = bordo - verso;
            if (!img.rect().contains(fuori * scala))
                continue;
            ++visti;
            QCOMPARE(QColor(img.pixel(bordo * scala)), QColor(Qt::black));
            QCOMPARE(QColor(img.pixel((bordo + t * verso) * scala)), QColor(Qt::yellow));
            const QPoint dentro = bordo + (2 * t + 1) * verso;
            QCOMPARE(QColor(img.pixel(dentro * scala)), QColor(prima.pixel(dentro * scala)));
            const QColor sfondo = prima.pixel(fuori * scala);
            QVERIFY2(std::max(contrasto(Qt::black, sfondo), contrasto(Qt::yellow, sfondo)) >= 4.5,
                     qPrintable(QStringLiteral("the frame is lost on %1").arg(sfondo.name())));
        }
        QVERIFY(visti >= 2);
    }

    // Contrast between two colours as accessibility guidelines measure it, from 1 to 21.
    static double contrasto(const QColor& a, const QColor& b) {
        const auto luminanza = [](const QColor& c) {
            const auto lineare = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
            return 0.2126 * lineare(c.redF()) + 0.7152 * lineare(c.greenF()) + 0.0722 * lineare(c.blueF());
        };
        const double la = luminanza(a), lb = luminanza(b);
        return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
    }

    // Waits, as the pupil does, for the highlight to reach caption.
    void raggiungi(const QString& caption) {
        for (int i = 0; i < 40 && evidenziato() != caption; ++i)
            attendi(passo);
        QCOMPARE(evidenziato(), caption);
    }
    // And then works it.
    void scegli(const QString& caption) {
        raggiungi(caption);
        aziona();
    }

private slots:
    void initTestCase() { support::setUpApplication(); }

    void init() {
        random.values = {drawing(1, 47)}; // "È più capace l'ettolitro o il decalitro?": "hl"
        programma = std::make_unique<shell::Programma>(clock, random);
        programma->avvia();
        QVERIFY(QTest::qWaitForWindowActive(programma->inizio().window()));
    }

    void cleanup() {
        scansione.reset();
        programma.reset();
        flushDeletes();
    }

    void ordine_data() {
        QTest::addColumn<QStringList>("clic");
        QTest::addColumn<QStringList>("attesi");
        const QStringList risposteEFile = risposte + QStringList{"File"};
        // clang-format off
        QTest::newRow("main menu") << QStringList{}
            << QStringList{"IL LITRO E I SUOI MULTIPLI", "IL LITRO E I SUOI  SOTTOMULTIPLI", "E S C I", "Info", "File"};
        QTest::newRow("waiting") << QStringList{"apri"} << QStringList{"F i n e"} + risposteEFile;
        QTest::newRow("chosen") << QStringList{"apri", "Command6"} << QStringList{"Verifica"} + risposteEFile;
        QTest::newRow("verified") << QStringList{"apri", "Command6", "CmdVerifica"}
            << QStringList{"Visualizza nuova domanda", "File"};
        // The answers disabled, "Verifica" still shown.
        QTest::newRow("end of series") << QStringList{"apri", "serie"}
            << QStringList{"F i n e", "Verifica", "Ricomincia", "File"};
        // clang-format on
    }
    void ordine() {
        QFETCH(QStringList, clic);
        QFETCH(QStringList, attesi);
        for (const QString& c : clic) {
            if (c == QLatin1String("apri")) {
                click(programma->inizio(), QStringLiteral("Command1"));
                QVERIFY(QTest::qWaitForWindowActive(quiz().window()));
            } else if (c == QLatin1String("serie")) {
                // 96 right answers: every question is the first, whose answer is "hl".
                for (int n = 1; n <= 96; ++n) {
                    click(quiz(), QStringLiteral("Command7"));
                    click(quiz(), QStringLiteral("CmdVerifica"));
                    if (n < 96)
                        click(quiz(), QStringLiteral("CmdOperazione"));
                }
            } else {
                click(quiz(), c);
            }
        }
        const QImage prima = fronte()->grab().toImage();
        avvia();
        controllaCornice(prima);
        for (int i = 1; i < attesi.size() + 1; ++i) {
            attendi(passo);
            controllaCornice(prima);
        }
        // One round and back to the first.
        QCOMPARE(raggiunti, attesi + QStringList{attesi.front()});
    }

    void unTastoApreLaFinestra() {
        avvia();
        QCOMPARE(evidenziato(), QStringLiteral("IL LITRO E I SUOI MULTIPLI"));
        aziona();
        QVERIFY(QTest::qWaitForWindowExposed(quiz().window()));
        scansione->tick();
        // The scan moves to the window that opened, from its first control.
        QCOMPARE(evidenziato(), QStringLiteral("F i n e"));
    }

    // After a press the scan starts again from the first control, one step later than usual.
    void pausaDopoUnaPressione() {
        avvia();
        raggiungi(QStringLiteral("Info"));
        aziona();
        QCOMPARE(evidenziato(), QStringLiteral("IL LITRO E I SUOI MULTIPLI"));
        attendi(passo * 1.5);
        QCOMPARE(evidenziato(), QStringLiteral("IL LITRO E I SUOI MULTIPLI"));
        attendi(passo * 0.6);
        QCOMPARE(evidenziato(), QStringLiteral("IL LITRO E I SUOI  SOTTOMULTIPLI"));
    }

    void treGiriEPoiAttende() {
        avvia();
        attendi(passo * 5 * 3 + 0.05);
        QVERIFY(scansione->waiting());
        QCOMPARE(evidenziato(), QStringLiteral("IL LITRO E I SUOI MULTIPLI"));
        attendi(passo * 3);
        QCOMPARE(evidenziato(), QStringLiteral("IL LITRO E I SUOI MULTIPLI"));
        // The next press only starts the scan again.
        aziona();
        QVERIFY(!scansione->waiting());
        QVERIFY(!quiz().isLoaded());
        attendi(passo + 0.05);
        QCOMPARE(evidenziato(), QStringLiteral("IL LITRO E I SUOI  SOTTOMULTIPLI"));
    }

    void tremore() {
        avvia();
        raggiungi(QStringLiteral("Info"));
        aziona();
        // Another press a fifth of a second after the first is not a press: Info does not show.
        clock.now -= 0.3f;
        premi();
        QVERIFY(!programma->www().isLoaded());
        rilascia();
    }

    void infoTenuta() {
        avvia();
        raggiungi(QStringLiteral("Info"));
        premi();
        QVERIFY(programma->www().isLoaded() && programma->www().window()->isVisible());
        attendi(passo * 3);
        QVERIFY(programma->www().isLoaded());
        rilascia();
        flushDeletes();
        QVERIFY(!programma->www().isLoaded());
    }

    void menuFile() {
        click(programma->inizio(), QStringLiteral("Command1"));
        QVERIFY(QTest::qWaitForWindowActive(quiz().window()));
        avvia();
        scegli(QStringLiteral("File"));
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu && menu->isVisible());
        scansione->tick();
        QCOMPARE(evidenziato(), QStringLiteral("Esci"));
        // Gone through twice, the menu closes, and the scan is back in the window; the first
        // round after the press takes one step longer.
        attendi(passo * 2.5);
        QVERIFY(menu->isVisible());
        attendi(passo);
        QVERIFY(!menu->isVisible());
        QCOMPARE(evidenziato(), QStringLiteral("F i n e"));
    }

    // A whole series of 96 answers, and "Ricomincia", with one key alone.
    void serieConUnTasto() {
        avvia();
        scegli(QStringLiteral("IL LITRO E I SUOI MULTIPLI"));
        QVERIFY(QTest::qWaitForWindowExposed(quiz().window()));
        auto& f = static_cast<quiz::FinestraQuiz&>(quiz());
        for (int n = 1; n <= 96; ++n) {
            QCOMPARE(f.stato().contaDomande, qint16(n));
            scegli(QStringLiteral("hl"));
            scegli(QStringLiteral("Verifica"));
            QCOMPARE(text(f, QStringLiteral("LblEsito")), QStringLiteral("E  s  a  t  t  o"));
            if (n < 96)
                scegli(QStringLiteral("Visualizza nuova domanda"));
        }
        scegli(QStringLiteral("Ricomincia"));
        QCOMPARE(f.stato().contaDomande, qint16(1));
        // A new series, from its first answer, two steps on it after the press.
        attendi(passo * 1.5);
        QCOMPARE(evidenziato(), QStringLiteral("10"));
        attendi(passo);
        QCOMPARE(evidenziato(), QStringLiteral("100"));
    }
};

QTEST_MAIN(TestSensore)
#include "tst_sensore.moc"
