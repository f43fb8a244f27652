/*
 * Shows the stock of one stock code per warehouse in a dialog and hands the chosen warehouse back
 * to the form that opened it. FormShow calls Yukle, which gets its rows from depoMevcutSatirlari
 * and fills the in-memory table behind the grid. The opener has to set StokKod before showing the
 * dialog, and Cagiran and Tip before a button is pressed. The answer goes back through Cagiran,
 * not only through the dialog result.
 */
#include "store_terminal/DepoMevcut.h"

#include "platform/Database.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "platform/MemTable.h"
#include "store_terminal/Dm.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace kaspo {

QList<DepoMevcutSatiri> depoMevcutSatirlari(TDm& dm, const QString& stokKod, const QString& kullanici)
{
    // "TAMAM" may make the warehouse a sales line's: only the user's warehouses are offered
    const QString yetki = dm.KartYetkim(kullanici, QStringLiteral("DEPO"));
    // The grouping sits in a subquery so that the permission condition can be applied to its plain
    // depokod column. The condition is SQL text and is concatenated; the stock code is bound.
    talvo::SqlQuery q = dm.DbBaglanti.query(
        QStringLiteral("Select depokod, miktar, seri From (Select se.depokod as depokod, "
                       "sum(se.girenmiktar-se.cikanmiktar) as miktar, sk.seriadet as seri "
                       "From sss_v_stokmiktar se, sss_kr_stokkart sk "
                       "Where se.stokkod=sk.stokkod and se.stokkod=:stokkod "
                       "Group By se.depokod, sk.seriadet) Where ")
        + yetki + QStringLiteral(" Order By depokod"));
    q.bind(QStringLiteral("stokkod"), stokKod.trimmed()).exec();
    QList<DepoMevcutSatiri> satirlar;
    while (q.next()) {
        DepoMevcutSatiri s;
        s.depoKod = q.value(0).toString().trimmed();
        s.miktar = q.value(1).toDouble();
        // A null seriadet reads as 0 and is caught by the same test. With 12 pieces per series, 30
        // pieces give 2.5.
        const double seriAdet = q.value(2).toDouble();
        // no pieces per series: no series count rather than a division by zero
        if (seriAdet > 0)
            s.seri = s.miktar / seriAdet;
        satirlar.append(s);
    }
    return satirlar;
}

TFDepoMevcut::TFDepoMevcut(QWidget* parent) : TFBaseRaporDialog(parent), m_mt(std::make_unique<talvo::MemTable>())
{
    setObjectName(QStringLiteral("FDepoMevcut"));
    setWindowTitle(QStringLiteral("DEPO MEVCUT"));
    BtnYazdir->setText(QStringLiteral("TAMAM"));
    BtnCikis->setText(QStringLiteral("ÇIKIŞ"));
    BtnDuzenle->hide();

    mt = m_mt.get();
    // Yukle appends its values by position, so the order of these three fields must match the list
    // given to appendRow.
    mt->addField(QStringLiteral("DepoKod"));
    mt->addField(QStringLiteral("Miktar"), QMetaType(QMetaType::Double), QStringLiteral("###,##0.00"));
    mt->addField(QStringLiteral("Seri"), QMetaType(QMetaType::Double), QStringLiteral("###,##0"));
    auto* lay = new QVBoxLayout(cxGroupBox2);
    dbgTV = new talvo::GridView(cxGroupBox2, QStringLiteral("dbgTV"));
    dbgTV->addColumn(QStringLiteral("dbgTVDepoKod"), QStringLiteral("DepoKod"), QStringLiteral("DepoKod"), 120);
    auto* miktar = dbgTV->addColumn(QStringLiteral("dbgTVMiktar"), QStringLiteral("Miktar"), QStringLiteral("Miktar"), 120);
    miktar->setDisplayFormat(QStringLiteral("###,##0.00"));
    miktar->setFooterSum(true);
    miktar->setFooterFormat(QStringLiteral("###,##0.00"));
    dbgTV->addColumn(QStringLiteral("dbgTVSeri"), QStringLiteral("Seri"), QStringLiteral("Seri"), 120)
        ->setDisplayFormat(QStringLiteral("###,##0"));
    dbgTV->setTable(mt);
    dbgTV->setEditable(false);
    lay->addWidget(dbgTV);

    talvo::connectGuarded(BtnYazdir, &QPushButton::clicked, this, [this] { BtnTamamClick(); });
    talvo::connectGuarded(BtnCikis, &QPushButton::clicked, this, [this] { BtnCikisClick(); });
}

TFDepoMevcut::~TFDepoMevcut()
{
    // The member table is destroyed before the base class deletes its child widgets, so the grid
    // must let go of the table while both still exist.
    dbgTV->setTable(nullptr);
}

void TFDepoMevcut::FormShow()
{
    TFBaseRaporDialog::FormShow();
    talvo::guarded([this] { Yukle(); });
    dbgTV->setFocus();
}

void TFDepoMevcut::Yukle()
{
    // Cleared before the check on Dm, so rows of an earlier showing do not remain when there is no
    // data module.
    mt->clear();
    if (!Dm)
        return;
    const QList<DepoMevcutSatiri> satirlar = depoMevcutSatirlari(*Dm, StokKod, Dm->glbKullaniciAdi);
    mt->beginUpdate();
    for (const DepoMevcutSatiri& s : satirlar)
        mt->appendRow(QVariantList{s.depoKod, s.miktar, s.seri});
    mt->endUpdate();
    // Puts the cursor on a row at once, so confirming without a click takes the first warehouse.
    if (mt->rowCount() > 0)
        dbgTV->setCurrentRow(0);
}

void TFDepoMevcut::BtnTamamClick()
{
    if (Cagiran) {
        Cagiran->setDepoMevcutOK(true);
        const int r = dbgTV->currentRow();
        // The warehouse is passed on only for "Satis", in any letter case, and with a current row.
        // Otherwise confirming just sets the flag and leaves the caller's warehouse alone.
        if (Tip.trimmed().compare(QLatin1String("Satis"), Qt::CaseInsensitive) == 0 && r >= 0)
            Cagiran->setDepoKod(mt->value(r, QStringLiteral("DepoKod")).toString());
    }
    accept();
}

void TFDepoMevcut::BtnCikisClick()
{
    // Resets the flag explicitly, so a value left from an earlier confirmation is not taken for
    // this one.
    if (Cagiran)
        Cagiran->setDepoMevcutOK(false);
    reject();
}

} // namespace kaspo
