// What assistive technology meets: the spoken form of the program's texts, and the JSON that
// carries them to the page.

#include "platform/access/jsonwriter.h"
#include "platform/access/spoken.h"

#include <QtTest>

class TestAccess : public QObject {
    Q_OBJECT

private slots:
    void spokenText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("spoken");
        // clang-format off
        // Captions drawn with spaced letters, single or double blanks, are read as their words.
        QTest::newRow("Fine") << "F i n e" << "Fine";
        QTest::newRow("Esci") << "E S C I" << "Esci";
        QTest::newRow("Esatto") << "E  s  a  t  t  o" << "Esatto";
        QTest::newRow("Errato") << "E  r  r  a  t  o" << "Errato";
        // Anything else stands as it is, blanks included.
        QTest::newRow("a caption of words") << "IL LITRO E I SUOI  SOTTOMULTIPLI" << "IL LITRO E I SUOI  SOTTOMULTIPLI";
        QTest::newRow("one letter") << "l" << "l";
        QTest::newRow("a number") << "1000" << "1000";
        QTest::newRow("spaced digits") << "1 0 0" << "1 0 0";
        QTest::newRow("letters and a digit") << "a b 1" << "a b 1";
        // Without a reading of the program's words, a question loses only the blank before "?".
        QTest::newRow("a question") << "E' più capace l'hl o il dal ?" << "E' più capace l'hl o il dal?";
        QTest::newRow("empty") << "" << "";
        // clang-format on
    }
    void spokenText() {
        QFETCH(QString, text);
        QFETCH(QString, spoken);
        QCOMPARE(platform::spokenText(text), spoken);
    }

    // The page reads back, with JSON.parse, every text and number as the program wrote it.
    void jsonWriter_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("blanks") << "E  s  a  t  t  o";
        QTest::newRow("accents") << "Misure di capacità";
        QTest::newRow("quotes and backslash") << R"(l'hl "o" il \dal)";
        QTest::newRow("lines and tabs") << "Dom.\tTempo\nparziale\r";
        QTest::newRow("other control characters") << QString(QChar(1)) + QChar(0x1f);
        QTest::newRow("empty") << "";
    }
    void jsonWriter() {
        QFETCH(QString, text);
        platform::JsonWriter json;
        json.beginObject();
        json.key("windows").beginArray();
        for (int id : {1, 2}) {
            json.beginObject();
            json.key("id").value(id);
            json.key("name").value(text);
            json.key("items").beginArray();
            json.endArray();
            json.endObject();
        }
        json.endArray();
        json.key("disabled").value(true);
        json.key("dpr").value(4.0 / 3);
        json.key("unbounded").value(qInf());
        json.endObject();

        QJsonParseError error;
        const QJsonDocument read = QJsonDocument::fromJson(json.text(), &error);
        QVERIFY2(error.error == QJsonParseError::NoError, qPrintable(error.errorString() + ": " + json.text()));
        const auto window = [&](int id) { return QJsonObject{{"id", id}, {"name", text}, {"items", QJsonArray()}}; };
        const QJsonObject expected{{"windows", QJsonArray{window(1), window(2)}},
                                   {"disabled", true},
                                   {"dpr", 4.0 / 3},
                                   {"unbounded", QJsonValue::Null}};
        QCOMPARE(read.object(), expected);
    }
};

QTEST_MAIN(TestAccess)
#include "tst_access.moc"
