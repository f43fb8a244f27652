/*
 * Rebuilds a till receipt from the database by sale number. The header row decides whether there
 * is anything to load; after it come the card payments, the customer, the lines, the instalments
 * and the goods of an exchange, and the slip texts and totals are worked out last. HizliSatisTuru
 * supplies the table names and the differences between sale, return and exchange, so one reader
 * serves them all. The receipt is filled in place, and a caller has to discard it if an exception
 * comes midway.
 */
#include "pos/HizliSatisOku.h"

#include "core/Dm.h"
#include "platform/Format.h"
#include "pos/HizliSatisFisi.h"
#include "pos/HizliSatisService.h"

namespace talvo {

// Yok and Silinmis are returned before fis is touched, so the caller's receipt keeps its contents
// in both cases. Okundu comes only after each part has been read.
HizliSatisOkuService::Sonuc HizliSatisOkuService::oku(qint64 no, HizliSatisFisi& fis)
{
    // the warehouse filter is built from the user's own card rights, never from typed text
    SqlQuery h = m_dm.DbBaglanti.query(
        QStringLiteral("select * from %1 where hareketno = :h and ").arg(QLatin1String(m_tur.basTablo)) +
        m_dm.GetDepoKartFiltre(QStringLiteral("depokod")));
    // The statement ends in "and" plus the warehouse filter, so GetDepoKartFiltre has to return a
    // complete condition. The sale number is bound, not written into the text.
    h.bind(QStringLiteral("h"), no).exec();
    if (!h.next())
        return Sonuc::Yok;
    if (h.value(QStringLiteral("silindi")).toInt() == 1)
        return Sonuc::Silinmis;
    const auto s = [&](const char* c) { return h.value(QLatin1String(c)).toString(); };
    const auto d = [&](const char* c) { return h.value(QLatin1String(c)).toDouble(); };
    const QDate tarih = h.value(QStringLiteral("tarih")).toDate();
    // Starts the receipt afresh with the stored date and time. It has to come before the
    // assignments, and the lines and instalments appended further down rely on starting from empty
    // lists.
    fis.yeniFis(tarih, h.value(QStringLiteral("saat")).toTime());
    fis.HareketNo = QString::number(no);
    fis.GuidStr = s("id");
    fis.DepoKod = s("depokod");
    fis.Aciklama = s("aciklama");
    fis.ParaBirimi = s("parabirimi");
    fis.Plasiyer = s("plasiyerid");
    fis.Kasiyer = s("kasiyerid");
    fis.IslemKurUsd = d("kur1");
    fis.IslemKurEur = d("kur2");
    fis.IslemKurGbp = d("kur3");
    fis.OnMhsFisNo = s("onmhsfisno");
    fis.OnMhsKasaNo = s("onmhskasano");
    // the store exchange's return has the exchange's own number: its header names none
    fis.DegisimHareketNo = m_tur.iade                 ? 0
                           : m_tur.perakendeDegisim ? no
                                                    : h.value(QStringLiteral("degisimhareketno")).toLongLong();
    fis.Link_FaturaSistemNo = h.value(QStringLiteral("link_faturasistemno")).toLongLong();
    fis.KayitForm = h.value(QStringLiteral("kayit_form")).toInt();
    fis.DegisiklikNo = h.value(QStringLiteral("degisiklikno")).toLongLong();
    const int odemeTuru = h.value(QStringLiteral("odemeturu")).toInt();
    fis.planYaz(odemeTuru == 0);
    fis.KasaNo = s("nakit_kasano");
    fis.KasaPb = s("nakit_parabirimi");
    fis.KasaTutar = d("nakit_tutar");
    for (int i = 0; i < 3; ++i) {
        // The first card's columns have no number and the others end in 2 and 3: kk_islemno,
        // kk_islemno2, kk_islemno3, and likewise kktutar, kktutar2, kktutar3.
        const QString e = i == 0 ? QString() : QString::number(i + 1);
        const auto k = [&](const char* c) { return h.value(QLatin1String(c) + e).toString(); };
        KartOdemesi& o = fis.kart[i];
        o.islemNo = k("kk_islemno");
        o.portfoyNo = k("kk_portfoyno");
        o.tahsilHesapNo = k("kk_tahsilhesapno");
        o.paraBirimi = k("kk_parabirimi");
        o.posNo = k("pos_no");
        o.tutar = h.value(QStringLiteral("kktutar") + e).toDouble();
        // The account numbers are those stored on the sale, but the titles are looked up now from
        // the device's present definition. If the device is not found, the titles are left alone
        // and the stored numbers still stand.
        if (const auto hesaplar = HizliSatisService(m_dm).posHesaplari(o.posNo)) {
            o.portfoyUnvan = hesaplar->portfoyUnvan;
            o.tahsilHesapUnvan = hesaplar->tahsilHesapUnvan;
        }
    }
    // the customer: a retail card by its code, anyone else with the details stored on the sale
    fis.CariNo = s("fb_musterikartno");
    fis.CariUnvan = s("fb_musteri");
    fis.VergiDairesi = s("fb_vergidairesi");
    fis.VergiNo = s("fb_vergino");
    fis.Yetkili = s("fb_yetkili");
    fis.Telefon = s("fb_tel");
    fis.Adres = s("fb_adres");
    fis.Semt = s("fb_semt");
    fis.iL = s("fb_il");
    fis.Ulke = s("fb_ulke");
    fis.OnMhsHesapNo = s("onmhshesapno");
    // "P000042" is looked up as card "000042". This has to follow the assignments above: a card
    // that is found replaces the stored details with its present ones, including the account, and
    // one that is not found leaves the stored details in place.
    if (fis.CariNo.startsWith(QLatin1Char('P')))
        HizliSatisService(m_dm).musteriOku(fis.CariNo.mid(1), fis);

    // The left join keeps a line whose stock card no longer exists; it then has an empty Unvan
    // instead of dropping out of the receipt. The columns are read by position below, so the
    // select's order and the indexes must change together.
    SqlQuery l = m_dm.DbBaglanti.query(QStringLiteral(
        "select l.sirano, l.barkodno, l.stokkod, l.modelkod, l.miktar, l.tl_listefiyat, l.listefiyat, l.bcode, l.bcode2, "
        "l.iskontotutar, l.iskonto, l.tutar, l.tutar2, l.parabirimi, s.unvan from %1 l "
        "left join sss_kr_stokkart s on s.stokkod = l.stokkod where l.hareketno = :h order by l.sirano")
                                              .arg(QLatin1String(m_tur.detTablo)));
    l.bind(QStringLiteral("h"), no).exec();
    HizliSatisService servis(m_dm);
    while (l.next()) {
        const int r = fis.mtSatis.appendRow(QVariantMap{
            {QStringLiteral("SiraNo"), l.value(0).toInt()},
            {QStringLiteral("BarkodNo"), l.value(1).toString()},
            {QStringLiteral("StokKod"), l.value(2).toString()},
            {QStringLiteral("ModelKod"), l.value(3).toString()},
            {QStringLiteral("Miktar"), l.value(4).toDouble()},
            // the list price as the line had it: the mode price with its unit discount
            {QStringLiteral("ListeFiyat"), l.value(6).toDouble()},
            {QStringLiteral("BCode"), l.value(7).toDouble()},
            {QStringLiteral("BCode2"), l.value(8).toDouble()},
            {QStringLiteral("IskTutar"), l.value(9).toDouble()},
            {QStringLiteral("Iskonto"), l.value(10).toDouble()},
            {QStringLiteral("Tutar"), l.value(11).toDouble()},
            {QStringLiteral("Tutar2"), l.value(12).toDouble()},
            {QStringLiteral("ParaBirimi"), l.value(13).toString()},
            {QStringLiteral("Unvan"), l.value(14).toString()}});
        // The picture is not stored with the line. It is found from the model code on each load,
        // and modelResmi falls back to a placeholder.
        fis.mtSatis.setValue(r, QStringLiteral("Resim"),
                             servis.modelResmi(fis.mtSatis.value(r, QStringLiteral("ModelKod")).toString()));
        fis.satirKaydedildi(r);
    }

    // the instalments of every card number that is set
    for (const KartOdemesi& o : fis.kart) {
        // A blank number or "-" stands for a slot without a card payment, so there are no
        // instalments to look for.
        if (o.islemNo.trimmed().isEmpty() || o.islemNo.trimmed() == QLatin1String("-"))
            continue;
        SqlQuery t = m_dm.DbBaglanti.query(QStringLiteral(
            "select islemno, taksitno, vade, tutar, link_onmhsfisno from om_hr_detkkodemeperakende "
            "where islemno = :i order by taksitno"));
        t.bind(QStringLiteral("i"), o.islemNo.trimmed()).exec();
        // Instalments of all cards go into one list, slot by slot and by taksitno within a slot.
        // Each entry carries its islemno, which tells the cards apart.
        while (t.next())
            fis.taksitler.append({t.value(0).toString(), t.value(1).toInt(), t.value(2).toDate(),
                                  t.value(3).toDouble(), t.value(4).toString()});
    }
    // the goods an exchange took back, as numbers
    if (fis.DegisimHareketNo > 0) {
        QList<DegisimSatiri> degisim;
        SqlQuery e = m_dm.DbBaglanti.query(QStringLiteral(
            "select sirano, stokkod, modelkod, barkodno, parabirimi, bcode, bcode2, tutar, tutar2, miktar "
            "from sss_hr_detperakendeiade where hareketno = :h order by sirano"));
        e.bind(QStringLiteral("h"), fis.DegisimHareketNo).exec();
        while (e.next())
            degisim.append({e.value(0).toInt(), e.value(1).toString(), e.value(2).toString(), e.value(3).toString(),
                            e.value(4).toString(), e.value(5).toDouble(), e.value(6).toDouble(), e.value(7).toDouble(),
                            e.value(8).toDouble(), e.value(9).toDouble()});
        fis.degisimYaz(degisim);
    }

    // the payment lines of the printed slip
    const QString bicim = QStringLiteral("###,##0.00");
    // The slip text is written only for an amount above zero, so a sale without cash gets no cash
    // line, and the card text below follows the same rule for the sum of the three slots.
    if (fis.KasaTutar > 0)
        fis.NakitOdeme = fmt::formatFloat(bicim, fis.KasaTutar) + QString::fromUtf8(m_tur.nakitMetni);
    const double kartToplam = fis.kart[0].tutar + fis.kart[1].tutar + fis.kart[2].tutar;
    if (kartToplam > 0)
        fis.KKOdeme = fmt::formatFloat(bicim, kartToplam) + QLatin1Char(' ') + fis.kart[0].portfoyUnvan +
                      QStringLiteral(" - ") + fis.kart[1].portfoyUnvan + QStringLiteral(" - ") + fis.kart[2].portfoyUnvan;
    // Comes last, when the lines, payments and exchange goods are all in the receipt, so that the
    // totals are worked out from the complete document.
    fis.TutarHesapla();
    return Sonuc::Okundu;
}

} // namespace talvo
