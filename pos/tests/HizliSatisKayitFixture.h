/*
 * Prepares a database in which a sale can be saved, opens a till on it, and offers helpers that
 * play the cashier. A helper that opens dialogs first puts its answer into cevap and then clicks
 * the till's button; the base fixture's modalGoster hands the dialog to that answer instead of
 * running it. The usual order is tara, plan, then nakit or kart, and fis, baslik and sayacDegeri
 * read the outcome from the database.
 */
#pragma once
// The save tests' start: accounts, two POS devices, three stock cards, counters and an open
// till in add mode, with helpers that drive its dialogs and read the vouchers.
#include "pos/tests/HizliSatisFixture.h"

#include "platform/Format.h"
#include "platform/GridView.h"
#include "pos/HizliSatis.h"
#include "pos/HizliSatisDialoglari.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

namespace talvo::testing {

// Inline, because the header is included by more than one test source and needs a single
// definition.
inline const QString kKasa = QStringLiteral("100.01.00001");
inline const QString kMusteri = QStringLiteral("120.01.00050");

class SaleSaveTest : public HizliSatisTest {
protected:
    void SetUp() override
    {
        HizliSatisTest::SetUp();
        if (HasFatalFailure())
            return;
        // Only the first element has to name std::pair: the list's type is deduced from it, and
        // the plain braces after it follow.
        for (const auto& [no, ad] : {std::pair{"600.01.00001", "YURTİÇİ SATIŞLAR"}, {"600.01.00002", "MAĞAZA SATIŞLARI"},
                                     {"100.01.00001", "MERKEZ KASA"}, {"100.01.00002", "MAĞAZA KASA"},
                                     {"120.01.00050", "PERAKENDE MÜŞTERİ"}, {"108.01.00001", "GARANTİ POS PORTFÖY"},
                                     {"108.01.00002", "AKBANK POS PORTFÖY"}})
            insert(QStringLiteral("om_kr_hesapplani"), {{QStringLiteral("hesapno"), QLatin1String(no)},
                                                        {QStringLiteral("unvan"), QString::fromUtf8(ad)},
                                                        {QStringLiteral("flgalt"), 1},
                                                        {QStringLiteral("aktif"), 1}});
        // Device 001 is row 0 in the bank dialog and 002 is row 1. The kartyetkileri row is what
        // lets the user Talvo pick a device.
        for (const auto& [kart, banka, portfoy] : {std::tuple{"001", "62", "108.01.00001"}, {"002", "46", "108.01.00002"}}) {
            insert(QStringLiteral("om_kr_kkcihaztanim"), {{QStringLiteral("kartno"), QLatin1String(kart)},
                                                          {QStringLiteral("bankano"), QString::fromLatin1(banka).toInt()},
                                                          {QStringLiteral("portfoyno"), QLatin1String(portfoy)},
                                                          {QStringLiteral("tahsilhesapno"), QStringLiteral("102.01.00001")}});
            insert(QStringLiteral("om_kr_bankalar"), {{QStringLiteral("bankano"), QLatin1String(banka)},
                                                      {QStringLiteral("unvan"), QStringLiteral("BANKA ") + QLatin1String(banka)}});
            insert(QStringLiteral("kartyetkileri"), {{QStringLiteral("tip"), QStringLiteral("POSCIHAZI")},
                                                     {QStringLiteral("kartno"), QLatin1String(kart)},
                                                     {QStringLiteral("kullaniciadi"), QStringLiteral("Talvo")},
                                                     {QStringLiteral("yetki"), 1}});
        }
        // The last two numbers are the cash and the installment price: S1 sells for 100 in cash
        // and 120 by installment.
        stok(QStringLiteral("S1"), QStringLiteral("8690000000011"), 100, 120);
        stok(QStringLiteral("S2"), QStringLiteral("8690000000028"), 50, 60);
        stok(QStringLiteral("S3"), QStringLiteral("8690000000035"), 330, 360);
        // S2 posts to its own income account, so a sale of S1 and S2 needs two income lines in its
        // voucher.
        exec(QStringLiteral("update sss_kr_stokkart set satishesapno = '600.01.00002' where stokkod = 'S2'"));
        // A case that picks neither depot nor cash box gets the first entry of both lists, D1 and
        // kKasa.
        dm.SLDepoKartYetki = {QStringLiteral("D1"), QStringLiteral("D2")};
        dm.SLKasaKartYetki = {kKasa, QStringLiteral("100.01.00002")};
        // Counters hold the last number used: the first save gets vouchers 15 and 16, cash row 40
        // and sale number 8.
        sayac("OnMhsFis", 14);
        sayac("KasaIslemNo", 39);
        sayac("PerakendeHareketNo", 7);
        // Opened last, once the rows, permissions and counters it works with are in place.
        till = std::make_unique<TFHizliSatis>();
        till->show();
        till->BtnEkle->click();
    }
    void TearDown() override
    {
        // The till must go before the base TearDown, which sets Dm to null and takes the dialog
        // hooks away.
        till.reset();
        HizliSatisTest::TearDown();
    }
    void sayac(const char* ad, qint64 v)
    {
        // Matching on tabloadi overwrites an existing counter instead of adding a second row for
        // it.
        exec(QStringLiteral("update or insert into referanslar (tabloadi, referans, aciklama) values (:t, :r, '') "
                            "matching (tabloadi)"),
             {{QStringLiteral("t"), QLatin1String(ad)}, {QStringLiteral("r"), v}});
    }
    qint64 sayacDegeri(const char* ad)
    {
        return deger(QStringLiteral("select referans from referanslar where tabloadi = :t"),
                     {{QStringLiteral("t"), QLatin1String(ad)}})
            .toLongLong();
    }
    void tara(const QString& kod)
    {
        // Goes through the button because the return till adds no line on Enter.
        till->EdtBarkodNo->setText(kod);
        till->BtnGiris->click();
    }
    void miktar(double m)
    {
        // The answer stays in cevap after the helper returns, so it must capture by value; a
        // reference to m would dangle.
        cevap = [m](QDialog* d) {
            auto* t = qobject_cast<TFHizliSatisTutar*>(d);
            t->EdtTutar->setText(fmt::formatFloat(QStringLiteral("0.##"), m));
            t->BtnGiris->click();
            // The dialog is never run, so its result stays 0, Rejected, unless the click on
            // BtnGiris accepts the entry.
            return t->result();
        };
        till->BtnListe[3]->click();
    }
    // Row 0 is the cash plan and row 1 the installment plan; the choice decides which of the
    // card's prices applies.
    void plan(int secim)
    {
        cevap = [secim](QDialog* d) {
            auto* o = qobject_cast<TFHizliSatisOdemeTuru*>(d);
            o->LstOdemeTuru->setCurrentRow(secim);
            o->BtnTamam->click();
            return int(QDialog::Accepted);
        };
        till->BtnListeyiOnayla->click();
    }
    void nakit(const QString& tutar)
    {
        cevap = [tutar](QDialog* d) {
            auto* t = qobject_cast<TFHizliSatisTutar*>(d);
            t->EdtTutar->setText(tutar);
            t->BtnGiris->click();
            return t->result();
        };
        till->BtnNakit->click();
    }
    // a card payment on device index `cihaz` with `taksit` instalments (installment plan only)
    void kart(int cihaz, int taksit, const QString& tutar)
    {
        // One answer serves the whole chain of dialogs and tells them apart by type; without an
        // instalment dialog, taksit goes unused.
        cevap = [=](QDialog* d) {
            if (auto* b = qobject_cast<TFHizliSatisBanka*>(d)) {
                b->LstBanka->setCurrentRow(cihaz);
                b->BtnTamam->click();
            } else if (auto* k = qobject_cast<TFHizliSatisTaksit*>(d)) {
                k->EdtTaksit->setText(QString::number(taksit));
                k->BtnGiris->click();
            } else if (auto* t = qobject_cast<TFHizliSatisTutar*>(d)) {
                t->EdtTutar->setText(tutar);
                t->BtnGiris->click();
            }
            return d->result();
        };
        till->BtnKrediKarti->click();
    }
    // "hesap B|A tutar tl usd" per line of a voucher
    QStringList fis(qint64 no)
    {
        QStringList out;
        // Ordered by sirano, so a case can compare the whole list and thereby check the order of
        // the lines too.
        SqlQuery q = dm.DbBaglanti.query(QStringLiteral(
            "select hesapno, borctutar, alacaktutar, borctutartl, alacaktutartl, borctutarusd, alacaktutarusd, parabirimi "
            "from om_hr_detfis where hareketno = :h order by sirano"));
        q.bind(QStringLiteral("h"), no).exec();
        while (q.next()) {
            // A line has one side filled; the flag picks the column of each pair. A credit of 240
            // at rate 30 gives "A 240 240 8.0000".
            const bool borc = q.value(1).toDouble() != 0;
            out << QStringLiteral("%1 %2 %3 %4 %5 %6")
                       .arg(q.value(0).toString(), borc ? QStringLiteral("B") : QStringLiteral("A"))
                       .arg(q.value(borc ? 1 : 2).toDouble())
                       .arg(q.value(borc ? 3 : 4).toDouble())
                       .arg(q.value(borc ? 5 : 6).toDouble(), 0, 'f', 4)
                       .arg(q.value(7).toString());
        }
        return out;
    }
    QVariant baslik(qint64 no, const char* kolon)
    {
        // kolon becomes part of the SQL text and must be a literal column name; only the number is
        // bound.
        return deger(QStringLiteral("select %1 from sss_hr_basperakende where hareketno = :h").arg(QLatin1String(kolon)),
                     {{QStringLiteral("h"), no}});
    }
    int say(const QString& sql) { return deger(sql).toInt(); }

    // Owned here and typed as the sale till, but it may also hold a till derived from it, as the
    // return tests do.
    std::unique_ptr<TFHizliSatis> till;
};

} // namespace talvo::testing
