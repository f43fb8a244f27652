/*
 * Saves, deletes and builds consumption slips on top of the shared stock-document engine. A save
 * checks the centre and prices the lines first, then hands the slip to the engine, which works
 * through the hook given to it at construction. The hook closes production reservations for the
 * written lines and links the slip to a station movement, and on delete it undoes both by
 * searching for the slip's number. Slips built from a station movement get their lines from
 * istasyondan, which also leaves on them the order number that the reservation step needs.
 */
#include "stock/movements/SarfService.h"

#include "core/Dm.h"

namespace talvo {

namespace {

// Key in a line's ek map under which kaydet leaves the model cost.
const QString kMaliyet = QStringLiteral("birimfiyat");

} // namespace

const StokBelgeTuru& sarfTuru()
{
    return *stokBelgeTuruSinif(QStringLiteral("TFrmSarf"));
}

QStringList SarfKancasi::ekBaslikKolonlari() const
{
    return {SarfService::kMerkezKolonu, SarfService::kUnvanKolonu};
}

void SarfKancasi::kontrol(TDm&, const StokBelgesi& b)
{
    // A header value that was never set reads as empty text, so it is refused just like a blank
    // one.
    if (b.ekBaslik.value(SarfService::kMerkezKolonu).toString().trimmed().isEmpty())
        throw StokRed(SarfService::kMerkezBos, QStringLiteral("EdtSarfMerkezi"));
}

// Closes the reservation lines of this stock under the line's order and stamps them with the slip
// number, which takip later searches by. A second line with the same stock and order finds them
// already active and changes nothing.
void SarfKancasi::satirYazildi(TDm& dm, const StokBelgesi& b, const StokSatiri& s)
{
    // Lines not built from a station movement have no such key, read as 0 and close nothing.
    const qint64 siparis = s.ek.value(SarfService::kUretimSip).toLongLong();
    if (siparis <= 0)
        return;
    // the first reservation document of the order; only lines still open are taken, so a
    // line closed by hand stays out of what a delete reopens
    dm.DbWrite.exec(QStringLiteral("update sss_hr_detstokrezerveuretim set aktif=1, sarfno=:sarf "
                                   "where stokkod=:stok and coalesce(aktif, 0)=0 and hareketno=("
                                   "select first 1 hareketno from sss_hr_basstokrezerveuretim "
                                   "where siparisno=:sip order by hareketno)"),
                    {{QStringLiteral("sarf"), b.hareketNo},
                     {QStringLiteral("stok"), s.stokKod},
                     {QStringLiteral("sip"), siparis}});
}

void SarfKancasi::takip(TDm& dm, const StokBelgesi& b, bool silme)
{
    if (silme) {
        // bassarf is handled as text, so both sides are bound as strings; '0' is the value
        // istasyonSarfi reads as no slip.
        dm.DbWrite.exec(QStringLiteral("update tek_hr_basistasyonhareket set bassarf=:bassarf where bassarf=:sarf"),
                        {{QStringLiteral("bassarf"), QStringLiteral("0")},
                         {QStringLiteral("sarf"), QString::number(b.hareketNo)}});
        // Matches on sarfno alone, so reservation lines closed without this slip keep their state.
        dm.DbWrite.exec(QStringLiteral("update sss_hr_detstokrezerveuretim set aktif=0, sarfno=null where sarfno=:sarf"),
                        {{QStringLiteral("sarf"), b.hareketNo}});
        return;
    }
    if (istasyonNo > 0)
        dm.DbWrite.exec(QStringLiteral("update tek_hr_basistasyonhareket set bassarf=:bassarf where hareketno=:hareketno"),
                        {{QStringLiteral("bassarf"), QString::number(b.hareketNo)},
                         {QStringLiteral("hareketno"), istasyonNo}});
}

// The engine keeps a pointer to m_kanca, so m_kanca must stay declared before m_belgeler: it is
// then built first and destroyed last.
SarfService::SarfService(TDm& dm) : m_dm(dm), m_belgeler(dm, sarfTuru(), &m_kanca) {}

qint64 SarfService::kaydet(StokBelgesi& b, bool yeni, qint64 istasyonNo)
{
    // the centre is asked for before the warehouse and the lines
    m_kanca.kontrol(m_dm, b);
    // the cost may ask for a missing rate: read it now, never inside the transaction
    QHash<QString, double> maliyet;
    // Each distinct model is priced once and blank models cost 0 without a lookup: lines with
    // models A, A and blank cause one cost read.
    for (StokSatiri& s : b.satirlar) {
        const QString model = s.modelKod.trimmed();
        if (!maliyet.contains(model))
            maliyet.insert(model, model.isEmpty() ? 0.0 : m_dm.GetModelMaliyetList(model, QStringLiteral("TL")));
        s.ek.insert(kMaliyet, maliyet.value(model));
    }
    // Must be set before the engine runs, because takip reads it there. Assigning it on every
    // call, 0 included, keeps the station of an earlier save from being linked again.
    m_kanca.istasyonNo = istasyonNo;
    return m_belgeler.kaydet(b, yeni);
}

void SarfService::sil(qint64 hareketNo, qint64 degisiklikNo)
{
    m_belgeler.sil(hareketNo, degisiklikNo);
}

QList<StokSatiri> SarfService::istasyondan(qint64 istasyonNo, qint64 kokueNo)
{
    QList<StokSatiri> out;
    // Quantity and order number are read below by position (2 and 4), so the column order of this
    // select must not change.
    SqlQuery hareket = m_dm.DbBaglanti.query(
        QStringLiteral("select d.stokkod, d.sirano, d.miktar, b.istasyonno, d.kokuesiparisno "
                       "from tek_hr_detistasyonhareket d join tek_hr_basistasyonhareket b on b.hareketno=d.hareketno "
                       "where d.hareketno=:hareketno and coalesce(b.silindi, 0)=0 order by d.sirano"));
    hareket.bind(QStringLiteral("hareketno"), istasyonNo).exec();
    struct Satir {
        QString stok, istasyon;
        double miktar;
        qint64 siparis;
    };
    // The movement lines are read to the end before the consumption query starts running for them.
    QList<Satir> satirlar;
    while (hareket.next())
        satirlar << Satir{hareket.str(QStringLiteral("stokkod")).trimmed(), hareket.str(QStringLiteral("istasyonno")).trimmed(),
                          hareket.value(2).toDouble(), hareket.value(4).toLongLong()};
    // Prepared once and bound again for each movement line. The left join keeps a component that
    // has no stock card; its barcode and model are then blank.
    SqlQuery sarf = m_dm.DbBaglanti.query(QStringLiteral(
        "select i.kstokkod, i.miktar, s.barkod, s.modelkod from tek_hr_istasyonsarf i "
        "left join sss_kr_stokkart s on s.stokkod=i.kstokkod where i.ustokkod=:ustokkod and i.istasyonno=:istasyonno"));
    for (const Satir& h : satirlar) {
        sarf.clearBinds();
        sarf.bind(QStringLiteral("ustokkod"), h.stok).bind(QStringLiteral("istasyonno"), h.istasyon).exec();
        const QString sModel = m_dm.GetStokModelList(h.stok);
        while (sarf.next()) {
            StokSatiri s;
            s.siraNo = int(out.size()) + 1;
            s.stokKod = sarf.str(QStringLiteral("kstokkod")).trimmed();
            s.barkodNo = sarf.str(QStringLiteral("barkod")).trimmed();
            s.modelKod = sarf.str(QStringLiteral("modelkod")).trimmed();
            s.unvan = m_dm.GetStokKodUnvanList(s.stokKod);
            // For example, 10 produced at 0.5 per unit gives a line of 5. A product without
            // consumption rows at this station adds no lines.
            s.miktar = h.miktar * sarf.value(1).toDouble();
            s.ek.insert(QStringLiteral("smodelkod"), sModel);
            s.ek.insert(QStringLiteral("kokueno"), kokueNo);
            s.ek.insert(kUretimSip, h.siparis);
            out << s;
        }
    }
    return out;
}

// The column holds text, so null, blank and '0' all come out as 0.
qint64 SarfService::istasyonSarfi(qint64 istasyonNo)
{
    return m_dm.DbBaglanti
        .scalar(QStringLiteral("select bassarf from tek_hr_basistasyonhareket where hareketno=:hareketno"),
                {{QStringLiteral("hareketno"), istasyonNo}})
        .toString()
        .trimmed()
        .toLongLong();
}

QString SarfService::sModelAramaSql()
{
    // the producible kinds come from the kind table itself: no value is pasted into the text
    return QStringLiteral("Select ModelKod,Unvan from SSS_KR_MODELKART Where 1=1 and cinskod in "
                          "(select cinskod from sss_kr_cins where flg_uretilebilir=1)");
}

} // namespace talvo
