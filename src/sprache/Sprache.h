#pragma once

#include <QLibraryInfo>
#include <QString>
#include <QTranslator>

/// Loads Qt's own German texts (qtbase_de.qm from `ordner`) into `uebersetzer` and installs
/// it in the application, so that the standard buttons of the dialogs read "Abbrechen"
/// instead of "Cancel". The window is German whatever the user's locale, so this is German
/// always. Returns false and installs nothing when the file is missing: then the buttons
/// stay English and everything else works as before. `uebersetzer` must outlive its use.
bool QtDeutschEinsetzen(QTranslator& uebersetzer,
                        const QString& ordner = QLibraryInfo::path(QLibraryInfo::TranslationsPath));
