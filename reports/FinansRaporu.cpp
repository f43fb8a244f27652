/*
 * Shared helpers for the finance report screens: currency conversion in C++ and as SQL text,
 * account lists, drill-down to a source document, options kept in an ini file, and reading a query
 * into a memory table. The SQL helpers belong together: dokumKurSecimi gives a factor and the
 * values to bind, dokumToplami sums amounts over that factor, and dokumEksigi counts the rows
 * where it is null. The functions keep no state between calls; what they share lives in the data
 * module, the screen registry and the ini file. Screens and tables are put back in order by guards
 * or catch blocks when a step fails.
 */
#include "reports/FinansRaporu.h"

#include "core/Dm.h"
#include "core/SqlText.h"
#include "finance/KasaBelgesiArayuz.h"
#include "invoicing/SerbestFisForm.h"
#include "platform/CheckCombo.h"
#include "platform/Dialogs.h"
#include "platform/Database.h"
#include "platform/Errors.h"
#include "platform/Format.h"
#include "shell/BaseForm.h"
#include "platform/IniFile.h"
#include "platform/MemTable.h"
#include "shell/BaseForm.h"
#include "shell/MenuService.h"
#include "shell/Screens.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>

namespace talvo {

namespace {

// r(pb) of a document: TL 1, USD kur1, EUR kur2, GBP kur3; 0 for anything else.
double belgeKuru(const QString& pb, double kur1, double kur2, double kur3)
{
    if (pb == QLatin1String("TL"))
        return 1;
    if (pb == QLatin1String("USD"))
        return kur1;
    if (pb == QLatin1String("EUR"))
        return kur2;
    if (pb == QLatin1String("GBP"))
        return kur3;
    return 0;
}

} // namespace

std::optional<double> kendiKuruyla(double tutar, const QString& pb, const QString& hedef, double kur1, double kur2,
                                   double kur3)
{
    if (!kDortParaBirimi.contains(pb) || !kDortParaBirimi.contains(hedef))
        return std::nullopt;
    // Equal currencies return before the rates are looked at, so a USD document without a USD rate
    // still gives its own amount in USD.
    if (pb == hedef)
        return tutar;
    const double kaynak = belgeKuru(pb, kur1, kur2, kur3);
    const double bolen = belgeKuru(hedef, kur1, kur2, kur3);
    // Written as a negated comparison so that a NaN rate is refused along with zero and negative
    // ones; a test for <= 0 would let NaN through.
    if (!(kaynak > 0) || !(bolen > 0))
        return std::nullopt;
    // With kur1 30 and kur2 33, 100 EUR into USD is 100 * 33 / 30 = 110. The result is not rounded
    // here.
    return tutar * kaynak / bolen;
}

DokumKurSecimi dokumKurSecimi(const TDm& dm, const QString& pbKolonu, const QString& tarihKolonu,
                              const QString& kurOneki, const QString& dokumPB, const QDate& referans)
{
    // column names only: nothing typed can reach the statement through them
    QStringList kurlar;
    for (int i = 1; i <= 9; ++i)
        kurlar << sqlIdentifier(kurOneki + QString::number(i));
    DokumKurSecimi s;
    // the factor of a currency to itself is 1: no procedure call for the rows already in it
    s.sql = QStringLiteral("iif(%1 = :dkDokumPB, 1e0, (select kur from getdokumkur(:dkKurTipi, %1, :dkDokumPB, %2, %3, "
                           ":dkBugun)))")
                .arg(sqlIdentifier(pbKolonu), sqlIdentifier(tarihKolonu), kurlar.join(QStringLiteral(", ")));
    // The SQL and these three parameters must travel together: a query that embeds the fragment
    // has to bind them too and cannot use the same names for other values.
    s.params.insert(QStringLiteral("dkKurTipi"), dm.FinansKurTipi);
    // One entry serves both places where the SQL names :dkDokumPB.
    s.params.insert(QStringLiteral("dkDokumPB"), dokumPB);
    s.params.insert(QStringLiteral("dkBugun"), fmt::dateToStr(referans.isValid() ? referans : TDm::GetSqlDate()));
    return s;
}

QString dokumToplami(const QString& tutar, const QString& kur)
{
    // Each row is rounded before the sum, so the total agrees with cells printed at two decimals:
    // two rows of 0.004 give 0, not 0.01. The parentheses let a caller pass an expression such as
    // a - b as the amount.
    return QStringLiteral("coalesce(sum(round((%1) * %2, 2)), 0)").arg(tutar, kur);
}

QString dokumEksigi(const QString& kur)
{
    // Tests the factor and not the amount, so a row with a null amount but a known factor is not
    // counted.
    return QStringLiteral("coalesce(sum(iif(%1 is null, 1, 0)), 0)").arg(kur);
}

QString kasaBankaYetkisi(const TDm& dm, bool banka, const QString& kolon)
{
    return banka ? dm.GetBankaKartFiltre(kolon) : dm.GetKasaKartFiltre(kolon);
}

QString kasaBankaHesaplari(const TDm& dm, bool banka)
{
    const QString kok = banka ? dm.Banka : dm.Kasa;
    // Both values go into a single arg call, so the % wildcard inside the first one cannot be
    // taken for a placeholder of the second.
    return QStringLiteral("select hesapno, unvan from om_kr_hesapplani where hesapno like %1 and flgalt = 1 "
                          "and aktif = 1 and %2 order by hesapno")
        .arg(sqlQuote(kok.trimmed() + u'%'), kasaBankaYetkisi(dm, banka, QStringLiteral("hesapno")));
}

QString girisKoku(const TDm& dm, const char* rol)
{
    const QLatin1String r(rol);
    if (r == QLatin1String("KASA"))
        return dm.Kasa.trimmed();
    if (r == QLatin1String("DEMIRBASLAR"))
        return dm.Demirbaslar.trimmed();
    if (r == QLatin1String("BANKA"))
        return dm.Banka.trimmed();
    if (r == QLatin1String("ORTAKLAR"))
        return dm.Ortaklar.trimmed();
    if (r == QLatin1String("KK PORTFOY"))
        return dm.KKPortfoy.trimmed();
    if (r == QLatin1String("KREDILER"))
        return dm.krediler.trimmed();
    return {};
}

double kayitliKur(TDm& dm, const QDate& gun, const QString& pb)
{
    // YTL counts as TL here, unlike in belgeKuru, which gives 0 for it.
    if (pb == QLatin1String("TL") || pb == QLatin1String("YTL"))
        return 1;
    const QVariant v =
        dm.DbBaglanti.scalar(QStringLiteral("select satiskur from kurlar where tarih = :t and parabirimi = :pb"),
                             {{QStringLiteral("t"), gun}, {QStringLiteral("pb"), pb}});
    // A null, a zero and a negative rate all end as 0, so callers have one value to test for.
    const double r = v.isNull() ? 0 : v.toDouble();
    return r > 0 ? r : 0;
}

double bugununKuru(TDm& dm, const QString& pb)
{
    // Only a declined question is turned into 0; other errors of the lookup go on to the caller.
    try {
        return dm.KurBul(TDm::GetSqlDate(), pb);
    } catch (const Abort&) {
        return 0;   // declined: what needs it stays empty and is counted
    }
}

void ekranKimligi(TFBaseForm& ekran, const QString& ad, const char* baslik, int formNo)
{
    ekran.setObjectName(ad);
    ekran.setWindowTitle(QString::fromUtf8(baslik));
    ekran.Tag = formNo;
}

QString yetkiYokMetni(const char* ad)
{
    return QString::fromUtf8(ad) + QStringLiteral(" Ekranına Yetkiniz Bulunmamaktadır.");
}

bool raporHedefiniAc(const RaporHedefi& h, const QString& hareketNo)
{
    return raporHedefiniAc(h, hareketNo, true);
}

bool raporHedefiniAc(const RaporHedefi& h, const QString& hareketNo, bool tekOrnek)
{
    if (!Dm->YetkisiVarmi(Dm->glbKullaniciAdi, h.formNo)) {
        Dialogs::showMessage(yetkiYokMetni(h.ad));
        return false;
    }
    const QString sinif = QString::fromLatin1(h.sinif);
    // An open instance ends the call without a message and with the same false as a refusal.
    if (tekOrnek && Screens::instance(sinif))
        return false;
    QWidget* w = Screens::create(sinif, nullptr);
    if (!w) {
        Dialogs::showMessage(Screens::notAvailableText(QString::fromUtf8(h.baslik)));
        return false;
    }
    // Set up before the presets, so it also runs when one of them or exec throws. The registry
    // entry is released before the widget is deleted, so that it is not left pointing at a
    // destroyed screen.
    const auto birak = qScopeGuard([w, sinif] {
        Screens::releaseInstance(sinif, w);
        delete w;
    });
    Screens::setInstance(sinif, w);
    // The presets have to be in place before exec, which blocks until the dialog closes. A screen
    // with one of the two interfaces gets a typed call; the dynamic properties below are set on it
    // as well.
    if (auto* k = dynamic_cast<KasaBelgesiArayuz*>(w)) {
        KasaOnAyar a;
        a.DefaultHareketNo = hareketNo;
        a.oc = h.oc;
        a.YonetimGoster = h.yonetimGoster;
        k->onAyarla(a);
    } else if (auto* f = dynamic_cast<MahsupFisiArayuz*>(w)) {
        f->onAyarla(hareketNo, QString(), QString());
    }
    w->setProperty("DefaultHareketNo", hareketNo);
    if (h.oc)
        w->setProperty("oc", 1);
    if (h.yonetimGoster)
        w->setProperty("YonetimGoster", true);
    setFormTag(w, h.formNo);
    if (auto* d = qobject_cast<QDialog*>(w))
        d->exec();
    return true;
}

TarihAraligi sonGunler(const QDate& bugun, int gun, bool bugunDahil)
{
    // Both ends belong to the range. For 10 March and gun 7 it starts on 4 March with bugunDahil
    // and on 3 March without it.
    return {bugun.addDays(-gun + (bugunDahil ? 1 : 0)), bugun};
}

TarihAraligi sonAy(const QDate& bugun)
{
    return {QDate(bugun.year(), bugun.month(), 1), bugun};
}

QSet<QString> gizliSutunlar(TDm& dm, const QString& formAdi, const QString& kullanici)
{
    QSet<QString> s;
    SqlQuery q = dm.DbBaglanti.query(QStringLiteral(
        "select sutun_adi from grid_visible where form_adi = :f and kullanici = :k and visible = 0"));
    q.bind(QStringLiteral("f"), formAdi).bind(QStringLiteral("k"), kullanici).exec();
    while (q.next())
        s.insert(q.value(0).toString().trimmed());
    return s;
}

int dokumPbOku(const QString& bolum, int varsayilan, int adet)
{
    try {
        bool ok = false;
        const int i = IniFile(formsIniPath()).readString(bolum, QStringLiteral("DPB")).trimmed().toInt(&ok);
        // With adet 4, a stored 4 or -1 falls back to varsayilan, and so does text that toInt
        // cannot read.
        return ok && i >= 0 && i < adet ? i : varsayilan;
    } catch (const Error&) {
        return varsayilan;
    }
}

QList<int> formSecenekleriOku(const QString& bolum, const QStringList& anahtarlar)
{
    QList<int> degerler;
    try {
        const IniFile ini(formsIniPath());
        for (const QString& a : anahtarlar) {
            bool ok = false;
            const int i = ini.readString(bolum, a).trimmed().toInt(&ok);
            // Stops instead of skipping, so that position i of the result still belongs to
            // anahtarlar[i].
            if (!ok)
                break;
            degerler << i;
        }
    } catch (const Error&) {
        // an unreadable file is a missing value
    }
    return degerler;
}

void formSecenekleriYaz(const QString& bolum, const QStringList& anahtarlar, const QList<int>& degerler)
{
    try {
        IniFile ini(formsIniPath());
        // The shorter of the two lists sets the end; keys without a value are left as they are in
        // the file.
        for (qsizetype i = 0; i < anahtarlar.size() && i < degerler.size(); ++i)
            ini.writeString(bolum, anahtarlar[i], QString::number(degerler[i]));
    } catch (const Error&) {
        // as dokumPbYaz
    }
}

void dokumPbYaz(const QString& bolum, int indeks)
{
    try {
        IniFile(formsIniPath()).writeString(bolum, QStringLiteral("DPB"), QString::number(indeks));
    } catch (const Error&) {
        // the choice is a convenience: a file that cannot be written costs nothing else
    }
}

namespace {

template <class T>
T* kontrol(QWidget* w, const char* ad, const char* baslik)
{
    // A child with the right name but another class is not found either, so callers can use the
    // returned pointer without a null test.
    T* c = w->findChild<T*>(QLatin1String(ad));
    if (!c)
        throw Error(QStringLiteral("%1 ekranında %2 alanı bulunamadı.").arg(QString::fromUtf8(baslik), QLatin1String(ad)));
    return c;
}

} // namespace

void fisRaporuCalistir(const FisRaporuAyari& a)
{
    QWidget* w = Screens::create(QString::fromLatin1(a.sinif), nullptr);
    if (!w) {
        Dialogs::showMessage(Screens::notAvailableText(QString::fromUtf8(a.baslik)));
        return;
    }
    // Also frees the screen when kontrol throws over a missing control.
    const auto sil = qScopeGuard([w] { delete w; });
    if (auto* r = dynamic_cast<FisRaporuArayuz*>(w)) {
        r->onAyarla(a);
        r->yazdir();
        return;
    }
    kontrol<QCheckBox>(w, "cb_Tarih", a.baslik)->setChecked(true);
    kontrol<QLineEdit>(w, "EdtTarih2", a.baslik)->setText(a.tarih2);
    kontrol<QLineEdit>(w, "EdtTarih1", a.baslik)->setText(a.tarih1);
    kontrol<QCheckBox>(w, "cb_HesapNo", a.baslik)->setChecked(true);
    kontrol<QLineEdit>(w, "EdtHesapNo", a.baslik)->setText(a.hesapNo);
    auto* drmKutusu = kontrol<QCheckBox>(w, "cb_DRM", a.baslik);
    drmKutusu->setChecked(false);
    auto* drm = kontrol<CheckCombo>(w, "chb_Drm", a.baslik);
    // Each entry is set explicitly, so ticks the screen loaded with do not carry over: 1 and 2 end
    // on, "Hepsi" and 3 off.
    for (const auto& [kod, acik] : {std::pair{"Hepsi", false}, {"1", true}, {"2", true}, {"3", false}})
        drm->setChecked(QLatin1String(kod), acik);
    drmKutusu->setChecked(true);
    kontrol<QComboBox>(w, "cb_DokumPB", a.baslik)->setCurrentIndex(0);
    kontrol<CheckCombo>(w, "cb_FiltrePB", a.baslik)->setChecked(QStringLiteral("Hepsi"), true);
    // click runs directly connected slots before it returns, so their work is done before the
    // guard deletes the screen. On a disabled button it does nothing.
    kontrol<QPushButton>(w, "BtnYazdir", a.baslik)->click();
}

bool sorguyuOku(DbConnection& db, const QString& sql, const QVariantMap& params, MemTable& mt,
                const std::function<bool(int)>& devam, const std::function<void(const SqlQuery&)>& satir)
{
    mt.beginUpdate();
    mt.clear();
    bool tamam = true;
    try {
        SqlQuery q = db.query(sql);
        q.bindAll(params).exec();
        int okunan = 0;
        while (q.next()) {
            satir(q);
            // Asked after the 500th, 1000th and following records have been added; a result of
            // fewer than 500 rows is never interrupted.
            if (devam && ++okunan % 500 == 0 && !devam(okunan)) {
                tamam = false;
                break;
            }
        }
    } catch (...) {
        // The partial rows go before the update ends, so the table is not released half filled.
        // The exception then continues to the caller.
        mt.clear();
        mt.endUpdate();
        throw;
    }
    if (!tamam)
        mt.clear();
    mt.endUpdate();
    return tamam;
}

} // namespace talvo
