/*
 * Works out which materials a sales order needs and writes them either as a production reservation
 * or as a purchase order. The rows come from yenile, are edited by the caller and go back to
 * rezervEt or siparisOlustur, which take the materials and quantities to write from the ticked
 * rows. Each of the two writes its lines and its header in one transaction under a newly drawn
 * number. Reservations are found again through the order number in their header, so a second run
 * adds only what is still lacking. Refusals are thrown as StokRed before that transaction starts.
 */
#include "sales/SatisSiparisRezerveService.h"

#include "core/Dm.h"
#include "stock/movements/StokBelgesi.h"

#include <QHash>
#include <QUuid>

namespace talvo {

// The rate is a percentage added on top: 10 pieces at 5 with 18 give 50 + 9 = 59 when the VAT is
// ticked, and 50 when it is not.
double SatisSiparisRezerveService::tutar(double miktar, double bf, bool kdv, double kdvOran)
{
    const double t = miktar * bf;
    return kdv ? t + t * kdvOran / 100 : t;
}

// Gives one row for each pair of order line and material, without merging: a material used by two
// lines appears twice, each time with its own need but the same stock figures. A product without
// consumption rows adds nothing.
QList<RezerveSatiri> SatisSiparisRezerveService::yenile(const QList<RezerveSiparisSatiri>& satirlar)
{
    QList<RezerveSatiri> r;
    // a material needed by several lines is looked up once
    QHash<QString, std::array<double, 3>> stoklar;
    QHash<QString, QList<std::pair<QString, double>>> sarflar;
    SqlQuery sarf = m_dm.DbBaglanti.query(
        QStringLiteral("Select kstokkod, miktar From tek_hr_istasyonsarf Where ustokkod=:stok"));
    SqlQuery maliyet = m_dm.DbBaglanti.query(
        QStringLiteral("Select pb, bf From sss_kr_modelmaliyet sm Where modelkod=:stok and kod=:kod"));
    const int siparis = int(m_siparisNo);
    for (const RezerveSiparisSatiri& s : satirlar) {
        const QString urun = s.stokKod.trimmed();
        // Products are cached as well, since several lines may share one. An empty result is
        // stored too, so such a product is not queried again.
        if (!sarflar.contains(urun)) {
            QList<std::pair<QString, double>> l;
            sarf.bind(QStringLiteral("stok"), urun).exec();
            while (sarf.next())
                l.append({sarf.value(0).toString().trimmed(), sarf.value(1).toDouble()});
            sarflar.insert(urun, l);
        }
        for (const auto& [kod, birim] : sarflar.value(urun)) {
            RezerveSatiri x;
            x.stokKod = urun;
            x.unvan = m_dm.GetStokKodUnvanList(urun);
            x.sarfKod = kod;
            x.sarfUnvan = m_dm.GetStokKodUnvanList(kod);
            auto it = stoklar.find(kod);
            if (it == stoklar.end())
                it = stoklar.insert(kod, {m_dm.StokAdet(kod, 1), m_dm.StokRezerv(kod, siparis),
                                          m_dm.StokSatinAlma(kod, siparis)});
            x.mevcut = (*it)[0];
            x.rezerv = (*it)[1];
            // What is left after reservations: 100 on hand and 30 reserved give 70. It falls below
            // 0 when more is reserved than is there.
            x.stok = x.mevcut - x.rezerv;
            x.satinAlma = (*it)[2];
            // Consumption per piece times the ordered quantity: 3 for each of 20 pieces makes 60.
            x.ihtiyac = birim * s.miktar;
            // TL stands unless a cost row is found. The cost depends on the model of the order
            // line as well as on the material, so it is not kept in the cache per material.
            x.pb = QStringLiteral("TL");
            maliyet.bind(QStringLiteral("stok"), s.modelKod.trimmed())
                .bind(QStringLiteral("kod"), m_dm.GetStokModelList(kod))
                .exec();
            // the last cost row of the model for the material's model
            while (maliyet.next()) {
                x.pb = maliyet.value(0).toString().trimmed();
                x.bf = maliyet.value(1).toDouble();
            }
            x.kdvOran = m_dm.DefaultKdvOran;
            r.append(x);
        }
    }
    return r;
}

qint64 SatisSiparisRezerveService::rezervEt(const QList<RezerveSatiri>& satirlar)
{
    bool secili = false;
    for (const RezerveSatiri& s : satirlar)
        secili = secili || s.onay;
    if (!secili)
        throw StokRed(kSeciliYok);
    qint64 no = 0;
    m_dm.writeTransaction([&] {
        no = 0;
        // what this order already holds of each material is not reserved again
        QHash<QString, double> tutulan;
        // The lines written below carry aktif 0 and their header carries this order number, so the
        // next run counts them here.
        SqlQuery q = m_dm.DbWrite.query(QStringLiteral(
            "Select d.stokkod, sum(d.miktar) From sss_hr_detstokrezerveuretim d Join sss_hr_basstokrezerveuretim b On "
            "b.hareketno=d.hareketno Where b.siparisno=:s and d.aktif=0 Group By d.stokkod"));
        q.bind(QStringLiteral("s"), m_siparisNo).exec();
        while (q.next())
            tutulan.insert(q.value(0).toString().trimmed(), q.value(1).toDouble());
        QList<std::pair<QString, double>> yazilacak;
        for (const RezerveSatiri& s : satirlar) {
            if (!s.onay)
                continue;
            // This is a reference into the hash, so what one row uses up is gone for the next row
            // of the same material; a material without reservations starts at 0. With 50 held and
            // needs of 30 and 40, the first row is covered and leaves 20, the second takes these
            // and 20 more are written.
            double& eldeki = tutulan[s.sarfKod];
            const double alinan = qMin(eldeki, s.ihtiyac);
            eldeki -= alinan;
            if (s.ihtiyac - alinan > 0)
                yazilacak.append({s.sarfKod, s.ihtiyac - alinan});
        }
        // Leaves before a number is drawn, so the caller gets 0 and no empty reservation is made.
        if (yazilacak.isEmpty())
            return;
        const QString id = QUuid::createUuid().toString(QUuid::WithBraces).toUpper();
        no = m_dm.HareketNoAl(QStringLiteral("RezervHareketNo"));
        int sira = 0;
        for (const auto& [kod, miktar] : yazilacak)
            m_dm.DbWrite.exec(
                QStringLiteral("Insert Into sss_hr_detstokrezerveuretim (id, hareketno, sirano, modelkod, stokkod, miktar, "
                               "barkodno, aktif) Values (:id, :h, :s, :m, :k, :mi, :b, 0)"),
                {{QStringLiteral("id"), id}, {QStringLiteral("h"), no}, {QStringLiteral("s"), ++sira},
                 {QStringLiteral("m"), m_dm.GetStokModelList(kod)}, {QStringLiteral("k"), kod},
                 {QStringLiteral("mi"), miktar}, {QStringLiteral("b"), m_dm.GetStokBarkodList(kod)}});
        const QDate bugun = TDm::GetSqlDate();
        const QTime simdi = TDm::GetSqlTime();
        m_dm.DbWrite.exec(
            QStringLiteral("Insert Into sss_hr_basstokrezerveuretim (id, hareketno, depokod, rezervdepokod, aciklama, tarih, "
                           "saat, syskullanici, systarih, syssaat, silindi, siparisno) Values (:id, :h, '', '', '', :t, "
                           ":sa, :u, :t, :sa, 0, :sip)"),
            {{QStringLiteral("id"), id}, {QStringLiteral("h"), no}, {QStringLiteral("t"), bugun},
             {QStringLiteral("sa"), simdi}, {QStringLiteral("u"), m_dm.glbKullaniciAdi},
             {QStringLiteral("sip"), m_siparisNo}});
    });
    return no;
}

// Uses nothing but the rows, so the form can run it before its dialog. Unticked rows may have any
// quantity; one ticked row with 0 or less refuses the whole order.
void SatisSiparisRezerveService::siparisKontrol(const QList<RezerveSatiri>& satirlar)
{
    bool secili = false;
    for (const RezerveSatiri& s : satirlar) {
        if (!s.onay)
            continue;
        secili = true;
        if (!(s.miktar > 0))
            throw StokRed(QStringLiteral("Miktar Giriniz!"));
    }
    if (!secili)
        throw StokRed(kSeciliYok);
}

qint64 SatisSiparisRezerveService::siparisOlustur(const QList<RezerveSatiri>& satirlar, const AraOkCevabi& cevap,
                                                  const std::array<double, 3>& kurlar)
{
    siparisKontrol(satirlar);
    // per material in order of its first ticked row, the price data of its first row
    QStringList malzemeler;
    QHash<QString, double> miktarlar;
    // The pointers lead into the caller's list, which has to stay unchanged until the last line is
    // written.
    QHash<QString, const RezerveSatiri*> ilk;
    for (const RezerveSatiri& s : satirlar) {
        if (!ilk.contains(s.sarfKod))
            ilk.insert(s.sarfKod, &s);
        if (!s.onay)
            continue;
        // A hash keeps no order, so the list holds the sequence of the lines. Ticked rows of 5 and
        // 7 of one material become one line of 12.
        if (!miktarlar.contains(s.sarfKod))
            malzemeler << s.sarfKod;
        miktarlar[s.sarfKod] += s.miktar;
    }
    const QString kTarih = QStringLiteral("dd.MM.yyyy");
    qint64 no = 0;
    m_dm.writeTransaction([&] {
        const QString id = QUuid::createUuid().toString(QUuid::WithBraces).toUpper();
        no = m_dm.HareketNoAl(QStringLiteral("SatinAlmaSiparisNo"));
        int sira = 0;
        for (const QString& kod : malzemeler) {
            const RezerveSatiri& f = *ilk.value(kod);
            const double miktar = miktarlar.value(kod);
            // VAT ticked: the price carries the VAT; unticked: the price stands in bcode
            const double birimFiyat = f.kdv ? f.bf : 0.0, bcode = f.kdv ? 0.0 : f.bf;
            // For 10 pieces at 5 with a rate of 18, a ticked VAT gives 50, VAT 9 and a total of
            // 59. Unticked, birimFiyat is 0, so the VAT drops out and the total is 50, the same
            // results as tutar().
            const double tutar = miktar * f.bf, kdvTutar = miktar * birimFiyat * f.kdvOran / 100;
            m_dm.DbWrite.exec(
                QStringLiteral("Insert Into sss_hr_detsatinalmasiparis (hareketno, sirano, modelkod, barkodno, stokkod, "
                               "miktar, bmiktar, birimfiyat, bcode, kdvoran, parabirimi, tutar, kdvtutar, toptutar) Values "
                               "(:h, :s, :m, :b, :k, :mi, 0, :bf, :bc, :ko, :pb, :t, :kt, :tt)"),
                {{QStringLiteral("h"), no}, {QStringLiteral("s"), ++sira}, {QStringLiteral("m"), m_dm.GetStokModelList(kod)},
                 {QStringLiteral("b"), m_dm.GetStokBarkodList(kod)}, {QStringLiteral("k"), kod},
                 {QStringLiteral("mi"), miktar}, {QStringLiteral("bf"), birimFiyat}, {QStringLiteral("bc"), bcode},
                 {QStringLiteral("ko"), f.kdvOran}, {QStringLiteral("pb"), f.pb}, {QStringLiteral("t"), tutar},
                 {QStringLiteral("kt"), kdvTutar}, {QStringLiteral("tt"), tutar + kdvTutar}});
        }
        const QDate bugun = TDm::GetSqlDate();
        const QTime simdi = TDm::GetSqlTime();
        // The header's currency stays empty, as each line carries its own. The sales order's
        // number is stored in satissiparisno, which ties the two orders together.
        m_dm.DbWrite.exec(
            QStringLiteral("Insert Into sss_hr_bassatinalmasiparis (id, hareketno, parabirimi, carino, aciklama, ozelsartlar, "
                           "tarih, saat, bastarih, bittarih, sip_durum, syskullanici, systarih, syssaat, kur1, kur2, kur3, "
                           "sshno, satissiparisno) Values (:id, :h, '', :c, :a, :o, :t, :sa, :bt, :bit, 0, :u, :t, :sa, "
                           ":k1, :k2, :k3, 0, :sip)"),
            {{QStringLiteral("id"), id}, {QStringLiteral("h"), no}, {QStringLiteral("c"), cevap.CariNo},
             {QStringLiteral("a"), cevap.Aciklama}, {QStringLiteral("o"), cevap.OzelSartlar},
             {QStringLiteral("t"), bugun}, {QStringLiteral("sa"), simdi},
             {QStringLiteral("bt"), QDate::fromString(cevap.BasTarih, kTarih)},
             {QStringLiteral("bit"), QDate::fromString(cevap.BitTarih, kTarih)}, {QStringLiteral("u"), m_dm.glbKullaniciAdi},
             {QStringLiteral("k1"), kurlar[0]}, {QStringLiteral("k2"), kurlar[1]}, {QStringLiteral("k3"), kurlar[2]},
             {QStringLiteral("sip"), m_siparisNo}});
        // This belongs to the same transaction, so the sales order does not reach state 2 here
        // without its purchase order.
        m_dm.DbWrite.exec(QStringLiteral("Update sss_hr_bassatissiparis Set sip_durum=2 Where hareketno=:s"),
                          {{QStringLiteral("s"), m_siparisNo}});
    });
    return no;
}

} // namespace talvo
