// The languages the program speaks, and the one it speaks now.
//
// Russian is the language of the sources: with it nothing is loaded and
// every text is the one written in the code. Kazakh and English come from
// the translation files compiled into the program (":/i18n/talvoro_kk.qm",
// ":/i18n/talvoro_en.qm"). A change loads the new translation, and Qt
// sends every widget a LanguageChange event, on which each says its texts
// again.
#pragma once

#include <QString>
#include <QStringList>
#include <string>

#include "message_text.h"

// The codes in the order of the menu: "ru", "kk", "en".
QStringList LanguageCodes();
// A language's name in itself: "Русский", "Қазақша", "English"; "" for an
// unknown code.
QString LanguageName(const QString& code);

// The language chosen in the menu "Язык" and remembered in the settings.
// Before any was chosen, the system's language when it is Russian, Kazakh
// or English, else Russian. Readable before the application object is made.
QString RememberedLanguage();

// The translation of `source` in `context` into `code`, read from the
// translation file itself: for what is said before the application object
// is made (the usage). The source itself for "ru" or a missing one.
QString TranslatedBeforeStart(const QString& code, const char* context, const char* source);

// Speaks `code` from now on, Qt's own texts too where the system has
// their translation (see QtTranslation in language.cpp). False, with
// nothing changed, for an unknown code or a translation of the program's
// own that cannot be loaded.
bool SetLanguage(const QString& code);
// The language spoken now; "ru" until another is set.
QString CurrentLanguage();

// A message of the layers without Qt (record/, game/) in the language
// spoken now.
QString Translated(const TMessage& message);
// The translation of those messages into the language spoken now, for the
// names the game layer writes into records.
std::string TranslatedSource(const TTextSource& source, int32_t count);

// The path of a resource that comes in each language: `base` + `suffix`
// in Russian, `base` + "_kk" + `suffix` in Kazakh, and so on
// (":/help/rules", ".html" gives ":/help/rules_kk.html").
QString LanguageResource(const QString& base, const QString& suffix);
