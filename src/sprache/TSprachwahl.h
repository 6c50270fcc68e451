#pragma once

#include "Sprache.h"

#include <QTranslator>

/// The language the whole program speaks now. Setting one installs its translations, the
/// program's own built in and Qt's for its dialogs; Qt then tells every window and every
/// room with QEvent::LanguageChange, and each writes its texts anew. Made, it installs
/// nothing: the window speaks the German of its source texts with Qt's own English dialogs.
class TSprachwahl
{
  public:
    TSprachwahl() = default;
    TSprachwahl(const TSprachwahl&) = delete;
    TSprachwahl& operator=(const TSprachwahl&) = delete;

    /// Speaks `sprache` from now on. Returns false where its translation could not be loaded
    /// (then the window stays German).
    bool Setzen(TSprache sprache);
    TSprache Sprache() const { return FSprache; }

  private:
    QTranslator FProgramm; ///< the program's texts in the language, where it is not German
    QTranslator FQt;       ///< Qt's own German texts: the dialogs' buttons, the command line
    TSprache FSprache = TSprache::Deutsch;
};
