// A program built for the browser links none of Qt's own resources (see capacita_qt_resources),
// yet QApplication registers two of them by name as it starts: these two register nothing.

int qInitResources_qstyle();
int qInitResources_qmessagebox();

int qInitResources_qstyle() {
    return 1;
}

int qInitResources_qmessagebox() {
    return 1;
}
