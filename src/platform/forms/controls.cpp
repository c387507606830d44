/*
 * Implements the drawn controls. Whether a control is inert is a dynamic property. Labels keep
 * clicks to themselves. Lines and shapes let mouse input through to what lies beneath them.
 */
#include "platform/forms/controls.h"

#include <QMouseEvent>
#include <QPainter>

namespace platform {

namespace {

// Shared by setInert and isInert; a widget never marked reads false, since an unset property
// converts to false.
constexpr char inertProperty[] = "inert";

} // namespace

void setInert(QWidget* control) {
    control->setProperty(inertProperty, true);
}

bool isInert(const QWidget* control) {
    return control->property(inertProperty).toBool();
}

Label::Label(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
}

void Label::setText(const QString& text) {
    // QLabel tells assistive technology of a new text itself.
    QLabel::setText(text);
    emit changed();
}

void Label::mousePressEvent(QMouseEvent* event) {
    // Accepting ends the event here, so Qt does not pass it on to the parent widget.
    event->accept();
}

void Label::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
}

void Frame::setBackColour(const QColor& colour) {
    QPalette p = palette();
    p.setColor(QPalette::Window, colour);
    setPalette(p);
    // Without auto-fill the palette's Window colour would not be painted behind the frame.
    setAutoFillBackground(true);
}

QColor Frame::backColour() const {
    return palette().color(QPalette::Window);
}

LineControl::LineControl(QPoint from, QPoint to, QWidget* parent) : QWidget(parent), from_(from), to_(to) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // The widget covers both end points whichever way the line runs; the points stay in the
    // parent's coordinates.
    setGeometry(QRect(from, to).normalized().adjusted(0, 0, 1, 1));
}

void LineControl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::WindowText), 1));
    // Subtracting pos() maps the parent's points into the widget: from (10,20) to (50,20) with the
    // widget at (10,20) draws from (0,0) to (40,0).
    painter.drawLine(from_ - pos(), to_ - pos());
}

ShapeControl::ShapeControl(const QColor& fill, int outlineWidth, QWidget* parent)
    : QWidget(parent), fill_(fill), outlineWidth_(outlineWidth) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ShapeControl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The outline lies inside the rectangle, as the shape's own edge.
    const qreal inset = outlineWidth_ / 2.0;
    const QRectF box = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
    // An outline of 4 insets by 2, so a 60×30 control gives a 56×26 box and corner radius 26/6,
    // about 4.3.
    const qreal radius = std::min(box.width(), box.height()) / 6.0;
    painter.setPen(QPen(palette().color(QPalette::WindowText), outlineWidth_));
    painter.setBrush(fill_);
    painter.drawRoundedRect(box, radius, radius);
}

ImageBox::ImageBox(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
}

} // namespace platform
