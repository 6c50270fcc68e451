#include "Sichern.h"

#include <QCoreApplication>
#include <QSaveFile>

namespace {

/// The German reason why the save file failed, with the system's own words.
QString Grund(const QSaveFile& datei)
{
    const QString system = datei.errorString();
    switch (datei.error()) {
    case QFileDevice::OpenError:
    case QFileDevice::PermissionsError:
        return QCoreApplication::translate(
                   "Sichern", "Die Datei lässt sich in diesem Ordner nicht anlegen (%1).")
            .arg(system);
    case QFileDevice::WriteError:
    case QFileDevice::ResourceError:
        return QCoreApplication::translate(
                   "Sichern", "Beim Schreiben trat ein Fehler auf, etwa weil der Datenträger "
                              "voll ist (%1).")
            .arg(system);
    case QFileDevice::RenameError:
        return QCoreApplication::translate(
                   "Sichern", "Die fertige Datei ließ sich nicht unter ihren Namen stellen (%1).")
            .arg(system);
    default:
        return system;
    }
}

} // namespace

QString Sichern(const QString& pfad, const QByteArray& daten, const TAbschluss& abschluss)
{
    QSaveFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return Grund(datei);
    // A disk that fills up takes only part of a write; the part after it fails with the
    // reason.
    for (qint64 geschrieben = 0; geschrieben < daten.size();) {
        const qint64 n = datei.write(daten.constData() + geschrieben, daten.size() - geschrieben);
        if (n <= 0) {
            const QString grund = Grund(datei);
            // Nothing of the new file ever stands under the name.
            datei.cancelWriting();
            return grund;
        }
        geschrieben += n;
    }
    // Only here does the new file take the name; until then the old one stands.
    if (!(abschluss ? abschluss(datei) : datei.commit())) return Grund(datei);
    return {};
}
