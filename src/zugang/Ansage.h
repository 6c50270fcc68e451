#pragma once

#include <QString>
#include <QWidget>

/// Announces `text` on the accessibility bus as AT-SPI's "object:announcement" of w's
/// accessible object, the event a screen reader speaks whatever has the focus (Orca does);
/// politely, after what it is saying. Goes through the connection Qt's own bridge holds, so
/// that the event comes from the object the screen reader knows. False, sending nothing,
/// where no assistive technology listens or that connection is not there.
bool Ansagen(QWidget& w, const QString& text);
