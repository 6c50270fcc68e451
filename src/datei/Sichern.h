#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class QSaveFile;

/// Puts a save file whose bytes are all written under its name, as QSaveFile::commit does;
/// false when that failed, with the file's error set.
using TAbschluss = std::function<bool(QSaveFile&)>;

/// Writes the bytes as the file at pfad through a QSaveFile, so that the name holds either
/// the whole new file or what it held before; an empty text, or the reason in German. The
/// file is put under its name by `abschluss`, QSaveFile::commit when it is empty.
QString Sichern(const QString& pfad, const QByteArray& daten, const TAbschluss& abschluss = {});
