#include "administration/TopluGonderim.h"

#include "platform/GridView.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace talvo::toplu {

Bilgiler bilgilerKutusu(QWidget* govde, QHBoxLayout* satir)
{
    Bilgiler b;
    b.kutu = new QGroupBox(QStringLiteral("Bilgiler"), govde);
    b.kutu->setObjectName(QStringLiteral("GrpBilgiler"));
    b.satirlar = new QVBoxLayout(b.kutu);
    b.form = new QFormLayout;
    b.satirlar->addLayout(b.form);
    satir->addWidget(b.kutu);
    return b;
}

void kaydetTemizle(const Bilgiler& b, QPushButton*& kaydet, QPushButton*& temizle)
{
    auto* kd = new QHBoxLayout;
    kaydet = dugme(b.kutu, "BtnKaydet", QStringLiteral("Kaydet"));
    temizle = dugme(b.kutu, "BtnTemizle", QStringLiteral("Temizle"));
    kd->addWidget(kaydet);
    kd->addWidget(temizle);
    b.satirlar->addLayout(kd);
}

QPlainTextEdit* durumKutusu(const Bilgiler& b)
{
    auto* d = new QPlainTextEdit(b.kutu);
    d->setObjectName(QStringLiteral("EdtDurum"));
    d->setReadOnly(true);
    b.satirlar->addWidget(d, 1);
    return d;
}

Listeler listeler(QWidget* govde, QHBoxLayout* satir, MemTable* mt, int onayGenislik, int unvanGenislik)
{
    Listeler l;
    auto* onay = new QGroupBox(QStringLiteral("Onay Listesi"), govde);
    onay->setObjectName(QStringLiteral("GrpOnay"));
    auto* ol = new QVBoxLayout(onay);
    l.onay = new GridView(onay, QStringLiteral("dbgTV"));
    l.onay->addColumn(QStringLiteral("dbgTVOnay"), QStringLiteral("Onay"), QStringLiteral("Onay"), onayGenislik);
    l.onay->addColumn(QStringLiteral("dbgTVUnvan"), QStringLiteral("Unvan"), QStringLiteral("Unvan"), unvanGenislik)
        ->setReadOnly(true);
    l.onay->setTable(mt);
    l.onay->setEditable(true);
    l.onay->setFilterRowVisible(true);
    ol->addWidget(l.onay);
    satir->addWidget(onay, 1);

    auto* liste = new QGroupBox(QStringLiteral("Gönderim Listesi"), govde);
    liste->setObjectName(QStringLiteral("GrpListe"));
    l.satirlar = new QVBoxLayout(liste);
    l.liste = new QListWidget(liste);
    l.liste->setObjectName(QStringLiteral("LbListe"));
    l.satirlar->addWidget(l.liste, 1);
    l.kutu = liste;
    satir->addWidget(liste);
    return l;
}

} // namespace talvo::toplu
