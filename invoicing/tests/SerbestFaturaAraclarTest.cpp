// The general invoice's toolbar: the add numbers, the change guards, exit, the number into the
// postings, the rate dialog and the cash forms by kind.
#include "invoicing/tests/SSSFaturaFixture.h"

#include "finance/IslemKuruTanimla.h"
#include "invoicing/FaturaDeposu.h"
#include "invoicing/FaturaNoAktarimi.h"
#include "invoicing/SerbestFatura.h"
#include "platform/Dialogs.h"
#include "shell/LoginService.h"
#include "shell/MenuServicePrefs.h"
#include "shell/Onizleme.h"
#include "platform/report/Report.h"
#include "platform/IniFile.h"
#include "platform/Settings.h"
#include "shell/Screens.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>

using namespace talvo;

namespace {

// Adds to the invoice fixture what the general invoice needs: the account roots, full rights on
// five forms and a saved session. The tests write an invoice with fatura(), open the form on it
// with form(), press its buttons and read back the form, the tables or the dialogs shown.
class SerbestFaturaAraclarTest : public talvo::testing::SSSFaturaFixture {
protected:
    void SetUp() override
    {
        // The base goes first, since dm and the database used below come from it.
        SSSFaturaFixture::SetUp();
        dm->MusteriRoot = 1;
        dm->SaticiRoot = 1;
        // glbOturum is global and some tests change its invoice series, so it is copied here and
        // put back in TearDown.
        eskiOturum = glbOturum;
        for (int no : {161100, 161200, 161300, 161400, 161600})
            exec(QStringLiteral("insert into yetkiler (kullaniciadi, formno, yetki, ekleme, silme, duzeltme) values "
                                "('ayse', :f, '1', '1', '1', '1')"),
                 {{QStringLiteral("f"), no}});
        // Has to follow the inserts: rights are held in memory, and rows written later count only
        // after another FillYetki, as the cash form test does.
        dm->FillYetki();
    }
    void TearDown() override
    {
        glbOturum = eskiOturum;
        SSSFaturaFixture::TearDown();
    }
    // Writes an invoice of one line straight through the store, without the form. Account M001,
    // currency USD, the account movements 15 and 16 and the voucher 700 are fixed, and later tests
    // rely on them. The date defaults to today; a non-empty origin marks an invoice made from
    // movements.
    void fatura(qint64 no, const QString& faturaNo, const char* tip = "SF", const char* origin = "",
                const QDate& dtarih = TDm::GetSqlDate())
    {
        FaturaBaslik b;
        b.sistemno = no;
        b.id = yeniFaturaGuid();
        b.faturano = faturaNo;
        b.tip = QString::fromLatin1(tip);
        b.originIdler = QString::fromLatin1(origin);
        b.tarih = b.dtarih = dtarih;
        b.carino = QStringLiteral("M001");
        b.paraBirimi = QStringLiteral("USD");
        b.linkCariHareketNolar = QStringLiteral("15,16,");
        b.linkOnMhsFisNo = QStringLiteral("700");
        FaturaSatiri s;
        s.siraNo = 1;
        s.hesapNo = QStringLiteral("600.01");
        s.miktar = 1;
        s.birimFiyat = s.tutar = s.topTutar = 10;
        FaturaDeposu depo(*dm);
        // Header and line go into one transaction, so that neither is stored without the other.
        dm->writeTransaction([&] {
            depo.baslikEkle(b);
            depo.satirlariYaz(no, b.id, {s});
        });
    }
    // Kind and tag are set before show(), and a record is read after it. With no left at 0 the
    // form opens without a record, ready for the add button.
    std::unique_ptr<TFrmSerbestFatura> form(const char* faturaTip, int tag, qint64 no = 0)
    {
        auto f = std::make_unique<TFrmSerbestFatura>();
        f->Fatura_Tip = QString::fromLatin1(faturaTip);
        f->Tag = tag;
        f->show();
        if (no)
            f->KayitOku(no);
        return f;
    }
    QString aciklama(const char* tablo, qint64 id)
    {
        // A table name cannot be a bound parameter, so it is put into the text; the callers pass
        // fixed names. The id is bound.
        return deger(QStringLiteral("select aciklama from %1 where id = :i").arg(QLatin1String(tablo)),
                     {{QStringLiteral("i"), id}})
            .toString();
    }
    OturumAyarlari eskiOturum;
};

// The add button shows the counter plus one, 80 giving 81 and 12 giving 13, and leaves the stored
// counters alone. Opening and leaving a new invoice therefore uses up no number.
TEST_F(SerbestFaturaAraclarTest, AddShowsTheNextNumbersWithoutDrawingThem)
{
    sayacYaz("FaturaSistemNo", 80);
    sayacYaz("NakilFaturasi", 12);
    auto f = form("NakilIade", 161600);
    f->BtnEkleClick();
    EXPECT_EQ(f->EdtSistemNo->text(), QStringLiteral("81"));
    EXPECT_EQ(f->EdtFaturaNo->text(), QStringLiteral("13"));
    EXPECT_EQ(sayac("FaturaSistemNo"), 80);
    EXPECT_EQ(sayac("NakilFaturasi"), 12);
    EXPECT_EQ(f->chb_ParaBirimi->currentText(), QStringLiteral("TL"));
    EXPECT_EQ(f->mt->rowCount(), 1);
    EXPECT_TRUE(f->LbEttn->text().isEmpty());
    EXPECT_EQ(f->mt->value(0, QStringLiteral("SiraNo")).toInt(), 1);

    // each kind shows its own counter; the pre-accounting default ticks its box
    const struct {
        const char *tur, *sayac;
        int tag, onMhs;
        bool kutu;
    } turler[] = {{"Sevk", "SatisFaturasi", 161200, 1, true}, {"Fire", "FasonFaturasi", 161200, 0, false}};
    for (const auto& t : turler) {
        sayacYaz(t.sayac, 30);
        // Set before the form adds a record, because the box takes its state from this default at
        // that moment: 1 ticks it, 0 leaves it clear.
        dm->OnMhsEtkilenmesin = t.onMhs;
        auto g = form(t.tur, t.tag);
        g->BtnEkleClick();
        EXPECT_EQ(g->EdtFaturaNo->text(), QStringLiteral("31")) << t.tur;
        EXPECT_EQ(sayac(t.sayac), 30) << t.tur;
        EXPECT_EQ(g->chb_drm3->isChecked(), t.kutu) << t.tur;
    }

    // used as a reset by a caller: its AutoEdit stays, the blank line has no number
    f->AutoEdit = true;
    f->BtnEkleClick();
    EXPECT_TRUE(f->AutoEdit);
    ASSERT_EQ(f->mt->rowCount(), 1);
    EXPECT_TRUE(f->mt->value(0, QStringLiteral("SiraNo")).isNull());
    f->AutoEdit = false;
}

TEST_F(SerbestFaturaAraclarTest, ChangeGuards)
{
    // One row per reason to refuse or allow a change. ad names the case in a failure, and a null
    // mesaj means that no dialog may appear; the two prefix cases are refused silently. The case
    // with both prefixes empty matters because every text starts with an empty one, so an unset
    // prefix must not lock ordinary numbers.
    const struct {
        const char* ad;
        const char* faturaNo;
        const char *arsiv, *efatura;
        const char* origin;
        int gunOnce, entegreGun;
        bool degisir;
        const char* mesaj;
    } durumlar[] = {
        {"e-invoice prefix", "XYZ2025000000007", "ARS2025", "XYZ2025", "", 0, 0, false, nullptr},
        {"e-archive prefix", "ARS2025000000007", "ARS2025", "XYZ2025", "", 0, 0, false, nullptr},
        {"ordinary number", "A-7", "ARS2025", "XYZ2025", "", 0, 0, true, nullptr},
        {"both prefixes empty", "A-7", "", "", "", 0, 0, true, nullptr},
        {"from movements", "A-7", "", "", "77,", 0, 0, false, "Hareket Faturalarında Değiştirme İşlemi Yapılamaz!"},
        {"past integration day", "A-7", "", "", "", 5, 5, false, "Entegre Tarihi Geçmiş Kayıtlarda Değişiklik Yapılamaz!"},
        {"inside integration day", "A-7", "", "", "", 4, 5, true, nullptr},
    };
    qint64 no = 100;
    for (const auto& d : durumlar) {
        glbOturum.glbFtArsivSeri = QString::fromLatin1(d.arsiv);
        glbOturum.glbFtFaturaSeri = QString::fromLatin1(d.efatura);
        // The limit is a number of days. With 5, an invoice 5 days old is refused and one 4 days
        // old may still be changed. With 0 there is no limit, since the rows that have 0 and
        // today's date stay open.
        dm->FlgEntegreGun = d.entegreGun;
        // Each case gets an invoice of its own, 101 upwards, dated back by gunOnce days.
        fatura(++no, QString::fromLatin1(d.faturaNo), "SF", d.origin, TDm::GetSqlDate().addDays(-d.gunOnce));
        auto f = form("Sevk", 161200, no);
        DialogScript ds;
        f->BtnDegistir->click();
        // A refused change leaves the form browsing, so the state is checked as well as the
        // message.
        EXPECT_EQ(f->glbDurum, d.degisir ? TFBaseHareket::Degistir : TFBaseHareket::Gozat) << d.ad;
        EXPECT_EQ(ds.shown(), d.mesaj ? QStringList{QString::fromUtf8(d.mesaj)} : QStringList()) << d.ad;
    }
}

// Exit asks while a record is being added and not while one is browsed. No keeps the form open,
// Yes closes it.
TEST_F(SerbestFaturaAraclarTest, ExitAsksOnlyWhileEditing)
{
    fatura(5, QStringLiteral("A-5"));
    auto f = form("Sevk", 161200);
    f->BtnEkleClick();
    DialogScript ds;
    // The answer is queued before the click, because the question is asked inside it. The second
    // answer is queued the same way for the second click.
    ds.answer(DlgButton::No);
    f->BtnCikis->click();
    EXPECT_EQ(ds.shown(), QStringList{QStringLiteral("İşlemler İptal Edilecek.Devam etmek istiyor musunuz?")});
    EXPECT_TRUE(f->isVisible());
    ds.answer(DlgButton::Yes);
    f->BtnCikis->click();
    EXPECT_FALSE(f->isVisible());

    // Opened on a stored record and never put into editing, so the click closes it with no
    // question.
    auto g = form("Sevk", 161200, 5);
    ds.clearShown();
    g->BtnCikis->click();
    EXPECT_TRUE(ds.shown().isEmpty());
    EXPECT_FALSE(g->isVisible());
}

// The button replaces the first word of a posting's text by the invoice number and keeps the rest,
// in the account movements and voucher rows that the invoice links to. The word helper is tested
// first, then the button against the tables.
TEST_F(SerbestFaturaAraclarTest, NumberIntoPostingsKeepsEachRowsOwnText)
{
    // helper table: first word, every occurrence, case ignored
    const struct {
        // The word up to the first blank is the old number, and each place where it occurs is
        // replaced, so "abc123 KDV ABC123" becomes "N1 KDV N1". An empty text, or one that starts
        // with a blank, has no first word and stays as it is.
        const char *eski, *yeni;
    } metinler[] = {
        {"ABC123 Satış Faturası T1", "N1 Satış Faturası T1"},
        {"abc123 KDV ABC123", "N1 KDV N1"},
        {"ABC123", "N1"},
        {"", ""},
        {" baslar", " baslar"},
    };
    for (const auto& m : metinler)
        EXPECT_EQ(ilkKelimeyiDegistir(QString::fromUtf8(m.eski), QStringLiteral("N1")), QString::fromUtf8(m.yeni)) << m.eski;

    fatura(7, QStringLiteral("XYZ2025000000007"));
    const auto cari = [&](qint64 id, qint64 hareket, const char* carino, const char* metin) {
        exec(QStringLiteral("insert into om_hr_carihareket (id, hareketno, carino, silindi, drm, aciklama) "
                            "values (:i, :h, :c, 0, '1', :a)"),
             {{QStringLiteral("i"), id}, {QStringLiteral("h"), hareket}, {QStringLiteral("c"), QString::fromLatin1(carino)},
              {QStringLiteral("a"), QString::fromUtf8(metin)}});
    };
    // The invoice links to 15 and 16 for account M001. Rows 1 and 2 fit; row 3 has a linked number
    // but another account, and row 4 has the right account but number 17, which is not in the
    // list.
    cari(1, 15, "M001", "ABC123 Satış Faturası T1");
    cari(2, 16, "M001", "ABC123 Satış Faturası T2");
    cari(3, 16, "M002", "ABC123 başka cari");
    cari(4, 17, "M001", "ABC123 listede yok");
    // Rows of voucher 700, the number fatura() stored as the link. Each gives its id as its sirano
    // too.
    for (const auto& [id, metin] : {std::pair{1, "ABC123 Mal Satışı"}, {2, "abc123 KDV"}})
        exec(QStringLiteral("insert into om_hr_detfis (id, hareketno, sirano, hesapno, aciklama) values (:i, 700, :i, '600.01', :a)"),
             {{QStringLiteral("i"), id}, {QStringLiteral("a"), QString::fromUtf8(metin)}});
    auto f = form("Sevk", 161200, 7);
    DialogScript ds;
    // Pressed twice, because the second run finds the new number as the first word and must put
    // the same text back, not a second number.
    for (int kez = 0; kez < 2; ++kez) {
        f->BtnFaturaUpd->click();
        EXPECT_EQ(aciklama("om_hr_carihareket", 1), QStringLiteral("XYZ2025000000007 Satış Faturası T1")) << kez;
        EXPECT_EQ(aciklama("om_hr_carihareket", 2), QStringLiteral("XYZ2025000000007 Satış Faturası T2")) << kez;
        EXPECT_EQ(aciklama("om_hr_carihareket", 3), QStringLiteral("ABC123 başka cari")) << kez;
        EXPECT_EQ(aciklama("om_hr_carihareket", 4), QStringLiteral("ABC123 listede yok")) << kez;
        EXPECT_EQ(aciklama("om_hr_detfis", 1), QStringLiteral("XYZ2025000000007 Mal Satışı")) << kez;
        EXPECT_EQ(aciklama("om_hr_detfis", 2), QStringLiteral("XYZ2025000000007 KDV")) << kez;
    }
    EXPECT_TRUE(ds.shown().isEmpty());

    // a link element that is not a whole number: nothing written, the failure said
    f->Link_CariHareketNolar = QStringLiteral("15,1 or 1=1,");
    // A number unlike the one already in the texts, so that any write would show. The first link
    // element, 15, is a whole number, yet its row must keep its text too: the list is refused as a
    // whole.
    f->EdtFaturaNo->setText(QStringLiteral("YENI"));
    f->BtnFaturaUpdClick();
    // Just the start is compared, since the converter's own wording follows it.
    EXPECT_TRUE(ds.lastShown().startsWith(QStringLiteral("Kayıt Tamamlanamadı!\nEConvertError ... "))) << ds.lastShown().toStdString();
    EXPECT_EQ(aciklama("om_hr_carihareket", 1), QStringLiteral("XYZ2025000000007 Satış Faturası T1"));
    EXPECT_EQ(aciklama("om_hr_detfis", 1), QStringLiteral("XYZ2025000000007 Mal Satışı"));
}

// Uses the real rate dialog. The form opens it, the test fills it in from inside its modal loop,
// and the three values must arrive as numbers in the form.
TEST_F(SerbestFaturaAraclarTest, RateDialogSetsTheThreeRates)
{
    Screens::add(QStringLiteral("TFIslemKuruTanimla"), [](QWidget* p) { return new TFIslemKuruTanimla(p); });
    const auto kaldir = qScopeGuard([] { Screens::remove(QStringLiteral("TFIslemKuruTanimla")); });
    auto f = form("Sevk", 161200);
    f->BtnEkleClick();
    QString tip;
    // Queued before the click, because the click does not return until the dialog is closed. The
    // timer fires inside the dialog's own loop, when the dialog is the active modal widget.
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<TFIslemKuruTanimla*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        tip = d->Tip;
        // Typed with a decimal comma: "33,1" has to come back as 33.1.
        d->EdtDolar->setText(QStringLiteral("33,1"));
        d->EdtEuro->setText(QStringLiteral("36,2"));
        d->EdtPound->setText(QStringLiteral("41,3"));
        d->BtnTamam->click();
    });
    f->BtnIslemKur->click();
    EXPECT_EQ(tip, QStringLiteral("SerbestFatura"));
    EXPECT_DOUBLE_EQ(f->IslemKurUsd, 33.1);
    EXPECT_DOUBLE_EQ(f->IslemKurEur, 36.2);
    EXPECT_DOUBLE_EQ(f->IslemKurGbp, 41.3);
}

