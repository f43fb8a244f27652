#include "invoicing/FaturaDeposu.h"

#include "core/Dm.h"
#include "core/FaturaMuhasebesi.h"
#include "core/SqlText.h"
#include "platform/Errors.h"
#include "platform/SqlStatement.h"

#include <QUuid>

namespace talvo {

namespace {

QVariant tarihDegeri(const QDate& d)
{
    return d.isValid() ? QVariant(d) : QVariant(QMetaType(QMetaType::QDate));
}

QVariant saatDegeri(const QTime& t)
{
    return t.isValid() ? QVariant(t) : QVariant(QMetaType(QMetaType::QTime));
}

int bayrak(bool b)
{
    return b ? 1 : 0;
}

// The header's columns and their values, shared by the insert and the update.
QVariantMap baslikDegerleri(const FaturaBaslik& b)
{
    QVariantMap v{
        {QStringLiteral("faturano"), b.faturano},
        {QStringLiteral("tip"), b.tip},
        {QStringLiteral("originidler"), b.originIdler},
        {QStringLiteral("tarih"), tarihDegeri(b.tarih)},
        {QStringLiteral("dtarih"), tarihDegeri(b.dtarih)},
        {QStringLiteral("dsaat"), saatDegeri(b.dsaat)},
        {QStringLiteral("carino"), b.carino},
        {QStringLiteral("aciklama"), b.aciklama},
        {QStringLiteral("link_onmhsfisno"), b.linkOnMhsFisNo},
        {QStringLiteral("link_carihareketnolar"), b.linkCariHareketNolar},
        {QStringLiteral("systarih"), tarihDegeri(b.sysTarih)},
        {QStringLiteral("syssaat"), saatDegeri(b.sysSaat)},
        {QStringLiteral("syskullanici"), b.sysKullanici},
        {QStringLiteral("nakit_kasano"), b.nakitKasaNo},
        {QStringLiteral("nakit_parabirimi"), b.nakitParaBirimi},
        {QStringLiteral("nakit_tutar"), b.nakitTutar},
        {QStringLiteral("nakit_tutar2"), b.nakitTutar2},
        {QStringLiteral("kk_islemno"), b.kkIslemNo},
        {QStringLiteral("kk_portfoyno"), b.kkPortfoyNo},
        {QStringLiteral("kk_tahsilhesapno"), b.kkTahsilHesapNo},
        {QStringLiteral("kk_parabirimi"), b.kkParaBirimi},
        {QStringLiteral("pos_no"), b.posNo},
        {QStringLiteral("flgonmhsetkilemesin"), b.onMhsEtkilemesin ? QStringLiteral("1") : QStringLiteral("0")},
        {QStringLiteral("fb_carino"), b.fbCariNo},
        {QStringLiteral("fb_musteri"), b.fbMusteri},
        {QStringLiteral("fb_yetkili"), b.fbYetkili},
        {QStringLiteral("fb_vergino"), b.fbVergiNo},
        {QStringLiteral("fb_vergidairesi"), b.fbVergiDairesi},
        {QStringLiteral("fb_tel"), b.fbTel},
        {QStringLiteral("fb_email"), b.fbEmail},
        {QStringLiteral("fb_semt"), b.fbSemt},
        {QStringLiteral("fb_il"), b.fbIl},
        {QStringLiteral("fb_ulke"), b.fbUlke},
        {QStringLiteral("fb_adres"), b.fbAdres},
        {QStringLiteral("parabirimi"), b.paraBirimi},
        {QStringLiteral("silindi"), bayrak(b.silindi)},
        {QStringLiteral("tevkifat"), bayrak(b.tevkifat)},
        {QStringLiteral("ihracat"), bayrak(b.ihracat)},
        {QStringLiteral("ihristisnakod"), b.ihrIstisnaKod},
        {QStringLiteral("ihristisnaunvan"), b.ihrIstisnaUnvan},
        {QStringLiteral("irskendiarac"), bayrak(b.irsKendiArac)},
        {QStringLiteral("irstasiyiciad"), b.tasiyiciAd},
        {QStringLiteral("irstasiyicisoyad"), b.tasiyiciSoyad},
        {QStringLiteral("irstasiyicivkn"), b.tasiyiciVkn},
        {QStringLiteral("irstasiyiciplaka"), b.tasiyiciPlaka},
        {QStringLiteral("internetsatis"), bayrak(b.internetSatis)},
        {QStringLiteral("ettn"), b.ettn},
    };
    for (int i = 0; i < 9; ++i)
        v.insert(QStringLiteral("kur%1").arg(i + 1), b.kur[i]);
    return v;
}

} // namespace

void FaturaDeposu::yazmaIcinde() const
{
    if (!m_dm.DbWrite.inTransaction())
        throw Error(QStringLiteral("Fatura yalnızca bir kayıt işleminin içinde yazılır."));
}

void FaturaDeposu::baslikEkle(const FaturaBaslik& b)
{
    yazmaIcinde();
    QVariantMap v = baslikDegerleri(b);
    v.insert(QStringLiteral("sistemno"), b.sistemno);
    v.insert(QStringLiteral("id"), b.id);
    v.insert(QStringLiteral("origintablo"), b.originTablo);
    if (!b.trendyolSiparisNo.isEmpty())
        v.insert(QStringLiteral("trendyolentegresiparisno"), b.trendyolSiparisNo);
    if (!b.ticimaxSiparisNo.isEmpty())
        v.insert(QStringLiteral("ticimaxentegresiparisno"), b.ticimaxSiparisNo);
    QStringList kolonlar = v.keys();
    QStringList parametreler;
    for (const QString& k : kolonlar)
        parametreler << QLatin1Char(':') + k;
    m_dm.DbWrite.exec(QStringLiteral("insert into om_hr_basfatura (") + kolonlar.join(QStringLiteral(", ")) +
                          QStringLiteral(") values (") + parametreler.join(QStringLiteral(", ")) + QLatin1Char(')'),
                      v);
}

bool FaturaDeposu::baslikGuncelle(const FaturaBaslik& b)
{
    yazmaIcinde();
    QVariantMap v = baslikDegerleri(b);
    const QString atamalar = assignments(v);
    v.insert(QStringLiteral("sistemno"), b.sistemno);
    return m_dm.DbWrite.exec(QStringLiteral("update om_hr_basfatura set ") + atamalar +
                                 QStringLiteral(" where sistemno = :sistemno and silindi = 0"),
                             v) > 0;
}

void FaturaDeposu::satirlariYaz(qint64 sistemno, const QString& id, const QList<FaturaSatiri>& satirlar)
{
    yazmaIcinde();
    m_dm.DbWrite.exec(QStringLiteral("delete from om_hr_detfatura where sistemno = :s"), {{QStringLiteral("s"), sistemno}});
    // one statement prepared in this transaction for all lines
    SqlQuery q = m_dm.DbWrite.query(QStringLiteral(
        "insert into om_hr_detfatura (sistemno, faturaid, sirano, musteritemsilci, modelkod, stokkod, hesapno, aciklama, "
        "miktar, listefiyat, birimfiyat, bcode, tutar, tcode, kdvoran, kdvtutar, toptutar, parabirimi, iskontooran, "
        "iskontotutar, iskontohesapno, ihrteslimsarti, ihrgtipno, ihresyagonderimsekli, ihrulke, ihril, ihrilce, birim, "
        "vade) values (:sistemno, :faturaid, :sirano, :mt, :modelkod, :stokkod, :hesapno, :aciklama, :miktar, "
        ":listefiyat, :birimfiyat, :bcode, :tutar, :tcode, :kdvoran, :kdvtutar, :toptutar, :pb, :iskontooran, "
        ":iskontotutar, :iskontohesapno, :teslim, :gtip, :gonderim, :ulke, :il, :ilce, :birim, :vade)"));
    int sira = 0;
    for (const FaturaSatiri& s : satirlar) {
        ++sira;
        q.bindAll({{QStringLiteral("sistemno"), sistemno},
                   {QStringLiteral("faturaid"), id},
                   {QStringLiteral("sirano"), s.siraNo > 0 ? s.siraNo : sira},
                   {QStringLiteral("mt"), s.musteriTemsilci},
                   {QStringLiteral("modelkod"), s.modelKod},
                   {QStringLiteral("stokkod"), s.stokKod},
                   {QStringLiteral("hesapno"), s.hesapNo},
                   {QStringLiteral("aciklama"), s.aciklama},
                   {QStringLiteral("miktar"), s.miktar},
                   {QStringLiteral("listefiyat"), s.listeFiyat},
                   {QStringLiteral("birimfiyat"), s.birimFiyat},
                   {QStringLiteral("bcode"), s.bcode},
                   {QStringLiteral("tutar"), s.tutar},
                   {QStringLiteral("tcode"), s.tcode},
                   {QStringLiteral("kdvoran"), s.kdvOran},
                   {QStringLiteral("kdvtutar"), s.kdvTutar},
                   {QStringLiteral("toptutar"), s.topTutar},
                   {QStringLiteral("pb"), s.paraBirimi},
                   {QStringLiteral("iskontooran"), s.iskontoOran},
                   {QStringLiteral("iskontotutar"), s.iskontoTutar},
                   {QStringLiteral("iskontohesapno"), s.iskontoHesapNo},
                   {QStringLiteral("teslim"), s.teslimSarti},
                   {QStringLiteral("gtip"), s.gtipNo},
                   {QStringLiteral("gonderim"), s.esyaGonderimSekli},
                   {QStringLiteral("ulke"), s.ulke},
                   {QStringLiteral("il"), s.il},
                   {QStringLiteral("ilce"), s.ilce},
                   {QStringLiteral("birim"), s.birim},
                   {QStringLiteral("vade"), tarihDegeri(s.vade)}});
        q.exec();
    }
}

MhsFatura muhasebeFaturasi(TDm& dm, const FaturaBaslik& b, const QList<FaturaSatiri>& satirlar)
{
    MhsFatura f;
    f.sistemNo = b.sistemno;
    f.tip = b.tip.trimmed();
    f.faturaNo = b.faturano;
    f.tarih = b.tarih;
    f.aciklama = b.aciklama;
    f.cariNo = b.carino.trimmed();
    for (int i = 0; i < 9; ++i)
        f.kur[i] = b.kur[i];
    f.etkilemesin = b.onMhsEtkilemesin;
    f.nakitKasaNo = b.nakitKasaNo;
    f.nakitParaBirimi = b.nakitParaBirimi;
    f.nakitTutar = b.nakitTutar;
    f.nakitTutar2 = b.nakitTutar2;
    f.kkIslemNo = b.kkIslemNo.trimmed();
    f.kkPortfoyNo = b.kkPortfoyNo;
    f.kkParaBirimi = b.kkParaBirimi;
    if (f.cariNo == QLatin1String("KAPALI") && !f.kkIslemNo.isEmpty())
        f.kkTutar = dm.DbWrite
                        .scalar(QStringLiteral("select sum(tutar) from om_hr_detkkodeme where islemno = :i"),
                                {{QStringLiteral("i"), f.kkIslemNo}})
                        .toDouble();
    for (const FaturaSatiri& s : satirlar)
        f.satirlar << muhasebeSatiri(s);
    return f;
}

MhsFaturaSatiri muhasebeSatiri(const FaturaSatiri& s)
{
    MhsFaturaSatiri l;
    l.hesapNo = s.hesapNo;
    l.paraBirimi = s.paraBirimi;
    l.iskontoHesapNo = s.iskontoHesapNo;
    l.miktar = s.miktar;
    l.birimFiyat = s.birimFiyat;
    l.tutar = s.tutar;
    l.kdvOran = s.kdvOran;
    l.kdvTutar = s.kdvTutar;
    l.iskontoTutar = s.iskontoTutar;
    l.bcode = s.bcode;
    l.tcode = s.tcode;
    return l;
}

void faturaSayaciniIlerlet(TDm& dm, const QString& sayac, const QString& faturaNo)
{
    try {
        dm.HareketNoGuncelle(sayac, TDm::MetinAyikla(faturaNo));
    } catch (const ConvertError&) {
        bool rakam = false;
        for (QChar ch : faturaNo)
            rakam = rakam || ch.isDigit();
        if (!rakam)
            throw;
    }
}

std::optional<Fatura> FaturaDeposu::oku(qint64 sistemno)
{
    SqlQuery h = m_dm.DbBaglanti.query(QStringLiteral("select * from om_hr_basfatura where sistemno = :s"));
    h.bind(QStringLiteral("s"), sistemno).exec();
    if (!h.next())
        return std::nullopt;
    Fatura f;
    FaturaBaslik& b = f.baslik;
    const auto t = [&](const char* k) { return h.str(QLatin1String(k)).trimmed(); };
    const auto d = [&](const char* k) { return h.value(QLatin1String(k)).toDouble(); };
    const auto bit = [&](const char* k) { return h.value(QLatin1String(k)).toString().trimmed() == QLatin1String("1"); };
    b.sistemno = sistemno;
    b.id = t("id");
    b.faturano = t("faturano");
    b.tip = t("tip");
    b.originTablo = t("origintablo");
    b.originIdler = t("originidler");
    b.tarih = h.value(QStringLiteral("tarih")).toDate();
    b.dtarih = h.value(QStringLiteral("dtarih")).toDate();
    b.dsaat = h.value(QStringLiteral("dsaat")).toTime();
    b.carino = t("carino");
    b.aciklama = h.str(QStringLiteral("aciklama"));
    b.linkOnMhsFisNo = t("link_onmhsfisno");
    b.linkCariHareketNolar = t("link_carihareketnolar");
    b.sysTarih = h.value(QStringLiteral("systarih")).toDate();
    b.sysSaat = h.value(QStringLiteral("syssaat")).toTime();
    b.sysKullanici = t("syskullanici");
    b.nakitKasaNo = t("nakit_kasano");
    b.nakitParaBirimi = t("nakit_parabirimi");
    b.nakitTutar = d("nakit_tutar");
    b.nakitTutar2 = d("nakit_tutar2");
    b.kkIslemNo = t("kk_islemno");
    b.kkPortfoyNo = t("kk_portfoyno");
    b.kkTahsilHesapNo = t("kk_tahsilhesapno");
    b.kkParaBirimi = t("kk_parabirimi");
    b.posNo = t("pos_no");
    b.onMhsEtkilemesin = bit("flgonmhsetkilemesin");
    b.fbCariNo = t("fb_carino");
    b.fbMusteri = t("fb_musteri");
    b.fbYetkili = t("fb_yetkili");
    b.fbVergiNo = t("fb_vergino");
    b.fbVergiDairesi = t("fb_vergidairesi");
    b.fbTel = t("fb_tel");
    b.fbEmail = t("fb_email");
    b.fbSemt = t("fb_semt");
    b.fbIl = t("fb_il");
    b.fbUlke = t("fb_ulke");
    b.fbAdres = t("fb_adres");
    for (int i = 0; i < 9; ++i)
        b.kur[i] = h.value(QStringLiteral("kur%1").arg(i + 1)).toDouble();
    b.paraBirimi = t("parabirimi");
    b.silindi = bit("silindi");
    b.degisiklikNo = h.value(QStringLiteral("degisiklikno")).toLongLong();
    b.tevkifat = bit("tevkifat");
    b.ihracat = bit("ihracat");
    b.ihrIstisnaKod = t("ihristisnakod");
    b.ihrIstisnaUnvan = h.str(QStringLiteral("ihristisnaunvan"));
    b.irsKendiArac = bit("irskendiarac");
    b.tasiyiciAd = t("irstasiyiciad");
    b.tasiyiciSoyad = t("irstasiyicisoyad");
    b.tasiyiciVkn = t("irstasiyicivkn");
    b.tasiyiciPlaka = t("irstasiyiciplaka");
    b.internetSatis = bit("internetsatis");
    b.ettn = t("ettn");
    b.senaryo = t("senaryo");
    b.sendLink = t("sendlink");
    b.ftTaslak = h.value(QStringLiteral("fttaslak")).toInt();

    SqlQuery l = m_dm.DbBaglanti.query(
        QStringLiteral("select * from om_hr_detfatura where sistemno = :s order by sirano, id"));
    l.bind(QStringLiteral("s"), sistemno).exec();
    while (l.next()) {
        const auto lt = [&](const char* k) { return l.str(QLatin1String(k)).trimmed(); };
        const auto ld = [&](const char* k) { return l.value(QLatin1String(k)).toDouble(); };
        FaturaSatiri s;
        s.siraNo = l.value(QStringLiteral("sirano")).toInt();
        s.musteriTemsilci = lt("musteritemsilci");
        s.modelKod = lt("modelkod");
        s.stokKod = lt("stokkod");
        s.hesapNo = lt("hesapno");
        s.aciklama = l.str(QStringLiteral("aciklama"));
        s.miktar = ld("miktar");
        s.listeFiyat = ld("listefiyat");
        s.birimFiyat = ld("birimfiyat");
        s.bcode = ld("bcode");
        s.tutar = ld("tutar");
        s.tcode = ld("tcode");
        s.kdvOran = ld("kdvoran");
        s.kdvTutar = ld("kdvtutar");
        s.topTutar = ld("toptutar");
        s.paraBirimi = lt("parabirimi");
        s.iskontoOran = ld("iskontooran");
        s.iskontoTutar = ld("iskontotutar");
        s.iskontoHesapNo = lt("iskontohesapno");
        s.teslimSarti = lt("ihrteslimsarti");
        s.gtipNo = lt("ihrgtipno");
        s.esyaGonderimSekli = lt("ihresyagonderimsekli");
        s.ulke = lt("ihrulke");
        s.il = lt("ihril");
        s.ilce = lt("ihrilce");
        s.birim = lt("birim");
        s.vade = l.value(QStringLiteral("vade")).toDate();
        f.satirlar.append(s);
    }
    return f;
}

ListeKosulu sayiListesiKosulu(const QString& kolon, const QString& liste, const QString& onEk)
{
    ListeKosulu k;
    QStringList yerler;
    for (const QString& parca : liste.split(QLatin1Char(','))) {
        const QString p = parca.trimmed();
        if (p.isEmpty())
            continue;
        bool ok = false;
        const qint64 n = p.toLongLong(&ok);
        if (!ok)
            throw Error(QStringLiteral("Hareket numarası geçersiz: ") + p);
        const QString ad = onEk + QString::number(yerler.size());
        yerler << QLatin1Char(':') + ad;
        k.binds.insert(ad, n);
    }
    if (!yerler.isEmpty())
        k.sql = sqlIdentifier(kolon) + QStringLiteral(" in (") + yerler.join(QStringLiteral(", ")) + QLatin1Char(')');
    return k;
}

QString GetHareketHazirlama(const QString& pTabloAdi, const QString& pDeger)
{
    const QString kolon = sqlIdentifier(pTabloAdi);
    const QStringList parcalar = pDeger.split(QLatin1Char(','));
    QString metin;
    for (qsizetype i = 0; i < parcalar.size(); ++i)
        metin += (i + 1 < parcalar.size() ? QStringLiteral("( ") : QStringLiteral("(")) + kolon + QStringLiteral(" = ") +
                 sqlQuote(parcalar[i]) + QStringLiteral(") or ");
    metin.chop(3);   // the last "or ", its blank before stays
    return QStringLiteral("( ") + metin + QStringLiteral(" )");
}

QString yeniFaturaGuid()
{
    return QUuid::createUuid().toString(QUuid::WithBraces).toUpper();
}

} // namespace talvo
