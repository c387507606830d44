#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

// Compact JSON written as it goes, for what the program sends the page each time its windows
// change: QJsonObject keeps its keys sorted in CBOR, and building one cost more than everything
// else the page's mirror does. The caller nests objects and arrays aright; the writer puts the
// commas and escapes the strings.
class JsonWriter {
public:
    void beginObject() { open('{'); }
    void endObject() { close('}'); }
    void beginArray() { open('['); }
    void endArray() { close(']'); }
    // The key of the member whose value comes next.
    JsonWriter& key(const char* name);
    void value(const QString& text);
    void value(int number);
    void value(bool truth);
    // Null where the number is not finite, which JSON cannot hold.
    void value(double number);

    const QByteArray& text() const { return text_; }

private:
    void open(char bracket);
    void close(char bracket);
    void separate();
    void scalar(const QByteArray& written);

    QByteArray text_;
    bool separated_ = false; // whether a value came last, so that the next needs a comma
};

} // namespace platform
