/*
 * Builds a throwaway company for a report test and takes it down again. SetUp opens a TDm on a
 * temporary database, publishes it through the global Dm, adds six accounts and replaces the
 * preview and file-opening hooks with ones that record into onizleme, sayfa and acilan. A test
 * then writes its data straight into the tables with fis and belge, runs a report form and reads
 * those recordings. kisitliKullanici and mailSunucusu change the user or the mail settings, so
 * they belong before the form runs.
 */
#pragma once
// What the finance report tests share: a company with two cash desks, a bank and a few
// counter accounts, vouchers and cash documents written by hand, a user limited to one desk,
// a program and data folder of the test's own, and the preview handed to the test.
#include "core/Dm.h"
#include "finance/KasaBelgesi.h"
#include "platform/Dialogs.h"
#include "platform/IniFile.h"
#include "platform/Settings.h"
#include "platform/testing/SmtpFake.h"
#include "platform/testing/TestDb.h"
#include "shell/BaseForm.h"
#include "shell/Onizleme.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace talvo::testing {

inline const QString kKasa1 = QStringLiteral("100.01.00001");
inline const QString kKasa2 = QStringLiteral("100.01.00002");
inline const QString kBanka1 = QStringLiteral("102.01.00001");

class RaporFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(klasor.isValid());
        dm = std::make_unique<TDm>();
        dm->DbYolu = company.path();
        dm->Acilis();
        dm->glbKullaniciAdi = QStringLiteral("Talvo");
        // Paths are built by plain joining, as in ExeYolu + "images/banka/", so both folders must
        // end in a slash.
        dm->ExeYolu = klasor.path() + u'/';
        dm->VeriYolu = klasor.path() + u'/';
        // Process-wide, so TearDown has to unset it or later tests in the same run would see a
        // folder that is already gone.
        qputenv("TALVO_DATA_DIR", klasor.path().toUtf8());
        Dm = dm.get();
        // The accounts go in before the two fill calls below, so the tables are complete when
        // those run. The names hold Turkish letters and are decoded as UTF-8.
        for (const auto& [no, unvan] : {std::pair{kKasa1, "MERKEZ KASA"}, {kKasa2, "ŞUBE KASA"}, {kBanka1, "ZİRAAT BANKASI"},
                                        {QStringLiteral("120.01.00001"), "MODA BUTİK"},
                                        {QStringLiteral("320.01.00005"), "EGE ÖRME"},
                                        {QStringLiteral("600.01.001"), "YURTİÇİ SATIŞLAR"}})
            exec("insert into om_kr_hesapplani (hesapno, unvan, flgalt, aktif) values (:h, :u, 1, 1)",
                 {{"h", no}, {"u", QString::fromUtf8(unvan)}});
        dm->FillHesapPlani();
        dm->FillTumHesapPlani();
        // dosyaAcici() and gosterici() hand back references to shared hooks. The old values are
        // kept so that TearDown can put them back.
        eskiDosyaAcici = TFOnizleme::dosyaAcici();
        TFOnizleme::dosyaAcici() = [this](const QString& p) { acilan << p; };
        eskiGosterici = TFOnizleme::gosterici();
        // Stands in for the preview window. The counter adds up over the test, while sayfa is
        // emptied first and so holds the joined page texts of the latest preview alone.
        TFOnizleme::gosterici() = [this](TFOnizleme& o) {
            ++onizleme;
            sayfa.clear();
            for (int i = 0; i < o.frxReport1.pageCount(); ++i)
                sayfa += o.frxReport1.pageText(i);
        };
    }
    // The hooks capture this fixture, so they must be replaced before it is destroyed. Dm is
    // cleared here too, because the TDm behind it is freed with the fixture's members right
    // afterwards.
    void TearDown() override
    {
        TFOnizleme::gosterici() = eskiGosterici;
        TFOnizleme::dosyaAcici() = eskiDosyaAcici;
        qunsetenv("TALVO_DATA_DIR");
        Dm = nullptr;
    }

    // Binds are named without the colon: {"h", no} fills :h.
    int exec(const char* sql, const QVariantMap& b = {}) { return dm->DbWrite.exec(QString::fromUtf8(sql), b); }

    // One voucher line with its debit and credit. pb is a bare pointer, so pass a literal or
    // something that outlives the call.
    struct Satir {
        QString hesap;
        const char* pb;
        double borc, alacak;
    };
    // A voucher with its lines; returns its number.
    qint64 fis(const QDate& tarih, const char* drm, const char* tablo, const char* tip, const char* originId,
               const QList<Satir>& satirlar, const char* saat = "10:00:00")
    {
        // Numbers are counted here and start at 1, so a test can use the returned number to find
        // its voucher.
        const qint64 no = ++m_fis;
        exec("insert into om_hr_basfis (hareketno, tarih, saat, drm, origintablo, origintip, originid) "
             "values (:n, :t, :s, :d, :o, :ot, :oi)",
             {{"n", no}, {"t", tarih}, {"s", QString::fromLatin1(saat)}, {"d", drm}, {"o", tablo}, {"ot", tip}, {"oi", originId}});
        // Braced lists are evaluated left to right, so ++sira takes effect before arg(sira)
        // further along: the first line gets sirano 1 and the text "satır 1".
        int sira = 0;
        for (const Satir& s : satirlar)
            exec("insert into om_hr_detfis (hareketno, sirano, hesapno, borctutar, alacaktutar, aciklama, parabirimi) "
                 "values (:n, :s, :h, :b, :a, :ac, :pb)",
                 {{"n", no}, {"s", ++sira}, {"h", s.hesap}, {"b", s.borc}, {"a", s.alacak}, {"ac", QStringLiteral("satır %1").arg(sira)},
                  {"pb", s.pb}});
        return no;
    }

    // A cash document filled in member order by a braced list. tur is a reference, so the KasaTuru
    // must outlive the Belge. Left alone, the rates are 0, drm is "1" and the document is not
    // deleted.
    struct Belge {
        const KasaTuru& tur;
        qint64 no;
        QString kasa;
        QDate tarih;
        const char* pb;
        double kur1 = 0, kur2 = 0, kur3 = 0;
        QList<std::pair<QString, double>> satirlar;
        const char* drm = "1";
        int silindi = 0;
    };
    void belge(const Belge& b)
    {
        // Table and column names cannot be bound, so they come from the KasaTuru through arg; the
        // values are bound. Document 7 gets the id "{7}", and its lines below carry the same id
        // and number.
        dm->DbWrite.exec(QStringLiteral("insert into %1 (id, hareketno, %2, tarih, saat, parabirimi, aciklama, drm, kur1, "
                                        "kur2, kur3, silindi) values (:id, :no, :kasa, :t, '10:00:00', :pb, :ac, :drm, :k1, "
                                        ":k2, :k3, :sil)")
                             .arg(QLatin1String(b.tur.basTablo), QLatin1String(b.tur.kasaKolonu)),
                         {{QStringLiteral("id"), QStringLiteral("{%1}").arg(b.no)},
                          {QStringLiteral("no"), b.no},
                          {QStringLiteral("kasa"), b.kasa},
                          {QStringLiteral("t"), b.tarih},
                          {QStringLiteral("pb"), QString::fromLatin1(b.pb)},
                          {QStringLiteral("ac"), QStringLiteral("belge %1").arg(b.no)},
                          {QStringLiteral("drm"), QString::fromLatin1(b.drm)},
                          {QStringLiteral("k1"), b.kur1},
                          {QStringLiteral("k2"), b.kur2},
                          {QStringLiteral("k3"), b.kur3},
                          {QStringLiteral("sil"), b.silindi}});
        int sira = 0;
        for (const auto& [hesap, tutar] : b.satirlar)
            dm->DbWrite.exec(QStringLiteral("insert into %1 (id, hareketno, sirano, hesapno, tutar) values (:id, :no, :s, :h, :t)")
                                 .arg(QLatin1String(b.tur.detTablo)),
                             {{QStringLiteral("id"), QStringLiteral("{%1}").arg(b.no)},
                              {QStringLiteral("no"), b.no},
                              {QStringLiteral("s"), ++sira},
                              {QStringLiteral("h"), hesap},
                              {QStringLiteral("t"), tutar}});
    }

    // The user's mail account on a loopback server; the caller sets the install file back.
    void mailSunucusu(const FakeSmtp& smtp)
    {
        const QString ini = klasor.path() + QStringLiteral("/Kurulum.ini");
        // The server address is written under the key that glbEmailSunucu names below. The two
        // must match for the account to lead to the loopback port.
        IniFile(ini).writeString(QStringLiteral("Mail"), QStringLiteral("gmail"),
                                 QStringLiteral("smtp://127.0.0.1:%1").arg(smtp.port()));
        InstallSettings::setFileForTests(ini);
        dm->glbEmail = QStringLiteral("finans@firma.com.tr");
        // The password is stored in its encrypted form, not as plain text.
        dm->glbEmailSifre = SecretBox::encrypt(QStringLiteral("parola"));
        dm->glbEmailSunucu = QStringLiteral("gmail");
    }

    // A user who may see only desk 1 and bank 1, with the rights on the listed screens.
    void kisitliKullanici(const QList<int>& formlar = {})
    {
        exec("insert into kullanici (kullaniciadi) values ('AYSE')");
        // Grants one desk and one bank. kKasa2 gets no row, which is what lets a test check that
        // the second desk stays hidden.
        for (const auto& [tip, kart] : {std::pair{"KASA", kKasa1}, {"BANKA", kBanka1}})
            exec("insert into kartyetkileri (tip, kartno, kullaniciadi, yetki) values (:t, :k, 'AYSE', 1)",
                 {{"t", tip}, {"k", kart}});
        for (int f : formlar)
            exec("insert into yetkiler (kullaniciadi, formno, yetki, ekleme, silme, duzeltme) values ('AYSE', :f, '1', '1', "
                 "'1', '1')",
                 {{"f", f}});
        // The name, the two root flags and the card rights list change together. The rights rows
        // must already be in the tables when FillKartYetkiList reads them for this user.
        dm->glbKullaniciAdi = QStringLiteral("AYSE");
        dm->KasaRoot = dm->BankaRoot = 0;
        dm->FillKartYetkiList(QStringLiteral("AYSE"));
    }

    // Members are destroyed in reverse order, so dm goes first, while its database and this folder
    // still exist. Keep dm declared after both.
    QTemporaryDir klasor;
    TempCompanyDb company;
    std::unique_ptr<TDm> dm;
    TFOnizleme::Gosterici eskiGosterici;
    TFOnizleme::DosyaAcici eskiDosyaAcici;
    QStringList acilan;   // the files handed to the user's program
    int onizleme = 0;
    QString sayfa;
    // The last voucher number given out. GoogleTest builds a new fixture for each test, so it
    // starts from 0 again.
    qint64 m_fis = 0;
};

} // namespace talvo::testing
