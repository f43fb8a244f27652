#include "store_terminal/SatisFiyatListesi.h"

#include "core/AlanAdi.h"
#include "core/KolonHaritasi.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/MemTable.h"
#include "products/FiyatListesiSecim.h"
#include "shell/BaseForm.h"
#include "store_terminal/Dm.h"
#include "store_terminal/SatisFisi.h"
#include "store_terminal/SatisSatirGirisi.h"

#include <QDoubleSpinBox>
#include <QLabel>
#include <QList>
#include <QScopedValueRollback>

namespace kaspo {

namespace {

constexpr auto S = talvo::alanAdi;

// A list row's prices and VAT rate; the sales screen reads its discount rate too.
constexpr talvo::Kolon<ListeSatiri> kListeKolonlari[] = {
    {"tl1", &ListeSatiri::tl1}, {"tl2", &ListeSatiri::tl2},         {"usd", &ListeSatiri::usd},
    {"eur", &ListeSatiri::eur}, {"kdvoran", &ListeSatiri::kdvoran},
};

QString satirSql(SatisEkrani ekran)
{
    return QStringLiteral("select first 1 d.tl1, d.tl2, d.usd, d.eur, d.kdvoran%1 from sss_pr_detfiyatliste d "
                          "join sss_pr_basfiyatliste b on b.listeno = d.listeno "
                          "where b.listeno = :ListeNo and d.kod = :StokKod")
        .arg(ekran == SatisEkrani::Satis ? QStringLiteral(", d.iskontooran") : QString());
}

// A TL line whose discounts took its price below the list's invoice part: the return refuses
// it, the line zeroed.
bool faturaAltinda(const ListeSatiri& liste, const FiyatOrtami& ortam, const SatirTutari& s)
{
    return ortam.paraBirimi.trimmed() == QLatin1String("TL") && liste.tl1 > 0 && liste.tl2 != 0 && liste.tl1 > s.BCode;
}

// Every line priced from its row of the list, all rows read (bound) before a line changes,
// so a failing query leaves the document as it was; the fill guard raised meanwhile. With
// a sales screen's caps, the authority's message once. With `faturaAltiReddi` (the return)
// the first line priced below its invoice part ends the pass.
void satirlariFiyatla(TDm& dm, talvo::MemTable& mt, const FiyatListesiSecimi& secim, SatisEkrani satirTuru,
                      const FiyatOrtami& ortam, std::optional<IskontoKurali> kural, bool& autoEdit, bool& tamKdv,
                      bool faturaAltiReddi = false)
{
    QList<ListeSatiri> satirlar;
    for (int i = 0; i < mt.rowCount(); ++i)
        satirlar.append(fiyatListesiSatiri(dm, satirTuru, secim.ListeNo, mt.value(i, S("StokKod")).toString()));
    IskontoOranlari oranlar = secim.Oranlar;
    if (kural) {
        if (const auto sinir = yetkiSiniri(*kural, oranlar, dm.KullaniciIskonto)) {
            talvo::Dialogs::showMessage(QStringLiteral("Yetkinizden Fazla İskonto Yaptınız!"));
            oranlar = *sinir;
        }
    }
    const QScopedValueRollback sessiz(autoEdit, true);
    for (int i = 0; i < mt.rowCount(); ++i) {
        ListeSatiri satir = satirlar.at(i);
        if (!kural)
            satir.kdvoran = 0;   // a purchase takes the default rate
        const IskontoOranlari satirOranlari =
            kural == IskontoKurali::Satis ? urunSiniri(oranlar, satir.iskontooran) : oranlar;
        FiyatSonucu s = listeFiyatla(satirOku(mt, i), satir, ortam, satirOranlari);
        if (faturaAltiReddi && faturaAltinda(satir, ortam, s.satir)) {
            talvo::Dialogs::showMessage(QStringLiteral("Yapılan İskonto Fatura BirimFiyatından Fazla Devam Edilemez!"));
            SatirTutari sifir;
            sifir.Miktar = s.satir.Miktar;
            sifir.KdvOran = ortam.varsayilanKdv;
            satirYaz(mt, i, sifir);
            tamKdv = false;
            return;
        }
        satirYaz(mt, i, s.satir);
        tamKdv = s.tamKdv;
    }
}

// The pass of a document priced in its own currency alone (the purchases and the return): the
// list's column of that currency, nothing converted, the default VAT rate, no cap; sorted by
// SiraNo afterwards.
bool belgeParasiyla(TDm& dm, talvo::MemTable& mt, const FiyatListesiSecimi& secim, const QString& paraBirimi,
                    bool& autoEdit, bool& tamKdv, bool faturaAltiReddi)
{
    if (secim.ListeNo == 0 || mt.rowCount() == 0)
        return false;
    FiyatOrtami ortam;
    ortam.liste = ListeParaBirimi::Bos;
    ortam.paraBirimi = paraBirimi;
    ortam.varsayilanKdv = dm.DefaultKdvOran;
    satirlariFiyatla(dm, mt, secim, SatisEkrani::S, ortam, std::nullopt, autoEdit, tamKdv, faturaAltiReddi);
    mt.sort(S("SiraNo"));
    return true;
}

} // namespace

IskontoOranlari cariIskontolari(TDm& dm, const QString& cariNo)
{
    talvo::SqlQuery q = dm.DbBaglanti.query(
        S("select iskontooran, iskontooran2, iskontooran3, iskontooran4 from om_kr_mskart "
          "where kebir = '120' and kartno = :kartno"));
    q.bind(S("kartno"), cariNo.mid(1)).exec();
    IskontoOranlari r{0, 0, 0, 0};
    if (q.next())
        for (int i = 0; i < 4; ++i)
            r[i] = q.value(i).toDouble();
    return r;
}

ListeSatiri fiyatListesiSatiri(TDm& dm, SatisEkrani ekran, int listeNo, const QString& stokKod)
{
    talvo::SqlQuery q = dm.DbBaglanti.query(satirSql(ekran));
    q.bind(S("ListeNo"), listeNo).bind(S("StokKod"), stokKod).exec();
    ListeSatiri s;
    if (!q.next())
        return s;
    talvo::kolonlariOku<ListeSatiri>(q, s, kListeKolonlari);
    if (ekran == SatisEkrani::Satis)
        s.iskontooran = q.value(S("iskontooran")).toDouble();
    return s;
}

FiyatListesiSecimi fiyatListesiSor(TDm& dm, const std::optional<QString>& cariNo, QWidget* parent)
{
    const IskontoOranlari oranlar = cariNo ? cariIskontolari(dm, *cariNo) : IskontoOranlari{0, 0, 0, 0};
    talvo::TFrmFiyatListesiSecim secim(dm.DbBaglanti, parent);
    secim.fiyatlisteno = dm.KartYetkim(dm.glbKullaniciAdi, S("FIYATLISTESI"));
    secim.tarihFiltreIni = talvo::formsIniPath();
    QDoubleSpinBox* const kutular[] = {secim.ed_IskontoOran, secim.ed_IskontoOran2, secim.ed_IskontoOran3,
                                       secim.ed_IskontoOran4};
    for (int i = 0; i < 4; ++i)
        kutular[i]->setValue(oranlar[i]);
    secim.exec();
    FiyatListesiSecimi r;
    r.ListeNo = secim.ListeNo;
    r.ParaBirimi = secim.EdtPb->text();
    for (int i = 0; i < 4; ++i)
        r.Oranlar[i] = kutular[i]->value();
    return r;
}

FiyatListesiGecisi::FiyatListesiGecisi(TDm& dm, SatisSatirGirisi& giris, SatisBasligi& baslik)
    : m_dm(dm), m_giris(giris), m_baslik(baslik)
{
}

bool FiyatListesiGecisi::kurHazir(const GerekenKurlar& g)
{
    // a rate of 0 never divides: the day's rate is asked for, and a defined one is the slip's
    const auto hazirla = [&](bool gerekli, double& kur, const char* pb) {
        if (!gerekli || kur > 0)
            return true;
        const QDate gun = m_baslik.Tarih.isValid() ? m_baslik.Tarih : TDm::GetSqlDate();
        double yeni = 0;
        try {
            yeni = m_dm.KurBul(gun, S(pb));
        } catch (const talvo::Abort&) {
            return false;   // declined: nothing changes
        }
        if (!(yeni > 0))
            return false;
        kur = yeni;
        return true;
    };
    return hazirla(g.usd, m_baslik.IslemKurUsd, "USD") && hazirla(g.eur, m_baslik.IslemKurEur, "EUR");
}

bool FiyatListesiGecisi::uygula(const FiyatListesiSecimi& secim, QString& secilenListeNo)
{
    secilenListeNo.clear();
    if (secim.ListeNo == 0)
        return false;
    if (m_giris.ekran() == SatisEkrani::Iade) {
        if (!iadeFiyatListesi(m_dm, *m_giris.satirTablosu(), secim, m_giris.ParaBirimi, m_giris.AutoEdit, m_giris.TamKdv))
            return false;
        secilenListeNo = QString::number(secim.ListeNo);
        return true;
    }
    const std::optional<ListeParaBirimi> pb = listeParaBirimi(secim.ParaBirimi);
    if (!pb) {
        talvo::Dialogs::showMessage(QStringLiteral("Fiyat listesinin para birimi geçersiz: ") + secim.ParaBirimi);
        return false;
    }
    if (!kurHazir(gerekenKurlar(*pb, m_giris.ParaBirimi)))
        return false;

    const SatisEkrani ekran = m_giris.ekran();
    FiyatOrtami ortam;
    ortam.liste = *pb;
    ortam.paraBirimi = m_giris.ParaBirimi;
    ortam.kurUsd = m_baslik.IslemKurUsd;
    ortam.kurEur = m_baslik.IslemKurEur;
    ortam.varsayilanKdv = m_dm.DefaultKdvOran;
    satirlariFiyatla(m_dm, *m_giris.satirTablosu(), secim, ekran, ortam,
                     ekran == SatisEkrani::Satis ? IskontoKurali::Satis : IskontoKurali::S, m_giris.AutoEdit,
                     m_giris.TamKdv);
    secilenListeNo = QString::number(secim.ListeNo);
    if (ekran == SatisEkrani::S)
        m_giris.satirTablosu()->sort(S("SiraNo"));
    return true;
}

bool iadeFiyatListesi(TDm& dm, talvo::MemTable& mt, const FiyatListesiSecimi& secim, const QString& paraBirimi,
                      bool& autoEdit, bool& tamKdv)
{
    // from the first line by number: a refusal leaves the later ones unpriced
    mt.sort(S("SiraNo"));
    return belgeParasiyla(dm, mt, secim, paraBirimi, autoEdit, tamKdv, true);
}

bool FiyatListesiGecisi::FytList(QString& secilenListeNo, QWidget* parent)
{
    if (!m_giris.Duzenleniyor)
        return false;
    m_giris.satirKaydet();
    if (m_giris.satirTablosu()->rowCount() == 0 && m_giris.ekran() == SatisEkrani::Iade)
        return false;
    // the return's picker starts without the account's rates
    const std::optional<QString> cari =
        m_giris.ekran() == SatisEkrani::Iade ? std::nullopt : std::optional<QString>(m_giris.CariNo);
    return uygula(fiyatListesiSor(m_dm, cari, parent), secilenListeNo);
}

bool alisFiyatListesi(TDm& dm, talvo::MemTable& mt, const FiyatListesiSecimi& secim, const QString& paraBirimi,
                      bool& autoEdit, bool& tamKdv)
{
    return belgeParasiyla(dm, mt, secim, paraBirimi, autoEdit, tamKdv, false);
}

} // namespace kaspo