// A purchase return opens the cash receipt, a purchase the cash payment, and a transfer neither.
// Each of the two forms has its own right, and account and currency are handed over from the
// invoice.
TEST_F(SerbestFaturaAraclarTest, CashFormByKindWithItsRightAndPresets)
{
    QMap<QString, QVariantMap> acilan;
    // Registers a fake cash form under the given class name. It notes in acilan what it was given
    // and closes itself. The class name is captured by value because the factory outlives this
    // call; acilan is captured by reference, so the factories have to be removed before it goes,
    // which the guard declared after it ensures.
    const auto sahte = [&](const QString& sinif) {
        Screens::add(sinif, [&acilan, sinif](QWidget*) -> QWidget* {
            auto* d = new QDialog;
            auto* satis = new QLineEdit(d);
            satis->setObjectName(QStringLiteral("EdtSatis"));
            // Waits for the dialog's loop, so the presets are read after the caller has set them.
            // With d as context the call is dropped if the dialog is destroyed first.
            QTimer::singleShot(0, d, [d, satis, &acilan, sinif] {
                QVariantMap m;
                for (const char* k : {"DefaultCariNo", "DefaultPB", "oc"})
                    m.insert(QLatin1String(k), d->property(k));
                m.insert(QStringLiteral("EdtSatis"), satis->text());
                // isHidden asks whether the field itself was hidden; isVisible would also be false
                // for a field whose window is not up.
                m.insert(QStringLiteral("gizli"), satis->isHidden());
                acilan.insert(sinif, m);
                d->reject();
            });
            return d;
        });
    };
    sahte(QStringLiteral("TFrmKasaTahsil"));
    sahte(QStringLiteral("TFrmKasaTediye"));
    const auto kaldir = qScopeGuard([] {
        Screens::remove(QStringLiteral("TFrmKasaTahsil"));
        Screens::remove(QStringLiteral("TFrmKasaTediye"));
    });
    const struct {
        const char *faturaTip, *tip;
        int tag;
        const char* sinif;
        int hak;
        const char* redMesaji;
    } durumlar[] = {
        {"AlisIade", "AI", 161300, "TFrmKasaTahsil", 172110, "Kasa Tahsil Ekranına Yetkiniz Bulunmamaktadır."},
        {"MalGiris", "AF", 161100, "TFrmKasaTediye", 172120, "Kasa Tediye Ekranına Yetkiniz Bulunmamaktadır."},
        {"Nakil", "NS", 161600, nullptr, 0, nullptr},
    };
    qint64 no = 200;
    for (const auto& d : durumlar) {
        fatura(++no, QStringLiteral("B-1"), d.tip);
        auto f = form(d.faturaTip, d.tag, no);
        DialogScript ds;
        // The map's size before the click. For the transfer, which has no cash form, an unchanged
        // size shows that nothing was opened.
        const int once = acilan.size();
        f->BtnKasa->click();
        if (!d.sinif) {
            EXPECT_TRUE(acilan.size() == once && ds.shown().isEmpty()) << d.tip;
            continue;
        }
        EXPECT_EQ(ds.shown(), QStringList{QString::fromUtf8(d.redMesaji)}) << d.tip;
        EXPECT_FALSE(acilan.contains(QString::fromLatin1(d.sinif))) << d.tip;
        // The first click was refused for want of this right. The row alone is not enough;
        // FillYetki has to load it before the same form's second click can open the cash form.
        exec(QStringLiteral("insert into yetkiler (kullaniciadi, formno, yetki) values ('ayse', :f, '1')"),
             {{QStringLiteral("f"), d.hak}});
        dm->FillYetki();
        f->BtnKasa->click();
        const QVariantMap m = acilan.value(QString::fromLatin1(d.sinif));
        EXPECT_EQ(m.value(QStringLiteral("DefaultCariNo")).toString(), QStringLiteral("M001")) << d.tip;
        EXPECT_EQ(m.value(QStringLiteral("DefaultPB")).toString(), QStringLiteral("USD")) << d.tip;
        EXPECT_TRUE(m.value(QStringLiteral("oc")).toBool()) << d.tip;
        EXPECT_EQ(m.value(QStringLiteral("EdtSatis")).toString(), QStringLiteral("0")) << d.tip;
        EXPECT_TRUE(m.value(QStringLiteral("gizli")).toBool()) << d.tip;
    }
}

