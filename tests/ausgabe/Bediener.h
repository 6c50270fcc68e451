#pragma once

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <deque>
#include <functional>

/// Works the menus and dialogs that come up, one after another, from inside their own loops:
/// each step gets the widget on top and says whether it has done its part.
class TBediener : public QObject
{
  public:
    using TSchritt = std::function<bool(QWidget*)>;

    explicit TBediener(std::deque<TSchritt> schritte) : FSchritte(std::move(schritte))
    {
        FTakt.setInterval(5);
        connect(&FTakt, &QTimer::timeout, this, [this] { Takt(); });
        FTakt.start();
        FSeit.start();
    }

    bool Fertig() const { return FSchritte.empty() && FInArbeit.isEmpty(); }
    QStringList fehler; ///< what a step found wrong

    void Pruefen(bool gut, const QString& was)
    {
        if (!gut) fehler << was;
    }

  private:
    void Takt()
    {
        // Menus, and dialogs; a completion list that typing opened is part of its dialog.
        QWidget* oben = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!oben) oben = QApplication::activeModalWidget();
        // A step that waits or opens the next dialog runs this again from inside: the next
        // step is for the next widget, never for the one still being worked.
        if (!oben || FInArbeit.contains(oben)) return;
        // A test that went wrong must not hang on a dialog nobody closes: it closes all.
        if (FAufgegeben || (!FSchritte.empty() && FSeit.elapsed() > 20000)) {
            if (!FAufgegeben)
                fehler << QString("blieb bei %1 stehen, %2 Schritte übrig")
                              .arg(oben->metaObject()->className())
                              .arg(FSchritte.size());
            FAufgegeben = true;
            FSchritte.clear();
            if (auto* dialog = qobject_cast<QDialog*>(oben))
                dialog->reject();
            else
                oben->close();
            return;
        }
        if (FSchritte.empty()) return;
        TSchritt schritt = std::move(FSchritte.front());
        FSchritte.pop_front();
        FInArbeit << oben;
        // Run from a timer of its own: a timer whose handler still runs does not fire in the
        // loops that its handler opens, and this one must go on for the next dialog.
        QTimer::singleShot(
            0, this,
            [this, oben = QPointer<QWidget>(oben), schritt = std::move(schritt)]() mutable {
                const bool getan = oben && schritt(oben);
                FInArbeit.removeOne(oben.data());
                if (getan)
                    FSeit.restart();
                else
                    FSchritte.push_front(std::move(schritt));
            });
    }

    std::deque<TSchritt> FSchritte;
    QList<QWidget*> FInArbeit;
    QTimer FTakt;
    QElapsedTimer FSeit; ///< since the last step was done
    bool FAufgegeben = false;
};

/// Makes the window active again after a dialog, as a window manager does; the offscreen
/// platform leaves the widgets' active window where the dialog was.
inline void Aktivieren(QWidget& w)
{
    w.activateWindow();
    QApplication::setActiveWindow(&w);
}

/// Types a path into a file dialog's name field and confirms it with Enter, as a user does;
/// false, and nothing typed, when the dialog has no name field.
inline bool Eintippen(QFileDialog* d, const QString& text)
{
    auto* e = d->findChild<QLineEdit*>("fileNameEdit");
    if (!e) return false;
    Aktivieren(*d);
    e->setFocus();
    e->selectAll();
    QTest::keyClicks(e, text);
    QTest::keyClick(e, Qt::Key_Return);
    return true;
}

/// The same from a step of the operator, which notes a missing name field.
inline void Eintippen(TBediener& b, QFileDialog* d, const QString& text)
{
    b.Pruefen(Eintippen(d, text), "kein Namensfeld");
}
