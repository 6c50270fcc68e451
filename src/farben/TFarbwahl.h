#pragma once

#include "Farbschema.h"

#include <QActionGroup>
#include <QMenu>

#include <functional>

/// "Farben": the schemes as checkable entries, the one in use checked. The choice is kept as
/// a setting and comes back at the next start; whoever draws is told at once, and once at
/// construction, of the scheme in use.
class TFarbwahl : public QMenu
{
    Q_OBJECT

  public:
    using TAnwenden = std::function<void(TFarben)>;
    explicit TFarbwahl(TAnwenden anwenden, QWidget* parent = nullptr);

    TFarben Farben() const { return FFarben; }
    /// Uses a scheme; `merken`: kept as the setting too (a choice in the menu), not only
    /// for this start (the command line).
    void Setzen(TFarben farben, bool merken);

  protected:
    void changeEvent(QEvent* event) override;

  private:
    /// The title and the schemes' names in the program's language.
    void Beschriften();
    TAnwenden FAnwenden;
    QActionGroup FGruppe{this};
    TFarben FFarben = TFarben::Standard;
    bool FAngewandt = false; ///< the drawers were told of a scheme yet
};
