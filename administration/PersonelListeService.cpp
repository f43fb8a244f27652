/*
 * Supplies the personnel list: one query brings the persons with their balances, and the same rows
 * later feed the workbook. Balances are computed from the voucher lines on each read and are not
 * stored with the person. The delete rule and the filter work on rows already loaded, while the
 * delete itself is passed on to PersonelService.
 */
#include "administration/PersonelListeService.h"

#include "administration/PersonelService.h"
#include "core/Dm.h"
#include "platform/report/XlsxKitap.h"
#include "shell/RaporKitabi.h"

#include <QDir>

namespace talvo {

std::vector<PersonelListeSatiri> PersonelListeService::yukle()
{
    // A person without an account or without voucher lines gets 0 through coalesce. Debits of 500
    // and credits of 200 give 300.
    std::vector<PersonelListeSatiri> out;
    // one pass over the lines instead of a balance query per person
    SqlQuery q = m_dm.DbBaglanti.query(QStringLiteral(
        "select p.id, p.ad, p.soyad, p.cep1, p.cep2, p.evtel, p.karttipi, p.gorev, p.onmhshesapno, p.maas, "
        "(select coalesce(sum(d.borctutartl), 0) - coalesce(sum(d.alacaktutartl), 0) from om_hr_detfis d "
        "join om_hr_basfis b on b.hareketno=d.hareketno where d.hesapno=p.onmhshesapno) bakiye "
        "from om_kr_personel p where p.silindi=0 and p.aktif=1 order by p.id"));
    q.exec();
    while (q.next()) {
        PersonelListeSatiri s;
        s.Id = q.value(QStringLiteral("id")).toInt();
        s.Ad = q.str(QStringLiteral("ad"));
        s.Soyad = q.str(QStringLiteral("soyad"));
        // The two mobiles are joined without a separator; cepGoster in the list form counts on
        // that to recognise 24 digits as two numbers.
        s.Cep = q.str(QStringLiteral("cep1")) + q.str(QStringLiteral("cep2"));
        s.EvTel = q.str(QStringLiteral("evtel"));
        s.KartTip = q.str(QStringLiteral("karttipi"));
        s.Gorev = q.str(QStringLiteral("gorev"));
        s.OnMhsHesapNo = q.str(QStringLiteral("onmhshesapno"));
        s.Maas = q.value(QStringLiteral("maas")).toDouble();
        s.Bakiye = q.value(QStringLiteral("bakiye")).toDouble();
        out.push_back(s);
    }
    return out;
}

// The formula has to stay the same as the subselect in yukle, or the list and a single lookup
// would give different balances for one account.
double PersonelListeService::bakiye(const QString& hesapno)
{
    return m_dm.DbBaglanti
        .scalar(QStringLiteral("select coalesce(sum(d.borctutartl), 0) - coalesce(sum(d.alacaktutartl), 0) "
                               "from om_hr_detfis d join om_hr_basfis b on b.hareketno=d.hareketno "
                               "where d.hesapno=:h"),
                {{QStringLiteral("h"), hesapno}})
        .toDouble();
}

bool PersonelListeService::silinebilir(const PersonelListeSatiri& s)
{
    const QString ad = s.Ad;
    // Rounding comes before the comparison because sums of doubles rarely hit 0 exactly: a
    // remainder of 0.004 counts as nil, 0.01 does not. A row without a first name is refused
    // whatever its balance.
    return !ad.isEmpty() && ad != QLatin1String(" ") && TDm::round2(s.Bakiye) == 0;
}

bool PersonelListeService::sil(int id)
{
    // The second argument, false, is what keeps the account in the chart.
    return PersonelService(m_dm).sil(id, false);
}

std::vector<PersonelListeSatiri> PersonelListeService::suz(const std::vector<PersonelListeSatiri>& satirlar, bool soyad,
                                                           const QString& metin)
{
    std::vector<PersonelListeSatiri> out;
    // An empty text is contained in every string, so an empty filter returns all rows.
    for (const PersonelListeSatiri& s : satirlar)
        if ((soyad ? s.Soyad : s.Ad).contains(metin, Qt::CaseInsensitive))
            out.push_back(s);
    return out;
}

report::XlsxKitap PersonelListeService::kitap(const std::vector<PersonelListeSatiri>& satirlar)
{
    report::XlsxKitap k;
    for (int c = 0; c < 7; ++c)
        k.sutunGenisligi(c, 10);
    k.satirYuksekligi(0, 10);
    k.ortala(0, 5);
    k.ortala(1, 1);
    k.metin(0, 0, QStringLiteral("PESONEL LİSTE"));
    k.birlestir(0, 0, 0, 6);
    k.kalin(0, 0, 0, 6);
    k.yaziBoyu(0, 0, 0, 6, 10);
    const QStringList basliklar{QStringLiteral("Ad"),        QStringLiteral("Soyad"), QStringLiteral("Cep"),
                                QStringLiteral("Ev Tel"),    QStringLiteral("Kart Tipi"),
                                QStringLiteral("Görev"),     QStringLiteral("Bakiye")};
    for (int c = 0; c < basliklar.size(); ++c)
        k.metin(2, c, basliklar[c]);
    k.kalin(2, 0, 2, 6);
    // Rows and columns count from 0 here, so 3 is sheet row 4. Two persons fill indexes 3 and 4,
    // and the total lands at 5, which is sheet row 6.
    int r = 3;
    double toplam = 0;
    const QString bicim = QStringLiteral("###.##0,00");
    for (const PersonelListeSatiri& s : satirlar) {
        k.metin(r, 0, s.Ad);
        k.metin(r, 1, s.Soyad);
        k.metin(r, 2, s.Cep);
        k.metin(r, 3, s.EvTel);
        k.metin(r, 4, s.KartTip);
        k.metin(r, 5, s.Gorev);
        k.sayi(r, 6, s.Bakiye, bicim);
        toplam += s.Bakiye;
        ++r;
    }
    // Without persons r is still 3 and the range would end above its start, so it is skipped. The
    // total row is then written directly under the headings with 0.
    if (r > 3)
        k.yaziBoyu(3, 0, r - 1, 6, 10);
    k.sayi(r, 6, toplam, bicim);
    k.yaziBoyu(r, 0, r, 6, 10);
    k.kalin(r, 0, r, 6);
    k.sayiBicimi(r, 5, r, 6, bicim);
    return k;
}

QString PersonelListeService::excel(const std::vector<PersonelListeSatiri>& satirlar, const QString& klasor)
{
    // The name is fixed, so each export to the same folder goes to the same path.
    const QString yol = QDir(klasor).filePath(QStringLiteral("PersonelListe.xlsx"));
    kitabiYerineYaz(kitap(satirlar), yol);
    return yol;
}

} // namespace talvo
