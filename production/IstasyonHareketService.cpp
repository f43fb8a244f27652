/*
 * Loads, checks, saves and soft-deletes station movements, kept as one row in
 * tek_hr_basistasyonhareket and its lines in tek_hr_detistasyonhareket. A save first passes
 * kontrol and then runs in one write transaction, in which UretimHatti moves the quantities at the
 * source lines and satirlariYaz inserts the rows. A new movement goes sources, number, lines,
 * header; a change claims its header first, then compares the stored lines with the entered ones
 * and replaces them. bmiktar and firemiktar of a line belong to later documents, so a save takes
 * them from the table and not from the caller's copy.
 */
#include "production/IstasyonHareketService.h"

#include "core/Dm.h"
#include "core/Sorgu.h"
#include "platform/Database.h"
#include "production/UretimBelgesi.h"

#include <QHash>
#include <QUuid>

namespace talvo {

IstasyonHareketService::IstasyonHareketService(TDm& dm, int yazanForm, bool fiyatli)
    : UretimHareketServisi(dm, yazanForm, fiyatli, "tek_hr_basistasyonhareket", "tek_hr_detistasyonhareket", kSayac)
{
}

std::optional<IstasyonHareketi> IstasyonHareketService::oku(qint64 no)
{
    // belgeOku gets two callbacks, one for the header and one for a line; they fill only the
    // fields that the station movement adds to the shared header and line types.
    const auto baslik = [](const SqlQuery& q, IstasyonHareketi& h) {
        h.istasyon = q.str(QStringLiteral("istasyonno")).trimmed();
        h.pb = q.str(QStringLiteral("parabirimi")).trimmed();
        h.basSarf = q.str(QStringLiteral("bassarf")).trimmed();
        h.planlananTarih = q.value(QStringLiteral("planlanantarih")).toDate();
        h.fasonOnay = q.value(QStringLiteral("fasononay")).toInt();
    };
    return belgeOku<IstasyonHareketi>(no, baslik, [](const SqlQuery& d, IstasyonHareketi& h, IstasyonSatiri& s) {
        s.bMiktar = d.value(QStringLiteral("bmiktar")).toDouble();
        s.fireMiktar = d.value(QStringLiteral("firemiktar")).toDouble();
        s.fasonBirimFiyat = d.value(QStringLiteral("fasonbirimfiyat")).toDouble();
        // A header without a currency takes that of the first line read that has one; from then on
        // h.pb is filled and later lines leave it alone.
        if (h.pb.isEmpty())
            h.pb = s.pb;
    });
}

QString IstasyonHareketService::baskaEkranMesaji(int kayitForm, const QString& islem) const
{
    // The remainder drops the terminal's 1000000: 1132500 gives 132500, so the text names the
    // priced screen, and the test on the full number below adds the terminal to it. A form number
    // that is neither of the two is shown as digits.
    const int form = kayitForm % 1000000;
    const QString ekran = form == 132500   ? QStringLiteral("İstasyon Fiyatlı")
                          : form == 132300 ? QStringLiteral("İstasyon")
                                           : QString::number(form);
    return QStringLiteral("Bu hareket %1%2 ekranından kaydedilmiş; buradan %3.")
        .arg(kayitForm >= 1000000 ? QStringLiteral("mağaza terminalinin ") : QString(), ekran, islem);
}

// kaydet calls this inside its transaction body, so every save stores the card's onay as it stands
// at that moment, whatever h.fasonOnay holds.
int IstasyonHareketService::fasonOnayi(const QString& fasoncu)
{
    return m_dm.DbBaglanti
        .scalar(QStringLiteral("Select onay From sss_kr_paketci Where paketcikod=:k"), {{QStringLiteral("k"), fasoncu}})
        .toInt();
}

// kaydet does not look this up: the header stores the cariNo that the movement brings with it.
QString IstasyonHareketService::fasoncuCarisi(const QString& fasoncu)
{
    return m_dm.DbBaglanti
        .scalar(QStringLiteral("Select carino From sss_kr_paketci Where paketcikod=:k"), {{QStringLiteral("k"), fasoncu}})
        .toString()
        .trimmed();
}

QStringList IstasyonHareketService::istasyonlar(const QString& cinsKod)
{
    return uretim::ilkSutun(m_dm,
                            QStringLiteral("Select istasyon From tek_pr_istasyon Where cinskod=:c "
                                           "Order By istasyonno, istasyon"),
                            {{QStringLiteral("c"), cinsKod}});
}

// Stops at the first failing check; the second argument of a refusal names the control it
// concerns. The movement is not const because stokKod and oKaynak are trimmed in place, and the
// source bookkeeping and the insert later work with these trimmed values.
void IstasyonHareketService::kontrol(IstasyonHareketi& h)
{
    // the priced screen's texts end with "!", the unpriced one's do not
    const QString son = m_fiyatli ? QStringLiteral("!") : QString();
    if (h.satirlar.isEmpty())
        throw UretimRed(QStringLiteral("Ürün Eklemeden İşleme Devam Edemezsiniz") + son, QStringLiteral("dbgTV"));
    if (h.istasyon.trimmed().isEmpty())
        throw UretimRed(QStringLiteral("İstasyon Alanı Boş Olamaz") + son, QStringLiteral("EdtIstasyon"));
    if (h.fasoncu.trimmed().isEmpty())
        throw UretimRed(QStringLiteral("Fasoncu Alanı Boş Olamaz") + son, QStringLiteral("EdtFasoncu"));
    if (h.cinsKod.trimmed().isEmpty())
        throw UretimRed(QStringLiteral("Cins Alanı Boş Olamaz") + son, QStringLiteral("CbCins"));
    for (IstasyonSatiri& s : h.satirlar) {
        // Written as "not greater than" so that a NaN price is refused too, which a test for <= 0
        // would let through. The unpriced screen skips the check.
        if (m_fiyatli && !(s.birimFiyat > 0))
            throw UretimRed(QStringLiteral("BirimFiyat 0(Sıfır) dan büyük olmalıdır!"), QStringLiteral("dbgTV"));
        UretimHatti::miktarKontrol(s.miktar);
        s.stokKod = s.stokKod.trimmed();
        // A filled code is refused with the same text as an empty one when GetStokKodUnvanList has
        // no name for it; the empty code is tested first and costs no lookup.
        if (s.stokKod.isEmpty() || m_dm.GetStokKodUnvanList(s.stokKod).isEmpty())
            throw UretimRed(QStringLiteral("StokKod Girişi Zorunludur!"), QStringLiteral("dbgTV"));
        // goods come from a production-order line or an earlier station line, never from nowhere
        s.oKaynak = s.oKaynak.trimmed();
        // A reference that cannot be resolved and one of another kind are refused alike. 'I' is
        // the letter under which this service refers to its own lines, so one movement's line can
        // be the source of another's.
        const auto r = UretimHatti::coz(s.oKaynak);
        if (!r || (r->tur != u'U' && r->tur != u'I'))
            throw UretimRed(QStringLiteral("%1 Numaralı Satırın Kaynak Satırı Yok! Satırları Ürün Ekle ile Alınız.")
                                .arg(s.siraNo),
                            QStringLiteral("dbgTV"));
    }
}

void IstasyonHareketService::satirlariYaz(const IstasyonHareketi& h, bool korunan,
                                         const QHash<int, QPair<double, double>>& saklanan)
{
    SqlQuery ins = m_dm.DbWrite.query(QStringLiteral(
        "Insert Into tek_hr_detistasyonhareket (id, hareketno, sirano, modelkod, stokkod, partino, miktar, bmiktar, "
        "birimfiyat, parabirimi, tutar, kaynakhareketno, okaynakhareketno, kokueno, kokuesirano, fasonbirimfiyat, "
        "firemiktar, kokuesiparisno, kokuepono, kokuesipsno) Values (:id, :no, :sirano, :modelkod, :stokkod, :partino, "
        ":miktar, :bmiktar, :bf, :parabirimi, :tutar, :kaynakhareketno, :okaynakhareketno, :kokueno, :kokuesirano, :fbf, "
        ":fire, :kokuesiparisno, :kokuepono, :kokuesipsno)"));
    for (const IstasyonSatiri& s : h.satirlar) {
        const QPair<double, double> eski = korunan ? saklanan.value(s.siraNo, {0, 0}) : QPair<double, double>(0, 0);
        ins.clearBinds();
        uretim::satiriBagla(ins, h, s, u'I')
            .bind(QStringLiteral("bmiktar"), eski.first)
            .bind(QStringLiteral("bf"), s.birimFiyat)
            .bind(QStringLiteral("tutar"), s.tutar())
            .bind(QStringLiteral("fbf"), s.fasonBirimFiyat)
            .bind(QStringLiteral("fire"), eski.second)
            .exec();
    }
}

// Throws the refusal that fits, or returns when it finds none. A change ends after the shared
// checks, because kaydet compares each line with its held quantity itself; only a delete needs the
// lines to be entirely free.
void IstasyonHareketService::kilitler(qint64 no, const QString& islem, bool silme)
{
    yazmaKilitleri(no, islem);
    if (!silme)
        return;
    // a line later documents hold: passed on (the screen's text), else wasted
    SqlQuery d = sorgula(
        m_dm.DbWrite,
        QStringLiteral("Select sirano, coalesce(bmiktar, 0) From tek_hr_detistasyonhareket Where hareketno=:no and "
                       "(coalesce(bmiktar, 0)>:pay or coalesce(firemiktar, 0)>:pay) Order By 2 desc, sirano"),
        {{QStringLiteral("no"), no}, {QStringLiteral("pay"), UretimHatti::kPay}});
    if (!d.next())
        return;
    if (d.value(1).toDouble() <= UretimHatti::kPay)
        throw UretimRed(UretimHatti::kTutulan.arg(UretimHatti::referans(u'I', no, d.value(0).toInt())));
    throw UretimRed(kBitenVar);
}

// `h` takes over the saved state only after the transaction has come through. If the save throws,
// it keeps its old number and change number, though the trimming done by kontrol and a new id
// remain.
qint64 IstasyonHareketService::kaydet(IstasyonHareketi& h, bool yeni)
{
    kontrol(h);
    // Made outside the transaction body, so a retry writes the same id.
    if (yeni)
        h.id = QUuid::createUuid().toString(QUuid::WithBraces).toUpper();
    IstasyonHareketi yazilan;
    m_dm.writeTransaction([&] {
        // a retried save starts again from the entered movement
        yazilan = h;
        UretimHatti hat(m_dm);
        // Named values shared by the Insert of a new movement and the Update of a change; a key
        // renamed here must be renamed in both statements.
        const QVariantMap bas{{QStringLiteral("cins"), yazilan.cinsKod},
                              {QStringLiteral("aciklama"), yazilan.aciklama},
                              {QStringLiteral("istasyon"), yazilan.istasyon},
                              {QStringLiteral("fasoncu"), yazilan.fasoncu},
                              {QStringLiteral("tarih"), yazilan.tarih},
                              {QStringLiteral("saat"), yazilan.saat},
                              {QStringLiteral("plan"), yazilan.planlananTarih},
                              {QStringLiteral("cari"), yazilan.cariNo},
                              {QStringLiteral("pb"), yazilan.pb},
                              {QStringLiteral("onay"), fasonOnayi(yazilan.fasoncu)}};
        if (yeni) {
            // the takes first: a source short of goods stops the save before anything else is written
            hat.degistir({}, uretim::alinanlar(yazilan.satirlar));
            // The number must be on `yazilan` before the lines and the header are bound, as both
            // are written with it.
            yazilan.no = hat.bosNumaraAl(
                kSayac, {{"tek_hr_basistasyonhareket", "hareketno"}, {"tek_hr_detistasyonhareket", "hareketno"}});
            satirlariYaz(yazilan, false, {});
            // yeniBaslik has to supply :id, :no and :yazan, the names in the Insert that neither
            // `bas` nor the three values added below carry.
            QVariantMap v = yeniBaslik(bas, yazilan);
            v.insert(QStringLiteral("kullanici"), m_dm.glbKullaniciAdi);
            v.insert(QStringLiteral("gun"), TDm::GetSqlDate());
            v.insert(QStringLiteral("an"), TDm::GetSqlTime());
            m_dm.DbWrite.exec(
                QStringLiteral("Insert Into tek_hr_basistasyonhareket (id, hareketno, stokcinsi, aciklama, istasyonno, "
                               "fasoncukod, tarih, saat, planlanantarih, syskullanici, systarih, syssaat, carino, silindi, "
                               "parabirimi, fasononay, link_faturasistemno, kayit_form) Values (:id, :no, :cins, "
                               ":aciklama, :istasyon, :fasoncu, :tarih, :saat, :plan, :kullanici, :gun, :an, :cari, 0, "
                               ":pb, :onay, 0, :yazan)"),
                v);
            // Leaves only the lambda; the assignment to `h` after the transaction still runs.
            return;
        }
        // the header first: as loaded, live, uninvoiced and written by this kind of screen,
        // locked to the end
        BelgeTalebi t;
        t.set = QStringLiteral("stokcinsi=:cins, aciklama=:aciklama, istasyonno=:istasyon, fasoncukod=:fasoncu, "
                               "tarih=:tarih, saat=:saat, planlanantarih=:plan, carino=:cari, parabirimi=:pb, "
                               "fasononay=:onay");
        t.degerler = bas;
        t.degerler.insert(QStringLiteral("yazan"), m_yazan);
        // A movement without a writer mark (null or 0) may be changed from either screen. With
        // m_yazan 132500, rows marked 132500 or 0 pass, while 132300 and 1132500 do not. The
        // Update leaves kayit_form as it is, so a change does not take over the mark.
        t.kosul = QStringLiteral("coalesce(link_faturasistemno, 0)=0 and coalesce(kayit_form, 0) in (0, :yazan)");
        t.kilitler = [&] { kilitler(yazilan.no, QStringLiteral("değiştirilemez"), false); };
        hat.sahiplen(QStringLiteral("tek_hr_basistasyonhareket"), QStringLiteral("hareketno"), yazilan.no,
                     h.degisiklikNo, t);
        // Counted up on the copy, so a retry claims with the loaded number again. The caller gets
        // the raised one back, and its next save passes that to sahiplen.
        ++yazilan.degisiklikNo;
        // the stored lines as they are now: what later documents took from them stays with them,
        // and no line goes, or shrinks, below that
        QHash<int, QPair<double, double>> saklanan;
        SqlQuery q =
            sorgula(m_dm.DbWrite,
                    QStringLiteral(
                        "Select sirano, okaynakhareketno, miktar, bmiktar, firemiktar From tek_hr_detistasyonhareket "
                        "Where hareketno=:no"),
                    {{QStringLiteral("no"), yazilan.no}});
        struct Eski {
            int sira;
            QString oKaynak;
            double miktar, bm, fm;
        };
        QList<Eski> eskiler;
        QList<UretimHatti::Alinan> eskiAlinan;
        while (q.next()) {
            eskiler << Eski{q.value(0).toInt(), q.value(1).toString().trimmed(), q.value(2).toDouble(),
                            q.value(3).toDouble(), q.value(4).toDouble()};
            // What is given back is the quantity in the table, not the one the screen once loaded.
            // With 10 stored and 12 entered from the same source, the source gives 2 more.
            eskiAlinan.append({eskiler.last().oKaynak, eskiler.last().miktar});
        }
        for (const Eski& e : eskiler) {
            saklanan.insert(e.sira, {e.bm, e.fm});
            const auto yeniSatir = std::find_if(yazilan.satirlar.cbegin(), yazilan.satirlar.cend(),
                                                [&](const IstasyonSatiri& s) { return s.siraNo == e.sira; });
            // Lines are matched by siraNo alone, so a line must keep its number between loading
            // and saving. A line stored with bmiktar 4 and firemiktar 1 holds 5: an entered
            // quantity of 6 covers that, and a removed line counts as 0 against 5.
            UretimHatti::tutulanKontrol(UretimHatti::referans(u'I', yazilan.no, e.sira),
                                        yeniSatir == yazilan.satirlar.cend() ? 0.0 : yeniSatir->miktar, e.bm + e.fm);
        }
        // each source gives back or takes only the difference
        hat.degistir(eskiAlinan, uretim::alinanlar(yazilan.satirlar));
        // All lines are replaced, also unchanged ones. `saklanan` must be filled before this
        // point; read afterwards it would be empty, and every bmiktar and firemiktar would fall
        // back to 0.
        m_dm.DbWrite.exec(QStringLiteral("Delete From tek_hr_detistasyonhareket Where hareketno=:no"),
                          {{QStringLiteral("no"), yazilan.no}});
        satirlariYaz(yazilan, true, saklanan);
        // Brings the returned movement in line with the rows just written; a line number that was
        // not stored before yields 0 and 0.
        for (IstasyonSatiri& s : yazilan.satirlar) {
            s.bMiktar = saklanan.value(s.siraNo).first;
            s.fireMiktar = saklanan.value(s.siraNo).second;
        }
    });
    h = yazilan;
    return h.no;
}

void IstasyonHareketService::sil(qint64 no, qint64 degisiklikNo)
{
    m_dm.writeTransaction([&] {
        UretimHatti hat(m_dm);
        BelgeTalebi t;
        // The test on the lines is part of the claim's own condition, so the movement is deleted
        // only if no line holds more than kPay at that moment. kilitler looks at the same limits
        // afterwards, only to find the text of the refusal.
        t.kosul =
            QStringLiteral("coalesce(link_faturasistemno, 0)=0 and coalesce(kayit_form, 0) in (0, %1) and not exists "
                           "(Select 1 From tek_hr_detistasyonhareket d Where "
                           "d.hareketno=tek_hr_basistasyonhareket.hareketno and (coalesce(d.bmiktar, 0)>%2 or "
                           "coalesce(d.firemiktar, 0)>%2))")
                .arg(m_yazan)
                .arg(UretimHatti::kPay);
        t.kilitler = [&] { kilitler(no, QStringLiteral("silinemez"), true); };
        hat.yumusakSil(QStringLiteral("tek_hr_basistasyonhareket"), QStringLiteral("hareketno"), no, degisiklikNo,
                       kLogTablo, t);
        // An empty list of new takes returns the stored quantities in full. This is reached only
        // when yumusakSil has not thrown, and a failure here undoes the delete with it.
        hat.degistir(kayitliAlinanlar(no), {});
    });
}

} // namespace talvo
