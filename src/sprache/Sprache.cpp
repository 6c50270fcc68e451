/*
 * Converts between TSprache values and their words, picks a language from a locale or the
 * program's arguments, and holds the texts about the option. Sprachangabe only extracts the raw
 * word; SpracheAusText decides whether it names a language. Apart from QtDeutschEinsetzen, which
 * installs a translator, nothing here changes the application.
 */
#include "Sprache.h"

#include <QCoreApplication>

bool QtDeutschEinsetzen(QTranslator& uebersetzer, const QString& ordner)
{
    if (!uebersetzer.load(QStringLiteral("qtbase_de"), ordner)) return false;
    return QCoreApplication::installTranslator(&uebersetzer);
}

std::optional<TSprache> SpracheAusText(const QString& text)
{
    if (text == QLatin1String("de")) return TSprache::Deutsch;
    if (text == QLatin1String("en")) return TSprache::Englisch;
    return std::nullopt;
}

QString Sprachkuerzel(TSprache sprache)
{
    return sprache == TSprache::Englisch ? QStringLiteral("en") : QStringLiteral("de");
}

TSprache SpracheDesSystems(const QLocale& system)
{
    // The interface languages, first the one the user put first: "en-GB", "de-DE", "C".
    const QStringList sprachen = system.uiLanguages();
    // Without a list of interface languages the locale's own name decides, such as "en_GB"; the
    // prefix test below fits both spellings.
    const QString erste = sprachen.isEmpty() ? system.name() : sprachen.first();
    return erste.startsWith(QLatin1String("en")) ? TSprache::Englisch : TSprache::Deutsch;
}

std::optional<QString> Sprachangabe(const QStringList& argumente)
{
    const QString lang = QStringLiteral("--sprache");
    const QString mitGleich = lang + u'=';
    std::optional<QString> wert;
    // Starts behind the program's name. A later option overwrites an earlier one: "--sprache en
    // --sprache=de" gives "de".
    for (qsizetype i = 1; i < argumente.size(); ++i) {
        const QString& a = argumente[i];
        // After "--" every word is a file's name.
        if (a == QLatin1String("--")) break;
        // The separate form consumes the next word whatever it is, even "--". As the last word it
        // yields a null string instead of nullopt, so the option still counts as given.
        if (a.startsWith(mitGleich))
            wert = a.mid(mitGleich.size());
        else if (a == lang)
            wert = i + 1 < argumente.size() ? argumente[++i] : QString();
    }
    return wert;
}

QString Sprachfehler(const QString& wert)
{
    // One arg call fills both places, since it replaces each occurrence of %1.
    return QStringLiteral("wendelhag: Die Sprache „%1“ gibt es nicht. Möglich sind de und en, "
                          "zum Beispiel: wendelhag --sprache en\n"
                          "wendelhag: There is no language \"%1\". Possible are de and en, for "
                          "example: wendelhag --sprache en")
        .arg(wert);
}

QString Sprachhilfe()
{
    // Looked up at each call, so the text follows the translators installed by then.
    return QCoreApplication::translate(
        "Befehlszeile", "Startet in dieser Sprache: de (Deutsch) oder en (English). Ohne die "
                        "Angabe gilt die im Fenster gewählte, sonst die des Systems.");
}
