/*
 * Offers, checks and carries out the merging of sales slips into one target slip, and holds the
 * dialog in which the sources are ticked. The dialog only reads: it lists the candidates for Hedef
 * and closes with the ticks left in its table. Candidates and refusals are read over DbBaglanti
 * without locking anything, so a slip can change between the offer and the merge. The merge
 * therefore repeats the conditions inside its own write transaction on DbWrite and gives up as a
 * whole when one no longer holds.
 */
#include "store_terminal/FisBirlestir.h"

#include "core/AlanAdi.h"
#include "core/DegisiklikDenetimi.h"
#include "core/SiparisTakip.h"
#include "platform/Database.h"
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "platform/MemTable.h"
#include "store_terminal/Dm.h"
#include "store_terminal/SatisFisi.h"
#include "store_terminal/SatisKaydi.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace kaspo {

namespace {

constexpr auto S = talvo::alanAdi;

// A source as offered: live, not invoiced, of this screen, of the target's account,
// warehouse and currency.
const char* const kKaynakKosulu =
    "h.silindi = 0 and coalesce(h.link_faturasistemno, 0) = 0 and h.kayit_form = :isaret and h.carino = :carino and "
    "h.depokod = :depokod and h.parabirimi = :pb";

} // namespace

QList<BirlestirmeAdayi> FisBirlestirme::adaylar(const BirlestirmeHedefi& h)
{
    // The inner join leaves out slips without lines, which birlestir would refuse anyway.
    talvo::SqlQuery q = m_dm.DbBaglanti.query(QStringLiteral(
        " Select bs.HareketNo,bs.Tarih,sum(ds.miktar) as miktar  from sss_hr_bassevk bs,sss_hr_detsevk ds  where "
        "bs.hareketno=ds.hareketno and bs.silindi=0 and  (bs.tarih >= :trh1) and bs.depokod=:depokod and "
        "coalesce(bs.link_faturasistemno,0)=0 and  bs.carino=:carino and bs.hareketno<>:hareketno and bs.parabirimi=:pb "
        "and bs.kayit_form=:isaret  group by bs.HareketNo,bs.Tarih order by bs.hareketno "));
    // Only the lower bound is set: a target dated 10 March is offered slips from 3 March on, later
    // ones included.
    q.bind(S("trh1"), h.Tarih.addDays(-7))
        .bind(S("depokod"), h.DepoKod)
        .bind(S("carino"), h.CariNo)
        .bind(S("hareketno"), h.HareketNo)
        .bind(S("pb"), h.ParaBirimi)
        .bind(S("isaret"), kSatisYazarIsareti)
        .exec();
    QList<BirlestirmeAdayi> l;
    while (q.next())
        l.append({q.value(0).toLongLong(), q.value(1).toDate(), q.value(2).toDouble()});
    return l;
}

// Stops at the first slip that has a reason, so the text names one slip even when several are
// refused. It is an early answer for the user; birlestir tests the same amounts and receipts again
// when it deletes.
QString FisBirlestirme::red(const QList<qint64>& kaynaklar)
{
    for (qint64 no : kaynaklar) {
        // The receipt condition is pasted in as text, and the header is aliased h here as in the
        // delete of birlestir; keep the alias the same in both.
        talvo::SqlQuery q = m_dm.DbBaglanti.query(
            QStringLiteral("select coalesce(h.eklenecekkdv, 0), coalesce(h.indirileniskonto, 0), "
                           "case when %1 then 1 else 0 end from sss_hr_bassevk h where h.hareketno = :h")
                .arg(talvo::canliTahsilatKosulu()));
        q.bind(S("h"), no).exec();
        if (!q.next())
            continue;   // gone: the merge's own check refuses it
        if (q.value(0).toDouble() != 0 || q.value(1).toDouble() != 0)
            return QStringLiteral("%1 numaralı fişte fiş geneli KDV veya iskonto var; birleştirilemez.").arg(no);
        if (q.value(2).toInt() == 1)
            return QStringLiteral("%1 numaralı fişe tahsilat yapılmış; birleştirilemez.").arg(no);
    }
    return {};
}

