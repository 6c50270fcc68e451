#pragma once

#include <QLibraryInfo>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTranslator>

#include <optional>

/// The languages the window speaks. German is the language of the source texts and needs no
/// translation file; every other one is a .qm file built into the program.
enum class TSprache { Deutsch, Englisch };

/// Loads Qt's own German texts (qtbase_de.qm from `ordner`) into `uebersetzer` and installs
/// it in the application, so that the standard buttons of the dialogs read "Abbrechen"
/// instead of "Cancel". Returns false and installs nothing when the file is missing: then the
/// buttons stay English and everything else works as before. `uebersetzer` must outlive its
/// use.
bool QtDeutschEinsetzen(QTranslator& uebersetzer,
                        const QString& ordner = QLibraryInfo::path(QLibraryInfo::TranslationsPath));

/// The language of a command line's or a setting's word: "de" or "en"; nothing for any other.
std::optional<TSprache> SpracheAusText(const QString& text);
/// The word of a language, as the command line and the setting write it: "de", "en".
QString Sprachkuerzel(TSprache sprache);
/// The language a system of that interface language gets: English where it is English, German
/// everywhere else, the plain C locale included.
TSprache SpracheDesSystems(const QLocale& system);
/// The value that `--sprache` was given in `argumente` (a program's arguments, the program
/// first), "--sprache en" or "--sprache=en"; nothing where it is not given.
std::optional<QString> Sprachangabe(const QStringList& argumente);
/// The refusal of a `--sprache` value that names no language, in German and in English,
/// because the language the reader understands is the one that could not be told.
QString Sprachfehler(const QString& wert);
/// The description of the `--sprache` option for the command line's help.
QString Sprachhilfe();
