#include "platform/access/pagemirror.h"

#include "platform/access/jsonwriter.h"
#include "platform/access/settled.h"
#include "platform/forms/controls.h"
#include "platform/forms/formwindow.h"
#include "platform/forms/pushbutton.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QWindow>

#include <emscripten/bind.h>

#include <algorithm>

// The page's side, in pagemirror.js: takes a snapshot of what is on screen, as JSON, and changes
// the page's elements to match it; takes every element away.
extern "C" void page_mirror_apply(const char* snapshot);
extern "C" void page_mirror_remove();
extern "C" void page_mirror_announce(const char* text);

namespace platform {

namespace {

// The keys the page hands on, by the names the page's side uses too (Module.PageMirrorKey).
enum class Key { Space, Tab, Backtab, Enter };

class PageMirror : public QObject {
public:
    PageMirror() { qApp->installEventFilter(this); }

    // What the page asks for. Each does nothing for a control that is gone, hidden or disabled
    // by the time it arrives: the screen reader may have looked before the window changed.
    void activate(int id);
    void focus(int id);
    void key(int id, Key key, bool down);

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    void schedule();
    void update();
    void region(JsonWriter& json, QWidget* window, bool front);
    void menuBar(JsonWriter& json, QMenuBar* bar);
    // Writes the members every element has, and leaves the object open for the caller's.
    void beginItem(JsonWriter& json, QObject* object, const char* role, const QAccessibleInterface* accessible,
                   QRect rect);
    int id(QObject* object);
    int knownId(const QObject* object) const;
    QWidget* control(int id) const;

    QHash<int, QPointer<QObject>> objects_;
    QHash<const QObject*, int> ids_; // the numbers again, looked up for each element of each snapshot
    int next_ = 1;
    bool drawn_ = false; // whether the browser has drawn the first frame
    OnceSettled updating_{this, [this] { update(); }};
};

PageMirror* mirror = nullptr;

// The property that holds each object's number in the page, for whoever looks for a control's
// element there.
constexpr const char* idProperty = "mirrorId";

bool PageMirror::eventFilter(QObject* object, QEvent* event) {
    switch (event->type()) {
    case QEvent::Paint:
        // In the browser every painting happens in a frame: the page's elements come right after
        // the first, so that nothing of theirs delays it.
        if (!drawn_ && object->isWidgetType()) {
            drawn_ = true;
            schedule();
        }
        break;
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::EnabledChange:
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::WindowTitleChange:
    case QEvent::WindowActivate:
    case QEvent::FocusIn:
        if (object->isWidgetType())
            schedule();
        break;
    default:
        break;
    }
    return false;
}

// The page follows once a burst of changes is over.
void PageMirror::schedule() {
    if (drawn_)
        updating_.request();
}

void PageMirror::update() {
    if (mirror != this)
        return;
    std::vector<QWidget*> windows;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (qobject_cast<FormWindow*>(w) && w->isVisible())
            windows.push_back(w);
    }
    // The front window first; the others as they stand.
    QWidget* active = QApplication::activeWindow();
    std::stable_partition(windows.begin(), windows.end(), [active](QWidget* w) { return w == active; });

