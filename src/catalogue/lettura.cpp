#include "catalogue/lettura.h"

#include <algorithm>
#include <iterator>

namespace catalogue {

namespace {

// A unit of capacity: the symbol on the answer buttons and the names said for it.
struct Unità {
    const char* simbolo;
    const char* nome;
    const char* plurale;
};

constexpr Unità unità[] = {
    {"l", "litro", "litri"},
    {"dal", "decalitro", "decalitri"},
    {"hl", "ettolitro", "ettolitri"},
    {"dl", "decilitro", "decilitri"},
    {"cl", "centilitro", "centilitri"},
    {"ml", "millilitro", "millilitri"},
};

// The blanks of a written sentence (tabs and line ends too).
bool spazio(QChar c) {
    return c == u' ' || (c >= u'\t' && c <= u'\r');
}

// "E'" at the start of the text or of a sentence (after ".", "!" or "?" and blanks), with the
// blanks after it, is said "È ".
QString conLaÈ(const QString& testo) {
    QString detto;
    detto.reserve(testo.size());
    for (qsizetype i = 0; i < testo.size();) {
        qsizetype prima = i;
        while (prima > 0 && spazio(testo[prima - 1]))
            --prima;
        const bool inizio = i == 0 || (prima < i && prima > 0 && QStringView(u".!?").contains(testo[prima - 1]));
        if (inizio && QStringView(testo).mid(i).startsWith(u"E'")) {
            detto += QStringView(u"È ");
            for (i += 2; i < testo.size() && spazio(testo[i]); ++i) {
            }
        } else {
            detto += testo[i++];
        }
    }
    return detto;
}

// What asks for the plural: a number other than 1, or "quanti" as a word of its own, then blanks,
// right before the symbol.
bool alPlurale(QStringView prima) {
    qsizetype fine = prima.size();
    while (fine > 0 && prima[fine - 1].isSpace())
        --fine;
    if (fine == prima.size())
        return false;
    qsizetype cifre = fine;
    while (cifre > 0 && prima[cifre - 1].isDigit())
        --cifre;
    if (cifre < fine)
        return prima.mid(cifre, fine - cifre) != u"1";
    const QStringView parola = prima.left(fine);
    if (!parola.endsWith(u"uanti") || parola.size() < 6 || (parola[fine - 6] != u'Q' && parola[fine - 6] != u'q'))
        return false;
    const auto lettera = [](QChar c) { return c.isLetterOrNumber() || c == u'_' || c.isMark(); };
    return fine == 6 || !lettera(parola[fine - 7]);
}

QString nome(QStringView simbolo, bool plurale) {
    for (const Unità& u : unità) {
        if (simbolo == QLatin1String(u.simbolo))
            return QString::fromUtf8(plurale ? u.plurale : u.nome);
    }
    return simbolo.toString();
}

bool èSimbolo(QStringView parola) {
    return std::any_of(std::begin(unità), std::end(unità),
                       [parola](const Unità& u) { return parola == QLatin1String(u.simbolo); });
}

} // namespace

// Read by hand, not with regular expressions: every button's name is read as its window is built,
// and in the browser a regular expression costs the first frame of the page.
QString comeSiLegge(const QString& testo) {
    const QString detto = conLaÈ(testo);
    QString letto;
    letto.reserve(detto.size() + 16);
    for (qsizetype i = 0; i < detto.size();) {
        if (!detto[i].isLetter()) {
            letto += detto[i++];
            continue;
        }
        // A symbol is a word of its own: no letter before or after it, nor an apostrophe after it,
        // which would make "l'" the article.
        qsizetype fine = i;
        while (fine < detto.size() && detto[fine].isLetter())
            ++fine;
        const QStringView parola = QStringView(detto).mid(i, fine - i);
        const bool apostrofo = fine < detto.size() && (detto[fine] == u'\'' || detto[fine] == u'’');
        if (èSimbolo(parola) && !apostrofo)
            letto += nome(parola, alPlurale(QStringView(detto).left(i)));
        else
            letto += parola;
        i = fine;
    }
    return letto;
}

} // namespace catalogue
