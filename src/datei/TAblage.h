#pragma once

#include <QObject>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class QMimeData;

/// Lets a window open a maze file dropped on it: while switched on, it takes the drag of
/// exactly one local file whose name ends in .wendelhag, in any case, and hands its path on
/// when it is dropped. Switched off, the window refuses every drag.
class TAblage : public QObject
{
    Q_OBJECT

  public:
    /// Opens the file at the path.
    using TOeffnen = std::function<void(const QString& pfad)>;

    /// Watches the window's drags from now on; switched on.
    TAblage(QWidget& fenster, TOeffnen oeffnen);

    void Einschalten(bool an) { FAn = an; }
    bool An() const { return FAn; }

    /// The path of the file that a drag carries, when it carries one local maze file only.
    static std::optional<QString> Datei(const QMimeData* daten);

  protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

  private:
    TOeffnen FOeffnen;
    bool FAn = true;
};
