/*
 * Turns a caption into the text the voice says. A caption spelled as single letters becomes one
 * word, a reading set by the program may then rewrite it, and blanks before "?" or "!" are
 * dropped.
 */
#include "platform/access/spoken.h"

#include <QStringList>

namespace platform {

namespace {

Reading programReading = nullptr;

} // namespace

void setReading(Reading reading) {
    programReading = reading;
}

QString captionWord(const QString& text) {
    const QStringList letters = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // Fewer than two pieces is no spelled word: "A" and "Ciao" come back unchanged.
    if (letters.size() < 2)
        return text;
    for (const QString& l : letters) {
        if (l.size() != 1 || !l.front().isLetter())
            return text;
    }
    const QString word = letters.join(QString());
    // "C A N E" gives "CANE" joined, then "Cane".
    return word.left(1) + word.mid(1).toLower();
}

QString spokenText(const QString& text) {
    QString spoken = captionWord(text);
    if (programReading)
        spoken = programReading(spoken);
    // No blank before "?" or "!": a voice would pause, or say the mark on its own.
    const auto blank = [](QChar c) { return c == u' ' || (c >= u'\t' && c <= u'\r'); };
    QString said;
    said.reserve(spoken.size());
    // A run of blanks is copied whole unless a mark follows it, so "Bravo !" gives "Bravo!" while
    // "a b" keeps its blank.
    for (qsizetype i = 0; i < spoken.size();) {
        qsizetype end = i;
        while (end < spoken.size() && blank(spoken[end]))
            ++end;
        const bool beforeMark = end < spoken.size() && (spoken[end] == u'?' || spoken[end] == u'!');
        if (end == i)
            said += spoken[end++];
        else if (!beforeMark)
            said += QStringView(spoken).mid(i, end - i);
        i = end;
    }
    return said;
}

} // namespace platform
