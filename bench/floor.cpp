// The floor: what Qt itself costs for one titled window with a menu bar and a label.

#include "platform/system/timeline.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char* argv[]) {
    // The program's moments of the start, marked alike.
    platform::markTimeline("capacita-main");
    QApplication app(argc, argv);
    platform::markFirstFrame("capacita-primo-frame");
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Floor"));
    QMenu* file = window.menuBar()->addMenu(QStringLiteral("File"));
    file->addAction(QStringLiteral("Esci"), &app, &QApplication::quit);
    window.setCentralWidget(new QLabel(QStringLiteral("Misure di capacità")));
    window.show();
    platform::markTimeline("capacita-mostrato");
    return app.exec();
}
