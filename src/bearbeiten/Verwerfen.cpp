#include "Verwerfen.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

QString VerwerfenFrage()
{
    return QCoreApplication::translate("Verwerfen",
                                       "Der geänderte Wendelhag ist nicht gespeichert. Verwerfen?");
}

TVerwerfen VerwerfenFragen(QWidget* fenster)
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("Wendelhag"), VerwerfenFrage(),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, fenster);
    // The texts are the program's own, whether or not Qt's German texts are installed.
    box.button(QMessageBox::Save)->setText(QCoreApplication::translate("Verwerfen", "Speichern"));
    box.button(QMessageBox::Discard)
        ->setText(QCoreApplication::translate("Verwerfen", "Verwerfen"));
    box.button(QMessageBox::Cancel)->setText(QCoreApplication::translate("Verwerfen", "Abbrechen"));
    // Enter keeps the work; losing it takes a deliberate choice.
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Save:
        return TVerwerfen::Speichern;
    case QMessageBox::Discard:
        return TVerwerfen::Verwerfen;
    default:
        return TVerwerfen::Abbrechen;
    }
}
