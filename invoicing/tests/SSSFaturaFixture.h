/*
 * Prepares a company database for one test, opens a TDm on it and publishes that through the
 * global Dm, so that invoice forms work on known rows. A test then writes movement headers with
 * bas and their lines with satir, opens a form with ac, and reads its lists and rows back through
 * the static helpers. The helpers write through DbWrite, while sayac and deger read through
 * DbBaglanti. SetUp has to run first, because the helpers that touch the database use dm.
 */
#pragma once
// A company with accounts, models, stock cards and the movements' day rates, and helpers that
// write movement headers and lines, for the tests of the invoice from movements.
#include "core/Dm.h"
#include "core/tests/HesapPlaniOrtami.h"
#include "invoicing/SSSFatura.h"
#include "platform/CheckCombo.h"
#include "platform/MemTable.h"
#include "platform/testing/EnvVar.h"
#include "platform/testing/TestDb.h"

#include <QListWidget>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace talvo::testing {

// GoogleTest builds a new fixture object for each test, so the company, the TDm and the line
// counter sira start afresh and tests do not depend on their order.
class SSSFaturaFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The folder is put into the environment before TDm is created and opened, so that
        // start-up already sees the test's own data directory.
        veri = std::make_unique<EnvVar>("TALVO_DATA_DIR", company.folder().toLocal8Bit().constData());
        dm = std::make_unique<TDm>();
        dm->DbYolu = company.path();
        dm->Acilis();
        dm->glbKullaniciAdi = QStringLiteral("ayse");
        // These rates differ from the day's rates written below (40/45/50 against 31/34/40), so an
        // amount shows which of the two sets it was converted with.
        dm->KurSatisUsd = 40;
        dm->KurSatisEur = 45;
        dm->KurSatisGbp = 50;
        Dm = dm.get();
        kart("120", "001", "MODA BUTİK");
        kart("120", "002", "ŞIK GİYİM");
        kart("320", "001", "KUMAŞÇI LTD");
        kart("320", "002", "İPLİKÇİ AŞ");
        model("M1", "GÖMLEK", "");
        model("M2", "PANTOLON", "Metre");
        stok("M1-K-S", "M1", "KIRMIZI");
        stok("M1-K-M", "M1", "KIRMIZI");
        stok("M1-M-S", "M1", "MAVİ");
        stok("M2-S", "M2", QString());
        // the movements' day has its rates: a missing one would ask
        kur(gun, "USD", 31);
        kur(gun, "EUR", 34);
        kur(gun, "GBP", 40);
    }
    // The global is cleared while dm still exists; the members are destroyed after TearDown, and
    // Dm would otherwise point at a deleted object.
    void TearDown() override { Dm = nullptr; }

    void exec(const QString& sql, const QVariantMap& b = {}) { dm->DbWrite.exec(sql, b); }
    // The ledger account is built from the main account, for example 120.01.00001, so cards with
    // the same kebir share one account. hesaplariAc runs after the insert, once the card that
    // names the account is there.
    void kart(const char* kebir, const char* no, const char* unvan)
    {
        const QString k = QString::fromLatin1(kebir);
        exec(QStringLiteral("insert into om_kr_mskart (kebir, kartno, unvan, onmhshesapno) values (:k, :n, :u, :h)"),
             {{QStringLiteral("k"), k}, {QStringLiteral("n"), QString::fromLatin1(no)},
              {QStringLiteral("u"), QString::fromUtf8(unvan)}, {QStringLiteral("h"), k + QStringLiteral(".01.00001")}});
        hesaplariAc(dm->DbWrite);
    }
    // Models carry the accounts 600.01 and 153.01 while stock cards carry 600.02 and 153.02, so
    // the account on an invoice line tells which of the two cards it came from.
    void model(const char* kod, const char* unvan, const char* birim)
    {
        exec(QStringLiteral("insert into sss_kr_modelkart (modelkod, unvan, olcu_birimi, satishesapno, alishesapno) "
                            "values (:k, :u, :b, '600.01', '153.01')"),
             {{QStringLiteral("k"), QString::fromLatin1(kod)}, {QStringLiteral("u"), QString::fromUtf8(unvan)},
              {QStringLiteral("b"), QString::fromUtf8(birim)}});
        hesaplariAc(dm->DbWrite);
    }
    void stok(const char* kod, const char* model, const QString& renk)
    {
        exec(QStringLiteral("insert into sss_kr_stokkart (stokkod, modelkod, unvan, nitelikveri1, satishesapno, "
                            "alishesapno) values (:k, :m, :k, :r, '600.02', '153.02')"),
             {{QStringLiteral("k"), QString::fromLatin1(kod)}, {QStringLiteral("m"), QString::fromLatin1(model)},
              {QStringLiteral("r"), renk.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(renk)}});
        hesaplariAc(dm->DbWrite);
    }
    // A movement header; `ek` adds columns of its kind.
    void bas(const char* tablo, qint64 no, const char* cari, const QDate& tarih, QVariantMap ek = {})
    {
        // QVariantMap::insert replaces an existing key, so the number, account and date come from
        // the arguments even if `ek` names them too. The two columns below are filled only when
        // `ek` lacks them: a header is by default not deleted and, with link 0, not yet invoiced.
        ek.insert(QStringLiteral("hareketno"), no);
        ek.insert(QStringLiteral("carino"), QString::fromLatin1(cari));
        ek.insert(QStringLiteral("tarih"), tarih);
        if (!ek.contains(QStringLiteral("silindi")))
            ek.insert(QStringLiteral("silindi"), 0);
        if (!ek.contains(QStringLiteral("link_faturasistemno")))
            ek.insert(QStringLiteral("link_faturasistemno"), 0);
        insert(tablo, ek);
    }
    // Builds the column list and the placeholders from the same map keys, so both have the same
    // order and every value is bound by its column name. Table and column names become part of the
    // SQL text and must be plain identifiers; the map needs at least one entry, or the statement
    // has no columns.
    void insert(const char* tablo, const QVariantMap& v)
    {
        QStringList k, p;
        for (auto it = v.cbegin(); it != v.cend(); ++it) {
            k << it.key();
            p << QLatin1Char(':') + it.key();
        }
        exec(QStringLiteral("insert into %1 (%2) values (%3)")
                 .arg(QString::fromLatin1(tablo), k.join(u','), p.join(u',')),
             v);
    }
    // A priced line of a stock document.
    void satir(const char* tablo, qint64 no, const char* stokkod, const char* model, double miktar, double bf,
               double kdvOran, double kdvTutar, const char* pb = "TL", double bcode = 0)
    {
        // sira runs on through all documents of a test: a second document's first line may be
        // number 2, so the line numbers are unique but do not restart at 1. The list price equals
        // the unit price, and the VAT amount is stored as given, so the caller has to work it out:
        // 3 pieces at 12 with 20 percent give 7.2.
        insert(tablo, {{QStringLiteral("hareketno"), no},
                       {QStringLiteral("sirano"), ++sira},
                       {QStringLiteral("stokkod"), QString::fromLatin1(stokkod)},
                       {QStringLiteral("modelkod"), QString::fromLatin1(model)},
                       {QStringLiteral("miktar"), miktar},
                       {QStringLiteral("listefiyat"), bf},
                       {QStringLiteral("birimfiyat"), bf},
                       {QStringLiteral("bcode"), bcode},
                       {QStringLiteral("kdvoran"), kdvOran},
                       {QStringLiteral("kdvtutar"), kdvTutar},
                       {QStringLiteral("parabirimi"), QString::fromLatin1(pb)}});
    }
    void kur(const QDate& d, const char* pb, double k)
    {
        // One parameter fills both the buying and the selling rate, so results do not depend on
        // which of them is read.
        exec(QStringLiteral("insert into kurlar (tarih, parabirimi, aliskur, satiskur) values (:t, :p, :k, :k)"),
             {{QStringLiteral("t"), d}, {QStringLiteral("p"), QString::fromLatin1(pb)}, {QStringLiteral("k"), k}});
    }
    void yetki(int formNo)
    {
        // The user is the one SetUp logs in, so the right applies to the running TDm. Matching on
        // user and form lets a test call this twice without a second row.
        exec(QStringLiteral("update or insert into yetkiler (kullaniciadi, formno, yetki) values ('ayse', :f, '1') "
                            "matching (kullaniciadi, formno)"),
             {{QStringLiteral("f"), formNo}});
    }

    qint64 sayac(const char* ad)
    {
        return dm->DbBaglanti
            .scalar(QStringLiteral("select referans from referanslar where tabloadi = :t"),
                    {{QStringLiteral("t"), QString::fromLatin1(ad)}})
            .toLongLong();
    }
    void sayacYaz(const char* ad, qint64 deger)
    {
        // Works whether or not the counter already has a row: a match on tabloadi is updated,
        // otherwise a row is inserted.
        exec(QStringLiteral("update or insert into referanslar (tabloadi, referans, aciklama) values (:t, :r, '') "
                            "matching (tabloadi)"),
             {{QStringLiteral("t"), QString::fromLatin1(ad)}, {QStringLiteral("r"), deger}});
    }
    QVariant deger(const QString& sql, const QVariantMap& b = {}) { return dm->DbBaglanti.scalar(sql, b); }

    std::unique_ptr<TFrmSSSFatura> ac(const char* faturaTip, const char* grup = nullptr, const char* tip = "")
    {
        auto f = std::make_unique<TFrmSSSFatura>();
        // The kind and subtype are set before show(), so the form opens knowing them. The grouping
        // is switched afterwards, like a user's click on the radio button; `grup` must be the
        // object name of an existing one, and null keeps the form's own choice.
        f->Fatura_Tip = QString::fromLatin1(faturaTip);
        f->Tip = QString::fromLatin1(tip);
        f->show();
        if (grup)
            f->findChild<QRadioButton*>(QString::fromLatin1(grup))->setChecked(true);
        return f;
    }
    static QStringList kartlar(const TFrmSSSFatura& f)
    {
        QStringList r;
        for (int i = 0; i < f.EdtCariNo->entryCount(); ++i)
            r << f.EdtCariNo->entryCode(i);
        return r;
    }
    static QStringList hareketler(const TFrmSSSFatura& f)
    {
        QStringList r;
        for (int i = 0; i < f.chbBekleyenler->count(); ++i)
            r << f.chbBekleyenler->item(i)->text();
        return r;
    }
    // A null or non-numeric cell also converts to 0, so an expected 0 does not prove that the cell
    // was filled.
    static double alan(const TFrmSSSFatura& f, int row, const char* ad)
    {
        return f.mt->value(row, QString::fromLatin1(ad)).toDouble();
    }
    static QString metin(const TFrmSSSFatura& f, int row, const char* ad)
    {
        return f.mt->value(row, QString::fromLatin1(ad)).toString();
    }

    // Members are destroyed in reverse order: dm goes first, then the environment variable, and
    // the database folder last, after its user is gone.
    TempCompanyDb company;
    std::unique_ptr<EnvVar> veri;
    std::unique_ptr<TDm> dm;
    const QDate gun{2024, 5, 10};
    int sira = 0;
};

} // namespace talvo::testing
