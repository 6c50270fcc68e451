#pragma once

#include <QByteArray>
#include <QString>

/// Writes the bytes as the file at pfad through a QSaveFile, so that the name holds either
/// the whole new file or what it held before; an empty text, or the reason in German.
QString Sichern(const QString& pfad, const QByteArray& daten);
