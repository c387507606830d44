/*
 * Builds compact JSON text in one byte buffer as the calls arrive; the only shared state is
 * separated_, which each finished value or closing bracket sets and separate() consumes, so a
 * comma falls just between siblings.
 */
#include "platform/access/jsonwriter.h"

#include <QLocale>

#include <cmath>

namespace platform {

void JsonWriter::separate() {
    if (separated_)
        text_ += ',';
    // Cleared after a key as well, so the value that follows "name": gets no comma.
    separated_ = false;
}

void JsonWriter::open(char bracket) {
    separate();
    text_ += bracket;
}

void JsonWriter::close(char bracket) {
    text_ += bracket;
    separated_ = true;
}

JsonWriter& JsonWriter::key(const char* name) {
    separate();
    text_ += '"';
    text_ += name;
    text_ += "\":";
    return *this;
}

void JsonWriter::value(const QString& text) {
    separate();
    text_ += '"';
    for (char c : text.toUtf8()) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            text_ += '\\';
            text_ += c;
        } else if (byte < 0x20) {
            text_ += "\\u00";
            text_ += QByteArray::number(byte, 16).rightJustified(2, '0');
        } else {
            text_ += c;
        }
    }
    text_ += '"';
    separated_ = true;
}

void JsonWriter::scalar(const QByteArray& written) {
    separate();
    text_ += written;
    separated_ = true;
}

void JsonWriter::value(int number) {
    scalar(QByteArray::number(number));
}

void JsonWriter::value(bool truth) {
    scalar(truth ? "true" : "false");
}

void JsonWriter::value(double number) {
    scalar(std::isfinite(number) ? QByteArray::number(number, 'g', QLocale::FloatingPointShortest) : "null");
}

} // namespace platform
