#include "TAblage.h"

#include "Wendelhagdatei.h"

#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

TAblage::TAblage(QWidget& fenster, TOeffnen oeffnen)
    : QObject(&fenster), FOeffnen(std::move(oeffnen))
{
    // The window's children take no drops, so every drag over the window reaches it.
    fenster.setAcceptDrops(true);
    fenster.installEventFilter(this);
}

std::optional<QString> TAblage::Datei(const QMimeData* daten)
{
    if (!daten || !daten->hasUrls()) return std::nullopt;
    const QList<QUrl> urls = daten->urls();
    if (urls.size() != 1 || !urls.front().isLocalFile()) return std::nullopt;
    const QString pfad = urls.front().toLocalFile();
    if (QFileInfo(pfad).suffix().compare(WendelhagEndung(), Qt::CaseInsensitive) != 0)
        return std::nullopt;
    return pfad;
}

bool TAblage::eventFilter(QObject* objekt, QEvent* ereignis)
{
    switch (ereignis->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* ziehen = static_cast<QDragMoveEvent*>(ereignis);
        if (FAn && Datei(ziehen->mimeData()))
            ziehen->acceptProposedAction();
        else
            ziehen->ignore();
        return true;
    }
    case QEvent::Drop: {
        auto* ablegen = static_cast<QDropEvent*>(ereignis);
        const std::optional<QString> pfad = FAn ? Datei(ablegen->mimeData()) : std::nullopt;
        if (!pfad) {
            ablegen->ignore();
            return true;
        }
        ablegen->acceptProposedAction();
        // The file is opened after the drop has ended, so that the dragging program is not
        // kept waiting by a message box.
        QMetaObject::invokeMethod(
            this, [this, p = *pfad] { FOeffnen(p); }, Qt::QueuedConnection);
        return true;
    }
    default:
        return QObject::eventFilter(objekt, ereignis);
    }
}
