#include "Einstellungen.h"

#include <QFile>
#include <QSettings>
#include <QVariant>

#include <optional>

namespace {

const QString Versionsschluessel = QStringLiteral("Version");

/// Named here, not by the application, so that every program of the project, its tests
/// included, reads the same place.
QSettings Ablage()
{
    return QSettings(QStringLiteral("Wendelhag"), QStringLiteral("Wendelhag"));
}

/// Whether the settings in `ablage` are this program's: written by it, or by one before
/// versions were kept, which wrote the same keys.
bool Eigene(const QSettings& ablage)
{
    const QVariant version = ablage.value(Versionsschluessel);
    return !version.isValid() || version.toString() == QString::number(Einstellungsversion);
}

/// What is kept as `schluessel`; nothing from a file of another version.
QVariant Lesen(const QString& schluessel)
{
    const QSettings ablage = Ablage();
    if (!Eigene(ablage)) return {};
    return ablage.value(schluessel);
}

/// A number, a truth or a text as the text it is written as in the file: read from the file
/// a value is text, kept from this run it is of the type it was set as. Anything else (a list
/// that a comma made, bytes, a variant of another type) is none.
std::optional<QString> AlsText(const QVariant& wert)
{
    switch (wert.typeId()) {
    case QMetaType::QString:
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::LongLong:
        return wert.toString();
    default:
        return std::nullopt;
    }
}

void Schreiben(const QString& schluessel, const QVariant& wert)
{
    QSettings ablage = Ablage();
    // A damaged file would be read again as damaged, and a foreign one mixed with ours:
    // both give way to a file of this program's.
    if (ablage.status() == QSettings::FormatError || !Eigene(ablage)) {
        ablage.clear();
        ablage.sync();
        QFile::remove(ablage.fileName());
    }
    QSettings neu = Ablage();
    neu.setValue(Versionsschluessel, Einstellungsversion);
    neu.setValue(schluessel, wert);
}

} // namespace

bool Einstellung(const QString& schluessel, bool vorgabe)
{
    const std::optional<QString> text = AlsText(Lesen(schluessel));
    if (text == QStringLiteral("true")) return true;
    if (text == QStringLiteral("false")) return false;
    return vorgabe;
}

int Zahleinstellung(const QString& schluessel, int vorgabe, int kleinste, int groesste)
{
    const std::optional<QString> text = AlsText(Lesen(schluessel));
    if (!text) return vorgabe;
    bool zahl = false;
    const int wert = text->toInt(&zahl);
    return zahl && wert >= kleinste && wert <= groesste ? wert : vorgabe;
}

QString Einstellung(const QString& schluessel, const QStringList& erlaubt, const QString& vorgabe)
{
    const std::optional<QString> text = AlsText(Lesen(schluessel));
    return text && erlaubt.contains(*text) ? *text : vorgabe;
}

QString Texteinstellung(const QString& schluessel, const QString& vorgabe)
{
    return AlsText(Lesen(schluessel)).value_or(vorgabe);
}

QByteArray Dateneinstellung(const QString& schluessel)
{
    const QVariant wert = Lesen(schluessel);
    return wert.typeId() == QMetaType::QByteArray ? wert.toByteArray() : QByteArray();
}

void EinstellungSetzen(const QString& schluessel, bool wert)
{
    Schreiben(schluessel, wert);
}

void EinstellungSetzen(const QString& schluessel, int wert)
{
    Schreiben(schluessel, wert);
}

void EinstellungSetzen(const QString& schluessel, const QString& wert)
{
    Schreiben(schluessel, wert);
}

void EinstellungSetzen(const QString& schluessel, const QByteArray& wert)
{
    Schreiben(schluessel, wert);
}

void EinstellungenZuruecksetzen()
{
    QSettings ablage = Ablage();
    ablage.clear();
}
