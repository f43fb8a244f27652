#pragma once
// Opens another folder's screen from an invoice form through the screen registry: one instance
// of its class, the form number as its Tag, one preset, modal, freed afterwards. A screen not
// built yet says so under `ad`; an open one is left as it is.
#include <QString>
#include <QVariant>

class QWidget;

namespace talvo {

void ekranAc(const QString& sinif, int formNo, const char* ozellik, const QVariant& deger, const QString& ad,
             QWidget* parent, const QString& baslik = {});

} // namespace talvo
