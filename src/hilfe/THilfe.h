#pragma once

#include "Farbschema.h"
#include "TBeschriftung.h"

#include <QAction>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QObject>
#include <QTextBrowser>
#include <QWidget>

#include <map>
#include <optional>

/// The help window, "Wendelhag – Hilfe": the help text with the pictures of its legend drawn
/// as the program draws its mazes. A window of its own beside the main window, not modal;
/// Esc closes it. It grows with the zoom as the main window does.
class THilfefenster : public QTextBrowser
{
    Q_OBJECT

  public:
    THilfefenster(QWidget& eltern, const QFont& textschrift, const QFont& labyrinthschrift,
                  int prozent);

    /// Sets text and pictures at a zoom in percent.
    void ZoomSetzen(int prozent);
    /// Draws the legend's pictures in another scheme, where the reader stands in the text.
    void SchemaSetzen(const TFarbschema& schema);
    /// Its size at that zoom, where the screen has room for it.
    QSize Sollgroesse() const { return FSoll; }

  protected:
    void changeEvent(QEvent* event) override;
    QVariant loadResource(int art, const QUrl& name) override;
    void keyPressEvent(QKeyEvent* ereignis) override;

  private:
    QFont FTextschrift;
    QFont FLabyrinthschrift;
    std::map<QString, QImage> FBilder;
    TFarbschema FSchema;
    int FZelle = 0; ///< the pictures' cell size at the zoom set
    QSize FSoll;
    int FProzent = 100;
};

/// The window's help: F1 opens the help window, or brings it to the front; it is made the
/// first time it is asked for and kept for the rest of the run.
class THilfe : public QObject
{
    Q_OBJECT

  public:
    /// The help of `fenster`, which may cover `frei` (the maze's picture) where the screen
    /// has no room beside the window.
    THilfe(QWidget& fenster, const QFont& textschrift, const QFont& labyrinthschrift,
           const QWidget& frei);

    /// Opens the help window where it hides no control (Hilfeplatz), or raises it.
    void Zeigen();
    /// The help window; nothing until it was first opened.
    THilfefenster* Fenster() { return FHilfe ? &*FHilfe : nullptr; }

    /// F1, in the whole main window.
    QAction AktionHilfe{this};

  public slots:
    void ZoomSetzen(int prozent);
    /// The scheme the legend draws, as the pictures of the maze have it.
    void SchemaSetzen(const TFarbschema& schema);

  private:
    QWidget& FFenster;
    const QWidget& FFrei;
    QFont FTextschrift;
    QFont FLabyrinthschrift;
    int FProzent = 100;
    TFarbschema FSchema;
    std::optional<THilfefenster> FHilfe;
    TBeschriftung FBeschriftung; ///< the actions' texts in the program's language; last
};
