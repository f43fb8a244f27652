/*
 * Helpers that the production documents call around their own saving, deleting and navigation.
 * Reads go through dm.DbBaglanti, while the one write here, the column rows of a list screen, runs
 * on DbWrite inside a write transaction. A lookup leaves its pick in dm.gvListeleReturn1, which
 * araSatira copies into the grid as soon as ara returns true. The functions that open other
 * screens check the user's right first, then look for an open instance, and only then create one,
 * set its properties and run it as a dialog.
 */
#include "production/UretimBelgesi.h"

#include "core/Arabul.h"
#include "core/BelgeGezinti.h"
#include "core/Dm.h"
#include "core/ResimServisi.h"
#include "core/Sorgu.h"
#include "platform/Database.h"
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/MemTable.h"
#include "shell/FormAraclari.h"
#include "shell/MenuService.h"
#include "shell/Screens.h"

#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QScopeGuard>
#include <QWidget>

namespace talvo::uretim {

QStringList ilkSutun(TDm& dm, const QString& sql, const QVariantMap& binds, bool kirp)
{
    // A null reads as an empty string and stays in the list, so positions match the rows returned.
    QStringList out;
    SqlQuery q = sorgula(dm.DbBaglanti, sql, binds);
    while (q.next())
        out << (kirp ? q.value(0).toString().trimmed() : q.value(0).toString());
    return out;
}

QList<qint64> canliNumaralar(TDm& dm, const QString& basTablo, const QString& noKolonu)
{
    // Table and column names cannot be bound as values, so they are pasted into the text and must
    // come from code, not from input. A null silindi counts as live.
    return belgeNumaralari(dm.DbBaglanti, QStringLiteral("Select %2 From %1 Where coalesce(silindi, 0)=0 Order By %2")
                                              .arg(basTablo, noKolonu));
}

QString cariFiltresi(TDm& dm)
{
    // The result is pasted into a Where clause by cariUnvani, so it has to be a complete SQL
    // condition.
    return dm.CariYetkim.trimmed().isEmpty() ? dm.GetCariKartFiltre(QStringLiteral("kartno")) : dm.CariYetkim;
}

QVariant cariUnvani(TDm& dm, const QString& cariNo)
{
    // An account outside the user's rights looks the same as one that does not exist: both give an
    // invalid QVariant. A found account with an empty title still gives a valid, empty string, so
    // test isValid and not the text.
    SqlQuery q =
        sorgula(dm.DbBaglanti,
                QStringLiteral("Select unvan From v_carihesaplar Where kartno=:kartno and %1").arg(cariFiltresi(dm)),
                {{QStringLiteral("kartno"), cariNo.trimmed()}});
    return q.next() ? QVariant(q.value(0).toString()) : QVariant();
}

QString degisiklikEngeli(TDm& dm, qint64 fatura, const QString& baskaEkran, const QDate& tarih)
{
    // The first check that applies supplies the text: an invoiced document past the integration
    // day reports the invoice.
    if (fatura > 0)
        return QStringLiteral("Faturalanmış Hareketler Değiştirilemez!");
    if (!baskaEkran.isEmpty())
        return baskaEkran;
    if (UretimHatti::entegreGecti(tarih, dm.FlgEntegreGun, TDm::GetSqlDate()))
        return QStringLiteral("Entegre Tarihi Geçmiş Kayıtlarda Değişiklik Yapılamaz!");
    return QString();
}

bool calistir(QWidget* form, MemTable* satirlar, const std::function<void()>& is, bool satirBasi)
{
    // What the work throws decides the report: a refusal, a cancel or a failure. Only a normal
    // return gives true.
    try {
        is();
        return true;
    } catch (const UretimRed& r) {
        // Callers without lines pass null. The sort comes before the message, so the lines are
        // back in order by then.
        if (satirlar)
            satirlar->sort(QStringLiteral("SiraNo"));
        Dialogs::showMessage(r.message());
        // The refusal names its control by object name. When the form has no such widget,
        // findChild gives null and the focus is left alone.
        if (QWidget* w = r.alan().isEmpty() ? nullptr : form->findChild<QWidget*>(r.alan()))
            w->setFocus();
    } catch (const Abort&) {
        // A cancel leaves without a message or a sort, and the caller meets it as an exception,
        // not as false.
        throw;
    } catch (const Error& e) {
        if (satirlar)
            satirlar->sort(QStringLiteral("SiraNo"));
        // Null for an error that is not a DbError; it then gets one of the general texts, as do
        // database errors of other kinds.
        const auto* db = dynamic_cast<const DbError*>(&e);
        // a number taken meanwhile is said in the user's words, not the database's
        if (db && db->kind() == DbErrorKind::DuplicateKey)
            Dialogs::showMessage(kNumaraAlinmis);
        // the waste forms separate the text with a carriage return
        else if (satirBasi)
            Dialogs::showMessage(QStringLiteral("Kayıt Tamamlanamadı!\r%1 ... %2").arg(e.className(), e.message()));
        else
            Dialogs::showError(QStringLiteral("Kayıt Tamamlanamadı!"), e);
    }
    return false;
}

void sutunlariHazirla(TDm& dm, const QString& form, const QStringList& sutunlar, const QString& kullanici)
{
    // Any row of this form and user is proof enough, because the inserts below share one
    // transaction and are stored together or not at all.
    const bool var = dm.DbBaglanti
                         .scalar(QStringLiteral("Select First 1 1 From grid_visible Where form_adi=:f and kullanici=:k"),
                                 {{QStringLiteral("f"), form}, {QStringLiteral("k"), kullanici}})
                         .isValid();
    if (var)
        return;
    dm.writeTransaction([&] {
        SqlQuery ins = dm.DbWrite.query(QStringLiteral(
            "Insert Into grid_visible (form_adi, sutun_adi, visible, kullanici) Values (:f, :s, 1, :k)"));
        for (const QString& s : sutunlar) {
            // One statement serves all columns, so the last column's values are cleared before the
            // next are bound.
            ins.clearBinds();
            ins.bind(QStringLiteral("f"), form).bind(QStringLiteral("s"), s).bind(QStringLiteral("k"), kullanici).exec();
        }
    });
}

bool faturaAc(const FaturaKapisi& k, qint64 link, const QString& cariNo)
{
    // The link is the invoice's system number, passed on as DefaultSistemNo below; 0 means not
    // invoiced.
    const bool faturali = link != 0;
    const int form = faturali ? k.serbestForm : k.sssForm;
    if (!Dm->YetkisiVarmi(Dm->glbKullaniciAdi, form)) {
        Dialogs::showMessage(QString::fromUtf8(faturali ? k.faturaliYok : k.faturasizYok));
        return false;
    }
    const QString sinif = faturali ? QStringLiteral("TFrmSerbestFatura") : QStringLiteral("TFrmSSSFatura");
    // An open form is only brought forward. It does not receive this document's values, hence
    // false.
    if (QWidget* acik = Screens::instance(sinif)) {
        acik->activateWindow();
        return false;
    }
    QWidget* w = Screens::create(sinif);
    if (!w) {
        Dialogs::showMessage(Screens::notAvailableText(faturali ? QStringLiteral("Serbest Fatura")
                                                                : QStringLiteral("Stok Fatura")));
        return false;
    }
    // The guard owns the form from here and deletes it however the function is left, also by an
    // exception.
    const auto sil = qScopeGuard([w] { delete w; });
    // The session's movement kind and the properties must be set before exec, which returns only
    // when the form is closed.
    menuSession().glbFaturaHareketTip = QLatin1String(k.hareketTip);
    w->setProperty("Fatura_Tip", QLatin1String(k.faturaTip));
    w->setProperty("Tag", form);
    w->setProperty("oc", true);
    if (faturali) {
        w->setProperty("Tip", QLatin1String(k.hareketTip));
        w->setProperty("TipHesapNo", QStringLiteral("Alis_Hesap_No"));
        w->setProperty("DefaultSistemNo", QString::number(link));
    } else {
        w->setProperty("TipHesapNo", QStringLiteral("AlisHesapNo"));
        w->setProperty("DefaultCariNo", cariNo);
        w->setWindowTitle(QString::fromUtf8(k.baslik));
    }
    if (auto* d = qobject_cast<QDialog*>(w))
        d->exec();
    return true;
}

bool ara(TDm& dm, const QString& ad, const QString& sql, const QString& sonuc, const QString& genislik,
         const QString& filtre)
{
    return arabulKayitli(dm, ad, sql, sonuc, genislik, filtre);
}

bool araSatira(TDm& dm, const QString& ad, const QString& sql, const QString& sonuc, const QString& genislik,
               GridView* grid, const QString& alan)
{
    if (!ara(dm, ad, sql, sonuc, genislik))
        return false;
    // True tells that the user picked something, not that a cell was written: with a negative row
    // nothing is stored.
    const int row = yazilacakSatir(grid);
    if (row >= 0)
        grid->table()->setValue(row, alan, dm.gvListeleReturn1);
    return true;
}

std::optional<QString> resimYukle(QWidget* parent, const QString& klasor, const std::function<QString()>& sec)
{
    // The copy needs a local folder, so a blank setting and a web address are both turned down
    // before a file is asked for.
    if (klasor.trimmed().isEmpty() || ResimServisi::webAdresiMi(klasor)) {
        Dialogs::showMessage(QStringLiteral("Resim Klasörü Tanımlı Değil! Kullanıcı Tercihlerinden Resim Yolunu Giriniz."));
        return std::nullopt;
    }
    const QString secilen = sec ? sec()
                                : QFileDialog::getOpenFileName(parent, QStringLiteral("Resim Seç"), QString(),
                                                               QStringLiteral("Resimler (*.jpg *.jpeg *.bmp *.png)"));
    // An empty name means the choice was cancelled, which ends without a message.
    if (secilen.isEmpty())
        return std::nullopt;
    return ResimServisi::kopyala(secilen, klasor, ResimServisi::Cakisma::YeniAd);
}

std::optional<qint64> numara(const QString& metin)
{
    bool ok = false;
    // The whole trimmed text must be a number: " 42 " gives 42, while "42a", "4.5" and an empty
    // text fail. Negative numbers pass, so limits are up to the caller.
    const qint64 no = metin.trimmed().toLongLong(&ok);
    if (ok)
        return no;
    Dialogs::showMessage(QStringLiteral("'%1' geçerli bir sayı değil!").arg(metin.trimmed()));
    return std::nullopt;
}

void numaraGirildi(QLineEdit* alan, const std::function<QString()>& sonraki,
                   const std::function<void(qint64)>& goster)
{
    const QString t = alan->text().trimmed();
    // Tested before numara, which would report an empty field as an invalid number.
    if (t.isEmpty())
        return;
    const std::optional<qint64> no = numara(t);
    if (!no) {
        alan->setText(sonraki());
        return;
    }
    goster(*no);
}

bool stokSatiriGecerli(TDm& dm, const MemTable& mt, int row, int& sonSiraNo)
{
    const QString stok = mt.value(row, QStringLiteral("StokKod")).toString().trimmed();
    if (stok.isEmpty() || dm.GetStokKodUnvanList(stok).isEmpty()) {
        Dialogs::showMessage(QStringLiteral("StokKod Girişi Zorunludur!"));
        return false;
    }
    sonSiraNo = qMax(sonSiraNo, mt.value(row, QStringLiteral("SiraNo")).toInt());
    return true;
}

void kartAc(const QString& sinif, int formNo, const QString& yetkisiz, const char* ozellik, const QVariant& deger,
            const std::function<void(QWidget*)>& acikIse)
{
    if (!Dm->YetkisiVarmi(Dm->glbKullaniciAdi, formNo)) {
        Dialogs::showMessage(yetkisiz);
        return;
    }
    // an open screen shows the record and gets the focus
    if (QWidget* acik = Screens::instance(sinif)) {
        // The open screen is not given the property; showing the value there is left to acikIse.
        if (acikIse)
            acikIse(acik);
        acik->raise();
        acik->activateWindow();
        return;
    }
    QWidget* w = Screens::create(sinif);
    if (!w) {
        Dialogs::showMessage(Screens::notAvailableText(sinif));
        return;
    }
    const auto sil = qScopeGuard([w] { delete w; });
    // Set before exec, so the values are already there when the card is shown.
    w->setProperty(ozellik, deger);
    w->setProperty("Tag", formNo);
    if (auto* d = qobject_cast<QDialog*>(w))
        d->exec();
}

} // namespace talvo::uretim
