#include "cheques/BordroYazdir.h"

#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/MemTable.h"
#include "platform/report/Report.h"
#include "shell/Onizleme.h"

#include <QFile>
#include <memory>

namespace talvo {

namespace {

QString hesapUnvani(TDm& dm, const QString& kod)
{
    if (kod.startsWith(u'M') || kod.startsWith(u'S')) {
        const QString u = dm.GetCariUnvanList(kod);
        if (!u.isEmpty())
            return u;
    }
    return dm.GetHesapPlani(kod);
}

QString cariAlan(const BordroTuru& t, const Bordro& b)
{
    if (*t.cari.edit)
        return b.cariNo;
    if (t.gittigi.yetki == KartYetkisi::Cari)
        return b.gittigi;
    if (t.geldigi.yetki == KartYetkisi::Cari)
        return b.geldigi;
    return QString();
}

} // namespace

BordroOnizleyici& bordroOnizleyici()
{
    static BordroOnizleyici f = [](TFOnizleme& o) { o.exec(); };
    return f;
}

QString bordroYaziIle(const BordroTuru& tur, int adet, double toplam, const QString& paraBirimi)
{
    const QString pb = paraBirimi.trimmed().toUpper();
    const QString ondalik = QStringLiteral(",");
    const QString yazi = pb == QLatin1String("USD")   ? TDm::rakyazfUSD(ondalik, toplam, 0)
                         : pb == QLatin1String("EUR") ? TDm::rakyazfEUR(ondalik, toplam, 0)
                         : pb == QLatin1String("GBP") ? TDm::rakyazfGBP(ondalik, toplam, 0)
                                                      : TDm::rakyazf(ondalik, toplam, 0);
    return QStringLiteral("Toplam ") + QString::number(adet) + QString::fromUtf8(tur.yaziBaslangic) + yazi +
           QString::fromUtf8(tur.yaziSonu);
}

void bordroRaporuDoldur(TDm& dm, const BordroTuru& tur, const Bordro& b, report::Report& r)
{
    MemTable bas;
    for (const char* a : {"BordroNo", "Tarih", "GeldigiKartNo", "GittigiKartNo", "CariNo", "Aciklama", "ParaBirimi", "Drm"})
        bas.addField(QLatin1String(a), QLatin1String(a) == QLatin1String("Tarih") ? QMetaType(QMetaType::QDate)
                                                                                   : QMetaType(QMetaType::QString));
    bas.appendRow(QVariantMap{{QStringLiteral("BordroNo"), QString::number(b.bordroNo)},
                              {QStringLiteral("Tarih"), b.tarih},
                              {QStringLiteral("GeldigiKartNo"), b.geldigi},
                              {QStringLiteral("GittigiKartNo"), b.gittigi},
                              {QStringLiteral("CariNo"), b.cariNo},
                              {QStringLiteral("Aciklama"), b.aciklama},
                              {QStringLiteral("ParaBirimi"), b.paraBirimi},
                              {QStringLiteral("Drm"), b.drm}});
    MemTable satirlar;
    for (const char* a : {"BelgeNo", "CekNo", "BK", "SK", "Kesideci", "BankaUnvan", "SubeUnvan", "CekHesapNo"})
        satirlar.addField(QLatin1String(a));
    satirlar.addField(QStringLiteral("Vade"), QMetaType(QMetaType::QDate));
    satirlar.addField(QStringLiteral("Tutar"), QMetaType(QMetaType::Double));
    double toplam = 0;
    for (const BordroSatiri& l : b.satirlar) {
        satirlar.appendRow(QVariantMap{{QStringLiteral("BelgeNo"), l.belgeNo},
                                       {QStringLiteral("CekNo"), l.cekNo},
                                       {QStringLiteral("BK"), l.bk},
                                       {QStringLiteral("SK"), l.sk},
                                       {QStringLiteral("Kesideci"), l.kesideci},
                                       {QStringLiteral("BankaUnvan"), dm.GetBankaUnvanList(l.bk)},
                                       {QStringLiteral("SubeUnvan"), dm.GetSubeUnvan(l.bk, l.sk)},
                                       {QStringLiteral("CekHesapNo"), l.hesapNo},
                                       {QStringLiteral("Vade"), l.vade},
                                       {QStringLiteral("Tutar"), l.tutar}});
        toplam += l.tutar;
    }
    r.setDataset(QString::fromLatin1(tur.baslikVeri), bas);
    r.setDataset(QStringLiteral("frxDBDataset1"), satirlar);
    const QString alacak = tur.alacakGittigi ? b.gittigi : b.geldigi;
    const QString borc = tur.alacakGittigi ? b.geldigi : b.gittigi;
    r.setVariable(QStringLiteral("AlacakHesapUnvan"), hesapUnvani(dm, alacak));
    r.setVariable(QStringLiteral("BorcHesapUnvan"), hesapUnvani(dm, borc));
    r.setVariable(QStringLiteral("YaziIle"), bordroYaziIle(tur, int(b.satirlar.size()), toplam, b.paraBirimi));
}

bool bordroYazdir(TDm& dm, const BordroTuru& tur, qint64 bordroNo, QWidget* parent)
{
    const QString dosya = report::templateFile(QString::fromLatin1(tur.sablon), dm.ExeYolu);
    if (!QFile::exists(dosya)) {
        Dialogs::showMessage(QStringLiteral("Rapor şablonu bulunamadı: %1").arg(dosya));
        return false;
    }
    try {
        const std::optional<Bordro> b = BordroService(dm, tur).oku(bordroNo);
        if (!b)
            return false;
        auto o = std::make_unique<TFOnizleme>(parent);
        o->Tip = QString::fromLatin1(tur.onizlemeTip);
        // every print sets or clears the title, so the preview's mail never proposes another account's address
        const QString cari = cariAlan(tur, *b);
        o->CariUnvan = cari.isEmpty() ? QString() : hesapUnvani(dm, cari);
        o->frxReport1.load(dosya);
        bordroRaporuDoldur(dm, tur, *b, o->frxReport1);
        bordroOnizleyici()(*o);
        return true;
    } catch (const Abort&) {
        throw;
    } catch (const Error& e) {
        Dialogs::showError(QStringLiteral("%1 nolu bordro yazdırılamadı (%2).").arg(bordroNo).arg(dosya), e);
        return false;
    }
}

void bordroSablonDuzenle(TDm& dm, const BordroTuru& tur, QWidget* parent)
{
    Q_UNUSED(dm);
    TFOnizleme::sablonuDuzenle(QString::fromLatin1(tur.sablon), parent);
}

} // namespace talvo