    JsonWriter json;
    json.beginObject();
    json.key("windows").beginArray();
    for (QWidget* w : windows)
        region(json, w, w == windows.front());
    json.endArray();
    if (!windows.empty()) {
        // Logical pixels to the page's pixels; the page divides by its own ratio.
        json.key("dpr").value(windows.front()->windowHandle()->devicePixelRatio());
        if (const int focus = knownId(windows.front()->focusWidget()))
            json.key("focus").value(focus);
    }
    json.endObject();
    for (auto it = objects_.begin(); it != objects_.end();)
        it = it->isNull() ? objects_.erase(it) : std::next(it);
    for (auto it = ids_.begin(); it != ids_.end();)
        it = knownId(it.key()) ? std::next(it) : ids_.erase(it);
    page_mirror_apply(json.text().constData());
}

void PageMirror::region(JsonWriter& json, QWidget* window, bool front) {
    beginItem(json, window, "region", QAccessible::queryAccessibleInterface(window), QRect());
    json.key("items").beginArray();
    // The window's own client area first, under its controls, so that a finger on it finds nothing of
    // the windows behind.
    QWidget* client = static_cast<FormWindow*>(window)->centralWidget();
    beginItem(json, client, "clientArea", QAccessible::queryAccessibleInterface(client), window->frameGeometry());
    json.endObject();
    if (auto* bar = window->findChild<QMenuBar*>(); bar && bar->isVisible())
        menuBar(json, bar);
    // Where Tab takes each button of the front window, in the program's focus chain.
    QHash<QWidget*, int> chain;
    for (QWidget* w = window->nextInFocusChain(); front && w != window; w = w->nextInFocusChain()) {
        if (qobject_cast<PushButton*>(w) && w->isVisibleTo(window) && w->isEnabled() &&
            (w->focusPolicy() & Qt::TabFocus))
            chain.insert(w, int(chain.size()));
    }
    // Controls stand one in front of another as Qt paints them: children after their parent,
    // later siblings in front.
    std::vector<std::tuple<QWidget*, QAccessibleInterface*, int>> controls;
    const QList<QWidget*> children = window->findChildren<QWidget*>();
    for (int z = 0; z < children.size(); ++z) {
        QWidget* c = children[z];
        if (!c->isVisibleTo(window) || isInert(c) || !(qobject_cast<PushButton*>(c) || qobject_cast<Label*>(c)))
            continue;
        controls.emplace_back(c, QAccessible::queryAccessibleInterface(c), z + 1);
    }
    // In reading order: row by row, left to right.
    std::sort(controls.begin(), controls.end(), [](const auto& a, const auto& b) {
        const QPoint pa = std::get<0>(a)->mapToGlobal(QPoint()), pb = std::get<0>(b)->mapToGlobal(QPoint());
        return std::pair(pa.y(), pa.x()) < std::pair(pb.y(), pb.x());
    });
    for (const auto& [c, accessible, z] : controls) {
        const bool button = accessible->role() == QAccessible::Button;
        beginItem(json, c, button ? "button" : "text", accessible, QRect(c->mapToGlobal(QPoint()), c->size()));
        json.key("z").value(z);
        if (button)
            json.key("tab").value(front);
        if (chain.contains(c))
            json.key("chain").value(chain.value(c));
        json.endObject();
    }
    json.endArray();
    json.endObject();
}

void PageMirror::menuBar(JsonWriter& json, QMenuBar* bar) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(bar);
    beginItem(json, bar, "menubar", accessible, QRect());
    json.key("items").beginArray();
    const QList<QAction*> actions = bar->actions();
    for (int i = 0; i < actions.size(); ++i) {
        QMenu* dropDown = actions[i]->menu();
        if (!dropDown || !actions[i]->isVisible())
            continue;
        const QRect r = bar->actionGeometry(actions[i]);
        beginItem(json, actions[i], "menu", accessible->child(i), QRect(bar->mapToGlobal(r.topLeft()), r.size()));
        // The items lie where the menu drops down.
        json.key("items").beginArray();
        const QAccessibleInterface* opened = QAccessible::queryAccessibleInterface(dropDown);
        const QList<QAction*> inner = dropDown->actions();
        for (int j = 0; j < inner.size(); ++j) {
            const QRect g = dropDown->actionGeometry(inner[j]);
            const QRect at(bar->mapToGlobal(r.bottomLeft()) + QPoint(0, 1) + g.topLeft(), g.size());
            beginItem(json, inner[j], "menuitem", opened->child(j), at);
            json.endObject();
        }
        json.endArray();
        json.endObject();
    }
    json.endArray();
    json.endObject();
}

void PageMirror::beginItem(JsonWriter& json, QObject* object, const char* role, const QAccessibleInterface* accessible,
                           QRect r) {
    const QPoint origin = QGuiApplication::primaryScreen()->geometry().topLeft();
    json.beginObject();
    json.key("id").value(id(object));
    json.key("role").value(QLatin1String(role));
    json.key("name").value(accessible->text(QAccessible::Name));
    json.key("description").value(accessible->text(QAccessible::Description));
    json.key("disabled").value(bool(accessible->state().disabled));
    json.key("x").value(r.x() - origin.x());
    json.key("y").value(r.y() - origin.y());
    json.key("w").value(r.width());
    json.key("h").value(r.height());
}

// Each object keeps its number for as long as it lives, so that the page changes its element in
// place; a new window's controls are new objects with new numbers, even where one is made where a
// gone one was.
int PageMirror::id(QObject* object) {
    int n = knownId(object);
    if (n == 0) {
        n = next_++;
        object->setProperty(idProperty, n);
        objects_.insert(n, object);
        ids_.insert(object, n);
        if (auto* label = qobject_cast<Label*>(object))
            connect(label, &Label::changed, this, &PageMirror::schedule);
    }
    return n;
}

