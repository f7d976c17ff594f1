#include "language.h"

#include <QCoreApplication>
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
    const QString code = settings.value(QStringLiteral("language")).toString();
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
    if (code == Current()) {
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
    std::unique_ptr<QTranslator> old = std::move(Installed());
    Installed() = std::move(translator);
    if (Installed()) {
        QCoreApplication::installTranslator(Installed().get());
    }
    if (old) {
        QCoreApplication::removeTranslator(old.get());
    }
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
