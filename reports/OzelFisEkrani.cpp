/*
 * Lists the voucher lines of a period and nets each line to a debit or a credit balance. The
 * screen owns the in-memory table, binds its grid to it and hands it to the service, which empties
 * and refills it at each refresh. FormShow sets the default period and then runs the same refresh
 * as the button. The dates are read from the period fields at that moment, so a changed date shows
 * in the list only after the next refresh.
 */
#include "reports/OzelFisEkrani.h"

#include "core/Dm.h"
#include "platform/Database.h"
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "platform/MemTableFields.h"
#include "reports/FinansRaporTaban.h"
#include "shell/GridYazdir.h"
#include "shell/Screens.h"

#include <QGroupBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QVBoxLayout>

namespace talvo {

namespace {

const QString kSinif = QStringLiteral("TFOzelFisEkrani");
const QString kIzgara = QStringLiteral("OzelFisEkrani");

} // namespace

// listele appends its values by position in the order of these fields, so a field added or moved
// here must be matched there. clearAll comes first so that a repeated call starts from an empty
// definition.
void OzelFisService::alanlar(MemTable& mt)
{
    mt.clearAll();
    constexpr auto S = QMetaType::QString, D = QMetaType::Double;
    const char* const para = "###,##0.00";
    addFields(mt, {{"HareketNo", QMetaType::LongLong}, {"Tarih", QMetaType::QDate, "dd.mm.yyyy"}, {"HesapNo", S},
                   {"HesapUnvan", S}, {"DetAciklama", S}, {"BorcTutar", D, para}, {"AlacakTutar", D, para},
                   {"BorcBakiye", D, para}, {"AlacakBakiye", D, para}, {"PB", S}});
}

void OzelFisService::listele(const QDate& ilk, const QDate& son, MemTable& mt)
{
    // PB is the last field alanlar defines, so its presence stands for the whole set.
    if (mt.fieldIndex(QStringLiteral("PB")) < 0)
        alanlar(mt);
    // Emptied before the query runs, so an error in it leaves no rows of the former period behind.
    mt.clear();
    // the title by a subquery: a line without a card stays, and a number in two card lists
    // still gives one row
    SqlQuery q = m_dm.DbBaglanti.query(
        QStringLiteral("select bf.hareketno, bf.tarih, df.hesapno, (select first 1 v.unvan from v_tumhesaplar v "
                       "where v.kartno = df.hesapno) as hesapunvan, df.aciklama as detaciklama, df.borctutar, "
                       "df.alacaktutar, df.parabirimi from om_hr_basfis bf join om_hr_detfis df on df.hareketno = "
                       "bf.hareketno where bf.tarih between :trh1 and :trh2 and ")
        + m_dm.GetMahsupKartFiltre(QStringLiteral("df.hesapno")));
    q.bind(QStringLiteral("trh1"), ilk).bind(QStringLiteral("trh2"), son).exec();
    mt.beginUpdate();
    // Guards run in the reverse order of their declaration: on a failure bosalt clears the
    // half-read rows first and bitir closes the update after it.
    const auto bitir = qScopeGuard([&mt] { mt.endUpdate(); });
    auto bosalt = qScopeGuard([&mt] { mt.clear(); });   // a failed read shows nothing
    while (q.next()) {
        const double b = q.value(5).isNull() ? 0.0 : q.value(5).toDouble();
        const double a = q.value(6).isNull() ? 0.0 : q.value(6).toDouble();
        // Debit 40 and credit 100 give d = -60, so BorcBakiye is 0 and AlacakBakiye 60; equal
        // amounts leave both at 0. At most one side of a row is ever filled.
        const double d = b - a;
        mt.appendRow(QVariantList{q.value(0).toLongLong(), q.value(1).toDate(), q.value(2).toString(),
                                  q.value(3).toString(), q.value(4).toString(), b, a, d > 0 ? d : 0.0, d < 0 ? -d : 0.0,
                                  q.value(7).toString()});
    }
    bosalt.dismiss();
}

TFOzelFisEkrani::TFOzelFisEkrani(QWidget* parent) : TFBaseRaporDialog(parent)
{
    setObjectName(QStringLiteral("FOzelFisEkrani"));
    setWindowTitle(QStringLiteral("Özel Fiş Ekranı"));
    Tag = 175900;
    resize(1000, 640);
    BtnDuzenle->hide();
    // kSinif has to stay a key that raporCercevesi knows: the result is dereferenced here and
    // again in FormShow.
    const RaporCercevesi* uye = raporCercevesi(kSinif);
    auto* lay = new QVBoxLayout(cxGroupBox2);
    BtnGoster = donemSatiri(lay, cxGroupBox2, *uye, donem, QStringLiteral("GÖSTER"));

    OzelFisService::alanlar(FDQuery1);
    dbgTV = new GridView(cxGroupBox2, QStringLiteral("dbgTV"));
    dbgTV->setTable(&FDQuery1);
    static const ListeSutunu kolonlar[] = {
        {"dbgTVHareketNo", "HareketNo", "Fiş No", 70},          {"dbgTVTarih", "Tarih", "Tarih", 80},
        {"dbgTVHesapNo", "HesapNo", "Hesap No", 110},           {"dbgTVHesapUnvan", "HesapUnvan", "Hesap Unvan", 200},
        {"dbgTVDetAciklama", "DetAciklama", "Det Açıklama", 200}, {"dbgTVPB", "PB", "PB", 40},
        {"dbgTVBorcTutar", "BorcTutar", "Borç Tutar", 100},     {"dbgTVAlacakTutar", "AlacakTutar", "Alacak Tutar", 100},
        {"dbgTVBorcBakiye", "BorcBakiye", "Borç Bakiye", 100},  {"dbgTVAlacakBakiye", "AlacakBakiye", "Alacak Bakiye", 100},
    };
    for (GridColumn* c : listeSutunlari(dbgTV, kolonlar)) {
        // The suffix picks BorcBakiye and AlacakBakiye; the two amount columns get no footer. A
        // balance field renamed without this ending would lose its sum silently.
        if (c->fieldName().endsWith(QLatin1String("Bakiye"))) {
            // amounts of different currencies are never added
            c->setFooterSum(true);
            c->setFooterSumPer(QStringLiteral("PB"));
        }
    }
    lay->addWidget(dbgTV, 1);

    connectGuarded(BtnGoster, &QPushButton::clicked, this, [this] { BtnGosterClick(); });
    connectGuarded(BtnYazdir, &QPushButton::clicked, this, [this] { BtnYazdirClick(); });
    connectGuarded(BtnCikis, &QPushButton::clicked, this, [this] { close(); });
    izgaraDuzeni(dbgTV, kIzgara);
}

TFOzelFisEkrani::~TFOzelFisEkrani()
{
    Screens::releaseInstance(kSinif, this);
}

// The order matters: the period fields must hold their default dates before BtnGosterClick reads
// them for the first list.
void TFOzelFisEkrani::FormShow()
{
    TFBaseRaporDialog::FormShow();
    izgaraDuzenleriniOku();
    donemVarsayilani(donem, *raporCercevesi(kSinif), TDm::GetSqlDate());
    BtnGosterClick();
}

void TFOzelFisEkrani::BtnGosterClick()
{
    try {
        const QDate ilk = tarihOku(donem.EdtTarih1, QStringLiteral("Başlangıç tarihi"));
        const QDate son = tarihOku(donem.EdtTarih2, QStringLiteral("Bitiş tarihi"));
        OzelFisService(*Dm).listele(ilk, son, FDQuery1);
    } catch (const GirdiHatasi& e) {
        // A rejected date also empties the list, so rows of an earlier period do not stand beside
        // dates they do not belong to.
        FDQuery1.clear();
        Dialogs::showMessage(e.message());
    }
}

void TFOzelFisEkrani::BtnYazdirClick()
{
    gridYazdir(*dbgTV, windowTitle(), this);
}

} // namespace talvo
