/*
 * Builds one grid form for both lists, with the list passed to the constructor deciding the
 * titles, the size and the two extra city columns. Showing the form loads the rows and remembers
 * their ids in m_yuklenen; saving passes that list back to the service, which brings it up to
 * date. The two classes at the end only fix which list is used.
 */
#include "products/YerTanimlama.h"

#include "core/Dm.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "platform/MemTable.h"
#include "products/NitelikOrtak.h"

#include <QVBoxLayout>

namespace talvo {

TFYerTanim::TFYerTanim(YerListesi liste, QWidget* parent)
    : TFBaseForm(parent), mt(new MemTable(this)), m_liste(liste)
{
    const bool il = liste == YerListesi::Il;
    setObjectName(il ? QStringLiteral("FILTanimlama") : QStringLiteral("FUlkeTanim"));
    setWindowTitle(il ? QStringLiteral("İL TANIMLAMA") : QStringLiteral("Ülke Tanımlama"));
    resize(il ? 640 : 420, 480);
    YerTanimService::alanlar(liste, *mt);
    auto* l = new QVBoxLayout(cxGroupBox1);
    Grid = nitelik::girisIzgarasi(cxGroupBox1, QStringLiteral("cxGrid1DBTableView1"), mt, true);
    Grid->addColumn(QStringLiteral("Id"), QStringLiteral("Id"), QStringLiteral("Id"), 40)->setVisible(false);
    Grid->addColumn(QStringLiteral("Adi"), QStringLiteral("Adi"), QStringLiteral("Adi"), 160);
    Grid->addColumn(QStringLiteral("Unvan"), QStringLiteral("Unvan"), QStringLiteral("Unvan"), 160);
    if (il) {
        // Columns are tied to fields by name, so Ulke may stand before Bolge here although the
        // field order is the reverse.
        Grid->addColumn(QStringLiteral("Ulke"), QStringLiteral("Ulke"), QStringLiteral("Ulke"), 120);
        Grid->addColumn(QStringLiteral("Bolge"), QStringLiteral("Bolge"), QStringLiteral("Bolge"), 120);
    }
    l->addWidget(Grid, 1);
    BtnKaydet = nitelik::dugme(cxGroupBox1, "BtnKaydet", QStringLiteral("KAYDET"));
    cxButton5 = nitelik::dugme(cxGroupBox1, "cxButton5", QStringLiteral("ÇIKIŞ"));
    l->addLayout(nitelik::dugmeSatiri({BtnKaydet, cxButton5}));
    connectGuarded(BtnKaydet, &QPushButton::clicked, this, [this] { BtnKaydetClick(); },
                   il ? QStringLiteral("Kayıt Tamamlanamadı!") : QStringLiteral("İşlem başarısız."));
    connectGuarded(cxButton5, &QPushButton::clicked, this, [this] { reject(); });
}

void TFYerTanim::FormShow()
{
    TFBaseForm::FormShow();
    YerTanimService s(*Dm);
    m_yuklenen = s.oku(m_liste, *mt);
    // Only the city form has these two columns, so the condition must match the one in the
    // constructor.
    if (m_liste == YerListesi::Il) {
        Grid->columnByName(QStringLiteral("Bolge"))->setPickList(s.bolgeler());
        Grid->columnByName(QStringLiteral("Ulke"))->setPickList(s.ulkeler());
    }
}

void TFYerTanim::BtnKaydetClick()
{
    Dm->ReConn_to_DB();   // a failed reconnect ends the save before anything is written
    // m_yuklenen goes in by reference and comes back with the ids now in the grid, so a second
    // click updates the rows just added instead of inserting them again.
    YerTanimService(*Dm).kaydet(m_liste, *mt, m_yuklenen);
}

TFILTanimlama::TFILTanimlama(QWidget* parent) : TFYerTanim(YerListesi::Il, parent) {}
TFUlkeTanim::TFUlkeTanim(QWidget* parent) : TFYerTanim(YerListesi::Ulke, parent) {}

} // namespace talvo
