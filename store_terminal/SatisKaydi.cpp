/*
 * Checks a sales slip and stores it, new or changed, as one header row and its detail rows.
 * hazirla comes first, outside any write transaction: it tests rights, header, lines, stock and
 * credit limit and returns the slip with its parsed values and fixed exchange rates. yaz takes
 * that result and does all its writing in one transaction body that can run again. The
 * SatisKayitTuru row switches tables, columns and optional steps, and refusals leave as
 * exceptions, SatisKayitRed from the checks and talvo::SatisRed from the write.
 */
#include "store_terminal/SatisKaydi.h"

#include "core/AlanAdi.h"
#include "core/DegisiklikDenetimi.h"
#include "core/SiparisTakip.h"
#include "core/SqlText.h"
#include "core/StokCikisi.h"
#include "platform/Database.h"
#include "platform/Dialogs.h"
#include "platform/Format.h"
#include "platform/MemTable.h"
#include "shell/BelgeDurumu.h"
#include "store_terminal/Dm.h"
#include "store_terminal/SatisHesap.h"

#include <QUuid>

namespace kaspo {

namespace {

constexpr auto S = talvo::alanAdi;

const QString kUrunler = QStringLiteral("TabSheet1");
const QString kBilgiler = QStringLiteral("TabSheet2");

// A cell that holds a number (an empty or unreadable one does not).
bool sayiVar(const QVariant& v)
{
    if (v.isNull() || !v.isValid())
        return false;
    bool ok = false;
    v.toDouble(&ok);
    // Text that reads as a number counts as well, and so does 0; whether 0 is acceptable is
    // decided in satirlariDenetle.
    return ok;
}

} // namespace

// Turns each table row into a plain record, so the checks and the write no longer depend on the
// table or its columns.
QList<SatisKayitSatiri> kayitSatirlari(const talvo::MemTable& mt)
{
    QList<SatisKayitSatiri> l;
    // Both readers put up with a column the table lacks, giving 0 or an empty text, so differently
    // built tables can share this function.
    const auto tam = [&](int r, const char* alan) {
        return mt.fieldIndex(S(alan)) < 0 ? 0 : mt.value(r, S(alan)).toLongLong();
    };
    const auto metin = [&](int r, const char* alan) {
        return mt.fieldIndex(S(alan)) < 0 ? QString() : mt.value(r, S(alan)).toString().trimmed();
    };
    for (int r = 0; r < mt.rowCount(); ++r) {
        SatisKayitSatiri s;
        // The row index travels with the line so that a refusal can name the row it is about.
        s.satir = r;
        s.SiraNo = int(tam(r, "SiraNo"));
        s.BarkodNo = metin(r, "BarkodNo");
        s.StokKod = metin(r, "StokKod");
        s.ModelKod = metin(r, "ModelKod");
        s.DepoKod = metin(r, "DepoKod");
        const SatirTutari t = satirOku(mt, r);
        s.Miktar = t.Miktar;
        s.ListeFiyat = t.ListeFiyat;
        s.Iskonto = t.Iskonto;
        s.IskTutar = t.IskTutar;
        s.BCode = t.BCode;
        s.BirimFiyat = t.BirimFiyat;
        s.Tutar = t.Tutar;
        s.KdvOran = t.KdvOran;
        s.KdvTutar = t.KdvTutar;
        s.TopTutar = t.TopTutar;
        // satirOku reads an empty cell as 0; these two flags keep the difference between nothing
        // entered and a 0.
        s.miktarVar = sayiVar(mt.value(r, S("Miktar")));
        s.fiyatVar = sayiVar(mt.value(r, S("BCode")));
        s.SiparisNo = tam(r, "SiparisNo");
        s.SipSNo = int(tam(r, "SipSNo"));
        s.TekHNo = tam(r, "TekHNo");
        s.TekSNo = int(tam(r, "TekSNo"));
        l << s;
    }
    return l;
}

// Gives five amounts in TL, USD and EUR. u and e are TL for one USD and one EUR and must be above
// 0, which kurlariHazirla sees to. An amount of 100 USD with u = 30 and e = 33 becomes 3000 TL and
// 100 / 1.1 = 90.91 EUR. Another currency code leaves the struct's initial values.
CevrilmisTutarlar cevir(const SatisKayitSatiri& s, const QString& paraBirimi, double u, double e)
{
    CevrilmisTutarlar c;
    // The order is a contract with kCevrilen in yaz, which names the columns by the same index;
    // the second place is BCode.
    const double x[5] = {s.ListeFiyat, s.BCode, s.Tutar, s.KdvTutar, s.TopTutar};
    for (int i = 0; i < 5; ++i) {
        if (paraBirimi == QLatin1String("TL")) {
            c.tl[i] = x[i];
            c.usd[i] = x[i] / u;
            c.eur[i] = x[i] / e;
        } else if (paraBirimi == QLatin1String("USD")) {
            c.tl[i] = x[i] * u;
            c.usd[i] = x[i];
            // e / u is the price of one EUR in USD.
            c.eur[i] = x[i] / (e / u);
        } else if (paraBirimi == QLatin1String("EUR")) {
            c.tl[i] = x[i] * e;
            c.usd[i] = x[i] * (e / u);
            c.eur[i] = x[i];
        }
    }
    return c;
}

SatisKaydi::SatisKaydi(TDm& dm, const SatisKayitTuru& tur) : m_dm(dm), m_tur(tur)
{
}

// ---- the checks -------------------------------------------------------------------------------

SatisKaydiHazir SatisKaydi::hazirla(const SatisKaydiGirdisi& g)
{
    // The rate question and the store lookup further down can wait for the user, which would hold
    // an open transaction for as long.
    if (m_dm.DbWrite.inTransaction())
        throw talvo::Error(QStringLiteral("Satış fişinin denetimleri bir yazma işlemi açıkken yapılmaz."));
    // The right asked for depends on the case: adding for a new slip, changing for a stored one.
    if (!talvo::yetkiSatiriVar(m_dm.DbBaglanti, g.yeni ? S("ekleme") : S("duzeltme"), m_dm.glbKullaniciAdi,
                               m_tur.formNo))
        throw SatisKayitRed(QStringLiteral("Yetkiniz Yoktur!"));
    // An early answer for a changed slip that is invoiced or belongs to another screen. yaz tests
    // both again inside its transaction, because either can change in between.
    if (!g.yeni) {
        const QVariant link =
            m_dm.DbBaglanti.scalar(QStringLiteral("select coalesce(link_faturasistemno, 0) from %1 where hareketno = :h")
                                       .arg(S(m_tur.basTablo)),
                                   {{S("h"), g.baslik.HareketNo}});
        if (link.toLongLong() != 0)
            throw SatisKayitRed(kFaturali);
        if (g.baslik.KayitForm != m_tur.yazarIsareti)
            throw SatisKayitRed(QString::fromUtf8(m_tur.baskaEkran));
    }
    // The header goes first, as it also refuses a slip without lines and makes sure there is an
    // account for the order checks of the lines.
    basliklariDenetle(g);
    satirlariDenetle(g);

    if (m_tur.stokCikar) {
        QList<talvo::StokCikisi> cikislar;
        // A line's own depot counts only where satirDeposu is set and the line has one, else the
        // header's. yaz stores the depot by the same rule, so stock is checked where it will be
        // taken from; change both together.
        for (const SatisKayitSatiri& s : g.satirlar)
            cikislar << talvo::StokCikisi{s.StokKod, QString(), s.BarkodNo, s.Miktar,
                                          m_tur.satirDeposu && !s.DepoKod.isEmpty() ? s.DepoKod : g.baslik.DepoKod.trimmed()};
        // a changed slip's stored lines are on hand again for its new ones
        const QList<talvo::StokCikisi> kayitli =
            g.yeni ? QList<talvo::StokCikisi>{}
                   : m_dm.KayitliCikislar(S(m_tur.basTablo), S(m_tur.detTablo), g.baslik.HareketNo, S("depokod"),
                                          m_tur.satirDeposu);
        m_dm.BelgeStokKontrol(cikislar, kayitli);
    }

    SatisKaydiHazir h;
    h.g = g;
    // Date and time are parsed once here, and yaz uses the results, so an unreadable text comes up
    // before anything is written.
    h.tarih = talvo::fmt::strToDate(g.tarihMetni.trimmed());
    h.saat = talvo::fmt::strToTime(g.saatMetni.trimmed());
    // A blank amount means 0.
    const auto tutar = [](const QString& t) { return t.trimmed().isEmpty() ? 0.0 : talvo::fmt::parseTypedAmount(t.trimmed()); };
    // Without satisBasligi both amounts are 0 whatever the texts hold.
    h.ekKdv = m_tur.satisBasligi ? tutar(g.ekKdvMetni) : 0;
    h.iskonto = m_tur.satisBasligi ? tutar(g.iskontoMetni) : 0;
    // Has to follow the parsing above, since the limit is tested on the total with added VAT and
    // discount.
    if (m_tur.bakiyeLimiti)
        bakiyeDenetle(g, h.tarih, h.ekKdv, h.iskonto);
    // Comes after the refusals above, so the user is not asked for a rate on a slip that cannot be
    // saved anyway.
    kurlariHazirla(h);
    h.magaza = m_dm.Magaza(m_dm.glbKullaniciAdi);
    if (h.magaza.isEmpty())
        throw talvo::Abort();   // the store lookup left without a pick
    // The id is made here and not in yaz, so each pass of a repeated transaction writes the same
    // one.
    if (g.yeni)
        h.id = QUuid::createUuid().toString(QUuid::WithBraces).toUpper();
    return h;
}

// Throws at the first failing test, with the page and the control it concerns. The plain tests for
// empty fields run before the two lookups through SatisFisi.
void SatisKaydi::basliklariDenetle(const SatisKaydiGirdisi& g)
{
    const SatisBasligi& b = g.baslik;
    const bool sekmeli = g.ekran == SatisEkrani::Satis;
    // Only TFSatis passes a page name; the other screens pass an empty one.
    const QString bilgiler = sekmeli ? kBilgiler : QString();
    if (b.CariNo.trimmed().isEmpty())
        throw SatisKayitRed(QStringLiteral("Cari Seçmeden İşleme Devam Edemezsiniz"), bilgiler, S("EdtCariNo"));
    if (m_tur.satisBasligi && b.Ulke.trimmed().isEmpty())
        throw SatisKayitRed(QStringLiteral("Ulke Seçiniz!"), bilgiler, S("cbUlke"));
    if (g.satirlar.isEmpty())
        throw SatisKayitRed(QStringLiteral("Ürün Eklemeden İşleme Devam Edemezsiniz"), sekmeli ? kUrunler : QString(),
                            sekmeli ? S("EdtBarkodNo") : QString());
    // A representative is compulsory only when MtSec is 1.
    if (m_dm.MtSec == 1 && b.MusteriTemsilci.trimmed().isEmpty())
        throw SatisKayitRed(QStringLiteral("Satış Temsilcisi Seçilmedi!"), bilgiler, S("EdtMT"));
    if (b.DepoKod.trimmed().isEmpty())
        throw SatisKayitRed(QStringLiteral("Depo Seçmeden İşleme Devam Edemezsiniz"), bilgiler, S("EdtDepoKod"));
    // the user's card rights hold for a typed code too
    SatisFisi fis(m_dm, g.ekran);
    if (fis.cariUnvani(b.CariNo).isEmpty())
        throw SatisKayitRed(QStringLiteral("CariNo Bulunamadı!"), bilgiler, S("EdtCariNo"));
    if (!fis.depoGecerli(b.DepoKod))
        throw SatisKayitRed(QStringLiteral("Girilen Kod Geçerli Değil!"), bilgiler, S("EdtDepoKod"));
}

// Goes through the lines in order and stops at the first one refused, passing its row index along.
void SatisKaydi::satirlariDenetle(const SatisKaydiGirdisi& g)
{
    const QString urunler = g.ekran == SatisEkrani::Satis ? kUrunler : QString();
    talvo::SiparisTakip takip(m_dm.core());
    // TFS takes only orders whose window holds today
    const QDate pencere = g.ekran == SatisEkrani::S ? TDm::GetSqlDate() : QDate();
    for (const SatisKayitSatiri& s : g.satirlar) {
        // The price rule holds only when SatisBirimFiyat is 1; with another setting a line without
        // a price passes. The quantity rule below has no such switch.
        if (m_dm.SatisBirimFiyat == 1 && (!s.fiyatVar || s.BCode <= 0))
            throw SatisKayitRed(QStringLiteral("BirimFiyat Boş Olamaz!"), urunler, {}, s.satir);
        if (!s.miktarVar || s.Miktar <= 0)
            throw SatisKayitRed(QStringLiteral("Miktar Boş Olamaz!"), urunler, {}, s.satir);
        // kontrol answers with the text of the refusal, and an empty text means the order line may
        // be used. Lines without an order number skip it.
        if (m_tur.siparisli && s.SiparisNo != 0) {
            const QString red = takip.kontrol(s.SiparisNo, s.StokKod, g.baslik.CariNo.trimmed(), pencere, true);
            if (!red.isEmpty())
                throw SatisKayitRed(red, urunler, {}, s.satir);
        }
    }
}

// Compares the limit with the account's balance plus this slip, all in the currency of the limit.
void SatisKaydi::bakiyeDenetle(const SatisKaydiGirdisi& g, const QDate& tarih, double ekKdv, double iskonto)
{
    const QString cari = g.baslik.CariNo.trimmed();
    const double limit = m_dm.GetCariBakiyeLimitList(cari);
    // A limit of 0 means that none is set.
    if (limit == 0)
        return;
    // the limit is in the account's own currency: the slip is converted into it first
    QString limitPb = m_dm.GetCariDefaultPBList(cari).trimmed().toUpper();
    if (limitPb.isEmpty())
        limitPb = QStringLiteral("TL");
    const auto kur = [&](const QString& pb) {
        if (pb == QLatin1String("TL"))
            return 1.0;
        if (pb == QLatin1String("USD"))
            return g.baslik.IslemKurUsd;
        if (pb == QLatin1String("EUR"))
            return g.baslik.IslemKurEur;
        // An unknown code gives 0, which the loop below turns into a refusal instead of a wrong
        // conversion.
        return 0.0;
    };
    const QString pb = g.baslik.ParaBirimi.trimmed().toUpper();
    const double kaynak = kur(pb), hedef = kur(limitPb);
    // Tests both rates before they are used; written as a negation so that a rate that is not a
    // number is refused too.
    for (const auto& [k, ad] : {std::pair{kaynak, pb}, std::pair{hedef, limitPb}})
        if (!(k > 0))
            throw SatisKayitRed(QStringLiteral("Cari bakiye limiti denetlenemedi: %1 kuru tanımlı değil.").arg(ad));
    double toplam = 0;
    for (const SatisKayitSatiri& s : g.satirlar)
        toplam += s.TopTutar;
    // Lines of 105 with 5 of added VAT and a discount of 10 make 100; from USD at 30 to a limit in
    // EUR at 33 that is 90.91.
    const double fis = (ekKdv + toplam - iskonto) * kaynak / hedef;
    const double bakiye = m_dm.GetCariBakiye(cari, tarih, S("0"), limitPb, S("F"));
    // Reaching the limit exactly is allowed: with a limit of 1000 and a balance of 900, a slip of
    // 100 passes and one of 101 does not.
    if (limit < fis + bakiye)
        throw SatisKayitRed(QStringLiteral("Cari Bakiye Limit Aşımı!Kayıt Yapılamaz!"));
}

void SatisKaydi::kurlariHazirla(SatisKaydiHazir& h)
{
    // the converted columns keep today's buying rates; a missing one is asked for, never
    // divided by nor stored
    const QDate bugun = TDm::GetSqlDate();
    // The pairs hold pointers to the module's fields, so the test after GunlukKurlar sees the new
    // value and not a copy taken before it.
    for (const auto& [alis, pb] : {std::pair{&m_dm.KurAlisUsd, "USD"}, std::pair{&m_dm.KurAlisEur, "EUR"}}) {
        if (*alis > 0)
            continue;
        m_dm.KurBul(bugun, S(pb));   // the missing-rate question; Abort when declined
        m_dm.GunlukKurlar();
        if (!(*alis > 0))
            throw SatisKayitRed(talvo::fmt::dateToStr(bugun) + QStringLiteral(" Tarihli ") + S(pb) +
                                QStringLiteral(" Alış Kuru Tanımlı Değil."));
    }
    // Copied into the prepared slip, so all lines and any repeated pass convert at the same rates
    // even if the module's change.
    h.kurUsd = m_dm.KurAlisUsd;
    h.kurEur = m_dm.KurAlisEur;
}

// ---- the write ------------------------------------------------------------------------------------

SatisKaydiSonucu SatisKaydi::yaz(const SatisKaydiHazir& h)
{
    const SatisKaydiGirdisi& g = h.g;
    const SatisBasligi& b = g.baslik;
    const QString bas = S(m_tur.basTablo), det = S(m_tur.detTablo);
    const QString pb = b.ParaBirimi.trimmed();
    const QString temsilci = b.MusteriTemsilci.trimmed();
    m_dm.ReConn_to_DB();
    SatisKaydiSonucu sonuc;
    // The body can run more than once, so number, id, column lists and order links are built
    // inside it, and the prepared slip is only read.
    m_dm.writeTransaction([&] {
        // a retried save starts again from the entered slip
        sonuc = SatisKaydiSonucu{};
        talvo::DbConnection& db = m_dm.DbWrite;
        talvo::SiparisTakip takip(m_dm.core());
        const QDate bugun = TDm::GetSqlDate();
        const QTime simdi = TDm::GetSqlTime();
        // Values by parameter name, shared by the update of a changed slip and the insert of a new
        // one.
        QVariantMap v{{S("magaza"), h.magaza},
                      {S("carino"), b.CariNo.trimmed()},
                      {S("depokod"), b.DepoKod.trimmed()},
                      {S("temsilci"), temsilci},
                      {S("aciklama"), b.Aciklama},
                      {S("pb"), pb},
                      {S("tarih"), h.tarih},
                      {S("saat"), h.saat},
                      {S("kullanici"), m_dm.glbKullaniciAdi},
                      {S("gun"), bugun},
                      {S("an"), simdi},
                      {S("kur1"), b.IslemKurUsd},
                      {S("kur2"), b.IslemKurEur}};
        // kolon and param run in parallel: the entry at one index names the column, the other its
        // parameter. A new header field needs a place in both at the same position and a value in
        // v.
        QStringList kolon{S("magaza_kod"), S("carino"), S("depokod"), S("musteritemsilci"), S("aciklama"),
                          S("parabirimi"), S("tarih"),     S("saat"),    S("kur1"),            S("kur2")};
        QStringList param{S("magaza"), S("carino"), S("depokod"), S("temsilci"), S("aciklama"),
                          S("pb"),     S("tarih"),  S("saat"),    S("kur1"),     S("kur2")};
        if (m_tur.satisBasligi) {
            kolon << S("ulke") << S("eklenecekkdv") << S("eklenecekkdvhareket") << S("indirileniskonto")
                  << S("indirileniskontohareket");
            param << S("ulke") << S("ekkdv") << S("ekkdvh") << S("isk") << S("iskh");
            v.insert(S("ulke"), b.Ulke);
            v.insert(S("ekkdv"), h.ekKdv);
            v.insert(S("ekkdvh"), b.EkKdvHareket);
            v.insert(S("isk"), h.iskonto);
            v.insert(S("iskh"), b.EkIskontoHareket);
        }

        // Start out as the stored slip's number and id; a new slip replaces both below.
        qint64 no = b.HareketNo;
        QString id = b.GuidStr;
        // the order lines whose states the pass brings up to date: those given back too
        QList<talvo::SiparisBaglantisi> baglar;
        if (g.yeni) {
            // Drawn inside the body, unlike the id, so a repeated pass asks for a number again.
            no = m_dm.HareketNoAl(S(m_tur.sayac));
            id = h.id;
        } else {
            // the header first: the claim re-checks the change number, the invoice link and
            // the writer inside this transaction, and keeps the row locked until the end
            QStringList set;
            for (int i = 0; i < kolon.size(); ++i)
                set << kolon.at(i) + QStringLiteral(" = :") + param.at(i);
            set << S("irsaliyeno = :irsaliyeno") << S("sysupdkullanici = :kullanici") << S("sysupdtarih = :gun")
                << S("sysupdsaat = :an");
            v.insert(S("irsaliyeno"), no);
            v.insert(S("isaret"), m_tur.yazarIsareti);
            talvo::BelgeTalebi talep;
            // The row is taken only while it has no invoice and still carries this screen's mark.
            talep.kosul = S("coalesce(link_faturasistemno, 0) = 0 and kayit_form = :isaret");
            talep.set = set.join(S(", "));
            talep.degerler = v;
            // Finds out which part of kosul the stored row breaks and refuses with the matching
            // text; if neither is broken it returns without throwing.
            talep.kilitler = [&] {
                talvo::SqlQuery q = db.query(QStringLiteral("select coalesce(link_faturasistemno, 0), kayit_form from %1 "
                                                            "where id = :id and hareketno = :h").arg(bas));
                q.bind(S("id"), id).bind(S("h"), no).exec();
                if (q.next()) {
                    if (q.value(0).toLongLong() != 0)
                        throw talvo::SatisRed(kFaturali);
                    if (q.value(1).toInt() != m_tur.yazarIsareti)
                        throw talvo::SatisRed(QString::fromUtf8(m_tur.baskaEkran));
                }
            };
            talep.red = [](const QString& m) { throw talvo::SatisRed(m); };
            talvo::belgeyiSahiplen(db, {bas, S("id = :id and hareketno = :hareketno"), {{S("id"), id}, {S("hareketno"), no}}},
                                   b.DegisiklikNo, talep);

            // the stored lines, read here, give their quantities back: a retry gives back once
            struct Geri {
                qint64 sip;
                int sno;
                QString stok;
                double miktar;
            };
            QList<Geri> geri;
            // Must stay ahead of the delete below, which removes the rows these quantities are
            // read from. The rows are collected first and booked afterwards, so no booking runs
            // while the query is still being read.
            if (m_tur.siparisli) {
                talvo::SqlQuery q = db.query(QStringLiteral("select coalesce(siparisno, 0), coalesce(sipsno, 0), stokkod, "
                                                            "miktar from %1 where id = :id order by sirano").arg(det));
                q.bind(S("id"), id).exec();
                while (q.next())
                    if (q.value(0).toLongLong() > 0)
                        geri.append({q.value(0).toLongLong(), q.value(1).toInt(), q.value(2).toString().trimmed(),
                                     q.value(3).toDouble()});
            }
            for (const Geri& r : geri) {
                // A stored line without an order line number is matched to the order's first line
                // of its code, the same rule the booking of new lines follows.
                const int sno = r.sno > 0 ? r.sno : takip.ilkSatir(r.sip, r.stok);
                takip.geriVer(r.sip, sno, r.miktar);
                baglar.append({r.sip, sno, r.stok});
            }
            // Detail rows are not compared one by one: the old ones all go, and the entered lines
            // are inserted afresh below.
            db.exec(QStringLiteral("delete from %1 where id = :id").arg(det), {{S("id"), id}});
        }

        // the lines
        QStringList sk{S("id"),         S("hareketno"), S("sirano"),       S("musteritemsilci"), S("modelkod"),
                       S("barkodno"),   S("siparisno"), S("stokkod"),      S("partino"),         S("miktar"),
                       S("listefiyat"), S("iskonto"),   S("iskontotutar"), S("birimfiyat"),      S("bcode"),
                       S("parabirimi"), S("tutar"),     S("kdvoran"),      S("kdvtutar"),        S("toptutar")};
        // Same order as the amounts in cevir; a swap here would put values into the wrong columns
        // without an error.
        static const char* const kCevrilen[5] = {"listefiyat", "birimfiyat", "tutar", "kdvtutar", "toptutar"};
        // Adds fifteen columns, from tl_listefiyat to eur_toptutar.
        for (const char* onek : {"tl_", "usd_", "eur_"})
            for (const char* k : kCevrilen)
                sk << S(onek) + S(k);
        // These three conditions come back where the values are bound; they have to agree, or a
        // placeholder would be left without its value.
        if (m_tur.satirDeposu)
            sk << S("depokod");
        if (m_tur.siparisli)
            sk << S("sipsno") << S("tekhno") << S("teksno");
        if (m_tur.vardiyaSutunlari)
            sk << S("vardiya_kod") << S("personel_kods");
        // Column names double as placeholder names: id and hareketno give "(id, hareketno) values
        // (:id, :hareketno)". The statement is built once and executed for each line with new
        // values.
        talvo::SqlQuery ekle = db.query(QStringLiteral("insert into %1 (%2) values (:%3)")
                                            .arg(det, sk.join(S(", ")), sk.join(S(", :"))));
        // Calls kanca, when one is set, with the name of the step about to run or, for "satir",
        // just done. Line steps carry the position, as in "siparis1" and "satir1".
        const auto adim = [&](const QString& ad) {
            if (kanca)
                kanca(ad);
        };
        int sira = 0;
        for (const SatisKayitSatiri& s : g.satirlar) {
            // Counts from 1 and is stored as sirano, unless siraNoKorunur keeps the line's own
            // SiraNo.
            ++sira;
            int sipSNo = s.SipSNo;
            if (m_tur.siparisli && s.SiparisNo > 0) {
                adim(QStringLiteral("siparis%1").arg(sira));
                // the linked order line only; without one the order's first line of the code
                if (sipSNo <= 0)
                    sipSNo = takip.ilkSatir(s.SiparisNo, s.StokKod);
                // No matching order line, or an answer other than 1 from the booking, refuses the
                // whole slip. The throw leaves the transaction body, so earlier lines are not
                // saved on their own.
                if (sipSNo <= 0 ||
                    takip.SiparisGuncelle(s.SiparisNo, sipSNo, QStringLiteral("Ekle"), s.Miktar, s.StokKod) != 1)
                    throw talvo::SatisRed(talvo::SiparisTakip::uyumsuzStokMesaji(s.SiparisNo, s.StokKod));
                baglar.append({s.SiparisNo, sipSNo, s.StokKod});
            }
            // The price is stored in two parts: birimfiyat takes the VAT-bearing one and bcode the
            // rest, so BCode 100 with BirimFiyat 60 is stored as 60 and 40. Readers have to add
            // them to get the price back. A line without a list price stores its BCode there.
            ekle.bind(S("id"), id)
                .bind(S("hareketno"), no)
                .bind(S("sirano"), m_tur.siraNoKorunur ? s.SiraNo : sira)
                .bind(S("musteritemsilci"), temsilci)
                .bind(S("modelkod"), s.ModelKod)
                .bind(S("barkodno"), s.BarkodNo)
                .bind(S("siparisno"), s.SiparisNo)
                .bind(S("stokkod"), s.StokKod)
                .bind(S("partino"), QString(S("")))
                .bind(S("miktar"), s.Miktar)
                .bind(S("listefiyat"), s.ListeFiyat > 0 ? s.ListeFiyat : s.BCode)
                .bind(S("iskonto"), s.Iskonto)
                .bind(S("iskontotutar"), s.IskTutar)
                .bind(S("birimfiyat"), s.BirimFiyat)
                .bind(S("bcode"), s.BCode - s.BirimFiyat)
                .bind(S("parabirimi"), pb)
                .bind(S("tutar"), s.Tutar)
                .bind(S("kdvoran"), s.KdvOran)
                .bind(S("kdvtutar"), s.KdvTutar)
                .bind(S("toptutar"), s.TopTutar);
            // Uses the buying rates fixed in hazirla, not the slip's own rates, which the header
            // keeps as kur1 and kur2.
            const CevrilmisTutarlar c = cevir(s, pb, h.kurUsd, h.kurEur);
            for (int i = 0; i < 5; ++i) {
                ekle.bind(S("tl_") + S(kCevrilen[i]), c.tl[i]);
                ekle.bind(S("usd_") + S(kCevrilen[i]), c.usd[i]);
                ekle.bind(S("eur_") + S(kCevrilen[i]), c.eur[i]);
            }
            if (m_tur.satirDeposu)
                ekle.bind(S("depokod"), s.DepoKod.isEmpty() ? b.DepoKod.trimmed() : s.DepoKod);
            // Stores the order line actually booked, including one found by ilkSatir, so that a
            // later change gives the quantity back to that same line. Without an order it is 0.
            if (m_tur.siparisli)
                ekle.bind(S("sipsno"), s.SiparisNo > 0 ? sipSNo : 0).bind(S("tekhno"), s.TekHNo).bind(S("teksno"), s.TekSNo);
            if (m_tur.vardiyaSutunlari)
                ekle.bind(S("vardiya_kod"), QString(S(""))).bind(S("personel_kods"), QString(S("")));
            ekle.exec();
            adim(QStringLiteral("satir%1").arg(sira));
            // Summed from the lines as they are inserted; the new header, the access record and
            // the result all use these sums.
            sonuc.miktar += s.Miktar;
            sonuc.tutar += s.TopTutar;
        }

        // A new header is written after its lines because ilkmik and ilktut need the finished
        // sums. A changed slip's header was already updated when the row was claimed. The delivery
        // note number takes the same parameter as hareketno, so the two start out equal.
        if (g.yeni) {
            QStringList k = kolon, p = param;
            k << S("id") << S("hareketno") << S("irsaliyeno") << S("syskullanici") << S("systarih") << S("syssaat")
              << S("link_faturasistemno") << S("silindi") << S("kayit_form");
            p << S("id") << S("hareketno") << S("hareketno") << S("kullanici") << S("gun") << S("an") << S("sifir")
              << S("sifir") << S("isaret");
            v.insert(S("id"), id);
            v.insert(S("hareketno"), no);
            v.insert(S("sifir"), 0);
            v.insert(S("isaret"), m_tur.yazarIsareti);
            // Set on insert only: the update's column list does not hold them, so they keep the
            // quantity and total of the first save.
            if (m_tur.satisBasligi) {
                k << S("iadehareketno") << S("ilkmik") << S("ilktut");
                p << S("sifir") << S("ilkmik") << S("ilktut");
                v.insert(S("ilkmik"), sonuc.miktar);
                v.insert(S("ilktut"), sonuc.tutar);
            }
            db.exec(QStringLiteral("insert into %1 (%2) values (:%3)").arg(bas, k.join(S(", ")), p.join(S(", :"))), v);
        }

        // the order lines' states see this transaction's bookings; the messages wait for the commit
        if (m_tur.siparisli && g.ekran == SatisEkrani::Satis) {
            adim(QStringLiteral("durum"));
            // Covers the lines booked now together with those given back, so an order dropped from
            // a changed slip is looked at too. The stocks it returns go to the caller in the
            // result.
            sonuc.asilanStoklar = takip.SatisDurumKontrol(baglar);
        }
        adim(QStringLiteral("whois"));
        // Placed after the lines because it records their final quantity and total.
        if (m_tur.erisimKaydi)
            takip.whoIs(g.yeni ? QStringLiteral("Ekle") : QStringLiteral("Değiştir"), no, sonuc.miktar, sonuc.tutar);
        sonuc.hareketNo = no;
        sonuc.id = id;
    });
    return sonuc;
}

} // namespace kaspo
