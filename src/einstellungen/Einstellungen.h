#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// What the program keeps between two runs, in the desktop's place for settings (on Linux
// ~/.config/Wendelhag/Wendelhag.conf, or under $XDG_CONFIG_HOME). Every reading checks what
// it finds: a value that is missing, of the wrong kind or out of its range gives the reader's
// default, and a file of another version counts as empty, so that a damaged or foreign file
// never stops the program. A place that cannot be read or written keeps nothing and says
// nothing.

/// The version of the settings this program reads and writes.
inline constexpr int Einstellungsversion = 1;

/// The setting `schluessel`, or `vorgabe` where none was kept or it is not true or false.
bool Einstellung(const QString& schluessel, bool vorgabe);
/// The whole number kept as `schluessel` when it lies in [kleinste, groesste], else `vorgabe`.
int Zahleinstellung(const QString& schluessel, int vorgabe, int kleinste, int groesste);
/// The text kept as `schluessel` when it is one of `erlaubt`, else `vorgabe`.
QString Einstellung(const QString& schluessel, const QStringList& erlaubt, const QString& vorgabe);
/// The text kept as `schluessel`, or `vorgabe` where none was kept or it is no text.
QString Texteinstellung(const QString& schluessel, const QString& vorgabe);
/// The bytes kept as `schluessel`, empty where none were kept or they are no bytes.
QByteArray Dateneinstellung(const QString& schluessel);

/// Keeps `wert` as the setting `schluessel`; a file of another version is replaced by one of
/// this program's.
void EinstellungSetzen(const QString& schluessel, bool wert);
void EinstellungSetzen(const QString& schluessel, int wert);
void EinstellungSetzen(const QString& schluessel, const QString& wert);
void EinstellungSetzen(const QString& schluessel, const QByteArray& wert);

/// Forgets every setting: each reading gives its default from now on.
void EinstellungenZuruecksetzen();
