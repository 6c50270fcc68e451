#pragma once

#include "TBeschriftung.h"
#include "TSuchlauf.h"

#include <QAction>

/// "Besuchte Zellen": whether the large picture marks the floor that the depth-first and the
/// shortest-path search entered and gave up, which turns white again otherwise. Off unless
/// chosen; the choice is kept for the next run of the program.
class TBesuchtwahl : public QAction
{
    Q_OBJECT

  public:
    explicit TBesuchtwahl(TSuchlauf& lauf, QObject* parent = nullptr);

  private:
    TBeschriftung FBeschriftung; ///< its text and tool tip
};