qint64 FisBirlestirme::birlestir(const BirlestirmeHedefi& h, QList<qint64> kaynaklar)
{
    // Sources are handled in ascending number whatever order they were ticked in, so two merges
    // running at once touch shared slips in the same order, and the lines join the target in slip
    // order. The list is a copy, so the caller's own order stays.
    std::sort(kaynaklar.begin(), kaynaklar.end());
    m_dm.ReConn_to_DB();
    qint64 yeni = 0;
    m_dm.writeTransaction([&] {
        talvo::DbConnection& db = m_dm.DbWrite;
        // the target: still live, not invoiced and of this screen, and as loaded; its change
        // number moves on, so a copy changed elsewhere cannot drop the lines it gains
        talvo::BelgeTalebi talep;
        talep.kosul = S("coalesce(link_faturasistemno, 0) = 0 and kayit_form = :isaret");
        talep.degerler = {{S("isaret"), kSatisYazarIsareti}};
        talep.kilitMesaji = SatisKaydi::kFaturali;
        talep.red = [](const QString& m) { throw talvo::SatisRed(m); };
        yeni = talvo::belgeyiSahiplen(
            db, {S("sss_hr_bassevk"), S("hareketno = :hareketno and id = :id"), {{S("hareketno"), h.HareketNo}, {S("id"), h.Id}}},
            h.DegisiklikNo, talep);
        // Highest line number of a slip, 0 when it has no lines.
        const auto enBuyuk = [&](qint64 no) {
            return db.scalar(S("select coalesce(max(sirano), 0) from sss_hr_detsevk where hareketno = :h"), {{S("h"), no}})
                .toInt();
        };
        int b = enBuyuk(h.HareketNo);
        for (qint64 kaynak : kaynaklar) {
            const QVariantMap v{{S("k"), kaynak},       {S("isaret"), kSatisYazarIsareti}, {S("carino"), h.CariNo},
                                {S("depokod"), h.DepoKod}, {S("pb"), h.ParaBirimi}};
            // removed only while it is as it was offered and free of slip-wide amounts and receipts
            const int silinen = db.exec(
                QStringLiteral("delete from sss_hr_bassevk h where h.hareketno = :k and %1 and coalesce(h.eklenecekkdv, 0) = 0 "
                               "and coalesce(h.indirileniskonto, 0) = 0 and not (%2)")
                    .arg(S(kKaynakKosulu), talvo::canliTahsilatKosulu()),
                v);
            // No row deleted means the header is gone or fails a condition. A number listed twice
            // also ends here, as its header was removed on the first pass. The throw leaves the
            // transaction, so the sources merged before it are undone too.
            if (silinen != 1)
                throw talvo::SatisRed(QStringLiteral("%1 numaralı fiş değişti; birleştirilemez.").arg(kaynak));
            // Must be read before the update below: afterwards no line carries the source's number
            // and the result would be 0.
            const int s = enBuyuk(kaynak);
            const int tasinan = db.exec(S(" update sss_hr_detsevk set hareketno=:hareketno,sirano=sirano+:sirano,id=:id "
                                          "where hareketno=:kaynakhareketno"),
                                        {{S("hareketno"), h.HareketNo},
                                         {S("sirano"), b + 1},
                                         {S("id"), h.Id},
                                         {S("kaynakhareketno"), kaynak}});
            if (tasinan == 0)
                throw talvo::SatisRed(QStringLiteral("%1 numaralı fişin satırı yok; birleştirilemez.").arg(kaynak));
            b += s;
        }
    });
    return yeni;
}

// ---- the dialog -----------------------------------------------------------------------------------

TFFisBirlestir::TFFisBirlestir(QWidget* parent) : TFSecimFormu(parent)
{
    setObjectName(QStringLiteral("FFisBirlestir"));
    setWindowTitle(QStringLiteral("Fiş Birleştir"));
    ust->addStretch(1);

    // The column names here are the keys FormShow fills and secilenler reads back.
    mt->addField(S("Onay"), QMetaType(QMetaType::Bool));
    mt->addField(S("HareketNo"), QMetaType(QMetaType::LongLong));
    mt->addField(S("Tarih"), QMetaType(QMetaType::QDate));
    mt->addField(S("Miktar"), QMetaType(QMetaType::Double), QStringLiteral("###,##0.00"));
    dbgTV = new talvo::GridView(cxGroupBox1, QStringLiteral("dbgTV"));
    auto* onay = dbgTV->addColumn(S("dbgTVOnay"), S("Onay"), S("Onay"), 40);
    onay->setCheckBox(true, true, false);
    for (const char* alan : {"HareketNo", "Tarih", "Miktar"})
        dbgTV->addColumn(S("dbgTV") + S(alan), S(alan), S(alan), 100)->setReadOnly(true);
    dbgTV->columnByField(S("Miktar"))->setDisplayFormat(QStringLiteral("###,##0.00"));
    dbgTV->setTable(mt);
    dbgTV->setEditable(true);
    kok->addWidget(dbgTV, 1);

    talvo::connectGuarded(BtnTamam, &QPushButton::clicked, this, [this] { BtnTamamClick(); });
    // okmu is set back so that leaving cannot carry a true from an earlier confirmation.
    talvo::connectGuarded(BtnCikis, &QPushButton::clicked, this, [this] {
        okmu = false;
        reject();
    });
}

// Hedef has to be filled before the dialog is shown, because the candidates are queried here. The
// table is emptied first, so showing it again starts with fresh rows and no ticks.
void TFFisBirlestir::FormShow()
{
    TFBaseForm::FormShow();
    setWindowState(windowState() | Qt::WindowMaximized);
    if (!Dm)
        return;
    talvo::guarded([this] {
        mt->clear();
        for (const BirlestirmeAdayi& a : FisBirlestirme(*Dm).adaylar(Hedef))
            mt->appendRow(QVariantMap{{S("Onay"), false}, {S("HareketNo"), a.HareketNo}, {S("Tarih"), a.Tarih},
                                      {S("Miktar"), a.Miktar}});
    });
}

// Reads the table, not the database, so it still answers after the dialog has closed, as long as
// the dialog object lives.
QList<qint64> TFFisBirlestir::secilenler() const
{
    QList<qint64> l;
    for (int r = 0; r < mt->rowCount(); ++r)
        if (mt->value(r, S("Onay")).toBool())
            l << mt->value(r, S("HareketNo")).toLongLong();
    std::sort(l.begin(), l.end());
    return l;
}

// Merges nothing itself: after a yes it sets okmu and closes, leaving secilenler to give the
// numbers. A no keeps the dialog open with its ticks.
void TFFisBirlestir::BtnTamamClick()
{
    if (!talvo::Dialogs::askYesNo(
            QStringLiteral("Seçtiğiniz sayım fişleri birleşmeden sonra silinecek. \nDevam etmek istiyor musunuz?")))
        return;
    okmu = true;
    accept();
}

} // namespace kaspo