// The design button is tested with a report editor that only notes the file name, then the two
// e-document buttons with an install file that lacks their addresses.
TEST_F(SerbestFaturaAraclarTest, TemplateDesignAndAMissingServiceAddress)
{
    fatura(9, QStringLiteral("A-9"));
    auto f = form("Sevk", 161200, 9);
    DialogScript ds;
    // "Rpr Dzn": the user's invoice template in the editor
    const QString sablon = company.folder() + QStringLiteral("/Benim.trp");
    QFile d(sablon);
    ASSERT_TRUE(d.open(QIODevice::WriteOnly));
    d.write("<report><page size=\"A4\"><band type=\"pageHeader\" height=\"5\"><text left=\"0\" width=\"20\">X</text></band></page></report>");
    d.close();
    // The path is a user preference shared by the whole process, so a guard empties it again.
    userPrefs().glbFaturaYolu = sablon;
    const auto temiz = qScopeGuard([] { userPrefs().glbFaturaYolu.clear(); });
    QString acilan;
    // A reference to the global editor function. The old one is copied before it is replaced, and
    // the guard writes it back through the same reference.
    auto& duzen = TFOnizleme::duzenleyici();
    const auto eski = duzen;
    duzen = [&](report::Report& r, QWidget*) { acilan = r.fileName(); };
    const auto geri = qScopeGuard([&] { duzen = eski; });
    f->btn1->click();
    EXPECT_EQ(acilan, sablon);
    EXPECT_TRUE(ds.shown().isEmpty()) << ds.shown().join(u'|').toStdString();

    // the e-document buttons without a service address say so and call nothing
    const QString ini = company.folder() + QStringLiteral("/Kurulum.ini");
    // The section gets a namespace but neither of the two addresses, so the file is there and the
    // missing address is what each button must report.
    IniFile(ini).writeString(QStringLiteral("EBelge"), QStringLiteral("Namespace"), QStringLiteral("http://tempuri.org/"));
    InstallSettings::setFileForTests(ini);
    const auto kurulum = qScopeGuard([] { InstallSettings::setFileForTests({}); });
    // Session values, put back by TearDown and not by a guard here.
    glbOturum.glbFtFaturaSeri = QStringLiteral("XYZ2025");
    glbOturum.glbFtArsivSeri = QStringLiteral("ARS2025");
    ds.clearShown();
    f->BtnGibeGonder->click();
    f->BtnFtGoruntule->click();
    EXPECT_EQ(ds.shown(), (QStringList{QStringLiteral("E-fatura servis adresi tanımlı değil (Kurulum.ini [EBelge] ServisAdresi)."),
                                       QStringLiteral("E-fatura görüntüleme adresi tanımlı değil (Kurulum.ini [EBelge] SayfaAdresi).")}));
}