int PageMirror::knownId(const QObject* object) const {
    const int n = ids_.value(object);
    return n && objects_.value(n) == object ? n : 0;
}

QWidget* PageMirror::control(int id) const {
    auto* w = qobject_cast<QWidget*>(objects_.value(id).data());
    return w && w->isVisible() && w->isEnabled() ? w : nullptr;
}

void PageMirror::activate(int id) {
    if (auto* button = qobject_cast<QAbstractButton*>(control(id))) {
        button->click();
    } else if (auto* action = qobject_cast<QAction*>(objects_.value(id).data())) {
        auto* dropDown = qobject_cast<QWidget*>(action->parent());
        if (action->isEnabled() && dropDown && dropDown->parentWidget() && dropDown->parentWidget()->isVisible())
            action->trigger();
    }
}

void PageMirror::focus(int id) {
    if (QWidget* w = control(id)) {
        if (!w->isActiveWindow())
            w->activateWindow();
        w->setFocus(Qt::OtherFocusReason);
    }
}

void PageMirror::key(int id, Key key, bool down) {
    // A release goes to its control while it exists at all, so that nothing stays held.
    QWidget* w = down ? control(id) : qobject_cast<QWidget*>(objects_.value(id).data());
    if (!w)
        return;
    static const Qt::Key keys[] = {Qt::Key_Space, Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Return};
    static const char* texts[] = {" ", "", "", "\r"};
    QKeyEvent event(down ? QEvent::KeyPress : QEvent::KeyRelease, keys[int(key)],
                    key == Key::Backtab ? Qt::ShiftModifier : Qt::NoModifier, QString::fromLatin1(texts[int(key)]));
    QCoreApplication::sendEvent(w, &event);
}

void activateFromPage(int id) {
    if (mirror)
        mirror->activate(id);
}

void focusFromPage(int id) {
    if (mirror)
        mirror->focus(id);
}

void keyFromPage(int id, Key key, bool down) {
    if (mirror)
        mirror->key(id, key, down);
}

// Whether a finger that lands at x, y of the screen acts on the program: on an enabled button, a
// menu, a window's frame, a client area that answers a click, or anywhere while a menu is open.
// Elsewhere nothing would happen, and the page pans and zooms instead.
bool touchIsForProgram(int x, int y) {
    if (QApplication::activePopupWidget())
        return true;
    const QPoint at = QGuiApplication::primaryScreen()->geometry().topLeft() + QPoint(x, y);
    QWidget* w = QApplication::widgetAt(at);
    if (!w) {
        const QWidgetList windows = QApplication::topLevelWidgets();
        return std::any_of(windows.begin(), windows.end(),
                           [at](QWidget* f) { return f->isVisible() && f->frameGeometry().contains(at); });
    }
    if (auto* bar = qobject_cast<QMenuBar*>(w))
        return bar->actionAt(bar->mapFromGlobal(at)) != nullptr;
    if (auto* client = qobject_cast<ClientArea*>(w))
        return client->answersClicks();
    return qobject_cast<QAbstractButton*>(w) && w->isEnabled();
}

} // namespace

void startPageMirror() {
    if (!mirror)
        mirror = new PageMirror;
}

void stopPageMirror() {
    if (!mirror)
        return;
    // Ending may come from one of the mirror's own calls: it goes once that call has returned.
    std::exchange(mirror, nullptr)->deleteLater();
    page_mirror_remove();
}

void announceInPage(const QString& text) {
    if (mirror)
        page_mirror_announce(text.toUtf8().constData());
}

} // namespace platform

EMSCRIPTEN_BINDINGS(page_mirror) {
    emscripten::function("pageMirrorActivate", &platform::activateFromPage);
    emscripten::function("pageMirrorFocus", &platform::focusFromPage);
    emscripten::function("pageMirrorKey", &platform::keyFromPage);
    emscripten::enum_<platform::Key>("PageMirrorKey")
        .value("Space", platform::Key::Space)
        .value("Tab", platform::Key::Tab)
        .value("Backtab", platform::Key::Backtab)
        .value("Enter", platform::Key::Enter);
    emscripten::function("pageMirrorTouch", &platform::touchIsForProgram);
}
