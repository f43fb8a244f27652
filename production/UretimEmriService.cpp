/*
 * Reads, checks, saves and deletes production orders and builds the lines they can be filled from.
 * Plain reads go through DbBaglanti, while saving and deleting work on DbWrite inside one
 * writeTransaction, so header, lines, cutting document and sales-order status change together. An
 * order read by oku carries a change number that kaydet and sil hand back to claim the header
 * before they touch anything else. Saving moves the covered sales-order lines from status 0 to 1
 * and deleting moves them back; a line beyond 1 blocks the delete.
 */
#include "production/UretimEmriService.h"

#include "core/NitelikSirasi.h"
#include "core/Dm.h"
#include "core/KolonHaritasi.h"
#include "core/Sorgu.h"
#include "core/SqlText.h"
#include "platform/Database.h"
#include "production/UretimBelgesi.h"

#include <QHash>
#include <QSet>
#include <QUuid>

namespace talvo {

namespace {

using S = UretimEmriSatiri;
// The columns an order line is saved in and read back from by the same rows.
constexpr Kolon<S> kSatirKolonlari[] = {
    {"sirano", &S::siraNo},   {"siparisno", &S::siparisNo}, {"modelkod", &S::modelKod},
    {"stokkod", &S::stokKod}, {"miktar", &S::miktar},       {"kesimno", &S::kesimNo},
    {"urunid", &S::urunId},   {"sipsno", &S::sipSNo},
};

// Shared by the check before a delete and the one inside it, so the user reads the same text from
// both.
QString hareketGormus(const QString& stokKod)
{
    return stokKod + QStringLiteral(" Kodlu Ürün Siparişi Hareket Görmüş! Silinemez!");
}

// The production status of the sales-order line an order line covers: by its line number,
// else by its stock code (the last row read counts); -1 when none.
int siparisSatirDurumu(DbConnection& db, const UretimEmriSatiri& s)
{
    // The line number is tried first because one stock code can stand on several lines of a sales
    // order. A null status reads as 0, the same as open.
    SqlQuery q =
        sorgula(db, QStringLiteral("Select sipdurum From sss_hr_detsatissiparis Where hareketno=:h and sirano=:s"),
                {{QStringLiteral("h"), s.siparisNo}, {QStringLiteral("s"), s.sipSNo}});
    int durum = -1;
    bool bulundu = false;
    while (q.next()) {
        durum = q.value(0).toInt();
        bulundu = true;
    }
    // A line found by number settles it, even at status 0; the stock code is tried only when no
    // such line exists.
    if (bulundu)
        return durum;
    // Reached for lines whose number isn't in the sales order. With several rows of this stock
    // code and no Order By, the row that counts is whichever the database returns last.
    SqlQuery k =
        sorgula(db, QStringLiteral("Select sipdurum From sss_hr_detsatissiparis Where hareketno=:h and stokkod=:k"),
                {{QStringLiteral("h"), s.siparisNo}, {QStringLiteral("k"), s.stokKod}});
    while (k.next())
        durum = k.value(0).toInt();
    return durum;
}

// Takes the connection as a parameter so that sil can look through DbWrite, inside its own
// transaction. Status 0 (open) and 1 (taken by an order) pass, as does -1 for a line that no
// longer exists; 2 and above give the refusal text. An empty result means nothing blocks.
QString siparisEngeli(DbConnection& db, const UretimEmri& e)
{
    for (const UretimEmriSatiri& s : e.satirlar)
        if (s.siparisNo > 0 && siparisSatirDurumu(db, s) > 1)
            return hareketGormus(s.stokKod);
    return QString();
}

} // namespace

// ---- loading and navigation ------------------------------------------------------------

std::optional<UretimEmri> UretimEmriService::oku(qint64 no)
{
    return oku(no, m_dm.DbBaglanti);
}

// Deleted orders are returned too, with `silindi` set; only an unknown number gives nullopt. The
// connection is a parameter because sil has to read the lines within its transaction.
std::optional<UretimEmri> UretimEmriService::oku(qint64 no, DbConnection& db)
{
    SqlQuery q = sorgula(db, QStringLiteral("Select * From tek_hr_basuretimemri Where uretimemrino=:no"),
                         {{QStringLiteral("no"), no}});
    if (!q.next())
        return std::nullopt;
    UretimEmri e;
    e.no = no;
    e.id = q.str(QStringLiteral("id")).trimmed();
    e.cinsKod = q.str(QStringLiteral("stokcinsi")).trimmed();
    e.tarih = q.value(QStringLiteral("tarih")).toDate();
    e.saat = q.value(QStringLiteral("saat")).toTime();
    e.planlananTarih = q.value(QStringLiteral("planlanantarih")).toDate();
    e.aciklama = q.str(QStringLiteral("aciklama"));
    e.cariNo = q.str(QStringLiteral("carino")).trimmed();
    e.poNo = q.str(QStringLiteral("pono")).trimmed();
    e.silindi = q.value(QStringLiteral("silindi")).toInt() != 0;
    // kaydet and sil pass this number back when they claim the header, so it must travel unchanged
    // with the order while it is edited.
    e.degisiklikNo = q.value(QStringLiteral("degisiklikno")).toLongLong();

    SqlQuery d =
        sorgula(db, QStringLiteral("Select * From tek_hr_deturetimemri Where uretimemrino=:no Order By sirano"),
                {{QStringLiteral("no"), no}});
    while (d.next()) {
        UretimEmriSatiri s;
        kolonlariOku<S>(d, s, kSatirKolonlari);
        // The name isn't stored on the line; it is looked up from the stock code at each load.
        s.stokUnvan = m_dm.GetStokKodUnvanList(s.stokKod);
        // Read apart from the shared column table because bmiktar isn't the user's to enter:
        // satirlariYaz gets it from the stored rows, not from the order passed in.
        s.bMiktar = d.value(QStringLiteral("bmiktar")).toDouble();
        e.satirlar << s;
    }
    return e;
}

QList<qint64> UretimEmriService::numaralar()
{
    return uretim::canliNumaralar(m_dm, QStringLiteral("tek_hr_basuretimemri"), QStringLiteral("uretimemrino"));
}

// The numbers are read again at each step, so orders saved or deleted in the meantime are taken
// into account.
std::optional<qint64> UretimEmriService::gezin(int yon, qint64 gosterilen)
{
    return belgeGezinti(numaralar(), yon, gosterilen);
}

// Only a number to show. kaydet takes the real one inside its transaction and overwrites whatever
// the new order carried, so the two can differ.
QString UretimEmriService::sonrakiNo()
{
    return m_dm.HareketNoOku(kSayac);
}

QString UretimEmriService::cariFiltresi() const
{
    return uretim::cariFiltresi(m_dm);
}

QVariant UretimEmriService::cariUnvani(const QString& cariNo)
{
    return uretim::cariUnvani(m_dm, cariNo);
}

QString UretimEmriService::firmaAdi()
{
    return m_dm.DbBaglanti
        .scalar(QStringLiteral("Select veri From sispar2 Where nitelik='FIRMAADI'"))
        .toString()
        .trimmed();
}

// Puts the first character of the company name, a dash, and the order and line numbers brought to
// widths 4 and 3 into one string. An empty company name leaves the dash in front.
QString UretimEmriService::takipNo(const QString& firma, qint64 no, int sira)
{
    return firma.left(1) + QLatin1Char('-') + TDm::SifirliYasla(QString::number(no), 4, u'R')
           + TDm::SifirliYasla(QString::number(sira), 3, u'R');
}

// ---- saving ------------------------------------------------------------------------------

void UretimEmriService::kontrol(UretimEmri& e)
{
    // The trimmed values are written back into the order, so what is checked here is also what
    // gets saved.
    e.cinsKod = e.cinsKod.trimmed();
    e.cariNo = e.cariNo.trimmed();
    if (e.cinsKod.isEmpty())
        throw UretimRed(QStringLiteral("CinsKod Bos Olamaz!"), QStringLiteral("CbCins"));
    if (e.satirlar.isEmpty())
        throw UretimRed(QStringLiteral("Urun Eklemeden Devam Edilemez!"), QStringLiteral("dbgTV"));
    QSet<int> siralar;
    for (UretimEmriSatiri& s : e.satirlar) {
        UretimHatti::miktarKontrol(s.miktar);
        s.stokKod = s.stokKod.trimmed();
        // The name lookup doubles as the check that the stock code is known: an empty code and a
        // code without a name are refused alike.
        s.stokUnvan = s.stokKod.isEmpty() ? QString() : m_dm.GetStokKodUnvanList(s.stokKod);
        if (s.stokUnvan.isEmpty())
            throw UretimRed(QStringLiteral("StokKod Girişi Zorunludur!"), QStringLiteral("dbgTV"));
        // Line numbers must be unique within the order: the kept bmiktar values, the source
        // reference and the tracking number are all formed by line number, so two lines sharing
        // one would be mixed up.
        if (siralar.contains(s.siraNo))
            throw UretimRed(QStringLiteral("%1 Numaralı Satır Birden Fazla Var!").arg(s.siraNo), QStringLiteral("dbgTV"));
        siralar.insert(s.siraNo);
    }
}

// Writes all lines of the order and expects the old ones to be gone. A null `bmiktarlar` means a
// new order, whose lines start at 0; otherwise each line gets back the amount stored under its
// number, and a number not in the map gets 0.
void UretimEmriService::satirlariYaz(const UretimEmri& e, const QString& firma, const QHash<int, double>* bmiktarlar)
{
    SqlQuery ins = m_dm.DbWrite.query(QStringLiteral(
        "Insert Into tek_hr_deturetimemri (id, uretimemrino, sirano, modelkod, stokkod, miktar, bmiktar, siparisno, "
        "kaynakhareketno, takipno, status, tamamlananmiktar, kesimno, urunid, sipsno) Values (:id, :no, :sirano, "
        ":modelkod, :stokkod, :miktar, :bmiktar, :siparisno, :kaynak, :takip, 0, :tamam, :kesimno, :urunid, :sipsno)"));
    for (const UretimEmriSatiri& s : e.satirlar) {
        const double bm = bmiktarlar ? bmiktarlar->value(s.siraNo, 0) : 0;
        // These are the values the shared column table doesn't cover; kolonDegerleri adds the rest
        // under the column names, which is why the placeholders in the Insert carry those names.
        // The same amount goes to bmiktar and tamamlananmiktar.
        QVariantMap v{{QStringLiteral("id"), e.id},
                      {QStringLiteral("no"), e.no},
                      {QStringLiteral("bmiktar"), bm},
                      {QStringLiteral("kaynak"), UretimHatti::referans(u'U', e.no, s.siraNo)},
                      {QStringLiteral("takip"), takipNo(firma, e.no, s.siraNo)},
                      {QStringLiteral("tamam"), bm}};
        kolonDegerleri<S>(s, kSatirKolonlari, v);
        // The statement is reused for every line, so the previous line's values are dropped before
        // the new ones are bound.
        ins.clearBinds();
        ins.bindAll(v).exec();
    }
}

// Checks the order, writes it and returns its number. `kesimNo` above 0 also closes the cutting
// document the lines came from. The caller's order gets its new number, change number and bmiktar
// values only after the transaction has succeeded; a failure leaves those as they were, though
// kontrol may already have trimmed fields and a new order has its id.
qint64 UretimEmriService::kaydet(UretimEmri& e, bool yeni, qint64 kesimNo)
{
    kontrol(e);
    const QString firma = firmaAdi();
    // Set outside the transaction, so a repeated attempt writes the same id. An existing order
    // keeps the id it was loaded with, which its rewritten lines need.
    if (yeni)
        e.id = QUuid::createUuid().toString(QUuid::WithBraces).toUpper();
    UretimEmri yazilan;
    m_dm.writeTransaction([&] {
        // a retried save starts again from the entered order
        yazilan = e;
        // Values common to insert and update. The id and the number are added for the insert only,
        // as the update doesn't change them.
        const QVariantMap bas{{QStringLiteral("cins"), yazilan.cinsKod},
                              {QStringLiteral("tarih"), yazilan.tarih},
                              {QStringLiteral("saat"), yazilan.saat},
                              {QStringLiteral("plan"), yazilan.planlananTarih},
                              {QStringLiteral("aciklama"), yazilan.aciklama},
                              {QStringLiteral("kullanici"), m_dm.glbKullaniciAdi},
                              {QStringLiteral("gun"), TDm::GetSqlDate()},
                              {QStringLiteral("an"), TDm::GetSqlTime()},
                              {QStringLiteral("cari"), yazilan.cariNo},
                              {QStringLiteral("pono"), yazilan.poNo}};
        if (yeni) {
            // Both tables are named, so the number is checked against headers and lines alike. It
            // is taken inside the transaction, together with the rows that use it.
            yazilan.no = UretimHatti(m_dm).bosNumaraAl(
                kSayac, {{"tek_hr_basuretimemri", "uretimemrino"}, {"tek_hr_deturetimemri", "uretimemrino"}});
            satirlariYaz(yazilan, firma, nullptr);
            QVariantMap v = bas;
            v.insert(QStringLiteral("id"), yazilan.id);
            v.insert(QStringLiteral("no"), yazilan.no);
            m_dm.DbWrite.exec(
                QStringLiteral("Insert Into tek_hr_basuretimemri (id, uretimemrino, stokcinsi, tarih, saat, "
                               "planlanantarih, aciklama, systarih, syssaat, syskullanici, silindi, carino, pono) "
                               "Values (:id, :no, :cins, :tarih, :saat, :plan, :aciklama, :gun, :an, :kullanici, 0, "
                               ":cari, :pono)"),
                v);
        } else {
            // the header first: it must still be as loaded, and its row stays locked against
            // the station movements (they touch it) until this save ends
            BelgeTalebi t;
            t.set = QStringLiteral("stokcinsi=:cins, tarih=:tarih, planlanantarih=:plan, syskullanici=:kullanici, "
                                   "systarih=:gun, syssaat=:an, aciklama=:aciklama, saat=:saat, carino=:cari, pono=:pono");
            t.degerler = bas;
            // The change number comes from the order as loaded. If someone else has saved since,
            // the claim must fail here, before any line is read or deleted.
            UretimHatti(m_dm).sahiplen(QStringLiteral("tek_hr_basuretimemri"), QStringLiteral("uretimemrino"), yazilan.no,
                                       e.degisiklikNo, t);
            // Keeps the order in memory level with the stored header, so that it can be saved
            // again without a reload.
            ++yazilan.degisiklikNo;
            // what the station movements booked meanwhile stays: each line keeps its stored
            // bmiktar, and no line goes, or shrinks, below it
            QHash<int, double> bmiktar;
            // Read after the claim and through DbWrite, so the amounts can't move between this
            // check and the rewrite of the lines.
            SqlQuery q = sorgula(
                m_dm.DbWrite,
                QStringLiteral("Select sirano, stokkod, bmiktar From tek_hr_deturetimemri Where uretimemrino=:no"),
                {{QStringLiteral("no"), yazilan.no}});
            while (q.next()) {
                const int sira = q.value(0).toInt();
                const QString stok = q.value(1).toString().trimmed();
                const double bm = q.value(2).toDouble();
                bmiktar.insert(sira, bm);
                // Amounts up to the tolerance count as not started, so such a line may still be
                // removed, reduced or given another stock code.
                if (bm <= UretimHatti::kPay)
                    continue;
                const auto it = std::find_if(yazilan.satirlar.cbegin(), yazilan.satirlar.cend(),
                                             [sira](const UretimEmriSatiri& s) { return s.siraNo == sira; });
                // A removed line is checked as quantity 0. With 40 booked, a line cut from 100 to
                // 50 still covers it, while 30 or a removed line doesn't. The code check below
                // dereferences `it`, so it relies on this call having thrown for a line that is
                // gone.
                UretimHatti::tutulanKontrol(UretimHatti::referans(u'U', yazilan.no, sira),
                                            it == yazilan.satirlar.cend() ? 0.0 : it->miktar, bm);
                if (it->stokKod.compare(stok, Qt::CaseInsensitive) != 0)
                    throw UretimRed(QStringLiteral("%1 Kodlu Ürün Üretime Başlamış! StokKod Değiştirilemez!").arg(stok));
            }
            // All lines are replaced rather than compared one by one. This may only happen after
            // the loop above, since the booked amounts survive nowhere but in `bmiktar`.
            m_dm.DbWrite.exec(QStringLiteral("Delete From tek_hr_deturetimemri Where uretimemrino=:no"),
                              {{QStringLiteral("no"), yazilan.no}});
            satirlariYaz(yazilan, firma, &bmiktar);
            // The caller's copy may hold amounts from an earlier load; it is brought in line with
            // what was just written.
            for (UretimEmriSatiri& s : yazilan.satirlar)
                s.bMiktar = bmiktar.value(s.siraNo, 0);
        }
        // The condition in the Update is the check itself: of two users saving from the same
        // cutting document, the first changes one row and the second none. The exception then
        // leaves the transaction, so the second order isn't kept.
        if (kesimNo > 0) {
            // a cutting document becomes one order only
            const int n = m_dm.DbWrite.exec(
                QStringLiteral("Update tek_hr_baskesim Set durum=1 Where hareketno=:h and coalesce(durum, 0)=0"),
                {{QStringLiteral("h"), kesimNo}});
            if (n != 1)
                throw UretimRed(
                    QStringLiteral("%1 Numaralı Kesim Formu Kapanmış! Başka Bir Üretim Emrine Aktarılmış.").arg(kesimNo));
        }
        // Comes last, and uses `yazilan`, so the sales orders are marked only once the lines are
        // written and the cutting document is claimed.
        satisDurumu(yazilan.satirlar, 1);
    });
    e = yazilan;
    return e.no;
}

// Moves sales-order lines between open (0) and taken by a production order (1). Must run inside a
// transaction on DbWrite.
void UretimEmriService::satisDurumu(const QList<UretimEmriSatiri>& satirlar, int durum)
{
    // Only rows still at the opposite status are changed: 0 to 1 on saving, 1 to 0 on deleting.
    // Rows that have moved on to 2 or more stay as they are, and saving an order again changes
    // nothing on rows already at 1.
    const int onceki = durum == 1 ? 0 : 1;
    // Each sales order is handled once, however many lines refer to it; lines without a sales
    // order (0) are left out.
    QList<qint64> siparisler;
    for (const UretimEmriSatiri& s : satirlar)
        if (s.siparisNo != 0 && !siparisler.contains(s.siparisNo))
            siparisler << s.siparisNo;
    for (const qint64 sip : siparisler) {
        QSet<int> siralar;
        QSet<QString> stoklar;
        for (const UretimEmriSatiri& s : satirlar)
            if (s.siparisNo == sip) {
                siralar.insert(s.sipSNo);
                stoklar.insert(s.stokKod.toUpper());
            }
        struct SiparisSatiri {
            int sira;
            QString stok;
        };
        // The rows are read to the end first, because the updates below run on the same connection
        // and table.
        QList<SiparisSatiri> satir;
        SqlQuery q = sorgula(
            m_dm.DbWrite,
            QStringLiteral("Select sirano, stokkod From sss_hr_detsatissiparis Where hareketno=:h Order By sirano"),
            {{QStringLiteral("h"), sip}});
        while (q.next())
            satir << SiparisSatiri{q.value(0).toInt(), q.value(1).toString().trimmed()};
        QSet<QString> yazilanStok;
        // A row is matched by its line number, else by its stock code. The update by code covers
        // every row of that code at once, so yazilanStok keeps it from being repeated: if an order
        // line matches only by code A and the sales order has A on rows 1 and 3, row 1 triggers
        // the update and row 3 is skipped.
        for (const SiparisSatiri& s : satir) {
            const QVariantMap b{{QStringLiteral("h"), sip}, {QStringLiteral("d"), durum}, {QStringLiteral("o"), onceki}};
            if (siralar.contains(s.sira)) {
                QVariantMap v = b;
                v.insert(QStringLiteral("s"), s.sira);
                m_dm.DbWrite.exec(QStringLiteral("Update sss_hr_detsatissiparis Set sipdurum=:d Where hareketno=:h "
                                                 "and sirano=:s and coalesce(sipdurum, 0)=:o"),
                                  v);
            } else if (stoklar.contains(s.stok.toUpper()) && !yazilanStok.contains(s.stok.toUpper())) {
                yazilanStok.insert(s.stok.toUpper());
                QVariantMap v = b;
                v.insert(QStringLiteral("k"), s.stok);
                m_dm.DbWrite.exec(QStringLiteral("Update sss_hr_detsatissiparis Set sipdurum=:d Where hareketno=:h "
                                                 "and stokkod=:k and coalesce(sipdurum, 0)=:o"),
                                  v);
            }
        }
    }
}

// ---- deleting ----------------------------------------------------------------------------

QString UretimEmriService::silmeEngeli(const UretimEmri& e)
{
    // An early answer from the order as loaded, so the user can be told before confirming or
    // trying. sil checks again against the stored data, since both conditions can change in
    // between. An empty text means the delete may go ahead.
    for (const UretimEmriSatiri& s : e.satirlar) {
        if (s.bMiktar > 0)
            return kBasladi;
        if (s.siparisNo > 0 && siparisSatirDurumu(m_dm.DbBaglanti, s) > 1)
            return hareketGormus(s.stokKod);
    }
    return QString();
}

void UretimEmriService::sil(const UretimEmri& e)
{
    m_dm.writeTransaction([&] {
        UretimHatti hat(m_dm);
        // the guards again: a line started or a sales-order line moved on since loading stops it
        BelgeTalebi t;
        // Handed over as part of the claim, so a booking made after the order was loaded still
        // stops the delete. The text names the header table in full because the inner query ties
        // each line to the header row being claimed.
        t.kosul = QStringLiteral("not exists (Select 1 From tek_hr_deturetimemri d Where "
                                 "d.uretimemrino=tek_hr_basuretimemri.uretimemrino and d.bmiktar>0)");
        t.kilitMesaji = kBasladi;
        hat.yumusakSil(QStringLiteral("tek_hr_basuretimemri"), QStringLiteral("uretimemrino"), e.no, e.degisiklikNo,
                       kLogTablo, t);
        // the stored lines decide, as the claim found them
        const std::optional<UretimEmri> saklanan = oku(e.no, m_dm.DbWrite);
        // oku returns deleted orders too, so the order is still found after yumusakSil has marked
        // it; with a filter on `silindi` there, this dereference would fail.
        const QString engel = siparisEngeli(m_dm.DbWrite, *saklanan);
        if (!engel.isEmpty())
            throw UretimRed(engel);
        // Frees the sales-order lines for another production order. The stored lines are used, not
        // the caller's, which may have been edited on the form.
        satisDurumu(saklanan->satirlar, 0);
    });
}

// ---- line sources ------------------------------------------------------------------------

QList<AcikSiparis> UretimEmriService::acikSiparisler()
{
    QList<AcikSiparis> out;
    // A null status counts as open. Distinct reduces the lines to one entry per order and model,
    // so a sales order with three open lines of one model appears once and one with two models
    // appears twice.
    SqlQuery q = m_dm.DbBaglanti.query(QStringLiteral(
        "Select Distinct d.modelkod, h.carino, d.hareketno From sss_hr_detsatissiparis d Join sss_hr_bassatissiparis h "
        "On h.hareketno=d.hareketno Where coalesce(d.sipdurum, 0)=0 Order By h.carino, d.modelkod"));
    q.exec();
    while (q.next()) {
        AcikSiparis a;
        a.modelKod = q.value(0).toString().trimmed();
        a.cariNo = q.value(1).toString().trimmed();
        a.siparisNo = q.value(2).toLongLong();
        out << a;
    }
    // The names are looked up after the query has been read out, and an entry without an account
    // number gets an empty one.
    for (AcikSiparis& a : out)
        a.unvan = a.cariNo.isEmpty() ? QString() : m_dm.GetCariUnvanList(a.cariNo);
    return out;
}

// Returns the lines of one sales order, all of them when `modelKod` is empty. `poNo` may be null;
// if the order has no matching lines, it keeps the value it had. The sales order's own line number
// goes into sipSNo, by which satisDurumu later finds the row again.
QList<UretimEmriSatiri> UretimEmriService::siparisSatirlari(qint64 siparisNo, const QString& modelKod, QString* poNo)
{
    QList<UretimEmriSatiri> out;
    SqlQuery q = m_dm.DbBaglanti.query(
        QStringLiteral("Select d.sirano, d.modelkod, d.stokkod, d.urunid, d.miktar, h.pono From sss_hr_detsatissiparis d "
                       "Join sss_hr_bassatissiparis h On h.hareketno=d.hareketno Where d.hareketno=:h%1 Order By d.sirano")
            .arg(modelKod.isEmpty() ? QString() : QStringLiteral(" and d.modelkod=:m")));
    q.bind(QStringLiteral("h"), siparisNo);
    // The placeholder :m is in the text only when a model was given, so the bind follows the same
    // condition.
    if (!modelKod.isEmpty())
        q.bind(QStringLiteral("m"), modelKod);
    q.exec();
    while (q.next()) {
        UretimEmriSatiri s;
        s.siparisNo = siparisNo;
        s.sipSNo = q.value(0).toInt();
        s.modelKod = q.value(1).toString().trimmed();
        s.stokKod = q.value(2).toString().trimmed();
        s.urunId = q.value(3).toString().trimmed();
        s.miktar = q.value(4).toDouble();
        if (poNo)
            *poNo = q.value(5).toString().trimmed();
        out << s;
    }
    return out;
}

// Builds the picker's query over the account's sales orders valid on the given day, both end dates
// included. Giden is despatched less returned: with 100 ordered, 60 despatched and 10 returned it
// is 50, and Kalan is 50 as well. An empty account adds a false condition, so the picker keeps its
// columns but shows no rows.
QString UretimEmriService::siparisSecimSql(const QString& cariNo, const QDate& bugun)
{
    // Both values become part of the SQL text, so they are quoted first. They are put in by one
    // arg call with three values, which doesn't search an inserted value for further place
    // markers.
    const QString cari = sqlQuote(cariNo.trimmed());
    const QString gun = sqlQuote(bugun.toString(QStringLiteral("yyyy-MM-dd")));
    // despatched less returned per order and stock code, over the account's orders only
    return QStringLiteral(
               "Select d.hareketno as HareketNo, d.modelkod as ModelKod, d.miktar as Miktar, g.giden as Giden, "
               "d.miktar-g.giden as Kalan, d.listefiyat as ListeFiyat, d.bcode as Bcode, d.birimfiyat as BirimFiyat, "
               "h.tarih as Tarih, d.stokkod as StokKod, s.unvan as StokUnvan, d.sirano as SiraNo "
               "From sss_hr_detsatissiparis d Join sss_hr_bassatissiparis h On h.hareketno=d.hareketno "
               "Left Join sss_kr_stokkart s On s.stokkod=d.stokkod "
               "Left Join (Select x.siparisno, x.stokkod, sum(x.m) as giden From ("
               "Select ds.siparisno, ds.stokkod, ds.miktar as m From sss_hr_bassatissiparis so Join sss_hr_detsevk ds "
               "On ds.siparisno=so.hareketno Join sss_hr_bassevk bs On bs.hareketno=ds.hareketno Where so.carino=%1 "
               "and coalesce(bs.silindi, 0)=0 "
               "Union All Select di.siparisno, di.stokkod, -di.miktar From sss_hr_bassatissiparis so Join "
               "sss_hr_detsevkiade di On di.siparisno=so.hareketno Join sss_hr_bassevkiade bi On "
               "bi.hareketno=di.hareketno Where so.carino=%1 and coalesce(bi.silindi, 0)=0) x "
               "Group By x.siparisno, x.stokkod) g "
               "On g.siparisno=d.hareketno and g.stokkod=d.stokkod "
               "Where h.carino=%1 and h.sip_durum<3 and h.bastarih<=%2 and h.bittarih>=%2%3")
        .arg(cari, gun, cariNo.trimmed().isEmpty() ? QStringLiteral(" and 1=0") : QString());
}

// Lists only documents whose durum is still 0 or null, the same condition kaydet applies when it
// closes one. A document may be taken by someone else after it was listed, and that check catches
// it.
QString UretimEmriService::kesimSecimSql() const
{
    return QStringLiteral("Select hareketno as HareketNo, tarih as Tarih, modelkod as ModelKod, kumaskod as KumasKod "
                          "From tek_hr_baskesim Where coalesce(durum, 0)=0 and coalesce(garni, 0)=0 Order By hareketno");
}

// Turns the rows of a cutting document into order lines in two passes: first model, colour and
// total, then the stock card for each model and colour.
QList<UretimEmriSatiri> UretimEmriService::kesimSatirlari(qint64 hno)
{
    QList<UretimEmriSatiri> out;
    SqlQuery q = sorgula(
        m_dm.DbBaglanti,
        QStringLiteral("Select h.modelkod, d.renk, d.toplamadet From tek_hr_detkesim d Join tek_hr_baskesim h On "
                       "h.hareketno=d.hareketno Where d.hareketno=:h Order By d.sirano"),
        {{QStringLiteral("h"), hno}});
    while (q.next()) {
        UretimEmriSatiri s;
        s.modelKod = q.value(0).toString().trimmed();
        s.stokKod = q.value(1).toString().trimmed();   // the colour until the card is found
        s.miktar = q.value(2).toDouble();
        s.kesimNo = hno;
        out << s;
    }
    for (UretimEmriSatiri& s : out) {
        SqlQuery k =
            sorgula(m_dm.DbBaglanti,
                    QStringLiteral(
                        "Select stokkod From sss_kr_stokkart Where modelkod=:m and nitelikveri1=:r Order By stokkod"),
                    {{QStringLiteral("m"), s.modelKod}, {QStringLiteral("r"), s.stokKod}});
        QString stok;
        // If several cards fit, the last one in stock code order is taken. If none fits, the code
        // becomes empty instead of keeping the colour, and kontrol would refuse such a line on
        // saving.
        while (k.next())
            stok = k.value(0).toString().trimmed();
        s.stokKod = stok;
        s.stokUnvan = stok.isEmpty() ? QString() : m_dm.GetStokKodUnvanList(stok);
    }
    return out;
}

// One line per stock card of the model within its kind, each with quantity 1 as a start for the
// user to change. The name comes with the query, so no separate lookup is needed.
QList<UretimEmriSatiri> UretimEmriService::modelSatirlari(const QString& cinsKod, const QString& modelKod)
{
    QList<UretimEmriSatiri> out;
    SqlQuery q =
        sorgula(m_dm.DbBaglanti,
                QStringLiteral(
                    "Select s.stokkod, s.unvan From sss_kr_stokkart s Where s.cinskod=:c and s.modelkod=:m Order By ") +
                    stokSirasi(),
                {{QStringLiteral("c"), cinsKod}, {QStringLiteral("m"), modelKod}});
    while (q.next()) {
        UretimEmriSatiri s;
        s.modelKod = modelKod;
        s.stokKod = q.value(0).toString().trimmed();
        s.stokUnvan = q.value(1).toString();
        s.miktar = 1;
        out << s;
    }
    return out;
}

QList<MevcutAksesuar> UretimEmriService::aksesuarlar(const QString& modelKod, double miktar)
{
    QList<MevcutAksesuar> out;
    SqlQuery q = sorgula(
        m_dm.DbBaglanti,
        QStringLiteral(
            "Select modelkod, kod, unvan, miktar From sss_kr_modelmaliyet Where modelkod=:m and coalesce(kod, '')<>'' "
            "Order By modelkod, kod"),
        {{QStringLiteral("m"), modelKod}});
    while (q.next()) {
        MevcutAksesuar a;
        a.modelKod = q.value(0).toString().trimmed();
        a.aKod = q.value(1).toString().trimmed();
        a.aUnvan = q.value(2).toString();
        a.oMiktar = q.value(3).toDouble() * miktar;
        out << a;
    }
    for (MevcutAksesuar& a : out)
        a.mMiktar = m_dm.StokAdet(a.aKod, 0);
    return out;
}

} // namespace talvo
