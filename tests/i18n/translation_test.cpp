// The translation files hold every text of the sources, each finished,
// with the numbered places (%1, %n) of its source; nothing in them is
// stale. The texts are those lupdate finds in the sources now.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <map>
#include <string>
#include <vector>

namespace {

// One message of a translation file, or one text of the sources. On the sources' side Faults reads
// only Source and Counted; Type and Translations matter on the translated side.
struct TText {
    TText() = default;
    TText(QString context, QString source, bool counted = false)
        : Context(std::move(context)), Source(std::move(source)), Counted(counted) {}

    QString Context;
    QString Source;
    // Set by numerus="yes". Source then joins the Russian forms with bars, as in "%n шар|%n
    // шаров", and Translations holds one entry for each numerusform.
    bool Counted = false;
    QString Type;              // "", "unfinished", "vanished", "obsolete"
    QStringList Translations;  // one, or one form for each number
};

using TKey = std::pair<QString, QString>;  // context and source

// The map is sorted by context, then source, so faults come out in the same order on every run.
struct TTsFile {
    QString Language;
    QString SourceLanguage;
    std::map<TKey, TText> Texts;
    QString Error;  // "" when it could be read
};

// Reads the XML as a stream; `context` and `text` carry what was read from one element to the
// next. Malformed XML ends the loop early: Error is set and Texts holds only the messages before
// the break.
TTsFile ParseTs(const QByteArray& bytes) {
    TTsFile file;
    QXmlStreamReader xml(bytes);
    QString context;
    TText text;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto name = xml.name();
            if (name == QLatin1String("TS")) {
                file.Language = xml.attributes().value("language").toString();
                file.SourceLanguage = xml.attributes().value("sourcelanguage").toString();
            } else if (name == QLatin1String("name")) {
                // A context's name comes before its messages, so it holds for each of them until
                // the next name.
                context = xml.readElementText();
            } else if (name == QLatin1String("message")) {
                // A fresh TText drops the type and translations of the message before. The numerus
                // attribute is read here because the translation branch depends on it.
                text =
                    TText{context, {}, xml.attributes().value("numerus") == QLatin1String("yes")};
            } else if (name == QLatin1String("source")) {
                text.Source = xml.readElementText();
            } else if (name == QLatin1String("translation")) {
                text.Type = xml.attributes().value("type").toString();
                // A counted translation has child elements, which readElementText treats as an
                // error, so it is left unread here and its forms arrive as numerusform elements.
                if (!text.Counted) {
                    text.Translations << xml.readElementText();
                }
            } else if (name == QLatin1String("numerusform")) {
                text.Translations << xml.readElementText();
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            // Filed only at the end tag, when source, type and translations are all in. A later
            // message with the same context and source replaces the earlier one.
            file.Texts[{text.Context, text.Source}] = text;
        }
    }
    if (xml.hasError()) {
        file.Error = xml.errorString();
    }
    return file;
}

// The places a text fills in: %1 to %9, and %n.
QSet<QString> Places(const QString& text) {
    static const QRegularExpression place(QStringLiteral("%[1-9n]"));
    // A set, so a translation may reorder or repeat places: "%2, %1" matches "%1: %2".
    QSet<QString> places;
    for (const auto& match : place.globalMatch(text)) {
        places.insert(match.captured());
    }
    return places;
}

// Every fault of `file` against the texts the sources hold, one line each.
QStringList Faults(const TTsFile& file, const std::map<TKey, TText>& sources) {
    QStringList faults;
    if (!file.Error.isEmpty()) {
        // Returned alone, since a file cut short would also report every text after the break as
        // missing.
        return {QStringLiteral("unreadable: ") + file.Error};
    }
    if (file.SourceLanguage != QLatin1String("ru")) {
        faults << QStringLiteral("the source language is not ru");
    }
    for (const auto& [key, source] : sources) {
        const auto found = file.Texts.find(key);
        const QString where = key.first + QStringLiteral(" \"") + key.second + QStringLiteral("\"");
        if (found == file.Texts.end()) {
            faults << QStringLiteral("missing: ") + where;
            continue;
        }
        const TText& text = found->second;
        // A finished message has no type. One that has a type is still checked further, so a text
        // can give several faults.
        if (!text.Type.isEmpty()) {
            faults << text.Type + QStringLiteral(": ") + where;
        }
        // A plain message with an empty translation element still holds one empty string and is
        // reported by the loop below. This catches a message without the element, or a counted one
        // without forms.
        if (text.Translations.isEmpty()) {
            faults << QStringLiteral("no translation: ") + where;
        }
        // Each form is checked by itself. For a counted source only the part before the first bar
        // is compared: "%n шар|%n шаров" gives "%n шар", so each form needs %n and nothing else.
        for (const QString& translation : text.Translations) {
            if (translation.trimmed().isEmpty()) {
                faults << QStringLiteral("empty: ") + where;
            } else if (Places(translation) !=
                       Places(source.Counted ? source.Source.section('|', 0, 0) : source.Source)) {
                faults << QStringLiteral("other places than its source: ") + where +
                              QStringLiteral(" -> \"") + translation + QStringLiteral("\"");
            }
        }
    }
    // The other direction: texts the file holds and the sources do not.
    for (const auto& [key, text] : file.Texts) {
        if (sources.count(key) == 0) {
            faults << QStringLiteral("not in the sources any more: ") + key.first +
                          QStringLiteral(" \"") + key.second + QStringLiteral("\"");
        }
    }
    return faults;
}

