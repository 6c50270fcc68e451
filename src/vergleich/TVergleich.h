#pragma once

#include "Laeufe.h"
#include "TBeschriftung.h"
#include "TVergleichsfenster.h"

#include <QAction>
#include <QObject>

#include <functional>
#include <optional>
#include <utility>

/// The command "Vergleich …" (F3): opens the comparison of every search of the current maze,
/// made once and shown again; a new maze, an opened file or an edit empties it, and it is
/// computed anew when shown.
class TVergleich : public QObject
{
    Q_OBJECT

  public:
    /// The command on `fenster`, for the runs kept in `laeufe` of the maze `vorlage()`.
    TVergleich(QWidget& fenster, TLaeufe& laeufe, std::function<const TWendelhag&()> vorlage,
               const QFont& labyrinthschrift);

    /// Shows the comparison, computing it first where it is not the current maze's.
    void Zeigen();
    /// The comparison's text at the main window's zoom, in percent.
    void ZoomSetzen(int prozent);
    /// The comparison's pictures in the main window's scheme.
    void SchemaSetzen(const TFarbschema& schema);
    /// The folder of its save dialog, as TVergleichsfenster::OrdnerSetzen.
    void OrdnerSetzen(std::function<QString()> ordner,
                      std::function<void(const QString&)> gespeichert)
    {
        FOrdner = std::move(ordner);
        FGespeichert = std::move(gespeichert);
    }
    /// The window, once it was shown.
    TVergleichsfenster* Fenster() { return FFenster ? &*FFenster : nullptr; }

    QAction AktionVergleich;

  private:
    /// The runs were forgotten: a shown comparison takes the new maze at once.
    void Geleert();

    QWidget& FHaupt;
    TLaeufe& FLaeufe;
    std::function<const TWendelhag&()> FVorlage;
    QFont FSchrift;
    int FProzent = 100;
    TFarbschema FSchema;
    std::function<QString()> FOrdner;
    std::function<void(const QString&)> FGespeichert;
    std::optional<TVergleichsfenster> FFenster;
    TBeschriftung FBeschriftung; ///< the action's text in the program's language; last
};
