#include "language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <QTranslator>
#include <memory>

#include "bitmap.h"

namespace {

const QString kSourceLanguage = QStringLiteral("ru");

struct TLanguageEntry {
    const char* Code;
    const char* Name;
};

constexpr TLanguageEntry kLanguages[] = {
    {"ru", "Русский"},
    {"kk", "Қазақша"},
    {"en", "English"},
};

QString& Current() {
    static QString current = kSourceLanguage;
    return current;
}

// The translation installed now; none for the source language.
std::unique_ptr<QTranslator>& Installed() {
    static std::unique_ptr<QTranslator> installed;
    return installed;
}

// Qt's own texts (the file dialogs, their questions) in the language
// spoken, from the system's Qt translations; none for English, whose texts
// they are, or when the system has none.
std::unique_ptr<QTranslator>& QtInstalled() {
    static std::unique_ptr<QTranslator> installed;
    return installed;
}

// Whether the Qt translation of the language spoken has been looked for.
bool& QtTranslationChosen() {
    static bool chosen = false;
    return chosen;
}

// The system's translation of Qt's texts for `code`. Kazakh falls back to
// Russian, which those who speak Kazakh read, where the system has no
// Kazakh one (Debian 12 has none).
std::unique_ptr<QTranslator> QtTranslation(const QString& code) {
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    for (const QString& candidate :
         code == QLatin1String("kk") ? QStringList{code, kSourceLanguage} : QStringList{code}) {
        auto translator = std::make_unique<QTranslator>();
        if (candidate != QLatin1String("en") &&
            translator->load(QStringLiteral("qtbase_") + candidate, folder)) {
            return translator;
        }
    }
    return nullptr;
}

// Swaps the installed translation in `slot` for `next`, installing first
// so that the texts change once.
void Replace(std::unique_ptr<QTranslator>& slot, std::unique_ptr<QTranslator> next) {
    std::unique_ptr<QTranslator> old = std::move(slot);
    slot = std::move(next);
    if (slot) {
        QCoreApplication::installTranslator(slot.get());
    }
    if (old) {
        QCoreApplication::removeTranslator(old.get());
    }
}

// The system's language when it is one of the program's, else Russian.
QString SystemLanguage() {
    switch (QLocale::system().language()) {
        case QLocale::Kazakh:
            return QStringLiteral("kk");
        case QLocale::English:
            return QStringLiteral("en");
        default:
            return kSourceLanguage;
    }
}

}  // namespace

QStringList LanguageCodes() {
    QStringList codes;
    for (const TLanguageEntry& language : kLanguages) {
        codes << QString::fromLatin1(language.Code);
    }
    return codes;
}

QString LanguageName(const QString& code) {
    for (const TLanguageEntry& language : kLanguages) {
        if (code == QLatin1String(language.Code)) {
            return QString::fromUtf8(language.Name);
        }
    }
    return {};
}

QString RememberedLanguage() {
    // The program's own settings, named as main() names the application.
    const QSettings settings(QSettings::NativeFormat, QSettings::UserScope,
                             QStringLiteral("talvoro"), QStringLiteral("talvoro"));
    const QString key = QStringLiteral("language");
    if (!settings.contains(key)) {
        return SystemLanguage();  // nothing chosen yet: the first start
    }
    const QString code = settings.value(key).toString();
    return LanguageName(code).isEmpty() ? kSourceLanguage : code;
}

QString TranslatedBeforeStart(const QString& code, const char* context, const char* source) {
    QTranslator translator;
    if (code != kSourceLanguage &&
        translator.load(QStringLiteral(":/i18n/talvoro_%1.qm").arg(code))) {
        const QString translated = translator.translate(context, source);
        if (!translated.isEmpty()) {
            return translated;
        }
    }
    return QString::fromUtf8(source);
}

bool SetLanguage(const QString& code) {
    if (LanguageName(code).isEmpty()) {
        return false;
    }
    if (code == Current() && QtTranslationChosen()) {
        return true;
    }
    std::unique_ptr<QTranslator> translator;
    if (code != kSourceLanguage) {
        translator = std::make_unique<QTranslator>();
        if (!translator->load(QStringLiteral(":/i18n/talvoro_%1.qm").arg(code))) {
            return false;
        }
    }
    // Installing or removing a translation sends the LanguageChange events;
    // the language is current before any of them is handled.
    Current() = code;
    SetArtworkLanguage(code == kSourceLanguage ? QString() : code);
    Replace(Installed(), std::move(translator));
    Replace(QtInstalled(), QtTranslation(code));
    QtTranslationChosen() = true;
    return true;
}

QString CurrentLanguage() {
    return Current();
}

std::string TranslatedSource(const TTextSource& source, int32_t count) {
    if (Current() == kSourceLanguage || source.Source == nullptr) {
        return SourceLanguage(source, count);
    }
    return QCoreApplication::translate(source.Context, source.Source, nullptr,
                                       source.Counted ? count : -1)
        .toStdString();
}

QString Translated(const TMessage& message) {
    return QString::fromStdString(message.Text(TranslatedSource));
}

QString LanguageResource(const QString& base, const QString& suffix) {
    if (Current() == kSourceLanguage) {
        return base + suffix;
    }
    return base + QLatin1Char('_') + Current() + suffix;
}