// The build passes its lists as one string joined by bars. Empty parts are skipped, so an empty
// list adds no empty argument.
QStringList Split(const char* joined) {
    return QString::fromUtf8(joined).split(QLatin1Char('|'), Qt::SkipEmptyParts);
}

// What lupdate finds in the sources now, read as a new translation file.
std::map<TKey, TText> TextsOfTheSources() {
    // A new directory holds no earlier sources.ts for lupdate to merge with. It is removed on
    // return, so the file is read into memory before that.
    QTemporaryDir dir;
    const QString ts = dir.filePath(QStringLiteral("sources.ts"));
    QStringList arguments = Split(TALVORO_TEXT_DIRS);
    arguments << QStringLiteral("-extensions") << QStringLiteral("cpp,h")
              << Split(TALVORO_LUPDATE_OPTIONS) << QStringLiteral("-silent")
              << QStringLiteral("-ts") << ts;
    QProcess lupdate;
    lupdate.start(QString::fromUtf8(TALVORO_LUPDATE), arguments);
    // False after two minutes or when the program cannot be started. ADD_FAILURE is used because
    // ASSERT macros need a function returning void; the empty map then stops the caller at its
    // first ASSERT_GT.
    if (!lupdate.waitForFinished(120000) || lupdate.exitCode() != 0) {
        ADD_FAILURE() << "lupdate failed: " << lupdate.readAllStandardError().toStdString();
        return {};
    }
    QFile file(ts);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "lupdate wrote nothing";
        return {};
    }
    return ParseTs(file.readAll()).Texts;
}

TEST(TranslationFiles, HoldEveryTextOfTheSourcesFinished) {
    const std::map<TKey, TText> sources = TextsOfTheSources();
    // The window's and the record layer's texts are found, the counted one too.
    ASSERT_GT(sources.count({QStringLiteral("TForm1"), QStringLiteral("Начать новую игру")}), 0u);
    ASSERT_GT(
        sources.count({QStringLiteral("RecordReplay"), QStringLiteral("%n шар|%n шара|%n шаров")}),
        0u);
    for (const QString& path : Split(TALVORO_TS_FILES)) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        const TTsFile ts = ParseTs(file.readAll());
        // talvoro_kk.ts is Kazakh.
        EXPECT_EQ(QStringLiteral("talvoro_") + ts.Language, QFileInfo(path).completeBaseName());
        // EXPECT below rather than ASSERT, so one faulty language does not hide the faults of the
        // next.
        const QStringList faults = Faults(ts, sources);
        EXPECT_TRUE(faults.isEmpty()) << path.toStdString() << ":\n"
                                      << faults.join(QLatin1Char('\n')).toStdString();
    }
}

// The check itself, on a file with one fault of each kind.
TEST(TranslationFiles, TheCheckNamesEachKindOfFault) {
    // Written by hand, so the check is tried without running lupdate. "Выход" is translated
    // properly and must give no line.
    const std::map<TKey, TText> sources{
        {{"C", "Ход %1"}, {"C", "Ход %1"}},
        {{"C", "Да"}, {"C", "Да"}},
        {{"C", "Нет"}, {"C", "Нет"}},
        {{"C", "Игра"}, {"C", "Игра"}},
        {{"C", "%n шар|%n шаров"}, {"C", "%n шар|%n шаров", true}},
        {{"C", "Выход"}, {"C", "Выход"}},
    };
    const QByteArray ts = R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>C</name>
    <message><source>Ход %1</source><translation>Move</translation></message>
    <message><source>Да</source><translation type="unfinished">Yes</translation></message>
    <message><source>Нет</source><translation></translation></message>
    <message numerus="yes"><source>%n шар|%n шаров</source><translation>
        <numerusform>%n ball</numerusform><numerusform></numerusform></translation></message>
    <message><source>Выход</source><translation>Exit</translation></message>
    <message><source>Старое</source><translation>Old</translation></message>
</context>
</TS>
)";
    const QStringList faults = Faults(ParseTs(ts), sources);
    // In key order: "%" sorts before the Cyrillic letters, then Д, И, Н, Х. The stale text comes
    // last because its loop runs second. The counted text gives one line, for its empty second
    // form.
    const QStringList expected{
        QStringLiteral("empty: C \"%n шар|%n шаров\""),
        QStringLiteral("unfinished: C \"Да\""),
        QStringLiteral("missing: C \"Игра\""),
        QStringLiteral("empty: C \"Нет\""),
        QStringLiteral("other places than its source: C \"Ход %1\" -> \"Move\""),
        QStringLiteral("not in the sources any more: C \"Старое\""),
    };
    EXPECT_EQ(faults, expected) << faults.join(QLatin1Char('\n')).toStdString();
}

}  // namespace