// Attachments belong to a stored invoice. The dialog is given the kind code and the record number,
// and while a new invoice is being added it does not open at all.
TEST_F(SerbestFaturaAraclarTest, AttachmentsOfTheShownInvoiceOnly)
{
    fatura(12, QStringLiteral("A-12"), "AI");
    auto f = form("AlisIade", 161300, 12);
    // the attachments dialog runs its own loop: answer it from a timer and note what it was given
    QStringList acilan;
    // Repeats every 5 ms, because the moment the dialog comes up is not known. Other modal
    // widgets, or none, are passed over until the next tick.
    QTimer cevap;
    cevap.setInterval(5);
    QObject::connect(&cevap, &QTimer::timeout, [&] {
        QWidget* w = QApplication::activeModalWidget();
        // The class is tested by name, so the dialog's header is not needed here; the name must
        // include its namespace.
        if (!w || !w->inherits("talvo::TFEvrakGirisi"))
            return;
        acilan << w->property("tip").toString() << w->property("id").toString() << w->property("baslik").toString();
        qobject_cast<QDialog*>(w)->reject();
    });
    cevap.start();
    f->BtnEvrakEkle->click();
    // tip and baslik are "SerbestF" followed by the kind code AI. Exactly three entries also show
    // that the dialog came up once.
    EXPECT_EQ(acilan, (QStringList{QStringLiteral("SerbestFAI"), QStringLiteral("12"), QStringLiteral("SerbestFAI")}));

    // while adding there is no record to attach to
    acilan.clear();
    f->BtnEkleClick();
    f->BtnEvrakEkle->click();
    // Lets waiting events run before the check, so that a dialog opened without its own loop would
    // be noticed by the timer as well.
    QCoreApplication::processEvents();
    EXPECT_TRUE(acilan.isEmpty()) << acilan.join(u'|').toStdString();
}

} // namespace
