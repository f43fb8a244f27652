// The attribute-stock wizard's reads and writes (see the header).
#include "products/YeniNitelikStokService.h"

#include "core/NitelikSirasi.h"
#include "core/Dm.h"
#include "platform/SqlStatement.h"
#include "products/BarkodNumaralama.h"

namespace talvo {

namespace {

// The two sispar2 rows that the EAN13 branch of numaraAyir locks, reads and rewrites together: the
// last number handed out, and the company code that number counts under.
const QString kEanSayac = QStringLiteral("EANSONBARKOD");
const QString kFirmaKodu = QStringLiteral("COMPANY_CODE");

// A counter kept as text: empty is 0, anything else must be a whole number.
qint64 sayacDegeri(const QString& veri)
{
    // Surrounding blanks are dropped first, so " 41 " gives 41 and a blank cell gives 0. Text such
    // as "12a" throws instead of falling back to 0, which would restart the numbering and hand out
    // old numbers again.
    const QString t = veri.trimmed();
    if (t.isEmpty())
        return 0;
    bool ok = false;
    const qint64 n = t.toLongLong(&ok);
    if (!ok)
        throw ConvertError::notInteger(t);
    return n;
}

QString tukendi(qint64 son, qint64 enBuyuk)
{
    return QStringLiteral("Stok Barkod Numaraları Tükendi! (%1 > %2)").arg(son).arg(enBuyuk);
}

} // namespace

// The text stokSil throws with when its own check, inside the write transaction, finds a movement
// on the card.
const QString YeniNitelikStokService::kHareketVar = QStringLiteral("StokKod ile İşlemler Var!Silemezsiniz!");

// ---- showing -----------------------------------------------------------------------------

QList<YeniNitelikStokService::Nitelik> YeniNitelikStokService::nitelikler(const QString& cinsKod)
{
    // The order by nitelikno decides the order of the returned list. Callers that pass ticked
    // values on to kombinasyonlar need the same order, because a list's position there becomes the
    // nitelikveri column its value is stored in.
    const QStringList kodlar =
        firstColumn(m_dm.DbBaglanti,
                 QStringLiteral("select nitelikkod from sss_kr_cinsnitelik where cinskod = :c order by nitelikno"),
                 {{QStringLiteral("c"), cinsKod}});
    QList<Nitelik> l;
    // A stock card has five nitelikveri columns, so a kind with six or more attributes yields an
    // empty list, the same answer as a kind with none, rather than a list cut to five.
    if (kodlar.size() > 5)
        return l;
    // One query per attribute. An attribute without values still gets its entry, with an empty
    // value list, so the positions of the later attributes do not shift.
    for (const QString& kod : kodlar)
        l.append({kod, firstColumn(m_dm.DbBaglanti,
                                QStringLiteral("select v.verikod from sss_kr_cinsnitelikveri v where v.cinskod = :c and "
                                               "v.nitelikkod = :n order by ")
                                    + degerSirasi(),
                                {{QStringLiteral("c"), cinsKod}, {QStringLiteral("n"), kod}})});
    return l;
}

QStringList YeniNitelikStokService::stokKodlari(const QString& cinsKod, const QString& modelKod)
{
    return firstColumn(m_dm.DbBaglanti,
                    QStringLiteral("select s.stokkod from sss_kr_stokkart s where s.cinskod = :c and s.modelkod = :m "
                                   "order by ")
                        + stokSirasi(),
                    {{QStringLiteral("c"), cinsKod}, {QStringLiteral("m"), modelKod}});
}

std::array<QString, 4> YeniNitelikStokService::varsayilanHesaplar(const QString& cinsKod)
{
    // The select's column order is the array's index order: sales, sales discount, purchase,
    // purchase discount. Reordering the columns would silently swap accounts. An unknown kind
    // returns four null strings, not an error.
    std::array<QString, 4> h{};
    SqlQuery q = m_dm.DbBaglanti.query(QStringLiteral(
        "select defaultsatishesapno, defaultsatisiskontohesapno, defaultalishesapno, defaultalisiskontohesapno "
        "from sss_kr_cins where cinskod = :c"));
    q.bind(QStringLiteral("c"), cinsKod).exec();
    if (q.next())
        for (int i = 0; i < 4; ++i)
            h[i] = q.value(i).toString();
    return h;
}

QString YeniNitelikStokService::StoktaVar(const QString& cinsKod, const QString& modelKod, const QString& stokKod)
{
    // The query selects a constant, so a valid result means that a row exists. All three keys must
    // match: a code held by another kind or model answers "Yok" here, which is why olustur looks
    // the code up a second time by itself. olustur also compares the returned text with "Var", so
    // the wording is part of the contract.
    const bool var = m_dm.DbBaglanti
                         .scalar(QStringLiteral("select 1 from sss_kr_stokkart where cinskod = :c and modelkod = :m "
                                                "and stokkod = :s"),
                                 {{QStringLiteral("c"), cinsKod}, {QStringLiteral("m"), modelKod},
                                  {QStringLiteral("s"), stokKod}})
                         .isValid();
    return var ? QStringLiteral("Var") : QStringLiteral("Yok");
}

QList<YeniNitelikStokService::Kombinasyon> YeniNitelikStokService::kombinasyonlar(const QString& modelKod,
                                                                                  const QString& modelUnvan,
                                                                                  const QList<QStringList>& isaretli)
{
    // Nothing ticked in one attribute means no combination at all, not combinations without that
    // attribute. The loop below relies on this, because it reads the first value of each list
    // without checking that there is one.
    QList<Kombinasyon> l;
    if (isaretli.isEmpty() || isaretli.size() > 5)
        return l;
    for (const QStringList& liste : isaretli)
        if (liste.isEmpty())
            return l;
    // an odometer over the lists: the last one turns fastest
    QList<int> yer(isaretli.size(), 0);
    // Example: model M1 with the lists {A, B} and {1, 2} gives M1-A-1, M1-A-2, M1-B-1, M1-B-2, in
    // this order. The title grows in the same way from the model's title.
    for (;;) {
        Kombinasyon k;
        k.stokKod = modelKod;
        k.unvan = modelUnvan;
        for (int i = 0; i < isaretli.size(); ++i) {
            const QString& d = isaretli[i][yer[i]];
            // List i fills slot i; the slots past the last list stay empty, and kartEkle writes
            // them as empty text.
            k.degerler[i] = d;
            k.stokKod += QLatin1Char('-') + d;
            k.unvan += QLatin1Char('-') + d;
        }
        l << k;
        int i = static_cast<int>(isaretli.size()) - 1;
        // The carry: a wheel that runs past its last value goes back to 0 and the wheel to its
        // left moves on. With two lists of two values, positions {0, 1} become {1, 0}. When the
        // leftmost wheel also runs over, i ends at -1 and every combination has been made.
        while (i >= 0 && ++yer[i] == isaretli[i].size())
            yer[i--] = 0;
        if (i < 0)
            return l;
    }
}

// ---- the run -----------------------------------------------------------------------------

void YeniNitelikStokService::ayarKontrol() const
{
    // olustur calls this before the write transaction opens, and only when there are new cards, so
    // wrong barcode settings do not stop a run that just copies onto existing cards.
    BarkodNumaralama(m_dm).tipKontrol();
    const bool ean = m_dm.glbBarkodTipi == QLatin1String("EAN13");
    // EAN13 has twelve digits before its check digit: up to 3 for the country, 5 for the company
    // and 4 for the number, hence the 9999 limit in numaraAyir. The other barcode types leave the
    // company code 3 characters.
    const int genislik = ean ? 5 : 3;
    // a part is never cut to fit: a longer one would make barcodes of other numbers
    if (m_dm.glbFirmaKodu.size() > genislik)
        throw BarkodHatasi(QStringLiteral("Firma Kodu %1 Haneden Uzun Olamaz! (%2)").arg(genislik).arg(m_dm.glbFirmaKodu));
    if (ean && m_dm.glbUlkeKodu.size() > 3)
        throw BarkodHatasi(QStringLiteral("Ülke Kodu 3 Haneden Uzun Olamaz! (%1)").arg(m_dm.glbUlkeKodu));
}

YeniNitelikStokService::Sayac YeniNitelikStokService::numaraAyir(const QString& cinsKod, int adet)
{
    // Reserves adet consecutive numbers, ilk to son, for one run. It writes through DbWrite and
    // its locks last only as long as the transaction, so it has to be called inside
    // writeTransaction.
    Sayac s;
    s.ean = m_dm.glbBarkodTipi == QLatin1String("EAN13");
    if (!s.ean) {
        // the number after the stored one is never handed out: the first card takes stored + 2
        BarkodNumaralama n(m_dm);
        // One number more than needed is reserved and the first of them skipped. With 9 stored and
        // adet 3, the block is 10 to 13, so ilk is 11 and son is 13.
        s.ilk = n.numaraAyir(barkod::Tur::Stok, cinsKod, adet + 1, &s.ayrac) + 1;
        s.son = s.ilk + adet - 1;
        if (s.son > 999999)
            throw BarkodHatasi(tukendi(s.son, 999999));
        s.firma = m_dm.glbFirmaKodu;
        return s;
    }
    // the company-wide counter and the company code, locked together until the commit
    const auto kilitle = [this](const QString& anahtar, const QString& yoksa) {
        // Setting veri to itself changes nothing but makes Firebird lock the row, and returning
        // reads the value in the same statement. A plain select would let two workstations read
        // the same counter and make the same barcodes. If there is no such row, it is inserted
        // with the given default.
        SqlQuery q = m_dm.DbWrite.query(
            QStringLiteral("update sispar2 set veri = veri where nitelik = :n returning veri"));
        q.bind(QStringLiteral("n"), anahtar).exec();
        if (q.next())
            return q.value(0).toString();
        m_dm.DbWrite.exec(QStringLiteral("insert into sispar2 (nitelik, veri) values (:n, :v)"),
                          {{QStringLiteral("n"), anahtar}, {QStringLiteral("v"), yoksa}});
        return yoksa;
    };
    // The counter row is locked first and the company code second. Keep this order: two runs
    // taking the rows in opposite orders could block each other.
    const qint64 kayitli = sayacDegeri(kilitle(kEanSayac, QStringLiteral("0")));
    s.eskiFirma = s.firma = kilitle(kFirmaKodu, m_dm.glbFirmaKodu);
    qint64 baslangic = kayitli + 1;
    // Past 9989 the numbering moves on to the next company code and starts over. A stored 9988
    // still continues with 9989; a stored 9989 raises company code 123 to 124 and sets the start
    // to 1, so the first card takes 2.
    if (baslangic > 9989) {
        s.firma = QString::number(sayacDegeri(s.firma) + 1);
        baslangic = 1;
    }
    // the stored code counts, not the session's: another workstation may have raised it
    if (s.firma.size() > 5)
        throw BarkodHatasi(QStringLiteral("Firma Kodu %1 Barkoda Sığmıyor! Barkod Ayarlarını Kontrol Ediniz.").arg(s.firma));
    // As in the other branch, the number right after the stored one is skipped. With 41 stored and
    // adet 3, baslangic is 42, ilk is 43 and son is 45.
    s.ilk = baslangic + 1;
    s.son = baslangic + adet;
    // A block is not split over two company codes. With 9980 stored and adet 20, baslangic is 9981
    // and son would be 10001, so the run is refused although the next company code would have
    // room.
    if (s.son > 9999)
        throw BarkodHatasi(tukendi(s.son, 9999));
    // The counter keeps the last number handed out, not the next free one; the reading side above
    // adds the steps. Counter and company code have to be written together, since a number means
    // nothing without the code it was counted under.
    m_dm.DbWrite.exec(QStringLiteral("update sispar2 set veri = :v where nitelik = :n"),
                      {{QStringLiteral("n"), kEanSayac}, {QStringLiteral("v"), QString::number(s.son)}});
    m_dm.DbWrite.exec(QStringLiteral("update sispar2 set veri = :v where nitelik = :n"),
                      {{QStringLiteral("n"), kFirmaKodu}, {QStringLiteral("v"), s.firma}});
    return s;
}

QString YeniNitelikStokService::barkod(const Sayac& s, qint64 no)
{
    // Only builds the text. Whether the barcode is already in use is checked by olustur before the
    // card is written. The separator comes from the reservation, so both belong to the same
    // numbering.
    if (!s.ean)
        return BarkodNumaralama(m_dm).olustur(barkod::Tur::Stok, s.ayrac, no);
    // the company code of this run, which the session takes only after the commit
    return barkod::Ean13BarkodOlustur(m_dm.glbUlkeKodu, s.firma, no);
}

void YeniNitelikStokService::kartEkle(const NitelikStokGirdisi& g, const Kombinasyon& k, const QString& barkod)
{
    // The keys are the column names: the same map builds the insert statement and supplies its
    // values, so a new column needs only an entry here. A series count that is not a whole number
    // is stored as 0.
    QVariantMap m{
        {QStringLiteral("stokkod"), k.stokKod},
        {QStringLiteral("unvan"), k.unvan},
        {QStringLiteral("cinskod"), g.cinsKod},
        {QStringLiteral("modelkod"), g.modelKod},
        {QStringLiteral("tarih"), g.tarih},
        {QStringLiteral("saat"), g.saat},
        {QStringLiteral("resim"), g.resim[0]},
        {QStringLiteral("resim2"), g.resim[1]},
        {QStringLiteral("resim3"), g.resim[2]},
        {QStringLiteral("resim4"), g.resim[3]},
        // stock cards count the pieces of a series as a number
        {QStringLiteral("seriadet"), g.seriAdet.trimmed().toInt()},
        {QStringLiteral("aktif"), g.aktif},
        {QStringLiteral("olcu_birimi"), g.olcuBirimi},
        {QStringLiteral("rafomru"), g.rafOmru},
        {QStringLiteral("asortikalipno"), g.asortiKalip},
        {QStringLiteral("yikamatalimati"), g.yikamaTalimati},
        {QStringLiteral("mmohammadde"), g.mmoHammadde},
        {QStringLiteral("mmohammaddeeng"), g.mmoHammaddeEng},
        {QStringLiteral("tema"), g.tema},
        {QStringLiteral("sezon"), g.sezon},
        {QStringLiteral("kategori"), g.kategori},
        {QStringLiteral("satishesapno"), g.hesap[NitelikStokGirdisi::Satis]},
        {QStringLiteral("satisiskontohesapno"), g.hesap[NitelikStokGirdisi::SatisIskonto]},
        {QStringLiteral("alishesapno"), g.hesap[NitelikStokGirdisi::Alis]},
        {QStringLiteral("alisiskontohesapno"), g.hesap[NitelikStokGirdisi::AlisIskonto]},
        {QStringLiteral("barkod"), barkod},
        {QStringLiteral("syskullanici"), m_dm.glbKullaniciAdi},
        {QStringLiteral("systarih"), TDm::GetSqlDate()},
        {QStringLiteral("syssaat"), TDm::GetSqlTime()},
    };
    // Arrays count from 0 and columns from 1: ok[0] goes to ok1, alisFiyat[4] to alisfiyat5.
    for (int i = 0; i < 5; ++i) {
        const QString n = QString::number(i + 1);
        m.insert(QStringLiteral("ok") + n, g.ok[i]);
        // the columns past the kind's attributes hold empty text, not null
        m.insert(QStringLiteral("nitelikveri") + n, k.degerler[i].isEmpty() ? QStringLiteral("") : k.degerler[i]);
        m.insert(QStringLiteral("alisfiyat") + n, g.alisFiyat[i]);
        m.insert(QStringLiteral("satisfiyat") + n, g.satisFiyat[i]);
        m.insert(QStringLiteral("taksitfiyat") + n, g.taksitFiyat[i]);
    }
    m_dm.DbWrite.exec(insertStatement(QStringLiteral("sss_kr_stokkart"), m), m);
}

void YeniNitelikStokService::modelGuncelle(const NitelikStokGirdisi& g)
{
    // Only the accounts and the three price groups go back to the model; its other fields are left
    // as stored.
    QVariantMap m{
        {QStringLiteral("satishesapno"), g.hesap[NitelikStokGirdisi::Satis]},
        {QStringLiteral("satisiskontohesapno"), g.hesap[NitelikStokGirdisi::SatisIskonto]},
        {QStringLiteral("alishesapno"), g.hesap[NitelikStokGirdisi::Alis]},
        {QStringLiteral("alisiskontohesapno"), g.hesap[NitelikStokGirdisi::AlisIskonto]},
    };
    for (int i = 0; i < 5; ++i) {
        const QString n = QString::number(i + 1);
        m.insert(QStringLiteral("alisfiyat") + n, g.alisFiyat[i]);
        m.insert(QStringLiteral("satisfiyat") + n, g.satisFiyat[i]);
        m.insert(QStringLiteral("taksitfiyat") + n, g.taksitFiyat[i]);
    }
    // The set list has to be built before the two key values join the map, otherwise k_cins and
    // k_model would appear in it as columns to update.
    const QString set = assignments(m);
    m.insert(QStringLiteral("k_cins"), g.cinsKod);
    m.insert(QStringLiteral("k_model"), g.modelKod);
    m_dm.DbWrite.exec(
        QStringLiteral("update sss_kr_modelkart set %1 where cinskod = :k_cins and modelkod = :k_model").arg(set), m);
}

YeniNitelikStokService::Sonuc YeniNitelikStokService::olustur(const NitelikStokGirdisi& g,
                                                            const QList<QStringList>& isaretli,
                                                            const Ilerleme& ilerleme)
{
    // 1. what the run makes, on the read connection, before anything is written
    QList<Kombinasyon> yeniler;
    for (const Kombinasyon& k : kombinasyonlar(g.modelKod, g.modelUnvan, isaretli)) {
        if (StoktaVar(g.cinsKod, g.modelKod, k.stokKod) == QLatin1String("Var"))
            continue;
        // a code another kind or model holds is never taken over
        SqlQuery q = m_dm.DbBaglanti.query(
            QStringLiteral("select cinskod, modelkod from sss_kr_stokkart where stokkod = :s"));
        q.bind(QStringLiteral("s"), k.stokKod).exec();
        if (q.next())
            throw NitelikStokRet(QStringLiteral("%1 Stok Kodu Başka Bir Cins/Modelde Kayıtlı (%2 / %3)! Stok Kartları "
                                                "Oluşturulmadı.")
                                     .arg(k.stokKod, q.value(0).toString(), q.value(1).toString()));
        yeniler << k;
    }
    // Zero new cards does not end the run: the cards the model already has still go through the
    // copy step.
    const int adet = static_cast<int>(yeniler.size());
    if (adet > 0)
        ayarKontrol();
    QStringList mevcutlar =
        firstColumn(m_dm.DbBaglanti, QStringLiteral("select stokkod from sss_kr_stokkart where modelkod = :m order by stokkod"),
                 {{QStringLiteral("m"), g.modelKod}});
    // read once before anything is written: every card sees the same maxima and lines
    const FiyatDurumu fiyat = fiyatDurumu(g.modelKod);

    // Returned unchanged, so with no new and no stored cards the caller gets an empty result and
    // no write transaction is opened.
    Sonuc sonuc;
    if (adet == 0 && mevcutlar.isEmpty())
        return sonuc;   // nothing to create and nothing to copy onto
    Sayac sayac;
    m_dm.writeTransaction([&] {
        // Started afresh inside the body, so the result describes only this pass through it.
        sonuc = Sonuc{};
        // A new card counts twice, once when it is created and once when it is copied onto. With 3
        // new and 5 stored cards the total is 3 + 5 + 3 = 11 steps.
        const int toplam = adet + static_cast<int>(mevcutlar.size()) + adet;
        int yapilan = 0;
        const auto adim = [&] {
            // A callback that returns false cancels the run by throwing out of the transaction
            // body. Without a callback, steps are neither counted nor cancellable.
            if (ilerleme && !ilerleme(++yapilan, toplam))
                throw Abort();
        };
        if (adet > 0) {
            // The whole block is reserved before the first card, and card i takes ilk + i, so
            // barcodes follow the order of the combinations.
            sayac = numaraAyir(g.cinsKod, adet);
            BarkodNumaralama numara(m_dm);
            for (int i = 0; i < adet; ++i) {
                const QString b = barkod(sayac, sayac.ilk + i);
                // A barcode already in use stops the whole run; its number is not skipped, as that
                // would push the last card past son, the value already written to the counter.
                if (numara.kullaniliyor(b))
                    throw BarkodHatasi(QStringLiteral("%1 Barkodu Başka Bir Kayıtta Kullanılıyor!").arg(b));
                kartEkle(g, yeniler[i], b);
                sonuc.yeniStoklar << yeniler[i].stokKod;
                adim();
            }
            // Reached only when cards were created: a run that just copies leaves the model's
            // accounts and prices alone.
            modelGuncelle(g);
        }
        // the copy step: the model's stored stock cards and the run's new ones
        QStringList hepsi = mevcutlar;
        // Keeps a code that is in both lists from being copied onto twice.
        for (const QString& s : std::as_const(sonuc.yeniStoklar))
            if (!hepsi.contains(s))
                hepsi << s;
        for (const QString& s : std::as_const(hepsi)) {
            FiyatListesiTanim(g, fiyat, s);
            adim();
        }
        sonuc.kopyalanan = static_cast<int>(hepsi.size());
    });
    // The session takes the new counter and company code only after the transaction. Set inside
    // the body, they would stay raised after a cancelled run and disagree with sispar2. The other
    // barcode types keep nothing here.
    if (adet > 0 && sayac.ean) {
        m_dm.EanSonBarkod = static_cast<int>(sayac.son);
        m_dm.glbFirmaKodu = sayac.firma;
    }
    return sonuc;
}

// ---- the copy step -----------------------------------------------------------------------

YeniNitelikStokService::FiyatDurumu YeniNitelikStokService::fiyatDurumu(const QString& modelKod)
{
    // Three reads for FiyatListesiTanim: all price lists, the highest prices per list among the
    // model's cards, and the lines those cards already have.
    FiyatDurumu f;
    const QVariantMap model{{QStringLiteral("m"), modelKod}};
    {
        SqlQuery q = m_dm.DbBaglanti.query(QStringLiteral("select listeno from sss_pr_basfiyatliste order by listeno"));
        q.exec();
        while (q.next())
            f.listeler << q.value(0).toLongLong();
    }
    {
        // Each maximum is taken on its own, so one result line can mix cards: lines with tl1 100,
        // usd 5 and tl1 90, usd 7 give 100 and 7. A column that is null on every card reads as 0.
        SqlQuery q = m_dm.DbBaglanti.query(QStringLiteral(
            "select listeno, max(tl1), max(tl2), max(usd), max(eur) from sss_pr_detfiyatliste "
            "where kod in (select stokkod from sss_kr_stokkart where modelkod = :m) group by listeno order by listeno"));
        q.bindAll(model).exec();
        while (q.next())
            f.enYuksek.append({q.value(0).toLongLong(),
                               {q.value(1).toDouble(), q.value(2).toDouble(), q.value(3).toDouble(), q.value(4).toDouble()}});
    }
    SqlQuery q = m_dm.DbBaglanti.query(QStringLiteral(
        "select listeno, kod from sss_pr_detfiyatliste where kod in (select stokkod from sss_kr_stokkart where modelkod = :m)"));
    q.bindAll(model).exec();
    // The key is list number, bar, stock code, as in "3|M1-A-1". FiyatListesiTanim builds the same
    // text for its lookup, so both have to change together.
    while (q.next())
        f.mevcut.insert(q.value(0).toString() + u'|' + q.value(1).toString());
    return f;
}

void YeniNitelikStokService::FiyatListesiTanim(const NitelikStokGirdisi& g, const FiyatDurumu& f, const QString& stokKod)
{
    // Brings one card in line with the snapshot. Price lines are only added, while cost and
    // station rows are deleted and written anew, so edits made to those on the single card are
    // lost.
    const QVariantMap stok{{QStringLiteral("s"), stokKod}};
    // price-list lines: only the missing ones; a line the card has stays as it is
    SqlQuery fiyat = m_dm.DbWrite.query(QStringLiteral(
        "insert into sss_pr_detfiyatliste (listeno, kod, tl1, tl2, usd, eur) "
        "select :l, :s, :tl1, :tl2, :usd, :eur from rdb$database "
        "where not exists (select 1 from sss_pr_detfiyatliste where listeno = :l and kod = :s)"));
    const auto satir = [&](qint64 liste, const std::array<double, 4>& d) {
        // Saves a statement for lines known from the earlier read. The "not exists" in the insert
        // covers a line that has appeared since; rdb$database has exactly one row, so the select
        // yields one line or none.
        if (f.mevcut.contains(QString::number(liste) + u'|' + stokKod))
            return;
        fiyat.bindAll({{QStringLiteral("l"), liste}, {QStringLiteral("s"), stokKod}, {QStringLiteral("tl1"), d[0]},
                       {QStringLiteral("tl2"), d[1]}, {QStringLiteral("usd"), d[2]}, {QStringLiteral("eur"), d[3]}})
            .exec();
    };
    // If no card of the model has a price line yet, the card gets a zero line in every price list.
    // Otherwise it gets lines only in the lists the model already uses, at the highest prices:
    // with lists 1, 2 and 3 and prices only in 2, a new card gets one line, in list 2.
    if (f.enYuksek.isEmpty()) {
        for (qint64 liste : f.listeler)
            satir(liste, {0, 0, 0, 0});
    } else {
        for (const auto& [liste, d] : f.enYuksek)
            satir(liste, d);
    }

    // The old rows go first; without this, each run would add another full set of cost rows to the
    // card.
    m_dm.DbWrite.exec(QStringLiteral("delete from sss_kr_stokmaliyet where stokkod = :s"), stok);
    SqlQuery maliyet = m_dm.DbWrite.query(QStringLiteral(
        "insert into sss_kr_stokmaliyet (stokkod, kod, unsur, miktar, bf, pb, oncelik) "
        "values (:s, :kod, :unsur, :miktar, :bf, :pb, :oncelik)"));
    // unsurlu drops rows whose unsur is blank; oncelikli lets a row's oncelik flag through, and
    // without it the column is always 0.
    const auto grup = [&](const QList<NitelikStokGirdisi::MaliyetSatiri>& satirlar, bool unsurlu, bool oncelikli) {
        for (const auto& r : satirlar) {
            if (unsurlu && r.unsur.trimmed().isEmpty())
                continue;
            maliyet
                .bindAll({{QStringLiteral("s"), stokKod}, {QStringLiteral("kod"), r.kod}, {QStringLiteral("unsur"), r.unsur},
                          {QStringLiteral("miktar"), r.miktar}, {QStringLiteral("bf"), r.bf}, {QStringLiteral("pb"), r.pb},
                          {QStringLiteral("oncelik"), oncelikli && r.oncelik ? 1 : 0}})
                .exec();
        }
    };
    // Raw materials and general expenses are written even with a blank unsur, auxiliary materials
    // and packaging are not. Only raw materials can carry the priority flag.
    grup(g.hamMadde, false, true);
    grup(g.yardimci, true, false);
    grup(g.ambalaj, true, false);
    grup(g.genelGider, false, false);

    // The totals are copied from the snapshot, not summed from the rows just written, so they are
    // only as current as what the opener handed over.
    m_dm.DbWrite.exec(QStringLiteral("update sss_kr_stokkart set mal_toptutar_0 = :t0, mal_toptutar_1 = :t1, "
                                     "mal_toptutar_2 = :t2 where stokkod = :s"),
                      {{QStringLiteral("s"), stokKod}, {QStringLiteral("t0"), g.malTopTutar[0]},
                       {QStringLiteral("t1"), g.malTopTutar[1]}, {QStringLiteral("t2"), g.malTopTutar[2]}});

    // Replaced as a whole like the cost rows: a snapshot without stations leaves the card with
    // none.
    m_dm.DbWrite.exec(QStringLiteral("delete from sss_kr_stokistasyon where stokkod = :s"), stok);
    SqlQuery ist = m_dm.DbWrite.query(QStringLiteral(
        "insert into sss_kr_stokistasyon (stokkod, sirano, istasyonkod, pb, tutar, vfason) "
        "values (:s, :sirano, :ist, :pb, :tutar, :vfason)"));
    for (const auto& r : g.istasyonlar) {
        // a row the card left without a station is no station of the card
        if (r.istasyon.trimmed().isEmpty())
            continue;
        // The order number is kept as given, so a skipped row leaves a gap, for example 1 and 3.
        ist.bindAll({{QStringLiteral("s"), stokKod}, {QStringLiteral("sirano"), r.siraNo}, {QStringLiteral("ist"), r.istasyon},
                     {QStringLiteral("pb"), r.pb}, {QStringLiteral("tutar"), r.tutar}, {QStringLiteral("vfason"), r.vFason}})
            .exec();
    }
}

// ---- deleting a stock code ---------------------------------------------------------------

bool YeniNitelikStokService::hareketVar(const QString& stokKod)
{
    // Any single row in the view is enough, whatever its quantity. This answer comes from the read
    // connection and can be out of date by the time of the delete, so stokSil asks again on the
    // write connection.
    return m_dm.DbBaglanti
        .scalar(QStringLiteral("select first 1 1 from sss_v_stokmiktar where stokkod = :s"), {{QStringLiteral("s"), stokKod}})
        .isValid();
}

void YeniNitelikStokService::stokSil(const QString& cinsKod, const QString& modelKod, const QString& stokKod)
{
    const QVariantMap stok{{QStringLiteral("s"), stokKod}};
    // The check, the card and its dependent rows share one transaction, so the card cannot go
    // while its costs, stations or price lines stay behind.
    m_dm.writeTransaction([&] {
        // a movement saved since the question still keeps the card
        if (m_dm.DbWrite.scalar(QStringLiteral("select first 1 1 from sss_v_stokmiktar where stokkod = :s"), stok).isValid())
            throw NitelikStokRet(kHareketVar);
        // Kind and model are part of the condition, so a code that now belongs to another model is
        // not deleted. The row count tells whether this call removed the card, and the dependent
        // rows, which are keyed by stock code alone, are cleared only then.
        const int n = m_dm.DbWrite.exec(
            QStringLiteral("delete from sss_kr_stokkart where cinskod = :c and modelkod = :m and stokkod = :s"),
            {{QStringLiteral("c"), cinsKod}, {QStringLiteral("m"), modelKod}, {QStringLiteral("s"), stokKod}});
        if (n == 0)
            return;   // already gone: its copies belong to whoever holds the code now
        // so a later card of the same code inherits nothing
        for (const char* sql : {"delete from sss_kr_stokmaliyet where stokkod = :s",
                                "delete from sss_kr_stokistasyon where stokkod = :s",
                                "delete from sss_pr_detfiyatliste where kod = :s"})
            m_dm.DbWrite.exec(QString::fromLatin1(sql), stok);
    });
}

} // namespace talvo
