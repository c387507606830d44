#pragma once

// Marks on the browser's performance timeline, where a benchmark of the page reads how long each
// part of the start took; nothing anywhere else. Header only, so that the bare Qt page the program
// is measured against marks the same moments with the same code.

#include <QCoreApplication>
#include <QEvent>

#include <string>

#if defined(Q_OS_WASM)
#include <emscripten.h>
// EM_ASM names its arguments $0, $1...
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wdollar-in-identifier-extension"
#endif

namespace platform {

inline void markTimeline(const char* name) {
#if defined(Q_OS_WASM)
    EM_ASM({ performance.mark(UTF8ToString($0)); }, name);
#else
    (void)name;
#endif
}

// Marks name once the first frame of any window has been drawn: right after the browser's frame
// in which a widget first painted (in the browser every painting happens in a frame).
inline void markFirstFrame(const char* name) {
#if defined(Q_OS_WASM)
    class FirstFrame : public QObject {
    public:
        FirstFrame(const char* name) : QObject(qApp), name_(name) { qApp->installEventFilter(this); }

    protected:
        bool eventFilter(QObject* object, QEvent* event) override {
            if (event->type() == QEvent::Paint && object->isWidgetType()) {
                // The frame is drawn once the browser's call that paints returns.
                EM_ASM({ const n = UTF8ToString($0); queueMicrotask(() => performance.mark(n)); }, name_.c_str());
                qApp->removeEventFilter(this);
                deleteLater();
            }
            return false;
        }

    private:
        std::string name_;
    };
    new FirstFrame(name);
#else
    (void)name;
#endif
}

} // namespace platform

#if defined(Q_OS_WASM)
#pragma clang diagnostic pop
#endif
