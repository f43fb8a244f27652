/*
 * Shows one model's positive stock in a warehouse as an editable grid and passes the rows given a
 * series quantity on to the opener as document lines. FormShow restores the saved layout, then
 * Yukle runs sModelSatirlari and fills the table `mt`. BtnTamamClick posts the row in edit, walks
 * `mt` and sends the chosen rows through sModelSatiriAktar to `Alici`. The opener has to set the
 * warehouse codes, the model code and `Alici` before the form is shown, since FormShow and
 * BtnTamamClick read them.
 */
#include "store_terminal/SModel.h"

#include "platform/Database.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "platform/MemTable.h"
#include "stock/movements/StokAramasi.h"
#include "stock/movements/StokSatirAlicisi.h"
#include "store_terminal/Dm.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QVBoxLayout>

namespace kaspo {

namespace {

const QString kBolum = QStringLiteral("terminalsmodel");

} // namespace

// Two warehouse codes play different parts: `depoKod` picks the stock movements that are summed,
// `pDepoKod` picks the card kinds allowed. Grouping includes the lot, so a card comes back once
// per lot: 12 in and 5 out of a lot give a row of 7, while 10 in and 10 out give none.
QList<SModelSatiri> sModelSatirlari(TDm& dm, const QString& depoKod, const QString& pDepoKod, const QString& modelKod)
{
    talvo::SqlQuery q = dm.DbBaglanti.query(QStringLiteral(
        " Select sk.modelkod,D.StokKod,sk.unvan as stokunvan,D.partino,Sum(D.girenmiktar-D.cikanmiktar) as MevcutMiktar, "
        " sk.barkod as barkodno  From sss_v_stokmiktar d, sss_kr_stokkart sk "
        " Where sk.stokkod=d.stokkod and d.depokod=:DepoKod and sk.cinskod in (select cinskod from sss_pr_depocinsleri "
        "where depokod =:pdepokod)  and sk.aktif = 1 and sk.modelkod=:modelkod "
        "Group By  sk.modelkod,D.StokKod,sk.unvan,D.partino,sk.barkod Having Sum(D.GirenMiktar-D.CikanMiktar) > 0 "
        " Order By 1,2,5 "));
    q.bind(QStringLiteral("DepoKod"), depoKod.trimmed())
        .bind(QStringLiteral("pdepokod"), pDepoKod.trimmed())
        .bind(QStringLiteral("modelkod"), modelKod.trimmed())
        .exec();
    QList<SModelSatiri> satirlar;
    // Columns are read by position, and 5 (barcode) comes before 4 (amount) because `mevcut` is
    // the struct's last member. A change to the select list has to be followed here and in the
    // `Order By 1,2,5`.
    while (q.next())
        satirlar.append({q.value(0).toString().trimmed(), q.value(1).toString().trimmed(), q.value(2).toString(),
                         q.value(3).toString().trimmed(), q.value(5).toString().trimmed(), q.value(4).toDouble()});
    return satirlar;
}

// Three series of a card with 12 pieces per series at a price of 5 give `Miktar` 36, `ListeFiyat`
// 5 and `Tutar` 180. False can come before a field is written (satirBaslat) or after the line is
// filled (satirKaydet).
bool sModelSatiriAktar(TDm& dm, talvo::StokSatirAlicisi& alici, const SModelSatiri& s, double seri, const QVariant& fiyat)
{
    if (!alici.satirBaslat())
        return false;
    // Held up to the end of the function, satirKaydet included, and put back to its former value
    // on every way out, an exception too.
    const QScopedValueRollback sessiz(alici.autoEdit(), true);
    const auto yaz = [&](const char* alan, const QVariant& v) { alici.alanYaz(QLatin1String(alan), v); };
    const double miktar = seri * dm.GetStokKodSeriAdetList(s.stokKod).toDouble();
    // the price is per piece: the amount is the pieces times it
    const double bf = fiyat.isNull() ? 0 : fiyat.toDouble();
    yaz("StokKod", s.stokKod);
    yaz("Unvan", dm.GetStokKodUnvanList(s.stokKod));
    yaz("ModelKod", s.modelKod);
    yaz("BarkodNo", s.barkodNo);
    yaz("Miktar", miktar);
    yaz("ParaBirimi", alici.cagiranDegeri(QStringLiteral("ParaBirimi")));
    yaz("ListeFiyat", bf);
    yaz("BCode", bf);
    for (const char* alan : {"Iskonto", "IskTutar", "BirimFiyat", "KdvTutar"})
        yaz(alan, 0.0);
    yaz("Tutar", miktar * bf);
    yaz("TopTutar", miktar * bf);
    yaz("KdvOran", dm.DefaultKdvOran);
    return alici.satirKaydet();
}

TFSModel::TFSModel(QWidget* parent) : TFSecimFormu(parent)
{
    setObjectName(QStringLiteral("FSModel"));
    setWindowTitle(QStringLiteral("FSModel"));
    ust->addLayout(talvo::stokAramaSatiri(cxGroupBox1, cbtip, EdDeger, "cbtip"), 1);

    const QMetaType sayi(QMetaType::Double);
    // Yukle appends rows by position, so the order in which the fields are added here, down to
    // `Mik` and `Bf`, is the order of its value list.
    for (const char* alan : {"BarkodNo", "ModelKod", "StokKod", "Unvan", "PartiNo"})
        mt->addField(QLatin1String(alan));
    mt->addField(QStringLiteral("Mevcut"), sayi, QStringLiteral("###,##0.00"));
    mt->addField(QStringLiteral("Mik"), sayi);
    mt->addField(QStringLiteral("Bf"), sayi);
    dbgTV = new talvo::GridView(cxGroupBox1, QStringLiteral("dbgTV"));
    const auto kolon = [&](const char* alan, const QString& baslik, bool gorunur, bool yazilir) {
        auto* c = dbgTV->addColumn(QStringLiteral("dbgTV") + QLatin1String(alan), QLatin1String(alan), baslik, 100);
        c->setVisible(gorunur);
        c->setReadOnly(!yazilir);
        return c;
    };
    kolon("StokKod", QStringLiteral("StokKod"), true, false);
    kolon("Mevcut", QStringLiteral("Mevcut"), true, false)->setDisplayFormat(QStringLiteral("###,##0.00"));
    kolon("Mik", QStringLiteral("Mik."), true, true);
    kolon("Bf", QStringLiteral("Bf"), true, true);
    for (const char* alan : {"BarkodNo", "ModelKod", "Unvan", "PartiNo"})
        kolon(alan, QLatin1String(alan), false, false);
    dbgTV->setTable(mt);
    dbgTV->setEditable(true);
    dbgTV->setFilterRowVisible(true);
    kok->addWidget(dbgTV, 1);

    talvo::connectGuarded(BtnTamam, &QPushButton::clicked, this, [this] { BtnTamamClick(); });
    talvo::connectGuarded(BtnCikis, &QPushButton::clicked, this, [this] { reject(); });
    talvo::connectGuarded(EdDeger, &QLineEdit::textChanged, this, [this] { EdDegerPropertiesChange(); });
    talvo::connectGuarded(EdDeger, &QLineEdit::returnPressed, this, [this] { EdDegerPropertiesChange(); });
}

void TFSModel::FormShow()
{
    TFBaseForm::FormShow();
    if (!Dm)
        return;
    talvo::guarded([this] { talvo::secimDuzeniYukle(Dm->core(), kBolum, this, dbgTV, cbtip, Dm->AramaIniYolu()); });
    // a failing stock query is shown, not passed over as an empty list
    talvo::guarded([this] { Yukle(); });
}

void TFSModel::FormClose()
{
    TFBaseForm::FormClose();
    if (!Dm)
        return;
    talvo::guarded([this] { talvo::secimDuzeniKaydet(Dm->core(), kBolum, dbgTV, cbtip, Dm->AramaIniYolu()); });
}

void TFSModel::Yukle()
{
    // Emptied before the query runs, so a failing one leaves no rows of an earlier model. `Mik`
    // and `Bf` start as null, which BtnTamamClick reads as nothing typed.
    mt->clear();
    const QList<SModelSatiri> satirlar = sModelSatirlari(*Dm, gDepoKod, pDepokod, gModelKod);
    const QVariant bos{QMetaType(QMetaType::Double)};
    mt->beginUpdate();
    for (const SModelSatiri& s : satirlar)
        mt->appendRow(QVariantList{s.barkodNo, s.modelKod, s.stokKod, s.unvan, s.partiNo, s.mevcut, bos, bos});
    mt->endUpdate();
}

void TFSModel::EdDegerPropertiesChange()
{
    // The list follows the entries of `cbtip`; no selection (-1) is bounded to 0 and searches the
    // barcode, an index above 2 searches `Unvan`.
    static const char* const kAlanlar[] = {"BarkodNo", "StokKod", "Unvan"};
    dbgTV->clearFilterRow();
    // a plain "contains": "%" and quotes are matched as typed
    talvo::aramaSuz(*mt, QLatin1String(kAlanlar[qBound(0, cbtip->currentIndex(), 2)]), EdDeger->text(), Qt::CaseSensitive);
}

void TFSModel::BtnTamamClick()
{
    // Puts the cell still being typed into `mt`; without it the last quantity would be missed. A
    // refused post keeps the window open.
    if (!dbgTV->postRow())
        return;
    if (Alici) {
        const int mik = mt->fieldIndex(QStringLiteral("Mik"));
        const int bf = mt->fieldIndex(QStringLiteral("Bf"));
        // every row, the ones the search hides too
        for (int r = 0; r < mt->rowCount(); ++r) {
            const QVariant seri = mt->value(r, mik);
            // as the pickers: less than one is not taken
            if (seri.isNull() || seri.toDouble() < 1)
                continue;
            const SModelSatiri s{mt->value(r, QStringLiteral("ModelKod")).toString(),
                                 mt->value(r, QStringLiteral("StokKod")).toString(),
                                 mt->value(r, QStringLiteral("Unvan")).toString(),
                                 mt->value(r, QStringLiteral("PartiNo")).toString(),
                                 mt->value(r, QStringLiteral("BarkodNo")).toString(), 0};
            if (!sModelSatiriAktar(*Dm, *Alici, s, seri.toDouble(), mt->value(r, bf)))
                return;
            // A row that was taken loses its quantity. If the third row is refused the window
            // stays open, and the next "Tamam" starts at that row instead of adding the first two
            // again.
            mt->setValue(r, mik, QVariant(QMetaType(QMetaType::Double)));
        }
    }
    accept();
}

} // namespace kaspo
