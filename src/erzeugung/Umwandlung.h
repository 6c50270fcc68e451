#pragma once

#include <QString>

/// The longest answer that the conversion message shows whole.
inline constexpr qsizetype LaengsteAntwort = 40;

/// The text itself when it has at most `hoechstens` UTF-16 units (at least 2); otherwise its
/// beginning and its end around "…", `hoechstens` units in all or one fewer, so that no
/// surrogate pair is split.
QString MitteGekuerzt(const QString& text, qsizetype hoechstens);

/// The message for a size answer that is not a whole number, the answer between
/// apostrophes, shortened in its middle beyond LaengsteAntwort so that the end is not lost.
QString Umwandlungsfehler(const QString& antwort);
